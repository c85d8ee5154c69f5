// The report "Relação de CT-e" over a year of 50,000 authorised CT-e carrying three NF-e keys
// each (drivers, tonnages, start cities, products and recipients spread over them), made once in
// a fresh embedded database outside the timing: the report's query with every filter on and with
// the period alone, beside the same select with every filter through isql-fb.
#include "transport/cte/telas/store/relatorio_emitidos_cte.h"

#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"

#include "medicao_banco.h"

#include <benchmark/benchmark.h>

namespace {

using platform::db::Connection;

// The number of CT-e; each also gets three NF-e rows, one driver row and one quantity row, which
// makes 300,000 rows in all.
constexpr int kCTe = 50000;
const QDate kInicio(2026, 1, 1);
const QDate kFim(2026, 12, 31);
// Picked by n % 5, the same index that picks the product, so a given city always comes with the
// same product.
const int kCidades[] = {3550308, 3548500, 3509502, 3304557, 3106200};

// Creates and fills the database in its constructor. All values derive from n by remainders, so
// the data is the same in each run and the number of matches for a filter can be worked out by
// hand.
struct BancoBench : bench::BancoNovo {
    BancoBench() : BancoNovo(QStringLiteral("relacao.fdb"), framework::kDefinicaoConexao) {
        Connection c(params);
        // The 200 clients cover every recipient used below, as n % 200 + 1 runs from 1 to 200.
        bench::Executar(c,
                        "execute block as declare n integer = 1; begin while (n <= 200) do "
                        "begin insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL) values "
                        "(:n, 'CLIENTE ' || :n); n = n + 1; end end");
        bench::Executar(c,
                        "insert into TBTRANSPORTADORA (TRA_IDTRANSPORTADORA, TRA_RAZAOSOCIAL) "
                        "values (1, 'FROTA')");
        // Creates plates ABC0001 to ABC0050, the same range that n % 50 + 1 produces for the
        // driver rows.
        bench::Executar(c,
                        "execute block as declare n integer = 1; begin while (n <= 50) do "
                        "begin insert into TBTRANSPCARRO (TCAR_PLACA, TCAR_IDTRANSPORTADORA) "
                        "values ('ABC' || lpad(:n, 4, '0'), 1); n = n + 1; end end");
        // The first two names both contain MOVEIS, so a containment filter finds two of the five
        // products where equality would find one.
        const char* produtos[] = {"MOVEIS", "MOVEIS DE MADEIRA", "ELETRONICOS", "ACO", "GRAOS"};
        // One transaction spans all the inserts, which avoids a commit per row.
        c.StartTransaction();
        // Each statement keeps its SQL text through the loop and only its parameters change.
        platform::db::Query cte(c), nfe(c), moto(c), qtde(c);
        cte.SetSQL(
            "insert into TB_CTE (ID_CTE, ID_CTE_SERIE, ID_STATUS, DT_HORA_EMISSAO, RNTRC, "
            "ID_IBGE_CIDADE_INICIO_PRESTACAO, PRODUTO_PREDOMINANTE, ID_DESTINATARIO_TIPO, "
            "ID_DESTINATARIO, VL_TOTAL_PRETACAO_SERVICO, AUT_CHAVE) values (?, 1, ?, ?, "
            "'12345678', ?, ?, 0, ?, ?, ?)");
        nfe.SetSQL("insert into TB_CTE_NFE (ID_CTE, ID_CTE_SERIE, NFE_CHAVE) values (?, 1, ?)");
        moto.SetSQL(
            "insert into TB_CTE_MOTORISTA (ID_CTE, ID_CTE_SERIE, ID_MOTORISTA, TCAR_PLACA) values "
            "(?, 1, ?, ?)");
        qtde.SetSQL(
            "insert into TB_CTE_CARGA_QUANTIDADES (ID_CTE, ID_CTE_SERIE, ID_UNIDADE_MEDIDA, "
            "TIPO_MEDIDA, QUANTIDADE) values (?, 1, ?, 'PESO', ?)");
        for (int n = 1; n <= kCTe; ++n) {
            // One CT-e in 50 gets status C, leaving 49,000 with E. n % 365 spreads the dates over
            // the whole of 2026: n = 364 falls on 31 December and n = 365 is back on 1 January.
            cte.SetParamValues(
                {n, n % 50 == 0 ? "C" : "E",
                 QDateTime(kInicio.addDays(n % 365), QTime(n % 24, n % 60)), kCidades[n % 5],
                 QString::fromLatin1(produtos[n % 5]), n % 200 + 1, 1000 + n % 500,
                 QStringLiteral("3526011234567800019557001%1").arg(n, 19, 10, QChar('0'))});
            cte.ExecSQL();
            for (int k = 1; k <= 3; ++k) {
                // The prefix has 26 digits, followed by n and k in 9 digits each, 44 in all.
                // Including k keeps the three keys of one CT-e apart.
                nfe.SetParamValues({n, QStringLiteral("35260111222333000181550010%1%2")
                                           .arg(n, 9, 10, QChar('0'))
                                           .arg(k, 9, 10, QChar('0'))});
                nfe.ExecSQL();
            }
            moto.SetParamValues(
                {n, n % 200 + 1, QStringLiteral("ABC%1").arg(n % 50 + 1, 4, 10, QChar('0'))});
            moto.ExecSQL();
            // Every third CT-e has 12 in unit 3 and the others 8000 in unit 2, so the query meets
            // both units.
            qtde.SetParamValues({n, n % 3 == 0 ? 3 : 2, n % 3 == 0 ? 12 : 8000});
            qtde.ExecSQL();
        }
        c.Commit();
        // Firebird does not refresh an index's selectivity on insert, so it is recomputed here,
        // after the commit, for the optimiser to plan with the loaded data.
        bench::Executar(c, "set statistics index IDX_TB_CTE_EMISSAO");
    }
};

// The first caller pays for the load; later benchmarks reuse the same rows.
BancoBench& Banco() {
    static BancoBench banco;
    return banco;
}

// The filter both component benchmarks start from: only the period is set, and both bounds carry
// the time 00:00.
transport::TFiltrosRelatorioCTe Ano() {
    transport::TFiltrosRelatorioCTe f;
    f.FiltrarPeriodo = true;
    f.Inicio = platform::base::DateTimeToTDateTime(kInicio, QTime(0, 0));
    f.Fim = platform::base::DateTimeToTDateTime(kFim, QTime(0, 0));
    return f;
}

// Every filter on: the year, a start city, a plate, a product by containment, a recipient.
void BM_RelacaoCTeTodosOsFiltros(benchmark::State& state) {
    // Called only for its effect, so that the database exists before the timed loop starts.
    Banco();
    transport::TConsultaRelatorioCTeFireDAC consulta;
    transport::TFiltrosRelatorioCTe f = Ano();
    // These values were chosen to meet in the same rows. Recipient 6 means n % 200 = 5, which also
    // gives plate ABC0006 (n % 50 = 5), the first city and the product MOVEIS (n % 5 = 0), with
    // status E. That leaves n = 5, 205, 405 and so on: 250 CT-e of the 50,000. Changing one value
    // alone can leave the result empty.
    f.Municipio = 3550308;
    f.Placa = QStringLiteral("ABC0006");
    f.ProdutoPredominante = QStringLiteral("MOVEIS");
    f.Destinatario = 6;
    qsizetype linhas = 0;
    for (auto _ : state) {
        linhas = consulta.Consultar(f).Linhas.size();
        benchmark::DoNotOptimize(linhas);
    }
    // Shows the size of the last result beside the time, so an empty or shrunken result is
    // noticed.
    state.counters["linhas"] = double(linhas);
}
BENCHMARK(BM_RelacaoCTeTodosOsFiltros)->Unit(benchmark::kMillisecond)->Iterations(5);

// The year alone: every authorised CT-e with its three lines.
void BM_RelacaoCTeAnoInteiro(benchmark::State& state) {
    Banco();
    transport::TConsultaRelatorioCTeFireDAC consulta;
    const transport::TFiltrosRelatorioCTe f = Ano();
    qsizetype linhas = 0;
    // Each pass runs the query again and builds the full list of lines, so the cost of holding the
    // result is counted as well.
    for (auto _ : state) {
        linhas = consulta.Consultar(f).Linhas.size();
        benchmark::DoNotOptimize(linhas);
    }
    state.counters["linhas"] = double(linhas);
}
BENCHMARK(BM_RelacaoCTeAnoInteiro)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same select with every filter through isql-fb (its output discarded).
void BM_RelacaoCTeTodosOsFiltrosIsql(benchmark::State& state) {
    BancoBench& banco = Banco();
    for (auto _ : state) {
        // The literals repeat the filters set in BM_RelacaoCTeTodosOsFiltros. The two have to
        // change together, or the comparison no longer covers the same rows.
        const double s = bench::Isql(
            banco.params.database,
            QStringLiteral(
                "set names ISO8859_1; select ID_CTE, ID_CTE_SERIE, DT_HORA_EMISSAO, VALOR_CTE, "
                "CTE_CHAVE, PLACA, MOTORISTA, QTDE, CIDADE_NOME, NFE_CHAVE, SITUACAO_DESCR from "
                "VW_CTE where SITUACAO = 'E' and DT_HORA_EMISSAO >= '2026-01-01' and "
                "DT_HORA_EMISSAO < '2027-01-01' and ID_IBGE_CIDADE_INICIO_PRESTACAO = 3550308 and "
                "PLACA = 'ABC0006' and PRODUTO_PREDOMINANTE like '%MOVEIS%' and ID_DESTINATARIO "
                "= 6 order by DT_HORA_EMISSAO, ID_CTE, ID_CTE_SERIE, NFE_CHAVE;"));
        // SetIterationTime expects seconds; a negative return is recorded as zero.
        state.SetIterationTime(s < 0 ? 0 : s);
    }
}
// UseManualTime makes the report use the time handed over in the loop instead of the library's own
// clock.
BENCHMARK(BM_RelacaoCTeTodosOsFiltrosIsql)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
