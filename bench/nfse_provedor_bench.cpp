// From a city code set on an NFS-e component with the shipped services table to a ready
// provider (a small provider on the base registered for the national provider): cold (a text
// not parsed before, so the table is parsed) and warm (the shared parse reused), beside one
// parse of the same text by the in-memory INI in the same run.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "nfse/library/component/core/gerenciador_provedores.h"
#include "nfse/library/provider/core/testing/provedor_base_teste.h"
#include "platform/base/mem_ini_file.h"

namespace {

using namespace nfse::library;

const int kSaoPaulo = 3550308;

struct Registro {
    Registro() {
        TFxNFSeXProviderManager::Registrar(
            TnfseProvedor::proPadraoNacional, [](TFxNFSeX& c) -> std::shared_ptr<IFxNFSeXProvider> {
                return TFxNFSeXProvider::Criar<teste::ProvedorBaseTeste>(&c);
            });
    }
};

// The shipped table, as a component reads it.
const QStringList& Tabela() {
    static const QStringList linhas = [] {
        TFxNFSeX c;
        c.Configuracoes().WebServices().LerParams();
        return c.Configuracoes().WebServices().Params;
    }();
    return linhas;
}

void Selecionar(const QStringList& params, benchmark::State& state) {
    TFxNFSeX c;
    c.Configuracoes().WebServices().Params = params;
    c.Configuracoes().Geral().LayoutNFSe = TLayoutNFSe::lnfsPadraoNacionalv101;
    c.Configuracoes().Geral().SetCodigoMunicipio(kSaoPaulo);
    if (!c.Provider())
        state.SkipWithError("no provider");
    benchmark::DoNotOptimize(c.Provider());
}

void BM_ProvedorFrio(benchmark::State& state) {
    static Registro registro;
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QStringList params = Tabela();
        params << QStringLiteral("; %1").arg(++n);  // a text never parsed before
        state.ResumeTiming();
        Selecionar(params, state);
    }
}
BENCHMARK(BM_ProvedorFrio)->Unit(benchmark::kMillisecond);

void BM_ProvedorQuente(benchmark::State& state) {
    static Registro registro;
    Selecionar(Tabela(), state);  // the parse the warm runs share
    for (auto _ : state)
        Selecionar(Tabela(), state);
}
BENCHMARK(BM_ProvedorQuente)->Unit(benchmark::kMillisecond);

// Baseline: one parse of the same text.
void BM_ParseTabela(benchmark::State& state) {
    const QStringList& linhas = Tabela();
    for (auto _ : state) {
        platform::base::TMemIniFile ini(linhas);
        benchmark::DoNotOptimize(ini.SectionExists(QStringLiteral("3550308")));
    }
}
BENCHMARK(BM_ParseTabela)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
