// The bank screens over a server link that is cut once a commit has been sent: the editor,
// the deletion and the reconciliation tab end blocked, never as a success.
#include "finance/banks/ui/frm_banco_movimentos.h"

#include "finance/banks/store/movimentos_bancarios.h"
#include "finance/banks/testing/banco_financeiro_teste.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/session/store/usuario.h"
#include "framework/startup/store/dtm_conn.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/ui/editor_data.h"
#include "registrations/registries/ui/editores_registro.h"
#include "testsupport/relay_tcp.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace finance {
namespace {

namespace msg = mensagens_movimento;

// Takes one window through three lost commits, a save, a deletion and a reconciliation, each over
// a fresh relay. Each time the screen must report an unknown outcome and refuse a repeat, since
// the change may already be in the database.
TEST(BancosJanelaServidorTest, LostCommitsLeaveTheScreensBlocked) {
    if (!QApplication::instance())
        GTEST_SKIP() << "needs the QApplication of the window tests";
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    // Server mode is needed because the relay sits on the TCP link between client and server.
    teste::BancoFinanceiro banco(testsupport::BancoTeste::Modo::Servidor);
    banco.Banco(1, "CEF");
    banco.Conta(1, 1);
    const QDate hoje = QDate::currentDate();
    banco.Movimento(1, 1, hoje, "C", "10");
    banco.Movimento(2, 1, hoje, "C", "20");
    const int usuario = 77;
    banco.Exec(
        "insert into TBUSUARIO (USU_IDUSUARIO, USU_APELIDO, USU_NOME, USU_TIPO, USU_ATIVO, "
        "USU_SENHA) values (77, 'CAIXA', 'CAIXA', 'M', 'S', 'x')");
    // Set before the session user is created and started below.
    qputenv("BACKOFFICE_CHAVE_SENHAS", framework::teste::kChaveTeste.toUtf8());
    auto exibidor = std::make_shared<framework::TExibidorTeste>();
    framework::TMensagemControl::DefinirExibidor(exibidor);

    std::unique_ptr<testsupport::RelayTcp> relay;
    // Each stage needs a relay that has not been cut. A new one brings a new port, so the
    // connection definition is registered again with that port, and later connections go through
    // it.
    const auto novoRelay = [&] {
        EXPECT_TRUE(testsupport::GravacaoForcada(banco.Params()));
        relay = std::make_unique<testsupport::RelayTcp>(banco.Params().port);
        platform::db::ConnectionParams via = banco.Params();
        via.port = relay->Porta();
        teste::RegistrarDefinicao(framework::kDefinicaoConexao, via);
    };
    // Comes before the session starts, so that the application finds its connection definition.
    novoRelay();
    QTemporaryDir pasta;
    framework::CriarUsuarioSessao();
    framework::UsuarioSessao().SetArquivoLayout(pasta.filePath("layout.ini"));
    framework::IniciarUsuarioSessao(usuario);
    // Runs just before a movement commit and arms whichever relay is current, because the variable
    // is captured by reference.
    DefinirAntesDeConfirmarMovimentos([&relay] { relay->Armar(); });
    {
        std::unique_ptr<TfrmBancoContaMovManutencao> j(
            TfrmBancoContaMovManutencao::AbrirJanela<TfrmBancoContaMovManutencao>(
                nullptr, framework::TPermissoesCadastroSimples::Todas(), false));
        // The unique_ptr owns the window, so closing it must not delete it as well.
        j->setAttribute(Qt::WA_DeleteOnClose, false);
        j->AplicarFiltro(1, hoje.addDays(-1), hoje);

        // The editor: save off, the text in the tab and as the warning; a repeat refused.
        j->NovoMovimentoClick();
        TfrmBancoContaMovCadastro* f = j->Ficha();
        ASSERT_NE(f, nullptr);
        f->edConta->Selecionar(1);
        f->edHistorico->setPlainText("PERDIDO");
        f->btConfirma->click();
        EXPECT_TRUE(relay->Cortou());
        ASSERT_EQ(j->Ficha(), f) << "the editor stays";
        EXPECT_TRUE(f->Indeterminado());
        EXPECT_FALSE(f->btConfirma->isEnabled());
        EXPECT_TRUE(f->lblMensagem->text().startsWith(msg::kGravacaoIndeterminada));
        ASSERT_FALSE(exibidor->Dialogos.isEmpty());
        EXPECT_EQ(exibidor->Dialogos.last().Titulo, QString::fromUtf8("Movimento bancário"));
        int codigo = 0;
        // The repeat is refused while the first save's outcome is unknown; otherwise the movement
        // could be recorded twice.
        EXPECT_FALSE(f->Salvar(codigo));
        f->btCancela->click();

        // The deletion: pending, delete off until the statement is reloaded.
        novoRelay();
        // Reloads the statement over the new link before the next stage works on it.
        j->AtualizarMovimentosClick();
        j->Lista.Locate({"ID_BANCO_MOVIMENTO"}, {1});
        j->LiberarControles();
        ASSERT_TRUE(j->cad_Excluir->isEnabled());
        // The answer is queued before the click because the deletion asks first.
        exibidor->ResponderDialogo(framework::mrYes);
        j->ExcluirMovimentoClick();
        EXPECT_TRUE(relay->Cortou());
        EXPECT_TRUE(j->ExclusaoIndeterminada());
        EXPECT_FALSE(j->cad_Excluir->isEnabled());
        // Working out the button states again must not lift the block; only a reload does.
        j->LiberarControles();
        EXPECT_FALSE(j->cad_Excluir->isEnabled()) << "still pending";
        EXPECT_EQ(exibidor->Dialogos.last().Titulo, "Excluir movimento");
        EXPECT_TRUE(exibidor->Dialogos.last().Mensagem.startsWith(msg::kExclusaoIndeterminada));

        // The reconciliation tab: confirmation off and refused again until it is closed.
        novoRelay();
        j->AtualizarMovimentosClick();
        EXPECT_FALSE(j->ExclusaoIndeterminada());
        // Movement 2 has not been touched so far, so it is still open and can be reconciled.
        ASSERT_TRUE(j->Lista.Locate({"ID_BANCO_MOVIMENTO"}, {2}));
        j->LiberarControles();
        j->cad_ConciliarClick();
        TfrmBancoContaMovConcilia* c = j->Conciliacao();
        ASSERT_NE(c, nullptr);
        c->btConfirma->click();
        EXPECT_TRUE(relay->Cortou());
        ASSERT_EQ(j->Conciliacao(), c);
        EXPECT_TRUE(c->Indeterminada());
        EXPECT_FALSE(c->btConfirma->isEnabled());
        EXPECT_EQ(exibidor->Dialogos.last().Titulo, QString::fromUtf8("Conciliação"));
        EXPECT_FALSE(c->Confirmar());
        // A blocked tab can still be closed, and the window then forgets it.
        c->btCancela->click();
        EXPECT_EQ(j->Conciliacao(), nullptr);
    }
    // The hook refers to a local variable and would outlive this test, so it is removed.
    DefinirAntesDeConfirmarMovimentos({});
    // Ending the session gets a link that has not been cut.
    novoRelay();
    // An error while ending the session is ignored so that the cleanup below still runs.
    try {
        framework::EncerrarUsuarioSessao();
    } catch (...) {
    }
    framework::TMensagemControl::DefinirExibidor(nullptr);
    qunsetenv("BACKOFFICE_CHAVE_SENHAS");
}

}  // namespace
}  // namespace finance
