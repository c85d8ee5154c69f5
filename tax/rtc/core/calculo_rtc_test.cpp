/*
 * Pins down the limits of the IBS/CBS rules: the first valid moments, the indicator choices, the
 * base for each period and the rounding of the tax. Inputs and expected values sit in small tables
 * that loops run through, with the offending row printed on failure. The cases for the tax amount
 * come from a shared list in the testing header.
 */
#include "tax/rtc/core/calculo_rtc.h"
#include "tax/rtc/testing/casos_valor_rtc_teste.h"

#include <gtest/gtest.h>

namespace tax {
namespace {

namespace m = mensagens_rtc;

QDateTime Em(int a, int me, int d, int h = 0, int mi = 0) {
    return QDateTime(QDate(a, me, d), QTime(h, mi));
}

// The parse result is dereferenced directly, so the literals must be valid amounts.
Currency C(const char* t) {
    return *Currency::Parse(QString::fromLatin1(t));
}

TEST(CalculoRTCTest, DatesIndicatorsAndNationalCodes) {
    EXPECT_FALSE(RTCVigente(Em(2025, 12, 31, 23, 59)));
    EXPECT_TRUE(RTCVigente(Em(2026, 1, 1)));

    // The pairs straddle midnight of 1 November 2026. Before it even an empty code passes; after
    // it a leading space is enough for refusal, because the code is not trimmed.
    const struct {
        const char* codigo;
        QDateTime data;
        bool aceito;
    } indicadores[] = {
        {"", Em(2026, 10, 31, 23, 59), true}, {"999999", Em(2026, 10, 31, 23, 59), true},
        {"999999", Em(2026, 11, 1), false},   {"", Em(2026, 11, 1), false},
        {"100601", Em(2025, 1, 1), true},     {"100601", Em(2030, 1, 1), true},
        {" 100601", Em(2026, 11, 1), false},  {"010101", Em(2026, 11, 1), true}};
    for (const auto& i : indicadores)
        EXPECT_EQ(IndicadorOperacaoNFSeAceito(i.codigo, i.data), i.aceito)
            << i.codigo << " " << i.data.toString().toStdString();
    ASSERT_EQ(IndicadoresOperacaoNFSe().size(), 28);
    EXPECT_EQ(IndicadoresOperacaoNFSe().first().Codigo, "010101");
    EXPECT_EQ(IndicadoresOperacaoNFSe().last().Codigo, "100601");

    // Rows cover an indicator kept for 990401, its replacement by the default, the codes that
    // ignore the rule altogether, and a plain code that just takes the trimmed rule value.
    const struct {
        const char* nacional;
        const char* regra;
        const char* indicador;
    } ajustes[] = {{" 990401 ", "010102", "010102"}, {"990401", "020101", "010106"},
                   {"990401", "", "010106"},         {"171002", "999999", "040101"},
                   {"171001", "", "040101"},         {"990501", "010101", "020201"},
                   {"010101", " 050201 ", "050201"}};
    for (const auto& a : ajustes) {
        QString indicador;
        AjustarClassificacaoTributariaNFSe(a.nacional, a.regra, indicador);
        EXPECT_EQ(indicador, a.indicador) << a.nacional << "/" << a.regra;
    }
    EXPECT_TRUE(ClassificacaoRTC410Especial(" 410004 ", "410 "));
    EXPECT_TRUE(ClassificacaoRTC410Especial("410027", "410"));
    EXPECT_FALSE(ClassificacaoRTC410Especial("410004", "000"));
    EXPECT_FALSE(ClassificacaoRTC410Especial("410001", "410"));

    // ISS and withheld ISS differ, 50 and 20, so each result shows which of them was picked.
    EXPECT_EQ(ValorBaseRTCPorTipo("S", false, C("50"), C("20")), Currency());
    EXPECT_EQ(ValorBaseRTCPorTipo(" S", true, C("50"), C("20")), C("20"));
    EXPECT_EQ(ValorBaseRTCPorTipo("M", true, C("50"), C("20")), Currency());
    EXPECT_EQ(ValorBaseRTCPorTipo("N", true, C("50"), C("20")), C("50"));
}

TEST(CalculoRTCTest, ServiceBaseByCompetenceYear) {
    TValoresAjusteBaseRTC v;
    InicializarValoresBaseRTC(v, C("5"), C("-2.5"));
    const struct {
        int ano;
        const char* iss;
        const char* esperado;
    } casos[] = {
        // 1000 - 10 (discount) - 5 (deductions) - 2.5 (adjustment) = 982.5
        {2025, "10.005", "982.5"},   // before the transition: nothing more excluded
        {2026, "10.005", "902.49"},  // ISS 10.01, PIS 20 and COFINS 50.0000 (not rounded)
        {2027, "10.005", "972.49"},  // ISS only
        {2032, "10.004", "972.5"},   // 10.004 is 10.00
        {2033, "10.005", "982.5"},   // ISS ignored again
    };
    // PIS 20 and COFINS 50 are passed in every year, so a year that wrongly excluded them would
    // show. For 2026 the sum is 982.5 - 10.01 - 20 - 50 = 902.49.
    for (const auto& c : casos)
        EXPECT_EQ(
            CalcularBaseRTCNFSe(v, C("1000"), C(c.iss), C("10"), C("20"), C("50"), Em(c.ano, 6, 1)),
            C(c.esperado))
            << c.ano;

    // Expects f to raise ECalculoRTC with exactly this text. Returning normally is recorded as a
    // failure, and another exception type is not caught here.
    auto falha = [](auto f, const QString& texto) {
        try {
            f();
            ADD_FAILURE() << texto.toStdString();
        } catch (const ECalculoRTC& e) {
            EXPECT_EQ(e.Mensagem(), texto);
        }
    };
    // 1000 - 1000.01 leaves -0.01, just under the limit; the next case leaves 0.01 and must pass.
    TValoresAjusteBaseRTC negativo;
    InicializarValoresBaseRTC(negativo, Currency(), C("-1000.01"));
    falha([&] { CalcularBaseRTCNFSe(negativo, C("1000"), {}, {}, {}, {}, Em(2033, 1, 1)); },
          m::kExclusoesExcedem);
    InicializarValoresBaseRTC(negativo, Currency(), C("-999.99"));
    EXPECT_EQ(CalcularBaseRTCNFSe(negativo, C("1000"), {}, {}, {}, {}, Em(2033, 1, 1)), C("0.01"))
        << "a negative adjustment alone passes";
    // The smallest negative step would round to a zero ISS, so it is refused only because signs
    // are checked before rounding.
    falha([&] { CalcularBaseRTCNFSe(v, C("1000"), C("-0.0001"), {}, {}, {}, Em(2026, 1, 1)); },
          m::kBaseNegativa);
    TValoresAjusteBaseRTC deducaoNegativa;
    InicializarValoresBaseRTC(deducaoNegativa, C("-1"), Currency());
    falha([&] { CalcularBaseRTCNFSe(deducaoNegativa, C("1"), {}, {}, {}, {}, Em(2026, 1, 1)); },
          m::kBaseNegativa);
    // Each amount is valid alone, but 10 - 5 - 2.5 - 20 is -17.5, so the failure comes from the
    // final total.
    falha([&] { CalcularBaseRTCNFSe(v, C("10"), C("20"), {}, {}, {}, Em(2026, 1, 1)); },
          m::kExclusoesExcedem);
}

TEST(CalculoRTCTest, IntegerAmountRule) {
    for (const auto& c : CasosValorRTC()) {
        // A negative expected value marks a case that must be refused. It cannot clash with a real
        // result, since the deferred share never exceeds the tax.
        if (c.esperado < 0) {
            try {
                CalcularValorRTC(c.base, c.aliquota, c.reducao, c.diferimento);
                ADD_FAILURE() << c.nome;
            } catch (const ECalculoRTC& e) {
                EXPECT_EQ(e.Mensagem(), m::kValorInvalido) << c.nome;
            }
        } else {
            // The result is whole cents divided by 100, so it is compared with a tolerance of a
            // few units in the last place.
            EXPECT_DOUBLE_EQ(CalcularValorRTC(c.base, c.aliquota, c.reducao, c.diferimento),
                             c.esperado)
                << c.nome;
        }
    }
}

}  // namespace
}  // namespace tax
