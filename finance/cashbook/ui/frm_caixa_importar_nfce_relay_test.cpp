// The NFC-e import dialog over a server link cut once its commit has been sent: the warning
// with the database's text, "Importar" disabled for the rest of the dialog's life, and no
// second import asked for.
#include "finance/cashbook/ui/frm_caixa_importar_nfce.h"

#include "finance/banks/testing/banco_financeiro_teste.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/startup/store/dtm_conn.h"
#include "framework/testing/exibidor_teste.h"
#include "testsupport/relay_tcp.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>

namespace finance {
namespace {

// The repository whose commit answer the relay swallows.
class ImportacaoRespostaPerdida : public TRepositorioLancamentosCaixa {
public:
    ImportacaoRespostaPerdida(platform::db::Connection& c, testsupport::RelayTcp& relay)
        : TRepositorioLancamentosCaixa(c), relay_(relay) {}

protected:
    void Confirmar(platform::db::WriteTransaction& t) override {
        // Arming the relay just before the commit lets the earlier statements of the import
        // through, so the cut falls on the commit and not on a read or an insert.
        relay_.Armar();
        TRepositorioLancamentosCaixa::Confirmar(t);
    }

private:
    // Held by reference: the relay has to outlive this repository, which the test ensures by
    // declaring it before the dialog.
    testsupport::RelayTcp& relay_;
};

TEST(CaixaImportarNFCeServidorTest, ALostCommitDisablesTheImport) {
    if (!QApplication::instance())
        GTEST_SKIP() << "needs the QApplication of the window tests";
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    teste::BancoFinanceiro banco(testsupport::BancoTeste::Modo::Servidor,
                                 framework::kDefinicaoConexao);
    // One coupon of 12.5 that is not cancelled and is dated now, to match the dialog's default
    // period of today.
    banco.Exec(
        "insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_CANCELADO, CUF_DTEMISSAO, CUF_VLRTOTAL) "
        "values (1, 'N', current_timestamp, 12.5)");
    auto exibidor = std::make_shared<framework::TExibidorTeste>();
    framework::TMensagemControl::DefinirExibidor(exibidor);
    EXPECT_TRUE(testsupport::GravacaoForcada(banco.Params()));
    testsupport::RelayTcp relay(banco.Params().port);
    platform::db::ConnectionParams via = banco.Params();
    // Only the port differs from the direct parameters, so this connection goes through the relay
    // to the same database.
    via.port = relay.Porta();
    platform::db::Connection conexao(via);
    {
        TfrmCaixaImportarNFCe dialogo;
        // Replaces just the import; the natures were already loaded by the constructor over the
        // dialog's own connection.
        dialogo.DefinirImportacao(std::make_shared<ImportacaoRespostaPerdida>(conexao, relay));
        // Entry 0 is the blank one, so 1 is the first real nature.
        dialogo.edNatureza->setCurrentIndex(1);
        // Answers are queued in the order of the dialogs: yes to the question, then OK to the
        // warning.
        exibidor->ResponderDialogo(framework::mrYes);
        exibidor->ResponderDialogo(framework::mrOk);
        dialogo.btConfirma->click();
        EXPECT_TRUE(relay.Cortou());
        EXPECT_FALSE(dialogo.btConfirma->isEnabled());
        EXPECT_FALSE(dialogo.FecharOK()) << "the dialog stays open";
        // The question and the warning make two; an assertion that stops the test here keeps
        // last() from running on an empty list.
        ASSERT_EQ(exibidor->Dialogos.size(), 2);
        EXPECT_EQ(exibidor->Dialogos.last().Titulo, mensagens_importacao_nfce::kTitulo);
        EXPECT_TRUE(exibidor->Dialogos.last().Mensagem.startsWith(mensagens_caixa::kNaoConfirmou))
            << exibidor->Dialogos.last().Mensagem.toStdString();
        // Clicking a disabled button does not emit the signal, so the count stays at 2.
        dialogo.btConfirma->click();
        EXPECT_EQ(exibidor->Dialogos.size(), 2) << "no second import is asked for";
    }
    // The display is set through a static call and would otherwise outlast this test.
    framework::TMensagemControl::DefinirExibidor(nullptr);
}

}  // namespace
}  // namespace finance
