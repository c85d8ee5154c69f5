// "Vendas por Produto" and "Compras e Vendas por Produto" read from a real database: the
// document discount spread over the items, the restrictions, the document range, the kinds,
// and the purchases against the sales of each product.
#include "analytics/reports/store/consulta_vendas_produto_firedac.h"
#include "analytics/reports/testing/banco_vendas_teste.h"
#include "framework/forms/core/periodo_relatorio.h"
#include "framework/testing/banco_suite_teste.h"
#include "platform/base/currency.h"
#include "testsupport/banco_teste.h"

#include <gtest/gtest.h>

namespace analytics {
namespace {

using platform::base::Currency;

// Writes known rows into a test database, runs the two product queries over them and compares the
// result, flattened to text, with figures worked out by hand. BancoVendasProduto prepares the
// database and registers it under a definition name, which is all the queries are given to find
// it. SetUp empties the documents, a test writes its own through v() and the fixture's helpers,
// and Ler or a local lambda then runs the query. Those reads call Consultar directly, while the
// test of the checks goes through ExecutarConsulta, which turns a refused filter or an empty
// result into an ERelatorio.
const QString kDefinicao = QStringLiteral("VendasProdutoTeste");
const QDate kDia(2025, 3, 7);

// Holds the database with the rows that do not change from test to test: the company, two payment
// forms and a CFOP that counts as a sale. The order of the members matters, because Vendas is
// built from the parameters of banco_ and members are built in the order they are declared.
class BancoVendasProduto {
public:
    BancoVendasProduto() : Vendas(banco_.Params()) {
        // Must use the same name that the tests pass to the query classes, since the queries
        // receive only the name and not the connection parameters.
        testsupport::RegistrarDefinicao(kDefinicao, banco_.Params());
        Vendas.Empresa();
        Vendas.Finalizadora(1, QStringLiteral("DINHEIRO"));
        Vendas.Finalizadora(2, QStringLiteral("CARTAO"));
        // The items written by Nota carry CFOP 5102, so this row is what marks them as sales. With
        // "update or insert" a row already there is updated instead of violating the key.
        Vendas.Exec(
            "update or insert into TBCFOP (CFOP_IDCFOP, CFOP_DESCRESUMIDA, CFOP_CONSIDERA_VENDA) "
            "values (5102, 'VENDA', 'S') matching (CFOP_IDCFOP)");
    }

private:
    testsupport::BancoTeste banco_;

public:
    teste::TVendasTeste Vendas;
};

class VendasProdutoTest : public framework::teste::TesteComBanco<BancoVendasProduto> {
protected:
    void SetUp() override {
        // LimparDocumentos does not cover the items of outgoing notes or the purchase notes, so
        // the loop below empties these as well. Products, customers and users stay in the
        // database, which is why expected values use the codes returned by the helpers and not
        // fixed numbers.
        v().LimparDocumentos();
        for (const char* t : {"TBNFSAIDAITEM", "TBNFENTRADAITEM", "TBNFENTRADA"})
            v().Exec(QStringLiteral("delete from %1").arg(QString::fromLatin1(t)));
        FNota = 0;
    }
    static teste::TVendasTeste& v() { return banco_->Vendas; }

    // Adds the classification to a product created by the shared helper. An argument left out is
    // written as null, which is not the same as section 0; the purchases test depends on having
    // both.
    int Produto(const QString& descricao, const QVariant& departamento = {},
                const QVariant& secao = {}, const QVariant& marca = {}, double compra = 1) {
        const int p = v().Produto(descricao);
        v().Exec(
            "update TBPRODUTO set PROD_IDDEPARTAMENTO = :D, PROD_IDSECAO = :S, PROD_IDMARCA = :M, "
            "PROD_VLRCOMPRA = :C where PROD_IDPRODUTO = :P",
            {departamento, secao, marca, compra, p});
        return p;
    }
    // An issued sales note of series 2 with one item.
    int Nota(const QDate& saida, int produto, double quantidade, double unitario) {
        // Numbers start at 901, far from the sales and coupons that count from 1, so a document
        // number in an expected list cannot be mistaken for another kind. Series 2 also keeps
        // these notes apart from the series 1 notes of TVendasTeste.
        const int n = 900 + ++FNota;
        v().Exec(
            "insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_SITUACAO, NFS_TIPO, "
            "NFS_FINALIDADE, NFS_DTEMISSAO, NFS_DTSAIDA) values (:N, 2, 'E', 'S', 'N', :E, :D)",
            {n, QDateTime(saida, QTime(8, 0)), saida});
        v().Exec(
            "insert into TBNFSAIDAITEM (NFSI_IDNFSAIDA, NFSI_SERIE, NFSI_IDNFSAIDAITEM, "
            "NFSI_IDPRODUTO, NFSI_QUANTIDADE, NFSI_VLRUNITARIO, NFSI_VLRTOTAL, NFSI_IDCFOP) "
            "values (:N, 2, 1, :P, :Q, :U, :T, 5102)",
            {n, produto, quantidade, unitario, quantidade * unitario});
        return n;
    }
    // Cupom leaves the total unset and ItemCupom does not touch the header, so a test that needs
    // the coupon's own discount and total sets them here. The total is the sum of the items after
    // their own discounts, for example 28 for an item of 30 with 2 off.
    void CupomTotais(int cupom, double desconto, double total) const {
        v().Exec(
            "update TBCUPOMFISCAL set CUF_VLRDESCONTO = :D, CUF_VLRTOTAL = :T where "
            "CUF_IDCPFISCAL = :C",
            {desconto, total, cupom});
    }

    // The period is a single day, with both ends included. Ordering by code gives the rows a fixed
    // order, so that whole lists can be compared; the tests change the returned copy for other
    // cases.
    static TFiltroVendasProduto Filtro(bool analitico) {
        TFiltroVendasProduto f;
        f.Periodo = {kDia, kDia};
        f.Analitico = analitico;
        f.Ordem = ovpCodigo;
        return f;
    }
    // Calls Consultar without ExecutarConsulta, so a filter that matches nothing gives empty lists
    // here and no exception. The "payment form 2" case relies on that.
    static TDadosVendasProduto Ler(const TFiltroVendasProduto& f) {
        TDadosVendasProduto d;
        TConsultaVendasProdutoFireDAC(kDefinicao).Consultar(f, d);
        return d;
    }
    // "TIPO DOCUMENTO PRODUTO total desconto-of-the-line" per analytic line.
    static QStringList Linhas(const TFiltroVendasProduto& f) {
        // Each entry has four fields, the last one being the item's total after discounts, for
        // example "CP 1 5 28,0000" for coupon 1 and product 5. The document of a coupon is its
        // CUF_IDCPFISCAL, not its COO.
        QStringList r;
        for (const TItemVendasProdutoAnalitico& i : Ler(f).Analiticos)
            r << QStringLiteral("%1 %2 %3 %4")
                     .arg(i.Tipo, i.Documento.toString(), QString::number(i.CodigoProduto),
                          i.TotalItem.ToString(4));
        return r;
    }

    int FNota = 0;
};

// The share of an item is the document discount times the item's total over the document's total:
// 10 * 60 / 100 = 6 and 10 * 40 / 100 = 4. For coupons, only the part of the header discount
// beyond the items' own discounts is spread: 2 - 2 = 0, 1 - 5 counts as 0, and 5 - 0 = 5.
TEST_F(VendasProdutoTest, TheDocumentDiscountIsSpreadOverTheItemsByTheirTotals) {
    const int a = Produto(QStringLiteral("ARROZ"));
    const int b = Produto(QStringLiteral("FEIJAO"));
    // A sale of 100,00 (60,00 and 40,00) with a payment discount of 10,00.
    const int venda = v().Venda(QDateTime(kDia, QTime(10, 0)));
    v().ItemVenda(venda, 1, a, 1, 60, 60);
    v().ItemVenda(venda, 2, b, 2, 20, 40);
    v().PagamentoVenda(venda, QDateTime(kDia, QTime(10, 1)), 10);
    // Were it netted against the first payment, the discount would be 7 and the first item would
    // come out as 55,80 instead of 54,00.
    v().PagamentoVenda(venda, QDateTime(kDia, QTime(10, 2)), -3);  // not a discount
    // A coupon whose discount is its items' discounts: nothing more is spread.
    const int igual = v().Cupom(QDateTime(kDia, QTime(11, 0)), 1, 11);
    v().ItemCupom(igual, 1, a, 1, 30, 28, 2);
    CupomTotais(igual, 2, 28);
    // A coupon whose item discounts exceed its discount: 0, never negative.
    const int acima = v().Cupom(QDateTime(kDia, QTime(12, 0)), 1, 12);
    v().ItemCupom(acima, 1, a, 1, 30, 25, 5);
    CupomTotais(acima, 1, 25);
    // A coupon with a discount of 5,00 over a total of 50,00.
    const int rateio = v().Cupom(QDateTime(kDia, QTime(13, 0)), 1, 13);
    v().ItemCupom(rateio, 1, b, 1, 50, 50);
    CupomTotais(rateio, 5, 50);

    TDadosVendasProduto d = Ler(Filtro(true));
    QStringList linhas;
    // Keeps only the sale's lines, to show that ValorProduto stays at the value before the
    // discount while TotalItem carries the share already taken off.
    for (const TItemVendasProdutoAnalitico& i : d.Analiticos)
        if (i.Tipo == QLatin1String("VD"))
            linhas << QStringLiteral("%1 %2 %3")
                          .arg(QString::number(i.CodigoProduto), i.TotalItem.ToString(4),
                               i.ValorProduto.ToString(4));
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("%1 54,0000 60,0000").arg(a),
                                   QStringLiteral("%1 36,0000 40,0000").arg(b)}));
    // Within a product the sale of 10:00 comes after the coupons of 11:00 and 12:00, so the time
    // does not decide the order there.
    EXPECT_EQ(Linhas(Filtro(true)),
              (QStringList{QStringLiteral("CP %1 %2 28,0000").arg(igual).arg(a),
                           QStringLiteral("CP %1 %2 25,0000").arg(acima).arg(a),
                           QStringLiteral("VD %1 %2 54,0000").arg(venda).arg(a),
                           QStringLiteral("CP %1 %2 45,0000").arg(rateio).arg(b),
                           QStringLiteral("VD %1 %2 36,0000").arg(venda).arg(b)}));
    // The period's discounts: 6 + 4 spread, 2 and 5 on items, 5 spread.
    EXPECT_EQ(d.DescontoPeriodo.ToString(4), QStringLiteral("22,0000"));
    EXPECT_TRUE(d.Sinteticos.isEmpty());

    // The synthetic form: one line per product, with the same discounts.
    TFiltroVendasProduto s = Filtro(false);
    s.Ordem = ovpQuantidade;
    const TDadosVendasProduto sint = Ler(s);
    ASSERT_EQ(sint.Sinteticos.size(), 2);
    EXPECT_EQ(sint.Sinteticos[0].CodigoProduto, a);  // 3 units before 3 units: by code
    // The same rows added up: 28 + 25 + 54 = 107 for the first product and 45 + 36 = 81 for the
    // second.
    EXPECT_EQ(sint.Sinteticos[0].TotalItem.ToString(4), QStringLiteral("107,0000"));
    EXPECT_EQ(sint.Sinteticos[1].TotalItem.ToString(4), QStringLiteral("81,0000"));
    EXPECT_EQ(sint.Sinteticos[1].Quantidade.ToString(4), QStringLiteral("3,0000"));
    EXPECT_EQ(sint.DescontoPeriodo.ToString(4), QStringLiteral("22,0000"));
    EXPECT_TRUE(sint.Analiticos.isEmpty());
}

TEST_F(VendasProdutoTest, RestrictionsKindsAndDocumentRanges) {
    const int dep = 3;
    const int a = Produto(QStringLiteral("CADERNO"), dep, 1, 7);
    const int b = Produto(QStringLiteral("LAPIS"), dep, 2);
    const int c = Produto(QStringLiteral("BORRACHA"));
    const int cliente = v().Cliente(QStringLiteral("ESCOLA"));
    const int vendedor = v().Usuario(QStringLiteral("VEND1"));
    const int venda = v().Venda(QDateTime(kDia, QTime(9, 0)), "F", cliente, vendedor);  // 1
    v().ItemVenda(venda, 1, a, 1, 10, 10);
    const int cupom = v().Cupom(QDateTime(kDia, QTime(23, 59, 59)), 1, 50);  // 1, last second
    v().ItemCupom(cupom, 1, b, 1, 3, 3);
    v().ItemCupom(cupom, 2, a, 1, 10, 10);
    v().PagamentoCupom(cupom, 2, 2, 13);
    // Written second and with a value of 0, so neither the order of insertion nor the larger
    // payment could explain form 1 being chosen.
    v().PagamentoCupom(cupom, 1, 1, 0);  // the line with the lowest number decides: DINHEIRO
    // The first sale took number 1, so these get numbers 2 to 6, equal to i. The range checks at
    // the end depend on that match.
    for (int i = 2; i <= 6; ++i) {
        const int x = v().Venda(QDateTime(kDia, QTime(10, i)));
        v().ItemVenda(x, 1, c, 1, i, i);
    }
    const int nota = Nota(kDia, c, 2, 5);
    Nota(kDia.addDays(1), c, 1, 1);  // the day after
    v().Venda(QDateTime(kDia.addDays(-1), QTime(23, 59)));

    // Reduces the lines to "TIPO DOCUMENTO", sorted and without repeats. A document with several
    // items, such as the coupon here, then appears once, and the comparison does not depend on the
    // row order.
    auto tipos = [&](const TFiltroVendasProduto& f) {
        QStringList r;
        for (const QString& l : Linhas(f))
            r << l.section(QLatin1Char(' '), 0, 1);
        r.sort();
        r.removeDuplicates();
        return r;
    };
    TFiltroVendasProduto f = Filtro(true);
    const QStringList todos{QStringLiteral("CP 1"), QStringLiteral("NF %1").arg(nota),
                            QStringLiteral("VD 1"), QStringLiteral("VD 2"),
                            QStringLiteral("VD 3"), QStringLiteral("VD 4"),
                            QStringLiteral("VD 5"), QStringLiteral("VD 6")};
    EXPECT_EQ(tipos(f), todos);
    f.IncluirNFe = f.IncluirVendas = false;
    EXPECT_EQ(tipos(f), todos) << "both boxes off: every kind";
    f.IncluirNFe = true;
    EXPECT_EQ(tipos(f), QStringList{QStringLiteral("NF %1").arg(nota)});
    f.IncluirNFe = false;
    f.IncluirVendas = true;
    // Six sales and the coupon: IncluirVendas covers both kinds.
    EXPECT_EQ(tipos(f).size(), 7);

    // Each case sets one integer field, reached through a pointer to member, on a fresh filter, so
    // no restriction carries over into the next case.
    struct Caso {
        const char* nome;
        int TFiltroVendasProduto::*campo;
        int valor;
        QStringList esperado;
    };
    const Caso casos[] = {
        {"product", &TFiltroVendasProduto::Produto, a, {"CP 1", "VD 1"}},
        // A payment form leaves every note out; the coupon's form is its first line's.
        {"payment form 1", &TFiltroVendasProduto::Finalizadora, 1, {"CP 1"}},
        {"payment form 2", &TFiltroVendasProduto::Finalizadora, 2, {}},
        {"department", &TFiltroVendasProduto::Departamento, dep, {"CP 1", "VD 1"}},
        {"section", &TFiltroVendasProduto::Secao, 2, {"CP 1"}},
        {"brand", &TFiltroVendasProduto::Marca, 7, {"CP 1", "VD 1"}},
        {"customer", &TFiltroVendasProduto::Cliente, cliente, {"VD 1"}},
        {"seller", &TFiltroVendasProduto::Vendedor, vendedor, {"VD 1"}},
    };
    for (const Caso& k : casos) {
        TFiltroVendasProduto g = Filtro(true);
        g.*k.campo = k.valor;
        EXPECT_EQ(tipos(g), k.esperado) << k.nome;
    }

    // Document ranges (sales and coupons): one bound alone is ignored; 5 to 5 is document 5.
    TFiltroVendasProduto r = Filtro(true);
    r.IncluirNFe = false;
    r.DocumentoInicial = 5;
    EXPECT_EQ(tipos(r).size(), 7);
    r.DocumentoFinal = 5;
    EXPECT_EQ(tipos(r), QStringList{QStringLiteral("VD 5")});
    r.DocumentoInicial = 1;
    r.DocumentoFinal = 2;
    EXPECT_EQ(tipos(r), (QStringList{"CP 1", "VD 1", "VD 2"}));
}

TEST_F(VendasProdutoTest, TheChecksRunBeforeAnyQueryAndNothingFoundIsSaid) {
    TFiltroVendasProduto f = Filtro(false);
    f.Ordem = ovpDocumento;
    TDadosVendasProduto d;
    // No database is registered here under this name, so receiving the message about the order,
    // and not a connection error, shows that the filter was refused first.
    TConsultaVendasProdutoFireDAC consulta(QStringLiteral("DefinicaoQueNaoExiste"));
    try {
        ExecutarConsulta(consulta, f, d);
        FAIL() << "accepted";
    } catch (const framework::ERelatorio& e) {
        EXPECT_EQ(e.Mensagem(), QString::fromUtf8("A ordenação por documento está disponível no "
                                                  "relatório analítico."));
    }
    TConsultaVendasProdutoFireDAC real(kDefinicao);
    try {
        // SetUp has emptied the documents and this test writes none, so the valid filter reaches
        // the database and finds nothing.
        ExecutarConsulta(real, Filtro(true), d);
        FAIL() << "found rows in an empty period";
    } catch (const framework::ERelatorio& e) {
        EXPECT_EQ(e.Mensagem(),
                  QStringLiteral("Nenhum registro encontrado para os filtros informados."));
    }
}

// Purchases and sales are summed apart for each product and then set side by side, so a product
// with movement on just one side still appears, with zeros on the other. "E PARADO" has neither
// and is left out.
TEST_F(VendasProdutoTest, PurchasesAgainstSalesPerProductWithTheDepartmentsSections) {
    const int dep = 4;
    const int semSecao = Produto(QStringLiteral("A SEM SECAO"), dep, 0);
    const int comSecao = Produto(QStringLiteral("B COM SECAO"), dep, 9);
    const int nula = Produto(QStringLiteral("C SECAO NULA"), dep, QVariant());
    const int outro = Produto(QStringLiteral("D OUTRO DEP"), 5, 0, 8);
    Produto(QStringLiteral("E PARADO"), dep, 0);
    // Stock comes from the product's own counters, 12 - 2 = 10, and not from the notes and coupons
    // of the period, which would give 12 - 4 = 8.
    v().Exec(
        "update TBPRODUTO set PROD_QTENTRADAS = 12, PROD_QTSAIDAS = 2 where "
        "PROD_IDPRODUTO = :P",
        {semSecao});
    auto entrada = [&](int id, const char* situacao, const char* cancelado, const QDate& dia,
                       int produto, double q, double valor) {
        v().Exec(
            "insert into TBNFENTRADA (NFE_IDNFENTRADA, NFE_SITUACAO, NFE_CANCELADO, "
            "NFE_DTENTRADA, NFE_NUMERO) values (:I, :S, :C, :D, :I)",
            {id, situacao, cancelado, dia});
        v().Exec(
            "insert into TBNFENTRADAITEM (NFEI_IDNFENTRADA, NFEI_IDNFENTRADAITEM, "
            "NFEI_IDPRODUTO, NFEI_QUANTIDADE, NFEI_VLRTOTAL) values (:I, 1, :P, :Q, :V)",
            {id, produto, q, valor});
    };
    entrada(1, "F", "N", kDia, semSecao, 10, 50);
    entrada(2, "F", "N", kDia, semSecao, 2, 12);
    // This row and the next carry quantities of 100 so that counting either by mistake would show
    // at once: the expected purchases are 10 + 2 = 12 units and 50 + 12 = 62,00.
    entrada(3, "A", "N", kDia, semSecao, 100, 100);         // open
    entrada(4, "F", "S", kDia, semSecao, 100, 100);         // cancelled
    entrada(5, "F", "N", kDia.addDays(1), comSecao, 1, 1);  // after the period
    entrada(6, "F", "N", kDia, outro, 3, 9);
    const int cupom = v().Cupom(QDateTime(kDia, QTime(20, 0)), 1, 77);
    v().ItemCupom(cupom, 1, semSecao, 4, 7.5, 30);
    v().ItemCupom(cupom, 2, comSecao, 1, 8, 8);
    v().ItemCupom(cupom, 3, nula, 1, 2, 2);

    auto ler = [](const TFiltroComprasVendasProduto& f) {
        TDadosComprasVendasProduto d;
        TConsultaComprasVendasProdutoFireDAC(kDefinicao).Consultar(f, d);
        QStringList r;
        for (const TItemComprasVendasProduto& i : d.Itens)
            r << QStringLiteral("%1 %2 %3 %4 %5 %6")
                     .arg(i.Descricao, i.QuantidadeCompra.ToString(2), i.Custo.ToString(2),
                          i.QuantidadeVenda.ToString(2), i.Venda.ToString(2),
                          i.Estoque.ToString(2));
        return r;
    };
    TFiltroComprasVendasProduto f;
    f.Periodo = {kDia, kDia};
    EXPECT_EQ(ler(f), (QStringList{"A SEM SECAO 12,00 62,00 4,00 30,00 10,00",
                                   "B COM SECAO 0,00 0,00 1,00 8,00 0,00",
                                   "C SECAO NULA 0,00 0,00 1,00 2,00 0,00",
                                   "D OUTRO DEP 3,00 9,00 0,00 0,00 0,00"}));
    // A department without a section chosen lists its products of section 0 only (a product
    // without section counts as section 0).
    f.Departamento = dep;
    EXPECT_EQ(ler(f), (QStringList{"A SEM SECAO 12,00 62,00 4,00 30,00 10,00",
                                   "C SECAO NULA 0,00 0,00 1,00 2,00 0,00"}));
    f.Secao = 9;
    EXPECT_EQ(ler(f), QStringList{"B COM SECAO 0,00 0,00 1,00 8,00 0,00"});
    // Clears the department and section together; left in place, they would exclude "D OUTRO DEP",
    // which belongs to department 5.
    f = {};
    f.Periodo = {kDia, kDia};
    f.Marca = 8;
    EXPECT_EQ(ler(f), QStringList{"D OUTRO DEP 3,00 9,00 0,00 0,00 0,00"});
    // A value of -1 means no brand restriction. The product asked for next has a null brand, so
    // any brand still in force would leave it out.
    f.Marca = -1;
    f.Produto = comSecao;
    EXPECT_EQ(ler(f), QStringList{"B COM SECAO 0,00 0,00 1,00 8,00 0,00"});
}

}  // namespace
}  // namespace analytics
