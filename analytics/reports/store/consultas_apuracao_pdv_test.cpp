// "Apuração de Vendas do PDV" and "Apuração de Lucro" read from a real database.
#include "analytics/reports/store/consulta_apuracao_pdv_firedac.h"
#include "analytics/reports/store/consulta_apuracao_piscofins_firedac.h"
#include "analytics/reports/testing/banco_vendas_teste.h"
#include "framework/testing/banco_suite_teste.h"
#include "platform/base/currency.h"
#include "testsupport/banco_teste.h"

#include <gtest/gtest.h>

namespace analytics {
namespace {

using platform::base::Currency;

// Coupons and sales notes are written into a real database, the queries run over a period, and
// every result row is flattened to one text line, so that a whole result is compared with a list
// of strings. BancoApuracao owns the database and registers it under kDefinicao, the name by which
// the query classes reach it. The database is shared by the tests of the fixture, which empties
// the documents before each of them. The title and the profit arithmetic are checked at the end
// without a database.
const QString kDefinicao = QStringLiteral("ApuracaoPdvTeste");
const QDate kDia(2025, 3, 7);

// Members are built in the order they are declared, so banco_ has to stay above Vendas, whose
// constructor takes the parameters of the open database. In destruction the order turns round and
// Vendas goes before the database it writes to.
class BancoApuracao {
public:
    BancoApuracao() : Vendas(banco_.Params()) {
        // The query classes are given nothing but the name, so it must be registered before the
        // first of them runs.
        testsupport::RegistrarDefinicao(kDefinicao, banco_.Params());
        Vendas.Empresa();
    }

private:
    testsupport::BancoTeste banco_;

public:
    teste::TVendasTeste Vendas;
};

class ApuracaoPdvTest : public framework::teste::TesteComBanco<BancoApuracao> {
protected:
    // The tests compare complete result lists, so a coupon left by an earlier test would show up
    // as an extra line.
    void SetUp() override { v().LimparDocumentos(); }
    static teste::TVendasTeste& v() { return banco_->Vendas; }
    // A coupon of one item; a document number of 0 or null is an extra sale.
    int Cupom(const QDateTime& quando, int produto, double q, double unitario,
              const QVariant& numero, int coo) {
        const int c = v().Cupom(quando, 1, coo);
        // The document columns are filled by a second statement after the coupon exists. A null
        // number leaves series and key null as well, while a number of 0 still gets series 1 and a
        // key derived from the COO, so the two kinds of extra sale differ in more than the number.
        v().Exec(
            "update TBCUPOMFISCAL set DFE_NUMERO = :N, DFE_SERIE = :S, DFE_CHAVE = :K "
            "where CUF_IDCPFISCAL = :C",
            {numero, numero.isNull() ? QVariant() : QVariant(1),
             numero.isNull() ? QVariant() : QVariant(teste::TVendasTeste::Chave(coo)), c});
        v().ItemCupom(c, 1, produto, q, unitario, q * unitario);
        return c;
    }
    // A null number is printed as "-" and a zero as "0", which keeps the two kinds of extra sale
    // apart in the expected lines. Totals have two decimals and a decimal comma.
    static QStringList Pdv(const TFiltroApuracaoPDV& f) {
        TDadosApuracaoPDV d;
        TConsultaApuracaoPDVFireDAC(kDefinicao).Consultar(f, d);
        QStringList r;
        for (const TItemApuracaoPDV& i : d.Itens)
            r << QStringLiteral("%1|%2|%3|%4")
                     .arg(i.Origem, i.Numero.isNull() ? QStringLiteral("-") : i.Numero.toString(),
                          i.Produto, i.Total.ToString(2));
        return r;
    }
};

TEST_F(ApuracaoPdvTest, FiscalAndExtraSalesApartAndAProductFilter) {
    const int a = v().Produto(QStringLiteral("ARROZ"));
    const int b = v().Produto(QStringLiteral("FEIJAO"));
    Cupom(QDateTime(kDia, QTime(9, 0)), a, 1, 10, 55, 1);
    Cupom(QDateTime(kDia, QTime(10, 0)), b, 2, 4, 0, 2);              // number 0: extra
    Cupom(QDateTime(kDia, QTime(23, 59)), a, 1, 3, QVariant(), 3);    // no number: extra
    v().Cupom(QDateTime(kDia, QTime(11, 0)), 1, 4, "S");              // cancelled
    Cupom(QDateTime(kDia.addDays(1), QTime(0, 0)), a, 1, 99, 56, 5);  // after the period
    TFiltroApuracaoPDV f;
    // Both ends are the same date and still cover the whole day: the coupon of 23:59 is counted
    // and the one of 00:00 on the next day is not.
    f.Periodo = {kDia, kDia};
    // A coupon without number sorts before number 0 (nulls first).
    const QStringList todos{"Venda PDV|55|ARROZ|10,00", "Venda PDV Extra|-|ARROZ|3,00",
                            "Venda PDV Extra|0|FEIJAO|8,00"};
    EXPECT_EQ(Pdv(f), todos);
    f.VendaFiscal = f.VendaExtra = false;
    EXPECT_EQ(Pdv(f), todos) << "both off: both kinds";
    f.VendaFiscal = true;
    EXPECT_EQ(Pdv(f), QStringList{"Venda PDV|55|ARROZ|10,00"});
    f.VendaFiscal = false;
    f.VendaExtra = true;
    EXPECT_EQ(Pdv(f),
              (QStringList{"Venda PDV Extra|-|ARROZ|3,00", "Venda PDV Extra|0|FEIJAO|8,00"}));
    // The extra-sales restriction set above still holds, so the product is a second condition on
    // top of it: FEIJAO falls out by product and the fiscal ARROZ coupon by kind.
    f.Produto = a;
    EXPECT_EQ(Pdv(f), QStringList{"Venda PDV Extra|-|ARROZ|3,00"});
    // The kind in the title comes from the flags of the filter, but the dates are the texts passed
    // in: the filter's own period is the single day 07/03/2025.
    EXPECT_EQ(TituloApuracaoPDV(f, "01/03/2025", "31/03/2025"),
              QString::fromUtf8("Vendas PDV Extra no período de 01/03/2025 até 31/03/2025"));
}

TEST_F(ApuracaoPdvTest, TheProfitUsesTheCurrentPricesWhateverTheSalePrice) {
    const int a = v().Produto(QStringLiteral("CANETA"));
    // A second product with the same description but its own code, to show what the report groups
    // by.
    const int gemeo = v().Produto(QStringLiteral("CANETA"));
    const int b = v().Produto(QStringLiteral("LAPIS"));
    auto precos = [&](int p, double compra, double venda) {
        v().Exec(
            "update TBPRODUTO set PROD_VLRCOMPRA = :C, PROD_VLRUNITARIO = :V where "
            "PROD_IDPRODUTO = :P",
            {compra, venda, p});
    };
    precos(a, 2.5, 4);
    precos(gemeo, 2.5, 4);
    precos(b, 1, 1.5);
    // 3 units of CANETA sold at 5,00 (one of them the twin product, one on the last day at
    // 18:00) and 1 LAPIS.
    Cupom(QDateTime(kDia, QTime(9, 0)), a, 1, 5, 1, 1);
    Cupom(QDateTime(kDia, QTime(9, 5)), gemeo, 1, 5, 2, 2);
    Cupom(QDateTime(kDia.addDays(2), QTime(18, 0)), a, 1, 5, 3, 3);
    Cupom(QDateTime(kDia, QTime(9, 0)), b, 1, 2, 4, 4);
    // Every call reads the database again into fresh data, which lets the test change a price and
    // compare the same period twice.
    auto ler = [] {
        TDadosApuracaoLucro d;
        TConsultaApuracaoLucroFireDAC(kDefinicao).Consultar({kDia, kDia.addDays(2)}, d);
        QStringList r;
        for (const TItemApuracaoLucro& i : d.Itens)
            r << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8")
                     .arg(i.Produto, i.Quantidade.ToString(4), i.ValorTotal.ToString(4),
                          i.CustoUnitario.ToString(4), i.PrecoUnitario.ToString(4),
                          i.LucroUnitario.ToString(4), i.LucroTotal.ToString(4),
                          i.CustoTotal.ToString(4));
        // Sorting makes the comparison independent of the order in which the query returns the
        // products.
        r.sort();
        return r;
    };
    // For CANETA the sold total is 3 x 5,00 = 15,00, but the unit profit is 4,00 - 2,50 = 1,50
    // from the product's prices, giving 3 x 1,50 = 4,50 of profit and 3 x 2,50 = 7,50 of cost. The
    // two products share one line because description and both prices are equal.
    EXPECT_EQ(ler(), (QStringList{"CANETA 3,0000 15,0000 2,5000 4,0000 1,5000 4,5000 7,5000",
                                  "LAPIS 1,0000 2,0000 1,0000 1,5000 0,5000 0,5000 1,0000"}));
    // A price change changes the past period; the twin now has its own line.
    precos(gemeo, 3, 4);
    // With a cost of 3,00 the twin earns 4,00 - 3,00 = 1,00 on its one unit. The other two units
    // keep 2 x 1,50 = 3,00 of profit and 2 x 2,50 = 5,00 of cost.
    EXPECT_EQ(ler(), (QStringList{"CANETA 1,0000 5,0000 3,0000 4,0000 1,0000 1,0000 3,0000",
                                  "CANETA 2,0000 10,0000 2,5000 4,0000 1,5000 3,0000 5,0000",
                                  "LAPIS 1,0000 2,0000 1,0000 1,5000 0,5000 0,5000 1,0000"}));
}

TEST_F(ApuracaoPdvTest, PisCofinsTaxedOrSinglePhasePerItemAndPerDay) {
    // The note item further down uses this CFOP. Matching on the code lets the statement work
    // whether or not the row is already there.
    v().Exec(
        "update or insert into TBCFOP (CFOP_IDCFOP, CFOP_DESCRESUMIDA, CFOP_CONSIDERA_VENDA) "
        "values (5102, 'VENDA', 'S') matching (CFOP_IDCFOP)");
    v().Exec("delete from TBNFSAIDAITEM");
    const int tributado = v().Produto(QStringLiteral("A TRIBUTADO"));
    const int mono = v().Produto(QStringLiteral("B MONOFASICO"));
    const int meio = v().Produto(QStringLiteral("C SO PIS 4"));
    const int zero = v().Produto(QStringLiteral("D ALIQUOTA ZERO"));
    // The COO doubles as the document number, so each of these coupons is a fiscal one. The tax
    // base is the full total: 100 at 1.65 and 7.6 gives 1.65 of PIS and 7.60 of COFINS.
    auto item = [&](int produto, const QDate& dia, double total, const char* pisCst, double pisAliq,
                    const char* cofinsCst, double cofinsAliq, int coo) {
        const int c = Cupom(QDateTime(dia, QTime(10, 0)), produto, 1, total, coo, coo);
        // :B appears twice but is one named parameter, so the list holds eight values for nine
        // places, in order of first appearance.
        v().Exec(
            "update TBCUPOMFISCALITEM set PIS_CST = :PC, PIS_VBC = :B, PIS_VALIQ = :PA, "
            "PIS_VIMPOSTO = :PV, COFINS_CST = :CC, COFINS_VBC = :B, COFINS_VALIQ = :CA, "
            "COFINS_VIMPOSTO = :CV where CFI_IDCPFISCAL = :C",
            {QString::fromLatin1(pisCst), total, pisAliq, total * pisAliq / 100,
             QString::fromLatin1(cofinsCst), cofinsAliq, total * cofinsAliq / 100, c});
    };
    item(tributado, kDia, 100, "01", 1.65, "01", 7.6, 1);
    item(tributado, kDia, 50, "01", 0.65, "01", 3, 2);  // a second rate pair: its own line
    item(mono, kDia, 40, "04", 0, "04", 0, 3);
    // Only PIS has CST 04. That is enough for the single-phase list by item, but not for the one
    // by day, where this 30 is missing from the expected 40.00.
    item(meio, kDia, 30, "04", 0, "01", 7.6, 4);
    // The COFINS rate is zero and neither CST is 4, so this item belongs to neither list and none
    // of the expected lines contains it.
    item(zero, kDia, 20, "01", 1.65, "06", 0, 5);
    item(tributado, kDia.addDays(1), 10, "01", 1.65, "01", 7.6, 6);
    // An independent sales note of the base, taxed.
    v().Exec(
        "insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_SITUACAO, NFS_TIPO, NFS_FINALIDADE, "
        "NFS_DTEMISSAO) values (77, 3, 'E', 'S', 'N', :D)",
        {QDateTime(kDia, QTime(8, 0))});
    // Same product, day and rates as the coupon of 100, so they merge: 100 + 200 = 300, PIS 1.65 +
    // 3.30 = 4.95 and COFINS 7.60 + 15.20 = 22.80.
    v().Exec(
        "insert into TBNFSAIDAITEM (NFSI_IDNFSAIDA, NFSI_SERIE, NFSI_IDNFSAIDAITEM, "
        "NFSI_IDPRODUTO, "
        "NFSI_QUANTIDADE, NFSI_VLRTOTAL, NFSI_IDCFOP, NFSI_PIS_SITUACAO, NFSI_PIS_ALIQUOTA, "
        "NFSI_PIS_VLRBASE, NFSI_PIS_VLRIMPOSTO, NFSI_COFINS_SITUACAO, NFSI_COFINS_ALIQUOTA, "
        "NFSI_COFINS_VLRBASE, NFSI_COFINS_VLRIMPOSTO) values (77, 3, 1, :P, 2, 200, 5102, '01', "
        "1.65, 200, 3.3, '01', 7.6, 200, 15.2)",
        {tributado});

    auto ler = [](bool porDia, bool mono) {
        TDadosApuracaoPisCofins d;
        TConsultaApuracaoPisCofinsFireDAC(kDefinicao)
            .Consultar({QDate(2025, 3, 7), QDate(2025, 3, 8), porDia, mono}, d);
        // Lines by day have no description, which leaves two blanks after the day number in the
        // expected texts.
        QStringList r;
        for (const TItemApuracaoPisCofins& i : d.Itens)
            r << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                     .arg(i.Data.toString(QStringLiteral("dd")), i.Descricao)
                     .arg(i.Total, 0, 'f', 2)
                     .arg(i.AliquotaPis, 0, 'f', 2)
                     .arg(i.Pis, 0, 'f', 4)
                     .arg(i.AliquotaCofins, 0, 'f', 2)
                     .arg(i.Cofins, 0, 'f', 4);
        return r;
    };
    // Taxed: both rates above zero; the coupon and the note of the same product and rates
    // make one line of the day.
    EXPECT_EQ(ler(false, false), (QStringList{"07 A TRIBUTADO 50.00 0.65 0.3250 3.00 1.5000",
                                              "07 A TRIBUTADO 300.00 1.65 4.9500 7.60 22.8000",
                                              "08 A TRIBUTADO 10.00 1.65 0.1650 7.60 0.7600"}));
    // Single-phase per item: PIS or COFINS CST 4.
    EXPECT_EQ(ler(false, true), (QStringList{"07 B MONOFASICO 40.00 0.00 0.0000 0.00 0.0000",
                                             "07 C SO PIS 4 30.00 0.00 0.0000 7.60 2.2800"}));
    // Per day: single-phase needs both CSTs 4; the taxed days per rate pair.
    EXPECT_EQ(ler(true, true), QStringList{"07  40.00 0.00 0.0000 0.00 0.0000"});
    // The same figures as by item, because A TRIBUTADO is the only taxed product here; the two
    // rate pairs of day 07 still stay apart.
    EXPECT_EQ(ler(true, false), (QStringList{"07  50.00 0.65 0.3250 3.00 1.5000",
                                             "07  300.00 1.65 4.9500 7.60 22.8000",
                                             "08  10.00 1.65 0.1650 7.60 0.7600"}));
}

TEST(TituloApuracaoPisCofins, TaxedOrSinglePhase) {
    TPeriodoApuracaoPisCofins p{QDate(2025, 2, 1), QDate(2025, 2, 28), false, false};
    EXPECT_EQ(TituloApuracaoPisCofins(p),
              QString::fromUtf8("TRIBUTADOS, PERÍODO DE 01/02/2025 A 28/02/2025"));
    p.Monofasicos = true;
    EXPECT_EQ(TituloApuracaoPisCofins(p),
              QString::fromUtf8("MONOFÁSICOS, PERÍODO DE 01/02/2025 A 28/02/2025"));
}

// Both products fall exactly halfway between two values of the fourth decimal. Rounding halves up
// would turn the first into 0.0001, and cutting off would turn the second into 0.0001, so the pair
// together tells half-to-even from either.
TEST(CalcularLucro, FixedPointProductsRoundedHalfToEven) {
    // The parse result is dereferenced unchecked, so the texts must be valid amounts. Text also
    // keeps binary fractions out of the inputs.
    auto c = [](const char* t) { return *Currency::Parse(QString::fromLatin1(t)); };
    TItemApuracaoLucro i;
    i.Quantidade = c("0.5");
    i.LucroUnitario = c("0.0001");  // 0.00005: a tie, to even
    i.CustoUnitario = c("0.0003");  // 0.00015: a tie, up to 0.0002
    CalcularLucro(i);
    EXPECT_EQ(i.LucroTotal, c("0"));
    EXPECT_EQ(i.CustoTotal, c("0.0002"));
}

}  // namespace
}  // namespace analytics
