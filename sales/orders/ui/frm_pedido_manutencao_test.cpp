// The order list offscreen over a real database: the situation choices and their dates, the
// product filter disabling the others, the commands outside "A", the many-orders question, the
// single-row refusals, and finishing a delivery order of the focused order.
#include "sales/orders/ui/frm_pedido_manutencao.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/session/store/usuario.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "registrations/registries/ui/editores_registro.h"
#include "sales/deliveries/store/ordem_entrega_firedac.h"
#include "sales/orders/store/operacoes_pedido_firedac.h"
#include "sales/orders/store/pedido_firedac.h"
#include "sales/orders/store/rascunho_pedido.h"
#include "sales/orders/testing/banco_pedidos_teste.h"
#include "sales/orders/ui/frm_pedido_cadastro.h"
#include "testsupport/banco_teste.h"
#include "testsupport/relay_tcp.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QRadioButton>

namespace sales {
namespace {

TEST(PedidoManutencaoTest, FiltersCommandsAndDeliveryOrders) {
    teste::BancoPedidos banco;
    banco.Cliente(5, "CLIENTE CINCO");
    banco.Cliente(6, "CLIENTE SEIS");
    banco.Produto(10, "CAMISA", "30", "10");
    banco.Produto(11, "CALCA", "80", "10");
    // Sixty days back lies well outside the default period of 30 days, so an order dated antigo
    // appears only when the period is emptied or overridden.
    const QString hoje = QDateTime::currentDateTime().toString(Qt::ISODate);
    const QString antigo = QDateTime::currentDateTime().addDays(-60).toString(Qt::ISODate);
    // Number, customer, situation, old entry, product.
    const struct {
        int codigo, cliente;
        const char* situacao;
        bool antigo;
        int produto;
    } linhas[] = {{1, 5, "A", true, 10},  {2, 5, "A", false, 11}, {3, 6, "F", false, 11},
                  {4, 5, "N", false, 11}, {5, 5, "V", false, 11}, {6, 5, "C", false, 11},
                  {7, 5, "A", false, 11}};
    for (const auto& l : linhas) {
        banco.Exec(
            "insert into TB_PEDIDO (ID_PEDIDO, ID_CLIENTE, SITUACAO, DT_CADASTRO) values (?, ?, "
            "?, ?)",
            {l.codigo, l.cliente, l.situacao, l.antigo ? antigo : hoje});
        // The product filter has to reach an order through its item. Only order 1 holds product
        // 10, and it is also the old one, which lets a single result prove that the product
        // overrides the period.
        banco.Exec(
            "insert into TB_PEDIDOITEM (ID_PEDIDO, ID_PEDIDOITEM, ID_PRODUTO, ID_UNIDADE, "
            "QT_PEDIDA, VL_UNITARIO, VL_DESCONTO) values (?, 1, ?, 'UN', 1, 30, 0)",
            {l.codigo, l.produto});
    }
    // This source of the customer list outlives the window and holds banco by reference, so it is
    // cleared at the end of the test. Connection and query end with each call, so the rows must be
    // in t by then.
    DefinirListaClientesPedido([&](platform::db::MemoryTable& t) {
        platform::db::Connection c(banco.Params());
        platform::db::Query q(c);
        q.Open("select CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_SITUACAO from TBCLIENTE");
        t.CopyFrom(q);
    });
    // Dialogs go to this recorder instead of the screen: it keeps what was shown and gives the
    // answers queued beforehand. The test keeps its own pointer to read them.
    auto exibidor = std::make_shared<framework::TExibidorTeste>();
    framework::TMensagemControl::DefinirExibidor(exibidor);
    // One letter per order in key order, so a single comparison covers the whole table; the rows
    // above give "AAFNVCA". The inner select sorts first because the order of the letters matters.
    const auto situacoes = [&] {
        return banco
            .Scalar(
                "select list(SITUACAO, '') from (select SITUACAO from TB_PEDIDO order by "
                "ID_PEDIDO)")
            .toString();
    };
    // Reads by row position, leaving the row in focus where it is.
    const auto codigos = [](TfrmPedidoManutencao& l) {
        QStringList r;
        for (int n = 0; n < l.Lista.RecordCount(); ++n)
            r << l.Lista.ValueAt(n, l.Lista.FieldIndex("ID_PEDIDO")).toString();
        return r.join(',');
    };
    // Positions change with each filter and reload, so they are looked up just before use; -1
    // means the order is not in the list.
    const auto posicao = [](TfrmPedidoManutencao& l, int codigo) {
        for (int n = 0; n < l.Lista.RecordCount(); ++n)
            if (l.Lista.ValueAt(n, l.Lista.FieldIndex("ID_PEDIDO")).toInt() == codigo)
                return n;
        return -1;
    };
    // An assertion that fails in here leaves only this lambda, not the test, so the checks after
    // the call still run, on whatever row is then in focus.
    const auto focar = [](TfrmPedidoManutencao& l, int codigo) {
        ASSERT_TRUE(l.Lista.Locate({"ID_PEDIDO"}, {codigo}));
        l.gridDados->Recarregar();
        // Located again so that the focus does not depend on what the grid's reload did with it;
        // only then are the commands recomputed for this row.
        ASSERT_TRUE(l.Lista.Locate({"ID_PEDIDO"}, {codigo}));
        l.AtualizarAcoes();
    };

    {
        TfrmPedidoManutencao lista(nullptr, banco.Definicao());
        // The window lives on the stack, so Qt must not delete it when it closes.
        lista.setAttribute(Qt::WA_DeleteOnClose, false);
        // With every permission granted, a disabled command below can only come from the state of
        // the order or of its delivery order.
        lista.Abrir(framework::TPermissoesCadastroSimples::Todas(), true);
        lista.resize(1300, 700);
        lista.show();
        // "Abertos" of the design over the last 30 days.
        EXPECT_EQ(codigos(lista), "2,7");
        // Clicking "Abertos" empties the dates: every open order, however old.
        lista.rbAbertos->click();
        EXPECT_FALSE(lista.edInicio->Data().isValid());
        // The editors count only once applied. Without a start date, order 1 from 60 days ago
        // joins 2 and 7.
        lista.AplicarFiltros();
        EXPECT_EQ(codigos(lista), "1,2,7");
        // "Fechados" without a start date takes the default period; notes and sales count.
        lista.rbFechados->click();
        // Both ends count: today and the 29 days before it make 30 days.
        EXPECT_EQ(lista.edInicio->Data(), QDate::currentDate().addDays(-29));
        lista.AplicarFiltros();
        // F, N and V all count as closed; the cancelled order 6 stays out.
        EXPECT_EQ(codigos(lista), "3,4,5");
        // A product disables and overrides the other filters.
        lista.cbxProdutoID->Selecionar(10);
        EXPECT_FALSE(lista.cbxClienteID->isEnabled());
        EXPECT_FALSE(lista.edInicio->isEnabled());
        EXPECT_FALSE(lista.rbTodos->isEnabled());
        lista.AplicarFiltros();
        // Order 1 is open and 60 days old, while "Fechados" and the 30-day period are still set in
        // the disabled editors. Either one would exclude it if it still counted.
        EXPECT_EQ(codigos(lista), "1");
        // The first entry stands for no product, so choosing it gives the other filters back.
        lista.cbxProdutoID->setCurrentIndex(0);
        EXPECT_TRUE(lista.rbTodos->isEnabled());
        lista.rbTodos->click();
        lista.AplicarFiltros();
        EXPECT_EQ(codigos(lista), "2,3,4,5,6,7");

        // Outside "A" nothing may be edited, cancelled, closed or exported.
        for (int fora : {3, 4, 5, 6}) {
            focar(lista, fora);
            EXPECT_FALSE(lista.cad_Editar->isEnabled()) << fora;
            EXPECT_FALSE(lista.cad_Excluir->isEnabled()) << fora;
            EXPECT_FALSE(lista.cad_Exportar_NF->isEnabled()) << fora;
            EXPECT_FALSE(lista.cad_Exportar_Venda->isEnabled()) << fora;
            EXPECT_FALSE(lista.btnFecharPedido->isEnabled()) << fora;
            // Printing does not depend on the situation.
            EXPECT_TRUE(lista.btnImprimir->isEnabled()) << fora;
        }
        // The counterpart: order 2 is open and has no delivery order yet, so one can be inserted
        // but there is none to finish.
        focar(lista, 2);
        EXPECT_TRUE(lista.cad_Exportar_NF->isEnabled());
        EXPECT_TRUE(lista.Cad_OrdemEntrega_Inserir->isEnabled());
        EXPECT_FALSE(lista.Cad_OrdemEntrega_Finalizar->isEnabled());

        // Closing without a selected row is refused.
        focar(lista, 2);
        // Focus and selection are separate: order 2 remains the current row, yet closing works on
        // the selected rows and finds none.
        lista.gridDados->Visao()->clearSelection();
        ASSERT_EQ(lista.gridDados->QuantidadeSelecionada(), 0);
        // This refusal arrives as an exception, not as a dialog, so its text is taken from the
        // exception.
        try {
            lista.btnFecharPedidoClick();
            ADD_FAILURE() << "closing without a selection";
        } catch (const std::exception& e) {
            EXPECT_EQ(platform::db::ErrorText(e), mensagens_operacoes_pedido::kSelecionePedido);
        }

        // Three rows: the many-orders question with the count; No exports nothing.
        banco.Exec("update TB_PEDIDO set SITUACAO = 'A', ID_CLIENTE = 5 where ID_PEDIDO = 3");
        // Order 3 was changed directly in the database; the reload brings it in as an open order
        // of customer 5, so the three rows selected next are all open and share one customer.
        lista.AtualizarLista();
        focar(lista, 2);
        lista.gridDados->SelecionarPosicoes(
            {posicao(lista, 2), posicao(lista, 3), posicao(lista, 7)});
        ASSERT_EQ(lista.gridDados->QuantidadeSelecionada(), 3);
        exibidor->Dialogos.clear();
        // The answer is queued before the click because the question is asked and answered inside
        // the call.
        exibidor->ResponderDialogo(framework::mrNo);
        lista.cad_Exportar_NFClick();
        ASSERT_EQ(exibidor->Dialogos.size(), 1);
        EXPECT_EQ(exibidor->Dialogos.first().Mensagem,
                  QString::fromUtf8(
                      "Deseja exportar os 3 pedidos selecionados para uma única nota fiscal?"));
        // "Exportar para venda" with several rows: one row only, nothing exported.
        exibidor->Dialogos.clear();
        lista.cad_Exportar_VendaClick();
        ASSERT_EQ(exibidor->Dialogos.size(), 1);
        EXPECT_EQ(exibidor->Dialogos.first().Mensagem, "Selecione somente um registro.");
        // The third letter is A because of the update above, not because of an export; all the
        // other orders keep their first situation.
        EXPECT_EQ(situacoes(), "AAANVCA");
        // Cancel with several rows: the same refusal.
        exibidor->Dialogos.clear();
        lista.cad_ExcluirExecute();
        ASSERT_EQ(exibidor->Dialogos.size(), 1);
        EXPECT_EQ(exibidor->Dialogos.first().Titulo, "Cancelamento");

        // A delivery order of order 2, delivered, finished from the list.
        banco.Exec(
            "insert into TB_ORDEMENTREGA (ID_TB_ORDEMENTREGA, ID_CLIENTE, ID_STATUS, "
            "DTHR_EMISSAO, DTHR_ENTREGA, OBS_ENTREGA) values (1, 5, 'A', ?, ?, "
            "'ENTREGUE NA PORTARIA')",
            {hoje, hoje});
        // Links the delivery order to order 2 and marks that order as delivered, while the
        // delivery order itself is still in status A and so can be finished.
        banco.Exec(
            "insert into TB_ORDEMENTREGA_PEDIDO (ID_TB_ORDEMENTREGA_PEDIDO, ID_TB_ORDEMENTREGA, "
            "ID_PEDIDO, ENTREGUE) values (1, 1, 2, 'S')");
        lista.gridDados->Visao()->clearSelection();
        lista.AtualizarLista();
        focar(lista, 2);
        // Reloaded once more with order 2 in focus, since the delivery order checked next is that
        // of the focused order.
        lista.AtualizarLista();
        ASSERT_TRUE(lista.OrdemEntrega().Existe());
        EXPECT_FALSE(lista.Cad_OrdemEntrega_Inserir->isEnabled());
        EXPECT_TRUE(lista.Cad_OrdemEntrega_Finalizar->isEnabled());
        exibidor->Dialogos.clear();
        exibidor->ResponderDialogo(framework::mrYes);
        lista.Cad_OrdemEntrega_FinalizarClick();
        // Read through the test's own access to the database, so it shows what was stored and not
        // just what the window displays.
        EXPECT_EQ(banco.Scalar("select ID_STATUS from TB_ORDEMENTREGA where ID_TB_ORDEMENTREGA = 1")
                      .toString(),
                  "F");
        ASSERT_FALSE(exibidor->Dialogos.isEmpty());
        // The question comes first, so the success message is the last dialog.
        EXPECT_EQ(exibidor->Dialogos.last().Mensagem,
                  QString::fromUtf8("Processo de Fechamento Concluído!"));
        // The commands follow the new status without a reload by the test: a finished delivery
        // order can be printed but not finished again.
        EXPECT_FALSE(lista.Cad_OrdemEntrega_Finalizar->isEnabled());
        EXPECT_TRUE(lista.Cad_OrdemEntrega_Imprimir->isEnabled());
    }
    // The window is already gone here, so nothing uses the recorder or the customer source while
    // they are removed. Both are shared by the process and would otherwise leak into the next
    // test.
    framework::TMensagemControl::DefinirExibidor(nullptr);
    DefinirListaClientesPedido({});
}

// The chain of following batches completes the list of the period on the window's event loop.
int ProcessarAteCompleta(framework::TfrmBasicaManutencao& Lista) {
    int voltas = 0;
    // The limit turns a chain that never completes into a failed check instead of a hang. Turns
    // are not batches: processEvents also returns when nothing is waiting.
    while (!Lista.RecorteCompleto() && voltas < 1000) {
        QCoreApplication::processEvents();
        ++voltas;
    }
    return voltas;
}

// A long list shows its first batch at once and loads the rest in the background; the order in
// focus stays in focus across a reload, and a reload while loading restarts the chain on the
// new filters.
TEST(PedidoManutencaoTest, ALongListLoadsInTheBackgroundAndKeepsTheOrderInFocus) {
    teste::BancoPedidos banco;
    banco.Cliente(5, "CLIENTE CINCO");
    banco.Cliente(6, "CLIENTE SEIS");
    banco.Produto(10, "MEIA", "3", "100");
    banco.Usuario(2, "VENDEDOR");
    // Three full batches and a rest of 30 rows, so the last batch is a partial one. Customer 6
    // gets a third of it, kLoteListaPedidos + 10 orders, which is also more than one batch.
    const int total = 3 * kLoteListaPedidos + 30;
    // Customer 6 owns every third order, so its batches skip keys.
    banco.Exec(QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do "
                              "begin insert into TB_PEDIDO (ID_PEDIDO, ID_CLIENTE, SITUACAO, "
                              "DT_CADASTRO) values (:i, iif(mod(:i, 3) = 0, 6, 5), 'A', "
                              "current_timestamp); i = i + 1; end end")
                   .arg(total));
    // The rows above took their keys without the sequence, so it is moved up to them; the order
    // saved at the end must get total + 1.
    banco.Exec(QStringLiteral("alter sequence SEQ_PEDIDO_ID restart with %1").arg(total));
    DefinirListaClientesPedido([&](platform::db::MemoryTable& t) {
        platform::db::Connection c(banco.Params());
        platform::db::Query q(c);
        q.Open("select CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_SITUACAO from TBCLIENTE");
        t.CopyFrom(q);
    });
    const auto chavesEmOrdem = [](TfrmPedidoManutencao& l, int cliente) {
        const int id = l.Lista.FieldIndex("ID_PEDIDO");
        const int cli = l.Lista.FieldIndex("ID_CLIENTE");
        int anterior = 0;
        for (int n = 0; n < l.Lista.RecordCount(); ++n) {
            const int chave = l.Lista.ValueAt(n, id).toInt();
            // Keys must strictly rise, so a batch loaded twice fails as well as one out of order:
            // after 3, 6 a second 6 is refused. Gaps are allowed, and customer 0 skips the
            // customer check.
            if (chave <= anterior || (cliente > 0 && l.Lista.ValueAt(n, cli).toInt() != cliente))
                return false;
            anterior = chave;
        }
        return true;
    };
    {
        TfrmPedidoManutencao lista(nullptr, banco.Definicao());
        lista.setAttribute(Qt::WA_DeleteOnClose, false);
        lista.Abrir(framework::TPermissoesCadastroSimples::Todas(), true);
        lista.resize(1300, 700);
        lista.show();
        // No event has been processed by the test yet, so only the batch read on opening is there.
        EXPECT_EQ(lista.Lista.RecordCount(), kLoteListaPedidos);
        EXPECT_TRUE(lista.TemMaisRegistros());
        EXPECT_FALSE(lista.RecorteCompleto());

        // The order in focus in the first batch stays in focus while the rest comes in.
        ASSERT_TRUE(lista.Lista.Locate({"ID_PEDIDO"}, {700}));
        lista.gridDados->Recarregar();
        // More than one turn shows that the rest came in through the event loop and not in a
        // single blocking step.
        EXPECT_GT(ProcessarAteCompleta(lista), 1);
        EXPECT_TRUE(lista.RecorteCompleto());
        EXPECT_EQ(lista.Lista.RecordCount(), total);
        EXPECT_TRUE(chavesEmOrdem(lista, 0));
        // Batches added behind the current row must not move it.
        EXPECT_EQ(lista.Lista.Value("ID_PEDIDO").toInt(), 700);

        // An order beyond the first batch in focus: the reload reads the whole list at once.
        ASSERT_TRUE(lista.Lista.Locate({"ID_PEDIDO"}, {total - 5}));
        lista.AtualizarLista();
        // Checked without running the event loop: the focused key can only be found again once the
        // batches before it are read, so the reload does not stop at the first one.
        EXPECT_EQ(lista.Lista.RecordCount(), total);
        EXPECT_EQ(lista.Lista.Value("ID_PEDIDO").toInt(), total - 5);

        // A reload while loading: the chain of the earlier load ends, the new one completes the
        // new filters' list alone.
        ASSERT_TRUE(lista.Lista.Locate({"ID_PEDIDO"}, {3}));
        // Order 3 is back in the first batch, so this reload again stops after one batch and
        // leaves a chain running. It belongs to customer 6 too, so it can keep the focus under the
        // next filter.
        lista.AtualizarLista();
        ASSERT_EQ(lista.Lista.RecordCount(), kLoteListaPedidos);
        // One turn lets the chain get going; the assertion makes sure it is still unfinished when
        // the filters change.
        QCoreApplication::processEvents();
        ASSERT_FALSE(lista.RecorteCompleto());
        lista.cbxClienteID->Selecionar(6);
        lista.AplicarFiltros();
        EXPECT_EQ(lista.Lista.RecordCount(), kLoteListaPedidos);
        EXPECT_EQ(lista.Lista.Value("ID_PEDIDO").toInt(), 3);
        ProcessarAteCompleta(lista);
        // Extra turns after completion give any step left over from the earlier chain the chance
        // to run; it would show up as surplus rows or orders of customer 5.
        for (int n = 0; n < 20; ++n)
            QCoreApplication::processEvents();
        EXPECT_EQ(lista.Lista.RecordCount(), total / 3);
        EXPECT_TRUE(chavesEmOrdem(lista, 6)) << "each order of customer 6 once, in key order";
        EXPECT_EQ(lista.Lista.Value("ID_PEDIDO").toInt(), 3);

        // A new order saved from the embedded tab: after the reload (its key beyond the first
        // batch) it is the current row, and the print dialog opens on it.
        QList<int> impressos;
        // The members are set by position: only printing is replaced, the rest stay empty. The
        // setting is static and refers to the local list, so it is reset before the block ends.
        TfrmPedidoManutencao::DefinirAberturas({[&](int p) { impressos << p; }, {}, {}, {}, {}});
        lista.NovoPedidoClick();
        auto* ficha = dynamic_cast<TfrmPedidoCadastro*>(lista.CadastroExibido());
        ASSERT_NE(ficha, nullptr);
        // Customer 6 matches the filter still applied; an order of another customer would not
        // appear in the reloaded list.
        ficha->Rascunho().Cabecalho.SetValue("ID_CLIENTE", 6);
        ficha->cbVendedor->setCurrentIndex(ficha->cbVendedor->findData(2));
        // findData gives -1 for a missing seller, which would leave the box without a choice.
        ASSERT_GE(ficha->cbVendedor->currentIndex(), 0);
        // The item is built and confirmed in the draft directly, without opening the item dialog.
        TEdicaoItemPedido item(banco.Definicao());
        item.Abrir(NovoItemPedido(), &ficha->Rascunho().Produtos, false);
        item.SelecionarProduto(10);
        item.DefinirQuantidade(teste::M("2"));
        ficha->Rascunho().ConfirmarItem(item.Ler());
        auto exibidor = std::make_shared<framework::TExibidorTeste>();
        framework::TMensagemControl::DefinirExibidor(exibidor);
        ficha->btConfirma->click();
        framework::TMensagemControl::DefinirExibidor(nullptr);
        // The save is expected to be silent, so any recorded dialog is a failure and its text
        // tells why.
        for (const auto& d : exibidor->Dialogos)
            ADD_FAILURE() << d.Mensagem.toStdString();
        EXPECT_EQ(lista.CadastroExibido(), nullptr);
        // The new order has the highest key, so the maximum identifies it.
        const int novo = banco.Scalar("select max(ID_PEDIDO) from TB_PEDIDO").toInt();
        EXPECT_EQ(novo, total + 1);
        EXPECT_EQ(lista.Lista.Value("ID_PEDIDO").toInt(), novo);
        // One more than the orders of customer 6, with no event loop run by the test: the new key
        // lies beyond the first batch, so the whole list was read at once.
        EXPECT_EQ(lista.Lista.RecordCount(), total / 3 + 1);
        EXPECT_EQ(impressos, QList<int>{novo});
        TfrmPedidoManutencao::DefinirAberturas({});
    }
    DefinirListaClientesPedido({});
}

// A commit cut by the TCP relay while finishing a delivery order from the list (result 2):
// the warning of an unknown outcome, and finishing and cancelling stay disabled.
TEST(PedidoManutencaoServidorTest, ALostCommitOfTheDeliveryOrderDisablesItsCommands) {
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    teste::BancoPedidos banco(testsupport::BancoTeste::Modo::Servidor, "PedidoListaServidor");
    banco.Cliente(5, "CLIENTE CINCO");
    banco.Exec(
        "insert into TB_PEDIDO (ID_PEDIDO, ID_CLIENTE, SITUACAO, DT_CADASTRO) values (2, 5, 'A', "
        "current_timestamp)");
    banco.Exec(
        "insert into TB_ORDEMENTREGA (ID_TB_ORDEMENTREGA, ID_CLIENTE, ID_STATUS, DTHR_EMISSAO, "
        "DTHR_ENTREGA, OBS_ENTREGA) values (1, 5, 'A', current_timestamp, current_timestamp, "
        "'ENTREGUE NA PORTARIA')");
    banco.Exec(
        "insert into TB_ORDEMENTREGA_PEDIDO (ID_TB_ORDEMENTREGA_PEDIDO, ID_TB_ORDEMENTREGA, "
        "ID_PEDIDO, ENTREGUE) values (1, 1, 2, 'S')");
    EXPECT_TRUE(testsupport::GravacaoForcada(banco.Params()));
    testsupport::RelayTcp relay(banco.Params().port);
    // Only the window goes through the relay. The test's own statements and the customer list keep
    // the direct port, so the cut does not reach them.
    platform::db::ConnectionParams via = banco.Params();
    via.port = relay.Porta();
    teste::RegistrarDefinicao("PedidoListaRelay", via);
    DefinirListaClientesPedido([&](platform::db::MemoryTable& t) {
        platform::db::Connection c(banco.Params());
        platform::db::Query q(c);
        q.Open("select CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_SITUACAO from TBCLIENTE");
        t.CopyFrom(q);
    });
    auto exibidor = std::make_shared<framework::TExibidorTeste>();
    framework::TMensagemControl::DefinirExibidor(exibidor);
    {
        TfrmPedidoManutencao lista(nullptr, "PedidoListaRelay");
        lista.setAttribute(Qt::WA_DeleteOnClose, false);
        lista.Abrir(framework::TPermissoesCadastroSimples::Todas(), true);
        lista.resize(1300, 700);
        lista.show();
        ASSERT_TRUE(lista.Lista.Locate({"ID_PEDIDO"}, {2}));
        // Reloaded with order 2 in focus so that its delivery order is loaded before the commands
        // are checked.
        lista.AtualizarLista();
        ASSERT_TRUE(lista.OrdemEntrega().Existe());
        ASSERT_TRUE(lista.Cad_OrdemEntrega_Finalizar->isEnabled());
        exibidor->Dialogos.clear();
        exibidor->ResponderDialogo(framework::mrYes);
        // The relay is armed only just before the commit, so the reads and updates of the
        // operation get through and the commit is what is lost. The hook refers to the local relay
        // and is therefore removed right after the click.
        DefinirAntesDeConfirmarOrdemEntrega([&relay] { relay.Armar(); });
        lista.Cad_OrdemEntrega_FinalizarClick();
        DefinirAntesDeConfirmarOrdemEntrega({});
        // Without a real cut the checks below would prove nothing about a lost commit.
        EXPECT_TRUE(relay.Cortou());
        QStringList mensagens;
        for (const auto& d : exibidor->Dialogos)
            mensagens << d.Mensagem;
        EXPECT_TRUE(mensagens.contains(
            QString::fromUtf8("Não foi possível confirmar a gravação. Confira a situação da "
                              "ordem antes de repetir a operação.")))
            << mensagens.join(" | ").toStdString();
        EXPECT_FALSE(mensagens.contains(QString::fromUtf8("Processo de Fechamento Concluído!")));
        // The server may or may not have stored the finish, so neither command may be repeated on
        // the state the window knew before.
        EXPECT_FALSE(lista.Cad_OrdemEntrega_Finalizar->isEnabled());
        EXPECT_FALSE(lista.Cad_OrdemEntrega_Cancelar->isEnabled());
    }
    framework::TMensagemControl::DefinirExibidor(nullptr);
    DefinirListaClientesPedido({});
}

}  // namespace
}  // namespace sales
