/*
 * Checks the plain stock entry dialog: the movement types it offers, the new balance it previews
 * while a quantity is typed, and the movement it records on Confirm. The helpers choose a type and
 * type a quantity, and also emit the signals that Qt sends for user input only, since the preview
 * depends on them. The other tests cover a refused movement and a commit whose answer is lost, the
 * latter with a relay in front of a real server.
 */
#include "products/stock/ui/frm_produto_lancamento.h"

#include "products/product/testing/banco_produto_teste.h"
#include "products/product/testing/janelas_produto_teste.h"
#include "products/stock/store/movimento_estoque.h"
#include "testsupport/relay_tcp.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace products {
namespace {

class LancamentoJanelaTest : public teste::JanelasProdutoTest {
protected:
    static void SetUpTestSuite() {
        teste::JanelasProdutoTest::SetUpTestSuite();
        // One type of each kind: E adds to the stock, S takes from it, and A sets it to the
        // quantity typed.
        for (const auto& [id, nome, tipo] :
             {std::tuple{201, "ENTRADA MANUAL", "E"}, std::tuple{202, "SAIDA MANUAL", "S"},
              std::tuple{203, "ACERTO MANUAL", "A"}})
            banco->Exec(
                "insert into TBTIPOMOVIMENTO (TPM_IDTIPOMOVIMENTO, TPM_DESCRICAO, TPM_TIPO, "
                "TPM_SISTEMA) values (:I, :D, :T, 'N')",
                {id, QString::fromLatin1(nome), QString::fromLatin1(tipo)});
    }
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so it
    // is sent by hand.
    static void Escolher(TfrmProdutoLancamento& d, int tipo) {
        d.cbxTipoMovimento->setCurrentIndex(d.cbxTipoMovimento->findData(tipo));
        emit d.cbxTipoMovimento->activated(d.cbxTipoMovimento->currentIndex());
    }
    // textEdited has the same limit: setText alone emits just textChanged.
    static void Digitar(TfrmProdutoLancamento& d, const QString& texto) {
        d.edQuantidade->setText(texto);
        emit d.edQuantidade->textEdited(texto);
    }
};

TEST_F(LancamentoJanelaTest, NewStockPreviewAndOnlyTheUsersMovementTypes) {
    const int p = Produto("LANCAMENTO");
    Estoque(p, "10");
    TfrmProdutoLancamento d(p);
    ASSERT_TRUE(d.Carregar());
    EXPECT_EQ(d.windowTitle(), kTituloLancamentoEstoque);
    EXPECT_EQ(d.lbDescricao->text(), "LANCAMENTO");
    EXPECT_EQ(d.edEstoqueAtual->text(), "10,00");
    QStringList oferecidos;
    for (int i = 0; i < d.cbxTipoMovimento->count(); ++i)
        oferecidos << d.cbxTipoMovimento->itemText(i);
    // Sorted so that the comparison does not depend on the order in the combo box.
    oferecidos.sort();
    // The shop's own kinds a new database holds, beside the test's.
    EXPECT_EQ(oferecidos,
              (QStringList{"ACERTO MANUAL", "AJUSTE DE ESTOQUE", "ENTRADA DE MERCADORIA",
                           "ENTRADA MANUAL", "SAIDA DE MERCADORIA", "SAIDA MANUAL"}))
        << "the system's own types are never offered";

    // A quantity before a type: the message, nothing computed.
    Digitar(d, "4");
    EXPECT_EQ(Mensagens().last(), kInformeTipoLancamento);
    EXPECT_TRUE(d.edNovoEstoque->text().isEmpty());
    // All cases start from a stock of 10: 10 - 4 = 6, an adjustment to 4 gives 4 whatever was
    // there, 10 + 4 = 14, and 10 - 0,125 = 9,875 shows its third decimal. An empty quantity counts
    // as 0, so the preview stays at 10,00. Nothing is recorded by these.
    const struct {
        int tipo;
        const char* quantidade;
        const char* novo;
    } casos[] = {{202, "4", "6,00"},
                 {203, "4", "4,00"},
                 {201, "4", "14,00"},
                 {202, "0,125", "9,875"},
                 {201, "", "10,00"}};
    for (const auto& c : casos) {
        Escolher(d, c.tipo);
        Digitar(d, QString::fromUtf8(c.quantidade));
        EXPECT_EQ(d.edNovoEstoque->text(), c.novo) << c.tipo << " " << c.quantidade;
    }

    // Confirm records the movement with the manual observation.
    Escolher(d, 202);
    Digitar(d, "4");
    d.btConfirma->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // The recorded balance agrees with the preview: 10 - 4 = 6.
    EXPECT_EQ(banco
                  ->Scalar("select PROD_QTENTRADAS - PROD_QTSAIDAS from TBPRODUTO where "
                           "PROD_IDPRODUTO = :P",
                           {p})
                  .value<Currency>(),
              *Currency::Parse("6"));
    EXPECT_EQ(banco
                  ->Scalar("select EST_OBSERVACAO from TBESTOQUE where EST_IDPRODUTO = :P and "
                           "EST_IDTIPOMOVIMENTO = 202",
                           {p})
                  .toString(),
              kObservacaoLancamentoManual);
}

TEST_F(LancamentoJanelaTest, ARefusedMovementKeepsTheDialogOpen) {
    // No product has this code. Carregar still succeeds, so the refusal comes from the movement on
    // Confirm.
    TfrmProdutoLancamento d(987654);
    ASSERT_TRUE(d.Carregar());
    Escolher(d, 201);
    Digitar(d, "2");
    d.btConfirma->click();
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_EQ(Mensagens().last(), mensagens_estoque::kProdutoNaoLocalizado.arg(987654));
    EXPECT_TRUE(d.btConfirma->isEnabled());
}

TEST_F(LancamentoJanelaTest, ALostCommitDisablesConfirm) {
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    teste::BancoProduto servidor(testsupport::BancoTeste::Modo::Servidor, "LancamentoServidor");
    const int p = servidor.InserirProduto("PERDIDO");
    servidor.Exec(
        "insert into TBTIPOMOVIMENTO (TPM_IDTIPOMOVIMENTO, TPM_DESCRICAO, TPM_TIPO, TPM_SISTEMA) "
        "values (201, 'ENTRADA MANUAL', 'E', 'N')");
    // Checks that the server database runs with forced writes before the commit is put to the
    // test.
    EXPECT_TRUE(testsupport::GravacaoForcada(servidor.Params()));
    testsupport::RelayTcp relay(servidor.Params().port);
    platform::db::ConnectionParams viaRelay = servidor.Params();
    viaRelay.port = relay.Porta();
    teste::RegistrarDefinicao("LancamentoRelay", viaRelay);
    TfrmProdutoLancamento d(p);
    ASSERT_TRUE(d.Carregar());
    // Changed after Carregar, so the dialog loads through its default definition and the relayed
    // one serves the recording.
    d.Definicao = QStringLiteral("LancamentoRelay");
    // The link is armed at the dialog's own hook, so work before that point is not disturbed.
    d.AntesDeConfirmar = [&] { relay.Armar(); };
    Escolher(d, 201);
    Digitar(d, "3");
    d.btConfirma->click();
    EXPECT_TRUE(relay.Cortou());
    EXPECT_EQ(Mensagens().last(), mensagens_estoque::kNaoConfirmado);
    // The outcome is unknown, so the dialog neither closes as accepted nor allows another attempt
    // that might record the entry twice.
    EXPECT_TRUE(d.GravacaoIndeterminada());
    EXPECT_FALSE(d.btConfirma->isEnabled());
    EXPECT_NE(d.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace products
