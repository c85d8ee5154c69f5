// The authorisation dialog offscreen: "Confirmar" and F12 only with both fields typed, a
// wrong pair refused with the dialog left open, the right pair accepted, the close box a
// cancel, and the configured code never in clear in xmlexport.ini.
#include "tools/xmlexport/ui/ui/frm_confirmacao.h"

#include "framework/testing/servico_teste.h"
#include "testsupport/janela_modal.h"
#include "tools/xmlexport/base/core/config_exportador.h"
#include "tools/xmlexport/ui/store/autorizacao.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace tools::xmlexport;

// The same key stores and checks the pair, so a match depends on the texts alone. The last test
// shows that a different key makes the check fail.
const QByteArray kChave(54, 'k');

// Gives each test its own temporary folder and configuration file, with the pair Gerente / a1b2c3
// already stored. Message dialogs are read from janelas_->Dialogos, which comes from the base
// fixture.
class FrmConfirmacao : public framework::ServicoMensagensTest {
protected:
    void SetUp() override {
        ServicoMensagensTest::SetUp();
        // The file must be chosen before the pair is saved, so that the pair lands in the
        // temporary folder, where the last test reads it back.
        UsarArquivoConfigINI(pasta_.filePath(QStringLiteral("xmlexport.ini")));
        GravarAutorizacao(QStringLiteral("Gerente"), QStringLiteral("a1b2c3"), kChave);
    }
    void TearDown() override { ServicoMensagensTest::TearDown(); }
    // Replaces the dialog's default verifier, which would check without kChave and so not with the
    // key used in SetUp.
    static TfrmConfirmacao::TVerificador Verificador() {
        return [](const QString& u, const QString& s) { return ConferirAutorizacao(u, s, kChave); };
    }
    // Returns the texts of all recorded dialogs, so comparing the whole list also proves how many
    // were shown.
    QStringList Erros() const {
        QStringList r;
        for (const auto& d : janelas_->Dialogos) {
            r << d.Mensagem;
        }
        return r;
    }
    QTemporaryDir pasta_;
};

TEST_F(FrmConfirmacao, ConfirmOnlyWithBothFieldsAndF12IdleOtherwise) {
    TfrmConfirmacao d(nullptr, Verificador());
    d.show();
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Autorização para execução de procedimento"));
    EXPECT_EQ(d.lbDescTela->text(), QString::fromUtf8("Autorização"));
    EXPECT_EQ(d.focusWidget(), d.edUsuario);
    EXPECT_EQ(d.edSenha->echoMode(), QLineEdit::Password);
    EXPECT_EQ(d.edSenha->maxLength(), 6);
    struct Caso {
        const char* usuario;
        const char* senha;
        bool habilitado;
    };
    const Caso casos[] = {{"", "", false},
                          {"Gerente", "", false},
                          {"", "a1b2c3", false},
                          {"Gerente", "a1b2c3", true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.usuario) + "/" + c.senha);
        d.edUsuario->setText(QString::fromLatin1(c.usuario));
        d.edSenha->setText(QString::fromLatin1(c.senha));
        EXPECT_EQ(d.btConfirma->isEnabled(), c.habilitado);
        // isVisibleTo asks whether the label would show whenever the dialog does, so it follows
        // the flag set by AtualizarEstado and not the state of the screen.
        EXPECT_EQ(d.imgFecha->isVisibleTo(&d), !c.habilitado);
        EXPECT_EQ(d.imgAberto->isVisibleTo(&d), c.habilitado);
        if (!c.habilitado) {
            // With an incomplete pair F12 must do nothing at all: the dialog stays open, and the
            // empty list shows that the refusal message was not reached either.
            QTest::keyClick(d.edUsuario, Qt::Key_F12);
            EXPECT_TRUE(d.isVisible());
            EXPECT_TRUE(janelas_->Dialogos.isEmpty());
        }
    }
    // The limit of six characters also cuts text set by code: of seven digits the last is dropped.
    d.edSenha->setText(QStringLiteral("1234567"));
    EXPECT_EQ(d.edSenha->text(), QStringLiteral("123456"));
}

// Each pair misses in one respect only: the last character of the code, the case of the name,
// another name, the case of the code. Both fields are therefore compared with case.
TEST_F(FrmConfirmacao, AWrongPairIsRefusedAndTheDialogStaysOpen) {
    TfrmConfirmacao d(nullptr, Verificador());
    d.show();
    const struct {
        const char* usuario;
        const char* senha;
    } casos[] = {
        {"Gerente", "a1b2c4"}, {"gerente", "a1b2c3"}, {"Outro", "a1b2c3"}, {"Gerente", "A1B2C3"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.usuario);
        // Cleared on every round so that Erros() holds only the message of this attempt; otherwise
        // the second round would already find two.
        janelas_->Dialogos.clear();
        d.edUsuario->setText(QString::fromLatin1(c.usuario));
        d.edSenha->setText(QString::fromLatin1(c.senha));
        QTest::keyClick(d.edSenha, Qt::Key_F12);
        EXPECT_EQ(Erros(), QStringList{QString::fromUtf8("Erro, usuário ou senha inválida.")});
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.edUsuario->text(), QString::fromLatin1(c.usuario));
        EXPECT_EQ(d.edSenha->text(), QString::fromLatin1(c.senha));
    }
}

TEST_F(FrmConfirmacao, TheRightPairAcceptsAndTheCloseBoxCancels) {
    // The action is registered before Confirmacao is called, because exec blocks until the dialog
    // ends and nothing after it could type into the fields.
    testsupport::QuandoModal<TfrmConfirmacao>([](TfrmConfirmacao& d) {
        QTest::keyClicks(d.edUsuario, QStringLiteral("Gerente"));
        QTest::keyClicks(d.edSenha, QStringLiteral("a1b2c3"));
        QTest::keyClick(d.edSenha, Qt::Key_F12);
    });
    EXPECT_EQ(TfrmConfirmacao::Confirmacao(nullptr, Verificador()), QDialog::Accepted);
    EXPECT_TRUE(janelas_->Dialogos.isEmpty());

    testsupport::QuandoModal<TfrmConfirmacao>([](TfrmConfirmacao& d) {
        QTest::keyClicks(d.edUsuario, QStringLiteral("Gerente"));
        // Closes with only the name typed, which takes the path through closeEvent and must give
        // the same result as the cancel button tested next.
        d.close();
    });
    EXPECT_EQ(TfrmConfirmacao::Confirmacao(nullptr, Verificador()), QDialog::Rejected);

    testsupport::QuandoModal<TfrmConfirmacao>([](TfrmConfirmacao& d) { d.btCancela->click(); });
    EXPECT_EQ(TfrmConfirmacao::Confirmacao(nullptr, Verificador()), QDialog::Rejected);
}

TEST_F(FrmConfirmacao, TheCodeIsStoredEncryptedAndNothingConfiguredNeverConfirms) {
    QFile f(pasta_.filePath(QStringLiteral("xmlexport.ini")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Reads the raw bytes, so the test sees what is really on disk: the user name is readable, the
    // code is not.
    const QByteArray ini = f.readAll();
    f.close();
    EXPECT_TRUE(ini.contains("[AUTORIZACAO]"));
    EXPECT_TRUE(ini.contains("Usuario=Gerente"));
    EXPECT_FALSE(ini.contains("a1b2c3"));
    EXPECT_TRUE(ConferirAutorizacao(QStringLiteral("Gerente"), QStringLiteral("a1b2c3"), kChave));
    // Another installation's key does not read it.
    EXPECT_FALSE(ConferirAutorizacao(QStringLiteral("Gerente"), QStringLiteral("a1b2c3"),
                                     QByteArray(54, 'z')));
    // A code typed in clear into the file is no configured code.
    ConfigINI().WriteString(QStringLiteral("AUTORIZACAO"), QStringLiteral("Senha"),
                            QStringLiteral("a1b2c3"));
    // The pair passed a few steps earlier with this same key; only the stored value changed, so a
    // plain text in its place is rejected even when it equals the typed code.
    EXPECT_FALSE(ConferirAutorizacao(QStringLiteral("Gerente"), QStringLiteral("a1b2c3"), kChave));
    // Nothing configured: not even two empty texts pass.
    UsarArquivoConfigINI(pasta_.filePath(QStringLiteral("vazio.ini")));
    EXPECT_FALSE(ConferirAutorizacao(QString(), QString(), kChave));
    // The pair saved in the first file does not carry over once another file is selected.
    EXPECT_FALSE(ConferirAutorizacao(QStringLiteral("Gerente"), QStringLiteral("a1b2c3"), kChave));
}

}  // namespace
