// Purchase entry benchmarks in a fresh embedded database: a new entry of 500 items saved
// through the draft and the writer (goal under 250 ms), the same entry saved again after one
// item change (goal under 50 ms), and its closing with 500 stock movements, costs, NCM and
// CEST (goal under 500 ms) with the database's page writes per closing; beside the bare inserts
// of the 500 item rows in one transaction.
#include "purchasing/entries/store/fechamento_nfentrada_firedac.h"
#include "purchasing/entries/store/gravacao_nfentrada_firedac.h"

#include "bench/medicao_banco.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>

namespace {

using platform::base::Currency;
using platform::db::Connection;
using platform::db::Query;
using purchasing::TRascunhoNFEntradaFireDAC;

// Measures how long a purchase entry takes to save, to save again and to close, all on one
// embedded database that Banco() builds at its first call and keeps until the process ends.
// PreencherNota fills a draft, NovaNota saves one and returns its number, and the resave and
// closing benchmarks start from such a stored entry. Each benchmark calls Banco() before its loop,
// so creating the database stays outside the timing. Entries are never deleted, so the tables grow
// from one iteration and one benchmark to the next.
constexpr int kItens = 500;
// The database is registered under this name, and the drafts, the writer and the closing are given
// the same name rather than an open connection, so it has to match everywhere.
const QString kDefinicao = QStringLiteral("NFEntradaBench");

// Seeds what PreencherNota refers to: supplier 1 and products 1 to 500. Raising kItens raises both
// the products and the items, so every item keeps its product.
struct BancoBench : bench::BancoNovo {
    BancoBench() : BancoNovo(QStringLiteral("compras.fdb"), kDefinicao) {
        Connection c(params);
        c.ExecSQL("insert into TBFORNECEDOR (FOR_IDFORNECEDOR, FOR_RAZAOSOCIAL) values (1, 'F')");
        c.StartTransaction();
        Query q(c);
        q.SetSQL("insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO) values (:P, :D)");
        for (int i = 1; i <= kItens; ++i) {
            q.SetParamValues({i, QStringLiteral("PRODUTO %1").arg(i)});
            q.ExecSQL();
        }
        c.Commit();
        c.Close();
    }
};

BancoBench& Banco() {
    static BancoBench banco;
    return banco;
}

// A new cash entry of 500 items of 2 units at 5.00, on the drafts of an editor.
void PreencherNota(TRascunhoNFEntradaFireDAC& atual) {
    atual.IncluirCabecalho();
    auto& cab = atual.Cabecalho();
    cab.SetValue(0, "NFE_IDTIPODOCUMENTO", "55");
    cab.SetValue(0, "NFE_IDFORNECEDOR", 1);
    cab.SetValue(0, "NFE_NUMERO", 1);
    cab.SetValue(0, "NFE_DTEMISSAO", QDate(2027, 3, 1));
    cab.SetValue(0, "NFE_DTENTRADA", QDate(2027, 3, 1));
    cab.SetValue(0, "NFE_NATUREZAOPERACAO", "COMPRA");
    // The header total has to agree with the items below: 500 items of 2 x 5.00 make 10 x 500 =
    // 5000. A change to the item quantity or price must be carried over here and to NFEI_VLRTOTAL
    // by hand.
    cab.SetValue(0, "NFE_VLRNOTAFISCAL", QVariant::fromValue(Currency::FromInt(10 * kItens)));
    // Set before the first item is added, as the loop below puts no CFOP on the items itself.
    atual.DefinirUltimoCFOP(1102);
    for (int i = 1; i <= kItens; ++i) {
        const int r = atual.IncluirItem(Currency(), Currency());
        auto& itens = atual.Itens();
        itens.SetValue(r, "NFEI_IDPRODUTO", i);
        itens.SetValue(r, "NFEI_QUANTDIGITADA", QVariant::fromValue(Currency::FromInt(2)));
        itens.SetValue(r, "NFEI_QUANTIDADE", QVariant::fromValue(Currency::FromInt(2)));
        itens.SetValue(r, "NFEI_VLRUNITARIO", QVariant::fromValue(Currency::FromInt(5)));
        itens.SetValue(r, "NFEI_VLRTOTAL", QVariant::fromValue(Currency::FromInt(10)));
        itens.SetValue(r, "NFEI_NCM", "61091000");
    }
}

// The writer receives two drafts: lido stays as created for number 0, and atual is its copy with
// the entry filled in. Filling lido as well would take away the difference between them.
int NovaNota() {
    auto lido = TRascunhoNFEntradaFireDAC::Criar(0, kDefinicao);
    auto atual = TRascunhoNFEntradaFireDAC::Copiar(*lido);
    PreencherNota(*atual);
    return purchasing::TRepositorioGravacaoNFEntrada(*lido, *atual, kDefinicao).Gravar();
}

void BM_GravarNovaNota500Itens(benchmark::State& state) {
    Banco();
    for (auto _ : state) {
        // Building the two drafts and filling 500 items is kept out of the measured time, leaving
        // only the writer's construction and Gravar.
        state.PauseTiming();
        auto lido = TRascunhoNFEntradaFireDAC::Criar(0, kDefinicao);
        auto atual = TRascunhoNFEntradaFireDAC::Copiar(*lido);
        PreencherNota(*atual);
        state.ResumeTiming();
        benchmark::DoNotOptimize(
            purchasing::TRepositorioGravacaoNFEntrada(*lido, *atual, kDefinicao).Gravar());
    }
    state.SetItemsProcessed(state.iterations() * kItens);
}
// Wall-clock time is used because waiting for the disk does not show up in CPU time.
BENCHMARK(BM_GravarNovaNota500Itens)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GravarNota500ItensUmAlterado(benchmark::State& state) {
    Banco();
    const int nota = NovaNota();
    // The stored quantity is 2, so starting at 3 and rising by one per iteration (3, 4, 5...)
    // makes every save carry a real change. A constant would leave nothing to change from the
    // second iteration on.
    int quantidade = 3;
    for (auto _ : state) {
        state.PauseTiming();
        auto lido = TRascunhoNFEntradaFireDAC::Criar(nota, kDefinicao);
        auto atual = TRascunhoNFEntradaFireDAC::Copiar(*lido);
        atual->Itens().SetValue(kItens / 2, "NFEI_QUANTDIGITADA",
                                QVariant::fromValue(Currency::FromInt(quantidade++)));
        state.ResumeTiming();
        benchmark::DoNotOptimize(
            purchasing::TRepositorioGravacaoNFEntrada(*lido, *atual, kDefinicao).Gravar());
    }
}
BENCHMARK(BM_GravarNota500ItensUmAlterado)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FecharNota500Itens(benchmark::State& state) {
    Banco();
    purchasing::TRepositorioFechamentoNFEntradaFireDAC fechamento(kDefinicao);
    // The database's page writes of the closings (most of them synchronous at forced writes).
    Connection monitor(Banco().params);
    // Group 0 holds the figures of the whole database, so writes made through the closing's own
    // connection are counted too. Firebird keeps one monitoring snapshot per transaction: a
    // transaction held open on monitor across both reads would give the same number twice.
    const auto escritas = [&] {
        return monitor
            .ExecScalar("select MON$PAGE_WRITES from MON$IO_STATS where MON$STAT_GROUP = 0")
            .toLongLong();
    };
    qint64 paginas = 0;
    for (auto _ : state) {
        state.PauseTiming();
        purchasing::TDadosFechamentoNFEntrada dados;
        dados.Nota = NovaNota();
        dados.Usuario = "BENCH";
        dados.Terminal = "T1";
        QStringList linhas;
        // Read after NovaNota, so that the pages written while creating the entry are not charged
        // to the closing.
        const qint64 antes = escritas();
        state.ResumeTiming();
        if (!fechamento.Fechar(dados, linhas)) {
            state.SkipWithError("the entry was not closed");
            break;
        }
        state.PauseTiming();
        paginas += escritas() - antes;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kItens);
    // The sum is divided by the iterations: 4000 pages over 8 closings would be shown as 500.
    state.counters["page_writes"] =
        benchmark::Counter(double(paginas), benchmark::Counter::kAvgIterations);
}
// A fixed count keeps the library from searching for one, which would repeat the costly untimed
// save that precedes each closing.
BENCHMARK(BM_FecharNota500Itens)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(8);

// Baseline: a header and its 500 item rows through prepared statements in one transaction.
void BM_BaseInserirNota500Itens(benchmark::State& state) {
    BancoBench& b = Banco();
    Connection c(b.params);
    for (auto _ : state) {
        c.StartTransaction();
        const int nota = c.ExecScalar(
                              "insert into TBNFENTRADA (NFE_IDTIPODOCUMENTO, NFE_NUMERO) "
                              "values ('55', 1) returning NFE_IDNFENTRADA")
                             .toInt();
        // Created inside the loop, so setting up the statement is part of each timed iteration,
        // while opening the connection is not.
        Query q(c);
        q.SetSQL(
            "insert into TBNFENTRADAITEM (NFEI_IDNFENTRADA, NFEI_IDNFENTRADAITEM, "
            "NFEI_IDPRODUTO, NFEI_IDCFOP, NFEI_QUANTDIGITADA, NFEI_QUANTIDADE, "
            "NFEI_VLRUNITARIO, NFEI_VLRTOTAL, NFEI_NCM) values (:N, :I, :P, 1102, 2, 2, 5, "
            "10, '61091000')");
        for (int i = 1; i <= kItens; ++i) {
            q.SetParamValues({nota, i, i});
            q.ExecSQL();
        }
        c.Commit();
    }
    c.Close();
    state.SetItemsProcessed(state.iterations() * kItens);
}
BENCHMARK(BM_BaseInserirNota500Itens)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
