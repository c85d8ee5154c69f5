// The database procedures the quotation prints and the purchase suggestion read, as tables of
// cases: the winner of each product (preferred supplier, preferred price, lowest price, equal
// prices), the ties, the products and suppliers without prices; the suggestion by exits inside
// and outside the months and stock at and below the minimum; the last purchases and sales.
#include "platform/db/connection.h"
#include "purchasing/quotations/testing/banco_cotacao_teste.h"

#include <gtest/gtest.h>

#include <vector>

namespace purchasing {
namespace {

// The price is kept as decimal text so that four-place values such as 7.3333 reach the database
// unchanged.
struct PrecoCaso {
    int fornecedor;
    int produto;
    const char* valor;
    bool preferencial = false;
};

// One quotation of three products and three suppliers, with the rows expected from each of the
// four procedures joined by blanks. A case lists just the prices it sets.
struct CasoApuracao {
    const char* nome;
    std::vector<int> preferidos;  // suppliers marked preferred on the quotation
    std::vector<PrecoCaso> precos;
    const char* ganhadores;  // "product:supplier:price:total", by product
    const char* empates;     // "product:supplier:price", by product and supplier
    // Product codes without any offer. A price of 0 is not an offer, so a product priced only at 0
    // belongs here.
    const char* naoCotados;
    // Supplier codes without any offer, in the order the procedure returns them, which is not the
    // order of the codes.
    const char* naoCotaram;
};

// Each case gets its own fixture and database, so the quotation can have the fixed code 1 and no
// prices carry over from the case before.
class ApuracaoCotacaoTest : public ::testing::TestWithParam<CasoApuracao> {
protected:
    void SetUp() override {
        banco.ProdutoCotacao(10, "ARROZ 5KG");
        banco.ProdutoCotacao(11, "FEIJAO 1KG");
        banco.ProdutoCotacao(12, "OLEO 900ML");
        banco.Fornecedor(1, "ATACADO NORTE");
        banco.Fornecedor(2, "DISTRIBUIDORA SUL");
        banco.Fornecedor(3, "CEREAIS LESTE");
        banco.Cotacao(1, QDate(2027, 3, 10));
        // The quantities are the multipliers of the expected totals: 20.99 x 3 = 62.97 for product
        // 10.
        banco.ProdutoNaCotacao(1, 10, "3");
        // The package of 12 does not enter the total: at a price of 8, the quotation of this
        // product is 8 x 2.5 = 20.
        banco.ProdutoNaCotacao(1, 11, "2.5", "12", "CX");
        banco.ProdutoNaCotacao(1, 12, "1");
    }
    QString Lista(const char* sql) { return banco.Texto(QString::fromLatin1(sql)); }
    teste::BancoCotacao banco;
};

// Runs the four procedures on the same data, so that a product with an offer shows up among the
// winners and one without shows up among those not quoted.
TEST_P(ApuracaoCotacaoTest, PicksOneWinnerPerPricedProduct) {
    const CasoApuracao& c = GetParam();
    // All three suppliers join the quotation in each case, priced or not. Their price rows start
    // at 0, which is why a supplier the case gives no price is reported as not having quoted.
    for (int f : {1, 2, 3})
        banco.FornecedorNaCotacao(
            1, f, std::find(c.preferidos.begin(), c.preferidos.end(), f) != c.preferidos.end());
    // Has to follow the suppliers, since adding a supplier to the quotation is what brings its
    // price rows.
    for (const PrecoCaso& p : c.precos)
        banco.Preco(1, p.fornecedor, p.produto, p.valor, p.preferencial);
    // The inner query is ordered because list() has no order of its own. The price is shown with
    // two places, but the total comes from the full value: 7.3333 prints as 7.33 while its total
    // is 18.3332, not 7.33 x 2.5 = 18.325.
    EXPECT_EQ(Lista("select list(X, ' ') from (select ID_PRODUTO || ':' || ID_FORNECEDOR || ':' "
                    "|| cast(VL_COTADO_DIGITADO as numeric(18, 2)) || ':' || VL_TOTAL as X from "
                    "PR_COTACAO_APURACAO(1) order by ID_PRODUTO)"),
              c.ganhadores);
    // Returns each supplier sharing the lowest price of a product, the winner included. With
    // offers of 20, 20 and 25, the two at 20 are listed and the one at 25 is not.
    EXPECT_EQ(Lista("select list(X, ' ') from (select ID_PRODUTO || ':' || ID_FORNECEDOR || ':' "
                    "|| cast(VL_COTADO_DIGITADO as numeric(18, 2)) as X from "
                    "PR_COTACAO_PRODUTO_EMPATE(1) order by ID_PRODUTO, ID_FORNECEDOR)"),
              c.empates);
    EXPECT_EQ(Lista("select list(ID_PRODUTO, ' ') from PR_COTACAO_PRODUTO_NAO_COTADO(1)"),
              c.naoCotados);
    // Read without an order, so the expected text also fixes the procedure's own one. "1 3 2" is
    // the order of the names: ATACADO, CEREAIS, DISTRIBUIDORA.
    EXPECT_EQ(Lista("select list(ID_FORNECEDOR, ' ') from PR_COTACAO_FORNECEDOR_NAO_COTOU(1)"),
              c.naoCotaram);
}

// The cases fix the precedence on product 10: the preferred supplier wins at 30 over a preferred
// price of 21.50, and that price wins over a lower 20.99. Without a preference the lowest price
// wins, and between suppliers 2 and 3 at 20 the lower code does. A preferred supplier without an
// offer gives way to the others. The case name becomes part of the test name, so it must be unique
// and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Casos, ApuracaoCotacaoTest,
    ::testing::Values(
        CasoApuracao{"SemPrecos", {}, {}, "", "", "10 11 12", "1 3 2"},
        CasoApuracao{"MenorPreco",
                     {},
                     {{1, 10, "21.50"}, {2, 10, "20.99"}, {3, 10, "22"}, {1, 11, "7.3333"}},
                     // 7.3333 x 2.5 = 18.33325: the half stays on the even digit.
                     "10:2:20.99:62.9700 11:1:7.33:18.3332",
                     "",
                     "12",
                     ""},
        CasoApuracao{"TotalArredondadoAoPar",
                     {},
                     {{1, 11, "0.0001"}, {2, 11, "0.0003"}},
                     // 0.0001 x 2.5 = 0.00025: the half goes to the even digit.
                     "11:1:0.00:0.0002",
                     "",
                     "10 12",
                     "3"},
        CasoApuracao{"PrecoPreferido",
                     {},
                     {{1, 10, "21.50", true}, {2, 10, "20.99"}, {2, 12, "5"}},
                     "10:1:21.50:64.5000 12:2:5.00:5.0000",
                     "",
                     "11",
                     "3"},
        CasoApuracao{"FornecedorPreferidoVenceOPrecoPreferido",
                     {3},
                     {{1, 10, "21.50", true}, {3, 10, "30"}, {2, 12, "5"}, {1, 11, "8"}},
                     // Supplier 3 priced only product 10; the others keep their rules.
                     "10:3:30.00:90.0000 11:1:8.00:20.0000 12:2:5.00:5.0000",
                     "",
                     "",
                     ""},
        CasoApuracao{"FornecedorPreferidoSemPrecoNaoVence",
                     {3},
                     {{1, 10, "21.50"}, {2, 10, "20"}},
                     "10:2:20.00:60.0000",
                     "",
                     "11 12",
                     "3"},
        CasoApuracao{"EmpateVaiAoMenorCodigo",
                     {},
                     {{3, 10, "20"},
                      {2, 10, "20"},
                      {1, 10, "25"},
                      {1, 12, "4"},
                      {2, 12, "4"},
                      {3, 12, "4"},
                      {1, 11, "9"},
                      {2, 11, "8"}},
                     "10:2:20.00:60.0000 11:2:8.00:20.0000 12:1:4.00:4.0000",
                     "10:2:20.00 10:3:20.00 12:1:4.00 12:2:4.00 12:3:4.00",
                     "",
                     ""},
        CasoApuracao{"PrecoZeroNaoEOferta",
                     {1},
                     {{1, 10, "0"}, {2, 10, "0"}, {3, 10, "15"}},
                     "10:3:15.00:45.0000",
                     "",
                     "11 12",
                     "1 2"}),
    [](const auto& info) { return std::string(info.param.nome); });

// The expected codes follow the order of the descriptions: "21 20" is AZEITE before BISCOITO.
struct CasoSugestao {
    const char* nome;
    int meses;
    const char* sugeridos;
};

// Products: 20 exit 20 days ago, stock 2 of minimum 10; 21 exit 40 days ago, below minimum;
// 22 exit yesterday, stock at the minimum; 23 inactive, exit yesterday, below minimum; 24
// exit 200 days ago, below minimum; 25 only entries, below minimum.
class SugestaoCompraTest : public ::testing::TestWithParam<CasoSugestao> {
protected:
    void SetUp() override {
        // The procedure receives just a number of months and counts back from the present, so the
        // movements are dated relative to today. Fixed dates would drift out of the period as time
        // passes.
        const QDate hoje = QDate::currentDate();
        banco.ProdutoCotacao(20, "BISCOITO", "10", "40", "CX");
        banco.ProdutoCotacao(21, "AZEITE", "6", "12");
        banco.ProdutoCotacao(22, "CAFE", "5", "20");
        banco.ProdutoCotacao(23, "CHA", "5", "20", "UN", {}, false);
        banco.ProdutoCotacao(24, "MACARRAO", "8", "30");
        banco.ProdutoCotacao(25, "SAL", "8", "30");
        // Entries and exits make up the stock: 5 - 3 = 2 of 10 for this product, 4 - 1 = 3 of 6
        // for 21, 6 - 1 = 5 of 5 for 22 and 2 - 1 = 1 of 8 for 24.
        banco.Movimento(20, "E", "5", hoje.addDays(-60));
        // 20 days is inside one month whatever its length.
        banco.Movimento(20, "S", "3", hoje.addDays(-20));
        banco.Movimento(21, "E", "4", hoje.addDays(-60));
        // 40 days is outside any single month and inside any two, so this product enters exactly
        // when the period grows from one month to two.
        banco.Movimento(21, "S", "1", hoje.addDays(-40));
        banco.Movimento(22, "E", "6", hoje.addDays(-60));
        banco.Movimento(22, "S", "1", hoje.addDays(-1));
        // An exit without an entry leaves the stock at -1, so only being inactive keeps this
        // product out.
        banco.Movimento(23, "S", "1", hoje.addDays(-1));
        banco.Movimento(24, "E", "2", hoje.addDays(-300));
        banco.Movimento(24, "S", "1", hoje.addDays(-200));
        // Stock 2 of 8 is low enough, but without an exit the product shows no demand and is not
        // suggested.
        banco.Movimento(25, "E", "2", hoje.addDays(-10));
        // Sets the purchase date directly on the product, apart from its movements. Product 21 is
        // left without one for the null case below.
        banco.Exec(
            "update TBPRODUTO set PROD_ULTIMACOMPRA = '2027-01-15' where PROD_IDPRODUTO "
            "= 20");
    }
    teste::BancoCotacao banco;
};

// A product has to pass three conditions at once: active, an exit within the months given, and
// stock strictly below the minimum. Products 22, 23 and 25 each miss one of them and are absent
// from all the periods.
TEST_P(SugestaoCompraTest, SuggestsActiveProductsWithExitsBelowTheirMinimum) {
    EXPECT_EQ(banco.Texto("select list(ID_PRODUTO, ' ') from PR_PRODUTO_SUGESTAO_COMPRA(?)",
                          {GetParam().meses}),
              GetParam().sugeridos);
}

// A longer period only adds products: 20 at one month, 21 at two, 24 with its exit 200 days ago at
// twelve. The new codes take their place by description, not at the end.
INSTANTIATE_TEST_SUITE_P(Casos, SugestaoCompraTest,
                         ::testing::Values(CasoSugestao{"UmMes", 1, "20"},
                                           CasoSugestao{"DoisMeses", 2, "21 20"},
                                           CasoSugestao{"DozeMeses", 12, "21 20 24"}),
                         [](const auto& info) { return std::string(info.param.nome); });

// A plain test on a parameterized fixture: it has no parameter, so GetParam cannot be called and
// the period is written as 2 months, enough to reach both products 20 and 21.
TEST_F(SugestaoCompraTest, GivesStockMinimumMaximumUnitAndLastPurchase) {
    // The fields are joined into one text, and in SQL a single null makes the whole text null.
    // Hence the coalesce on the date, the one field known to be optional here.
    EXPECT_EQ(
        banco.Texto(
            "select DESCRICAO || ':' || cast(QT_ESTOQUE as numeric(18, 2)) || ':' "
            "|| cast(QT_MINIMO as numeric(18, 2)) || ':' || cast(QT_MAXIMO as "
            "numeric(18, 2)) || ':' || UNIDADE || ':' || cast(QT_EMBALAGEM as "
            "numeric(18, 2)) || ':' || coalesce(cast(DT_ULTIMA_COMPRA as varchar(10)), '-') from "
            "PR_PRODUTO_SUGESTAO_COMPRA(2) where ID_PRODUTO = ?",
            {20}),
        "BISCOITO:2.00:10.00:40.00:CX:1.00:2027-01-15");
    // A product never given a purchase date still has its row, with the date null.
    EXPECT_EQ(banco.Texto("select coalesce(cast(DT_ULTIMA_COMPRA as varchar(10)), '-') from "
                          "PR_PRODUTO_SUGESTAO_COMPRA(2) where ID_PRODUTO = ?",
                          {21}),
              "-");
}

class HistoricoProdutoTest : public ::testing::Test {
protected:
    void SetUp() override {
        banco.ProdutoCotacao(10, "ARROZ 5KG");
        banco.Fornecedor(1, "ATACADO NORTE");
        banco.Fornecedor(2, "DISTRIBUIDORA SUL");
    }
    // An entry of the product dated `dia` of March 2027 with one item.
    void Entrada(int nota, int dia, const char* situacao, int fornecedor, const char* unitario,
                 const char* cancelado = "N") {
        // Creates the entry first; the update then gives it the date, situation and cancelled flag
        // that the case is about.
        banco.Nota(nota, "55", fornecedor);
        banco.Exec(
            "update TBNFENTRADA set NFE_DTENTRADA = ?, NFE_SITUACAO = ?, NFE_CANCELADO = "
            "? where NFE_IDNFENTRADA = ?",
            {QDate(2027, 3, dia), situacao, cancelado, nota});
        // The item is always product 10 with quantity 2, so the entries differ just in date,
        // supplier, unit price and state.
        banco.Item(nota, 1, 10, "2", unitario, "0");
    }
    teste::BancoCotacao banco;
};

// The entries left out have the two latest dates, 9 and 10 March, and prices of 99 and 98. If
// either filter were lost, they would lead the result instead of passing unnoticed.
TEST_F(HistoricoProdutoTest, TheThreeLatestPurchasesOfClosedEntries) {
    // A valid purchase, but the fourth by date: the limit of three drops it.
    Entrada(1, 1, "F", 1, "10");
    Entrada(2, 5, "F", 2, "11");
    Entrada(3, 9, "A", 1, "99");  // open
    Entrada(4, 7, "F", 1, "12");
    Entrada(5, 8, "F", 2, "13");
    Entrada(6, 10, "F", 2, "98", "S");  // cancelled
    // The procedure is read without an order, so the text also checks that it returns the latest
    // purchase first. The expected entries are 5, 4 and 2.
    EXPECT_EQ(banco.Texto("select list(X, ' ') from (select DT_ENTRADA || '/' || ID_FORNECEDOR "
                          "|| '/' || RAZAO_SOCIAL || '/' || cast(VL_DIGITADO as numeric(18, 2)) "
                          "as X from PR_PRODUTO_ULTIMAS3COMPRAS(10))"),
              "2027-03-08/2/DISTRIBUIDORA SUL/13.00 2027-03-07/1/ATACADO NORTE/12.00 "
              "2027-03-05/2/DISTRIBUIDORA SUL/11.00");
}

// Sales come from three sources with their own tables and their own ways of being cancelled. The
// procedure has to merge them into one list by date before it takes the last three.
TEST_F(HistoricoProdutoTest, TheThreeLatestSalesOfSalesCouponsAndEmittedNotes) {
    // There are two separate states: situacao belongs to the sale and item to its single line, so
    // a valid sale can hold a cancelled item.
    auto venda = [this](int id, const char* data, const char* situacao, const char* item,
                        const char* qt, const char* valor) {
        banco.Exec("insert into TBVENDA (VEN_IDVENDA, VEN_DATA, VEN_SITUACAO) values (?, ?, ?)",
                   {id, QString::fromLatin1(data), situacao});
        banco.Exec(
            "insert into TBVENDAITEM (VENI_IDVENDA, VENI_ITEM, VENI_IDPRODUTO, "
            "VENI_QUANTIDADE, VENI_VLRVENDA, VENI_CANCELADO) values (?, 1, 10, ?, ?, ?)",
            {id, teste::M(qt), teste::M(valor), item});
    };
    // A coupon carries its cancelled flag on the header alone; its item has none.
    auto cupom = [this](int id, const char* data, const char* cancelado, const char* qt,
                        const char* valor) {
        banco.Exec(
            "insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_DTEMISSAO, CUF_CANCELADO) "
            "values (?, ?, ?)",
            {id, QString::fromLatin1(data), cancelado});
        banco.Exec(
            "insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, CFI_IDPRODUTO, "
            "CFI_QUANTIDADE, CFI_VLRUNITARIO) values (?, 1, 10, ?, ?)",
            {id, teste::M(qt), teste::M(valor)});
    };
    // The header and item of a note are tied by number and series, so both inserts use series 1.
    auto nota = [this](int id, const char* data, const char* situacao, const char* qt,
                       const char* valor) {
        banco.Exec(
            "insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_DTEMISSAO, NFS_SITUACAO) "
            "values (?, 1, ?, ?)",
            {id, QString::fromLatin1(data), situacao});
        banco.Exec(
            "insert into TBNFSAIDAITEM (NFSI_IDNFSAIDA, NFSI_SERIE, NFSI_IDNFSAIDAITEM, "
            "NFSI_IDPRODUTO, NFSI_QUANTIDADE, NFSI_VLRUNITARIO) values (?, 1, 1, 10, ?, ?)",
            {id, teste::M(qt), teste::M(valor)});
    };
    // A valid sale, but older than the three expected rows, so the limit leaves it out.
    venda(1, "2027-03-01 10:00", "F", "N", "1", "5.10");
    // The rows to be ignored are all dated 9 March, the latest day, with quantity 9 and prices
    // from 9.96 to 9.99. Each price is different, so a wrong row in the result tells which filter
    // let it through.
    venda(2, "2027-03-09 10:00", "F", "S", "9", "9.99");  // item cancelled
    venda(3, "2027-03-09 11:00", "C", "N", "9", "9.98");  // sale cancelled
    cupom(1, "2027-03-04 09:00", "N", "2", "5.20");
    cupom(2, "2027-03-09 12:00", "S", "9", "9.97");  // coupon cancelled
    nota(1, "2027-03-06 08:00", "E", "3", "5.30");
    nota(2, "2027-03-09 13:00", "A", "9", "9.96");  // not emitted
    nota(3, "2027-03-02 08:00", "E", "4", "5.40");
    // The three rows come from a note, a coupon and a note again, which shows the sources
    // interleaved by date. The times given on insertion do not appear: the procedure returns the
    // day alone.
    EXPECT_EQ(banco.Texto("select list(X, ' ') from (select DT_EMISSAO || '/' || cast(QT_VENDIDA "
                          "as numeric(18, 2)) || '/' || cast(VL_UNITARIO as numeric(18, 2)) as X "
                          "from PR_PRODUTO_ULTIMAS3VENDAS(10))"),
              "2027-03-06/3.00/5.30 2027-03-04/2.00/5.20 2027-03-02/4.00/5.40");
}

}  // namespace
}  // namespace purchasing
