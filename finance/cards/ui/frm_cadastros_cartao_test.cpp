// The card registries offscreen on a real database: a new card is a debit card and the link of
// pending networks is offered only to who may edit the cards; a new financial company starts
// in the company's UF and one matching city, and the UF filters the cities; the pending
// networks' tab links the current pair and "Vincular" waits for rows, and (on the test server,
// through the TCP relay) a link whose commit is lost leaves "Vincular" disabled.
#include "finance/cards/ui/frm_cadastros_cartao.h"
#include "finance/cards/ui/frm_configura_cartao.h"

#include "finance/cards/store/controle_cartao.h"
#include "finance/cards/store/rede_pendente.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection_definitions.h"
#include "testsupport/relay_tcp.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/session/store/usuario.h"
#include "framework/startup/core/config_ini.h"
#include "framework/startup/core/embaralhar_senha.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/ui/grade_dados.h"
#include "registrations/registries/ui/editores_registro.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace finance {
namespace {

using framework::TAcaoCadastroSimples;
using framework::TPermissoesCadastroSimples;

// Fixture shared by the window tests. SetUp builds a database, a recording message display and a
// logged-in user session; the tests then drive real windows and check the outcome through SQL on
// banco. The session, the display, the environment key and the commit hook live outside the
// fixture, so TearDown has to undo them or they would leak into the next test.
class CadastrosCartaoJanelaTest : public ::testing::Test {
protected:
    // The skips come before anything is created, so a skipped test leaves banco null, and TearDown
    // uses that as its sign that there is nothing to undo. The user row is inserted before the
    // session starts because the session is opened with that row's id.
    void SetUp() override {
        if (!QApplication::instance())
            GTEST_SKIP() << "needs the QApplication of the window tests";
        if (Modo() == testsupport::BancoTeste::Modo::Servidor &&
            !testsupport::BancoTeste::ServidorDisponivel())
            GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
        banco = std::make_unique<framework::teste::BancoSessao>(Modo());
        exibidor = std::make_shared<framework::TExibidorTeste>();
        framework::TMensagemControl::DefinirExibidor(exibidor);
        qputenv("BACKOFFICE_CHAVE_SENHAS", framework::teste::kChaveTeste.toUtf8());
        const int usuario = banco->InserirUsuario(QStringLiteral("CAIXA1"), QStringLiteral("x"),
                                                  QStringLiteral("M"));
        framework::CriarUsuarioSessao();
        // Keeps the layout file in the temporary directory, which is removed with the fixture.
        framework::UsuarioSessao().SetArquivoLayout(pasta.filePath("layout.ini"));
        framework::IniciarUsuarioSessao(usuario);
    }
    // GoogleTest calls this even when SetUp skipped, hence the test on banco.
    void TearDown() override {
        if (!banco)
            return;
        // An exception while closing the session is swallowed so that the three resets below still
        // run.
        try {
            framework::EncerrarUsuarioSessao();
        } catch (...) {
        }
        framework::TMensagemControl::DefinirExibidor(nullptr);
        qunsetenv("BACKOFFICE_CHAVE_SENHAS");
        // The server test's hook captures a local relay by reference. Clearing it here covers a
        // failed ASSERT that leaves the body before its own reset, which would otherwise leave a
        // dangling reference for a later test.
        DefinirAntesDeConfirmarCartao({});
    }
    // SetUp calls this rather than the constructor, so a derived fixture's override takes effect.
    virtual testsupport::BancoTeste::Modo Modo() const {
        return testsupport::BancoTeste::Modo::Embarcado;
    }
    // Opens a maintenance window without an owner, with full rights unless the test passes fewer.
    // The returned pointer owns the window, so delete-on-close is turned off; otherwise closing it
    // would destroy it a second time.
    template <class J>
    std::unique_ptr<J> Abrir(TPermissoesCadastroSimples p = TPermissoesCadastroSimples::Todas()) {
        std::unique_ptr<J> j(J::template AbrirJanela<J>(nullptr, p, true));
        j->setAttribute(Qt::WA_DeleteOnClose, false);
        return j;
    }

    // Declared first and therefore destroyed last, after the database and the display.
    QTemporaryDir pasta;
    std::unique_ptr<framework::teste::BancoSessao> banco;
    std::shared_ptr<framework::TExibidorTeste> exibidor;
};

TEST_F(CadastrosCartaoJanelaTest, CardsOpenAsDebitAndTheNetworkLinkNeedsTheEditRight) {
    auto cartoes = Abrir<TfrmCartaoManutencaoAba>();
    EXPECT_TRUE(cartoes->btnVincularRede->isVisible()) << "shown with the edit right";
    cartoes->cad_Novo->trigger();
    auto* aba = dynamic_cast<TfrmCartaoCadastroAba*>(cartoes->CadastroExibido());
    ASSERT_NE(aba, nullptr);
    EXPECT_EQ(aba->rgTipo->Valor(), "D");
    EXPECT_EQ(aba->edDescricao->maxLength(), 50);
    aba->edDescricao->setText("ELO");
    aba->btConfirma->click();
    // A card saved without choosing a terminal must store null, not 0, in the terminal column.
    EXPECT_EQ(banco
                  ->Scalar("select count(*) from TBCARTAO where CRT_DESCRICAO = 'ELO' and "
                           "CRT_TIPO = 'D' and CRT_IDCARTAOTERMINAL is null")
                  .toInt(),
              1);
    // Insert and delete rights are granted on purpose: the link depends on the edit right itself,
    // not on having some right to write.
    auto leitura = Abrir<TfrmCartaoManutencaoAba>(
        {TAcaoCadastroSimples::csIncluir, TAcaoCadastroSimples::csExcluir});
    EXPECT_FALSE(leitura->btnVincularRede->isVisible()) << "hidden without the edit right";
}

TEST_F(CadastrosCartaoJanelaTest, ANewCompanyStartsWhereTheCompanyIsAndTheUfFiltersCities) {
    // Updates company 1 if the row exists and inserts it otherwise, so the test does not depend on
    // what the database starts with.
    banco->Exec(
        "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_UF, EMP_CIDADE) values (1, "
        "'SC', 'BLUMENAU') matching (EMP_IDEMPRESA)");
    // Clears both states so that the item counts below are exact: SC gives the empty choice plus 2
    // cities, 3 in all, and PR gives the empty choice plus 1, 2 in all.
    banco->Exec("delete from TBCIDADE where CID_UF in ('SC', 'PR')");
    banco->Exec(
        "insert into TBCIDADE (CID_CODIBGE, CID_DESCRICAO, CID_UF) values (4202404, "
        "'BLUMENAU', 'SC')");
    banco->Exec(
        "insert into TBCIDADE (CID_CODIBGE, CID_DESCRICAO, CID_UF) values (4209102, "
        "'JOINVILLE', 'SC')");
    banco->Exec(
        "insert into TBCIDADE (CID_CODIBGE, CID_DESCRICAO, CID_UF) values (4106902, "
        "'CURITIBA', 'PR')");
    auto financeiras = Abrir<TfrmCartaoFinanceiraManutencaoAba>();
    financeiras->cad_Novo->trigger();
    auto* aba = dynamic_cast<TfrmCartaoFinanceiraCadastroAba*>(financeiras->CadastroExibido());
    ASSERT_NE(aba, nullptr);
    EXPECT_EQ(aba->edUF->currentText(), "SC");
    EXPECT_EQ(aba->edMunicipio->CodigoInteiro(), 4202404);
    EXPECT_EQ(aba->edMunicipio->count(), 3) << "the empty choice and the two cities of SC";

    // Changing the UF must drop the selected BLUMENAU as well as reload the list, or the record
    // could pair PR with a city of SC.
    aba->edUF->setCurrentText("PR");
    EXPECT_EQ(aba->edMunicipio->CodigoInteiro(), 0) << "the city cleared";
    EXPECT_EQ(aba->edMunicipio->count(), 2);
    EXPECT_EQ(aba->edMunicipio->itemText(1), "CURITIBA");
    aba->edUF->setCurrentIndex(0);
    EXPECT_FALSE(aba->edMunicipio->isEnabled()) << "no UF, no city";

    // The UF goes first because the city list holds just the cities of the chosen UF; with the
    // empty UF the field is disabled and has no CURITIBA to select.
    aba->edUF->setCurrentText("PR");
    aba->edMunicipio->Selecionar(4106902);
    aba->edRazaoSocial->setText("ADQUIRENTE SA");
    aba->edCNPJ->setText("01425787000104");
    aba->edIE->setText("ISENTO");
    aba->edEndereco->setText("RUA XV");
    aba->edNumero->setText("10");
    aba->edBairro->setText("CENTRO");
    aba->btConfirma->click();
    EXPECT_EQ(banco
                  ->Scalar("select count(*) from TBCARTAOFINANCEIRA where ID = 1 and CNPJ = "
                           "'01425787000104' and UF = 'PR' and COD_MUN = 4106902")
                  .toInt(),
              1)
        << "the first company, the CNPJ's digits";
}

TEST_F(CadastrosCartaoJanelaTest, ThePendingNetworksTabLinksTheCurrentPair) {
    {
        // Opened while there are neither pending pairs nor cards, and destroyed by the block
        // before the rows are inserted.
        TfrmCartaoRedePendente vazia;
        vazia.Abrir();
        EXPECT_FALSE(vazia.btConfirma->isEnabled()) << "no pending network, no card";
        EXPECT_EQ(vazia.btConfirma->text(), "Vincular");
    }
    // The fixed key 3 lets the last check tell exactly which card was linked.
    banco->Exec(
        "insert into TBCARTAO (CRT_IDCARTAO, CRT_DESCRICAO, CRT_TIPO) values (3, 'VISA', "
        "'C')");
    banco->Exec(
        "insert into TB_PDV_CARTAO_REDE_PENDENTE (MEIO, REDE, CNPJ, MOTIVO) values "
        "('CREDITO', 'STONE', '16501555000157', 'SEM VINCULO')");
    banco->Exec(
        "insert into TB_PDV_CARTAO_REDE_PENDENTE (MEIO, REDE, CNPJ, MOTIVO) values "
        "('DEBITO', 'CIELO', '01027058000191', 'SEM VINCULO')");
    TfrmCartaoRedePendente aba;
    aba.Abrir();
    ASSERT_TRUE(aba.btConfirma->isEnabled());
    ASSERT_EQ(aba.Pendencias.RecordCount(), 2);
    // Vincular works on the current row, so the cursor is placed explicitly. The CREDITO pair is
    // expected first, which the final query confirms by finding card 3 under that MEIO.
    aba.Pendencias.First();
    aba.edCartao->setCurrentIndex(aba.edCartao->findText("VISA"));
    aba.Vincular();
    EXPECT_EQ(aba.Pendencias.RecordCount(), 1) << "the linked pair left the list";
    ASSERT_FALSE(exibidor->Dialogos.isEmpty());
    EXPECT_EQ(exibidor->Dialogos.last().Titulo, QString::fromUtf8("Vínculo de rede"));
    EXPECT_EQ(
        banco->Scalar("select CRT_IDCARTAO from TB_PDV_CARTAO_REDE where MEIO = 'CREDITO'").toInt(),
        3);
}

TEST_F(CadastrosCartaoJanelaTest, TheLiquidationOptionsKeepListPositions) {
    // Redirects the settings to the temporary directory before ConfigINI is used below.
    framework::UsarArquivoConfigINI(pasta.filePath("config.ini"));
    banco->Exec(
        "insert into TBBANCO (BAN_IDBANCO, BAN_DESCRICAO, BAN_APELIDO) values (1, 'BANCO "
        "UM', 'UM')");
    // The keys 2 and 5 differ from the positions 0 and 1, so a dialog that stored keys instead of
    // positions would fail: saved position 1 must select account 5.
    for (int conta : {2, 5})
        banco->Exec(
            "insert into TB_BANCO_CONTA (ID_BANCO_CONTA, ID_BANCO, TIPO, AGENCIA, NUMERO) "
            "values (?, 1, 'C', '0001', ?)",
            {conta, QString::number(conta)});
    banco->Exec(
        "insert into TBNATLANCAMENTO (NTL_IDNATLANCAMENTO, NTL_DESCRICAO, NTL_TIPO, "
        "NTL_TIPO_DESPESA) values (7, 'CARTOES', 'C', 'R')");
    framework::TConfigINICartaoRecebe& c = framework::ConfigINI().CartaoRecebe();
    // Position 5 lies past the end of the list, so the dialog must open with no nature selected
    // instead of picking another one.
    c.SetExibirNatureza(5);  // beyond the natures
    c.SetExibirBanco(1);
    {
        TfrmConfiguraCartao d;
        d.FormShow();
        EXPECT_EQ(d.cbxNatureza->currentIndex(), -1) << "a position outside the list";
        EXPECT_EQ(d.lcbBanco->currentData().toInt(), 5) << "the second account in key order";
        EXPECT_EQ(d.btConfirma->text(), "Salvar");
        d.cbxNatureza->setCurrentIndex(d.cbxNatureza->findText("CARTOES"));
        // Clearing the selection checks that "none" is saved as -1 and does not fall back to the
        // first account.
        d.lcbBanco->setCurrentIndex(-1);
        d.ckbParcelamento->setChecked(true);
        d.btConfirma->click();
    }
    EXPECT_EQ(c.ExibirNatureza(), 0) << "CARTOES comes before NATUREZA PADRAO";
    EXPECT_EQ(c.ExibirBanco(), -1) << "none chosen";
    EXPECT_TRUE(c.ExibirParcela());
    // A second dialog, created after the first is destroyed, has to rebuild its state from the
    // saved settings: 0 gives CARTOES and -1 gives no account.
    TfrmConfiguraCartao d;
    d.FormShow();
    EXPECT_EQ(d.cbxNatureza->currentText(), "CARTOES");
    EXPECT_EQ(d.lcbBanco->currentIndex(), -1);
    EXPECT_TRUE(d.ckbParcelamento->isChecked());
}

// On the test server, the window's connections through the relay, the link cut once its commit
// was sent: whatever the server kept, "Vincular" stays disabled with the message.
class CadastrosCartaoServidorTest : public CadastrosCartaoJanelaTest {
protected:
    // Makes the inherited SetUp require the server and skip when it is not available, since an
    // embedded database has no TCP link to cut.
    testsupport::BancoTeste::Modo Modo() const override {
        return testsupport::BancoTeste::Modo::Servidor;
    }
};

TEST_F(CadastrosCartaoServidorTest, ALostLinkCommitDisablesVincular) {
    EXPECT_TRUE(testsupport::GravacaoForcada(banco->Params()));
    testsupport::RelayTcp relay(banco->Params().port);
    auto& definicoes = platform::db::ConnectionDefinitions::Global();
    platform::db::DefinitionParams via = definicoes.Params(framework::kDefinicaoConexao);
    // Just the port changes, in a copy of the definition that is then stored under the same name.
    // This must precede the tab's creation so that its connection goes through the relay.
    for (auto& [chave, valor] : via)
        if (chave == QLatin1String("Port"))
            valor = QString::number(relay.Porta());
    definicoes.Add(framework::kDefinicaoConexao, via);
    // The relay is armed from the hook that runs just before the commit, so the loading and the
    // earlier statements of the link pass through undisturbed.
    DefinirAntesDeConfirmarCartao([&] { relay.Armar(); });
    banco->Exec(
        "insert into TBCARTAO (CRT_IDCARTAO, CRT_DESCRICAO, CRT_TIPO) values (3, 'VISA', "
        "'C')");
    // Two pairs, so that at least one is still pending whether or not the server kept the commit.
    // A disabled button then cannot be explained by an empty list.
    for (const char* rede : {"STONE", "CIELO"})
        banco->Exec(
            "insert into TB_PDV_CARTAO_REDE_PENDENTE (MEIO, REDE, CNPJ, MOTIVO) values "
            "('CREDITO', ?, '16501555000157', 'SEM VINCULO')",
            {QString::fromLatin1(rede)});
    TfrmCartaoRedePendente aba;
    aba.Abrir();
    ASSERT_TRUE(aba.btConfirma->isEnabled());
    aba.Pendencias.First();
    aba.edCartao->setCurrentIndex(aba.edCartao->findText("VISA"));
    aba.Vincular();
    // Proves the cut really happened; without it the checks below would say nothing about a lost
    // commit.
    EXPECT_TRUE(relay.Cortou());
    EXPECT_FALSE(aba.btConfirma->isEnabled());
    ASSERT_FALSE(exibidor->Dialogos.isEmpty());
    EXPECT_EQ(exibidor->Dialogos.last().Mensagem, kMsgVinculoRedeIndeterminado);
    // Neither the command nor a refresh enables it again.
    const int dialogos = exibidor->Dialogos.size();
    // An unchanged dialog count shows that a repeated call ends without a new message, even though
    // it bypasses the disabled button.
    aba.Vincular();
    EXPECT_EQ(exibidor->Dialogos.size(), dialogos);
    aba.AtualizarPendencias();
    EXPECT_FALSE(aba.btConfirma->isEnabled());
    // Removes the hook while the relay it refers to still exists.
    DefinirAntesDeConfirmarCartao({});
}

}  // namespace
}  // namespace finance
