// The general order list over 100,000 orders: the whole table and the default 30-day filter
// loaded into the list tab (offscreen, grid filled), beside the list's SQL through isql-fb in
// the same run (plain timings, median of the rounds given as the first argument, default 5).
// Goals: the whole table under 1 s, the 30-day filter under 200 ms.
#include "bench/medicao_banco.h"
#include "framework/common/core/basico.h"
#include "framework/session/store/usuario.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/database_admin.h"
#include "serviceorders/lists/ui/frm_os_geral_manutencao.h"

#include <QApplication>
#include <cstdio>

namespace {

// Loads orders into a new database, times two filters in a fresh list window per round, then runs
// matching SQL through isql-fb for as many rounds. The window's default filter is captured before
// the unfiltered load and reused for the second timing. The session user spans all the window
// rounds, and the pool is emptied before isql-fb starts and again before the database is dropped.
// Medians of each series are printed at the end.
constexpr int kOrdens = 100000;

// The condition lands right after "where 1 = 1 ", so it must be empty or begin with "and". Orders
// without items or services still get a total of 0 through coalesce, and the left joins keep
// orders whose technician or user is absent, while an order without its customer would drop out.
QString Sql(const QString& condicao) {
    return QStringLiteral(
               "set names ISO8859_1;\n"
               "select O.ID_OSGERAL, O.DT_CADASTRO, O.DT_ENTRADA, O.DT_FECHAMENTO, O.SITUACAO, "
               "O.APRAZO, O.ID_TECNICO, O.OBSERVACAO, O.ID_CLIENTE, C.CLI_RAZAOSOCIAL, "
               "C.CLI_CNPJCPF, T.USU_NOME, A.USU_NOME, coalesce((select sum(I.VL_TOTAL) from "
               "TB_OSGERAL_ITEM I where I.ID_OSGERAL = O.ID_OSGERAL), 0) + coalesce((select "
               "sum(S.VL_TOTAL) from TB_OSGERAL_SERVICO S where S.ID_OSGERAL = O.ID_OSGERAL), "
               "0) from TB_OSGERAL O join TBCLIENTE C on C.CLI_IDCLIENTE = O.ID_CLIENTE left "
               "join TBUSUARIO T on T.USU_IDUSUARIO = O.ID_TECNICO left join TBUSUARIO A on "
               "A.USU_IDUSUARIO = O.ID_USUARIO where 1 = 1 ") +
           condicao + QStringLiteral(" order by O.ID_OSGERAL;\n");
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Text that is not a number gives 0 from atoi and is raised to 1, so the medians always have
    // at least one value.
    const int rodadas = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    bench::BancoNovo banco(QStringLiteral("os.fdb"), framework::kDefinicaoConexao);
    {
        platform::db::Connection c(banco.params);
        // Identifiers 1 to 5 match mod(:i, 5) + 1 in the orders below: order 4 belongs to user 5
        // and order 5 to user 1.
        for (int u = 1; u <= 5; ++u)
            c.ExecSQL(
                "insert into TBUSUARIO (USU_IDUSUARIO, USU_APELIDO, USU_NOME, USU_TIPO) values "
                "(?, ?, ?, 'T')",
                {u, QStringLiteral("U%1").arg(u), QStringLiteral("USUARIO %1").arg(u)});
        // The 2,000 customers match mod(:i, 2000) + 1 in the orders: order 1999 gets customer 2000
        // and order 2000 gets customer 1. Fewer customers would leave orders that the inner join
        // discards.
        bench::Executar(
            c, QStringLiteral("execute block as declare i integer = 1; begin "
                              "while (i <= 2000) do begin insert into TBCLIENTE "
                              "(CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_SITUACAO, CLI_CNPJCPF) "
                              "values (:i, 'CLIENTE ' || :i, 'L', '52998224725'); "
                              "i = i + 1; end end"));
        // Entries spread over the last 1,000 days: about 3,000 in the last 30.
        bench::Executar(
            c, QStringLiteral("execute block as declare i integer = 1; declare d timestamp; "
                              "begin while (i <= %1) do begin "
                              "d = dateadd(-mod(:i, 1000) day to current_timestamp); "
                              "insert into TB_OSGERAL (ID_OSGERAL, ID_CLIENTE, ID_USUARIO, "
                              "ID_TECNICO, SITUACAO, APRAZO, DT_CADASTRO, DT_ENTRADA) values "
                              "(:i, mod(:i, 2000) + 1, mod(:i, 5) + 1, mod(:i, 5) + 1, 'A', "
                              "'N', :d, :d); i = i + 1; end end")
                   .arg(kOrdens));
    }
    framework::CriarUsuarioSessao();
    std::vector<double> todas, trinta, isqlTodas, isqlTrinta;
    QElapsedTimer t;
    int linhasTodas = 0, linhasTrinta = 0;
    for (int r = 0; r < rodadas; ++r) {
        serviceorders::TfrmOSGeralManutencao lista;
        lista.resize(1366, 768);
        lista.Abrir(framework::TPermissoesCadastroSimples::Todas(), true);
        // Keeps a copy of the default filter that Abrir applied, taken before the next load
        // replaces it with an empty one.
        serviceorders::TFiltroOSGeral padrao = lista.FiltroAplicado();
        t.restart();
        lista.CarregarLista(serviceorders::TFiltroOSGeral(), 0);
        todas.push_back(bench::Ms(t));
        linhasTodas = lista.Lista.RecordCount();
        t.restart();
        lista.CarregarLista(padrao, 0);
        trinta.push_back(bench::Ms(t));
        linhasTrinta = lista.Lista.RecordCount();
    }
    platform::db::ClearConnectionPool();
    // Covers today and the 29 days before it. Orders whose number modulo 1000 is 0 to 29 pass, so
    // 1029 is in and 1030 is out: 30 remainders times 100 orders each make 3,000.
    const QString periodo = QStringLiteral(
        "and O.DT_ENTRADA >= dateadd(-29 day to current_date) and O.DT_ENTRADA < "
        "dateadd(1 day to current_date)");
    // Isql reports seconds, so the results are multiplied by 1000 to match the milliseconds of the
    // window timings.
    for (int r = 0; r < rodadas; ++r) {
        isqlTodas.push_back(bench::Isql(banco.params.database, Sql(QString())) * 1000);
        isqlTrinta.push_back(bench::Isql(banco.params.database, Sql(periodo)) * 1000);
    }
    std::printf("whole table (%d orders) in the list: %.1f ms (goal < 1000)\n", linhasTodas,
                bench::Mediana(todas));
    std::printf("default 30-day filter (%d orders): %.1f ms (goal < 200)\n", linhasTrinta,
                bench::Mediana(trinta));
    std::printf(
        "the list's SQL through isql-fb (process start included): whole %.1f ms, 30 days "
        "%.1f ms\n",
        bench::Mediana(isqlTodas), bench::Mediana(isqlTrinta));
    std::printf("peak resident memory: %ld MB\n", bench::PicoMB());
    framework::EncerrarUsuarioSessao();
    // Firebird refuses to drop a database that other connections still use, so pooled ones are
    // released first.
    platform::db::ClearConnectionPool();
    platform::db::DropDatabase(banco.params);
    return 0;
}
