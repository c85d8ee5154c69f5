/*
 * Drives a real TGradeDados and its model over tables filled in memory, and checks what a user
 * would see: rows, groups, footers, menus, selection, sorting and check boxes. A table gets its
 * fields, is opened and filled, and then the grid is built over it and told its columns. Changes
 * go in through filter boxes, header clicks, keys or direct calls, and the results are read back
 * from the model's texts, the footer or the signals. Shown rows and table positions both count
 * from zero but differ once rows are filtered, sorted or grouped, so expected values depend on
 * which one a call speaks of.
 */
#include "platform/ui/grade_dados.h"

#include "platform/base/currency.h"

#include <gtest/gtest.h>
#include <QDate>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace platform::ui {
namespace {

using platform::base::Currency;
using platform::db::FieldType;
using platform::db::MakeField;
using platform::db::MemoryField;
using platform::db::MemoryTable;

// Eight sales in three cities and two states; one without amount.
class GradeAgrupadaTest : public ::testing::Test {
protected:
    // The grid columns are defined in the same order as the fields, so one index serves both.
    // Codes run from 1 in the order of appending, which puts code n at table position n - 1; the
    // expected positions in the tests rely on this.
    void SetUp() override {
        tabela.AddField(MakeField("CODIGO", FieldType::Integer));
        tabela.AddField(MakeField("UF", FieldType::VarChar));
        tabela.AddField(MakeField("CIDADE", FieldType::VarChar));
        tabela.AddField(MakeField("VALOR", FieldType::Numeric));
        tabela.AddField(MakeField("QTDE", FieldType::Integer));
        tabela.Open();
        // The rows are chosen for their edge cases: "santos" in lower case must fall into the
        // group of SANTOS, and code 5 has no amount. The seven amounts add up to 121,00 and the
        // quantities 1 to 8 to 36, the totals the footer tests expect.
        const struct {
            int codigo;
            const char* uf;
            const char* cidade;
            const char* valor;
            int qtde;
        } linhas[] = {{1, "SP", "SANTOS", "10,50", 1},  {2, "RJ", "NITEROI", "2,25", 2},
                      {3, "SP", "CAMPINAS", "1,00", 3}, {4, "SP", "SANTOS", "100,00", 4},
                      {5, "RJ", "NITEROI", nullptr, 5}, {6, "SP", "santos", "0,25", 6},
                      {7, "SP", "CAMPINAS", "3,00", 7}, {8, "SP", "SANTOS", "4,00", 8}};
        // A null text becomes an invalid QVariant, the table's empty value, not a zero amount. The
        // other texts must be parseable with a decimal comma, since the parse result is
        // dereferenced at once.
        for (const auto& l : linhas)
            tabela.Append({l.codigo, l.uf, l.cidade,
                           l.valor ? QVariant::fromValue(*Currency::Parse(l.valor)) : QVariant(),
                           l.qtde});
        grade = std::make_unique<TGradeDados>(tabela);
        grade->DefinirColunas({{"CODIGO", "Código", 60, TResumoColuna::rcContagem},
                               {"UF", "UF", 40},
                               {"CIDADE", "Cidade", 120},
                               {"VALOR", "Valor", 80, TResumoColuna::rcSoma},
                               {"QTDE", "Qtde", 60, TResumoColuna::rcSoma}});
        grade->Recarregar();
        modelo = grade->Modelo();
    }
    // Reads the shown rows from top to bottom, group rows included. A group row carries its title
    // in column 0 even when another column is grouped, so one list of strings proves titles,
    // counts, order and collapsed state together.
    QStringList Coluna0() const {
        QStringList r;
        for (int i = 0; i < modelo->rowCount(); ++i)
            r << modelo->Texto(i, 0);
        return r;
    }

    // The table is declared before the grid because members are destroyed in reverse order: the
    // grid works on a reference to the table and must go first. modelo is borrowed from the grid
    // and is valid no longer than it.
    MemoryTable tabela;
    std::unique_ptr<TGradeDados> grade;
    TModeloTabelaMemoria* modelo = nullptr;
};

// Follows one grouping through collapse, filtering, search and removal. Each step starts from the
// state left by the one before, so moving a step changes the row numbers expected later.
TEST_F(GradeAgrupadaTest, GroupsCollapseAndExpandOverTheFilteredRows) {
    grade->AgruparPor({2});
    ASSERT_TRUE(modelo->Agrupado());
    EXPECT_EQ(Coluna0(), QStringList({"Cidade: CAMPINAS (2)", "3", "7", "Cidade: NITEROI (2)", "2",
                                      "5", "Cidade: SANTOS (4)", "1", "4", "6", "8"}))
        << "groups in order of their texts (case ignored), rows keep their order inside";
    EXPECT_TRUE(modelo->EhGrupo(0));
    EXPECT_EQ(modelo->PosicaoTabela(0), -1) << "a group row designates no record";
    EXPECT_EQ(modelo->QuantidadeRegistros(), 8);

    grade->ContrairGrupos();
    EXPECT_EQ(Coluna0(),
              QStringList({"Cidade: CAMPINAS (2)", "Cidade: NITEROI (2)", "Cidade: SANTOS (4)"}));
    // Row 1 is the closed NITEROI group. Opening it adds its two records to the three group rows,
    // giving five, and its first record (code 2) lands on row 2.
    modelo->AlternarGrupo(1);
    EXPECT_EQ(modelo->rowCount(), 5);
    EXPECT_EQ(modelo->Texto(2, 0), "2");

    // A filter keeps the collapsed groups collapsed and recounts them.
    grade->CaixaFiltro(4)->setText("?");
    // "?" matches any one-character quantity, so all eight records pass and the counts stay the
    // same. What is proved is that rebuilding the rows leaves NITEROI open and the other two
    // closed.
    EXPECT_EQ(Coluna0(), QStringList({"Cidade: CAMPINAS (2)", "Cidade: NITEROI (2)", "2", "5",
                                      "Cidade: SANTOS (4)"}));
    // Groups left without a record disappear instead of staying with a count of zero.
    grade->CaixaFiltro(1)->setText("RJ");
    EXPECT_EQ(Coluna0(), QStringList({"Cidade: NITEROI (2)", "2", "5"}));
    grade->CaixaFiltro(1)->clear();

    grade->ExpandirGrupos();
    EXPECT_EQ(modelo->rowCount(), 11);
    // Incremental search and the focused record skip group rows.
    EXPECT_EQ(modelo->LocalizarIncremental(0, "C", 0), -1);
    // With everything open, row 6 is the title of SANTOS and row 7 its first record, so the search
    // answers 7. It ignores case: a typed "s" finds "SANTOS".
    EXPECT_EQ(modelo->LocalizarIncremental(2, "s", 0), 7);

    // An empty list of columns removes the grouping and brings back the table's own order.
    grade->AgruparPor({});
    EXPECT_EQ(Coluna0(), QStringList({"1", "2", "3", "4", "5", "6", "7", "8"}));
}

TEST_F(GradeAgrupadaTest, NestedGroupsCollapseWithTheirParent) {
    grade->AgruparPor({1, 2});
    EXPECT_EQ(Coluna0(), QStringList({"UF: RJ (2)", "Cidade: NITEROI (2)", "2", "5", "UF: SP (6)",
                                      "Cidade: CAMPINAS (2)", "3", "7", "Cidade: SANTOS (4)", "1",
                                      "4", "6", "8"}));
    // Row 4 is the SP group. Closing it hides its two city groups and six records, so 13 rows
    // become 5.
    modelo->AlternarGrupo(4);
    EXPECT_EQ(Coluna0(),
              QStringList({"UF: RJ (2)", "Cidade: NITEROI (2)", "2", "5", "UF: SP (6)"}));
    EXPECT_TRUE(modelo->GrupoContraido(4));
    // Levels count from zero: the state is level 0 and the city inside it level 1.
    EXPECT_EQ(modelo->NivelGrupo(1), 1);
    // Position 0 is code 1, a record of SP, which is closed now. Position 1 is code 2 in the open
    // RJ group, shown on row 2 below the two titles.
    EXPECT_EQ(modelo->LinhaDaPosicao(0), -1) << "a record inside a collapsed group is not shown";
    EXPECT_EQ(modelo->LinhaDaPosicao(1), 2);
}

TEST_F(GradeAgrupadaTest, FooterSumsAndCountsFollowTheFilter) {
    ASSERT_NE(grade->Rodape(), nullptr);
    EXPECT_FALSE(grade->Rodape()->isHidden());
    EXPECT_EQ(grade->TextoRodape(0), "8");
    EXPECT_EQ(grade->TextoRodape(1), "") << "a column without a summary";
    EXPECT_EQ(grade->TextoRodape(3), "121,00") << "money is summed exactly";
    EXPECT_EQ(modelo->Resumo(3).value<Currency>(), *Currency::Parse("121,00"));
    EXPECT_EQ(grade->TextoRodape(4), "36");

    // A pattern without wildcards in lower case still finds NITEROI. Codes 2 and 5 remain: a count
    // of 2, quantities 2 + 5 = 7, and a single amount, since code 5 has none.
    grade->CaixaFiltro(2)->setText("niteroi");
    EXPECT_EQ(grade->TextoRodape(0), "2");
    EXPECT_EQ(grade->TextoRodape(3), "2,25") << "null amounts are left out of the sum";
    EXPECT_EQ(grade->TextoRodape(4), "7");

    grade->CaixaFiltro(2)->setText("nada");
    EXPECT_EQ(grade->TextoRodape(0), "0");
    EXPECT_EQ(grade->TextoRodape(3), "0,00") << "a money column with nothing to sum";

    grade->CaixaFiltro(2)->clear();
    grade->AgruparPor({2});
    EXPECT_EQ(grade->TextoRodape(4), "36") << "group rows add nothing";

    // A list without summaries has no footer.
    MemoryTable outra;
    outra.AddField(MakeField("A", FieldType::Integer));
    outra.Open();
    TGradeDados simples(outra);
    simples.DefinirColunas({{"A", "A", 40}});
    EXPECT_TRUE(simples.Rodape()->isHidden());
}

// Averages leave out null values and follow the filter; a footer text of the list's own
// replaces a column's summary text and is asked again when the rows change.
TEST_F(GradeAgrupadaTest, FooterAveragesAndTextsOfTheList) {
    // Defining the columns again replaces the earlier definition together with its summaries, so
    // the sums set up by the fixture become averages here.
    grade->DefinirColunas({{"CODIGO", "Código", 60, TResumoColuna::rcContagem},
                           {"UF", "UF", 40},
                           {"CIDADE", "Cidade", 120},
                           {"VALOR", "Valor", 80, TResumoColuna::rcMedia},
                           {"QTDE", "Qtde", 60, TResumoColuna::rcMedia}});
    // 121,00 over the seven amounts; 36 over eight quantities.
    EXPECT_EQ(grade->TextoRodape(3), "17,29");
    // The summary's value keeps full precision; rounding to 17,29 happens in the text alone.
    EXPECT_DOUBLE_EQ(modelo->Resumo(3).toDouble(), 121.0 / 7.0);
    EXPECT_EQ(grade->TextoRodape(4), "4,50");
    // CalcularResumo works out the summary asked for, whatever the column itself shows in the
    // footer: column 4 is set to an average, yet its sum is available. With rcNenhum the answer is
    // an invalid value.
    EXPECT_EQ(modelo->CalcularResumo(4, TResumoColuna::rcSoma).toLongLong(), 36);
    EXPECT_EQ(modelo->CalcularResumo(1, TResumoColuna::rcNenhum), QVariant());

    grade->CaixaFiltro(2)->setText("niteroi");
    EXPECT_EQ(grade->TextoRodape(3), "2,25") << "the null amount is not a zero";
    EXPECT_EQ(grade->TextoRodape(4), "3,50");
    grade->CaixaFiltro(2)->setText("nada");
    EXPECT_EQ(grade->TextoRodape(3), "0,00") << "no values, no division";

    grade->CaixaFiltro(2)->clear();
    int perguntas = 0;
    // The function receives the column and the text of its summary, and may answer with its own. A
    // null QString means "keep the text"; here column 4 appends its sum to its average.
    modelo->DefinirTextoResumo([&](int Coluna, const QString& Texto) {
        ++perguntas;
        if (Coluna != 4)
            return QString();
        return Texto + QStringLiteral(" / ") +
               TModeloTabelaMemoria::TextoValorResumo(
                   modelo->CalcularResumo(4, TResumoColuna::rcSoma));
    });
    // Setting the function is followed by a reload so that the footer is filled again with its
    // answers.
    grade->Recarregar();
    EXPECT_EQ(grade->TextoRodape(4), "4,50 / 36");
    EXPECT_EQ(grade->TextoRodape(3), "17,29") << "a null answer keeps the summary's text";
    EXPECT_EQ(grade->TextoRodape(1), "") << "never asked for a column without a summary";
    const int antes = perguntas;
    grade->CaixaFiltro(2)->setText("campinas");
    EXPECT_GT(perguntas, antes);
    // CAMPINAS holds quantities 3 and 7: average 5,00 and sum 10. Both halves follow the filter,
    // which shows that the function ran again over the remaining rows.
    EXPECT_EQ(grade->TextoRodape(4), "5,00 / 10");
}

// A column hidden by default takes its filter box and footer with it; the header's "Colunas"
// menu shows it again, and the last visible column cannot be hidden.
TEST(GradeColunasOcultas, HiddenColumnsAreOfferedInTheHeaderMenu) {
    MemoryTable tabela;
    tabela.AddField(MakeField("CODIGO", FieldType::Integer));
    tabela.AddField(MakeField("ENDERECO", FieldType::VarChar));
    tabela.AddField(MakeField("VALOR", FieldType::Integer));
    tabela.Open();
    tabela.Append({1, "RUA A", 10});
    TGradeDados grade(tabela);
    // The trailing true hides the address column from the start. Its width of 120 is still kept
    // and applies when the column is shown later.
    grade.DefinirColunas({{"CODIGO", "Código", 60},
                          {"ENDERECO", "Endereço", 120, TResumoColuna::rcNenhum, true},
                          {"VALOR", "Valor", 80, TResumoColuna::rcSoma}});
    grade.Recarregar();
    grade.resize(600, 300);
    grade.show();
    EXPECT_FALSE(grade.ColunaVisivel(1));
    EXPECT_TRUE(grade.CaixaFiltro(1)->isHidden());
    EXPECT_FALSE(grade.CaixaFiltro(2)->isHidden());

    // Fills the given menu as a right click on column 0 would and finds "Colunas" by its text,
    // since other actions may stand beside it. Each check uses a new QMenu because the check marks
    // and enabled states describe the moment of filling.
    const auto submenu = [&](QMenu& menu) -> QMenu* {
        grade.PreencherMenuCabecalho(menu, 0);
        for (QAction* a : menu.actions())
            if (a->menu() && a->text() == "Colunas")
                return a->menu();
        return nullptr;
    };
    {
        QMenu menu;
        QMenu* colunas = submenu(menu);
        ASSERT_NE(colunas, nullptr);
        // The submenu has one action per column in column order, hidden ones included, so the
        // action's index is the column's index.
        ASSERT_EQ(colunas->actions().size(), 3);
        EXPECT_FALSE(colunas->actions().at(1)->isChecked());
        colunas->actions().at(1)->trigger();
    }
    EXPECT_TRUE(grade.ColunaVisivel(1));
    EXPECT_FALSE(grade.CaixaFiltro(1)->isHidden());
    EXPECT_EQ(grade.Visao()->columnWidth(1), 120);

    grade.ExibirColuna(0, false);
    grade.ExibirColuna(1, false);
    {
        QMenu menu;
        QMenu* colunas = submenu(menu);
        ASSERT_NE(colunas, nullptr);
        // With columns 0 and 1 hidden, column 2 is the last one visible and its action is
        // disabled. The hidden ones stay enabled, otherwise there would be no way to bring them
        // back.
        EXPECT_FALSE(colunas->actions().at(2)->isEnabled());
        EXPECT_TRUE(colunas->actions().at(0)->isEnabled());
    }
    // Grouping stays offered beside the columns; turned off, only "Colunas" is left.
    grade.PermitirAgrupamento(false);
    QMenu menu;
    grade.PreencherMenuCabecalho(menu, 0);
    ASSERT_EQ(menu.actions().size(), 1);
    EXPECT_EQ(menu.actions().at(0)->text(), "Colunas");
}

TEST_F(GradeAgrupadaTest, MarcarTudoSelectsEveryDataRowOnlyWithMultipleSelection) {
    // The spy must exist before the first selection to record its signals. The checks read the
    // last signal because one action may emit several.
    QSignalSpy contagem(grade.get(), &TGradeDados::selecaoAlterada);
    grade->MarcarTudo();
    // At most one rather than exactly zero: the current row may count as selected in single
    // selection.
    EXPECT_LE(grade->QuantidadeSelecionada(), 1) << "single selection ignores Marcar Tudo";

    grade->DefinirSelecaoMultipla(true);
    grade->MarcarTudo();
    EXPECT_EQ(grade->QuantidadeSelecionada(), 8);
    ASSERT_FALSE(contagem.isEmpty());
    EXPECT_EQ(contagem.last().at(0).toInt(), 8);
    EXPECT_EQ(grade->PosicoesSelecionadas(), QVector<int>({0, 1, 2, 3, 4, 5, 6, 7}));

    grade->CaixaFiltro(1)->setText("RJ");
    grade->MarcarTudo();
    EXPECT_EQ(grade->QuantidadeSelecionada(), 2);
    // The RJ records are codes 2 and 5, so the answer is table positions 1 and 4, not the shown
    // rows 0 and 1.
    EXPECT_EQ(grade->PosicoesSelecionadas(), QVector<int>({1, 4}));

    grade->CaixaFiltro(1)->clear();
    grade->AgruparPor({2});
    grade->MarcarTudo();
    EXPECT_EQ(grade->QuantidadeSelecionada(), 8) << "group rows are not counted";

    // Ctrl+click adds one row to the selection.
    grade->AgruparPor({});
    grade->Visao()->clearSelection();
    // Select without Clear adds to what is selected, as Ctrl+click does, and Rows extends the one
    // index to its whole row.
    grade->Visao()->selectionModel()->select(
        modelo->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    grade->Visao()->selectionModel()->select(
        modelo->index(5, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_EQ(grade->QuantidadeSelecionada(), 2);
    EXPECT_EQ(contagem.last().at(0).toInt(), 2);
}

// The hooks of batch loading: the end of the view asks for more rows, the filter row and
// Ctrl+End ask for the complete list first and act only when it could be loaded.
class GradeLotesTest : public ::testing::Test {
protected:
    // Showing the grid and running the pending events gives the view its real size; without that
    // the number of visible rows, on which the end-of-list check depends, would not be settled.
    void SetUp() override {
        tabela.AddField(MakeField("CODIGO", FieldType::Integer));
        tabela.Open();
        Mais(40);
        grade = std::make_unique<TGradeDados>(tabela);
        grade->DefinirColunas({{"CODIGO", "Código", 60}});
        grade->resize(300, 300);
        grade->ConfigurarCarregamentoPorLotes(
            [this] {
                // Once the list is complete there is nothing left to append; without this check
                // later scrolling would take the table beyond 1000 rows.
                if (completo)
                    return;
                ++lotes;
                Mais(40);
                grade->Recarregar();
            },
            [this] {
                ++completos;
                if (!completoPermitido)
                    return false;
                // Tops the table up to 1000, for example with 960 rows after the first batch of
                // 40. Later calls skip this and just reload and agree.
                if (!completo)
                    Mais(1000 - tabela.RecordCount());
                completo = true;
                grade->Recarregar();
                return true;
            });
        grade->show();
        grade->Recarregar();
        QApplication::processEvents();
    }
    // Appends rows keeping the cursor where it was (as a list keeps its position on its key).
    void Mais(int n) {
        // Position and count are read before appending, because the loop changes the table. Codes
        // continue from the count (40 rows are followed by 41 to 80), and a negative position is
        // raised to the first record.
        const int posicao = tabela.RecNo();
        const int inicio = tabela.RecordCount();
        for (int i = 1; i <= n; ++i)
            tabela.Append({inicio + i});
        tabela.MoveTo(qMax(0, posicao));
    }

    MemoryTable tabela;
    std::unique_ptr<TGradeDados> grade;
    int lotes = 0;
    int completos = 0;
    bool completoPermitido = true;
    bool completo = false;
};

TEST_F(GradeLotesTest, ScrollingToTheEndLoadsTheNextBatch) {
    ASSERT_GT(grade->LinhasVisiveis(), 0);
    // The next batch is due at 15 rows or fewer below the view. With 40 rows loaded, fewer than 25
    // visible ones leave more than 15, so opening the grid must not load anything.
    ASSERT_LT(grade->LinhasVisiveis(), 25);
    EXPECT_EQ(lotes, 0) << "the first rows are far from the end";
    QScrollBar* barra = grade->Visao()->verticalScrollBar();
    barra->setValue(barra->maximum());
    // The callback reloads the grid while the scroll is being handled, yet one scroll must load
    // one batch: 80 rows, not more.
    EXPECT_EQ(lotes, 1);
    EXPECT_EQ(grade->Modelo()->rowCount(), 80);
    // The maximum is read again since it grew with the new rows; the old value would no longer be
    // the end.
    barra->setValue(barra->maximum());
    EXPECT_EQ(lotes, 2);
    EXPECT_EQ(completos, 0);
}

TEST_F(GradeLotesTest, TheFilterRowAndCtrlEndCompleteTheListFirst) {
    completoPermitido = false;
    QTest::keyClicks(grade->CaixaFiltro(0), "99");
    // Two keys are typed and each may ask for the complete list, so the test does not fix the
    // exact count.
    EXPECT_GE(completos, 1);
    EXPECT_EQ(grade->CaixaFiltro(0)->text(), "") << "no filter over a list that failed to load";
    grade->AgruparPor({0});
    EXPECT_FALSE(grade->Modelo()->Agrupado());

    completoPermitido = true;
    QTest::keyClicks(grade->CaixaFiltro(0), "999");
    EXPECT_EQ(tabela.RecordCount(), 1000);
    // Among the codes 1 to 1000 only 999 contains "999", and it lies far beyond the first 40 rows.
    EXPECT_EQ(grade->Modelo()->rowCount(), 1) << "the filter covers rows beyond the first batch";
    EXPECT_EQ(grade->Modelo()->Texto(0, 0), "999");

    grade->CaixaFiltro(0)->clear();
    grade->Visao()->setFocus();
    // Starting from the first row makes the last check meaningful: row 999, the last of 1000, can
    // be reached only by the key.
    grade->Visao()->setCurrentIndex(grade->Modelo()->index(0, 0));
    QTest::keyClick(grade->Visao(), Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(grade->Visao()->currentIndex().row(), 999);
}

// A click on a column header of a batch-loaded list loads the rest first and then sorts it
// whole (descending here, the largest code of the complete list on top).
TEST_F(GradeLotesTest, SortingByAHeaderCompletesTheListFirst) {
    QHeaderView* cabecalho = grade->Visao()->horizontalHeader();
    completoPermitido = false;
    QTest::mouseClick(cabecalho->viewport(), Qt::LeftButton, {},
                      QPoint(cabecalho->sectionViewportPosition(0) + 5, cabecalho->height() / 2));
    EXPECT_EQ(completos, 1);
    EXPECT_EQ(grade->Modelo()->ColunaOrdem(), -1) << "no sort over a list that failed to load";
    completoPermitido = true;
    EXPECT_TRUE(grade->Ordenar(0, Qt::DescendingOrder));
    EXPECT_EQ(tabela.RecordCount(), 1000);
    // Codes are compared as numbers: compared as texts, "999" would stand above "1000".
    EXPECT_EQ(grade->Modelo()->Texto(0, 0), "1000");
    EXPECT_TRUE(cabecalho->isSortIndicatorShown());
    EXPECT_EQ(cabecalho->sortIndicatorOrder(), Qt::DescendingOrder);
}

// Clicks on the headers: texts in Portuguese order (accents and case folded), money exactly
// (two values a double would mix up), dates by date, empty values first; the second click
// on a header reverses the order; rows equal in the sorted column keep their order.
TEST(GradeOrdenacao, HeadersSortTextsInPortugueseOrderAndValuesExactly) {
    MemoryTable tabela;
    tabela.AddField(MakeField("CODIGO", FieldType::Integer));
    tabela.AddField(MakeField("CIDADE", FieldType::VarChar));
    tabela.AddField(MakeField("VALOR", FieldType::Numeric));
    tabela.AddField(MakeField("DATA", FieldType::Date));
    tabela.Open();
    using platform::base::Currency;
    // The two raw values differ by 1 but are far above 2^53, where neighbouring doubles lie 128
    // apart, so both would become the same double. The larger one is appended first: a comparison
    // through doubles would see a tie and leave code 1 before code 2.
    const Currency grande = Currency::FromRaw(900719925474099300LL);
    const Currency maior = Currency::FromRaw(900719925474099301LL);
    tabela.Append({1, QString::fromUtf8("Zé Doca"), QVariant::fromValue(maior), QDate(2026, 1, 2)});
    tabela.Append({2, QString::fromUtf8("Águas de Lindóia"), QVariant::fromValue(grande),
                   QDate(2025, 12, 31)});
    tabela.Append(
        {3, QString::fromUtf8("abaeté"), QVariant::fromValue(Currency::FromRaw(-5)), QVariant()});
    tabela.Append({4, QString::fromUtf8("Barra"), QVariant(), QDate(2026, 1, 1)});
    tabela.Append({5, QString::fromUtf8("ABADIA"), QVariant::fromValue(Currency::FromRaw(-5)),
                   QDate(2024, 2, 29)});
    tabela.Append({6, QString::fromUtf8("Éden"), QVariant::fromValue(Currency::FromRaw(0)),
                   QDate(2026, 1, 2)});
    TGradeDados grade(tabela);
    grade.DefinirColunas({{"CODIGO", "Código", 60},
                          {"CIDADE", "Cidade", 160},
                          {"VALOR", "Valor", 90},
                          {"DATA", "Data", 90}});
    grade.resize(600, 300);
    grade.show();
    QHeaderView* cabecalho = grade.Visao()->horizontalHeader();
    // Clicks slightly inside the section at half the header's height. The position is asked for on
    // each click, so it holds for the widths of the moment.
    auto clicar = [&](int coluna) {
        QTest::mouseClick(
            cabecalho->viewport(), Qt::LeftButton, {},
            QPoint(cabecalho->sectionViewportPosition(coluna) + 5, cabecalho->height() / 2));
    };
    auto codigos = [&] {
        QStringList c;
        for (int i = 0; i < grade.Modelo()->rowCount(); ++i)
            c << grade.Modelo()->Texto(i, 0);
        return c.join(',');
    };
    clicar(1);
    EXPECT_EQ(codigos(), "5,3,2,4,6,1");  // ABADIA, abaeté, Águas, Barra, Éden, Zé
    clicar(1);
    EXPECT_EQ(codigos(), "1,6,4,2,3,5");
    EXPECT_EQ(cabecalho->sortIndicatorSection(), 1);
    EXPECT_EQ(cabecalho->sortIndicatorOrder(), Qt::DescendingOrder);
    // A click on another column starts ascending again, although the previous column was left
    // descending.
    clicar(2);
    EXPECT_EQ(codigos(), "4,3,5,6,2,1");  // empty, -5 (3 before 5: their order), 0, big, bigger
    // Codes 1 and 6 share a date. Code 6 stood before code 1 in the previous sort, yet 1 comes
    // first now: ties follow the table's order, not the order last shown.
    clicar(3);
    EXPECT_EQ(codigos(), "3,5,2,4,1,6");
    // A filter keeps the order; grouping keeps it inside the groups.
    grade.Ordenar(1, Qt::AscendingOrder);
    // "a*" must match from the start, so "Barra" is left out. "Águas de Lindóia" is left out too:
    // unlike sorting, the filter tells accented letters apart. Code 5 before 3 shows that the sort
    // is still in force.
    grade.Modelo()->DefinirFiltro(1, "a*");
    EXPECT_EQ(codigos(), "5,3");
    grade.Modelo()->LimparFiltros();
    grade.Ordenar(-1);
    EXPECT_EQ(codigos(), "1,2,3,4,5,6");
    EXPECT_FALSE(cabecalho->isSortIndicatorShown());
}

// Grouping by a text column orders the groups in Portuguese order too.
TEST(GradeOrdenacao, GroupsFollowPortugueseOrder) {
    MemoryTable tabela;
    tabela.AddField(MakeField("CIDADE", FieldType::VarChar));
    tabela.Open();
    // By character code "Águas Belas" and "Óbidos" would come after "Zé Doca"; with accents folded
    // they sort as A and O, and "Óbidos" precedes "Olinda".
    for (const char* c : {"Zé Doca", "Óbidos", "Olinda", "Águas Belas", "Bagé"})
        tabela.Append({QString::fromUtf8(c)});
    TModeloTabelaMemoria modelo(tabela);
    modelo.DefinirColunas({{"CIDADE", "Cidade", 160}});
    modelo.DefinirAgrupamento({0});
    QStringList grupos;
    for (int i = 0; i < modelo.rowCount(); ++i)
        if (modelo.EhGrupo(i))
            grupos << modelo.Texto(i, 0);
    EXPECT_EQ(grupos.join('|'), QString::fromUtf8("Cidade: Águas Belas (1)|Cidade: Bagé (1)|"
                                                  "Cidade: Óbidos (1)|Cidade: Olinda (1)|"
                                                  "Cidade: Zé Doca (1)"));
}

}  // namespace
}  // namespace platform::ui

namespace platform::ui {
namespace {

// A check-box column: editable ("S"/"N") and read-only (a number checked, null inactive).
TEST(GradeMarcacaoTest, BoxesShowTheValueAndTheEditableOneWritesTheRecord) {
    MemoryTable tabela;
    tabela.AddField(MakeField("EMITE", FieldType::VarChar));
    tabela.AddField(MakeField("NOME", FieldType::VarChar));
    tabela.AddField(MakeField("ENVIADO", FieldType::BigInt));
    tabela.Open();
    tabela.Append({"N", "ANA", QVariant()});
    tabela.Append({"S", "BETO", qint64(7)});
    tabela.Append({"N", "CAIO", QVariant()});
    TGradeDados grade(tabela);
    grade.DefinirColunas({{"EMITE", "Emite", 40}, {"NOME", "Nome", 80}, {"ENVIADO", "Env", 40}});
    TModeloTabelaMemoria* m = grade.Modelo();
    // A check-box column takes two functions: one turns the stored value into checked or not, the
    // other turns the new state into the value to store.
    m->DefinirMarcacao(0, {[](const QVariant& v) -> std::optional<bool> {
                               return v.toString() == QLatin1String("S");
                           },
                           [](bool marcado) { return marcado ? QString("S") : QString("N"); }});
    // nullopt stands for a box without a state, shown inactive. The empty second function makes
    // the column read-only, as there is no way to turn a click into a value.
    m->DefinirMarcacao(2, {[](const QVariant& v) -> std::optional<bool> {
                               if (v.isNull())
                                   return std::nullopt;
                               return v.toLongLong() > 0;
                           },
                           {}});
    grade.Recarregar();
    ASSERT_EQ(m->rowCount(), 3);
    // The cell's text is empty, so the stored "N" is not shown beside the box.
    EXPECT_EQ(m->data(m->index(0, 0)).toString(), QString());
    EXPECT_EQ(m->data(m->index(0, 0), Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_EQ(m->data(m->index(1, 0), Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_TRUE(m->flags(m->index(0, 0)) & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(m->flags(m->index(0, 1)) & Qt::ItemIsUserCheckable);
    // The read-only box: checked with a number, inactive without.
    EXPECT_EQ(m->data(m->index(1, 2), Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_FALSE(m->flags(m->index(1, 2)) & Qt::ItemIsUserCheckable);
    EXPECT_TRUE(m->flags(m->index(1, 2)) & Qt::ItemIsEnabled);
    EXPECT_FALSE(m->flags(m->index(0, 2)) & Qt::ItemIsEnabled);
    EXPECT_FALSE(m->setData(m->index(1, 2), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(tabela.ValueAt(1, 2).toLongLong(), 7);

    // A click's toggle writes the record under the shown row, also through a filter.
    m->DefinirFiltro(1, "CAI");
    ASSERT_EQ(m->rowCount(), 1);
    // The filter leaves CAIO on shown row 0, which is table position 2. The write must reach that
    // record and leave ANA, at position 0, unchanged.
    EXPECT_TRUE(m->setData(m->index(0, 0), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(tabela.ValueAt(2, 0).toString(), "S");
    EXPECT_EQ(tabela.ValueAt(0, 0).toString(), "N");
    m->LimparFiltros();

    // The space bar on the editable cell toggles it; elsewhere it searches as before.
    grade.Visao()->setCurrentIndex(m->index(1, 0));
    QTest::keyClick(grade.Visao(), Qt::Key_Space);
    EXPECT_EQ(tabela.ValueAt(1, 0).toString(), "N");
    QTest::keyClick(grade.Visao(), Qt::Key_Space);
    EXPECT_EQ(tabela.ValueAt(1, 0).toString(), "S");
    // The name column has no box, so the space goes to the incremental search and BETO's "S" stays
    // as it was.
    grade.Visao()->setCurrentIndex(m->index(1, 1));
    QTest::keyClick(grade.Visao(), Qt::Key_Space);
    EXPECT_EQ(tabela.ValueAt(1, 0).toString(), "S");
    // The filter row matches the value written.
    m->DefinirFiltro(0, "S");
    // BETO and CAIO match: the filter looks at the stored "S", not at the cell's empty text, and
    // CAIO's was written by the toggle above.
    EXPECT_EQ(m->rowCount(), 2);
}

}  // namespace
}  // namespace platform::ui
