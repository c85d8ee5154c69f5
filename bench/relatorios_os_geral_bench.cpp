// The general order listing and the items report over a year of 50,000 orders (200,000 lines),
// generated in their report tabs (offscreen) up to the preview, beside the same SQL through
// isql-fb in the same run (plain timings, median of the rounds given as the first argument,
// default 3). Goal: each under 5 s.
#include "bench/medicao_banco.h"
#include "framework/session/store/usuario.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/database_admin.h"
#include "platform/ui/editor_data.h"
#include "serviceorders/reports/ui/frm_os_geral_relatorios.h"

#include <QApplication>
#include <cstdio>

namespace {

// Fills the loop limit of the seeding block. Each order gets two item and two service lines, hence
// the kOrdens * 4 lines in the printout.
constexpr int kOrdens = 50000;

// The totals are subqueries because joining both line tables would multiply rows: two items and
// two services would give four rows per order and double each sum. The cast drops the time of day;
// without it, orders entered today would fall after current_date, which compares as midnight, and
// be left out.
const char* const kListagem =
    "set names ISO8859_1;\n"
    "select O.ID_OSGERAL, C.CLI_RAZAOSOCIAL, O.DT_ENTRADA, O.DT_CADASTRO, O.DT_FECHAMENTO, "
    "A.USU_NOME, T.USU_NOME, O.SITUACAO, (select sum(I.VL_TOTAL) from TB_OSGERAL_ITEM I where "
    "I.ID_OSGERAL = O.ID_OSGERAL), (select sum(S.VL_TOTAL) from TB_OSGERAL_SERVICO S where "
    "S.ID_OSGERAL = O.ID_OSGERAL) from TB_OSGERAL O join TBCLIENTE C on C.CLI_IDCLIENTE = "
    "O.ID_CLIENTE left join TBUSUARIO A on A.USU_IDUSUARIO = O.ID_USUARIO left join TBUSUARIO T "
    "on T.USU_IDUSUARIO = O.ID_TECNICO where cast(O.DT_ENTRADA as date) between "
    "dateadd(-365 day to current_date) and current_date order by C.CLI_RAZAOSOCIAL, "
    "O.ID_OSGERAL;\n";

// Items and services are stacked with union all, which keeps lines of equal values that a plain
// union would merge. The inner joins drop a line whose product, order or client is absent, so the
// seeding has to supply all three.
const char* const kItens =
    "set names ISO8859_1;\n"
    "select L.ID_OSGERAL, L.ID_PRODUTO, L.QUANTIDADE, L.VL_TOTAL, P.PROD_DESCRICAO, "
    "C.CLI_RAZAOSOCIAL from (select ID_OSGERAL, ID_PRODUTO, QUANTIDADE, VL_TOTAL from "
    "TB_OSGERAL_ITEM union all select ID_OSGERAL, ID_PRODUTO, QUANTIDADE, VL_TOTAL from "
    "TB_OSGERAL_SERVICO) L join TB_OSGERAL O on O.ID_OSGERAL = L.ID_OSGERAL join TBPRODUTO P on "
    "P.PROD_IDPRODUTO = L.ID_PRODUTO join TBCLIENTE C on C.CLI_IDCLIENTE = O.ID_CLIENTE where "
    "cast(O.DT_ENTRADA as date) between dateadd(-365 day to current_date) and current_date "
    "order by P.PROD_DESCRICAO, L.ID_OSGERAL;\n";

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // At least one round, so that the medians have a value: no argument gives 3, while "0" or text
    // that atoi reads as 0 gives 1.
    const int rodadas = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    bench::BancoNovo banco(QStringLiteral("os.fdb"), framework::kDefinicaoConexao);
    {
        platform::db::Connection c(banco.params);
        // Users 1 to 5, the range of mod(i, 5) + 1, which sets both the user and the technician of
        // an order.
        for (int u = 1; u <= 5; ++u)
            c.ExecSQL(
                "insert into TBUSUARIO (USU_IDUSUARIO, USU_APELIDO, USU_NOME, USU_TIPO) values "
                "(?, ?, ?, 'T')",
                {u, QStringLiteral("U%1").arg(u), QStringLiteral("USUARIO %1").arg(u)});
        // Products 1 to 200 and clients 1 to 2000 cover the numbers the orders compute. The
        // counter is set back to 1 between the loops; without that the clients would start at 201.
        bench::Executar(
            c, QStringLiteral("execute block as declare i integer = 1; begin "
                              "while (i <= 200) do begin insert into TBPRODUTO "
                              "(PROD_IDPRODUTO, PROD_DESCRICAO) values (:i, 'PRODUTO ' || :i); "
                              "i = i + 1; end "
                              "i = 1; while (i <= 2000) do begin insert into TBCLIENTE "
                              "(CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_SITUACAO) values (:i, "
                              "'CLIENTE ' || :i, 'L'); i = i + 1; end end"));
        // Order 2000, for example, enters 175 days back (2000 mod 365) for client 1 and user 1,
        // with products 1 and 101 on both its items and its services, totalling 20 and 50. The age
        // is at most 364 days, so every order lies inside the 365-day window of the reports and of
        // the isql-fb statements.
        bench::Executar(
            c, QStringLiteral(
                   "execute block as declare i integer = 1; declare d timestamp; begin "
                   "while (i <= %1) do begin "
                   "d = dateadd(-mod(:i, 365) day to current_timestamp); "
                   "insert into TB_OSGERAL (ID_OSGERAL, ID_CLIENTE, ID_USUARIO, ID_TECNICO, "
                   "SITUACAO, APRAZO, DT_CADASTRO, DT_ENTRADA) values (:i, mod(:i, 2000) + 1, "
                   "mod(:i, 5) + 1, mod(:i, 5) + 1, 'A', 'N', :d, :d); "
                   "insert into TB_OSGERAL_ITEM (ID_OSGERAL, ID_PRODUTO, QUANTIDADE, "
                   "VL_UNITARIO, VL_TOTAL) values (:i, mod(:i, 100) + 1, 1, 10, 10); "
                   "insert into TB_OSGERAL_ITEM (ID_OSGERAL, ID_PRODUTO, QUANTIDADE, "
                   "VL_UNITARIO, VL_TOTAL) values (:i, mod(:i, 100) + 101, 2, 5, 10); "
                   "insert into TB_OSGERAL_SERVICO (ID_OSGERAL, ID_PRODUTO, QUANTIDADE, "
                   "VL_UNITARIO, VL_TOTAL) values (:i, mod(:i, 100) + 1, 1, 30, 30); "
                   "insert into TB_OSGERAL_SERVICO (ID_OSGERAL, ID_PRODUTO, QUANTIDADE, "
                   "VL_UNITARIO, VL_TOTAL) values (:i, mod(:i, 100) + 101, 1, 20, 20); "
                   "i = i + 1; end end")
                   .arg(kOrdens));
    }
    // Set up before the first report window is built and ended only after the last one is gone.
    framework::CriarUsuarioSessao();
    const QDate hoje = QDate::currentDate();
    std::vector<double> listagem, itens, isqlListagem, isqlItens;
    int paginasListagem = 0, paginasItens = 0;
    QElapsedTimer t;
    for (int r = 0; r < rodadas; ++r) {
        serviceorders::TfrmOSGeralRelatorio a;
        a.resize(1366, 768);
        a.edDataIni->DefinirData(hoje.addDays(-365));
        a.edDataFim->DefinirData(hoje);
        // Restarted once the window is built and its dates are set, so only the generation of the
        // preview is timed; the items report below follows the same order.
        t.restart();
        a.GerarPrevia();
        listagem.push_back(bench::Ms(t));
        // Read after the time is taken, and only valid once GerarPrevia has prepared the report.
        paginasListagem = a.Modelo()->Preparado->PageCount();
        serviceorders::TfrmOSGeralRelatorioItens b;
        b.resize(1366, 768);
        b.edDataIni->DefinirData(hoje.addDays(-365));
        b.edDataFim->DefinirData(hoje);
        t.restart();
        b.GerarPrevia();
        itens.push_back(bench::Ms(t));
        paginasItens = b.Modelo()->Preparado->PageCount();
    }
    // Releases this program's pooled connections before isql-fb, a process of its own, opens the
    // same database file.
    platform::db::ClearConnectionPool();
    for (int r = 0; r < rodadas; ++r) {
        // The factor of 1000 brings the result to the milliseconds used by the other figures.
        // Running these in a separate loop keeps the isql-fb processes out of the report timings.
        isqlListagem.push_back(bench::Isql(banco.params.database, QString::fromLatin1(kListagem)) *
                               1000);
        isqlItens.push_back(bench::Isql(banco.params.database, QString::fromLatin1(kItens)) * 1000);
    }
    std::printf("listing of %d orders (%d pages) prepared: %.1f ms (goal < 5000)\n", kOrdens,
                paginasListagem, bench::Mediana(listagem));
    std::printf("items report of %d lines (%d pages) prepared: %.1f ms (goal < 5000)\n",
                kOrdens * 4, paginasItens, bench::Mediana(itens));
    std::printf(
        "the same SQL through isql-fb (process start included): listing %.1f ms, items "
        "%.1f ms\n",
        bench::Mediana(isqlListagem), bench::Mediana(isqlItens));
    std::printf("peak resident memory: %ld MB\n", bench::PicoMB());
    framework::EncerrarUsuarioSessao();
    // The pool must be empty before the drop, since Firebird refuses to drop a database that other
    // attachments still hold.
    platform::db::ClearConnectionPool();
    platform::db::DropDatabase(banco.params);
    return 0;
}
