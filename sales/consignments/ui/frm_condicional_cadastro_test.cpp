// The consignment tab offscreen over a real database: a new consignment's defaults, returns by
// the button and by scanning (barcode, code, unknown code, product not in the consignment),
// the item editor with the consignment's rules (grades, the cut percentage discount,
// fractions), the credit limit, the supervisor and the save; a lost commit keeps "Salvar"
// disabled.
#include "sales/consignments/ui/frm_condicional_cadastro.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/session/store/usuario.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"
#include "products/product/ui/fra_seletor_produto.h"
#include "sales/consignments/store/gravacao_condicional_firedac.h"
#include "sales/orders/store/pedido_firedac.h"
#include "sales/orders/testing/banco_pedidos_teste.h"
#include "sales/orders/ui/frm_pedido_editor_item.h"
#include "testsupport/relay_tcp.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

namespace sales {
namespace {

using teste::M;

// The stored consignment 1 belongs to customer 5 and seller 2 and holds three kept rows of 1 x
// 10.00: MEIA, CAMISA, MEIA. Tests rely on those positions: grid row n is item n + 1, and the kept
// total starts at 30,00.
class CondicionalCadastroTest : public ::testing::Test {
protected:
    void SetUp() override {
        banco.Cliente(5, "LIVRE");
        banco.Cliente(6, "BLOQUEADO", "B");
        banco.Usuario(2, "ANA");
        banco.Produto(10, "CAMISA", "20");
        banco.Produto(11, "MEIA", "3.33");
        banco.Produto(12, "QUEIJO", "30");
        banco.Grade(101, 10, "AZUL", "P");
        banco.Grade(102, 10, "AZUL", "M");
        // Weighed but not a scale product: the consignment rules allow fractions only when both
        // flags are set, so product 12 is the one that must refuse 1.5.
        banco.Exec(
            "update TBPRODUTO set PROD_PESADO = 'S', PROD_BALANCA = 'N' where "
            "PROD_IDPRODUTO = 12");
        // Gives MEIA a barcode next to its code, so a scan can find the same product either way.
        banco.Exec("insert into TBEAN (EAN_CODEAN, EAN_IDPRODUTO) values ('7891234567895', 11)");
        banco.Exec(
            "insert into TB_CONDICIONAL (ID_CONDICIONAL, ID_CLIENTE, ID_USUARIO, "
            "DT_CADASTRO, DT_VALIDADE, SITUACAO) values (1, 5, 2, '2026-04-01 10:00', "
            "'2026-04-08 10:00', 'A')");
        // MEIA stands at both ends with CAMISA between, so a scan that stopped at the first match,
        // or marked neighbours, would show.
        const int produtos[] = {11, 10, 11};
        for (int n = 0; n < 3; ++n)
            banco.Exec(
                "insert into TB_CONDICIONAL_ITEM (ID_CONDICIONAL, ID_CONDICIONAL_ITEM, "
                "ID_PRODUTO, UNIDADE, QUANTIDADE, VALOR_UNITARIO) values (1, ?, ?, 'UN', "
                "1, 10)",
                {n + 1, produtos[n]});
        // The customer list comes from this test's database, on a connection of its own that lives
        // only for the call; the rows are copied into the table before it closes.
        DefinirListaClientesPedido([this](platform::db::MemoryTable& t) {
            platform::db::Connection c(banco.Params());
            platform::db::Query q(c);
            q.Open("select CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_SITUACAO from TBCLIENTE");
            t.CopyFrom(q);
        });
        framework::TMensagemControl::DefinirExibidor(exibidor);
        // Counts every question and answers with the current value of autoriza, so a test can tell
        // "not asked" from "asked and refused".
        TfrmCondicionalCadastroAba::DefinirConfirmacaoSupervisor([this] {
            ++supervisor;
            return autoriza;
        });
    }
    // The hooks are static and two of them capture this fixture, so they must be emptied before it
    // is destroyed; otherwise a later test would call into a dead object.
    void TearDown() override {
        framework::TMensagemControl::DefinirExibidor(nullptr);
        TfrmCondicionalCadastroAba::DefinirConfirmacaoSupervisor({});
        DefinirListaClientesPedido({});
    }
    // One letter per item in item order; the inner select sorts first because the list itself
    // takes the rows as they arrive. "NSN" means only the second item is returned.
    QString Devolvidos() {
        return banco
            .Scalar(
                "select list(DEVOLVIDO, '') from (select * from TB_CONDICIONAL_ITEM where "
                "ID_CONDICIONAL = 1 order by ID_CONDICIONAL_ITEM)")
            .toString();
    }
    // Runs f and gives the text of what it threw, or an empty string when nothing was thrown, so a
    // missing error fails the comparison instead of passing unnoticed.
    static QString Erro(const std::function<void()>& f) {
        try {
            f();
        } catch (const std::exception& e) {
            return platform::db::ErrorText(e);
        }
        return {};
    }
    teste::BancoPedidos banco;
    std::shared_ptr<framework::TExibidorTeste> exibidor =
        std::make_shared<framework::TExibidorTeste>();
    int supervisor = 0;
    bool autoriza = false;
};

TEST_F(CondicionalCadastroTest, ANewConsignmentIsDueInSevenDays) {
    TfrmCondicionalCadastroAba aba(nullptr, banco.Definicao());
    // The tab lives on the stack; with delete on close Qt would free it a second time.
    aba.setAttribute(Qt::WA_DeleteOnClose, false);
    // Taken before Abrir, so it is the lower bound for the entry date; the upper bound is read
    // after it.
    const QDateTime antes = QDateTime::currentDateTime();
    aba.Abrir(0);
    const TRascunhoCondicional r = aba.LerRascunho();
    EXPECT_EQ(r.Codigo, 0);
    EXPECT_EQ(r.Vendedor, framework::UsuarioSessao().Codigo());
    // The second of slack covers an entry date kept without milliseconds, which can lie up to 999
    // ms before the reading above.
    EXPECT_GE(r.Cadastro, antes.addSecs(-1));
    EXPECT_LE(r.Cadastro, QDateTime::currentDateTime());
    // Compares whole seconds: the return date must be the entry date plus seven days at the same
    // time of day.
    EXPECT_EQ(r.Validade.secsTo(r.Cadastro.addDays(7)), 0);
    EXPECT_EQ(aba.grdItens->rowCount(), 0);
    EXPECT_FALSE(aba.btDevolver->isEnabled());
}

TEST_F(CondicionalCadastroTest, ReturnsByButtonAndByScanningThenTheSave) {
    TfrmCondicionalCadastroAba aba(nullptr, banco.Definicao());
    aba.setAttribute(Qt::WA_DeleteOnClose, false);
    aba.Abrir(1);
    aba.resize(1000, 700);
    aba.show();
    EXPECT_EQ(aba.cbVendedor->currentText(), "ANA");
    EXPECT_EQ(aba.lbValorTotal->text(), "30,00");
    // The product code is shown padded with zeros to six digits: 11 becomes 000011.
    EXPECT_EQ(aba.grdItens->item(0, 1)->text(), "000011");
    EXPECT_EQ(aba.grdItens->item(0, 2)->text(), "MEIA");

    // The barcode of MEIA marks both of its rows; scanning it again changes nothing.
    aba.Conciliar(" 7891234567895 ");
    // Only CAMISA is still kept, 30.00 - 2 x 10.00; the blanks around the scanned code did not
    // matter.
    EXPECT_EQ(aba.lbValorTotal->text(), "10,00");
    EXPECT_TRUE(aba.Rascunho().Itens[0].Devolvido);
    EXPECT_FALSE(aba.Rascunho().Itens[1].Devolvido);
    EXPECT_TRUE(aba.Rascunho().Itens[2].Devolvido);
    EXPECT_EQ(aba.grdItens->item(0, 8)->checkState(), Qt::Checked);
    EXPECT_EQ(aba.grdItens->item(0, 0)->foreground().color(), QColor(128, 0, 0));
    EXPECT_EQ(aba.grdItens->item(1, 0)->foreground().color(), QColor(0, 0, 255));
    aba.Conciliar("7891234567895");
    EXPECT_EQ(aba.lbValorTotal->text(), "10,00");
    EXPECT_EQ(Erro([&] { aba.Conciliar("ZZZ"); }),
              QString::fromUtf8(
                  "Código \"ZZZ\" não foi localizado no cadastro produtos, favor verificar."));
    // Here "12" is read as a product code: QUEIJO exists in the product register but has no row in
    // this consignment, so the second message applies, not the first.
    EXPECT_EQ(
        Erro([&] { aba.Conciliar("12"); }),
        QString::fromUtf8("Código \"12\" não foi localizado na Condicional, favor verificar."));
    // Through the field: Enter runs the scan; the error is shown and the text stays selected.
    aba.activateWindow();
    aba.edConciliacao->setFocus();
    QCoreApplication::processEvents();
    aba.edConciliacao->setText("12");
    // sendEvent delivers the key at once, so the scan and its message are finished before the next
    // line checks them.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(aba.edConciliacao, &enter);
    // An ASSERT, because last() on an empty list is not allowed.
    ASSERT_FALSE(exibidor->Dialogos.isEmpty());
    EXPECT_TRUE(exibidor->Dialogos.last().Mensagem.contains("na Condicional"));
    EXPECT_EQ(aba.edConciliacao->selectedText(), "12");
    // Letters are typed in upper case; other characters are swallowed.
    aba.edConciliacao->clear();
    for (const QString& t : {QStringLiteral("a"), QStringLiteral("-"), QStringLiteral("1")}) {
        // The key code is 0, so only the text can decide whether the key passes: "a" goes in as
        // "A", "-" is dropped and "1" stays.
        QKeyEvent tecla(QEvent::KeyPress, 0, Qt::NoModifier, t);
        QCoreApplication::sendEvent(aba.edConciliacao, &tecla);
    }
    EXPECT_EQ(aba.edConciliacao->text(), "A1");

    // "Devolver ou efetivar" switches the focused row and moves on; after the last, the first.
    aba.grdItens->setCurrentCell(2, 0);
    // Row 2 was returned by the scan, so the same button makes it kept again; the focus then wraps
    // from the last row to row 0.
    aba.DevolverClick();
    EXPECT_FALSE(aba.Rascunho().Itens[2].Devolvido);
    EXPECT_EQ(aba.grdItens->currentRow(), 0);
    // Row 0 goes back to kept as well, which leaves all three rows kept before the box is ticked
    // below.
    aba.DevolverClick();
    EXPECT_FALSE(aba.Rascunho().Itens[0].Devolvido);
    EXPECT_EQ(aba.grdItens->currentRow(), 1);
    aba.ProximoClick();
    EXPECT_EQ(aba.grdItens->currentRow(), 2);
    aba.AnteriorClick();
    EXPECT_EQ(aba.grdItens->currentRow(), 1);
    // Ticking the box in the grid is a return too.
    aba.grdItens->item(1, 8)->setCheckState(Qt::Checked);
    EXPECT_TRUE(aba.Rascunho().Itens[1].Devolvido);
    // Rows 0 and 2 are kept, 2 x 10.00; the tick must update the draft and the total, not just the
    // cell.
    EXPECT_EQ(aba.lbValorTotal->text(), "20,00");

    // Ten characters over the limit of 300; the excess is cut, not refused.
    aba.edObservacoes->setPlainText(QString(310, QLatin1Char('x')));
    EXPECT_EQ(aba.edObservacoes->toPlainText().size(), 300);
    ASSERT_TRUE(aba.SalvarRascunho());
    EXPECT_EQ(aba.CodigoGravado(), 1);
    // Read back from the table, not from the screen: the scans that were undone leave no trace,
    // and only the ticked second item is stored as returned.
    EXPECT_EQ(Devolvidos(), "NSN");
    // Customer 5 is not restricted, so the save went through without asking.
    EXPECT_EQ(supervisor, 0);
}

TEST_F(CondicionalCadastroTest, ItemEditorWithTheConsignmentsRules) {
    TfrmCondicionalCadastroAba aba(nullptr, banco.Definicao());
    aba.setAttribute(Qt::WA_DeleteOnClose, false);
    aba.Abrir(1);
    aba.resize(1000, 700);
    // The tab has to be shown, since isVisible() is false for every child of a hidden window and
    // the check on btIncluirItem would then prove nothing.
    aba.show();
    aba.IncluirItemClick();
    TfrmPedidoEditorItem* editor = aba.EditorItem();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(aba.EditorAtivo(), editor);
    EXPECT_FALSE(aba.btIncluirItem->isVisible());
    // A reference into the open editor: each SelecionarProduto below works on the same item, and e
    // must not be used once the editor has been saved.
    TEdicaoItemPedido& e = editor->Edicao();

    // Grades: quantity 0 and closed; 2 and 3 make 5.
    e.SelecionarProduto(10);
    EXPECT_TRUE(e.GradeVisivel());
    EXPECT_FALSE(e.QuantidadeHabilitada());
    EXPECT_EQ(e.Item().Quantidade, M("0"));
    e.DefinirQuantidadeGrade(101, M("2"));
    e.DefinirQuantidadeGrade(102, M("3"));
    EXPECT_EQ(e.Item().Quantidade, M("5"));

    // 10 % on 3 x 3.33: 0.999 cut to 0.99, total 9.00.
    e.SelecionarProduto(11);
    e.DefinirQuantidade(M("3"));
    e.DefinirDesconto("P", M("10"));
    // 9.99 x 10 % is 0.999. Rounding would give 1.00 and a total of 8.99; cutting gives 0.99 and
    // 9.00.
    EXPECT_EQ(e.Item().Desconto, M("0.99"));
    EXPECT_EQ(TotalItemPedido(e.Item()), M("9"));

    // A weighed product that is not a scale product refuses 1.5; no stock check.
    e.SelecionarProduto(12);
    // Setting the fraction is accepted; the refusal comes from Ler, which checks the item as a
    // whole.
    e.DefinirQuantidade(M("1.5"));
    EXPECT_EQ(Erro([&] { e.Ler(); }),
              QString::fromUtf8("Este produto não permite venda fracionada."));
    banco.Exec("update TBPRODUTO set PROD_QTENTRADAS = 0 where PROD_IDPRODUTO = 12");
    // 1000 pieces with entries set to 0 show that stock is not looked at. 1000 x 30.00 less the 10
    // % still set is 27,000.00, and the three kept rows add 30.00.
    e.DefinirQuantidade(M("1000"));
    ASSERT_TRUE(editor->Salvar());
    QCoreApplication::processEvents();
    EXPECT_EQ(aba.EditorItem(), nullptr);
    // An ASSERT, because the next line reads index 3.
    ASSERT_EQ(aba.Rascunho().Itens.size(), 4);
    EXPECT_EQ(aba.Rascunho().Itens[3].Produto, 12);
    // The percentage discount typed before stays: 10 % of 30,000.00.
    EXPECT_EQ(aba.lbValorTotal->text(), "27.030,00");
    EXPECT_EQ(aba.grdItens->rowCount(), 4);
    EXPECT_EQ(aba.grdItens->item(3, 0)->text(), "");

    // The customer with a limit of 100.00: refused by the credit check, nothing written.
    banco.Exec("update TBCLIENTE set CLI_VLRLIMITE = 100 where CLI_IDCLIENTE = 5");
    // The kept total of 27,030.00 is over the limit of 100.00. The refusal arrives as an
    // exception, not as a false result, and only the start of its text is compared.
    EXPECT_TRUE(
        Erro([&] {
            aba.SalvarRascunho();
        }).startsWith(QString::fromUtf8("AVISO!!! LIMITE SOLICITADO NÃO ESTÁ DISPONÍVEL.")));
    EXPECT_EQ(banco.Scalar("select count(*) from TB_CONDICIONAL_ITEM").toInt(), 3);
    banco.Exec("update TBCLIENTE set CLI_VLRLIMITE = null where CLI_IDCLIENTE = 5");

    // A restricted customer needs the supervisor; refused, nothing is saved.
    aba.Cabecalho.First();
    // Sets the customer straight in the header table, which SalvarRascunho takes it from.
    aba.Cabecalho.SetValue("ID_CLIENTE", 6);
    // A refusal by the supervisor returns false without an exception and leaves the draft as it
    // was, so the same tab can be saved again below.
    EXPECT_FALSE(aba.SalvarRascunho());
    EXPECT_EQ(supervisor, 1);
    EXPECT_EQ(banco.Scalar("select ID_CLIENTE from TB_CONDICIONAL").toInt(), 5);
    autoriza = true;
    // The first refusal is not remembered: the supervisor is asked again and the new answer
    // counts.
    ASSERT_TRUE(aba.SalvarRascunho());
    EXPECT_EQ(banco.Scalar("select ID_CLIENTE from TB_CONDICIONAL").toInt(), 6);
    // The stored rows keep their numbers 1 to 3 and the added one takes 4.
    EXPECT_EQ(banco
                  .Scalar("select list(ID_CONDICIONAL_ITEM || ':' || ID_PRODUTO) from (select "
                          "* from TB_CONDICIONAL_ITEM order by ID_CONDICIONAL_ITEM)")
                  .toString(),
              "1:11,2:10,3:11,4:12");
}

TEST(CondicionalCadastroServidorTest, ALostCommitKeepsSaveDisabled) {
    // The test cuts a TCP link, so it is skipped where no server is available.
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    teste::BancoPedidos banco(testsupport::BancoTeste::Modo::Servidor, "CondicionalAbaServidor");
    banco.Cliente(5, "LIVRE");
    banco.Usuario(2, "ANA");
    banco.Produto(10, "CAMISA");
    banco.Exec(
        "insert into TB_CONDICIONAL (ID_CONDICIONAL, ID_CLIENTE, ID_USUARIO, DT_CADASTRO, "
        "DT_VALIDADE, SITUACAO) values (1, 5, 2, '2026-04-01', '2026-04-08', 'A')");
    banco.Exec(
        "insert into TB_CONDICIONAL_ITEM (ID_CONDICIONAL, ID_CONDICIONAL_ITEM, ID_PRODUTO, "
        "QUANTIDADE, VALOR_UNITARIO) values (1, 1, 10, 1, 10)");
    EXPECT_TRUE(testsupport::GravacaoForcada(banco.Params()));
    testsupport::RelayTcp relay(banco.Params().port);
    // Same database, but reached through the relay's port: only connections opened by the
    // definition "CondicionalAbaRelay" can be cut, while banco keeps its direct link.
    platform::db::ConnectionParams via = banco.Params();
    via.port = relay.Porta();
    teste::RegistrarDefinicao("CondicionalAbaRelay", via);
    // Reads over the direct link, so the customer list does not depend on the relay.
    DefinirListaClientesPedido([&](platform::db::MemoryTable& t) {
        platform::db::Connection c(banco.Params());
        platform::db::Query q(c);
        q.Open("select CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_SITUACAO from TBCLIENTE");
        t.CopyFrom(q);
    });
    auto exibidor = std::make_shared<framework::TExibidorTeste>();
    framework::TMensagemControl::DefinirExibidor(exibidor);
    {
        // The inner block destroys the tab while the message display and the customer list are
        // still set.
        TfrmCondicionalCadastroAba aba(nullptr, "CondicionalAbaRelay");
        aba.setAttribute(Qt::WA_DeleteOnClose, false);
        aba.Abrir(1);
        aba.DevolverClick();
        // The relay is armed from inside the save, just before the commit, so that loading the tab
        // and writing the rows still pass and the outcome of the commit stays unknown.
        DefinirAntesDeConfirmarCondicional([&relay] { relay.Armar(); });
        EXPECT_FALSE(aba.SalvarRascunho());
        // The hook refers to the local relay, so it is emptied as soon as the save is over.
        DefinirAntesDeConfirmarCondicional({});
        // Proves that the link was really cut; without it the false result could have another
        // cause.
        EXPECT_TRUE(relay.Cortou());
        EXPECT_FALSE(aba.SalvarHabilitado());
        EXPECT_FALSE(aba.btConfirma->isEnabled());
        // Saving again does nothing.
        EXPECT_FALSE(aba.SalvarRascunho());
    }
    framework::TMensagemControl::DefinirExibidor(nullptr);
    DefinirListaClientesPedido({});
}

}  // namespace
}  // namespace sales
