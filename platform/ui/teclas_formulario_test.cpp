// Letters typed on a list of a form choose its item without regard to accents or case.
#include "platform/ui/teclas_formulario.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace platform::ui {
namespace {

// Each case gets its own window and filter, so no search text or selection carries over. For "sao
// j", the "s" and "sa" stop at SANTOS, "sao" moves on to SÃO JOSÉ DOS CAMPOS, and the space and
// "j" keep it there.
TEST(TeclasFormulario, LettersTypedOnAListFindTheItemWithoutAccentsOrCase) {
    const struct {
        const char* digitado;
        const char* esperado;
    } casos[] = {
        {"SAO PAULO", "SÃO PAULO"},
        {"sao j", "SÃO JOSÉ DOS CAMPOS"},
        {"SAN", "SANTOS"},
        {"Suz", "SUZANO"},
        {"AGUAS", "ÁGUAS DE LINDÓIA"},
        {"XYZ", ""},  // nothing starts so: the choice stays
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        QWidget janela;
        // Declared after the window, so it is destroyed first and leaves its parent before the
        // window deletes its children.
        TFiltroTeclasFormulario filtro(&janela);
        auto* l = new QVBoxLayout(&janela);
        auto* cidades = new QComboBox(&janela);
        l->addWidget(cidades);
        cidades->addItems({QString(), QStringLiteral("ÁGUAS DE LINDÓIA"), QStringLiteral("SANTOS"),
                           QString::fromUtf8("SÃO JOSÉ DOS CAMPOS"), QString::fromUtf8("SÃO PAULO"),
                           QStringLiteral("SUZANO")});
        janela.show();
        QApplication::setActiveWindow(&janela);
        cidades->setFocus();
        // setCurrentIndex alone does not emit activated; the filter emits it when the choice
        // moves, so the spy stays empty for "XYZ".
        QSignalSpy escolhas(cidades, &QComboBox::activated);
        QTest::keyClicks(cidades, QString::fromUtf8(c.digitado));
        EXPECT_EQ(cidades->currentText(), QString::fromUtf8(c.esperado));
        EXPECT_EQ(escolhas.isEmpty(), QByteArray(c.esperado).isEmpty());
    }
}

// The same letter again goes on to the next item that starts with it, and a pause starts a new
// search.
TEST(TeclasFormulario, TheSameLetterAgainGoesOnToTheNextItem) {
    QWidget janela;
    TFiltroTeclasFormulario filtro(&janela);
    auto* l = new QVBoxLayout(&janela);
    auto* lista = new QComboBox(&janela);
    l->addWidget(lista);
    lista->addItems({QStringLiteral("SANTOS"), QString::fromUtf8("SÃO PAULO"),
                     QStringLiteral("SUZANO"), QStringLiteral("TATUI")});
    janela.show();
    QApplication::setActiveWindow(&janela);
    lista->setFocus();
    // The list starts at SANTOS, and a single letter searches from the item after the current one,
    // hence SÃO PAULO.
    QTest::keyClicks(lista, QStringLiteral("s"));
    EXPECT_EQ(lista->currentText(), QString::fromUtf8("SÃO PAULO"));
    QTest::keyClicks(lista, QStringLiteral("s"));
    EXPECT_EQ(lista->currentText(), QStringLiteral("SUZANO"));
    // From SUZANO the search passes TATUI and wraps round to the top of the list.
    QTest::keyClicks(lista, QStringLiteral("s"));
    EXPECT_EQ(lista->currentText(), QStringLiteral("SANTOS"));
    // Without a wait longer than the input interval the search text would become "ssst", which
    // matches nothing.
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    QTest::keyClicks(lista, QStringLiteral("t"));
    EXPECT_EQ(lista->currentText(), QStringLiteral("TATUI"));
}

}  // namespace
}  // namespace platform::ui
