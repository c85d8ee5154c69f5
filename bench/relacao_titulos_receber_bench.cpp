// The receivables list report over 50,000 titles (plain timings, median of five rounds): the
// query of VWCONTAR with every line's amounts, the report's tables and the preparation of all
// its pages by the report engine (what the preview waits for before its first page shows:
// the engine lays out the whole report), for the synthetic and the analytic layout; beside the
// bare query of the same rows into a memory table.
#include "finance/reports/ui/frm_relacao_titulos_receber.h"

#include "bench/medicao_banco.h"
#include "finance/receivables/store/consulta_titulos.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/memory_table.h"
#include "platform/report/report_engine.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using bench::Mediana;
using bench::Ms;

// Must match what the insert into TBCONTAR below generates: 100 x 100 x 5 rows, numbered 1 + A*500
// + B*5 + C with A and B from 0 to 99 and C from 0 to 4, which gives each number from 1 to 50,000
// once. The count is spelled out there and in the printed texts, so changing only this constant
// ends the program with code 1 at the row check.
constexpr int kTitulos = 50000;
constexpr int kRodadas = 5;

}  // namespace

int main(int argc, char** argv) {
    // Has to precede QApplication, which picks its platform plugin while it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    QApplication app(argc, argv);
    bench::BancoNovo banco(QStringLiteral("receber.fdb"), framework::kDefinicaoConexao);
    const platform::db::ConnectionParams& params = banco.params;
    {
        // Seeds the tables and goes out of scope before the first timed round.
        platform::db::Connection c(params);
        // Natures 101 to 120, the range that 101 + mod(I, 20) picks from for the titles.
        c.ExecSQL(
            "insert into TBNATLANCAMENTO (NTL_IDNATLANCAMENTO, NTL_DESCRICAO, NTL_TIPO, "
            "NTL_TIPO_DESPESA) "
            "with recursive N (I) as (select 1 from RDB$DATABASE union all select I + 1 from N "
            "where I < 20) select 100 + I, 'NATUREZA ' || I, 'C', 'V' from N");
        // Clients 1 to 500, the range of 1 + mod(I, 500) in the titles; padding the number to 11
        // digits gives each client a distinct document, 7 becoming 00000000007.
        c.ExecSQL(
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, CLI_TPPESSOA, "
            "CLI_INDIE, CLI_ENDUF, CLI_ESTCIVIL, CLI_SITUACAO, CLI_PRODUTORRURAL, "
            "CLI_FILIAR_CLUBE_TIRO, CLI_SINCRONIZADO) "
            "with recursive N (I) as (select 1 from RDB$DATABASE union all select I + 1 from N "
            "where I < 500) select I, 'CLIENTE ' || I, lpad(I, 11, '0'), 'F', '9', 'SP', 'S', "
            "'A', 'N', 'N', 'S' from N");
        // Registered this month; a fifth settled, the rest open with 1% a day late interest.
        c.ExecSQL(
            "insert into TBCONTAR (REC_IDRECEBER, REC_IDCLIENTE, REC_IDNATLANCAMENTO, "
            "REC_SITUACAO, REC_HISTORICO, REC_NUMDOCUMENTO, REC_DTEMISSAO, REC_DTVENCIMENTO, "
            "REC_VALOR, REC_VALOR_AMORTIZADO, REC_TPJURO, REC_TPTAXAJURO, REC_VLRJURO, "
            "REC_TPDESCONTO, REC_VLRDESCONTO, REC_VALOR_RESTANTE, REC_DTCADASTRO, "
            "REC_PARCNUMERO, REC_PARCQUANTIDADE, REC_DTQUITACAO) "
            "with recursive N (I) as (select 0 from RDB$DATABASE union all select I + 1 from N "
            "where I < 99), T (I) as (select 1 + A.I * 500 + B.I * 5 + C.I from N A cross join "
            "N B cross join N C where C.I < 5) "
            "select I, 1 + mod(I, 500), 101 + mod(I, 20), iif(mod(I, 5) = 0, 'L', 'A'), "
            "'VENDA ' || I, 'DUP-' || I, current_date - mod(I, 28), current_date + mod(I, 40) - "
            "20, 10 + mod(I, 900), 0, 'P', 'D', 1, 'V', 0, 0, current_date - mod(I, 28), 1, 3, "
            "iif(mod(I, 5) = 0, current_timestamp, null) from T");
    }
    const QDate hoje = QDate::currentDate();
    finance::TFiltrosRelacaoTitulosReceber filtro;
    // The titles are issued and registered 0 to 27 days back, so this window holds all of them by
    // either date. Due dates run from 20 days back to 19 ahead, so a window on those would miss
    // rows and fail the count below.
    filtro.Inicio = hoje.addDays(-30);
    filtro.Fim = hoje;
    std::vector<double> base, consulta, sintetico, analitico;
    int paginas = 0;
    for (int r = 0; r < kRodadas; ++r) {
        QElapsedTimer t;
        t.start();
        platform::db::MemoryTable m;
        // The timer is already running, so the bare figure covers building the statement and its
        // parameters as well as fetching the rows.
        const finance::TConsultaSQLRelacao sql =
            finance::MontarConsultaRelacaoTitulosReceber(filtro, hoje);
        QVariantMap valores;
        for (const auto& [nome, valor] : sql.Parametros)
            valores.insert(nome, valor);
        finance::CarregarConsultaEmTabela(m, sql.SQL, valores);
        base.push_back(Ms(t));
        // Counted after the time is taken. A short result would make the medians incomparable, so
        // the run stops instead of printing them.
        if (m.RecordCount() != kTitulos) {
            std::fprintf(stderr, "the query holds %d rows\n", m.RecordCount());
            return 1;
        }
        for (auto formato : {finance::TFormatoRelacaoTitulosReceber::frSintetico,
                             finance::TFormatoRelacaoTitulosReceber::frAnalitico}) {
            // Each layout starts from zero and runs its own query, so both totals include the
            // query.
            t.restart();
            filtro.Formato = formato;
            finance::TConsultaRelacaoTitulosReceberFireDAC c;
            const auto dados = finance::ConsultarRelacaoTitulosReceber(c, filtro);
            // A split time, taken without restarting the timer: if the query ends at 800 ms and
            // the pages at 2000 ms, consulta gets 800 and sintetico 2000. Only the synthetic
            // layout records it, which is why the printout nests it under that figure.
            if (formato == finance::TFormatoRelacaoTitulosReceber::frSintetico)
                consulta.push_back(Ms(t));
            // The temporary data module is destroyed at the end of this statement, so what it
            // returns must stay valid without it while the pages are prepared.
            const auto relatorio =
                finance::TdmRelatoriosRelacaoTitulos().Carregar(dados, formato, "Todas");
            const auto preparado =
                platform::report::PrepareReport(relatorio->Definicao, relatorio->Dados);
            (formato == finance::TFormatoRelacaoTitulosReceber::frSintetico ? sintetico : analitico)
                .push_back(Ms(t));
            // Overwritten on each pass; the analytic layout runs last, so the printed page count
            // is the analytic one.
            paginas = preparado.PageCount();
        }
    }
    std::printf(
        "receivables list report of 50,000 titles, synthetic, prepared: %8.1f ms "
        "(goal < 5000)\n",
        Mediana(sintetico));
    std::printf("  of which the query with every line's amounts:              %8.1f ms\n",
                Mediana(consulta));
    std::printf(
        "the same, analytic (landscape, nature groups), prepared:     %8.1f ms "
        "(%d pages)\n",
        Mediana(analitico), paginas);
    std::printf("floor: the bare VWCONTAR query of the rows into a table:      %8.1f ms\n",
                Mediana(base));
    return 0;
}
