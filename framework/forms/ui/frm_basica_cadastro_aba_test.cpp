/*
 * Drives the register tab with key events and button clicks and checks what reaches its two
 * handlers. The fixture counts the calls and makes the save fail on demand, while a TExibidorTeste
 * takes the place of the message display and records the dialogs for inspection. Two further tests
 * build a tab of their own, since they need fields on the page before it is shown.
 */
#include "framework/forms/ui/frm_basica_cadastro_aba.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/base/recusa.h"
#include "platform/db/errors.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

namespace framework {
namespace {

class CadastroAbaTest : public ::testing::Test {
protected:
    void SetUp() override {
        exibidor = std::make_shared<TExibidorTeste>();
        TMensagemControl::DefinirExibidor(exibidor);
        aba.ConfigurarAcoes([this] { Salvar(); }, [this] { ++cancelados; });
        aba.show();
    }
    // Detaches the recorder, so that the shared display does not carry over into the next test.
    void TearDown() override { TMensagemControl::DefinirExibidor(nullptr); }
    // Counts before it throws, so that salvos also shows an attempt that failed. If several
    // switches are on, erro wins over recusa and recusa over outro.
    void Salvar() {
        ++salvos;
        if (erro)
            throw platform::db::DbError(erroTexto);
        if (recusa)
            throw platform::base::ERecusa(erroTexto);
        if (outro)
            throw std::runtime_error("outro");
    }
    std::shared_ptr<TExibidorTeste> exibidor;
    TfrmBasicaCadastroAba aba;
    int salvos = 0;
    int cancelados = 0;
    bool erro = false;
    bool recusa = false;
    bool outro = false;
    QString erroTexto;
};

TEST_F(CadastroAbaTest, F12SavesAndEscCancelsOnlyThroughEnabledButtons) {
    EXPECT_EQ(aba.btConfirma->text(), "Salvar");
    QTest::keyClick(&aba, Qt::Key_F12);
    EXPECT_EQ(salvos, 1);
    // From here btConfirma is disabled, so the second F12 must leave the count at 1.
    aba.MarcarIndeterminado("sem resposta");
    EXPECT_FALSE(aba.SalvarHabilitado());
    QTest::keyClick(&aba, Qt::Key_F12);
    EXPECT_EQ(salvos, 1);
    EXPECT_EQ(aba.btCancela->text(), "Encerrar sem confirmar");
    EXPECT_EQ(aba.lblMensagem->text(), "sem resposta");
    // Nothing was typed, so Esc cancels without the confirmation question.
    QTest::keyClick(&aba, Qt::Key_Escape);
    EXPECT_EQ(cancelados, 1);
}

TEST(CadastroAbaDigitacao, F12TakesWhatIsStillBeingTypedInTheFocusedField) {
    // The field's value is written when its typing ends (Tab, a click elsewhere): F12 pressed
    // in it saves with what was typed, as a click on "Salvar" would.
    TfrmBasicaCadastroAba aba;
    auto* nome = new QLineEdit(aba.tbsDados);
    (new QVBoxLayout(aba.tbsDados))->addWidget(nome);
    QString gravado, salvo;
    QObject::connect(nome, &QLineEdit::editingFinished, [&] { gravado = nome->text(); });
    aba.ConfigurarAcoes([&] { salvo = gravado; }, [] {});
    aba.show();
    // Keyboard focus needs an active window, and F12 completes the field that holds the focus.
    aba.activateWindow();
    QApplication::setActiveWindow(&aba);
    nome->setFocus();
    QTest::keyClicks(nome, "ANA");
    QTest::keyClick(nome, Qt::Key_F12);
    EXPECT_EQ(salvo, "ANA");
}

TEST_F(CadastroAbaTest, DatabaseErrorsOfTheSaveBecomeTheValidationWarning) {
    erro = true;
    erroTexto = QString::fromUtf8("Descrição já cadastrada.");
    aba.ExibirMensagem("antes");
    aba.btConfirma->click();
    ASSERT_EQ(exibidor->Dialogos.size(), 1);
    EXPECT_EQ(exibidor->Dialogos.at(0).Titulo, QString::fromUtf8("Validação do cadastro"));
    ASSERT_TRUE(exibidor->Dialogos.at(0).Estruturada.has_value());
    EXPECT_EQ(exibidor->Dialogos.at(0).Estruturada->Descricao, erroTexto);
    EXPECT_EQ(exibidor->Dialogos.at(0).Estruturada->Orientacao, kOrientacaoValidacaoCadastro);
    // The notice clears the text set by ExibirMensagem above.
    EXPECT_TRUE(aba.lblMensagem->text().isEmpty());

    // A blank message shows nothing; other exceptions reach the caller.
    erroTexto = "  ";
    aba.btConfirma->click();
    // Still the one dialog from the first save: two spaces trim to nothing.
    EXPECT_EQ(exibidor->Dialogos.size(), 1);
    erro = false;
    outro = true;
    EXPECT_THROW(aba.btConfirma->click(), std::runtime_error);
}

TEST_F(CadastroAbaTest, ARefusalOfTheSaveBecomesTheValidationWarning) {
    recusa = true;
    erroTexto = QString::fromUtf8("Informe o código do município.");
    aba.btConfirma->click();
    // The handler did run; it is the refusal thrown inside it that becomes the dialog.
    EXPECT_EQ(salvos, 1);
    ASSERT_EQ(exibidor->Dialogos.size(), 1);
    EXPECT_EQ(exibidor->Dialogos.at(0).Titulo, QString::fromUtf8("Validação do cadastro"));
    ASSERT_TRUE(exibidor->Dialogos.at(0).Estruturada.has_value());
    EXPECT_EQ(exibidor->Dialogos.at(0).Estruturada->Descricao, erroTexto);
}

}  // namespace
}  // namespace framework

namespace framework {
namespace {

// A record tab whose body starts with a read-only code and a search button: the focus goes
// to the first field that takes typing.
TEST(CadastroAbaFoco, OpensOnTheFirstEditableField) {
    TfrmBasicaCadastroAba aba;
    auto* codigo = new QLineEdit(aba.tbsDados);
    codigo->setReadOnly(true);
    auto* buscar = new QPushButton(QStringLiteral("..."), aba.tbsDados);
    auto* nome = new QLineEdit(aba.tbsDados);
    auto* l = new QVBoxLayout(aba.tbsDados);
    l->addWidget(codigo);
    l->addWidget(buscar);
    l->addWidget(nome);
    // No field is given the focus by hand: showing the tab has to pick it, passing over codigo and
    // buscar.
    aba.show();
    EXPECT_EQ(aba.focusWidget(), nome);
}

}  // namespace
}  // namespace framework
