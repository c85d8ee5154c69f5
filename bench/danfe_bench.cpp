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
#include "platform/report/report_painter.h"

namespace {

using namespace dfe::nfe;

TNFe NotaGrande(int itens = 1000) {
    TNFe n;
    testing::PreencherNFe(n);
    n.infNFe.ID = "NFe35260312345678000190550010000000101123456780";
    n.procNFe.cStat = "100";
    n.procNFe.nProt = "135260000000123";
    const TDetCollectionItem modelo = n.Det.Items(0);
    n.Det.Clear();
    for (int i = 0; i < itens; ++i) {
        TDetCollectionItem& it = n.Det.Add();
        it = modelo;
        it.Prod.cProd = QString::number(100000 + i);
        it.Prod.xProd = QStringLiteral("PRODUTO DE TESTE NUMERO %1 COM DESCRICAO LONGA").arg(i);
    }
    QString texto;
    for (int i = 0; texto.size() < 5000; ++i) {
        texto += QStringLiteral("informacao%1 ").arg(i);
    }
    n.InfAdic.infCpl = texto.left(5000);
    return n;
}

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

void BM_DANFeRetratoPaginas(benchmark::State& state) {
    TNFe n = NotaGrande();
    TFxNFeDANFeRL danfe;
    for (auto _ : state) {
        TfrlDANFeRLRetrato form;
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
    n.infNFeSupl.qrCode = QStringLiteral("https://www.fazenda.sp.gov.br/nfce/qrcode?p=3526|2|1");
    TFxNFeDANFeRL danfe;
    danfe.SetPathPDF(dir.path());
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
    n.InfAdic.infCpl = n.InfAdic.infCpl.left(300);
    TFxNFeDANFeRL danfe;
    danfe.LeiauteDANFE = TLeiauteDANFE::ldReformaTributaria;
    for (auto _ : state) {
        std::vector<platform::report::PreparedReport> relatorios;
        relatorios.reserve(50);
        for (int i = 0; i < 50; ++i) {
            TfrlDANFeRLRetratoRTC form;
            form.fpNFe = &n;
            form.fpDANFe = &danfe;
            relatorios.push_back(form.Preparar());
        }
        std::vector<const platform::report::PreparedReport*> ptrs;
        for (const auto& r : relatorios)
            ptrs.push_back(&r);
        const auto job = platform::report::PreparedReport::Join(ptrs);
        QPdfWriter pdf(dir.filePath(QStringLiteral("lote.pdf")));
        platform::report::PaintPages(pdf, job, 0, job.PageCount() - 1);
        benchmark::DoNotOptimize(job.PageCount());
    }
}
BENCHMARK(BM_DANFeRTCLote50)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
