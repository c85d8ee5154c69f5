/*
 * Drives a multi-column combo box by its own calls and by simulated keys, checking captions, cell
 * texts, the popup table, the choice of a row and the editable mode. The fixture fills the box,
 * leaves it without a selection, and waits until it is on screen and focused before a test body
 * runs. The popup opens with F4 and is then handled through the table that Tabela() returns.
 */
#include "platform/ui/combo_colunas.h"

#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

namespace platform::ui {
namespace {

// Three products with their unit and cost, keyed by code.
class ComboColunasTest : public ::testing::Test {
protected:
    void SetUp() override {
        combo.resize(200, 24);
        combo.DefinirColunas({"Produto", "Unidade", "Custo R$"});
        combo.AlinharDireita({2});
        combo.AdicionarLinha({"ACUCAR", "KG", "4,50"}, 10);
        combo.AdicionarLinha({"FARINHA", "KG", "3,20"}, 20);
        // One cell short of the three columns: the missing cost must read back as an empty text,
        // checked as Texto(2, 2).
        combo.AdicionarLinha({"OVOS", "DZ"}, 30);
        // With no row selected, the first Down in the keyboard test lands on row 0, key 10.
        combo.setCurrentIndex(-1);
        combo.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&combo));
        combo.setFocus();
    }
    // The first test ends with the popup still open, so it is closed before the box is destroyed.
    void TearDown() override { combo.hidePopup(); }
    TComboColunas combo;
};

TEST_F(ComboColunasTest, TheListShowsEveryColumnUnderItsCaption) {
    EXPECT_EQ(combo.Titulos(), (QStringList{"Produto", "Unidade", "Custo R$"}));
    EXPECT_EQ(combo.Texto(1, 2), "3,20");
    EXPECT_EQ(combo.Texto(2, 2), "");
    QTest::keyClick(&combo, Qt::Key_F4);
    QTableView* t = combo.Tabela();
    ASSERT_TRUE(t->isVisible());
    EXPECT_FALSE(t->horizontalHeader()->isHidden());
    EXPECT_EQ(t->model()->headerData(2, Qt::Horizontal).toString(), "Custo R$");
    for (int c = 0; c < 3; ++c)
        EXPECT_GT(t->columnWidth(c), 0) << c;
    EXPECT_GE(t->width(), t->columnWidth(0) + t->columnWidth(1) + t->columnWidth(2));
    // Masked with &, as the role's value may carry a vertical alignment flag too.
    EXPECT_TRUE(t->model()->index(0, 2).data(Qt::TextAlignmentRole).value<int>() &
                Qt::AlignRight);
}

TEST_F(ComboColunasTest, TheKeyboardChoosesARowAndTheBoxShowsItsFirstColumn) {
    // Closed: arrow down moves to the next entry.
    QTest::keyClick(&combo, Qt::Key_Down);
    EXPECT_EQ(combo.currentData().toInt(), 10);
    EXPECT_EQ(combo.currentText(), "ACUCAR");
    // Opened: down twice and Enter takes the third row, whatever cell is current.
    QTest::keyClick(&combo, Qt::Key_F4);
    QTableView* t = combo.Tabela();
    ASSERT_TRUE(t->isVisible());
    // Starts at row 0 on the "KG" cell: two Downs reach row 2, and Enter must still yield "OVOS"
    // and key 30, not the text of column 1.
    t->setCurrentIndex(t->model()->index(0, 1));
    QTest::keyClick(t, Qt::Key_Down);
    QTest::keyClick(t, Qt::Key_Down);
    QTest::keyClick(t, Qt::Key_Return);
    EXPECT_FALSE(t->isVisible());
    EXPECT_EQ(combo.currentData().toInt(), 30);
    EXPECT_EQ(combo.currentText(), "OVOS");
}

TEST_F(ComboColunasTest, AnEditableBoxKeepsTheTypedTextAndRefillsWithTheSameColumns) {
    combo.setEditable(true);
    combo.setInsertPolicy(QComboBox::NoInsert);
    // A completer could extend "far" to the FARINHA entry and spoil the comparison of the typed
    // text.
    combo.setCompleter(nullptr);
    combo.lineEdit()->clear();
    QTest::keyClicks(combo.lineEdit(), "far");
    EXPECT_EQ(combo.currentText(), "far");
    EXPECT_EQ(combo.count(), 3);  // typing adds nothing
    combo.Limpar();
    EXPECT_EQ(combo.count(), 0);
    EXPECT_EQ(combo.Titulos(), (QStringList{"Produto", "Unidade", "Custo R$"}));
    combo.AdicionarLinha({"SAL", "KG", "1,00"}, 40);
    EXPECT_EQ(combo.findData(40), 0);
}

}  // namespace
}  // namespace platform::ui
