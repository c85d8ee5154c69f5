// The order tab offscreen over a real database: the header as loaded, the credit button, the
// item cancelled and reactivated from the grid with its question, and the save with the
// supervisor for a restricted customer.
#include "sales/orders/ui/frm_pedido_cadastro.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/db/query.h"
#include "platform/ui/grade_dados.h"
#include "platform/ui/modelo_tabela_memoria.h"
#include "products/product/core/versao_cadastro_produtos.h"
#include "products/product/ui/fra_seletor_produto.h"
#include "registrations/customers/ui/frm_cliente_busca.h"
#include "sales/orders/store/gravacao_pedido_firedac.h"
#include "sales/orders/store/pedido_firedac.h"
#include "sales/orders/testing/banco_pedidos_teste.h"
#include "sales/orders/ui/frm_pedido_editor_item.h"
#include "testsupport/relay_tcp.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

namespace sales {
namespace {

using teste::M;

// One tab goes through the whole sequence, so each step starts from the items and total the
// previous one left; moving a step changes the numbers expected later.
TEST(PedidoCadastroTest, HeaderCreditCancelledItemAndSupervisor) {
    teste::BancoPedidos banco;
    // The situation "B" makes this customer restricted, which the save at the end depends on.
    banco.Cliente(6, "BLOQUEADO", "B");
    banco.Usuario(7, "SETE");
    banco.Produto(10, "MEIA", "3", "100");
    banco.Exec(
        "insert into TB_PEDIDO (ID_PEDIDO, SITUACAO, ID_CLIENTE, ID_USUARIO, DT_CADASTRO, "
        "OBSERVACAO) values (1, 'A', 6, 7, '2026-04-02 14:05', 'NOTA')");
    // Item n has quantity n at a price of 3, so the rows are worth 3 and 6 and a mix-up between
    // them shows in the total.
    for (int n : {1, 2})
        banco.Exec(
            "insert into TB_PEDIDOITEM (ID_PEDIDO, ID_PEDIDOITEM, ID_PRODUTO, ID_UNIDADE, "
            "QT_PEDIDA, VL_UNITARIO, VL_DESCONTO) values (1, ?, 10, 'UN', ?, 3, 0)",
            {n, n});
    // The list is read over a connection of its own, straight from the test database.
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
    // The answer is read from the captured variable at each call, so the test can switch from
    // refusal to approval without replacing the hook.
    TfrmPedidoCadastro::DefinirConfirmacaoSupervisor([&] {
        ++supervisor;
        return autoriza;
    });

    TfrmPedidoCadastro aba(nullptr, banco.Definicao());
    // The tab lives on the stack; deleting itself on close would destroy it a second time at the
    // end of the scope.
    aba.setAttribute(Qt::WA_DeleteOnClose, false);
    aba.Abrir(1);
    aba.resize(1000, 700);
    // The later isVisible checks need a shown window, as children of a hidden one never count as
    // visible.
    aba.show();
    EXPECT_EQ(aba.lbCadastro->text(), "02/04/2026 14:05");
    EXPECT_EQ(aba.cbVendedor->currentText(), "SETE");
    EXPECT_EQ(aba.edObservacao->toPlainText(), "NOTA");
    // 1 x 3 plus 2 x 3 gives 9.
    EXPECT_EQ(aba.lbValorTotal->text(), "9,00");
    EXPECT_EQ(aba.btCredito->toolTip(), QString::fromUtf8("Consultar crédito"));
    {
        // The grid names the product and shows money with two decimals.
        const platform::ui::TModeloTabelaMemoria& m = *aba.grdItens->Modelo();
        QStringList titulos, linha;
        for (int c = 0; c < m.columnCount(); ++c) {
            titulos << m.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
            // Row 1 is the second item, counted from zero.
            linha << m.Texto(1, c);
        }
        EXPECT_EQ(titulos.mid(0, 3),
                  QStringList({QString::fromUtf8("Código"), "Item", "Complemento"}));
        EXPECT_EQ(linha.at(0), "000010");
        EXPECT_EQ(linha.at(1), "MEIA");
        // Columns 5 to 7 are unit price, discount and total: 3, 0 and 2 x 3 - 0 = 6.
        EXPECT_EQ(linha.mid(5, 3), QStringList({"3,00", "0,00", "6,00"}));
    }

    aba.btCredito->click();
    // The hook received the customer of the order's header, not the order's number.
    EXPECT_EQ(limite, 6);

    // The second item cancelled after Yes, then reactivated; No changes nothing.
    aba.Rascunho().Itens.MoveTo(1);
    // The reply has to be in place beforehand, because the question is asked and answered inside
    // CancelarItemClick.
    exibidor->ResponderDialogo(framework::mrNo);
    aba.CancelarItemClick();
    EXPECT_EQ(aba.lbValorTotal->text(), "9,00");
    exibidor->ResponderDialogo(framework::mrYes);
    aba.CancelarItemClick();
    // The second item's 6 leaves the total: 9 - 6 = 3.
    EXPECT_EQ(aba.lbValorTotal->text(), "3,00");
    EXPECT_EQ(exibidor->Dialogos.last().Mensagem, "Cancelar o item selecionado?");
    // The action works on the current row, so the row is set again to be sure the same item is
    // reactivated.
    aba.Rascunho().Itens.MoveTo(1);
    exibidor->ResponderDialogo(framework::mrYes);
    aba.CancelarItemClick();
    EXPECT_EQ(exibidor->Dialogos.last().Mensagem, "Reativar o item selecionado?");
    EXPECT_EQ(aba.lbValorTotal->text(), "9,00");

    // "Incluir produto": the item editor takes the tab's place; a product chosen, quantity 2,
    // confirmed: a third row with the temporary number -1 and the total.
    aba.IncluirProdutoClick();
    ASSERT_NE(aba.EditorItem(), nullptr);
    // The button belongs to the items group, which is hidden while the editor is open.
    EXPECT_FALSE(aba.btIncluirProduto->isVisible());
    TfrmPedidoEditorItem* editor = aba.EditorItem();
    EXPECT_EQ(aba.EditorAtivo(), editor);
    QComboBox* produtos = editor->SeletorProduto->Combo;
    // Selected by product code, the data of each entry, so the choice does not depend on the
    // list's order.
    produtos->setCurrentIndex(produtos->findData(10));
    EXPECT_EQ(produtos->currentText(), "000010 - MEIA (estoque 100,000)");
    EXPECT_EQ(editor->lbUnidade->text(), "UN");
    editor->edQuantidade->setText("2");
    // Setting the text from code does not emit editingFinished, so it is emitted by hand to make
    // the editor take the quantity.
    emit editor->edQuantidade->editingFinished();
    // 2 x 3, the product's price from the register.
    EXPECT_EQ(editor->lbValorTotal->text(), "6,00");
    EXPECT_FALSE(editor->edValorUnitario->isEnabled());
    ASSERT_TRUE(editor->Salvar());
    // Lets pending events run before the tab is checked for the editor being gone and its groups
    // being back.
    QCoreApplication::processEvents();
    EXPECT_EQ(aba.EditorItem(), nullptr);
    EXPECT_TRUE(aba.btIncluirProduto->isVisible());
    // The new item adds 6 to the 9 already there.
    EXPECT_EQ(aba.lbValorTotal->text(), "15,00");
    // The negative number marks an item not stored yet; the save below turns it into 3.
    EXPECT_EQ(aba.Rascunho().Ler().Itens.last().Codigo, -1);
    EXPECT_EQ(aba.EditorAtivo(), &aba);
    EXPECT_EQ(aba.Rascunho().Itens.Value("calc_Descricao").toString(), "MEIA");
    // A cancelled row does not open the editor.
    aba.Rascunho().Itens.MoveTo(1);
    exibidor->ResponderDialogo(framework::mrYes);
    aba.CancelarItemClick();
    // Row 1 has just been cancelled, so EditarItem returns early; row 0 is active and shows that
    // the row's state, not the call, made the difference.
    aba.EditarItem(1);
    EXPECT_EQ(aba.EditorItem(), nullptr);
    aba.EditarItem(0);
    ASSERT_NE(aba.EditorItem(), nullptr);
    aba.FecharEditorItem();

    // A note longer than 250 characters is cut.
    aba.edObservacao->setPlainText(QString(300, QLatin1Char('x')));
    // 300 characters go in and 250 remain, which is also the length the database is checked for
    // after the save.
    EXPECT_EQ(aba.edObservacao->toPlainText().size(), 250);

    // The restricted customer: the warning and the supervisor; refused, nothing is saved.
    EXPECT_FALSE(aba.SalvarRascunho());
    // Asked exactly once, and since autoriza is still false the save gives up.
    EXPECT_EQ(supervisor, 1);
    // The draft's header already holds the long note by now, so the old text in the table proves
    // the refusal came before any write was kept.
    EXPECT_EQ(banco.Scalar("select OBSERVACAO from TB_PEDIDO").toString(), "NOTA");
    autoriza = true;
    // A refusal does not disable the tab: the same draft is saved on the second try.
    EXPECT_TRUE(aba.SalvarRascunho());
    EXPECT_EQ(aba.CodigoGravado(), 1);
    // The inner select fixes the order in which the rows are joined. Item 2 is stored as cancelled
    // rather than deleted, and the item numbered -1 in the draft has become 3.
    EXPECT_EQ(banco
                  .Scalar("select list(ID_PEDIDOITEM || CANCELADO) from (select * from "
                          "TB_PEDIDOITEM order by ID_PEDIDOITEM)")
                  .toString(),
              "1N,2S,3N");
    EXPECT_EQ(banco.Scalar("select char_length(OBSERVACAO) from TB_PEDIDO").toInt(), 250);

    // The hooks are process-wide and capture this test's locals by reference, so they are cleared
    // before those locals go away.
    framework::TMensagemControl::DefinirExibidor(nullptr);
    TfrmPedidoCadastro::DefinirExibicaoLimite({});
    TfrmPedidoCadastro::DefinirConfirmacaoSupervisor({});
    DefinirListaClientesPedido({});
}

// Starts from a new order, so the products and sellers seen here come from the lists alone, with
// no stored items involved.
TEST(PedidoCadastroTest, TypedProductGradeSumAndListsRefreshedOnActivation) {
    teste::BancoPedidos banco;
    banco.Cliente(5, "LIVRE");
    banco.Usuario(7, "SETE");
    banco.Produto(10, "MEIA", "3", "100");
    banco.Produto(12, "CAMISA", "20", "50");
    banco.Grade(101, 12, "AZUL", "P");
    // Product 12 gets two grade rows, which the quantity sum below needs; product 10 has none.
    banco.Grade(102, 12, "AZUL", "M");
    // Counts the loads, so that the end of the test can tell a reload from a list left alone.
    int cargasClientes = 0;
    DefinirListaClientesPedido([&](platform::db::MemoryTable& t) {
        ++cargasClientes;
        platform::db::Connection c(banco.Params());
        platform::db::Query q(c);
        q.Open("select CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_SITUACAO from TBCLIENTE");
        t.CopyFrom(q);
    });

    TfrmPedidoCadastro aba(nullptr, banco.Definicao());
    aba.setAttribute(Qt::WA_DeleteOnClose, false);
    aba.Abrir(0);
    aba.resize(1000, 700);
    aba.show();

    // A user and a product added elsewhere: the lists follow when the tab is active again.
    banco.Usuario(8, "OITO");
    banco.Produto(14, "BONE", "15", "9");
    // The product list is reloaded only when the register's version has moved; inserting the row
    // directly in the database does not move it.
    products::IncrementarVersaoCadastroProdutos();
    aba.AtualizarAoAtivarAba();
    EXPECT_GE(aba.cbVendedor->findText("OITO"), 0);
    // Find answers the row's position, zero included, so the check is for not negative.
    EXPECT_GE(aba.Rascunho().Produtos.Find({"PROD_IDPRODUTO"}, {14}), 0);

    // A typed code chooses the product; a code not in the list or a text leaves it as it was.
    aba.IncluirProdutoClick();
    TfrmPedidoEditorItem* editor = aba.EditorItem();
    ASSERT_NE(editor, nullptr);
    QComboBox* produtos = editor->SeletorProduto->Combo;
    // The cases build on each other: " 10 " is accepted despite the blanks, "999" and "MEIA" must
    // leave 10 in place, and "12" then shows that a valid code still works after the rejected
    // ones.
    for (const auto& [digitado, produto] : std::vector<std::pair<QString, int>>{
             {" 10 ", 10}, {"999", 10}, {"MEIA", 10}, {"12", 12}}) {
        produtos->setEditText(digitado);
        // Typing is imitated in two parts, since setEditText alone does not tell the line edit's
        // listeners that editing has ended.
        emit produtos->lineEdit()->editingFinished();
        // The editor's item and the combo are both checked, as a rejected text must leave the two
        // in agreement.
        EXPECT_EQ(editor->Edicao().Item().Produto, produto) << digitado.toStdString();
        EXPECT_EQ(produtos->currentData().toInt(), produto) << digitado.toStdString();
    }
    // The grade page with the sum of the quantities below the grid.
    EXPECT_TRUE(editor->pgItem->isTabVisible(1));
    // For a product with a grade the quantity is the sum of the grid, so it cannot be typed.
    EXPECT_FALSE(editor->edQuantidade->isEnabled());
    // Column 3 holds the quantity of each grade row; 2 + 3,5 gives 5,5.
    editor->grdGrade->item(0, 3)->setText("2");
    editor->grdGrade->item(1, 3)->setText("3,5");
    // The same sum is shown with four decimals below the grid and with three in the quantity
    // field.
    EXPECT_EQ(editor->lbTotalGrade->text(), "5,5000");
    EXPECT_EQ(editor->edQuantidade->text(), "5,500");

    // With the editor open its selector reloads the product list when the register changed.
    banco.Produto(16, "LUVA", "8", "4");
    products::IncrementarVersaoCadastroProdutos();
    aba.AtualizarAoAtivarAba();
    // The editor is still open here, so it is its own selector that must offer the new product.
    EXPECT_GE(produtos->findData(16), 0);
    // The customers' list is reloaded only when out of date.
    const int cargas = cargasClientes;
    aba.AtualizarAoAtivarAba();
    // Nothing made the customer list out of date between the two activations, so the count stays
    // the same.
    EXPECT_EQ(cargasClientes, cargas);
    aba.FecharEditorItem();
    DefinirListaClientesPedido({});
}

// Checks what the tab does when the connection breaks at the commit and nobody can tell whether
// the order was stored.
TEST(PedidoCadastroServidorTest, ALostCommitKeepsSaveDisabled) {
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    teste::BancoPedidos banco(testsupport::BancoTeste::Modo::Servidor, "PedidoAbaServidor");
    banco.Cliente(5, "LIVRE");
    banco.Usuario(7, "SETE");
    banco.Produto(10, "MEIA", "3", "100");
    banco.Exec(
        "insert into TB_PEDIDO (ID_PEDIDO, SITUACAO, ID_CLIENTE, ID_USUARIO, DT_CADASTRO) "
        "values (1, 'A', 5, 7, '2026-04-02 14:05')");
    banco.Exec(
        "insert into TB_PEDIDOITEM (ID_PEDIDO, ID_PEDIDOITEM, ID_PRODUTO, ID_UNIDADE, "
        "QT_PEDIDA, VL_UNITARIO, VL_DESCONTO) values (1, 1, 10, 'UN', 1, 3, 0)");
    EXPECT_TRUE(testsupport::GravacaoForcada(banco.Params()));
    // Only the tab goes through the relay; the setup and the customer list use the direct port and
    // are not affected by the cut.
    testsupport::RelayTcp relay(banco.Params().port);
    platform::db::ConnectionParams via = banco.Params();
    via.port = relay.Porta();
    teste::RegistrarDefinicao("PedidoAbaRelay", via);
    DefinirListaClientesPedido([&](platform::db::MemoryTable& t) {
        platform::db::Connection c(banco.Params());
        platform::db::Query q(c);
        q.Open("select CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_SITUACAO from TBCLIENTE");
        t.CopyFrom(q);
    });
    auto exibidor = std::make_shared<framework::TExibidorTeste>();
    framework::TMensagemControl::DefinirExibidor(exibidor);
    {
        TfrmPedidoCadastro aba(nullptr, "PedidoAbaRelay");
        aba.setAttribute(Qt::WA_DeleteOnClose, false);
        aba.Abrir(1);
        aba.edObservacao->setPlainText("NOVA");
        // Armed from the hook that runs just before the commit, so loading the order and writing
        // its rows still get through and the link fails at the one point where the outcome is
        // unknown.
        DefinirAntesDeConfirmarPedido([&relay] { relay.Armar(); });
        EXPECT_FALSE(aba.SalvarRascunho());
        DefinirAntesDeConfirmarPedido({});
        // Without this check the false above could equally come from a failed validation.
        EXPECT_TRUE(relay.Cortou());
        // The state that SalvarRascunho tests and the button the user sees must both be off.
        EXPECT_FALSE(aba.SalvarHabilitado());
        EXPECT_FALSE(aba.btConfirma->isEnabled());
        ASSERT_FALSE(exibidor->Dialogos.isEmpty());
        // Saving again does nothing: the order may have been stored.
        EXPECT_FALSE(aba.SalvarRascunho());
    }
    framework::TMensagemControl::DefinirExibidor(nullptr);
    DefinirListaClientesPedido({});
}

}  // namespace
}  // namespace sales
