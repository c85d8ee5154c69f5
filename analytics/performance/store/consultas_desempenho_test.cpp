// The performance statements on a real database: the sales window's months, days and hours
// over VW_PRODUTO_VENDA, the product window's curve and one product's days and hours, and
// each seller's indicators of PR_INDICADORES_VENDA against sums made by hand.
#include "analytics/performance/store/consultas_desempenho.h"
#include "analytics/performance/store/consulta_indicadores_venda.h"
#include "analytics/performance/testing/vendas_desempenho_teste.h"
#include "framework/testing/banco_suite_teste.h"
#include "platform/base/currency.h"
#include "platform/db/memory_table.h"
#include "testsupport/banco_teste.h"

#include <gtest/gtest.h>

namespace analytics {
namespace {

using platform::base::Currency;

// Member order is part of the setup: banco_ is declared before Vendas because Vendas is built from
// banco_.Params(), and members are constructed in declaration order and destroyed in reverse.
// Dados is filled in the constructor body, once Vendas can write the sales. Moving banco_ below
// Vendas would ask for the parameters of an object not yet built.
class BancoDesempenho {
public:
    BancoDesempenho() : Vendas(banco_.Params()) { Dados = teste::GravarVendasDesempenho(Vendas); }

private:
    testsupport::BancoTeste banco_;

public:
    teste::TVendasTeste Vendas;
    teste::TVendasDesempenho Dados;
    const platform::db::ConnectionParams& Params() const { return banco_.Params(); }
};

// The accessors are static, so the database belongs to the suite and not to one test object. The
// tests only read it; one that wrote sales would change the sums the others expect.
class ConsultasDesempenhoTest : public framework::teste::TesteComBanco<BancoDesempenho> {
protected:
    static const teste::TVendasDesempenho& d() { return banco_->Dados; }
    static platform::db::ConnectionParams Params() { return banco_->Params(); }
};

// Turns each point into "label=value" with two decimals, so a single comparison covers the count,
// the order, the labels and the values. A point without a label comes out as "=2.00".
QStringList Pontos(const QVector<TValorGrafico>& Valores) {
    QStringList r;
    for (const TValorGrafico& v : Valores)
        r << v.Rotulo + QLatin1Char('=') + QString::number(v.Valor, 'f', 2);
    return r;
}

TEST_F(ConsultasDesempenhoTest, SalesPerMonthDayAndHour) {
    platform::db::Connection c(Params());
    TConsultasDesempenhoVenda q(c);
    // 35,00 for March is 10,00 + 20,00 on the 7th plus 5,00 on the 20th. The cancelled coupon,
    // item and sale are worth 90,00 each, so a lost filter would show at once.
    const auto meses = q.VendaPeriodo(QDate(2024, 1, 1), QDate(2024, 12, 31));
    EXPECT_EQ(Pontos(meses), QStringList({"2024/02=3.00", "2024/03=35.00"}));
    EXPECT_EQ(meses.value(1).Chave.toString(), QStringLiteral("2024/03"));
    EXPECT_TRUE(q.VendaPeriodo(QDate(2024, 6, 1), QDate(2024, 3, 31)).isEmpty())
        << "an end before the start has nothing";
    // 10,00 at 9:15 plus 20,00 at 15:30: with the end taken as midnight of the 7th both would drop
    // out.
    EXPECT_EQ(Pontos(q.VendaPeriodo(QDate(2024, 3, 7), QDate(2024, 3, 7))),
              QStringList({"2024/03=30.00"}))
        << "the end day counts whole";

    const auto dias = q.VendaMes(QDate(2024, 3, 1), QDate(2024, 3, 31));
    EXPECT_EQ(Pontos(dias), QStringList({"07/03/2024=30.00", "20/03/2024=5.00"}));
    EXPECT_EQ(dias.value(0).Chave.toDate(), QDate(2024, 3, 7));

    // The coupon and the sale of the day each in its own hour.
    EXPECT_EQ(Pontos(q.VendaDia(QDate(2024, 3, 7))), QStringList({"9=10.00", "15=20.00"}));
    EXPECT_EQ(Pontos(q.VendaDiariaGlobal(QDate(2000, 1, 1), QDate(2013, 12, 31))),
              QStringList({"14=7.00"}));
    // Hours are summed across days: 9h is 10,00 of 07/03 plus 5,00 of 20/03.
    EXPECT_EQ(Pontos(q.VendaDiariaGlobal(QDate(2024, 2, 1), QDate(2024, 3, 31))),
              QStringList({"9=15.00", "10=3.00", "15=20.00"}));
    EXPECT_FALSE(q.qryVendaDia.Active()) << "each read leaves its query closed";
}

TEST_F(ConsultasDesempenhoTest, ProductCurveAndOneProductsDaysAndHours) {
    platform::db::Connection c(Params());
    TConsultasDesempenhoProduto q(c);
    platform::db::MemoryTable curva;
    // By value coffee leads with 30,00 against 8,00; by quantity sugar leads with 8 pieces against
    // 3, so the flag must change the order.
    q.CurvaABC(true, QDate(2024, 2, 1), QDate(2024, 3, 31), curva);
    ASSERT_EQ(curva.RecordCount(), 2);
    curva.First();
    EXPECT_EQ(curva.Value("ABC_IDPRODUTO").toInt(), d().Cafe) << "by value";
    EXPECT_EQ(curva.Value("ABC_ACUVALOR").value<Currency>(), *Currency::Parse("30,00"));
    q.CurvaABC(false, QDate(2024, 2, 1), QDate(2024, 3, 31), curva);
    curva.First();
    EXPECT_EQ(curva.Value("ABC_IDPRODUTO").toInt(), d().Acucar) << "by quantity";
    EXPECT_EQ(curva.Value("ABC_ACUQUANTIDADE").value<Currency>(), *Currency::Parse("8,00"));
    // The table still holds the rows of the previous load, so this also checks that an empty
    // result replaces them.
    q.CurvaABC(true, QDate(2024, 6, 1), QDate(2024, 3, 31), curva);
    EXPECT_TRUE(curva.IsEmpty());

    const QDate ini(2024, 2, 1);
    // The reads of one product take an end that is not included, unlike CurvaABC: 1 April covers
    // 31 March whole.
    const QDate fimExclusivo(2024, 4, 1);
    EXPECT_EQ(Pontos(q.VendaProdutoPeriodo(d().Cafe, ini, fimExclusivo)),
              QStringList({"07/03/2024=3.00"}));
    EXPECT_EQ(Pontos(q.VendaProdutoPeriodo(d().Acucar, ini, fimExclusivo)),
              QStringList({"10/02/2024=3.00", "20/03/2024=5.00"}));
    // Coupons carry no time in the products' base: their quantities form one group without
    // an hour.
    const auto horas = q.VendaHoraGeral(d().Cafe, ini, fimExclusivo);
    EXPECT_EQ(Pontos(horas), QStringList({"=2.00", "15=1.00"}));
    EXPECT_TRUE(horas.value(0).Chave.isNull());
    EXPECT_EQ(Pontos(q.VendaProdutoDia(d().Cafe, QDate(2024, 3, 7))),
              QStringList({"=2.00", "15=1.00"}));
    // The only document of the 8th is a cancelled sale, so the day has no points.
    EXPECT_TRUE(q.VendaProdutoDia(d().Cafe, QDate(2024, 3, 8)).isEmpty());
}

// The period is 1 to 7 March 2025, with Ana's coupons of 28/02 at 23:59 and 08/03 at 00:00 just
// outside it. The null seller and the code 999 must share one row, which makes three rows and not
// four.
TEST_F(ConsultasDesempenhoTest, SellersIndicatorsMatchTheSumsByHand) {
    platform::db::Connection c(Params());
    platform::db::MemoryTable t;
    CarregarIndicadoresVenda(c, QDate(2025, 3, 1), QDate(2025, 3, 7), t);
    ASSERT_EQ(t.RecordCount(), 3);
    struct Esperado {
        // A variant, because the row without a seller is expected to have a null id.
        QVariant id;
        const char* nome;
        QDate inicial, final_;
        const char* valor;
        int cupons;
        const char *pecas, *pecasAtendimento, *valorAtendimento, *medioDia, *vendaHora;
    };
    // Each ratio divides the row's own totals. Ana: 20 / 7 = 2,8571 pieces and 86,50 / 7 = 12,3571
    // per document, 86,50 / 3 days = 28,8333, and 86,50 / 4 hours with sales = 21,625. Bruno's two
    // coupons fall in the same hour, so his 10,00 is divided by 1.
    const Esperado esperados[] = {
        // 62,50 in 5 coupons and 24,00 in 2 sales; 3 days; hours 9h and 10h on the 3rd, 14h
        // on the 4th, 11h on the 5th.
        {d().Ana, "ANA", QDate(2025, 3, 3), QDate(2025, 3, 5), "86,50", 7, "20", "2,8571",
         "12,3571", "28,8333", "21,625"},
        {d().Bruno, "BRUNO", QDate(2025, 3, 6), QDate(2025, 3, 6), "10", 2, "5", "2,5", "5", "10",
         "10"},
        {QVariant(), "Sem vendedor", QDate(2025, 3, 6), QDate(2025, 3, 7), "5", 2, "2", "1", "2,5",
         "2,5", "2,5"},
    };
    for (const Esperado& e : esperados) {
        const QString nome = QString::fromUtf8(e.nome);
        // The rows are found by name, so the test does not depend on their order. The assertion
        // stops the test before MoveTo could get a negative position.
        ASSERT_GE(t.Find({"NOME_VENDEDOR"}, {nome}), 0) << e.nome;
        t.MoveTo(t.Find({"NOME_VENDEDOR"}, {nome}));
        EXPECT_EQ(t.Value("ID_VENDEDOR"), e.id) << e.nome;
        EXPECT_EQ(t.Value("DT_INICIAL").toDate(), e.inicial) << e.nome;
        EXPECT_EQ(t.Value("DT_FINAL").toDate(), e.final_) << e.nome;
        EXPECT_EQ(t.Value("QT_CUPONS").toInt(), e.cupons) << e.nome;
        // Compares as Currency and not as a floating number, so the expected text has to carry the
        // rounded decimals, such as "2,8571" for 20 / 7.
        const auto dinheiro = [&](const char* campo, const char* valor) {
            EXPECT_EQ(t.Value(QString::fromLatin1(campo)).value<Currency>(),
                      *Currency::Parse(QString::fromLatin1(valor)))
                << e.nome << " " << campo;
        };
        dinheiro("VL_TOTAL", e.valor);
        dinheiro("QT_PECAS_VENDIDAS", e.pecas);
        dinheiro("PECAS_POR_ATENDIMENTO", e.pecasAtendimento);
        dinheiro("VALOR_POR_ATENDIMENTO", e.valorAtendimento);
        dinheiro("VALOR_MEDIO_VENDEDOR_DIA", e.medioDia);
        dinheiro("VENDA_HORA", e.vendaHora);
    }
    // The same sums straight from the sales base.
    EXPECT_EQ(banco_->Vendas
                  .Scalar("select sum(VL_TOTAL_ITEM) from VW_VENDA_GERAL where DATA_EMISSAO "
                          "between '2025-03-01' and '2025-03-07'")
                  .value<Currency>(),
              *Currency::Parse("101,50"));
    CarregarIndicadoresVenda(c, QDate(2025, 1, 1), QDate(2025, 1, 31), t);
    EXPECT_TRUE(t.IsEmpty()) << "no sales, no rows";
}

}  // namespace
}  // namespace analytics
