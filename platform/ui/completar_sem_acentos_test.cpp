#include "platform/ui/completar_sem_acentos.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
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

// Looking for the text anywhere in the names: an editable list shows under it the cities
// containing the text, accents and case aside, and the one chosen there is the user's; a
// list that cannot be edited chooses the first city containing the keys typed.
TEST(CompletarSemAcentos, ContainsModeListsTheCitiesHoldingTheText) {
    const QStringList cidades = {QStringLiteral("Barra de São Francisco"),
                                 QString::fromUtf8("Mairiporã"), QStringLiteral("Santos"),
                                 QStringLiteral("São Paulo")};
    QComboBox lista;
    lista.setEditable(true);
    lista.setInsertPolicy(QComboBox::NoInsert);
    lista.addItems(cidades);
    CompletarSemAcentos(lista, TBuscaNome::Contem);
    int escolhas = 0;
    QObject::connect(&lista, &QComboBox::activated, [&] { ++escolhas; });
    lista.show();
    lista.setFocus();
    const auto mostradas = [&lista](const QString& texto) {
        lista.lineEdit()->selectAll();
        QTest::keyClick(&lista, Qt::Key_Delete);
        QTest::keyClicks(&lista, texto);
        QStringList nomes;
        auto* popup = qobject_cast<QAbstractItemView*>(QApplication::activePopupWidget());
        if (popup && popup->isVisible())
            for (int i = 0; i < popup->model()->rowCount(); ++i)
                nomes << popup->model()->index(i, 0).data().toString();
        return nomes;
    };
    const QStringList sao = {QStringLiteral("Barra de São Francisco"), QStringLiteral("São Paulo")};
    EXPECT_EQ(mostradas("sao"), sao);
    EXPECT_EQ(mostradas(QStringLiteral("SÃO")), sao);
    EXPECT_EQ(mostradas("ripora"), QStringList{QString::fromUtf8("Mairiporã")});
    EXPECT_EQ(mostradas("xique"), QStringList());
    EXPECT_EQ(lista.currentText(), "xique") << "no city holds it: it stays as typed";
    EXPECT_EQ(escolhas, 0);
    ASSERT_EQ(mostradas("SAO"), sao);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(lista.currentIndex(), 3);
    EXPECT_EQ(lista.currentText(), QStringLiteral("São Paulo"));
    EXPECT_EQ(escolhas, 1);
    // A click on a name shown chooses it as well, reported once.
    ASSERT_EQ(mostradas("ripo"), QStringList{QString::fromUtf8("Mairiporã")});
    auto* popup = qobject_cast<QAbstractItemView*>(QApplication::activePopupWidget());
    ASSERT_NE(popup, nullptr);
    const QRect nome = popup->visualRect(popup->model()->index(0, 0));
    QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, nome.center());
    QApplication::processEvents();
    EXPECT_EQ(lista.currentIndex(), 1);
    EXPECT_EQ(escolhas, 2);
    // The whole name typed, then chosen with Enter (which the list also takes): reported once.
    ASSERT_EQ(mostradas("Santos"), QStringList{"Santos"});
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(lista.currentIndex(), 2);
    EXPECT_EQ(escolhas, 3);

    QComboBox fechada;
    fechada.addItems(cidades);
    CompletarSemAcentos(fechada, TBuscaNome::Contem);
    fechada.show();
    fechada.setFocus();
    QTest::keyClicks(&fechada, "pora");
    EXPECT_EQ(fechada.currentText(), QString::fromUtf8("Mairiporã"));
}

}  // namespace
}  // namespace platform::ui
