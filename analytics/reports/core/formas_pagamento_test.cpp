// The proposed periods, the titles and the daily cross table of the payment-form, card and
// seller-share reports.
#include "analytics/reports/core/dados_formas_pagamento.h"
#include "analytics/reports/core/periodo_relatorio_vendas.h"
#include "analytics/reports/core/tabela_recebimentos.h"

#include <gtest/gtest.h>

namespace analytics {
namespace {

using platform::base::Currency;

// Pins the date arithmetic behind the proposed periods at its edges: both ends of a week, a week
// that crosses the year, January going back to December, and February in a leap and a common year.
TEST(PeriodosPropostos, TheWeekRunsMondayToSundayAndThePreviousMonthWhole) {
    struct Caso {
        QDate dia, segunda;
    } semanas[] = {{QDate(2025, 3, 5), QDate(2025, 3, 3)},     // a Wednesday
                   {QDate(2025, 3, 3), QDate(2025, 3, 3)},     // the Monday itself
                   {QDate(2025, 3, 9), QDate(2025, 3, 3)},     // the Sunday
                   {QDate(2025, 1, 1), QDate(2024, 12, 30)}};  // across the year
    for (const Caso& c : semanas) {
        EXPECT_EQ(SegundaDaSemana(c.dia), c.segunda) << c.dia.toString().toStdString();
        // Six days after the Monday must be the Sunday, which closes the week.
        EXPECT_EQ(SegundaDaSemana(c.dia).addDays(6).dayOfWeek(), Qt::Sunday);
    }
    struct Mes {
        QDate dia, primeiro, ultimo;
    } meses[] = {{QDate(2025, 1, 15), QDate(2024, 12, 1), QDate(2024, 12, 31)},
                 {QDate(2024, 3, 31), QDate(2024, 2, 1), QDate(2024, 2, 29)},
                 {QDate(2025, 3, 1), QDate(2025, 2, 1), QDate(2025, 2, 28)}};
    // March 31 has no counterpart in February, so 2024-03-31 must still give February 1 to 29.
    for (const Mes& m : meses) {
        EXPECT_EQ(PrimeiroDiaMesAnterior(m.dia), m.primeiro);
        EXPECT_EQ(UltimoDiaMesAnterior(m.dia), m.ultimo);
    }
}

TEST(TitulosFormasPagamento, PeriodsAndTheProductCutTo20) {
    const TPeriodoFormaPagamento p{QDate(2025, 3, 3), QDate(2025, 3, 9)};
    EXPECT_EQ(
        TituloFormaPagamento(p),
        QString::fromUtf8("Total por Forma de Pagamento do período de 03/03/2025 a 09/03/2025"));
    EXPECT_EQ(TituloRecebimentoCupom(p),
              QString::fromUtf8("Total por forma de pagamento diário: período de \"03/03/2025\" "
                                "até \"09/03/2025\""));
    EXPECT_EQ(TituloVendaCartao({p.Inicio, p.Fim, {}}),
              QString::fromUtf8("o período de 03/03/2025 a 09/03/2025"));
    // Product 0 means no restriction, so the long text passed below must not show until the code
    // becomes 12.
    TFiltroMargemVendedor f{p, 0};
    const QString longo = QStringLiteral("  REFRIGERANTE DE COLA 2 LITROS  ");
    EXPECT_EQ(TituloMargemVendedor(f, "03/03/2025", "09/03/2025", longo),
              QString::fromUtf8("Entre 03/03/2025 até 09/03/2025"));
    f.Produto = 12;
    EXPECT_EQ(
        TituloMargemVendedor(f, "03/03/2025", "09/03/2025", longo),
        QString::fromUtf8("Entre 03/03/2025 até 09/03/2025, Produto=\"REFRIGERANTE DE COLA\""));
}

// Two days and three forms with gaps, given out of order and with one pair repeated, to check
// sorting, summing and empty cells together.
TEST(TabelaRecebimentos, DaysWithOnlySomeFormsLeaveTheOtherCellsEmpty) {
    const QDate d1(2025, 3, 1), d2(2025, 3, 2);
    // Dereferences the parse result unchecked, so the literals must be valid amounts.
    auto c = [](const char* v) { return *Currency::Parse(QString::fromLatin1(v)); };
    const TTabelaRecebimentos t =
        MontarTabelaRecebimentos({{d2, QStringLiteral("PIX"), c("5")},
                                  {d1, QStringLiteral("DINHEIRO"), c("10")},
                                  {d1, QString::fromUtf8("CARTÃO"), c("20")},
                                  {d1, QStringLiteral("DINHEIRO"), c("2.5")},
                                  {d2, QString::fromUtf8("CARTÃO"), c("1")}});
    // PIX comes first in the input, so this order shows that the forms are sorted by text and not
    // kept as they arrive.
    EXPECT_EQ(t.Formas, (QStringList{QString::fromUtf8("CARTÃO"), QStringLiteral("DINHEIRO"),
                                     QStringLiteral("PIX")}));
    EXPECT_EQ(t.Dias, (QVector<QDate>{d1, d2}));
    // Cells are indexed by day, then form: the two DINHEIRO lines of the first day add up, 10 +
    // 2.5 = 12.5.
    EXPECT_EQ(t.Celulas[0][1].value<Currency>(), c("12.5"));
    // A pair without payments is a null value, not a zero amount.
    EXPECT_TRUE(t.Celulas[0][2].isNull());
    EXPECT_TRUE(t.Celulas[1][1].isNull());
    EXPECT_EQ(t.TotalDia, (QVector<Currency>{c("32.5"), c("6")}));
    EXPECT_EQ(t.TotalForma, (QVector<Currency>{c("21"), c("12.5"), c("5")}));
    // Both directions agree: 32.5 + 6 by day and 21 + 12.5 + 5 by form give 38.5.
    EXPECT_EQ(t.Total, c("38.5"));
    EXPECT_TRUE(MontarTabelaRecebimentos({}).Dias.isEmpty());
}

}  // namespace
}  // namespace analytics
