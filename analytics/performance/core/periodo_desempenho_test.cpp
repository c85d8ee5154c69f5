// The periods, references and titles of the performance windows, and the indicators' period
// check and "Peças/Atendimento" footer.
#include "analytics/performance/core/periodo_desempenho.h"
#include "analytics/performance/core/indicadores_venda.h"
#include "framework/messages/core/tipos_mensagem.h"

#include <gtest/gtest.h>

#include <clocale>

namespace analytics {
namespace {

TEST(PeriodoDesempenho, FromTheFirstMomentOfTheStartToTheEndOfTheLastDay) {
    // The same month at both ends must cover that whole month, and February 2024 shows that its
    // length follows the year.
    const TPeriodoDesempenho p = PeriodoDesempenho(2, 2024, 2, 2024);
    EXPECT_EQ(p.DataInicial, QDateTime(QDate(2024, 2, 1), QTime(0, 0)));
    EXPECT_EQ(p.DataFinal, QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59, 999)))
        << "a leap February";
    // Each month goes with its own year, so a range may cross the turn of the year.
    const TPeriodoDesempenho ano = PeriodoDesempenho(1, 2024, 12, 2025);
    EXPECT_EQ(ano.DataFinal.date(), QDate(2025, 12, 31));
    // An end month before the start month is kept: nothing lies in it.
    const TPeriodoDesempenho invertido = PeriodoDesempenho(6, 2025, 3, 2025);
    // The start is 01/06/2025 and the end 31/03/2025; the two are not swapped.
    EXPECT_GT(invertido.DataInicial, invertido.DataFinal);
    EXPECT_EQ(MesesDesempenho().size(), 12);
    EXPECT_EQ(MesesDesempenho().first(), QStringLiteral("Janeiro"));
    EXPECT_EQ(MesesDesempenho().at(2), QString::fromUtf8("Março"));
    EXPECT_EQ(MesesDesempenho().last(), QStringLiteral("Dezembro"));
}

TEST(PeriodoDesempenho, TheMonthOfAReference) {
    EXPECT_EQ(ReferenciaDoMes(2024, 3), QStringLiteral("2024/03"));
    // A three-digit year is padded, so the reference keeps its seven characters and the "/" stays
    // fifth.
    EXPECT_EQ(ReferenciaDoMes(999, 12), QStringLiteral("0999/12"));
    EXPECT_EQ(MesDaReferencia(QStringLiteral("2024/03")), QDate(2024, 3, 1));
    EXPECT_EQ(MesDaReferencia(QStringLiteral("2025/12")), QDate(2025, 12, 1));
    // The texts fail at different checks: "" and "2024" are too short, "2024-03" has another
    // separator, "2024/13" and "2024/00" lie outside months 1 to 12, and "abcd/03" has no number
    // for a year.
    for (const char* invalida : {"", "2024", "2024-03", "2024/13", "2024/00", "abcd/03"})
        EXPECT_FALSE(MesDaReferencia(QString::fromLatin1(invalida)).isValid()) << invalida;
}

TEST(PeriodoDesempenho, ChartTitles) {
    const QDate ini(2024, 3, 1);
    const QDate fim(2024, 3, 31);
    EXPECT_EQ(TituloVendasDiariasProduto(ini, fim, QStringLiteral("CAFE 500G")),
              QString::fromUtf8("Vendas diárias período de 01/03/2024 à 31/03/2024\nCAFE 500G"));
    EXPECT_EQ(TituloVendasHoraProduto(ini, fim, QStringLiteral("CAFE 500G")),
              QString::fromUtf8("Vendas por hora período de 01/03/2024 à 31/03/2024\nCAFE 500G"));
    EXPECT_EQ(TituloVendaDoDia(QDate(2024, 3, 7), QStringLiteral("CAFE 500G")),
              QStringLiteral("Venda para o dia: 07/03/2024\nCAFE 500G"));
    EXPECT_EQ(TituloComPeriodo(QString::fromUtf8("Acumulado de Vendas por mês"), ini, fim),
              QString::fromUtf8("Acumulado de Vendas por mês\nPeríodo: 01/03/2024 à 31/03/2024"));
    // March tests the accented name, and January below tests the first entry of the name table.
    EXPECT_EQ(TituloAcumuladoDoMes(ini),
              QString::fromUtf8("Acumulado de Vendas por dia: março de 2024"));
    EXPECT_EQ(TituloAcumuladoDoMes(QDate(2025, 1, 1)),
              QStringLiteral("Acumulado de Vendas por dia: janeiro de 2025"));
    EXPECT_EQ(TituloAcumuladoDoDia(QDate(2024, 3, 7)),
              QStringLiteral("Acumulado de Vendas por hora: 07/03/2024"));
}

TEST(IndicadoresVenda, PeriodMustBeTwoDatesInOrder) {
    const QDate hoje(2025, 3, 7);
    // A period of a single day is accepted, as only a start after the end is refused.
    EXPECT_NO_THROW(ValidarPeriodoIndicadores(hoje, hoje));
    EXPECT_NO_THROW(ValidarPeriodoIndicadores(hoje.addDays(-1), hoje));
    // A missing start, a start one day after the end, a missing end and two missing dates must all
    // be refused with the same text.
    const struct {
        QDate inicio;
        QDate fim;
    } recusados[] = {{QDate(), hoje}, {hoje.addDays(1), hoje}, {hoje, QDate()}, {QDate(), QDate()}};
    for (const auto& r : recusados) {
        try {
            ValidarPeriodoIndicadores(r.inicio, r.fim);
            // Reached only when nothing was thrown; without it, a check that accepted these dates
            // would pass unnoticed.
            ADD_FAILURE() << "accepted " << r.inicio.toString().toStdString();
        } catch (const framework::EArgumentException& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()),
                      QString::fromUtf8("Informe as duas datas em ordem crescente."));
        }
    }
}

TEST(IndicadoresVenda, PiecesPerAttendanceFooter) {
    // 20 pieces in 7 sales are 2.857..., hence "2,86". No sales give "0" even with 12 pieces, as
    // nothing is divided. 20.04 / 8 is 2.505, a tie that goes to the even 2.50 and is written
    // "2,5"; 20.12 / 8 is 2.515, which goes to 2.52. 12345.678 shows that no thousands separator
    // is added.
    const struct {
        double atendimentos;
        double pecas;
        const char* texto;
    } casos[] = {
        {7, 20, "2,86"},
        {2, 5, "2,5"},
        {0, 0, "0"},
        {0, 12, "0"},
        {4, 8, "2"},
        {8, 20.04, "2,5"},
        {8, 20.12, "2,52"},
        {3, 10, "3,33"},
        {1, 12345.678, "12345,68"},
        // Ties within the tolerance keep the kept digit even.
        {200, 501, "2,5"},
        {200, 503, "2,52"},
        {1000, 2505, "2,5"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TextoPecasPorAtendimento(c.atendimentos, c.pecas), QString::fromUtf8(c.texto))
            << c.pecas << "/" << c.atendimentos;
    // The comma whatever the process locale.
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(TextoPecasPorAtendimento(7, 20), QStringLiteral("2,86"));
}

}  // namespace
}  // namespace analytics
