// The order tab offscreen over a real database: the header as loaded, the credit button, the
// item cancelled and reactivated from the grid with its question, and the save with the
// supervisor for a restricted customer.
#include "sales/orders/ui/frm_pedido_cadastro.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/db/query.h"
#include "registrations/customers/ui/frm_cliente_busca.h"
#include "sales/orders/store/banco_pedidos_teste.h"
#include "sales/orders/store/pedido_firedac.h"
#include "sales/orders/ui/frm_pedido_editor_item.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace sales {
namespace {

using teste::M;

TEST(PedidoCadastroTest, HeaderCreditCancelledItemAndSupervisor) {
    teste::BancoPedidos banco;
    banco.Cliente(6, "BLOQUEADO", "B");
    banco.Usuario(7, "SETE");
    banco.Produto(10, "MEIA", "3", "100");
    banco.Exec(
        "insert into TB_PEDIDO (ID_PEDIDO, SITUACAO, ID_CLIENTE, ID_USUARIO, DT_CADASTRO, "
        "OBSERVACAO) values (1, 'A', 6, 7, '2026-04-02 14:05', 'NOTA')");
    for (int n : {1, 2})
        banco.Exec(
            "insert into TB_PEDIDOITEM (ID_PEDIDO, ID_PEDIDOITEM, ID_PRODUTO, ID_UNIDADE, "
            "QT_PEDIDA, VL_UNITARIO, VL_DESCONTO) values (1, ?, 10, 'UN', ?, 3, 0)",
            {n, n});
    DefinirListaClientesPedido([&](platform::db::MemoryTable& t) {
        platform::db::Connection c(banco.Params());
        platform::db::Query q(c);
        q.Open("select CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_SITUACAO from TBCLIENTE");
        t.CopyFrom(q);
    });
    auto exibidor = std::make_shared<framework::TExibidorTeste>();
    framework::TMensagemControl::DefinirExibidor(exibidor);
    int limite = 0;
    TfrmPedidoCadastro::DefinirExibicaoLimite([&](int c) { limite = c; });
    int supervisor = 0;
    bool autoriza = false;
    TfrmPedidoCadastro::DefinirConfirmacaoSupervisor([&] {
        ++supervisor;
        return autoriza;
    });

    TfrmPedidoCadastro aba(nullptr, banco.Definicao());
    aba.setAttribute(Qt::WA_DeleteOnClose, false);
    aba.Abrir(1);
    aba.resize(1000, 700);
    aba.show();
    EXPECT_EQ(aba.lbCadastro->text(), "02/04/2026 14:05");
    EXPECT_EQ(aba.cbVendedor->currentText(), "SETE");
    EXPECT_EQ(aba.edObservacao->toPlainText(), "NOTA");
    EXPECT_EQ(aba.lbValorTotal->text(), "9,00");
    EXPECT_EQ(aba.btCredito->toolTip(), QString::fromUtf8("Consultar crédito"));

    aba.btCredito->click();
    EXPECT_EQ(limite, 6);

    // The second item cancelled after Yes, then reactivated; No changes nothing.
    aba.Rascunho().Itens.MoveTo(1);
    exibidor->ResponderDialogo(framework::mrNo);
    aba.CancelarItemClick();
    EXPECT_EQ(aba.lbValorTotal->text(), "9,00");
    exibidor->ResponderDialogo(framework::mrYes);
    aba.CancelarItemClick();
    EXPECT_EQ(aba.lbValorTotal->text(), "3,00");
    EXPECT_EQ(exibidor->Dialogos.last().Mensagem, "Cancelar o item selecionado?");
    aba.Rascunho().Itens.MoveTo(1);
    exibidor->ResponderDialogo(framework::mrYes);
    aba.CancelarItemClick();
    EXPECT_EQ(exibidor->Dialogos.last().Mensagem, "Reativar o item selecionado?");
    EXPECT_EQ(aba.lbValorTotal->text(), "9,00");

    // "Incluir produto": the item editor takes the tab's place; a product chosen, quantity 2,
    // confirmed: a third row with the temporary number -1 and the total.
    aba.IncluirProdutoClick();
    ASSERT_NE(aba.EditorItem(), nullptr);
    EXPECT_FALSE(aba.btIncluirProduto->isVisible());
    TfrmPedidoEditorItem* editor = aba.EditorItem();
    editor->cbProduto->setCurrentIndex(editor->cbProduto->findData(10));
    EXPECT_EQ(editor->lbUnidade->text(), "UN");
    editor->edQuantidade->setText("2");
    emit editor->edQuantidade->editingFinished();
    EXPECT_EQ(editor->lbValorTotal->text(), "6,00");
    EXPECT_FALSE(editor->edValorUnitario->isEnabled());
    ASSERT_TRUE(editor->Salvar());
    QCoreApplication::processEvents();
    EXPECT_EQ(aba.EditorItem(), nullptr);
    EXPECT_TRUE(aba.btIncluirProduto->isVisible());
    EXPECT_EQ(aba.lbValorTotal->text(), "15,00");
    EXPECT_EQ(aba.Rascunho().Ler().Itens.last().Codigo, -1);
    // A cancelled row does not open the editor.
    aba.Rascunho().Itens.MoveTo(1);
    exibidor->ResponderDialogo(framework::mrYes);
    aba.CancelarItemClick();
    aba.EditarItem(1);
    EXPECT_EQ(aba.EditorItem(), nullptr);
    aba.EditarItem(0);
    ASSERT_NE(aba.EditorItem(), nullptr);
    aba.FecharEditorItem();

    // A note longer than 250 characters is cut.
    aba.edObservacao->setPlainText(QString(300, QLatin1Char('x')));
    EXPECT_EQ(aba.edObservacao->toPlainText().size(), 250);

    // The restricted customer: the warning and the supervisor; refused, nothing is saved.
    EXPECT_FALSE(aba.SalvarRascunho());
    EXPECT_EQ(supervisor, 1);
    EXPECT_EQ(banco.Scalar("select OBSERVACAO from TB_PEDIDO").toString(), "NOTA");
    autoriza = true;
    EXPECT_TRUE(aba.SalvarRascunho());
    EXPECT_EQ(aba.CodigoGravado(), 1);
    EXPECT_EQ(banco
                  .Scalar("select list(ID_PEDIDOITEM || CANCELADO) from (select * from "
                          "TB_PEDIDOITEM order by ID_PEDIDOITEM)")
                  .toString(),
              "1N,2S,3N");
    EXPECT_EQ(banco.Scalar("select char_length(OBSERVACAO) from TB_PEDIDO").toInt(), 250);

    framework::TMensagemControl::DefinirExibidor(nullptr);
    TfrmPedidoCadastro::DefinirExibicaoLimite({});
    TfrmPedidoCadastro::DefinirConfirmacaoSupervisor({});
    DefinirListaClientesPedido({});
}

}  // namespace
}  // namespace sales
