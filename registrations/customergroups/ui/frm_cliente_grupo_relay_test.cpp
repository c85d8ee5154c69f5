// The customer groups' tabs over a server link that is cut once the commit has been sent: the
// save ends indeterminate on the screen, never as a success.
#include "registrations/customergroups/ui/frm_cliente_grupo.h"

#include "framework/cadastro/store/comandos_cadastro.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/startup/core/config_ini.h"
#include "framework/startup/store/dtm_conn.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/db/connection.h"
#include "registrations/customergroups/testing/repositorio_com_relay_teste.h"
#include "testsupport/banco_teste.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace registrations {
namespace {

using framework::TPermissoesCadastroSimples;

teste::RelayTcp* gRelay = nullptr;

// The real list window; only its repository watches the commit.
class TJanelaComRelay : public TfrmClienteGrupoManutencaoAba {
public:
    using TfrmClienteGrupoManutencaoAba::TfrmClienteGrupoManutencaoAba;

protected:
    std::shared_ptr<TRepositorioClienteGrupoTipado> CriarRepositorio(
        platform::db::Connection& Conexao) override {
        return std::make_shared<teste::RepositorioComRelay>(Conexao, *gRelay);
    }
};

TEST(ClienteGrupoJanelaServidorTest, ASaveWhoseCommitAnswerIsLostLeavesTheTabIndeterminate) {
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    testsupport::BancoTeste banco(testsupport::BancoTeste::Modo::Servidor);
    EXPECT_TRUE(testsupport::GravacaoForcada(banco.Params()));
    teste::RelayTcp relay(banco.Params().port);
    gRelay = &relay;

    // The window's connection definition goes through the relay.
    QTemporaryDir pasta;
    framework::TConfigINI config(pasta.filePath("config.ini"));
    config.AcessoBanco().SetServidor(banco.Params().server);
    config.AcessoBanco().SetPorta(relay.Porta());
    config.AcessoBanco().SetCaminho(banco.Params().database);
    qputenv("BACKOFFICE_DB_USER", banco.Params().user.toUtf8());
    qputenv("BACKOFFICE_DB_PASSWORD", banco.Params().password.toUtf8());
    auto dtm = std::make_unique<framework::TDtmConn>(config);
    auto exibidor = std::make_shared<framework::TExibidorTeste>();
    framework::TMensagemControl::DefinirExibidor(exibidor);

    {
        std::unique_ptr<TJanelaComRelay> j(
            TfrmClienteGrupoManutencaoAba::AbrirJanela<TJanelaComRelay>(
                nullptr, TPermissoesCadastroSimples::Todas(), false));
        j->setAttribute(Qt::WA_DeleteOnClose, false);
        j->cad_Novo->trigger();
        auto* aba = dynamic_cast<TfrmClienteGrupoCadastroAba*>(j->CadastroExibido());
        ASSERT_NE(aba, nullptr);
        aba->edDescricao->setText("PERDIDO NA REDE");
        aba->btConfirma->click();

        EXPECT_TRUE(relay.Cortou());
        ASSERT_EQ(j->CadastroExibido(), aba) << "the tab stays over the list";
        EXPECT_FALSE(aba->btConfirma->isEnabled());
        EXPECT_FALSE(aba->pnCorpo->isEnabled());
        EXPECT_EQ(aba->btCancela->text(), "Encerrar sem confirmar");
        const QString mensagem = QString::fromUtf8(
            "A confirmação da gravação ficou indisponível. Confira o registro antes de tentar "
            "novamente.");
        EXPECT_EQ(aba->lblMensagem->text(), mensagem);
        ASSERT_FALSE(exibidor->Dialogos.isEmpty());
        EXPECT_EQ(exibidor->Dialogos.last().Titulo, QString::fromUtf8("Confirmação indeterminada"));
        EXPECT_EQ(exibidor->Dialogos.last().Mensagem, mensagem);
        EXPECT_NE(j->lbStatusMensagem->text().left(19), QString::fromUtf8("Operação confirmada"))
            << "never reported as a success";

        // The list refuses to close until the operator ends it without confirming.
        EXPECT_FALSE(j->close());
        EXPECT_FALSE(j->cad_Novo->isEnabled());
        aba->btCancela->click();
        EXPECT_EQ(j->CadastroExibido(), nullptr);
        EXPECT_TRUE(j->PodeFechar());
    }

    // Whether the server committed stays unknown on purpose: the link may be cut before or
    // after the commit reached it. The row, when there, is the one typed, and only once.
    platform::db::Connection direta(banco.Params());
    EXPECT_LE(direta
                  .ExecScalar("select count(*) from TB_CLIENTE_GRUPO where DESCRICAO = ?",
                              {"PERDIDO NA REDE"})
                  .toInt(),
              1);

    framework::TMensagemControl::DefinirExibidor(nullptr);
    dtm.reset();
    qunsetenv("BACKOFFICE_DB_USER");
    qunsetenv("BACKOFFICE_DB_PASSWORD");
    gRelay = nullptr;
}

}  // namespace
}  // namespace registrations
