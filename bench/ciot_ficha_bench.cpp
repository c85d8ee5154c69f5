// The CIOT operation tab over the composition root's services on a database with the 5,570
// municipalities and three active channel configurations: opening the tab (goal under 0.5 s)
// and one keystroke of the municipality filter (goal under 100 ms); beside them, in the same
// run, the municipality query through isql-fb.
#include "bench/medicao_banco.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/database_admin.h"
#include "platform/ui/combo_colunas.h"
#include "transport/ciot/composicao/store/composicao_ciot.h"
#include "transport/ciot/telas/ui/frm_ciot_cadastro.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QLineEdit>
#include <QTest>
#include <cstdio>
#include <vector>

namespace {

// Calls f the given number of times and returns the median in milliseconds. Whatever f creates
// locally is also destroyed within its timed call.
template <class F>
double MedianaMs(int rodadas, F&& f) {
    std::vector<double> tempos;
    for (int i = 0; i < rodadas; ++i) {
        const auto t = bench::Relogio::now();
        f();
        tempos.push_back(bench::Segundos(t) * 1000);
    }
    return bench::Mediana(tempos);
}

}  // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin while QApplication is constructed, so the variable has to be
    // set before that; offscreen lets the windows run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    QApplication app(argc, argv);
    bench::BancoNovo banco(QStringLiteral("ciot_ficha.fdb"), framework::kDefinicaoConexao);
    {
        platform::db::Connection c(banco.params);
        // Clears the table first, so that the municipalities are exactly the 5,570 inserted next.
        c.ExecSQL("delete from TBCIDADE");
        // The loop runs inside the engine as a single statement. Codes go from 1100000 to 1105569,
        // within the range that the isql query below selects.
        bench::Executar(
            c, QStringLiteral("execute block as declare i integer = 0; begin\n"
                              "  while (i < 5570) do begin\n"
                              "    insert into TBCIDADE (CID_CODIBGE, CID_DESCRICAO, CID_UF)\n"
                              "      values (1100000 + :i, 'MUNICIPIO ' || :i, 'SP');\n"
                              "    i = i + 1;\n"
                              "  end\n"
                              "end"));
        for (int i = 1; i <= 3; ++i) {
            c.ExecSQL(
                "insert into TBCIOT_CONFIG (ID_CONFIG, ID_EMPRESA, CANAL, AMBIENTE, ESCOPO_CONTA, "
                "ATIVA) values (?, 1, ?, 'H', ?, 'S')",
                {i, QStringList({"ANTT", "EFRETE", "PAMCARD"}).at(i - 1),
                 QStringLiteral("Conta %1").arg(i)});
        }
    }
    // Both objects live in main's scope, so they outlast every tab opened with them.
    transport::TDependenciasCIOT servicos;
    transport::TAcessoCanalCIOT acesso;
    transport::ComporCIOT(servicos, &acesso);
    // Each round opens a new tab and destroys it at the end of the lambda, so the figure includes
    // the teardown. processEvents makes the pending show and paint events run inside the measured
    // time.
    const double abrir = MedianaMs(10, [&] {
        transport::TfrmCIOTCadastro aba;
        aba.AbrirOperacao({}, servicos, 1, true, true);
        aba.resize(1366, 768);
        aba.show();
        QApplication::processEvents();
    });
    // A second tab, opened untimed, stays alive for the keystroke rounds.
    transport::TfrmCIOTCadastro aba;
    aba.AbrirOperacao({}, servicos, 1, true, true);
    aba.resize(1366, 768);
    aba.show();
    QApplication::processEvents();
    // The route page is made current before its municipality field is given the focus, since a
    // widget on a hidden page can't receive it.
    aba.pgCIOT->setCurrentWidget(aba.tbsRota);
    QApplication::processEvents();
    QLineEdit* texto = aba.edMunicipioOrigem->lineEdit();
    texto->setFocus();
    std::vector<double> tempos;
    for (int rodada = 0; rodada < 20; ++rodada) {
        texto->clear();
        // Typed outside the clock. Numbers run from 0 to 5569, so "MUNICIPIO 5" fits 681 names: 5,
        // 50 to 59, 500 to 599 and 5000 to 5569.
        QTest::keyClicks(texto, QStringLiteral("MUNICIPIO 5"));
        QApplication::processEvents();
        // One keystroke more narrows the list filtered by "contains".
        const auto t = bench::Relogio::now();
        // Twenty rounds type each digit twice. The digit 3 narrows the 681 names to 111 (53, 530
        // to 539, 5300 to 5399), while 9 leaves 11.
        QTest::keyClick(texto, char('0' + rodada % 10));
        QApplication::processEvents();
        tempos.push_back(bench::Segundos(t) * 1000);
    }
    const double tecla = bench::Mediana(tempos);
    std::printf("Abrir a ficha (5.570 municipios, 3 configuracoes): %.1f ms (meta < 500)\n", abrir);
    std::printf("Uma tecla no filtro do municipio: %.1f ms (meta < 100)\n", tecla);
    // Releases the pooled connections before isql-fb opens the same database.
    platform::db::ClearConnectionPool();
    // A single run, not a median, and it includes opening the database. Grouping by code with
    // min() gives one row per municipality code, sorted by the displayed name.
    const double isql = bench::Isql(
        banco.params.database,
        QStringLiteral(
            "set names ISO8859_1;\n"
            "select CID_CODIBGE as IBGE, cast(substring(min(trim(CID_DESCRICAO) || ' / ' || "
            "trim(CID_UF)) from 1 for 120) as varchar(120)) as MUNICIPIO from TBCIDADE where "
            "CID_CODIBGE between 1000000 and 9999999 and trim(CID_DESCRICAO) <> '' and "
            "trim(CID_UF) <> '' group by CID_CODIBGE order by 2;\n"));
    std::printf("a mesma consulta de municipios pelo isql-fb (com a abertura do banco): %.1f ms\n",
                isql * 1000);
    return 0;
}
