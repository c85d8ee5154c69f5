// The CT-e list over a year of 10,000 CT-e whose stored XML is 40 KB each, made once in a fresh
// embedded database outside the timing: the list read (every column but the XML, with the
// sender's name) of the whole year into a memory table, beside the same select run through
// isql-fb and the select of every column, XML included, into the same memory table.
#include "transport/cte/tables/store/leitura_lista_cte.h"

#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/memory_table.h"

#include "medicao_banco.h"

#include <benchmark/benchmark.h>

namespace {

using platform::db::Connection;

constexpr int kCTe = 10000;
constexpr int kBytesXML = 40 * 1024;
const QDate kInicio(2026, 1, 1);
const QDate kFim(2026, 12, 31);

struct BancoBench : bench::BancoNovo {
    BancoBench() : BancoNovo(QStringLiteral("cte.fdb"), framework::kDefinicaoConexao) {
        Connection c(params);
        bench::Executar(c,
                        "execute block as declare n integer = 1; begin while (n <= 200) do "
                        "begin insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL) values "
                        "(:n, 'REMETENTE ' || :n); n = n + 1; end end");
        // The XML as one 40 KB blob per row, built once and bound to every insert.
        const QByteArray xml = "<cteProc>" + QByteArray(kBytesXML - 21, 'x') + "</cteProc>";
        c.StartTransaction();
        platform::db::Query q(c);
        q.SetSQL(
            "insert into TB_CTE (ID_CTE, ID_CTE_SERIE, ID_STATUS, DT_HORA_EMISSAO, "
            "ID_REMETENTE_TIPO, ID_REMETENTE, VL_TOTAL_PRETACAO_SERVICO, AUT_CHAVE, "
            "AUT_XML) values (?, 1, 'E', ?, ?, ?, 1500, ?, ?)");
        for (int n = 1; n <= kCTe; ++n) {
            q.SetParamValues(
                {n, QDateTime(kInicio.addDays(n % 365), QTime(n % 24, 0)), n % 10 == 0 ? 1 : 0,
                 n % 200 + 1,
                 QStringLiteral("3526011234567800019557001%1").arg(n, 19, 10, QChar('0')), xml});
            q.ExecSQL();
        }
        c.Commit();
    }
};

BancoBench& Banco() {
    static BancoBench banco;
    return banco;
}

// The list read as the list window runs it.
void BM_ListaCTeAno(benchmark::State& state) {
    Banco();
    platform::db::MemoryTable tabela;
    for (auto _ : state) {
        transport::CarregarListaCTe(tabela, 0, kInicio, kFim);
        benchmark::DoNotOptimize(tabela.RecordCount());
    }
    state.counters["linhas"] = tabela.RecordCount();
}
BENCHMARK(BM_ListaCTeAno)->Unit(benchmark::kMillisecond)->Iterations(5);

// Every column of the header, the stored XML included, for the same year.
void BM_ListaCTeAnoTodasAsColunas(benchmark::State& state) {
    Banco();
    platform::db::MemoryTable tabela;
    for (auto _ : state) {
        framework::TConsultaComConexao q = framework::AbrirConsultaFireDAC(
            "select c.*, r.CLI_RAZAOSOCIAL as REMETENTE from TB_CTE c left join TBCLIENTE r on "
            "r.CLI_IDCLIENTE = c.ID_REMETENTE where c.DT_HORA_EMISSAO >= ? and "
            "c.DT_HORA_EMISSAO < ? order by c.ID_CTE, c.ID_CTE_SERIE",
            {QDateTime(kInicio, QTime(0, 0)), QDateTime(kFim.addDays(1), QTime(0, 0))});
        tabela.Close();
        tabela.CopyFrom(q.Consulta());
        benchmark::DoNotOptimize(tabela.RecordCount());
    }
    state.counters["linhas"] = tabela.RecordCount();
}
BENCHMARK(BM_ListaCTeAnoTodasAsColunas)->Unit(benchmark::kMillisecond)->Iterations(3);

// The list's select through isql-fb on the same database (its output discarded).
void BM_ListaCTeAnoIsql(benchmark::State& state) {
    BancoBench& banco = Banco();
    for (auto _ : state) {
        const double s = bench::Isql(
            banco.params.database,
            QStringLiteral("set names ISO8859_1; select ") + transport::ColunasListaCTe() +
                QStringLiteral(", cast(case c.ID_REMETENTE_TIPO when 0 then coalesce(nullif(trim("
                               "r.CLI_RAZAOSOCIAL), ''), 'Nao localizado') when 1 then 'Sem "
                               "Remetente: Redespacho Intermediario' end as varchar(100)) as "
                               "REMETENTE from TB_CTE c left join TBCLIENTE r on r.CLI_IDCLIENTE "
                               "= c.ID_REMETENTE where c.DT_HORA_EMISSAO >= '2026-01-01' and "
                               "c.DT_HORA_EMISSAO < '2027-01-01' order by c.ID_CTE, "
                               "c.ID_CTE_SERIE;"));
        state.SetIterationTime(s < 0 ? 0 : s);
    }
}
BENCHMARK(BM_ListaCTeAnoIsql)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
