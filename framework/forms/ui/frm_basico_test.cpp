/*
 * Drives the two window bases with synthetic key presses and checks the focus, texts, hints,
 * recorded dialogs and close results that follow. TfrmPequeno stands on TfrmBasico and TfrmDialogo
 * on TfrmBasicaBranco, both with just enough controls to give Enter a path to walk. A window is
 * shown before keys are sent to it, since the starting focus, the title and the fit to the screen
 * are settled on showing. Message boxes don't open: the fixture's janelas_ records them for the
 * test to inspect.
 */
#include "framework/forms/ui/frm_basico.h"

#include "framework/forms/ui/campo_senha.h"
#include "framework/testing/servico_teste.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

namespace framework {
namespace {

// A small form: a read-only field, two fields, a password and a button.
class TfrmPequeno : public TfrmBasico {
public:
    // Qt chains the focus in the order the children are created, so this order is the path Enter
    // takes: read-only field, nome, cidade, senha, botao. Creating them in another order breaks
    // the focus test.
    TfrmPequeno() {
        setObjectName(QStringLiteral("frmPequeno"));
        auto* l = new QVBoxLayout(this);
        somenteLeitura = new QLineEdit(this);
        // Being first in the chain, the read-only field shows that the starting focus skips what
        // can't be edited.
        somenteLeitura->setReadOnly(true);
        nome = new QLineEdit(this);
        cidade = new QLineEdit(this);
        senha = new TCampoSenha(this);
        botao = new QPushButton(QStringLiteral("Ok"), this);
        for (QWidget* w :
             std::initializer_list<QWidget*>{somenteLeitura, nome, cidade, senha, botao}) {
            l->addWidget(w);
        }
        connect(botao, &QPushButton::clicked, this, [this] { ++cliques; });
    }
    // FFecharOK is protected in the base, so the test reaches it through this method.
    void Permitir() { FFecharOK = true; }
    QLineEdit* somenteLeitura;
    QLineEdit* nome;
    QLineEdit* cidade;
    TCampoSenha* senha;
    QPushButton* botao;
    int cliques = 0;
};

// Types the characters one by one, as the keyboard sends them (accented ones too).
void Digitar(QWidget* w, const QString& texto) {
    // Qt's key codes for letters are those of the upper-case forms, while the text carries the
    // character as typed: "ã" is sent as key 0xC3 with the text "ã". The upper-casing seen in a
    // field is therefore the window's work, not this helper's.
    for (QChar c : texto) {
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key(c.toUpper().unicode()), QString(c),
                            Qt::NoModifier);
    }
}

class FrmBasicoTest : public ServicoMensagensTest {
protected:
    // QApplication::focusWidget() stays null while the application has no active window, so the
    // window is made active here as well as shown.
    template <class F>
    static void Mostrar(F& f) {
        f.show();
        QApplication::setActiveWindow(&f);
        f.activateWindow();
    }
};

TEST_F(FrmBasicoTest, FocusStartsOnTheFirstEditableFieldAndEnterMovesOn) {
    TfrmPequeno f;
    Mostrar(f);
    EXPECT_EQ(QApplication::focusWidget(), f.nome);
    // Ctrl+Enter must leave the focus where it is; the plain Enter that follows moves it.
    QTest::keyClick(f.nome, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), f.nome);
    QTest::keyClick(f.nome, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.cidade);
    // The keypad's Enter is a separate key code from Return and comes with its own modifier, so it
    // is checked apart.
    QTest::keyClick(f.cidade, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(QApplication::focusWidget(), f.senha);
    QTest::keyClick(f.senha, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.botao);
    // On a button Enter clicks it.
    QTest::keyClick(f.botao, Qt::Key_Return);
    EXPECT_EQ(f.cliques, 1);
}

TEST_F(FrmBasicoTest, TypedTextIsUpperCaseAndRefusesApostropheAndSemicolon) {
    TfrmPequeno f;
    Mostrar(f);
    // Of the ten characters typed, the apostrophe and the semicolon are dropped and the other
    // eight arrive in upper case, accents and cedilla included.
    Digitar(f.nome, QString::fromUtf8("joão ç'a;b"));
    EXPECT_EQ(f.nome->text(), QString::fromUtf8("JOÃO ÇAB"));
    // The password keeps its case, but refuses the same characters.
    Digitar(f.senha, QStringLiteral("ab;'C1"));
    EXPECT_EQ(f.senha->text(), QStringLiteral("abC1"));
    // The field already holds four characters, so x and y fill it to six and z is refused.
    Digitar(f.senha, QStringLiteral("xyz"));
    EXPECT_EQ(f.senha->text(), QStringLiteral("abC1xy"));  // at most 6
    // Switching upper case off leaves the refusal of the semicolon in force: the two rules are
    // independent.
    f.SetTudoMaisculo(false);
    Digitar(f.cidade, QStringLiteral("rio;"));
    EXPECT_EQ(f.cidade->text(), QStringLiteral("rio"));
}

// A refused key is never dropped silently: a hint under the field says why.
TEST_F(FrmBasicoTest, ARefusedKeySaysWhyUnderTheField) {
    TfrmPequeno f;
    Mostrar(f);
    // The tooltip is shared by the whole application, so a hint left by an earlier test is
    // dismissed first.
    QToolTip::hideText();
    Digitar(f.cidade, QStringLiteral("a;"));
    EXPECT_EQ(QToolTip::text(), QString::fromUtf8("O caractere ; não é aceito."));
    // The seventh digit is the one refused, and the hint now gives the length instead of the
    // character.
    Digitar(f.senha, QStringLiteral("1234567"));
    EXPECT_EQ(f.senha->text(), QStringLiteral("123456"));
    EXPECT_EQ(QToolTip::text(), QString::fromUtf8("No máximo 6 caracteres."));
}

TEST_F(FrmBasicoTest, ClosesOnlyOnceAllowedAndAltF9NamesTheWindow) {
    TfrmPequeno f;
    Mostrar(f);
    // This form has set no cancel button, so Esc has nothing to click, and close() and reject()
    // are turned down while FFecharOK is false.
    QTest::keyClick(f.nome, Qt::Key_Escape);
    f.close();
    f.reject();
    EXPECT_TRUE(f.isVisible());
    QTest::keyClick(f.nome, Qt::Key_F9, Qt::AltModifier);
    // A size of exactly one also shows that the three refused attempts to close recorded no
    // dialog. The assertion stops the test before index 0 is read from an empty list.
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    EXPECT_EQ(janelas_->Dialogos[0].Titulo, QString::fromUtf8("Informação"));
    EXPECT_EQ(janelas_->Dialogos[0].Mensagem, "frmPequeno");
    f.Permitir();
    f.close();
    EXPECT_FALSE(f.isVisible());
}

// A dialog with one field in its body.
class TfrmDialogo : public TfrmBasicaBranco {
public:
    // The base constructor has already built pnCorpo and lbDescTela, so the field and its layout
    // can go straight into the body.
    TfrmDialogo() {
        setObjectName(QStringLiteral("frmDialogo"));
        campo = new QLineEdit(pnCorpo);
        auto* l = new QVBoxLayout(pnCorpo);
        l->addWidget(campo);
        lbDescTela->setText(QStringLiteral("  Cadastro de teste "));
    }
    QLineEdit* campo;
};

TEST_F(FrmBasicoTest, DialogConfirmsWithF12AndCancelsWithEsc) {
    TfrmDialogo d;
    d.show();
    // With no window title of its own, the dialog takes the text of lbDescTela, trimmed of its
    // outer spaces.
    EXPECT_EQ(d.windowTitle(), "Cadastro de teste");
    QTest::keyClick(d.campo, Qt::Key_F12);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);

    TfrmDialogo e;
    e.setWindowTitle(QStringLiteral("Próprio"));
    e.show();
    // A title set before showing wins over the label's text.
    EXPECT_EQ(e.windowTitle(), QStringLiteral("Próprio"));
    QTest::keyClick(e.campo, Qt::Key_Escape);
    EXPECT_FALSE(e.isVisible());
    EXPECT_EQ(e.result(), QDialog::Rejected);
}

// Enter in the dialog's last field moves on to "Confirmar", never to "Cancelar": a second
// Enter confirms, where it used to cancel (and, in the first administrator's dialog, end the
// program).
TEST_F(FrmBasicoTest, EnterFromTheLastFieldReachesConfirmarNotCancelar) {
    TfrmDialogo d;
    d.show();
    // Without an active window the focus checks below would read null.
    QApplication::setActiveWindow(&d);
    d.campo->setFocus();
    QTest::keyClick(d.campo, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), d.btConfirma)
        << (QApplication::focusWidget()
                ? QApplication::focusWidget()->objectName().toStdString() + " " +
                      QApplication::focusWidget()->metaObject()->className()
                : std::string("none"));
    QTest::keyClick(d.btConfirma, Qt::Key_Return);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

TEST_F(FrmBasicoTest, F12DoesNothingWhileTheConfirmButtonIsHiddenOrDisabled) {
    TfrmDialogo d;
    // A child hidden explicitly stays hidden when its parent is shown, so the order of hide() and
    // show() doesn't weaken the case.
    d.btConfirma->hide();
    d.show();
    QTest::keyClick(d.campo, Qt::Key_F12);
    EXPECT_TRUE(d.isVisible());
    // Now the button is visible but disabled, the second condition that must stop F12.
    d.btConfirma->show();
    d.btConfirma->setEnabled(false);
    QTest::keyClick(d.campo, Qt::Key_F12);
    EXPECT_TRUE(d.isVisible());
    d.btCancela->setEnabled(false);
    QTest::keyClick(d.campo, Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible());
    // Enabling the button again and clicking it proves that the dialog could still close, and that
    // the disabled state alone held back Esc.
    d.btCancela->setEnabled(true);
    d.btCancela->click();
    EXPECT_FALSE(d.isVisible());
}

// A dialog whose body is taller than the screen: the body scrolls, the title and the
// buttons stay inside the screen; a small dialog is left as it is.
TEST_F(FrmBasicoTest, ADialogTallerThanTheScreenScrollsItsBodyAndKeepsItsButtons) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    TfrmBasicaBranco alto;
    auto* corpo = new QVBoxLayout(alto.pnCorpo);
    // Forty fields of at least 40 pixels need 1600 pixels before any spacing, and the height of
    // 2000 set below asks for even more.
    for (int i = 0; i < 40; ++i) {
        auto* campo = new QLineEdit(alto.pnCorpo);
        campo->setMinimumHeight(40);
        corpo->addWidget(campo);
    }
    alto.resize(594, 2000);
    Mostrar(alto);
    ASSERT_NE(alto.RolagemCorpo(), nullptr);
    // Either arrangement passes: the body as the scroll area's own widget, or deeper inside it.
    EXPECT_TRUE(alto.RolagemCorpo()->isAncestorOf(alto.pnCorpo) ||
                alto.RolagemCorpo()->widget() == alto.pnCorpo);
    EXPECT_LE(alto.height(), area.height());
    EXPECT_TRUE(area.contains(QRect(alto.pos(), alto.size())));
    for (QWidget* w :
         {static_cast<QWidget*>(alto.btConfirma), static_cast<QWidget*>(alto.btCancela),
          static_cast<QWidget*>(alto.lbDescTela)}) {
        // A control's position is relative to its parent, so it is mapped to the dialog before
        // being compared with the dialog's rectangle.
        const QRect r(w->mapTo(&alto, QPoint(0, 0)), w->size());
        EXPECT_TRUE(alto.rect().contains(r)) << w->objectName().toStdString();
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    }
    // The scroll range is worked out when the pending layout events run, so they are processed
    // before the maximum is read.
    QCoreApplication::processEvents();
    EXPECT_GT(alto.RolagemCorpo()->verticalScrollBar()->maximum(), 0) << "the body scrolls";

    // A dialog that fits gets no scroll area and keeps its standard size.
    TfrmBasicaBranco pequeno;
    Mostrar(pequeno);
    EXPECT_EQ(pequeno.RolagemCorpo(), nullptr);
    EXPECT_EQ(pequeno.size(), QSize(594, 319));
}

}  // namespace
}  // namespace framework
