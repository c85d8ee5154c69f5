// Database layer benchmarks: a factory query on a pooled attachment against a fresh
// attachment, a bulk insert through one prepared statement in one transaction, and reading
// the rows back. bench/compare-isql.sh runs the same bulk work through isql-fb.
#include "bench/medicao_banco.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/database_admin.h"
#include "platform/db/query.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>

namespace {

using platform::db::Connection;
using platform::db::Query;

// Also the row count BM_Read100k expects and the factor behind the rows per second. The benchmark
// names spell out 100k, so they go with this value.
constexpr int kRows = 100000;

struct BancoBench : bench::BancoNovo {
    BancoBench() : BancoNovo(QStringLiteral("bench.fdb"), framework::kDefinicaoConexao) {
        Connection c(params);
        c.ExecSQL(
            "create table BENCH_ROWS (ID integer not null primary key, NOME varchar(60), "
            "VALOR numeric(15,2), DATA date)");
    }
};

// Built on the first call, so a filtered run still gets its database and table. Later callers
// share it, along with any rows an earlier benchmark left.
BancoBench& Banco() {
    static BancoBench banco;
    return banco;
}

// Needs an empty BENCH_ROWS: the IDs run from 0 to 99,999 each time, so leftover rows would break
// the primary key. The commit is part of the insert timing.
void InserirLinhas(Connection& c) {
    c.StartTransaction();
    Query q(c);
    q.SetSQL("insert into BENCH_ROWS (ID, NOME, VALOR, DATA) values (:ID, :NOME, :VALOR, :DATA)");
    q.Prepare();
    const QDate data(2026, 12, 27);
    for (int i = 0; i < kRows; ++i) {
        q.ParamByName("ID").SetValue(i);
        q.ParamByName("NOME").SetValue(QStringLiteral("PRODUTO %1 AÇÚCAR").arg(i));
        q.ParamByName("VALOR").SetValue(
            QVariant::fromValue(platform::base::Currency::FromRaw(i * 125LL)));
        q.ParamByName("DATA").SetValue(data);
        q.ExecSQL();
    }
    c.Commit();
}

void BM_FactoryQueryPooled(benchmark::State& state) {
    // The result is dropped, but the call must come first: the factory query is given no
    // connection and needs the database to exist.
    Banco();
    for (auto _ : state) {
        auto consulta = framework::AbrirConsultaFireDAC("select 1 from RDB$DATABASE");
        benchmark::DoNotOptimize(consulta->Fields(0).AsInteger());
    }
}
BENCHMARK(BM_FactoryQueryPooled)->Unit(benchmark::kMicrosecond);

void BM_FactoryQueryFreshAttachment(benchmark::State& state) {
    Banco();
    for (auto _ : state) {
        // Runs on the clock, so the figure includes emptying the pool as well as attaching again.
        platform::db::ClearConnectionPool();
        auto consulta = framework::AbrirConsultaFireDAC("select 1 from RDB$DATABASE");
        benchmark::DoNotOptimize(consulta->Fields(0).AsInteger());
    }
}
BENCHMARK(BM_FactoryQueryFreshAttachment)->Unit(benchmark::kMicrosecond);

void BM_Insert100kPrepared(benchmark::State& state) {
    auto& banco = Banco();
    for (auto _ : state) {
        // Connecting and emptying the table stay off the clock, but c is destroyed at the end of
        // the body, after timing has resumed.
        state.PauseTiming();
        Connection c(banco.params);
        c.ExecSQL("delete from BENCH_ROWS");
        c.ExecScalar("select count(*) from BENCH_ROWS");  // collects the deleted rows
        state.ResumeTiming();
        InserirLinhas(c);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_Insert100kPrepared)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Read100k(benchmark::State& state) {
    auto& banco = Banco();
    {
        // Refills only when the count differs, as when this benchmark runs alone. The block
        // destroys this connection before the timed loop opens its own.
        Connection c(banco.params);
        if (c.ExecScalar("select count(*) from BENCH_ROWS").toInt() != kRows) {
            c.ExecSQL("delete from BENCH_ROWS");
            InserirLinhas(c);
        }
    }
    for (auto _ : state) {
        Connection c(banco.params);
        Query q(c);
        q.Open("select ID, NOME, VALOR, DATA from BENCH_ROWS");
        qint64 soma = 0;
        for (; !q.Eof(); q.Next()) {
            // Reads all four selected columns, so the cost of converting each type is counted.
            soma += q.Fields(0).AsInteger() + q.Fields(2).AsCurrency().Raw() +
                    q.Fields(1).AsString().size() + q.Fields(3).AsDate().day();
        }
        benchmark::DoNotOptimize(soma);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_Read100k)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
