// The quote tab offscreen over a real database: the plate's vehicle at opening, items through
// the shared item editor with the quote's rules, the discount typed and spread, cancelling an
// item, the instalments regenerated, and the save with the supervisor.
#include "sales/quotes/ui/frm_orcamento_cadastro.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/db/query.h"
#include "platform/ui/grade_dados.h"
#include "platform/ui/modelo_tabela_memoria.h"
#include "products/product/ui/fra_seletor_produto.h"
#include "sales/orders/store/pedido_firedac.h"
#include "sales/orders/testing/banco_pedidos_teste.h"
#include "sales/orders/ui/frm_pedido_editor_item.h"
#include "sales/quotes/store/gravacao_orcamento_firedac.h"
#include "sales/quotes/store/orcamento_firedac.h"
#include "testsupport/relay_tcp.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

namespace sales {
namespace {

using teste::M;
namespace msg = mensagens_editor_pedido;

// Fixture for the quote tab: a database of its own plus three process-wide hooks, for dialogs, the
// supervisor and the customer list. SetUp installs the hooks and TearDown takes them out, because
// the two lambdas capture this and would outlive the fixture.
class OrcamentoCadastroTest : public ::testing::Test {
protected:
    void SetUp() override {
        banco.Cliente(5, "LIVRE");
        banco.Cliente(6, "BLOQUEADO", "B");
        banco.Usuario(7, "SETE");
        // 3 x 3.33 is 9.99 and 10 percent of that is 0.999, so cutting gives 0.99 where rounding
        // would give 1.00. The discount check of the first test depends on this price.
        banco.Produto(10, "MEIA", "3.33", "100");
        banco.Produto(12, "CAMISA", "20", "100");
        banco.Grade(101, 12, "AZUL", "P");
        banco.Produto(13, "QUEIJO", "40", "100");
        banco.Exec(
            "update TBPRODUTO set PROD_PESADO = 'S', PROD_BALANCA = 'N' where "
            "PROD_IDPRODUTO = 13");
        banco.Exec(
            "update TBEMPRESA set EMP_UTILIZAOS = 2, EMP_VENDESEMESTOQUE_PREVENDA = 'N', "
            "EMP_VENDESEMESTOQUE = 'N'");
        // Three instalments 30 days apart, the first not paid at once and taking the cent
        // difference. For 49.00 that gives 16.34, 16.33 and 16.33, with the first due 30 days from
        // today.
        banco.Exec(
            "insert into TBPARCELAMENTO (PRC_IDPARCELAMENTO, PRC_DESCRICAO, PRC_INTERVALO, "
            "PRC_QUANTPARCELAS, PRC_PRIMEIRAAVISTA, PRC_DIFERENCA1PARCELA, PRC_JUROS) values "
            "(1, 'TRES VEZES', 30, 3, 'N', 'S', 0)");
        banco.Exec("insert into TB_CARRO (PLACA, ANO_FABRICACAO) values ('ABC1234', 2020)");
        // The customer combo takes its rows from this callback. The connection and the query end
        // with the call, so the rows have to be in t before it returns.
        DefinirListaClientesPedido([this](platform::db::MemoryTable& t) {
            platform::db::Connection c(banco.Params());
            platform::db::Query q(c);
            q.Open("select CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_SITUACAO from TBCLIENTE");
            t.CopyFrom(q);
        });
        exibidor = std::make_shared<framework::TExibidorTeste>();
        framework::TMensagemControl::DefinirExibidor(exibidor);
        // The answer is read from autoriza when the question comes, not when the hook is set, so a
        // test can change its mind while the same tab stays open. The counter shows whether the
        // question was asked at all.
        TfrmOrcamentoCadastro::DefinirConfirmacaoSupervisor([this] {
            ++supervisor;
            return autoriza;
        });
    }
    // An empty function or a null displayer removes the hook. Without this the next test would
    // call lambdas that point to a destroyed fixture.
    void TearDown() override {
        framework::TMensagemControl::DefinirExibidor(nullptr);
        TfrmOrcamentoCadastro::DefinirConfirmacaoSupervisor({});
        DefinirListaClientesPedido({});
    }
    // Adds an item through the item editor; the editor's error when it is refused.
    QString Incluir(TfrmOrcamentoCadastro& aba, int produto, const char* quantidade,
                    const char* tipo = "V", const char* taxa = "0") {
        // The path is that of a user: open the editor, choose, type, save. A null editor is
        // returned as a text, so the caller's comparison fails with a readable reason instead of a
        // crash.
        aba.IncluirProdutoClick();
        TfrmPedidoEditorItem* e = aba.EditorItem();
        if (!e)
            return "sem editor";
        // The product is chosen by its id, kept as the data of the combo entry. An id that is not
        // listed gives index -1, that is, no selection.
        QComboBox* c = e->SeletorProduto->Combo;
        c->setCurrentIndex(c->findData(produto));
        e->edQuantidade->setText(QString::fromLatin1(quantidade));
        // setText does not emit editingFinished, which Qt sends on Enter or on loss of focus. It
        // is emitted by hand so that the editor reacts as it does to typing.
        emit e->edQuantidade->editingFinished();
        // The type is set before the rate, so it is already in place when the rate is confirmed.
        // The defaults "V" and "0" add the item without a discount.
        e->cbTipoDesconto->setCurrentText(QString::fromLatin1(tipo));
        e->edTaxaDesconto->setText(QString::fromLatin1(taxa));
        emit e->edTaxaDesconto->editingFinished();
        const bool ok = e->Salvar();
        // No event loop runs in the test, so events posted by the save are handled here, before
        // the caller looks at the tab.
        QCoreApplication::processEvents();
        if (ok)
            return QString();
        // A refusal is known by its last dialog. The editor stays open after it and has to be
        // closed here, or the next item would start with the old editor still there.
        const QString erro = exibidor->Dialogos.isEmpty() ? QStringLiteral("(sem aviso)")
                                                          : exibidor->Dialogos.last().Mensagem;
        aba.FecharEditorItem();
        QCoreApplication::processEvents();
        return erro;
    }
    // The instalment values in order, as one string such as "16,34 16,33 16,33", so that one
    // comparison checks both count and values. Without instalments it is empty.
    QString Parcelas(TfrmOrcamentoCadastro& aba) {
        QStringList r;
        for (const TParcelaOrcamento& p : aba.Rascunho().Parcelas)
            r << p.Valor.ToString(2, QLatin1Char(','));
        return r.join(' ');
    }
    teste::BancoPedidos banco;
    std::shared_ptr<framework::TExibidorTeste> exibidor;
    int supervisor = 0;
    // Refuses by default; a test has to grant the supervisor's consent explicitly.
    bool autoriza = false;
};

// One draft goes through all the steps, and each total builds on the items and discounts left by
// the step before. Moving or removing a step changes the expected numbers after it.
TEST_F(OrcamentoCadastroTest, ItemsDiscountInstalmentsAndSave) {
    // A stored header without items; the database gives it the code, expected to be 1. Its
    // customer 6 is the blocked one, which matters only at the save.
    banco.Exec(
        "insert into TBORCAMENTO (ORC_IDCLIENTE, ORC_IDUSUARIO, ORC_DTCADASTRO, "
        "ORC_DTVALIDADE, ORC_PLACA, ORC_TPDESCONTO, ORC_VLRDESCONTO) values (6, 7, "
        "'2026-04-01', '2026-04-30', 'ABC1234', 'P', 0)");
    TfrmOrcamentoCadastro aba(nullptr, banco.Definicao());
    // The tab lives on the stack, so Qt must not delete it when it is closed.
    aba.setAttribute(Qt::WA_DeleteOnClose, false);
    aba.Abrir(1);
    aba.resize(1200, 740);
    // isVisible is true only when the parents are shown too, so the check of the group needs the
    // tab on the offscreen screen.
    aba.show();
    // The stored plate's vehicle at once; seller, dates and the group "Carro".
    EXPECT_EQ(aba.lbCarro->text(), "2020");
    EXPECT_TRUE(aba.grpCarro->isVisible());
    EXPECT_EQ(aba.cbVendedor->currentText(), "SETE");
    EXPECT_EQ(aba.lbCadastro->text(), "01/04/2026");
    EXPECT_TRUE(aba.btImprimir->isEnabled());

    // "P" 10 on 3 x 3.33: 0.99 (0.999 cut). No plan yet: no instalments.
    EXPECT_EQ(Incluir(aba, 10, "3", "P", "10"), QString());
    ASSERT_EQ(aba.Rascunho().Itens.size(), 1);
    EXPECT_EQ(aba.Rascunho().Itens[0].Desconto, M("0.99"));
    // 9.99 less the 0.99 discount.
    EXPECT_EQ(aba.lbValorTotal->text(), "9,00");
    {
        // Money in the grid with two decimals, whole values too.
        const platform::ui::TModeloTabelaMemoria& m = *aba.grdItens->Modelo();
        EXPECT_EQ(m.Texto(0, 1), "MEIA");
        EXPECT_EQ(m.Texto(0, 3), "3,33");
        EXPECT_EQ(m.Texto(0, 4), "0,99");
        EXPECT_EQ(m.Texto(0, 5), "9,00");
    }
    EXPECT_EQ(Parcelas(aba), "");
    // An accepted save closes the editor and the tab lets go of it; a refused one leaves it open.
    EXPECT_EQ(aba.EditorItem(), nullptr);

    // A product with grades opens with quantity 0 and is refused until a grade has some.
    aba.IncluirProdutoClick();
    TfrmPedidoEditorItem* e = aba.EditorItem();
    ASSERT_NE(e, nullptr);
    // While the item editor is open, it is also what the tab reports as its active editor.
    EXPECT_EQ(aba.EditorAtivo(), e);
    e->SeletorProduto->Combo->setCurrentIndex(e->SeletorProduto->Combo->findData(12));
    // With grades the quantity is the sum of the grade rows, so it cannot be typed directly.
    EXPECT_FALSE(e->edQuantidade->isEnabled());
    EXPECT_EQ(e->lbDescTela->text(), QString::fromUtf8("Item do orçamento"));
    EXPECT_FALSE(e->Salvar());
    EXPECT_EQ(exibidor->Dialogos.last().Mensagem, msg::kQuantidadeTotal);
    // Column 3 of the grade row holds the quantity. Two shirts at 20.00 make 40.00, which brings
    // the quote to 49.00.
    e->grdGrade->item(0, 3)->setText("2");
    ASSERT_TRUE(e->Salvar());
    QCoreApplication::processEvents();
    EXPECT_EQ(aba.Rascunho().Itens.last().Grades.size(), 1);
    // Weighed but not sold by scale: no fraction; the quote's highest quantity.
    EXPECT_EQ(Incluir(aba, 13, "1,5"), msg::kFracionada);
    EXPECT_EQ(Incluir(aba, 13, "100000"), msg::kQuantidadeInvalida);
    // Both refusals left the draft alone: it still holds the socks and the shirts.
    EXPECT_EQ(aba.Rascunho().Itens.size(), 2);

    // The plan: three instalments of 49.00 from today, the first takes the cent.
    aba.cbParcelamento->setCurrentIndex(aba.cbParcelamento->findData(1));
    // 49.00 / 3 is cut to 16.33, and three of those make 48.99. The missing 0.01 goes to the first
    // instalment.
    EXPECT_EQ(Parcelas(aba), "16,34 16,33 16,33");
    EXPECT_EQ(aba.lbValorParcelado->text(), "49,00");
    EXPECT_EQ(aba.Rascunho().Parcelas[0].Vencimento, QDate::currentDate().addDays(30));

    // "Total Desconto" typed: spread over the active items and the instalments follow.
    EXPECT_TRUE(aba.DefinirDesconto(M("4.90")));
    // The typed discount replaces the 0.99 of the socks and is not added to it: 9.99 + 40.00 =
    // 49.99, less 4.90 is 45.09.
    EXPECT_EQ(aba.lbValorTotal->text(), "45,09");
    // 45.09 divides into three equal parts, so no cent is left over this time.
    EXPECT_EQ(Parcelas(aba), "15,03 15,03 15,03");
    // Not below the active base: refused, nothing changes.
    EXPECT_FALSE(aba.DefinirDesconto(M("49.99")));
    // 49.99 equals the base and is already too much. The field goes back to the last accepted
    // discount.
    EXPECT_EQ(aba.edTotalDesconto->text(), "4,90");
    EXPECT_EQ(aba.lbValorTotal->text(), "45,09");

    // Cancelling the shirt (40 of the 49.99): the discount spread over the socks alone.
    aba.Itens.MoveTo(1);
    // The answer has to be queued before the click, because the question is asked and answered
    // inside it.
    exibidor->ResponderDialogo(framework::mrYes);
    aba.RemoverItemClick();
    // A cancelled item is marked and keeps its place in the list, so the indexes of the others do
    // not move.
    EXPECT_TRUE(aba.Rascunho().Itens[1].Cancelado);
    EXPECT_EQ(aba.Rascunho().Itens[0].Desconto, M("4.90"));
    // What remains is 9.99 less the whole 4.90, which still fits under the socks' own value.
    EXPECT_EQ(aba.lbValorTotal->text(), "5,09");
    // Cancelling the socks too: no value left, the discount goes to 0 and the instalments away.
    aba.Itens.MoveTo(0);
    exibidor->ResponderDialogo(framework::mrYes);
    aba.RemoverItemClick();
    EXPECT_EQ(aba.edTotalDesconto->text(), "0,00");
    EXPECT_EQ(Parcelas(aba), "");
    aba.Itens.MoveTo(0);
    exibidor->ResponderDialogo(framework::mrYes);
    // The same click on a cancelled item offers to bring it back instead of cancelling it.
    aba.RemoverItemClick();
    EXPECT_EQ(exibidor->Dialogos.last().Mensagem, "Deseja reativar o item cancelado?");
    // The discount that fell to 0 does not return with the item, so the full 9.99 is split: 3 x
    // 3.33. The chosen plan was kept and applies again.
    EXPECT_EQ(Parcelas(aba), "3,33 3,33 3,33");

    // An unknown plate is refused and the accepted one stays.
    aba.edPlaca->setText("XYZ-9999");
    EXPECT_FALSE(aba.ValidarPlaca());
    EXPECT_EQ(aba.edPlaca->text(), "ABC1234");

    // The restricted customer needs the supervisor; refused, nothing is saved.
    aba.edObservacao->setPlainText("entrega");
    // The text is put in capitals as it is entered, so the draft and the stored column agree.
    EXPECT_EQ(aba.edObservacao->toPlainText(), "ENTREGA");
    EXPECT_FALSE(aba.SalvarRascunho());
    EXPECT_EQ(supervisor, 1);
    // The items so far exist only in the draft. The header was inserted by the test itself, so the
    // item table is what shows that nothing was written.
    EXPECT_EQ(banco.Scalar("select count(*) from TBORCAMENTOITEM").toInt(), 0);
    autoriza = true;
    ASSERT_TRUE(aba.SalvarRascunho());
    EXPECT_EQ(aba.CodigoGravado(), 1);
    // The cancelled item is stored as well, with its mark: item 1 "N", item 2 "S".
    EXPECT_EQ(
        banco.Scalar("select list(ORCI_IDITEM || CANCELADO, ' ') from TBORCAMENTOITEM").toString(),
        "1N 2S");
    EXPECT_EQ(banco.Scalar("select count(*) from TBORCAMENTOPARCELA").toInt(), 3);
    EXPECT_EQ(banco.Scalar("select ORC_OBSERVACAO from TBORCAMENTO").toString(), "ENTREGA");
}

TEST_F(OrcamentoCadastroTest, ANewQuoteWithoutItemsIsRefused) {
    TfrmOrcamentoCadastro aba(nullptr, banco.Definicao());
    aba.setAttribute(Qt::WA_DeleteOnClose, false);
    // Code 0 opens a new quote: dated today, with discount type "P" and nothing to print yet.
    aba.Abrir(0);
    EXPECT_EQ(aba.lbCadastro->text(), QDate::currentDate().toString("dd/MM/yyyy"));
    EXPECT_FALSE(aba.btImprimir->isEnabled());
    EXPECT_EQ(aba.Rascunho().TipoDesconto, "P");
    EXPECT_FALSE(aba.SalvarRascunho());
    ASSERT_FALSE(exibidor->Dialogos.isEmpty());
    // Missing fields are named one to a line, so the line breaks on both sides make sure that
    // "Cliente" is an entry by itself and not part of another text.
    EXPECT_TRUE(exibidor->Dialogos.last().Mensagem.contains("\r\nCliente\r\n"));
    EXPECT_EQ(banco.Scalar("select count(*) from TBORCAMENTO").toInt(), 0);
}

// When the link breaks during the commit, the client cannot know whether the server stored the
// quote. The tab must then refuse further saves, since a repeat could write twice. This test
// stands outside the fixture, so it sets and clears its hooks itself.
TEST(OrcamentoCadastroServidorTest, ALostCommitKeepsSaveDisabled) {
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    teste::BancoPedidos banco(testsupport::BancoTeste::Modo::Servidor, "OrcamentoAbaServidor");
    banco.Cliente(5, "LIVRE");
    banco.Usuario(7, "SETE");
    banco.Produto(10, "MEIA", "3", "100");
    banco.Exec(
        "insert into TBORCAMENTO (ORC_IDCLIENTE, ORC_IDUSUARIO, ORC_DTCADASTRO, ORC_DTVALIDADE, "
        "ORC_TPDESCONTO, ORC_VLRDESCONTO) values (5, 7, '2026-04-01', '2026-04-30', 'P', 0)");
    banco.Exec(
        "insert into TBORCAMENTOITEM (ORCI_IDORCAMENTO, ORCI_IDITEM, ORCI_IDPRODUTO, "
        "ORCI_QUANTIDADE, ORCI_VLRUNITARIO, ORCI_VLRDESCONTO) values (1, 1, 10, 1, 3, 0)");
    EXPECT_TRUE(testsupport::GravacaoForcada(banco.Params()));
    // The tab reaches the server through the relay's port while the test keeps its direct
    // connection. Cutting the relay therefore breaks the tab's link alone.
    testsupport::RelayTcp relay(banco.Params().port);
    platform::db::ConnectionParams via = banco.Params();
    via.port = relay.Porta();
    teste::RegistrarDefinicao("OrcamentoAbaRelay", via);
    // The customers are read over the direct connection, outside the relay. The lambda refers to
    // local variables, so it is removed before the test ends.
    DefinirListaClientesPedido([&](platform::db::MemoryTable& t) {
        platform::db::Connection c(banco.Params());
        platform::db::Query q(c);
        q.Open("select CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_SITUACAO from TBCLIENTE");
        t.CopyFrom(q);
    });
    auto exibidor = std::make_shared<framework::TExibidorTeste>();
    framework::TMensagemControl::DefinirExibidor(exibidor);
    {
        TfrmOrcamentoCadastro aba(nullptr, "OrcamentoAbaRelay");
        aba.setAttribute(Qt::WA_DeleteOnClose, false);
        aba.Abrir(1);
        // The relay is armed just before the commit, after the quote was loaded and its statements
        // ran. Armed earlier, it would break an ordinary statement, whose failure leaves no doubt
        // about the result.
        DefinirAntesDeConfirmarOrcamento([&relay] { relay.Armar(); });
        EXPECT_FALSE(aba.SalvarRascunho());
        DefinirAntesDeConfirmarOrcamento({});
        // Makes sure the save failed because of the cut and not for some other reason.
        EXPECT_TRUE(relay.Cortou());
        EXPECT_FALSE(aba.SalvarHabilitado());
        EXPECT_FALSE(aba.btConfirma->isEnabled());
        // Saving again does nothing: the quote may have been stored.
        EXPECT_FALSE(aba.SalvarRascunho());
    }
    framework::TMensagemControl::DefinirExibidor(nullptr);
    DefinirListaClientesPedido({});
}

}  // namespace
}  // namespace sales
