// The A4 DACTE on the report engine beside the portrait DANFE of a note of similar size: 100
// authorised one-page CT-e written as PDF files, one CT-e of 240 NF-e keys (120 list rows, 3
// pages) written as PDF, and the portrait DANFE of a one-page and of a three-page NF-e the same
// way. Goal: under 100 ms a page on one core. `s_por_pagina` is the wall time a page;
// `peak_MB` the process's peak resident memory at the end of the run.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QGuiApplication>
#include <QTemporaryDir>

#include "dfe/nfe/core/testing/notas_exemplo.h"
#include "dfe/nfe/danfe/core/danfe_rl.h"
#include "dfe/nfe/model/core/nfe.h"
#include "transport/cte/library/core/fx_cte.h"
#include "transport/cte/library/dacte/core/dacte_rl.h"
#include "transport/testing/cte_exemplo.h"

namespace {

double PicoMB() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return static_cast<double>(uso.ru_maxrss) / 1024.0;
}

void Autorizar(transport::cte::TCTe& c, int numero) {
    transport::teste::PreencherCTe(c);
    c.ide().nCT = numero;
    c.infCTe().Id = "CTe35260311222333000181570010" +
                    QString::number(numero).rightJustified(8, '0') + "1123456780";
    c.procCTe().cStat = "100";
    c.procCTe().nProt = "135260000000123";
    c.procCTe().dhRecbto = QDateTime(QDate(2026, 3, 2), QTime(10, 35));
}

void Contadores(benchmark::State& state, int paginasPorVolta) {
    // Seconds a page, printed with its SI prefix (10.6m is 10.6 ms).
    state.counters["s_por_pagina"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * paginasPorVolta,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["peak_MB"] = PicoMB();
}

void BM_DACTe100PDF(benchmark::State& state) {
    QTemporaryDir dir;
    transport::cte::TFxCTe fx;
    transport::cte::TFxCTeDACTeRL dacte;
    dacte.SetFxCTE(&fx);
    dacte.SetPathPDF(dir.path());
    for (int i = 1; i <= 100; ++i) {
        Autorizar(fx.Conhecimentos().Add().CTe(), i);
    }
    for (auto _ : state) {
        dacte.ImprimirDACTePDF();
        benchmark::DoNotOptimize(dacte.ArquivoPDF);
    }
    Contadores(state, 100);
}
BENCHMARK(BM_DACTe100PDF)->Unit(benchmark::kMillisecond);

void BM_DACTe120LinhasPDF(benchmark::State& state) {
    QTemporaryDir dir;
    transport::cte::TFxCTeDACTeRL dacte;
    dacte.SetPathPDF(dir.path());
    transport::cte::TCTe c;
    Autorizar(c, 1);
    auto& nfe = c.infCTeNorm().infDoc().infNFe();
    nfe.Clear();
    for (int i = 0; i < 240; ++i) {
        nfe.New().chave = "352602112223330001815500100" +
                          QString::number(i + 1).rightJustified(7, '0') + "1123456780";
    }
    for (auto _ : state) {
        dacte.ImprimirDACTePDF(&c);
        benchmark::DoNotOptimize(dacte.ArquivoPDF);
    }
    Contadores(state, 3);
}
BENCHMARK(BM_DACTe120LinhasPDF)->Unit(benchmark::kMillisecond);

// The portrait DANFE through the same engine: a one-page note and a three-page one.
dfe::nfe::TNFe Nota(int itens) {
    dfe::nfe::TNFe n;
    dfe::nfe::testing::PreencherNFe(n);
    n.infNFe.ID = "NFe35260312345678000190550010000000101123456780";
    n.procNFe.cStat = "100";
    n.procNFe.nProt = "135260000000123";
    const dfe::nfe::TDetCollectionItem modelo = n.Det.Items(0);
    n.Det.Clear();
    for (int i = 0; i < itens; ++i) {
        dfe::nfe::TDetCollectionItem& it = n.Det.Add();
        it = modelo;
        it.Prod.cProd = QString::number(100000 + i);
        it.Prod.xProd = QStringLiteral("PRODUTO DE TESTE NUMERO %1").arg(i);
    }
    return n;
}

void BM_DANFeRetratoPDF(benchmark::State& state) {
    QTemporaryDir dir;
    dfe::nfe::TNFe n = Nota(static_cast<int>(state.range(0)));
    dfe::nfe::TFxNFeDANFeRL danfe;
    danfe.SetPathPDF(dir.path());
    danfe.SetTipoDANFE(dfe::TFxTipoImpressao::tiRetrato);
    for (auto _ : state) {
        danfe.ImprimirDANFEPDF(&n);
        benchmark::DoNotOptimize(danfe.ArquivoPDF);
    }
    Contadores(state, static_cast<int>(state.range(1)));
}
// Items for one page and for three (pages given beside them).
BENCHMARK(BM_DANFeRetratoPDF)->Args({10, 1})->Args({110, 3})->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TZ", "America/Sao_Paulo");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
