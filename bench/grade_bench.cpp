// Times of the list grid over 100,000 rows: the load into the memory table, the list shown
// (model reset and first paint), keystrokes of the filter row, grouping (group, collapse,
// expand, a keystroke while grouped), the footer sums, and the XLSX export.
#include "platform/base/currency.h"
#include "platform/ui/exportacao_grade.h"
#include "platform/ui/grade_dados.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

namespace {

using platform::db::FieldType;
using platform::db::MemoryField;

MemoryField Campo(const QString& nome, FieldType tipo, int tamanho = 0) {
    MemoryField f;
    f.name = nome;
    f.type = tipo;
    f.size = tamanho;
    return f;
}

double Ms(const QElapsedTimer& t) {
    return double(t.nsecsElapsed()) / 1e6;
}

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
    tabela.AddField(Campo(QStringLiteral("CODIGO"), FieldType::Integer));
    tabela.AddField(Campo(QStringLiteral("DESCRICAO"), FieldType::VarChar, 60));
    tabela.AddField(Campo(QStringLiteral("CIDADE"), FieldType::VarChar, 40));
    tabela.AddField(Campo(QStringLiteral("CADASTRO"), FieldType::Date));
    tabela.AddField(Campo(QStringLiteral("VALOR"), FieldType::Numeric));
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
    std::printf("XLSX export                   %9.1f ms (%.0f rows/s, %lld bytes)\n", exportacao,
                linhas / (exportacao / 1000.0), static_cast<long long>(QFileInfo(arquivo).size()));
    return 0;
}
