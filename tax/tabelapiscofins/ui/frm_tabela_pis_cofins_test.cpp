#include "tax/tabelapiscofins/ui/frm_tabela_pis_cofins.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/session/store/usuario.h"
#include "framework/shell/ui/frm_principal_abas.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/exibidor_teste.h"
#include "tax/mensagemfiscal/ui/frm_mensagem.h"
#include "tax/tipotributacao/ui/frm_tipo_tributacao.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tax {
namespace {

using T = TTributoPisCofins;

// Each test gets a new database and dialog recorder, so counts of rows and dialogs start from
// zero.
class TelasTabelasTest : public ::testing::Test {
protected:
    void SetUp() override {
        banco = std::make_unique<framework::teste::BancoSessao>();
        exibidor = std::make_shared<framework::TExibidorTeste>();
        // The recorder is installed globally; without it a message would go to a real dialog and
        // the test would wait for an answer.
        framework::TMensagemControl::DefinirExibidor(exibidor);
    }
    void TearDown() override {
        // Session and recorder are global, so both are reset here, before the next test sets up
        // its own.
        framework::EncerrarUsuarioSessao();
        framework::TMensagemControl::DefinirExibidor(nullptr);
    }
    // Needed only where a window is opened from the menu, because AbrirPeloMenu asks for the
    // rights of the session's user. The layout file is placed in the test's folder, away from the
    // user's own.
    void EntrarComoMaster() {
        const int chefe = banco->InserirUsuario("CHEFE", "00", "M");
        framework::CriarUsuarioSessao();
        framework::UsuarioSessao().SetArquivoLayout(banco->Pasta() + QStringLiteral("/layout.ini"));
        framework::IniciarUsuarioSessao(chefe);
    }
    std::unique_ptr<framework::teste::BancoSessao> banco;
    std::shared_ptr<framework::TExibidorTeste> exibidor;
};

TEST_F(TelasTabelasTest, ASecondTabIsOfferedOnlyForAWindowOfTheSameTax) {
    EntrarComoMaster();
    framework::TfrmPrincipalAbas principal;
    // The first window of a tax has no other to offer, so it opens without a dialog.
    auto* pis =
        TfrmTabelaPisCofinsManutencaoAba::AbrirPeloMenu(&principal, "btnTabelaPIS", T::tpcPis);
    ASSERT_NE(pis, nullptr);
    EXPECT_TRUE(pis->windowTitle().startsWith("Tabelas de PIS"));
    EXPECT_EQ(exibidor->Dialogos.size(), 0);

    // Only a PIS window is open: COFINS opens at once.
    auto* cofins = TfrmTabelaPisCofinsManutencaoAba::AbrirPeloMenu(&principal, "btnTabelaCOFINS",
                                                                   T::tpcCofins);
    ASSERT_NE(cofins, nullptr);
    EXPECT_EQ(cofins->Tributo(), T::tpcCofins);
    EXPECT_TRUE(cofins->windowTitle().startsWith("Tabelas de COFINS"));
    EXPECT_EQ(exibidor->Dialogos.size(), 0) << "a window of the other tax does not count";
    EXPECT_EQ(principal.QuantidadeAbasTrabalho(), 2);

    // PIS again: the open-tab choice; using the open tab opens nothing new.
    exibidor->ResponderDialogo(framework::mrYes);
    // Null here means the user took the open tab: one dialog was shown and the number of tabs has
    // not changed.
    EXPECT_EQ(
        TfrmTabelaPisCofinsManutencaoAba::AbrirPeloMenu(&principal, "btnTabelaPIS", T::tpcPis),
        nullptr);
    ASSERT_EQ(exibidor->Dialogos.size(), 1);
    EXPECT_EQ(principal.QuantidadeAbasTrabalho(), 2);

    // Without a right for the item nothing opens.
    framework::EncerrarUsuarioSessao();
    EXPECT_EQ(
        TfrmTabelaPisCofinsManutencaoAba::AbrirPeloMenu(&principal, "btnTabelaPIS", T::tpcPis),
        nullptr);
}

TEST_F(TelasTabelasTest, TheNatureEditorFollowsTheCST) {
    // The natures list different CSTs, so selecting "04" must show the first and hide the second.
    // Neither lists 07, the CST of a new record.
    banco->Exec(
        "insert into TB_NATUREZA_RECEITA_PIS_COFINS (ID_NATUREZA, TABELA, CODIGO, "
        "DESCRICAO, CST) values (1, '4.3.13', '101', 'Natureza A', '04,06')");
    banco->Exec(
        "insert into TB_NATUREZA_RECEITA_PIS_COFINS (ID_NATUREZA, TABELA, CODIGO, "
        "DESCRICAO, CST) values (2, '4.3.10', '102', 'Natureza B', '02')");
    std::unique_ptr<TfrmTabelaPisCofinsManutencaoAba> j(new TfrmTabelaPisCofinsManutencaoAba);
    // Opened directly with all rights, which needs no session or main window.
    j->Abrir(T::tpcCofins, framework::TPermissoesCadastroSimples::Todas(), false);
    j->cad_Novo->trigger();
    auto* aba = dynamic_cast<TfrmTabelaPisCofinsCadastroAba*>(j->CadastroExibido());
    ASSERT_NE(aba, nullptr);
    EXPECT_EQ(aba->cbCST->currentData().toString(), "07") << "a new row starts with CST 07";
    EXPECT_TRUE(aba->cbNatureza->isEnabled());
    EXPECT_EQ(aba->lbNatureza->text(), "Natureza da receita *");
    // The one entry is the blank one, so the field is required while there is nothing to choose.
    EXPECT_EQ(aba->cbNatureza->count(), 1) << "no nature lists 07";

    aba->cbCST->setCurrentIndex(aba->cbCST->findData("04"));
    EXPECT_EQ(aba->cbNatureza->count(), 2);
    // Index 0 is the blank entry, so the first matching nature is at index 1.
    EXPECT_EQ(aba->cbNatureza->itemData(1).toInt(), 1);
    aba->cbNatureza->setCurrentIndex(1);
    aba->edDescricao->setText("Monofásico");
    EXPECT_EQ(aba->Ler().NaturezaReceita, 1);

    aba->cbCST->setCurrentIndex(aba->cbCST->findData("01"));
    EXPECT_FALSE(aba->cbNatureza->isEnabled());
    EXPECT_EQ(aba->lbNatureza->text(), "Natureza da receita");
    // The tab reports 0 for CST 01 although nature 1 was selected a moment before.
    EXPECT_EQ(aba->Ler().NaturezaReceita, 0) << "the nature is cleared";

    // Going back to 04 rebuilds the list at the blank entry, so the nature has to be picked again
    // before confirming.
    aba->cbCST->setCurrentIndex(aba->cbCST->findData("04"));
    aba->cbNatureza->setCurrentIndex(1);
    aba->btConfirma->click();
    // The editor closes only when the record is accepted, so a null here shows that validation and
    // saving passed.
    EXPECT_EQ(j->CadastroExibido(), nullptr);
    EXPECT_EQ(banco->Scalar("select ID_NATUREZA from TB_CONFIG_COFINS").toInt(), 1);
    // The window was opened for COFINS, so the PIS table has to stay empty.
    EXPECT_EQ(banco->Scalar("select count(*) from TB_CONFIG_PIS").toInt(), 0);
}

// Follows one new tax type from a taxed to an exempt situation and checks which fields open, which
// are reset and what is stored.
TEST_F(TelasTabelasTest, TheTaxTypeTabOpensICMSAndBaseOnlyWhereTheyApply) {
    // Inserts the situation or updates it if the database already has it, so SIT_TRIBUTA has a
    // known value either way.
    banco->Exec(
        "update or insert into TBSITTRIBUTARIA (SIT_IDSITTRIBUTARIA, SIT_DESCRICAO, SIT_TRIBUTA) "
        "values ('T', 'TRIBUTADO', 'S') matching (SIT_IDSITTRIBUTARIA)");
    banco->Exec(
        "update or insert into TBSITTRIBUTARIA (SIT_IDSITTRIBUTARIA, SIT_DESCRICAO, SIT_TRIBUTA) "
        "values ('I', 'ISENTO', 'N') matching (SIT_IDSITTRIBUTARIA)");
    std::unique_ptr<TfrmTipoTributacaoManutencaoAba> j(
        TfrmTipoTributacaoManutencaoAba::AbrirJanela<TfrmTipoTributacaoManutencaoAba>(
            nullptr, framework::TPermissoesCadastroSimples::Todas(), false));
    // The unique_ptr owns the window; if closing it deleted it as well, it would be destroyed
    // twice.
    j->setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(j->Origens.RecordCount(), 9);
    j->cad_Novo->trigger();
    auto* aba = dynamic_cast<TfrmTipoTributacaoCadastroAba*>(j->CadastroExibido());
    ASSERT_NE(aba, nullptr);
    EXPECT_EQ(aba->cbSituacao->currentData().toString(), "T");
    EXPECT_TRUE(aba->edICMS->isEnabled());
    EXPECT_DOUBLE_EQ(aba->edICMS->value(), 7.0);
    EXPECT_FALSE(aba->edBaseCalculo->isEnabled()) << "CST B 00 keeps the full base";
    // CST B 20 opens the calculation base, which 00 keeps closed.
    aba->cbCSTB->setCurrentIndex(aba->cbCSTB->findData("20"));
    EXPECT_TRUE(aba->edBaseCalculo->isEnabled());
    aba->edBaseCalculo->setValue(61.11);
    // Choosing a situation that is not taxed closes the ICMS field and sets it to 0, but must
    // leave the base entered before.
    aba->cbSituacao->setCurrentIndex(aba->cbSituacao->findData("I"));
    EXPECT_FALSE(aba->edICMS->isEnabled());
    EXPECT_DOUBLE_EQ(aba->edICMS->value(), 0.0);
    EXPECT_TRUE(aba->edICME->isEnabled()) << "ICME is not affected";
    aba->edDescricao->setText(QString::fromUtf8("Isento com redução"));
    aba->btConfirma->click();
    EXPECT_EQ(j->CadastroExibido(), nullptr);
    // The value is cast to text so that the stored decimals are compared exactly, with no
    // floating-point rounding.
    EXPECT_EQ(
        banco->Scalar("select cast(TPT_ICME as varchar(20)) from TBTIPOTRIBUTACAO").toString(),
        "0.0000")
        << "situation I stores no ICME";
    EXPECT_EQ(banco->Scalar("select cast(TPT_BASECALCULO as varchar(20)) from TBTIPOTRIBUTACAO")
                  .toString(),
              "61.1100");
}

TEST_F(TelasTabelasTest, TheMessageMemoTakesThreeHundredCharacters) {
    std::unique_ptr<TfrmMensagemManutencaoAba> j(
        TfrmMensagemManutencaoAba::AbrirJanela<TfrmMensagemManutencaoAba>(
            nullptr, framework::TPermissoesCadastroSimples::Todas(), false));
    j->setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(j->windowTitle(), "Mensagens Fiscais");
    EXPECT_FALSE(j->pnBusca->isVisibleTo(j.get())) << "no search fields";
    j->cad_Novo->trigger();
    auto* aba = dynamic_cast<TfrmMensagemCadastroAba*>(j->CadastroExibido());
    ASSERT_NE(aba, nullptr);
    // One character more than the limit: the memo cuts the text to 300 as it is set, before any
    // saving.
    aba->edMensagem->setPlainText(QString(301, 'M'));
    EXPECT_EQ(aba->edMensagem->toPlainText().size(), 300);
    aba->btConfirma->click();
    EXPECT_EQ(j->CadastroExibido(), nullptr);
    // Counts characters in the table, so a second cut on the way to the database would show here.
    EXPECT_EQ(banco->Scalar("select char_length(MSG_MENSAGEM) from TBMENSAGEMNF").toInt(), 300);
}

}  // namespace
}  // namespace tax
