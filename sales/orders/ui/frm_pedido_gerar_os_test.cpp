// The dialog that makes an order from a customer's open workshop orders, over a real database.
#include "sales/orders/ui/frm_pedido_gerar_os.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "sales/orders/store/pedido_firedac.h"
#include "sales/orders/testing/banco_pedidos_teste.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>

namespace sales {
namespace {

// Walks one dialog through its refusals in the order Confirmar makes them, then answers No and
// finally Yes. Each stage relies on the state left by the one before, so the steps can't be
// reordered freely.
TEST(PedidoGerarOSTest, ChecksTheCustomersOpenOrdersAndMakesTheOrder) {
    teste::BancoPedidos banco;
    banco.Cliente(5, "CLIENTE CINCO");
    banco.Cliente(6, "CLIENTE SEIS");
    banco.Usuario(2, "ANA");
    banco.Produto(10, "PECA");
    // All three orders belong to customer 5 and have status A; customer 6 gets none, which sets up
    // the empty-list case.
    for (int os : {15, 23, 30})
        banco.Exec(
            "insert into TB_ORDEMSERVICO (ID_ORDEMSERVICO, FL_SITUACAO, ID_CLIENTE, "
            "DT_ENTRADA, REQUISICAO) values (?, 'A', 5, '2026-03-02 08:00', ?)",
            {os, QStringLiteral("REQ%1").arg(os)});
    // Only order 23 has an item line, and it is the one checked later, so the new order should
    // hold one item.
    banco.Exec(
        "insert into TB_OSITEM (ID_ORDEMSERVICO, ID_PRODUTO, QUANTIDADE, VL_UNITARIO) "
        "values (23, 10, 2, 15)");
    // The lambda refers to the local banco, which is why the loader is reset at the end of the
    // test.
    DefinirListaClientesPedido([&](platform::db::MemoryTable& t) {
        platform::db::Connection c(banco.Params());
        platform::db::Query q(c);
        q.Open("select CLI_IDCLIENTE, CLI_RAZAOSOCIAL from TBCLIENTE order by CLI_RAZAOSOCIAL");
        t.CopyFrom(q);
    });
    auto exibidor = std::make_shared<framework::TExibidorTeste>();
    framework::TMensagemControl::DefinirExibidor(exibidor);

    TfrmPedidoGerarOS d(nullptr, banco.Definicao(), 2);
    // The dialog is a local variable; deleting itself on close would destroy it a second time.
    d.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(d.windowTitle(), "Gerar pedido a partir de O.S.");
    // Three entries are the blank one plus two customers. Sorting by name puts CLIENTE CINCO at
    // index 1 and CLIENTE SEIS at index 2.
    ASSERT_EQ(d.cbCliente->count(), 3);
    EXPECT_EQ(d.cbCliente->itemText(1), "000005 - CLIENTE CINCO");

    // Calls Confirmar directly, without the button's catch, so the DbError itself can be compared.
    // Returning without an exception counts as a failure.
    const auto recusa = [&](const QString& mensagem) {
        try {
            d.Confirmar();
            ADD_FAILURE() << mensagem.toStdString();
        } catch (const platform::db::DbError& e) {
            EXPECT_EQ(e.Mensagem(), mensagem);
        }
    };
    recusa(kMsgInformeCliente);
    // A customer without open workshop orders: the warning, an empty list.
    d.cbCliente->setCurrentIndex(2);
    // The exception from ClienteAlterado was caught by the signal handler, so it shows up here as
    // a recorded dialog.
    EXPECT_EQ(d.lstOrdens->count(), 0);
    ASSERT_FALSE(exibidor->Dialogos.isEmpty());
    EXPECT_EQ(exibidor->Dialogos.last().Mensagem, kMsgSemOSAberta);

    d.cbCliente->setCurrentIndex(1);
    ASSERT_EQ(d.lstOrdens->count(), 3);
    EXPECT_EQ(d.lstOrdens->item(1)->text(), "000023    02/03/2026    REQ23");
    recusa(kMsgSelecioneOS);
    d.lstOrdens->item(1)->setCheckState(Qt::Checked);
    EXPECT_EQ(d.ListaOrdensMarcadas(), "0,23");

    // No: nothing made; Yes: the order and the workshop order closed.
    exibidor->ResponderDialogo(framework::mrNo);
    d.Confirmar();
    EXPECT_EQ(banco.Scalar("select count(*) from TB_PEDIDO").toInt(), 0);
    exibidor->ResponderDialogo(framework::mrYes);
    d.Confirmar();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // The text joins customer 5, user 2 and one item row, which checks three facts with one query.
    EXPECT_EQ(banco
                  .Scalar("select ID_CLIENTE || '/' || ID_USUARIO || '/' || (select count(*) "
                          "from TB_PEDIDOITEM) from TB_PEDIDO")
                  .toString(),
              "5/2/1");
    EXPECT_EQ(banco.Scalar("select FL_SITUACAO from TB_ORDEMSERVICO where ID_ORDEMSERVICO = 23")
                  .toString(),
              "F");
    // Both settings are global to the process and would otherwise reach later tests, the loader
    // with a reference to a destroyed database.
    framework::TMensagemControl::DefinirExibidor(nullptr);
    DefinirListaClientesPedido({});
}

}  // namespace
}  // namespace sales
