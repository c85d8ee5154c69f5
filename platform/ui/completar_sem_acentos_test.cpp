#include "platform/ui/completar_sem_acentos.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace platform::ui {
namespace {

// A city typed without accents or in capitals is completed to the list's own text; a deletion
// is not completed again, and a text that starts no city stays.
TEST(CompletarSemAcentos, TypedWithoutAccentsTheCityIsCompleted) {
    QComboBox lista;
    lista.setEditable(true);
    lista.addItems({QStringLiteral("Sabino"), QStringLiteral("Santos"), QStringLiteral("São Paulo"),
                    QStringLiteral("São Pedro")});
    CompletarSemAcentos(lista);
    QLineEdit* editor = lista.lineEdit();
    lista.show();
    editor->setFocus();
    editor->clear();

    QTest::keyClicks(editor, QStringLiteral("sao p"));
    EXPECT_EQ(editor->text(), QStringLiteral("São Paulo"));
    EXPECT_EQ(editor->selectedText(), QStringLiteral("aulo"));
    QTest::keyClick(editor, Qt::Key_Backspace);
    EXPECT_EQ(editor->text(), QStringLiteral("São P"));
    QTest::keyClick(editor, Qt::Key_E);
    EXPECT_EQ(editor->text(), QStringLiteral("São Pedro"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(lista.currentText(), QStringLiteral("São Pedro"));
    EXPECT_EQ(lista.currentIndex(), 3);

    editor->clear();
    QTest::keyClicks(editor, QStringLiteral("SAO PAULO"));
    EXPECT_EQ(editor->text(), QStringLiteral("São Paulo"));
    editor->clear();
    QTest::keyClicks(editor, QStringLiteral("sab"));
    EXPECT_EQ(editor->text(), QStringLiteral("Sabino"));
    editor->clear();
    QTest::keyClicks(editor, QStringLiteral("xique"));
    EXPECT_EQ(editor->text(), QStringLiteral("xique"));
}

}  // namespace
}  // namespace platform::ui
