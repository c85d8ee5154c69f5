/*
 * Tests the stock report from the choice of layout to the printed text. The first test needs no
 * database and checks how filters map to layouts. The others insert products through a shared
 * fixture, run the real query, and compare either the rows or the text extracted from the
 * generated PDF. The fixture gives its products brand 50 and filters by it, so other products in
 * the database do not disturb the expected lists.
 */
#include "products/reports/ui/frm_rel_estoque_produto.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "platform/report/report_engine.h"
#include "platform/report/report_painter.h"
#include "platform/report/testing/test_app.h"
#include "products/product/testing/janelas_produto_teste.h"
#include "products/reports/store/consulta_estoque_produto.h"

#include <QCheckBox>
#include <QComboBox>

namespace products {
namespace {

using platform::base::Currency;
using M = TModeloEstoque;
using S = TSituacaoEstoque;
using F = TFormatoEstoque;

// The cases fix an order of precedence: pre-sale wins over any format, then the analytic and grade
// formats win over the situation, and the minimum stock has a layout of its own under the
// synthetic format alone. Being above the maximum has none and falls back to the synthetic one.
TEST(ModeloEstoqueTest, TheFiltersChooseTheModelInTheirOrder) {
    const struct {
        F formato;
        S situacao;
        bool agrupar;
        M esperado;
    } casos[] = {
        {F::feAnalitico, S::sePreVenda, true, M::PreVenda},  // pre-sale before analytic
        {F::feGrade, S::sePreVenda, false, M::PreVenda},
        {F::feAnalitico, S::seTodos, true, M::AnaliticoAgrupado},
        {F::feAnalitico, S::seAbaixoMinimo, false, M::Analitico},
        {F::feGrade, S::seAbaixoMinimo, true, M::Grade},
        {F::feSintetico, S::seAbaixoMinimo, true, M::EstoqueMinimo},
        {F::feSintetico, S::seAcimaMaximo, true, M::SinteticoAgrupado},
        {F::feSintetico, S::seNegativo, false, M::Sintetico},
    };
    for (const auto& c : casos) {
        TFiltrosEstoqueProduto f;
        f.Formato = c.formato;
        f.Situacao = c.situacao;
        f.Agrupar = c.agrupar;
        EXPECT_EQ(ModeloEstoque(f), c.esperado)
            << int(c.formato) << ' ' << int(c.situacao) << ' ' << c.agrupar;
    }
    // The numbering of the seven, and a value outside them.
    EXPECT_EQ(int(M::Sintetico), 0);
    // With the first at 0 and the last at 6, the values -1 and 7 tried next are the nearest ones
    // outside the range on each side.
    EXPECT_EQ(int(M::PreVenda), 6);
    for (const int modelo : {-1, 7}) {
        // Caught by hand because the message is checked as well as the type. Without the explicit
        // failure, a call that raised nothing would pass unnoticed.
        try {
            TdmRelatoriosEstoqueProduto::Relatorio(static_cast<M>(modelo));
            ADD_FAILURE() << modelo;
        } catch (const framework::EInvalidOpException& e) {
            EXPECT_EQ(e.Mensagem(), QString::fromUtf8("Modelo de estoque inválido."));
        }
    }
}

class EstoqueProdutoTest : public teste::JanelasProdutoTest {
protected:
    // The base class goes first, since the insert needs the connection it prepares. The statement
    // updates the brand if it already exists, so it can run again before each test.
    void SetUp() override {
        JanelasProdutoTest::SetUp();
        // The report's products have a brand of their own, so the filter isolates them.
        banco->Exec(
            "update or insert into TBMARCA (MAR_IDMARCA, MAR_DESCRICAO) values (50, "
            "'MARCA ESTOQUE') matching (MAR_IDMARCA)");
    }
    // Creates a product and then overwrites the columns the report reads. The balance is entries
    // less exits, and one number serves as both department and section. The purchase value is not
    // set here and stays at the 10 that the expected totals count on.
    static int ProdutoEstoque(const QString& descricao, double entradas, double saidas,
                              double minimo = 0, double maximo = 0, double venda = 20,
                              int departamento = 1) {
        const int p = Produto(descricao);
        banco->Exec(
            "update TBPRODUTO set PROD_IDMARCA = 50, PROD_QTENTRADAS = :E, PROD_QTSAIDAS = :S, "
            "PROD_ESTMINIMO = :MI, PROD_ESTMAXIMO = :MA, PROD_VLRUNITARIO = :V, "
            "PROD_IDDEPARTAMENTO = :D, PROD_IDSECAO = :D, PROD_REFERENCIA = 'REF-' || "
            "PROD_IDPRODUTO where PROD_IDPRODUTO = :P",
            {entradas, saidas, minimo, maximo, venda, departamento, p});
        return p;
    }
    // Leaves the other filters at their defaults, and the tests rely on two of them: order by
    // description and active products alone.
    static TFiltrosEstoqueProduto Filtro(S situacao, F formato = F::feSintetico) {
        TFiltrosEstoqueProduto f;
        f.Situacao = situacao;
        f.Formato = formato;
        f.Marca = 50;
        return f;
    }
    // An empty result makes the query raise an error, and its message becomes the single item of
    // the list. That lets a case expect "no product" in the same way as it expects names.
    static QStringList Descricoes(const TFiltrosEstoqueProduto& f) {
        QStringList r;
        try {
            for (const TLinhaEstoqueProduto& l :
                 TConsultaRelatorioEstoqueProdutoFireDAC().Consultar(f).Linhas)
                r << l.Descricao;
        } catch (const framework::EInvalidOpException& e) {
            r << e.Mensagem();
        }
        return r;
    }
    // Prepares the report, exports it and reads the text back, so the checks cover formats and
    // print conditions and not just the data. The name becomes a file in the test's folder, so two
    // reports in one test need different names.
    QString Texto(const framework::TRelatorioPtr& r, const QString& nome) {
        const auto preparado = platform::report::PrepareReport(r->Definicao, r->Dados);
        const QString pdf = pasta.filePath(nome + ".pdf");
        platform::report::ExportPdf(preparado, pdf);
        return platform::report::testing::PdfText(pdf);
    }
    static void Contem(const QString& texto, const QStringList& esperados) {
        for (const QString& e : esperados)
            EXPECT_TRUE(texto.contains(e)) << qPrintable(e) << "\n" << qPrintable(texto);
    }
};

// The names are created from E to A and the sale values follow yet another order, so a result
// sorted by insertion, by name or by value can be told apart.
TEST_F(EstoqueProdutoTest, EachSituationSelectsItsBalancesInTheChosenOrder) {
    // The balances are -2, 0, 4, 10 and 7.5 from here down. C stands exactly at its minimum of 4
    // and B exactly at its maximum of 10, which shows that reaching a limit is enough to be
    // selected.
    ProdutoEstoque("E NEGATIVO", 1, 3, 0, 0, 5);
    ProdutoEstoque("D ZERADO", 2, 2, 0, 0, 50);
    ProdutoEstoque("C ABAIXO DO MINIMO", 4, 0, 4, 0, 30);
    ProdutoEstoque("B ACIMA DO MAXIMO", 12, 2, 0, 10, 40);
    ProdutoEstoque("A POSITIVO", 7.5, 0, 0, 0, 10);
    // Has a positive balance of 9, so its absence from the lists below can come only from being
    // inactive.
    const int inativo = ProdutoEstoque("F INATIVO", 9, 0);
    banco->Exec("update TBPRODUTO set PROD_ATIVO = 'N' where PROD_IDPRODUTO = :P", {inativo});
    const QString nenhum = mensagens_estoque::kNenhumProduto;
    const struct {
        S situacao;
        QStringList esperados;
    } casos[] = {
        {S::seTodos,
         {"A POSITIVO", "B ACIMA DO MAXIMO", "C ABAIXO DO MINIMO", "D ZERADO", "E NEGATIVO"}},
        {S::seNegativo, {"E NEGATIVO"}},
        {S::sePositivo, {"A POSITIVO", "B ACIMA DO MAXIMO", "C ABAIXO DO MINIMO"}},
        {S::seZerado, {"D ZERADO"}},
        {S::seAbaixoMinimo, {"C ABAIXO DO MINIMO"}},  // a minimum of 0 never counts
        {S::seAcimaMaximo, {"B ACIMA DO MAXIMO"}},
        {S::sePreVenda, {nenhum}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Descricoes(Filtro(c.situacao)), c.esperados) << int(c.situacao);

    // By sale value the order is 10, 30, 40, which puts C ahead of B. Once inactive products are
    // let in, F enters second with the default value of 20.
    TFiltrosEstoqueProduto f = Filtro(S::sePositivo);
    f.Ordem = TOrdemEstoque::oeValor;
    EXPECT_EQ(Descricoes(f),
              (QStringList{"A POSITIVO", "C ABAIXO DO MINIMO", "B ACIMA DO MAXIMO"}));
    f.SomenteAtivos = false;
    EXPECT_EQ(Descricoes(f),
              (QStringList{"A POSITIVO", "F INATIVO", "C ABAIXO DO MINIMO", "B ACIMA DO MAXIMO"}));
    // The products were created in department 1, so this filter leaves no row and the list holds
    // the message.
    f.Departamento = 2;
    EXPECT_EQ(Descricoes(f), QStringList{nenhum});

    // The analytic lines: both stock values on the exact balance, dates null when empty.
    banco->Exec(
        "update TBPRODUTO set PROD_ULTIMACOMPRA = '2024-02-03', PROD_UTILIZA3DECIMAIS = 'S' "
        "where PROD_DESCRICAO = 'A POSITIVO'");
    // Reads the rows again with a fresh filter, because the changes just made to f would hide
    // them. The default order puts A first, the product that was given a date and three decimals.
    const TDadosEstoqueProduto d =
        TConsultaRelatorioEstoqueProdutoFireDAC().Consultar(Filtro(S::sePositivo, F::feAnalitico));
    EXPECT_EQ(d.Empresa, "EMPRESA TESTE");
    ASSERT_EQ(d.Linhas.size(), 3);
    const TLinhaEstoqueProduto& a = d.Linhas[0];
    EXPECT_EQ(a.Descricao, "A POSITIVO");
    EXPECT_EQ(a.Saldo, 7.5);
    // Both values come to 75, because this product costs 10 and sells for 10, and 7.5 x 10 is 75.
    EXPECT_EQ(a.TotalCompra, *Currency::Parse("75"));
    EXPECT_EQ(a.TotalVenda, *Currency::Parse("75"));
    EXPECT_EQ(a.Departamento, "GERAL");
    EXPECT_EQ(a.Secao, "GERAL");
    EXPECT_EQ(a.Referencia, QStringLiteral("REF-%1").arg(a.Codigo));
    EXPECT_EQ(a.UltimaCompra.date(), QDate(2024, 2, 3));
    EXPECT_FALSE(a.UltimaVenda.isValid());
    EXPECT_TRUE(a.UsaTresDecimais);
    // The second row is B, which was not given the flag, so the report holds both kinds of
    // quantity.
    EXPECT_FALSE(d.Linhas[1].UsaTresDecimais);

    // The grouped analytic printout: the department's totals and the report's.
    const auto r = TdmRelatoriosEstoqueProduto().Carregar(d, M::AnaliticoAgrupado,
                                                          "Estoque positivo | Marca MARCA ESTOQUE");
    EXPECT_EQ(r->Dados.variables.value("NomeArquivo"), "Estoque de produtos");
    const QString texto = Texto(r, "analitico");
    // The 7,500 proves that the element with three decimals was printed for the flagged product.
    // The amounts 595,00 and 215,00 are the sums at sale and at purchase value, and with a single
    // department its totals equal the report's.
    Contem(texto, {"EMPRESA TESTE", QString::fromUtf8("ESTOQUE DE PRODUTOS - ANALÍTICO"),
                   "Estoque positivo | Marca MARCA ESTOQUE", "Departamento: GERAL",
                   QString::fromUtf8("Seção: GERAL"), "Entradas", QString::fromUtf8("Saídas"),
                   QString::fromUtf8("Últ.Compra"), "7,500", "03/02/2024", "10,00",
                   "TOTAL EM ESTOQUE DO DEPARTAMENTO :", "Sobre o valor de compra :",
                   "Sobre o valor de venda :", "VALOR TOTAL (ESTOQUE X VALOR VENDA) :",
                   "VALOR TOTAL (ESTOQUE X VALOR UNITARIO) :", "595,00", "215,00",
                   QString::fromUtf8("Página 1 de 1")});
    // 7.5 x 10 + 10 x 40 + 4 x 30 at sale value; (7.5 + 10 + 4) x 10 at purchase value.
    EXPECT_FALSE(texto.contains("7,5000")) << qPrintable(texto);
}

TEST_F(EstoqueProdutoTest, ThePreSaleModelSumsTheOpenDocumentsAndTheGradeItsVariations) {
    const int p = ProdutoEstoque("PRE VENDIDO", 10, 0, 0, 0, 99);
    const int q = ProdutoEstoque("PRE ORCADO", 1, 0, 0, 0, 1);
    ProdutoEstoque("SEM PRE VENDA", 5, 0);
    // Orders: open counts, a cancelled item and a closed order do not.
    banco->Exec("insert into TB_PEDIDO (ID_PEDIDO, SITUACAO) values (9001, 'A')");
    banco->Exec("insert into TB_PEDIDO (ID_PEDIDO, SITUACAO) values (9002, 'F')");
    // Takes the product's code and a cancelled flag of S or N. It captures nothing, as the
    // database handle is a static member of the fixture.
    const auto pedido = [](int id, int item, int produto, double q, const char* cancelado) {
        banco->Exec(
            "insert into TB_PEDIDOITEM (ID_PEDIDO, ID_PEDIDOITEM, ID_PRODUTO, QT_PEDIDA, "
            "CANCELADO) values (:I, :T, :P, :Q, :C)",
            {id, item, produto, q, QString::fromLatin1(cancelado)});
    };
    // Of the three items only the 2 counts. The quantities to be ignored, 50 and 70, are far
    // larger than the stock, so counting one by mistake would change the projection beyond doubt.
    pedido(9001, 1, p, 2, "N");
    pedido(9001, 2, p, 50, "S");
    pedido(9002, 1, p, 70, "N");
    // Consignments: the kept items of an open one.
    banco->Exec("insert into TB_CONDICIONAL (ID_CONDICIONAL, SITUACAO) values (9001, 'A')");
    // Braced tuples deduce a list only when they share one type, which is why the quantities are
    // written 3.0 and 40.0. The returned item of 40 must stay out of the sum.
    for (const auto& [item, quantidade, devolvido] :
         {std::tuple{1, 3.0, "N"}, std::tuple{2, 40.0, "S"}})
        banco->Exec(
            "insert into TB_CONDICIONAL_ITEM (ID_CONDICIONAL, ID_CONDICIONAL_ITEM, ID_PRODUTO, "
            "QUANTIDADE, DEVOLVIDO) values (9001, :I, :P, :Q, :D)",
            {item, p, quantidade, QString::fromLatin1(devolvido)});
    // Quotes: open ones, items not cancelled.
    banco->Exec("insert into TBORCAMENTO (ORC_IDORCAMENTO, ORC_SITUACAO) values (9001, 'A')");
    banco->Exec("insert into TBORCAMENTO (ORC_IDORCAMENTO, ORC_SITUACAO) values (9002, 'C')");
    // The first product gets 1.5 and the second 4 from the open quote. The 80 belongs to a quote
    // in another situation and must not count.
    for (const auto& [orcamento, item, produto, quantidade] :
         {std::tuple{9001, 1, p, 1.5}, std::tuple{9001, 2, q, 4.0}, std::tuple{9002, 1, p, 80.0}})
        banco->Exec(
            "insert into TBORCAMENTOITEM (ORCI_IDORCAMENTO, ORCI_IDITEM, ORCI_IDPRODUTO, "
            "ORCI_QUANTIDADE) values (:O, :I, :P, :Q)",
            {orcamento, item, produto, quantidade});

    // Analytic with pre-sale prints the pre-sale model; by sale value it is left unordered.
    TFiltrosEstoqueProduto f = Filtro(S::sePreVenda, F::feAnalitico);
    f.Ordem = TOrdemEstoque::oeValor;
    QVariantList valores;
    EXPECT_FALSE(TConsultaRelatorioEstoqueProdutoFireDAC::SQL(f, valores).contains("order by"));
    // The brand is the one bound value, so the situation adds no parameter of its own.
    EXPECT_EQ(valores, QVariantList{50});
    f.Ordem = TOrdemEstoque::oeCodigo;
    EXPECT_TRUE(TConsultaRelatorioEstoqueProdutoFireDAC::SQL(f, valores)
                    .endsWith("order by E.PROD_IDPRODUTO"));
    const TDadosEstoqueProduto d = TConsultaRelatorioEstoqueProdutoFireDAC().Consultar(f);
    // The third product has stock but no open document, so it gets no row.
    ASSERT_EQ(d.Linhas.size(), 2);
    const TLinhaEstoqueProduto& l = d.Linhas[0];
    EXPECT_EQ(l.Codigo, p);
    EXPECT_EQ(l.Saldo, 10);
    EXPECT_EQ(l.QuantidadePedidos, 2);
    EXPECT_EQ(l.QuantidadeCondicionais, 3);
    EXPECT_EQ(l.QuantidadeOrcamentos, 1.5);
    // 10 in stock less 2 ordered, 3 on consignment and 1.5 quoted. For the second product, 1 less
    // 4 gives -3, so a projection may fall below zero.
    EXPECT_EQ(l.EstoqueProjetado, 3.5);
    EXPECT_EQ(d.Linhas[1].EstoqueProjetado, -3);
    const QString texto =
        Texto(TdmRelatoriosEstoqueProduto().Carregar(d, ModeloEstoque(f), "Estoque com pré-venda"),
              "prevenda");
    // The rows print two decimals, as in 3,50 and -3,00. The total is 3.5 - 3 = 0.5 and prints as
    // 0,500, which the search for 0,50 also finds.
    Contem(texto, {QString::fromUtf8("ESTOQUE DE PRODUTOS - PRÉ-VENDA"), "Pedidos", "Condicionais",
                   QString::fromUtf8("Orçamentos"), "Projetado", "PRE VENDIDO", "3,50", "-3,00",
                   "TOTAL DO ESTOQUE PROJETADO :", "0,50"});
    EXPECT_FALSE(texto.contains("SEM PRE VENDA"));

    // Grade: each variation's balance, by description, colour and size.
    for (const auto& [cor, tamanho, saldo] :
         {std::tuple{"VERDE", "P", 1.0}, std::tuple{"AZUL", "M", -2.0},
          std::tuple{"AZUL", "G", 6.0}})
        banco->Exec(
            "insert into TB_PRODUTO_GRADE (ID_PRODUTO, COR, TAMANHO, QT_ESTOQUE) values (:P, "
            ":C, :T, :S)",
            {p, QString::fromLatin1(cor), QString::fromLatin1(tamanho), saldo});
    QStringList grade;
    TFiltrosEstoqueProduto g = Filtro(S::seTodos, F::feGrade);
    // The two texts are filled in by one call and the balance by the next, which writes 6.0 as 6.
    // The variations were inserted in another order, so the sorted list shows the query's own
    // ordering.
    for (const TLinhaEstoqueProduto& v :
         TConsultaRelatorioEstoqueProdutoFireDAC().Consultar(g).Linhas)
        grade << QStringLiteral("%1 %2 %3").arg(v.Cor, v.Tamanho).arg(v.Saldo);
    EXPECT_EQ(grade, (QStringList{"AZUL G 6", "AZUL M -2", "VERDE P 1"}));
    g.Situacao = S::seNegativo;
    const TDadosEstoqueProduto negativos = TConsultaRelatorioEstoqueProdutoFireDAC().Consultar(g);
    // The situation is applied to the variation's balance and not to the product's: the product
    // has 10 in stock, yet its blue M at -2 is selected.
    ASSERT_EQ(negativos.Linhas.size(), 1);
    Contem(
        Texto(TdmRelatoriosEstoqueProduto().Carregar(negativos, M::Grade, "Estoque negativo"),
              "grade"),
        {"ESTOQUE DE PRODUTOS - GRADE", "Cor", "Tamanho", "AZUL", "-2,00", "TOTAL EM ESTOQUE :"});
}

TEST_F(EstoqueProdutoTest, TheTabReadsItsFiltersTitlesTheReportAndNeedsAQuery) {
    // Created before the tab along with the brand, because the tab fills its lists in the
    // constructor and would not offer a brand added later.
    ProdutoEstoque("ABA COM ESTOQUE", 3, 0);
    TfrmRelEstoqueProduto aba;
    EXPECT_EQ(aba.windowTitle(), "Estoque de Produtos");
    EXPECT_EQ(aba.cbFormato->currentText(), QString::fromUtf8("Sintético"));
    EXPECT_EQ(aba.cbSituacao->currentText(), "Todos os produtos");
    EXPECT_EQ(aba.cbSituacao->count(), 7);
    EXPECT_EQ(aba.cbOrdem->currentText(), QString::fromUtf8("Descrição"));
    EXPECT_TRUE(aba.ckAtivos->isChecked());
    EXPECT_TRUE(aba.ckAgrupar->isChecked());
    EXPECT_EQ(aba.cbMarca->itemText(0), "Todas as marcas");
    EXPECT_EQ(aba.cbDepartamento->itemText(0), "Todos os departamentos");
    EXPECT_EQ(aba.cbSecao->itemText(0), QString::fromUtf8("Todas as seções"));
    EXPECT_EQ(aba.Titulo(), "Todos os produtos");
    const TFiltrosEstoqueProduto padrao = aba.Filtros();
    // The tab's defaults, synthetic with grouping checked, lead to the grouped synthetic layout.
    // The brand number 0 stands for no brand filter.
    EXPECT_EQ(ModeloEstoque(padrao), M::SinteticoAgrupado);
    EXPECT_EQ(padrao.Marca, 0);

    // Index 2 is the positive stock. The brand and section are found by their text, since their
    // position depends on what the database holds.
    aba.cbSituacao->setCurrentIndex(2);
    aba.cbMarca->setCurrentIndex(aba.cbMarca->findText("MARCA ESTOQUE"));
    aba.cbSecao->setCurrentIndex(aba.cbSecao->findText("GERAL"));
    EXPECT_EQ(aba.Titulo(),
              QString::fromUtf8("Estoque positivo | Marca MARCA ESTOQUE | Seção GERAL"));
    const TFiltrosEstoqueProduto f = aba.Filtros();
    EXPECT_EQ(f.Situacao, S::sePositivo);
    EXPECT_EQ(f.Marca, 50);
    EXPECT_EQ(f.Secao, 1);
    // Returns the error's message, or an empty text when the preview is generated, so success and
    // each failure can be compared in one line.
    const auto falha = [&aba]() -> QString {
        try {
            aba.GerarPrevia();
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return QString();
    };
    EXPECT_EQ(falha(), QString());
    // The tab's own method for creating the report is protected, so the report is rebuilt from the
    // tab's filter and title to read its text.
    const QString texto = Texto(
        TdmRelatoriosEstoqueProduto().Carregar(
            TConsultaRelatorioEstoqueProdutoFireDAC().Consultar(f), ModeloEstoque(f), aba.Titulo()),
        "sintetico");
    Contem(texto, {QString::fromUtf8("ESTOQUE DE PRODUTOS - SINTÉTICO"), "Departamento: GERAL",
                   "ABA COM ESTOQUE", "3,00", "TOTAL EM ESTOQUE :", "Estoque de produtos"});

    // Index 1 is the negative stock. The one product of this brand has a balance of 3, so nothing
    // is found and the query's message reaches the caller.
    aba.cbSituacao->setCurrentIndex(1);
    EXPECT_EQ(falha(), mensagens_estoque::kNenhumProduto);
    // Removing the query gives a different message from an empty result, because the tab checks
    // for it before reading any filter.
    aba.DefinirConsulta(nullptr);
    EXPECT_EQ(falha(), mensagens_estoque::kInformeConsulta);
}

}  // namespace
}  // namespace products
