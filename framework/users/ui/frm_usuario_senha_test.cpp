/*
 * Exercises the password dialog in both modes: typing limits, starting focus, confirm button,
 * refusals and the resulting stored form. Fields are filled with setText where only the values
 * matter and with simulated keys where the filtering or Enter is under test. Stored passwords are
 * checked by unscrambling them with the test key, since the scrambled text itself is not fixed by
 * the tests.
 */
#include "framework/users/ui/frm_usuario_senha.h"

#include "framework/forms/ui/campo_senha.h"
#include "framework/testing/usuarios_teste.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

namespace framework {
namespace {

using teste::kChaveTeste;

class FrmUsuarioSenhaTest : public teste::UsuariosJanelaTest {
protected:
    // Each setText that changes a field emits textChanged, so the confirm button is already up to
    // date when this returns.
    static void Preencher(TfrmUsuarioSenha& d, const QString& atual, const QString& nova,
                          const QString& repete) {
        d.edSenhaAtual->setText(atual);
        d.edSenhaNova->setText(nova);
        d.edRepete->setText(repete);
    }
};

// A refused key leaves the field as it was and a hint under it says why; the next accepted
// key takes the hint away.
TEST_F(FrmUsuarioSenhaTest, TakesOnlySixDigitsAndSaysWhyAKeyIsRefused) {
    TfrmUsuarioSenha d(nullptr, true, 1);
    d.show();
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Senha de Usuário"));
    auto* dica = d.findChild<QLabel*>("edSenhaNovaDica");
    ASSERT_NE(dica, nullptr);
    EXPECT_FALSE(dica->isVisible());
    // "1" is accepted and "a" refused, so the hint belongs to the last key typed.
    QTest::keyClicks(d.edSenhaNova, "1a");
    EXPECT_EQ(d.edSenhaNova->text(), "1");
    EXPECT_TRUE(dica->isVisible());
    EXPECT_EQ(dica->text(), QString::fromUtf8("A senha aceita somente números."));
    // Both positions are mapped to the dialog's coordinates, which makes them comparable: the top
    // of the hint must not lie above the bottom of the field.
    const QRect campo(d.edSenhaNova->mapTo(&d, QPoint(0, 0)), d.edSenhaNova->size());
    EXPECT_GE(dica->mapTo(&d, QPoint(0, 0)).y(), campo.bottom());
    QTest::keyClicks(d.edSenhaNova, "2");
    EXPECT_FALSE(dica->isVisible());
    // Of these four keys only "3" enters, giving "123"; the closing space is refused, so the hint
    // is visible at the end.
    QTest::keyClicks(d.edSenhaNova, "B-3 ");
    EXPECT_EQ(d.edSenhaNova->text(), "123");
    EXPECT_TRUE(dica->isVisible());
    // "456" fills the field to six digits; "7", "8" and "9" are then refused for length, which
    // changes the hint's text.
    QTest::keyClicks(d.edSenhaNova, "456789");
    EXPECT_EQ(d.edSenhaNova->text(), "123456");
    EXPECT_TRUE(dica->isVisible());
    EXPECT_EQ(dica->text(), QString::fromUtf8("A senha tem no máximo 6 dígitos."));
    EXPECT_EQ(d.edSenhaNova->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(d.edSenhaNova->acMostrarSenha->isVisible());
}

TEST_F(FrmUsuarioSenhaTest, StartsOnItsFirstFieldThatTakesText) {
    // The code need not exist, as the user is looked up only on confirming.
    TfrmUsuarioSenha troca(nullptr, true, 1);
    troca.show();
    EXPECT_EQ(troca.focusWidget(), troca.edSenhaAtual);
    TfrmUsuarioSenha primeira(nullptr, false, 0);
    primeira.show();
    EXPECT_EQ(primeira.focusWidget(), primeira.edSenhaNova);
}

TEST_F(FrmUsuarioSenhaTest, ChangeModeChecksTheCurrentPasswordAndTheRepetition) {
    const int codigo = Usuario("MARIA", "111", "U");
    TfrmUsuarioSenha d(nullptr, true, codigo);
    d.show();
    EXPECT_TRUE(d.edSenhaAtual->isEnabled());
    EXPECT_TRUE(d.btCancela->isEnabled());
    // An empty repetition alone keeps the button disabled, and so does an empty current password
    // in the next case.
    Preencher(d, "111", "222", "");
    EXPECT_FALSE(d.btConfirma->isEnabled());
    Preencher(d, "", "222", "222");
    EXPECT_FALSE(d.btConfirma->isEnabled());

    // The repetition matches, so the wrong current password is the only possible reason for the
    // refusal.
    Preencher(d, "999", "222", "222");
    ASSERT_TRUE(d.btConfirma->isEnabled());
    d.btConfirma->click();
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    EXPECT_EQ(janelas_->Dialogos[0].Tipo, TTipoMensagem::tmErro);
    EXPECT_EQ(janelas_->Dialogos[0].Mensagem, kSenhaAtualNaoConfere);
    EXPECT_EQ(d.focusWidget(), d.edSenhaAtual);
    EXPECT_TRUE(d.isVisible());

    // Now the current password is right and only the repetition differs, so the focus goes to the
    // new password instead.
    Preencher(d, "111", "222", "333");
    d.btConfirma->click();
    ASSERT_EQ(janelas_->Dialogos.size(), 2);
    EXPECT_EQ(janelas_->Dialogos[1].Mensagem, kConfirmacaoSenhaNaoConfere);
    EXPECT_EQ(d.focusWidget(), d.edSenhaNova);
    // After two refusals the stored password is still the first one.
    EXPECT_EQ(EmbaralharSenha(kDesembaralhar, SenhaGravada(codigo), kChaveTeste), "111");

    Preencher(d, "111", "222", "222");
    d.btConfirma->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // Still the two earlier refusals: a successful change closes without a message.
    EXPECT_EQ(janelas_->Dialogos.size(), 2);
    // Stored scrambled: a start value and one byte per digit, in upper-case hexadecimal.
    const QString gravada = SenhaGravada(codigo);
    // Three digits plus the start value make four bytes, hence eight hexadecimal characters.
    EXPECT_TRUE(QRegularExpression("^[0-9A-F]{8}$").match(gravada).hasMatch())
        << gravada.toStdString();
    EXPECT_EQ(EmbaralharSenha(kDesembaralhar, gravada, kChaveTeste), "222");
}

TEST_F(FrmUsuarioSenhaTest, ADeletedUserAnswersThatTheCurrentPasswordDoesNotMatch) {
    // No user has this code; the dialog gives the same answer as for a wrong password and does not
    // reveal that the user is gone.
    TfrmUsuarioSenha d(nullptr, true, 987654);
    d.show();
    Preencher(d, "111", "222", "222");
    d.btConfirma->click();
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    EXPECT_EQ(janelas_->Dialogos[0].Mensagem, kSenhaAtualNaoConfere);
    EXPECT_TRUE(d.isVisible());
}

TEST_F(FrmUsuarioSenhaTest, FirstPasswordModeGivesTheStoredFormAndWritesNothing) {
    TfrmUsuarioSenha d(nullptr, false, 0);
    d.show();
    EXPECT_FALSE(d.edSenhaAtual->isEnabled());
    Preencher(d, "", "4321", "");
    EXPECT_FALSE(d.btConfirma->isEnabled());
    // All required fields are filled, so the button is enabled although the texts differ; the
    // click finds the difference.
    Preencher(d, "", "4321", "4322");
    ASSERT_TRUE(d.btConfirma->isEnabled());
    d.btConfirma->click();
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    EXPECT_EQ(janelas_->Dialogos[0].Mensagem, kConfirmacaoSenhaNaoConfere);
    EXPECT_TRUE(d.SenhaInicial().isEmpty());

    Preencher(d, "", "4321", "4321");
    d.btConfirma->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_NE(d.SenhaInicial(), "4321");
    EXPECT_EQ(EmbaralharSenha(kDesembaralhar, d.SenhaInicial(), kChaveTeste), "4321");
    // The table is still empty: storing the password is left to whoever opened the dialog.
    EXPECT_EQ(banco_->Scalar("select count(*) from TBUSUARIO").toInt(), 0);
}

// Enter in the repeated password, the last field, confirms; with the repetition wrong it says
// so and the dialog stays.
TEST_F(FrmUsuarioSenhaTest, EnterInTheLastFieldConfirms) {
    TfrmUsuarioSenha d(nullptr, false, 0);
    d.show();
    // Keyboard focus needs an active window, which a shown dialog does not necessarily become in a
    // test run.
    QApplication::setActiveWindow(&d);
    Preencher(d, "", "4321", "432");
    d.edRepete->setFocus();
    // Completes the repetition to "4322", which differs from "4321"; the second round types "1"
    // and matches.
    QTest::keyClicks(d.edRepete, "2");
    QTest::keyClick(d.edRepete, Qt::Key_Return);
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    EXPECT_EQ(janelas_->Dialogos[0].Mensagem, kConfirmacaoSenhaNaoConfere);
    EXPECT_TRUE(d.isVisible());
    Preencher(d, "", "4321", "432");
    d.edRepete->setFocus();
    QTest::keyClicks(d.edRepete, "1");
    // The keypad's Enter has a key code of its own, apart from Return, and must confirm as well.
    QTest::keyClick(d.edRepete, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(EmbaralharSenha(kDesembaralhar, d.SenhaInicial(), kChaveTeste), "4321");
}

TEST_F(FrmUsuarioSenhaTest, AMissingKeyIsShownWithoutClosing) {
    // Takes away both sources of the key: the variable is removed and the secrets file points to a
    // path that does not exist.
    qunsetenv("BACKOFFICE_CHAVE_SENHAS");
    qputenv("BACKOFFICE_SECRETS_FILE", (pasta_.path() + "/nenhum.ini").toUtf8());
    TfrmUsuarioSenha d(nullptr, false, 0);
    d.show();
    Preencher(d, "", "12", "12");
    d.btConfirma->click();
    // Restored before the checks, because a failing ASSERT would return at once and leave the
    // setting to later tests.
    qunsetenv("BACKOFFICE_SECRETS_FILE");
    EXPECT_TRUE(d.isVisible());
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    // The error text must not carry the key itself.
    EXPECT_FALSE(janelas_->Dialogos[0].Mensagem.contains(kChaveTeste));
    EXPECT_TRUE(d.SenhaInicial().isEmpty());
}

}  // namespace
}  // namespace framework
