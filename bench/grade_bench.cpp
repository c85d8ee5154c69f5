// Times of the list grid over 100,000 rows: the load into the memory table, the list shown
// (model reset and first paint), keystrokes of the filter row, grouping (group, collapse,
// expand, a keystroke while grouped), the footer sums, sorting by a column header (texts in
// Portuguese order, money), the XLSX export, and the whole path a user waits for: the rows of
// a Firebird query (embedded engine) copied into the list's memory table and shown.
#include "bench/medicao_banco.h"
#include "platform/base/currency.h"
#include "platform/db/connection.h"
#include "platform/db/database_admin.h"
#include "platform/db/query.h"
#include "platform/ui/exportacao_grade.h"
#include "platform/ui/grade_dados.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

namespace {

using bench::Ms;

using platform::db::FieldType;
using platform::db::MakeField;
using platform::db::MemoryField;

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int linhas = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    static const char* const kPalavras[] = {"ALFA",    "BRAVO", "CHARLIE", "DELTA", "ECO",
                                            "FOXTROT", "GOLF",  "HOTEL",   "INDIA", "JULIETT"};
    QRandomGenerator aleatorio(42);

    platform::db::MemoryTable tabela;
    tabela.AddField(MakeField(QStringLiteral("CODIGO"), FieldType::Integer));
    tabela.AddField(MakeField(QStringLiteral("DESCRICAO"), FieldType::VarChar, 60));
    tabela.AddField(MakeField(QStringLiteral("CIDADE"), FieldType::VarChar, 40));
    tabela.AddField(MakeField(QStringLiteral("CADASTRO"), FieldType::Date));
    tabela.AddField(MakeField(QStringLiteral("VALOR"), FieldType::Numeric));
    tabela.Open();
    QElapsedTimer t;
    t.start();
    for (int i = 1; i <= linhas; ++i) {
        const QString descricao = QStringLiteral("%1 %2 %3")
                                      .arg(QLatin1String(kPalavras[aleatorio.bounded(10)]),
                                           QLatin1String(kPalavras[aleatorio.bounded(10)]))
                                      .arg(i);
        tabela.Append(
            {i, descricao, QLatin1String(kPalavras[aleatorio.bounded(10)]),
             QDate(2020, 1, 1).addDays(aleatorio.bounded(2000)),
             QVariant::fromValue(platform::base::Currency::FromRaw(aleatorio.bounded(10000000)))});
    }
    const double carga = Ms(t);

    platform::ui::TGradeDados grade(tabela);
    grade.resize(1000, 700);
    grade.DefinirColunas({{QStringLiteral("CODIGO"), QStringLiteral("Código"), 80},
                          {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 300},
                          {QStringLiteral("CIDADE"), QStringLiteral("Cidade"), 150},
                          {QStringLiteral("CADASTRO"), QStringLiteral("Cadastro"), 100},
                          {QStringLiteral("VALOR"), QStringLiteral("Valor"), 100,
                           platform::ui::TResumoColuna::rcSoma}});
    grade.show();
    t.restart();
    grade.Recarregar();
    grade.repaint();
    QApplication::processEvents();
    const double exibicao = Ms(t);

    // The user clicks into the filter box before typing (untimed: the box prepares the texts
    // it matches when it takes the focus).
    QLineEdit* caixa = grade.CaixaFiltro(1);
    grade.activateWindow();
    t.restart();
    caixa->setFocus();
    QApplication::processEvents();
    const double preparo = Ms(t);
    double teclas[4];
    const char* const nomes[4] = {"'C'", "'H' (\"CH\")", "'*' (\"CH*\")", "Backspace x3 (empty)"};
    const Qt::Key chaves[4] = {Qt::Key_C, Qt::Key_H, Qt::Key_Asterisk, Qt::Key_Backspace};
    int visiveis[4];
    for (int k = 0; k < 4; ++k) {
        t.restart();
        if (k == 3) {
            // Two keystrokes untimed, the last one (back to every row) timed.
            QTest::keyClick(caixa, Qt::Key_Backspace);
            QTest::keyClick(caixa, Qt::Key_Backspace);
            t.restart();
        }
        QTest::keyClick(caixa, chaves[k]);
        grade.repaint();
        QApplication::processEvents();
        teclas[k] = Ms(t);
        visiveis[k] = grade.Modelo()->rowCount();
    }
    grade.Modelo()->LimparFiltros();

    // Grouping by the city (10 groups), collapsing and expanding them, and a keystroke of
    // the filter row while grouped (the sums of the footer are recomputed with every filter).
    t.restart();
    grade.AgruparPor({2});
    grade.repaint();
    QApplication::processEvents();
    const double agrupar = Ms(t);
    t.restart();
    grade.ContrairGrupos();
    grade.repaint();
    QApplication::processEvents();
    const double contrair = Ms(t);
    t.restart();
    grade.ExpandirGrupos();
    grade.repaint();
    QApplication::processEvents();
    const double expandir = Ms(t);
    t.restart();
    QTest::keyClick(caixa, Qt::Key_B);
    grade.repaint();
    QApplication::processEvents();
    const double teclaAgrupada = Ms(t);
    const int visiveisAgrupada = grade.Modelo()->rowCount();
    const QString somaFiltrada = grade.TextoRodape(4);
    QTest::keyClick(caixa, Qt::Key_Backspace);
    grade.AgruparPor({});
    // The footer sum alone over every row.
    t.restart();
    grade.Modelo()->Recarregar();
    const double recontagem = Ms(t);

    // Clicks on the headers: the description (texts, collation keys built on the first sort of
    // the column), the same header again (descending, keys reused) and the value (money).
    QHeaderView* cabecalho = grade.Visao()->horizontalHeader();
    auto clicar = [&](int coluna) {
        QElapsedTimer relogio;
        relogio.start();
        QTest::mouseClick(
            cabecalho->viewport(), Qt::LeftButton, {},
            QPoint(cabecalho->sectionViewportPosition(coluna) + 5, cabecalho->height() / 2));
        grade.repaint();
        QApplication::processEvents();
        return Ms(relogio);
    };
    const double ordemTexto = clicar(1);
    const QString primeiraTexto = grade.Modelo()->Texto(0, 1);
    const double ordemTextoDesc = clicar(1);
    const double ordemValor = clicar(4);
    grade.Ordenar(-1);

    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("lista.xlsx"));
    t.restart();
    platform::ui::ExportarXlsx(*grade.Modelo(), arquivo);
    const double exportacao = Ms(t);

    std::printf("rows                          %d\n", linhas);
    std::printf("load into memory table (Append) %7.1f ms\n", carga);
    std::printf("list visible (reset + paint)  %9.1f ms\n", exibicao);
    std::printf("filter box focused (prepare)  %9.1f ms\n", preparo);
    for (int k = 0; k < 4; ++k)
        std::printf("filter keystroke %-26s %7.1f ms (%d rows shown)\n", nomes[k], teclas[k],
                    visiveis[k]);
    std::printf("group by city                 %9.1f ms (%d groups)\n", agrupar, 10);
    std::printf("collapse all groups           %9.1f ms\n", contrair);
    std::printf("expand all groups             %9.1f ms\n", expandir);
    std::printf("filter keystroke while grouped %8.1f ms (%d rows shown, sum %s)\n", teclaAgrupada,
                visiveisAgrupada, qPrintable(somaFiltrada));
    std::printf("reload with footer sum        %9.1f ms (sum %s)\n", recontagem,
                qPrintable(grade.TextoRodape(4)));
    std::printf("sort by description (header) %10.1f ms (first row %s)\n", ordemTexto,
                qPrintable(primeiraTexto));
    std::printf("sort by description, again (desc) %5.1f ms\n", ordemTextoDesc);
    std::printf("sort by value (money)         %9.1f ms\n", ordemValor);
    std::printf("XLSX export                   %9.1f ms (%.0f rows/s, %lld bytes)\n", exportacao,
                linhas / (exportacao / 1000.0), static_cast<long long>(QFileInfo(arquivo).size()));

    // The same rows in a Firebird table (embedded engine, written untimed in one transaction),
    // then timed: the query opened and read into the list's memory table, and a new grid over
    // it shown and painted.
    platform::db::ConnectionParams params;
    params.database = pasta.filePath(QStringLiteral("grade.fdb"));
    params.user = QStringLiteral("SYSDBA");
    platform::db::CreateDatabase(params, 16384, "ISO8859_1");
    {
        platform::db::Connection c(params);
        c.Open();
        c.ExecSQL(QStringLiteral(
            "create table LISTA (CODIGO integer not null primary key, DESCRICAO varchar(60), "
            "CIDADE varchar(40), CADASTRO date, VALOR numeric(15,2))"));
        c.StartTransaction();
        platform::db::Query q(c);
        q.SetSQL(
            QStringLiteral("insert into LISTA values (:CODIGO, :DESCRICAO, :CIDADE, "
                           ":CADASTRO, :VALOR)"));
        q.Prepare();
        const char* const campos[] = {"CODIGO", "DESCRICAO", "CIDADE", "CADASTRO", "VALOR"};
        for (int p = 0; p < tabela.RecordCount(); ++p) {
            for (int f = 0; f < 5; ++f)
                q.ParamByName(QLatin1String(campos[f])).SetValue(tabela.ValueAt(p, f));
            q.ExecSQL();
        }
        c.Commit();
    }
    platform::db::MemoryTable lista;
    platform::ui::TGradeDados gradeBanco(lista);
    gradeBanco.resize(1000, 700);
    t.restart();
    {
        platform::db::Connection c(params);
        c.Open();
        platform::db::Query q(c);
        q.SetSQL(QStringLiteral(
            "select CODIGO, DESCRICAO, CIDADE, CADASTRO, VALOR from LISTA order by CODIGO"));
        q.Open();
        lista.CopyFrom(q);
    }
    const double consulta = Ms(t);
    gradeBanco.DefinirColunas({{QStringLiteral("CODIGO"), QStringLiteral("Código"), 80},
                               {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 300},
                               {QStringLiteral("CIDADE"), QStringLiteral("Cidade"), 150},
                               {QStringLiteral("CADASTRO"), QStringLiteral("Cadastro"), 100},
                               {QStringLiteral("VALOR"), QStringLiteral("Valor"), 100,
                                platform::ui::TResumoColuna::rcSoma}});
    gradeBanco.show();
    gradeBanco.Recarregar();
    gradeBanco.repaint();
    QApplication::processEvents();
    const double caminho = Ms(t);
    std::printf("Firebird query into memory table %6.1f ms (%d rows)\n", consulta,
                lista.RecordCount());
    std::printf("Firebird query to visible list %8.1f ms (goal under 1000 ms)\n", caminho);
    return 0;
}
