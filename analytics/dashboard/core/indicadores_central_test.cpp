// The dashboard's period routines, ratios and texts, case by case.
#include "analytics/dashboard/core/indicadores_central.h"

#include <gtest/gtest.h>

namespace analytics {
namespace {

// The text uses a decimal comma and must parse, because the result is dereferenced at once.
Currency C(const char* texto) {
    return *Currency::Parse(QString::fromUtf8(texto));
}

// Runs the call and returns the refusal's message, or an empty text when nothing is thrown.
// Another exception type is not caught here, so it fails the test instead of passing for a
// refusal.
template <class F>
QString Recusa(F&& f) {
    try {
        f();
    } catch (const EArgumentoCentral& e) {
        return e.Mensagem();
    }
    return {};
}

// An empty recusa marks a valid period; the fields after it are compared only in that case.
struct CasoPeriodo {
    const char* nome;
    QDate inicio, fim;
    QString recusa;
    int dias;
    QDate anteriorInicio, anteriorFim;
};

TEST(PeriodoCentralTest, DaysPreviousPeriodAndLimits) {
    const QString datas = QStringLiteral("Informe as datas inicial e final.");
    const QString invertido =
        QString::fromUtf8("A data final deve ser igual ou posterior à inicial.");
    const QString limite = QString::fromUtf8("O período ultrapassa o limite de datas permitido.");
    // The month goes back 31 days from 01/03/2025, to 29/01/2025, and not to the first of
    // February. 31/12/9998 is the last end accepted, and one day later is refused. Day zero is a
    // valid QDate, yet it gets the message for a missing date.
    const CasoPeriodo casos[] = {
        {"one day",
         QDate(2025, 3, 7),
         QDate(2025, 3, 7),
         {},
         1,
         QDate(2025, 3, 6),
         QDate(2025, 3, 6)},
        {"a month",
         QDate(2025, 3, 1),
         QDate(2025, 3, 31),
         {},
         31,
         QDate(2025, 1, 29),
         QDate(2025, 2, 28)},
        {"ends on 31/12/9998",
         QDate(9998, 12, 1),
         QDate(9998, 12, 31),
         {},
         31,
         QDate(9998, 10, 31),
         QDate(9998, 11, 30)},
        {"ends in 9999", QDate(9998, 12, 1), QDate(9999, 1, 1), limite, 0, {}, {}},
        {"empty start", QDate(), QDate(2025, 3, 7), datas, 0, {}, {}},
        {"end at day zero", QDate(2025, 3, 7), QDate(1899, 12, 30), datas, 0, {}, {}},
        {"inverted", QDate(2025, 3, 8), QDate(2025, 3, 7), invertido, 0, {}, {}},
    };
    for (const CasoPeriodo& c : casos) {
        SCOPED_TRACE(c.nome);
        const TPeriodoCentral p{c.inicio, c.fim};
        EXPECT_EQ(Recusa([&] { ValidarPeriodoCentral(p); }), c.recusa);
        // The functions built on the validation must refuse with the same message. The loop then
        // moves on, since refused rows carry no expected days or previous period.
        if (!c.recusa.isEmpty()) {
            EXPECT_EQ(Recusa([&] { DiasPeriodoCentral(p); }), c.recusa);
            EXPECT_EQ(Recusa([&] { FimExclusivoCentral(p); }), c.recusa);
            continue;
        }
        EXPECT_EQ(DiasPeriodoCentral(p), c.dias);
        const TPeriodoCentral a = PeriodoAnteriorCentral(p);
        EXPECT_EQ(a.Inicio, c.anteriorInicio);
        EXPECT_EQ(a.Fim, c.anteriorFim);
        EXPECT_EQ(FimExclusivoCentral(p), QDateTime(c.fim.addDays(1), QTime(0, 0)));
    }
}

TEST(PeriodoCentralTest, InactivityWindow) {
    const std::pair<int, int> validos[] = {{0, 60}, {30, 30}, {60, 60}, {90, 90}};
    for (const auto& [dias, esperado] : validos)
        EXPECT_EQ(DiasInatividadeCentral(dias), esperado) << dias;
    for (int dias : {45, -30, 1, 120})
        EXPECT_EQ(Recusa([&] { DiasInatividadeCentral(dias); }),
                  QStringLiteral("Selecione 30, 60 ou 90 dias para inatividade."))
            << dias;
}

TEST(RazoesCentralTest, TicketShareAndVariationRoundHalfToEven) {
    EXPECT_EQ(TicketMedioCentral(C("100"), 3), C("33,3333"));
    EXPECT_EQ(TicketMedioCentral(C("0,0005"), 2), C("0,0002"));
    EXPECT_EQ(TicketMedioCentral(C("0,0015"), 2), C("0,0008"));
    EXPECT_EQ(TicketMedioCentral(C("50"), 0), Currency());
    EXPECT_THROW(TicketMedioCentral(C("50"), -1), EArgumentoCentral);

    struct Caso {
        const char* a;
        const char* b;
        bool disponivel;
        const char* participacao;
        const char* variacao;
    };
    // Each pair feeds both functions, with b as the total and as the base: 25 and 200 give 25 ×
    // 100 / 200 = 12,5 and (25 - 200) × 100 / 200 = -87,5. A zero or negative b makes both
    // unavailable, with a percentage of zero.
    const Caso casos[] = {
        {"25", "200", true, "12,5", "-87,5"}, {"1", "3", true, "33,3333", "-66,6667"},
        {"300", "200", true, "150", "50"},    {"2", "3", true, "66,6667", "-33,3333"},
        {"10", "0", false, "0", "0"},         {"10", "-5", false, "0", "0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        const TRazaoCentral p = ParticipacaoCentral(C(c.a), C(c.b));
        EXPECT_EQ(p.Disponivel, c.disponivel);
        EXPECT_EQ(p.Percentual, C(c.participacao));
        const TRazaoCentral v = VariacaoCentral(C(c.a), C(c.b));
        EXPECT_EQ(v.Disponivel, c.disponivel);
        EXPECT_EQ(v.Percentual, C(c.variacao));
    }
}

TEST(TextosCentralTest, MeasuresUseBrazilianSeparatorsWhateverTheLocale) {
    const QLocale antes;
    // US English swaps comma and point against the Brazilian form, so a formatter that followed
    // the process locale would fail the money case below.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    struct Caso {
        TFormatoMedidaCentral formato;
        const char* valor;
        const char* texto;
    };
    // Surplus decimals are rounded, not cut: 1234567,6 rises to 1.234.568. fmTexto shares the
    // decimal pattern, whose optional decimals leave a whole 2 without a comma.
    const Caso casos[] = {
        {TFormatoMedidaCentral::fmMoeda, "1234,5", "R$ 1.234,50"},
        {TFormatoMedidaCentral::fmInteiro, "1234567,6", "1.234.568"},
        {TFormatoMedidaCentral::fmPercentual, "12,34", "12,3%"},
        {TFormatoMedidaCentral::fmDecimal, "1234,56789", "1.234,5679"},
        {TFormatoMedidaCentral::fmTexto, "2", "2"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(FormatarMedidaCentral(c.formato, C(c.valor)), QString::fromUtf8(c.texto))
            << c.valor;
    // The 18:00 travels as the fraction 0,75 of the day number and must neither show nor move the
    // date.
    EXPECT_EQ(FormatarMedidaCentral(TFormatoMedidaCentral::fmData,
                                    DiaNumeroCentral(QDateTime(QDate(2025, 3, 7), QTime(18, 0)))),
              QStringLiteral("07/03/2025"));
    // Reached even after a failed EXPECT; an ASSERT above would return early and leave the US
    // locale to later tests.
    QLocale::setDefault(antes);
}

TEST(TextosCentralTest, FiltersAreDescribedBySelectorOptions) {
    TPaginaCentral pagina;
    pagina.Seletores = {
        {QStringLiteral("Vendedor"),
         TCampoFiltroCentral::cfVendedor,
         {{QStringLiteral("-1"), QStringLiteral("Todos")},
          {QStringLiteral("-2"), QStringLiteral("Sem vendedor")},
          {QStringLiteral("7"), QStringLiteral("ANA")}}},
        {QStringLiteral("Origem"),
         TCampoFiltroCentral::cfOrigem,
         {{QString(), QStringLiteral("Todos")}, {QStringLiteral("CP"), QStringLiteral("Cupom")}}},
    };
    TFiltroCentral f;
    EXPECT_EQ(DescreverFiltrosCentral(pagina, f),
              QString::fromUtf8("Vendedor: Todos • Origem: Todos"));
    f.Vendedor = -2;
    f.Origem = QStringLiteral("CP");
    EXPECT_EQ(DescreverFiltrosCentral(pagina, f),
              QString::fromUtf8("Vendedor: Sem vendedor • Origem: Cupom"));
    f.Vendedor = 99;  // an option the selector does not list contributes nothing
    EXPECT_EQ(DescreverFiltrosCentral(pagina, f), QStringLiteral("Origem: Cupom"));
}

}  // namespace
}  // namespace analytics
