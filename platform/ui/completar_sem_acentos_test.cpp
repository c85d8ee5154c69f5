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

// A list that cannot be edited: the keys typed choose the first city starting with them,
// without accents or in capitals, as the user's choice.
TEST(CompletarSemAcentos, KeysTypedOnAClosedListChooseTheCity) {
    QComboBox lista;
    lista.addItems({QString(), QStringLiteral("Sabino"), QStringLiteral("Santos"),
                    QStringLiteral("São Paulo"), QStringLiteral("São Pedro")});
    CompletarSemAcentos(lista);
    int escolhas = 0;
    QObject::connect(&lista, &QComboBox::activated, [&] { ++escolhas; });
    lista.show();
    lista.setFocus();
    QTest::keyClicks(&lista, QStringLiteral("sao p"));
    EXPECT_EQ(lista.currentText(), QStringLiteral("São Paulo"));
    EXPECT_GE(escolhas, 1);
    QTest::keyClicks(&lista, QStringLiteral("e"));
    EXPECT_EQ(lista.currentText(), QStringLiteral("São Pedro"));
    const int antes = escolhas;
    QTest::keyClicks(&lista, QStringLiteral("x"));
    EXPECT_EQ(lista.currentText(), QStringLiteral("São Pedro")) << "no entry starts so";
    EXPECT_EQ(escolhas, antes);
}

}  // namespace
}  // namespace platform::ui
