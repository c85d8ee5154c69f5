// The order editor's working copy and item rules over a real database: temporary numbers
// stored as 1 and 2, kept numbers, the cut percentage discount, grades, fractions, the
// pre-sale stock flag, the supervisor for a restricted customer and the cancelled item.
#include "sales/orders/store/rascunho_pedido.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "platform/db/errors.h"
#include "sales/orders/store/pedido_firedac.h"
#include "sales/orders/testing/banco_pedidos_teste.h"

#include <gtest/gtest.h>

namespace sales {
namespace {

using platform::base::Currency;
using platform::db::DbError;
using teste::M;
namespace msg = mensagens_editor_pedido;

class RascunhoPedidoTest : public ::testing::Test {
protected:
    void SetUp() override {
        banco.Cliente(5, "LIVRE");
        banco.Cliente(6, "BLOQUEADO", "B");
        banco.Cliente(8, "NEGATIVADO", "S");
        banco.Usuario(7, "SETE");
        banco.Produto(10, "MEIA", "3.33", "100");
        banco.Produto(11, "QUEIJO", "40", "100");
        banco.Produto(12, "CAMISA", "50", "100");
        banco.Exec(
            "update TBPRODUTO set PROD_PESADO = 'S', PROD_IDUNIDADE = 'KG' where "
            "PROD_IDPRODUTO = 11");
        banco.Grade(101, 12, "AZUL", "P");
        banco.Grade(102, 12, "AZUL", "M");
        banco.Grade(103, 12, "VERDE", "G");
    }
    TItemPedido Item(TRascunhoPedido& r, int produto, const char* qt) {
        TEdicaoItemPedido e(banco.Definicao());
        e.Abrir(NovoItemPedido(), &r.Produtos, false);
        e.SelecionarProduto(produto);
        e.DefinirQuantidade(M(qt));
        return e.Ler();
    }
    QString Erro(const std::function<void()>& f) {
        try {
            f();
        } catch (const DbError& e) {
            return e.Mensagem();
        }
        return QStringLiteral("(nenhum)");
    }
    teste::BancoPedidos banco;
};

TEST_F(RascunhoPedidoTest, NewOrderItemsNumberedOnSaveAndKeptOnEdit) {
    const QDateTime agora(QDate(2026, 4, 2), QTime(14, 5, 6));
    TRascunhoPedido r(banco.Definicao());
    r.Abrir(0, 7, agora);
    EXPECT_EQ(r.Cabecalho.Value("ID_USUARIO").toInt(), 7);
    EXPECT_EQ(r.Cabecalho.Value("DT_CADASTRO").toDateTime(), agora);
    EXPECT_TRUE(r.Cabecalho.Value("ID_CLIENTE").isNull());
    r.Cabecalho.SetValue("ID_CLIENTE", 5);

    r.ConfirmarItem(Item(r, 10, "3"));
    r.ConfirmarItem(Item(r, 11, "1.5"));
    EXPECT_EQ(r.Ler().Itens[0].Codigo, -1);
    EXPECT_EQ(r.Ler().Itens[1].Codigo, -2);
    EXPECT_EQ(r.Total(), M("69.99"));
    ASSERT_TRUE(r.Salvar([] { return false; }));
    const int codigo = r.CodigoGravado();
    EXPECT_EQ(banco
                  .Scalar("select list(ID_PEDIDOITEM || ':' || ID_PRODUTO) from TB_PEDIDOITEM "
                          "where ID_PEDIDO = ?",
                          {codigo})
                  .toString(),
              "1:10,2:11");

    // Editing item 2 of the stored order keeps its number; cancelling item 1 drops it from
    // the total; reactivating brings it back.
    TRascunhoPedido e(banco.Definicao());
    e.Abrir(codigo, 9, QDateTime::currentDateTime());
    EXPECT_EQ(e.Cabecalho.Value("ID_USUARIO").toInt(), 7);
    TItemPedido dois = e.ItemDaLinha(1);
    TEdicaoItemPedido ed(banco.Definicao());
    ed.Abrir(dois, &e.Produtos, false);
    ed.DefinirQuantidade(M("2"));
    e.ConfirmarItem(ed.Ler());
    e.AlternarCancelamento(0);
    EXPECT_EQ(e.Total(), M("80"));
    EXPECT_EQ(e.Itens.ValueAt(0, e.Itens.FieldIndex("CANCELADO")).toString(), "S");
    e.AlternarCancelamento(0);
    EXPECT_EQ(e.Total(), M("89.99"));
    e.AlternarCancelamento(0);
    ASSERT_TRUE(e.Salvar([] { return false; }));
    EXPECT_EQ(banco
                  .Scalar("select list(ID_PEDIDOITEM || ':' || CANCELADO || ':' || "
                          "cast(QT_PEDIDA as integer)) from TB_PEDIDOITEM where ID_PEDIDO = ?",
                          {codigo})
                  .toString(),
              "1:S:3,2:N:2");

    // An item gone from the draft.
    TItemPedido fora = dois;
    fora.Codigo = 9;
    EXPECT_EQ(Erro([&] { e.ConfirmarItem(fora); }), msg::kItemFora);
}

TEST_F(RascunhoPedidoTest, ItemRulesDiscountGradesFractionsAndStock) {
    TRascunhoPedido r(banco.Definicao());
    r.Abrir(0, 7, QDateTime::currentDateTime());
    TEdicaoItemPedido e(banco.Definicao());

    // "P" 10 on 3 x 3.33: 0.999 cut to 0.99, total 9.00.
    e.Abrir(NovoItemPedido(), &r.Produtos, false);
    e.SelecionarProduto(10);
    EXPECT_EQ(e.Item().Unidade, "UN");
    e.DefinirQuantidade(M("3"));
    e.DefinirDesconto("P", M("10"));
    EXPECT_EQ(e.Item().Desconto, M("0.99"));
    EXPECT_EQ(TotalItemPedido(e.Item()), M("9"));
    // Without the price right the price stays; a value discount is the rate itself.
    e.DefinirValorUnitario(M("1"));
    EXPECT_EQ(e.Item().ValorUnitario, M("3.33"));
    e.DefinirDesconto("V", M("0.5"));
    EXPECT_EQ(e.Item().Desconto, M("0.5"));

    // Fractions: refused for a product not weighed, accepted for a weighed one.
    e.DefinirQuantidade(M("1.5"));
    EXPECT_EQ(Erro([&] { e.Ler(); }), msg::kFracionada);
    e.Abrir(NovoItemPedido(), &r.Produtos, true);
    e.SelecionarProduto(11);
    e.DefinirQuantidade(M("1.5"));
    EXPECT_EQ(e.Ler().Quantidade, M("1.5"));
    e.DefinirValorUnitario(M("0"));
    EXPECT_EQ(Erro([&] { e.Ler(); }), msg::kQuantidadeTotal);
    e.Abrir(NovoItemPedido(), &r.Produtos, false);
    EXPECT_EQ(Erro([&] { e.Ler(); }), msg::kInformeProduto);

    // Grades: quantity 0 and closed; 2 and 3 make 5; the row with 0 is not kept.
    e.Abrir(NovoItemPedido(), &r.Produtos, false);
    e.SelecionarProduto(12);
    EXPECT_TRUE(e.GradeVisivel());
    EXPECT_FALSE(e.QuantidadeHabilitada());
    EXPECT_EQ(e.Item().Quantidade, M("0"));
    e.DefinirQuantidade(M("9"));
    EXPECT_EQ(e.Item().Quantidade, M("0"));
    e.DefinirQuantidadeGrade(101, M("2"));
    e.DefinirQuantidadeGrade(103, M("3"));
    EXPECT_EQ(e.Item().Quantidade, M("5"));
    TItemPedido camisa = e.Ler();
    ASSERT_EQ(camisa.Grade.size(), 2);
    EXPECT_EQ(camisa.Grade[0].Codigo, 101);
    EXPECT_EQ(camisa.Grade[1].Codigo, 103);
    // Reopened, the editor shows the item's grade quantities.
    e.Abrir(camisa, &r.Produtos, false);
    e.DefinirQuantidadeGrade(102, M("1"));
    EXPECT_EQ(e.Item().Quantidade, M("6"));

    // Stock: above the balance refused unless the company sells without stock in pre-sales.
    e.Abrir(NovoItemPedido(), &r.Produtos, false);
    e.SelecionarProduto(10);
    e.DefinirQuantidade(M("101"));
    EXPECT_EQ(Erro([&] { e.Ler(); }), mensagens_pedido::kSemSaldo);
    banco.Exec("update TBEMPRESA set EMP_VENDESEMESTOQUE_PREVENDA = 'S'");
    EXPECT_EQ(e.Ler().Quantidade, M("101"));
}

TEST_F(RascunhoPedidoTest, RestrictedCustomersNeedTheSupervisor) {
    for (int cliente : {6, 8}) {
        TRascunhoPedido r(banco.Definicao());
        r.Abrir(0, 7, QDateTime::currentDateTime());
        r.Cabecalho.SetValue("ID_CLIENTE", cliente);
        r.ConfirmarItem(Item(r, 10, "1"));
        int perguntas = 0;
        EXPECT_FALSE(r.Salvar([&] {
            ++perguntas;
            return false;
        }));
        EXPECT_EQ(perguntas, 1);
        EXPECT_EQ(banco.Scalar("select count(*) from TB_PEDIDO").toInt(), cliente == 6 ? 0 : 1);
        EXPECT_TRUE(r.Salvar([] { return true; }));
    }
    // Missing data: the list, nothing asked.
    TRascunhoPedido r(banco.Definicao());
    r.Abrir(0, 7, QDateTime::currentDateTime());
    try {
        r.Salvar([] {
            ADD_FAILURE() << "asked";
            return true;
        });
        ADD_FAILURE();
    } catch (const framework::EArgumentException& e) {
        EXPECT_EQ(e.Mensagem(), kConfiraDadosPedido + "\r\nCliente\r\nItens do pedido");
    }
}

}  // namespace
}  // namespace sales
