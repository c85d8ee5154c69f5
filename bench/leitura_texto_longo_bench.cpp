// Peak memory of the fiscal readers refusing a document whose issuer name (xNome, at most 60
// characters by the schema, 300 in the NFS-e's) is 50 MB: the NF-e list, the CT-e list, the
// MDF-e list and the NFS-e list (national layout), each
// loading the text in a child process of its own, so that each peak is its own. The counter
// "pico_MB" is what the child's resident memory grew while the reader refused the text, beside
// "texto_MB", the text as it was handed to the reader (UTF-16, or the file's bytes for the
// "Arquivo" cases, which read the same document from a file). Beside them: a 50 MB attribute on
// infNFe from a file, a CT-e file in ISO-8859-1 whose name is 50 MB of a letter of the bytes
// 0x80-0xBF, the MDF-e list from a file past its 32 MB cap, and the reading of an MDF-e from
// outside (LerMDFeExterno). Not a timed goal.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryDir>
#include <functional>

#include "dfe/nfe/core/fx_nfe.h"
#include "nfse/library/component/core/fx_nfsex.h"
#include "nfse/library/component/core/notas_fiscais.h"
#include "nfse/library/national/core/provedor_padrao_nacional.h"
#include "transport/cte/library/core/fx_cte.h"
#include "transport/cte/library/xml/core/cte_xml_writer.h"
#include "transport/mdfe/library/core/fx_mdfe.h"
#include "transport/mdfe/library/core/leitura_externa_mdfe.h"
#include "transport/mdfe/library/core/manifestos.h"
#include "transport/mdfe/library/xml/core/mdfe_xml_writer.h"
#include "transport/mdfe/library/xml/core/testing/mdfe_xml_exemplo.h"
#include "transport/testing/cte_exemplo.h"

namespace {

using namespace transport;

constexpr qsizetype kNome = qsizetype(50) * 1024 * 1024;

double PicoMB() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return static_cast<double>(uso.ru_maxrss) / 1024.0;
}

QString ComNomeLongo(QString xml, const char* nome) {
    xml.replace(
        QStringLiteral("<xNome>") + QString::fromUtf8(nome) + QStringLiteral("</xNome>"),
        QStringLiteral("<xNome>") + QString(kNome, QLatin1Char('A')) + QStringLiteral("</xNome>"));
    return xml;
}

// The reader runs in a child: the growth of its peak (MB) comes back through a pipe, negative
// when the reader did not refuse the text.
void Medir(benchmark::State& state, qsizetype bytesTexto, const std::function<void()>& ler) {
    for (auto _ : state) {
        int canal[2];
        if (pipe(canal) != 0) {
            state.SkipWithError("pipe");
            return;
        }
        const pid_t filho = fork();
        if (filho == 0) {
            ::close(canal[0]);
            const double antes = PicoMB();
            bool recusou = false;
            try {
                ler();
            } catch (const std::exception&) {
                recusou = true;
            }
            const double crescimento = recusou ? PicoMB() - antes : -1;
            [[maybe_unused]] const auto n = ::write(canal[1], &crescimento, sizeof crescimento);
            _exit(0);
        }
        ::close(canal[1]);
        double crescimento = -1;
        const auto lidos = ::read(canal[0], &crescimento, sizeof crescimento);
        ::close(canal[0]);
        int situacao = 0;
        waitpid(filho, &situacao, 0);
        if (lidos != sizeof crescimento || crescimento < 0) {
            state.SkipWithError("the reader did not refuse the text");
            return;
        }
        state.counters["pico_MB"] = crescimento;
        state.counters["texto_MB"] = static_cast<double>(bytesTexto) / (1024 * 1024);
    }
}

void BM_CTe(benchmark::State& state) {
    cte::TCTe c;
    teste::PreencherCTe(c);
    cte::TCTeXmlWriter w(c);
    w.GerarXml();
    const QString texto =
        ComNomeLongo(QString::fromUtf8(w.Document().Xml()), "TRANSPORTADORA TESTE LTDA");
    Medir(state, texto.size() * 2, [&texto] {
        cte::TFxCTe componente;
        componente.Conhecimentos().LoadFromString(texto);
    });
}
BENCHMARK(BM_CTe)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_MDFe(benchmark::State& state) {
    mdfe::TMDFe m;
    mdfe::teste::PreencherManifesto(m);
    mdfe::teste::PreencherFechamento(m);
    mdfe::TMDFeXmlWriter w(m);
    w.GerarXml();
    const QString texto =
        ComNomeLongo(QString::fromUtf8(w.Document().Xml()), "TRANSPORTES TESTE LTDA");
    Medir(state, texto.size() * 2, [&texto] {
        mdfe::TFxMDFe componente;
        componente.Manifestos().LoadFromString(texto);
    });
}
BENCHMARK(BM_MDFe)->Iterations(1)->Unit(benchmark::kMillisecond);

// A note of the NF-e layout whose issuer carries the long name.
QString NotaComNomeLongo() {
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?><NFe "
               "xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe versao=\"4.00\" "
               "Id=\"NFe35260311222333000181550010000000011000000019\"><ide><cUF>35</cUF>"
               "</ide><emit><CNPJ>11222333000181</CNPJ><xNome>") +
           QString(kNome, QLatin1Char('A')) + QStringLiteral("</xNome></emit></infNFe></NFe>");
}

// The NF-e list for reference: a note of the layout with the same name.
void BM_NFe(benchmark::State& state) {
    const QString texto = NotaComNomeLongo();
    Medir(state, texto.size() * 2, [&texto] {
        dfe::nfe::TFxNFe componente;
        componente.NotasFiscais().LoadFromString(texto);
    });
}
BENCHMARK(BM_NFe)->Iterations(1)->Unit(benchmark::kMillisecond);

// The NFS-e list of the national layout: a DPS with the same name.
void BM_NFSe(benchmark::State& state) {
    const QString texto =
        QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><DPS "
            "xmlns=\"http://www.sped.fazenda.gov.br/nfse\" versao=\"1.01\"><infDPS "
            "Id=\"DPS355030821234567800019500001000000000000042\"><tpAmb>1</tpAmb><prest>"
            "<CNPJ>12345678000195</CNPJ><xNome>") +
        QString(kNome, QLatin1Char('A')) + QStringLiteral("</xNome></prest></infDPS></DPS>");
    Medir(state, texto.size() * 2, [&texto] {
        using namespace nfse::library;
        RegistrarProvedoresNFSe();
        TFxNFSeX componente;
        componente.Configuracoes().Geral().LayoutNFSe = TLayoutNFSe::lnfsPadraoNacionalv101;
        componente.Configuracoes().Geral().SetCodigoMunicipio(3550308);
        componente.SetProvedor(TnfseProvedor::proPadraoNacional, TVersaoNFSe::ve101, false);
        componente.NotasFiscais().LoadFromString(texto, false);
    });
}
BENCHMARK(BM_NFSe)->Iterations(1)->Unit(benchmark::kMillisecond);

// The same documents from a file: the file's bytes are read whole, then refused before they are
// decoded or parsed.
template <typename Carregar>
void MedirArquivo(benchmark::State& state, const QString& texto, Carregar carregar) {
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("documento.xml"));
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly) || f.write(texto.toUtf8()) < 0) {
        state.SkipWithError("file");
        return;
    }
    f.close();
    Medir(state, f.size(), [&] { carregar(caminho); });
}

void BM_CTeArquivo(benchmark::State& state) {
    cte::TCTe c;
    teste::PreencherCTe(c);
    cte::TCTeXmlWriter w(c);
    w.GerarXml();
    MedirArquivo(state,
                 ComNomeLongo(QString::fromUtf8(w.Document().Xml()), "TRANSPORTADORA TESTE LTDA"),
                 [](const QString& caminho) {
                     cte::TFxCTe componente;
                     componente.Conhecimentos().LoadFromFile(caminho);
                 });
}
BENCHMARK(BM_CTeArquivo)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_NFeArquivo(benchmark::State& state) {
    const QString texto = NotaComNomeLongo();
    MedirArquivo(state, texto, [](const QString& caminho) {
        dfe::nfe::TFxNFe componente;
        componente.NotasFiscais().LoadFromFile(caminho);
    });
}
BENCHMARK(BM_NFeArquivo)->Iterations(1)->Unit(benchmark::kMillisecond);

// A 50 MB attribute on infNFe, from a file.
void BM_NFeAtributoArquivo(benchmark::State& state) {
    const QString texto =
        QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><NFe "
            "xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe versao=\"4.00\" x=\"") +
        QString(kNome, QLatin1Char('A')) +
        QStringLiteral(
            "\" Id=\"NFe35260311222333000181550010000000011000000019\"><ide><cUF>35</cUF>"
            "</ide></infNFe></NFe>");
    MedirArquivo(state, texto, [](const QString& caminho) {
        dfe::nfe::TFxNFe componente;
        componente.NotasFiscais().LoadFromFile(caminho);
    });
}
BENCHMARK(BM_NFeAtributoArquivo)->Iterations(1)->Unit(benchmark::kMillisecond);

// A CT-e file in ISO-8859-1 whose name is 50 MB of a letter of the bytes 0x80-0xBF.
void BM_CTeArquivoLatin1(benchmark::State& state) {
    cte::TCTe c;
    teste::PreencherCTe(c);
    cte::TCTeXmlWriter w(c);
    w.GerarXml();
    QString texto = QString::fromUtf8(w.Document().Xml());
    texto.remove(QRegularExpression(QStringLiteral("^<\\?xml[^>]*\\?>")));
    texto.replace(
        QStringLiteral("<xNome>TRANSPORTADORA TESTE LTDA</xNome>"),
        QStringLiteral("<xNome>") + QString(kNome, QChar(0xBA)) + QStringLiteral("</xNome>"));
    const QByteArray bytes =
        QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>") + texto.toLatin1();
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("documento.xml"));
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) < 0) {
        state.SkipWithError("file");
        return;
    }
    f.close();
    Medir(state, f.size(), [&] {
        cte::TFxCTe componente;
        componente.Conhecimentos().LoadFromFile(caminho);
    });
}
BENCHMARK(BM_CTeArquivoLatin1)->Iterations(1)->Unit(benchmark::kMillisecond);

QString ManifestoComNomeLongo() {
    mdfe::TMDFe m;
    mdfe::teste::PreencherManifesto(m);
    mdfe::teste::PreencherFechamento(m);
    mdfe::TMDFeXmlWriter w(m);
    w.GerarXml();
    return ComNomeLongo(QString::fromUtf8(w.Document().Xml()), "TRANSPORTES TESTE LTDA");
}

// The MDF-e list from a file past its 32 MB cap.
void BM_MDFeArquivo(benchmark::State& state) {
    MedirArquivo(state, ManifestoComNomeLongo(), [](const QString& caminho) {
        mdfe::TFxMDFe componente;
        componente.Manifestos().LoadFromFile(caminho);
    });
}
BENCHMARK(BM_MDFeArquivo)->Iterations(1)->Unit(benchmark::kMillisecond);

// The reading of an MDF-e from outside.
void BM_MDFeExterno(benchmark::State& state) {
    const QString texto = ManifestoComNomeLongo();
    Medir(state, texto.size() * 2, [&texto] {
        mdfe::TFxMDFe componente;
        mdfe::TMDFe destino;
        QString erro;
        mdfe::LerMDFeExterno(componente.SSL(), texto, destino, erro);
    });
}
BENCHMARK(BM_MDFeExterno)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
