// The receivables list over a server link cut once the cancellation's commit was sent: the
// error says to check the list, the flow ends, and the list shows what the database holds.
#include "finance/banks/testing/banco_financeiro_teste.h"
#include "finance/receivables/store/titulos_receber.h"
#include "finance/receivables/ui/frm_conta_r_manutencao.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/session/store/usuario.h"
#include "framework/startup/store/dtm_conn.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/ui/grade_dados.h"
#include "platform/ui/modelo_tabela_memoria.h"
#include "testsupport/banco_teste.h"
#include "testsupport/relay_tcp.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QTemporaryDir>

namespace finance {
namespace {

// Behaves as the normal repository except at the commit, so reading and writing the title run over
// an intact link.
class RepositorioComRelay : public TRepositorioTitulosReceber {
public:
    // The relay is held by reference and must outlive the repository; the test declares it before
    // the window.
    explicit RepositorioComRelay(testsupport::RelayTcp& relay)
        : TRepositorioTitulosReceber(QStringLiteral("RECEBEDOR")), relay_(relay) {}

protected:
    void Confirmar(platform::db::WriteTransaction& t) override {
        // Armed just before the commit: earlier, the title's own statements could be hit, and
        // later the commit would already have been answered.
        relay_.Armar();
        TRepositorioTitulosReceber::Confirmar(t);
    }

private:
    testsupport::RelayTcp& relay_;
};

TEST(ContaRListaServidorTest, ALostCancellationIsReportedAndTheListShowsTheStoredTitle) {
    if (!QApplication::instance())
        GTEST_SKIP() << "needs the QApplication of the window tests";
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    // A real server is needed because the relay can only cut a TCP connection.
    teste::BancoFinanceiro banco(testsupport::BancoTeste::Modo::Servidor);
    banco.Exec(
        "insert into TBUSUARIO (USU_IDUSUARIO, USU_APELIDO, USU_NOME, USU_TIPO, USU_ATIVO, "
        "USU_SENHA) values (77, 'RECEBEDOR', 'RECEBEDOR', 'M', 'S', 'x')");
    // Title 9 is open, due in 10 days and registered today at 08:00, so the default filter by
    // registration date should show it.
    const QDate hoje = QDate::currentDate();
    banco.Exec(
        "insert into TBCONTAR (REC_IDRECEBER, REC_SITUACAO, REC_NUMDOCUMENTO, REC_DTEMISSAO, "
        "REC_DTVENCIMENTO, REC_VALOR, REC_TPJURO, REC_TPTAXAJURO, REC_VLRJURO, REC_TPDESCONTO, "
        "REC_VLRDESCONTO, REC_DTCADASTRO, REC_PARCNUMERO, REC_PARCQUANTIDADE, "
        "REC_VALOR_AMORTIZADO, REC_VALOR_RESTANTE) values (9, 'A', 'DOC-9', ?, ?, 40, 'V', 'D', "
        "0, 'V', 0, ?, 1, 1, 0, 0)",
        {hoje, hoje.addDays(10), QDateTime(hoje, QTime(8, 0))});
    EXPECT_TRUE(testsupport::GravacaoForcada(banco.Params()));
    testsupport::RelayTcp relay(banco.Params().port);
    // Only the port changes: the application connects through the relay, while banco keeps its
    // direct link and can still query after the cut.
    platform::db::ConnectionParams via = banco.Params();
    via.port = relay.Porta();
    teste::RegistrarDefinicao(framework::kDefinicaoConexao, via);
    qputenv("BACKOFFICE_CHAVE_SENHAS", framework::teste::kChaveTeste.toUtf8());
    auto exibidor = std::make_shared<framework::TExibidorTeste>();
    framework::TMensagemControl::DefinirExibidor(exibidor);
    QTemporaryDir pasta;
    framework::CriarUsuarioSessao();
    // The layout goes to a temporary folder, so the test doesn't touch a real user's settings.
    framework::UsuarioSessao().SetArquivoLayout(pasta.filePath("layout.ini"));
    framework::IniciarUsuarioSessao(77);
    // Set before the window opens, because the factory is called while the window is being
    // prepared.
    TfrmContaRManutencao::DefinirRepositorio(
        [&relay] { return std::make_shared<RepositorioComRelay>(relay); });
    {
        // The inner scope destroys the window before the factory is reset and the session ends.
        std::unique_ptr<TfrmContaRManutencao> j(
            TfrmContaRManutencao::AbrirJanela<TfrmContaRManutencao>(
                nullptr, framework::TPermissoesCadastroSimples::Todas(), false));
        // The unique_ptr owns the window; deletion on close would free it twice.
        j->setAttribute(Qt::WA_DeleteOnClose, false);
        ASSERT_EQ(j->CodigoTituloAtual(), 9);
        // The answer is queued first, since the confirmation dialog opens inside ExcluirClick.
        exibidor->ResponderDialogo(framework::mrYes);
        j->ExcluirClick();
        // Without this check the test could pass on an ordinary failure with no cut at all.
        EXPECT_TRUE(relay.Cortou());
        ASSERT_FALSE(exibidor->Dialogos.isEmpty());
        EXPECT_TRUE(
            exibidor->Dialogos.last().Mensagem.startsWith(mensagens_titulo::kConfirmeNaLista))
            << exibidor->Dialogos.last().Mensagem.toStdString();
        EXPECT_TRUE(j->PodeFechar()) << "the flow ended without a confirmation";
        // The commit reached the server: the stored title is cancelled.
        EXPECT_EQ(
            banco.Scalar("select REC_SITUACAO from TBCONTAR where REC_IDRECEBER = 9").toString(),
            "C");
    }
    // The factory is static and its lambda refers to the local relay, so leaving it would give
    // later tests a dangling reference.
    TfrmContaRManutencao::DefinirRepositorio({});
    try {
        framework::EncerrarUsuarioSessao();
    } catch (...) {
    }
    framework::TMensagemControl::DefinirExibidor(nullptr);
    qunsetenv("BACKOFFICE_CHAVE_SENHAS");
}

}  // namespace
}  // namespace finance
