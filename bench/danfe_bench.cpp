// The DANFSe of the national layout: one PDF and one print job of 100 documents (goal: under
// 150 ms per document), beside the standard portrait DANFE of the example note.
// The portrait, landscape and tax-reform portrait and landscape DANFE of a 1,000-item NF-e with
// 5,000 characters of complementary information, laid out and written as PDF (goal: under 2 s
// each), with the layout alone beside it; and 50 tax-reform notes of 20 items chained into one job
// and painted to a PDF device (goal: under 5 s).
#include <benchmark/benchmark.h>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <QPdfWriter>
#include "dfe/nfe/core/testing/notas_exemplo.h"
#include "dfe/nfe/danfe/core/danfe_paisagem.h"
#include "dfe/nfe/danfe/core/danfe_retrato.h"
#include "dfe/nfe/danfe/core/danfe_retrato_rtc.h"
#include "dfe/nfe/model/core/nfe.h"
#include "nfse/library/component/core/fx_nfsex.h"
#include "nfse/library/component/core/notas_fiscais.h"
#include "nfse/library/danfse/core/danfse_rl.h"
#include "nfse/library/model/core/nfse.h"
#include "platform/report/report_painter.h"

namespace {

using namespace dfe::nfe;

// Clones the first item of the example note, so the size of the note depends only on itens while
// the other fields stay those of the example. The benchmarks call it outside their timed loops.
TNFe NotaGrande(int itens = 1000) {
    TNFe n;
    testing::PreencherNFe(n);
    n.infNFe.ID = "NFe35260312345678000190550010000000101123456780";
    n.procNFe.cStat = "100";
    n.procNFe.nProt = "135260000000123";
    // Taken by value because Clear removes the item it comes from. The example note must have at
    // least one item.
    const TDetCollectionItem modelo = n.Det.Items(0);
    n.Det.Clear();
    for (int i = 0; i < itens; ++i) {
        TDetCollectionItem& it = n.Det.Add();
        // The whole item is copied first and then its code and description are replaced; the other
        // way round the copy would wipe them. Item 0 becomes code 100000, item 999 code 100999.
        it = modelo;
        it.Prod.cProd = QString::number(100000 + i);
        it.Prod.xProd = QStringLiteral("PRODUTO DE TESTE NUMERO %1 COM DESCRICAO LONGA").arg(i);
    }
    QString texto;
    // The numbered words give the layout real places to break lines. Words 0 to 9 take 12
    // characters, 10 to 99 take 13 and the rest 14, so 120 + 1170 + 265 * 14 reaches exactly 5000
    // after 365 words. The cut below holds the length if the word is ever changed.
    for (int i = 0; texto.size() < 5000; ++i) {
        texto += QStringLiteral("informacao%1 ").arg(i);
    }
    n.InfAdic.infCpl = texto.left(5000);
    return n;
}

// Neither orientation nor layout is set, so this measures what the component does by default. Each
// iteration lays out the note again and writes the PDF.
void BM_DANFeRetratoPDF(benchmark::State& state) {
    QTemporaryDir dir;
    TNFe n = NotaGrande();
    TFxNFeDANFeRL danfe;
    danfe.SetPathPDF(dir.path());
    for (auto _ : state) {
        danfe.ImprimirDANFEPDF(&n);
        benchmark::DoNotOptimize(danfe.ArquivoPDF);
    }
}
BENCHMARK(BM_DANFeRetratoPDF)->Unit(benchmark::kMillisecond);

// The layout without the PDF: the form is driven directly instead of through ImprimirDANFEPDF. Set
// against BM_DANFeRetratoPDF, it shows how much of the time goes into writing the file.
void BM_DANFeRetratoPaginas(benchmark::State& state) {
    TNFe n = NotaGrande();
    TFxNFeDANFeRL danfe;
    for (auto _ : state) {
        // A new form for each iteration, so no state is carried from one layout to the next;
        // building it is part of the time.
        TfrlDANFeRLRetrato form;
        // The form keeps plain pointers to the note and to the printer, both set before Preparar
        // and both outliving the form.
        form.fpNFe = &n;
        form.fpDANFe = &danfe;
        auto paginas = form.Preparar();
        benchmark::DoNotOptimize(paginas.PageCount());
    }
}
BENCHMARK(BM_DANFeRetratoPaginas)->Unit(benchmark::kMillisecond);

void BM_DANFePaisagemPDF(benchmark::State& state) {
    QTemporaryDir dir;
    TNFe n = NotaGrande();
    TFxNFeDANFeRL danfe;
    danfe.SetPathPDF(dir.path());
    danfe.SetTipoDANFE(dfe::TFxTipoImpressao::tiPaisagem);
    for (auto _ : state) {
        danfe.ImprimirDANFEPDF(&n);
        benchmark::DoNotOptimize(danfe.ArquivoPDF);
    }
}
BENCHMARK(BM_DANFePaisagemPDF)->Unit(benchmark::kMillisecond);

// The landscape counterpart of BM_DANFeRetratoPaginas. The orientation comes from the form class
// used here, so SetTipoDANFE is not called.
void BM_DANFePaisagemPaginas(benchmark::State& state) {
    TNFe n = NotaGrande();
    TFxNFeDANFeRL danfe;
    for (auto _ : state) {
        TfrlDANFeRLPaisagem form;
        form.fpNFe = &n;
        form.fpDANFe = &danfe;
        auto paginas = form.Preparar();
        benchmark::DoNotOptimize(paginas.PageCount());
    }
}
BENCHMARK(BM_DANFePaisagemPaginas)->Unit(benchmark::kMillisecond);

void BM_DANFeRetratoRTCPDF(benchmark::State& state) {
    QTemporaryDir dir;
    TNFe n = NotaGrande();
    // Only the two tax-reform PDF benches set this text; NotaGrande leaves the field as the
    // example note has it.
    n.infNFeSupl.qrCode = QStringLiteral("https://www.fazenda.sp.gov.br/nfce/qrcode?p=3526|2|1");
    TFxNFeDANFeRL danfe;
    danfe.SetPathPDF(dir.path());
    // Layout and orientation are separate settings of the printer, and both are set before the
    // loop so that each iteration prints the same combination.
    danfe.LeiauteDANFE = TLeiauteDANFE::ldReformaTributaria;
    danfe.SetTipoDANFE(dfe::TFxTipoImpressao::tiRetrato);
    for (auto _ : state) {
        danfe.ImprimirDANFEPDF(&n);
        benchmark::DoNotOptimize(danfe.ArquivoPDF);
    }
}
BENCHMARK(BM_DANFeRetratoRTCPDF)->Unit(benchmark::kMillisecond);

void BM_DANFePaisagemRTCPDF(benchmark::State& state) {
    QTemporaryDir dir;
    TNFe n = NotaGrande();
    n.infNFeSupl.qrCode = QStringLiteral("https://www.fazenda.sp.gov.br/nfce/qrcode?p=3526|2|1");
    TFxNFeDANFeRL danfe;
    danfe.SetPathPDF(dir.path());
    danfe.LeiauteDANFE = TLeiauteDANFE::ldReformaTributaria;
    danfe.SetTipoDANFE(dfe::TFxTipoImpressao::tiPaisagem);
    for (auto _ : state) {
        danfe.ImprimirDANFEPDF(&n);
        benchmark::DoNotOptimize(danfe.ArquivoPDF);
    }
}
BENCHMARK(BM_DANFePaisagemRTCPDF)->Unit(benchmark::kMillisecond);

// Fifty notes of 20 items laid out one by one, joined into one job (each numbering its own
// pages) and painted to a PDF device, as a printed batch is.
void BM_DANFeRTCLote50(benchmark::State& state) {
    QTemporaryDir dir;
    TNFe n = NotaGrande(20);
    // Keeps the first 300 of the 5,000 characters, which ends inside a word, at "informacao2" of
    // "informacao23".
    n.InfAdic.infCpl = n.InfAdic.infCpl.left(300);
    TFxNFeDANFeRL danfe;
    danfe.LeiauteDANFE = TLeiauteDANFE::ldReformaTributaria;
    for (auto _ : state) {
        std::vector<platform::report::PreparedReport> relatorios;
        // With room for all fifty reserved, the growing vector never has to move the reports
        // already laid out.
        relatorios.reserve(50);
        for (int i = 0; i < 50; ++i) {
            TfrlDANFeRLRetratoRTC form;
            form.fpNFe = &n;
            form.fpDANFe = &danfe;
            relatorios.push_back(form.Preparar());
        }
        // The pointers are taken only once relatorios is complete, because a reallocation would
        // leave them dangling. The loop must bind by reference, or it would store the address of a
        // temporary copy.
        std::vector<const platform::report::PreparedReport*> ptrs;
        for (const auto& r : relatorios)
            ptrs.push_back(&r);
        const auto job = platform::report::PreparedReport::Join(ptrs);
        // Each iteration overwrites the same file. The writer is destroyed at the end of the loop
        // body, so finishing the PDF counts in the time.
        QPdfWriter pdf(dir.filePath(QStringLiteral("lote.pdf")));
        // The page range is zero-based and includes its end: a job of 50 pages is painted from 0
        // to 49.
        platform::report::PaintPages(pdf, job, 0, job.PageCount() - 1);
        benchmark::DoNotOptimize(job.PageCount());
    }
}
BENCHMARK(BM_DANFeRTCLote50)->Unit(benchmark::kMillisecond);

// ---- DANFSe (goal: under 150 ms per document), beside the standard portrait DANFE of the
// example note in the same run ----

void BM_DANFeRetratoNotaExemplo(benchmark::State& state) {
    // Unlike the notes from NotaGrande, this one keeps the items of the example and gets no
    // authorisation protocol, only a key.
    QTemporaryDir dir;
    TNFe n;
    testing::PreencherNFe(n);
    n.infNFe.ID = "NFe35260312345678000190550010000000101123456780";
    TFxNFeDANFeRL danfe;
    danfe.SetPathPDF(dir.path());
    for (auto _ : state) {
        danfe.ImprimirDANFEPDF(&n);
        benchmark::DoNotOptimize(danfe.ArquivoPDF);
    }
}
BENCHMARK(BM_DANFeRetratoNotaExemplo)->Unit(benchmark::kMillisecond);

// An authorised national NFS-e with every party, its taxes and a link for the QR code.
void PreencherNFSe(nfse::library::TNFSe& n, int numero) {
    using nfse::library::Currency;
    // The number reaches the note number, the identifier, the access key, the link and the RPS, so
    // the notes of a batch differ from one another.
    n.Numero = QString::number(numero);
    // The number is padded with zeros on the left to 27 digits after 23 fixed ones, giving a
    // 50-digit key: note 1 ends in 26 zeros and a 1. Dropping the three letters of the prefix
    // leaves the access key, which the link also needs, so this order matters.
    n.infNFSe.ID = QStringLiteral("NFS35503082211222333000181%1")
                       .arg(QString::number(numero), 27, QLatin1Char('0'));
    n.ChaveAcesso = n.infNFSe.ID.mid(3);
    n.CodigoVerificacao = n.ChaveAcesso;
    n.Link =
        QStringLiteral("https://www.nfse.gov.br/ConsultaPublica/?tpc=1&chave=") + n.ChaveAcesso;
    n.DataEmissao = 46091.5;
    n.Competencia = 46082;
    n.IdentificacaoRps.Numero = n.Numero;
    n.IdentificacaoRps.Serie = QStringLiteral("1");
    n.infNFSe.xLocEmi = QStringLiteral("São Paulo");
    n.infNFSe.UFLocEmi = QStringLiteral("SP");
    n.infNFSe.cStat = 100;
    n.infNFSe.xTribNac = QStringLiteral("Análise e desenvolvimento de sistemas.");
    n.infNFSe.xLocIncid = QStringLiteral("São Paulo");
    n.infNFSe.UFLocIncid = QStringLiteral("SP");
    auto& e = n.infNFSe.emit_;
    e.Identificacao.CpfCnpj = QStringLiteral("11222333000181");
    e.RazaoSocial = QStringLiteral("Emitente Servicos de Informatica Ltda");
    e.Endereco.Endereco = QStringLiteral("Rua das Flores");
    e.Endereco.Numero = QStringLiteral("100");
    e.Endereco.Bairro = QStringLiteral("Centro");
    e.Endereco.CEP = QStringLiteral("01001000");
    e.Contato.Telefone = QStringLiteral("1133334444");
    n.Prestador.IdentificacaoPrestador.CpfCnpj = e.Identificacao.CpfCnpj;
    n.Tomador.IdentificacaoTomador.CpfCnpj = QStringLiteral("98765432000198");
    n.Tomador.RazaoSocial = QStringLiteral("Tomador Comercio de Pecas SA");
    n.Tomador.Endereco.CodigoMunicipio = QStringLiteral("4106902");
    n.Tomador.Endereco.CEP = QStringLiteral("80010000");
    n.Tomador.Endereco.Endereco = QStringLiteral("Avenida Sete de Setembro");
    n.IBSCBS.dest.xNome = QStringLiteral("Destinatario Ltda");
    n.Intermediario.RazaoSocial = QStringLiteral("Intermediario Ltda");
    n.Servico.ItemListaServico = QStringLiteral("010101");
    n.Servico.Discriminacao = QStringLiteral("Desenvolvimento do modulo de vendas");
    n.Servico.MunicipioPrestacaoServico = QStringLiteral("São Paulo/SP");
    n.Servico.Valores.ValorServicos = Currency::FromDoubleBankers(1234.56);
    n.Servico.Valores.tribFed.vPis = Currency::FromDoubleBankers(8.02);
    n.infNFSe.valores.BaseCalculo = Currency::FromDoubleBankers(1234.56);
    n.infNFSe.valores.Aliquota = Currency::FromInt(5);
    // Written as a literal that agrees with the base and the rate above: 5% of 1234.56 is 61.728,
    // rounded to 61.73.
    n.infNFSe.valores.ValorIss = Currency::FromDoubleBankers(61.73);
    n.OutrasInformacoes = QStringLiteral("Pedido 77|Contrato 12");
}

// A component holding `quantas` NFS-e with its printer linked.
struct LoteNFSe {
    // Links the printer to the component and then adds notes numbered from 1. Preview is off
    // because SaidaPDF does nothing in Visualizar, so a previewed job would leave no bytes to
    // measure.
    explicit LoteNFSe(int quantas) {
        componente.Configuracoes().Geral().Provedor =
            nfse::library::TnfseProvedor::proPadraoNacional;
        danfse.SetFxNFSe(&componente);
        danfse.MostraPreview = false;
        for (int i = 0; i < quantas; ++i)
            PreencherNFSe(componente.NotasFiscais().New().NFSe(), i + 1);
    }
    // Declared before the printer so that it is destroyed after it, as the printer is linked to
    // its address. For the same reason a lot should be built in place and not copied.
    nfse::library::TFxNFSeX componente;
    nfse::library::TFxNFSeXDANFSeRL danfse;
};

void BM_DANFSePDF(benchmark::State& state) {
    QTemporaryDir dir;
    LoteNFSe lote(1);
    lote.danfse.SetPathPDF(dir.path());
    for (auto _ : state) {
        lote.danfse.ImprimirDANFSePDF(&lote.componente.NotasFiscais().Items(0).NFSe());
        benchmark::DoNotOptimize(lote.danfse.ArquivoPDF);
    }
}
BENCHMARK(BM_DANFSePDF)->Unit(benchmark::kMillisecond);

// The print output of the job bench: the job painted into one PDF, as a printer gets it.
class SaidaPDF : public dfe::TSaidaRelatorios {
public:
    // Writes the joined job into memory, which keeps the disk out of the measurement. The report
    // and the component that come with the job are not used.
    void Imprimir(const std::vector<const platform::report::PreparedReport*>& job,
                  const dfe::TRLReport&, const dfe::TFxDFeReport&) override {
        dfe::TRLPDFFilter filtro;
        dfe::TDFeReportFortes::GravarPDF(job, filtro, bytes);
    }
    void Visualizar(const std::vector<const platform::report::PreparedReport*>&, const QString&,
                    const dfe::TRLPDFFilter*) override {}
    QByteArray bytes;
};

// One print job of 100 documents, each numbering its own pages.
void BM_DANFSeLote100(benchmark::State& state) {
    LoteNFSe lote(100);
    SaidaPDF saida;
    // The output is installed for the whole process and points to a local object, so it must be
    // removed before this function returns; otherwise later print jobs would reach a destroyed
    // object.
    dfe::TSaidaRelatorios::Instalar(&saida);
    for (auto _ : state) {
        // Called without a note, it prints the component's whole collection as one job, whereas
        // BM_DANFSePDF passes a single note.
        lote.danfse.ImprimirDANFSe();
        benchmark::DoNotOptimize(saida.bytes.size());
    }
    dfe::TSaidaRelatorios::Instalar(nullptr);
    // Rate and invert together give time divided by documents: 10 iterations in 20 s are 1,000
    // documents, or 0.02 s each. The 100 must match the size of the lot.
    state.counters["s_por_documento"] =
        benchmark::Counter(100.0 * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DANFSeLote100)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Must precede the application object, which loads the platform plugin when it is built;
    // offscreen lets the bench run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
