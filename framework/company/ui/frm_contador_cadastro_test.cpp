/*
 * Drives the accountant dialog with simulated keystrokes and clicks, then checks the TB_CONTADOR
 * row, the messages raised and the state of the confirm button. The fixture opens a session
 * database for each test after the message service is set up, and closes it first. Where a test
 * needs something that can be saved, Preencher types a complete accountant and the test then
 * changes what it is about. Messages are read from janelas_->Dialogos, so a test that confirms
 * twice clears that list in between.
 */
#include "framework/company/ui/frm_contador_cadastro.h"

#include "framework/testing/servico_teste.h"
#include "framework/testing/banco_sessao_teste.h"
#include "platform/fxutil/cpf_cnpj.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace framework {
namespace {

// The check digits are computed, giving 11 digits that pass validation; the signature test relies
// on that length in its "11:" prefix.
const QString kCPF =
    QStringLiteral("123456789") + platform::fxutil::CalcularDigitosCPF("123456789");

// Tests rely on the database starting without an accountant: the first dialog opens as an
// insertion, and a refused save must leave zero rows.
class ContadorCadastroTest : public ServicoMensagensTest {
protected:
    void SetUp() override {
        ServicoMensagensTest::SetUp();
        banco_ = std::make_unique<teste::BancoSessao>();
    }
    void TearDown() override {
        // Released before the base class tears down, the reverse of the order in SetUp.
        banco_.reset();
        ServicoMensagensTest::TearDown();
    }

    // Types with key events instead of setText, so the text takes the same path as a user's
    // typing. The old content is deleted first, so an empty texto just clears the field.
    static void Digitar(QLineEdit* campo, const QString& texto) {
        campo->selectAll();
        QTest::keyClick(campo, Qt::Key_Delete);
        // In a masked editor the first character must land in the first position of the mask,
        // wherever the deletion left the cursor.
        campo->setCursorPosition(0);
        QTest::keyClicks(campo, texto);
    }
    static void EscolherUF(TfrmContadorCadastro& f, const QString& uf) {
        // The items carry the state's abbreviation as data; one that is not in the list gives
        // index -1, which deselects the state.
        f.UF->setCurrentIndex(f.UF->findData(uf));
    }
    // A complete accountant typed into the dialog.
    static void Preencher(TfrmContadorCadastro& f) {
        Digitar(f.Editor(TCampoContador::ctNome), "MARIA CONTADORA");
        Digitar(f.Editor(TCampoContador::ctCPF), kCPF);
        Digitar(f.Editor(TCampoContador::ctCRC), "MG-012345/O");
        Digitar(f.Editor(TCampoContador::ctEndereco), "RUA DOS CONTADORES");
        Digitar(f.Editor(TCampoContador::ctNumero), "100");
        Digitar(f.Editor(TCampoContador::ctBairro), "CENTRO");
        // The state comes before the city, because choosing it clears the city and reloads the
        // list searched on the next line.
        EscolherUF(f, "MG");
        f.CIDADE->setCurrentIndex(f.CIDADE->findText("Belo Horizonte"));
        // This postal code has to belong to MG: the CepDeOutroEstado case shows that one from
        // another state is refused.
        Digitar(f.Editor(TCampoContador::ctCEP), "30110000");
        Digitar(f.Editor(TCampoContador::ctFone), "3133334444");
        Digitar(f.Editor(TCampoContador::ctEmail), "maria@exemplo.com.br");
    }
    int Linhas() { return banco_->Scalar("select count(*) from TB_CONTADOR").toInt(); }
    QStringList Erros() const {
        QStringList r;
        for (const auto& d : janelas_->Dialogos) {
            r << d.Mensagem;
        }
        return r;
    }

    // Held by pointer so that its lifetime fits inside the base fixture's set-up and tear-down.
    std::unique_ptr<teste::BancoSessao> banco_;
};

TEST_F(ContadorCadastroTest, NewAccountantIsInsertedAndReopensUnchanged) {
    {
        // This dialog ends with its scope, so the values checked in the second one can only come
        // from the saved row.
        TfrmContadorCadastro f;
        f.show();
        // A new accountant opens being inserted: the confirm button is available at once.
        EXPECT_TRUE(f.btConfirma->isEnabled());
        EXPECT_EQ(f.btConfirma->text(), "Confirmar");
        Preencher(f);
        f.btConfirma->click();
        EXPECT_TRUE(Erros().isEmpty()) << qPrintable(Erros().join('\n'));
        EXPECT_EQ(f.result(), QDialog::Accepted);
    }
    EXPECT_EQ(banco_->Scalar("select ID_CONTADOR from TB_CONTADOR").toInt(), 1);
    // Masked fields are stored as digits.
    EXPECT_EQ(banco_->Scalar("select CPF from TB_CONTADOR").toString(), kCPF);
    EXPECT_EQ(banco_->Scalar("select CEP from TB_CONTADOR").toString(), "30110000");
    EXPECT_EQ(banco_->Scalar("select FONE from TB_CONTADOR").toString(), "3133334444");
    EXPECT_EQ(banco_->Scalar("select CIDADE from TB_CONTADOR").toString(), "Belo Horizonte");

    TfrmContadorCadastro f;
    f.show();
    EXPECT_EQ(f.Editor(TCampoContador::ctNome)->text(), "MARIA CONTADORA");
    // Compared through DadosEditados, which gives bare digits, while the editor's own text goes
    // through the mask.
    EXPECT_EQ(f.DadosEditados()[TCampoContador::ctCPF], kCPF);
    EXPECT_EQ(f.CIDADE->currentText(), "Belo Horizonte");
    // Unchanged: nothing to confirm until the user edits.
    EXPECT_FALSE(f.btConfirma->isEnabled());
    Digitar(f.Editor(TCampoContador::ctNumero), "200");
    EXPECT_TRUE(f.btConfirma->isEnabled());
    f.btConfirma->click();
    EXPECT_EQ(banco_->Scalar("select NUMERO from TB_CONTADOR").toString(), "200");
    // The second save must update the existing row and not add another.
    EXPECT_EQ(Linhas(), 1);
}

TEST_F(ContadorCadastroTest, ChangingTheStateClearsTheCityAndReloadsTheList) {
    TfrmContadorCadastro f;
    f.show();
    EscolherUF(f, "MG");
    f.CIDADE->setCurrentIndex(f.CIDADE->findText("Belo Horizonte"));
    ASSERT_EQ(f.DadosEditados()[TCampoContador::ctCidade], "Belo Horizonte");
    EscolherUF(f, "SP");
    EXPECT_TRUE(f.DadosEditados()[TCampoContador::ctCidade].isEmpty());
    EXPECT_GE(f.CIDADE->findText("Campinas"), 0);
    // findText gives -1 for a missing text, so this proves that the list was replaced and not just
    // extended.
    EXPECT_LT(f.CIDADE->findText("Belo Horizonte"), 0);
    // The same state chosen again keeps the cleared city empty.
    EscolherUF(f, "SP");
    EXPECT_TRUE(f.DadosEditados()[TCampoContador::ctCidade].isEmpty());
}

// One refused change to an otherwise complete accountant. Foco can differ from Campo: the blank
// CRC case expects the focus on ctNome.
struct TCasoRecusa {
    const char* Nome;
    TCampoContador Campo;  // the field changed from the complete accountant
    const char* Valor;
    const char* Mensagem;  // the start of the message
    TCampoContador Foco;
};

class ContadorRecusado : public ContadorCadastroTest,
                         public ::testing::WithParamInterface<TCasoRecusa> {};

TEST_P(ContadorRecusado, ShowsTheErrorFocusesTheFieldAndWritesNothing) {
    const TCasoRecusa& caso = GetParam();
    TfrmContadorCadastro f;
    f.show();
    // A widget only reports hasFocus inside the active window, so the focus check below depends on
    // this.
    QApplication::setActiveWindow(&f);
    Preencher(f);
    Digitar(f.Editor(caso.Campo), QString::fromUtf8(caso.Valor));
    f.btConfirma->click();
    // Stops the test on a mismatch, since the next lines read element 0.
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    EXPECT_TRUE(janelas_->Dialogos.at(0).Mensagem.startsWith(QString::fromUtf8(caso.Mensagem)))
        << qPrintable(janelas_->Dialogos.at(0).Mensagem);
    EXPECT_TRUE(f.Editor(caso.Foco)->hasFocus());
    EXPECT_NE(f.result(), QDialog::Accepted);
    EXPECT_TRUE(f.btConfirma->isEnabled());
    EXPECT_EQ(Linhas(), 0);
}

// The invalid documents differ from valid ones only in the check digits: 123456789 needs 09 and
// gets 00, and 112223330001 needs 81 and gets 00. The postal code 01001000 is from São Paulo,
// while Preencher chooses MG. The last argument names each case after Nome, which must therefore
// be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Casos, ContadorRecusado,
    ::testing::Values(
        TCasoRecusa{"CpfVazio", TCampoContador::ctCPF, "", "", TCampoContador::ctNome},
        TCasoRecusa{"CrcVazio", TCampoContador::ctCRC, " ", "", TCampoContador::ctNome},
        TCasoRecusa{"CpfInvalido", TCampoContador::ctCPF, "12345678900", "CPF digitado inválido.",
                    TCampoContador::ctCPF},
        TCasoRecusa{"CnpjInvalido", TCampoContador::ctCNPJ, "11222333000100",
                    "CNPJ digitado inválido.", TCampoContador::ctCNPJ},
        TCasoRecusa{"CepDeOutroEstado", TCampoContador::ctCEP, "01001000",
                    "O CEP digitado não é válido. ", TCampoContador::ctCEP}),
    [](const auto& info) { return std::string(info.param.Nome); });

TEST_F(ContadorCadastroTest, RequiredFieldsAreNamedInTheMessage) {
    TfrmContadorCadastro f;
    f.show();
    Preencher(f);
    Digitar(f.Editor(TCampoContador::ctCPF), "");
    f.btConfirma->click();
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    EXPECT_TRUE(janelas_->Dialogos.at(0).Mensagem.contains("CPF"));
    // An empty CNPJ is accepted.
    janelas_->Dialogos.clear();
    // The refused dialog is corrected and confirmed again, so a refusal must leave it usable.
    Digitar(f.Editor(TCampoContador::ctCPF), kCPF);
    Digitar(f.Editor(TCampoContador::ctCNPJ), "");
    f.btConfirma->click();
    EXPECT_TRUE(janelas_->Dialogos.isEmpty()) << qPrintable(Erros().join('\n'));
    EXPECT_EQ(Linhas(), 1);
}

TEST_F(ContadorCadastroTest, AnAlphanumericCnpjIsTypedInCapitalsAndStored) {
    TfrmContadorCadastro f;
    f.show();
    Preencher(f);
    // The check digits 35 follow from 12ABC34501DE with each character counted as its ASCII code
    // minus 48, so A is 17. Lower-case input must therefore be raised before it is validated and
    // stored.
    Digitar(f.Editor(TCampoContador::ctCNPJ), "12abc34501de35");
    f.btConfirma->click();
    EXPECT_TRUE(janelas_->Dialogos.isEmpty()) << qPrintable(Erros().join('\n'));
    EXPECT_EQ(banco_->Scalar("select CNPJ from TB_CONTADOR").toString(), "12ABC34501DE35");
}

TEST_F(ContadorCadastroTest, SecondDialogOpenedBeforeTheFirstSaveIsRefused) {
    TfrmContadorCadastro primeiro;
    // Both dialogs take their reading while the table is empty, so once the first has saved, the
    // row no longer equals what the second one read.
    TfrmContadorCadastro segundo;
    Preencher(primeiro);
    primeiro.btConfirma->click();
    ASSERT_EQ(Linhas(), 1);
    Preencher(segundo);
    Digitar(segundo.Editor(TCampoContador::ctNome), "OUTRO CONTADOR");
    segundo.btConfirma->click();
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    EXPECT_EQ(janelas_->Dialogos.at(0).Mensagem,
              QString::fromUtf8("O cadastro do contador foi alterado em outra sessão. Reabra a "
                                "tela antes de gravar."));
    EXPECT_EQ(banco_->Scalar("select NOME from TB_CONTADOR").toString(), "MARIA CONTADORA");
}

TEST_F(ContadorCadastroTest, SignatureFollowsEditsAndReturnsAfterDiscard) {
    TfrmContadorCadastro f;
    Preencher(f);
    ASSERT_TRUE(f.GravarConfiguracao());
    // Saved inside the settings centre the dialog stays open.
    f.PrepararNaCentral();
    const QString original = f.AssinaturaDados();
    // Each text is preceded by its length: "1:1" is the one-character text 1, "15:" introduces the
    // 15 characters of MARIA CONTADORA and "11:" the CPF.
    EXPECT_TRUE(original.startsWith("1:115:MARIA CONTADORA11:" + kCPF)) << qPrintable(original);
    Digitar(f.Editor(TCampoContador::ctBairro), "SAVASSI");
    EXPECT_NE(f.AssinaturaDados(), original);
    f.DescartarAlteracoes();
    EXPECT_EQ(f.AssinaturaDados(), original);
    EXPECT_FALSE(f.btConfirma->isEnabled());
    // With nothing edited the confirm button is disabled and the save reports false.
    EXPECT_FALSE(f.GravarConfiguracao());

    // A discard must leave the dialog ready for another edit and save.
    Digitar(f.Editor(TCampoContador::ctBairro), "SAVASSI");
    EXPECT_TRUE(f.GravarConfiguracao());
    EXPECT_EQ(banco_->Scalar("select BAIRRO from TB_CONTADOR").toString(), "SAVASSI");
}

}  // namespace
}  // namespace framework
