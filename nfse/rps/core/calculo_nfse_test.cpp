// The ISS arithmetic of an RPS and the predicates on the national taxation code.
#include "nfse/rps/core/calculo_nfse.h"

#include "nfse/rps/core/testing/valores_rps_teste.h"
#include "platform/base/recusa.h"

#include <gtest/gtest.h>

#include <functional>

namespace nfse {
namespace {

using teste::M;

// What the calculation gave: the six results, or the kind and text of its refusal.
struct Saida {
    QString erro;  // "recusa: ...", "rtc: ..." or empty
    TResultadoCalculoNFSe r;
};

// Runs the calculation and turns a failure into text, so that one comparison covers both its kind
// and its message. The prefix tells a refusal by the calculation itself ("recusa: ") from another
// EErro, such as the one the tax routine raises for a base that is too large ("rtc: ").
Saida Calcular(const TEntradaCalculoNFSe& e) {
    using namespace platform::base;
    Saida s;
    // The assignment to s.r happens only if the call returns; after a throw s.r stays as it was
    // constructed.
    s.erro = teste::FalhaPorTipo([&] { s.r = CalcularValoresNFSe(e); },
                                 teste::TipoFalha<ERecusa>{"recusa: %1"},
                                 teste::TipoFalha<EErro>{"rtc: %1"});
    return s;
}

// Starting input for the cases: only the services value is set, and each case adds the fields it
// is about.
TEntradaCalculoNFSe Servicos(const char* valor) {
    TEntradaCalculoNFSe e;
    e.ValorServicos = M(valor);
    return e;
}

// One row of the table: a function that builds the input, the expected failure text and the
// expected results.
struct Caso {
    const char* nome;
    std::function<TEntradaCalculoNFSe()> entrada;
    // Prefix included, as Calcular gives it; empty means that the calculation must succeed.
    QString erro;
    // base, ISS, retained ISS, federal retentions, all retentions, net
    std::array<const char*, 6> r;
};

// GoogleTest finds this overload by the argument's type and prints the case name in place of the
// raw bytes of the struct.
void PrintTo(const Caso& c, std::ostream* os) {
    *os << c.nome;
}

class CalculoNFSe : public ::testing::TestWithParam<Caso> {};

// Compares the failure text first, then the six results in the order of Caso::r.
TEST_P(CalculoNFSe, GivesTheISSAndTotalsOrRefusesWithItsText) {
    const Caso& c = GetParam();
    const Saida s = Calcular(c.entrada());
    EXPECT_EQ(s.erro, c.erro);
    // Looks at the expected text, not the one obtained, so the results of a refused case are not
    // compared.
    if (c.erro.isEmpty()) {
        EXPECT_EQ(s.r.BaseCalculoISS, M(c.r[0]));
        EXPECT_EQ(s.r.ValorISS, M(c.r[1]));
        EXPECT_EQ(s.r.ValorISSRetido, M(c.r[2]));
        EXPECT_EQ(s.r.TotalRetencoesFederais, M(c.r[3]));
        EXPECT_EQ(s.r.TotalRetencoes, M(c.r[4]));
        EXPECT_EQ(s.r.ValorLiquido, M(c.r[5]));
    }
}

// Shared by the three ways a percentage can be wrong: too many decimals, below 0 and above 100.
const QString kPercentual = QStringLiteral(
    "recusa: Informe ajuste de base do ISSQN entre 0 e 100%, com ate duas casas decimais.");
// Fills the results column of the refused cases; the test does not read it there.
const std::array<const char*, 6> kNada = {"0", "0", "0", "0", "0", "0"};

INSTANTIATE_TEST_SUITE_P(
    Casos, CalculoNFSe,
    ::testing::Values(
        Caso{"percentage_adjustment_and_discounts",
             [] {
                 // The deduction is 10% of 1000 plus 50, that is 150. With the unconditioned
                 // discount of 100 the base is 750, and 5% of it is 37.5. The net value loses only
                 // the two discounts: 1000 - 120 = 880.
                 TEntradaCalculoNFSe e = Servicos("1000");
                 e.PercentualAjusteBaseISSQN = M("10");
                 e.AjusteDocumentalISSQN = M("50");
                 e.DescontoIncondicionado = M("100");
                 e.DescontoCondicionado = M("20");
                 e.AliquotaISS = M("5");
                 return e;
             },
             {},
             {"750", "37.5", "0", "0", "0", "880"}},
        Caso{"retained_iss_and_federal_retentions_reduce_the_net_value",
             [] {
                 // Base 1000 - 100 = 900, ISS 45, retained ISS 2% of 900 = 18. The federal
                 // retentions add up to 72.5, all of them to 90.5, and the net value is 1000 -
                 // 90.5 = 909.5: neither the deduction nor the ISS of 45 is taken from it.
                 TEntradaCalculoNFSe e = Servicos("1000");
                 e.ValorDeducoes = M("100");
                 e.AliquotaISS = M("5");
                 e.ISSRetido = true;
                 e.AliquotaISSRetido = M("2");
                 e.RetencaoPIS = M("6.5");
                 e.RetencaoCOFINS = M("30");
                 e.RetencaoIR = M("15");
                 e.RetencaoCSLL = M("10");
                 e.RetencaoINSS = M("11");
                 return e;
             },
             {},
             {"900", "45", "18", "72.5", "90.5", "909.5"}},
        Caso{"rate_kept_to_four_decimals_and_iss_rounded_half_up",
             [] {
                 // The exact amount is 2.125, a tie between two cents. Rounding half to even or
                 // cutting the third decimal would give 2.12, so 2.13 pins half up.
                 TEntradaCalculoNFSe e = Servicos("100");
                 e.AliquotaISS = M("2.125");
                 return e;
             },
             {},
             {"100", "2.13", "0", "0", "0", "100"}},
        Caso{"a_retention_rate_without_retention_is_only_checked",
             [] {
                 // ISSRetido is not set, so the 5% produces no retained ISS and the net value
                 // stays at 200.
                 TEntradaCalculoNFSe e = Servicos("200");
                 e.AliquotaISS = M("3");
                 e.AliquotaISSRetido = M("5");
                 return e;
             },
             {},
             {"200", "6", "0", "0", "0", "200"}},
        Caso{"percentage_with_two_decimals_passes",
             [] {
                 // 33.33% of 100 is 33.33, which leaves a base of 66.67. The net value does not
                 // change, since the adjustment touches the base alone.
                 TEntradaCalculoNFSe e = Servicos("100");
                 e.PercentualAjusteBaseISSQN = M("33.33");
                 return e;
             },
             {},
             {"66.67", "0", "0", "0", "0", "100"}},
        Caso{"percentage_with_three_decimals_fails",
             [] {
                 // Inside the range of 0 to 100, so only the limit of two decimals can refuse it.
                 TEntradaCalculoNFSe e = Servicos("100");
                 e.PercentualAjusteBaseISSQN = M("33.333");
                 return e;
             },
             kPercentual, kNada},
        Caso{"negative_percentage_fails",
             [] {
                 // Gets the range message, not the "nao pode ser negativo." used for the other
                 // inputs.
                 TEntradaCalculoNFSe e = Servicos("100");
                 e.PercentualAjusteBaseISSQN = M("-1");
                 return e;
             },
             kPercentual, kNada},
        Caso{"percentage_above_100_fails",
             [] {
                 // Two decimals are allowed, so the upper bound alone is what fails.
                 TEntradaCalculoNFSe e = Servicos("100");
                 e.PercentualAjusteBaseISSQN = M("100.01");
                 return e;
             },
             kPercentual, kNada},
        Caso{"adjustment_by_value_and_percentage_fails",
             [] {
                 // Each of the two is valid by itself; the refusal is for filling both.
                 TEntradaCalculoNFSe e = Servicos("1000");
                 e.ValorDeducoes = M("10");
                 e.PercentualAjusteBaseISSQN = M("5");
                 return e;
             },
             QStringLiteral(
                 "recusa: Informe o ajuste de base do ISSQN por valor ou por percentual."),
             kNada},
        Caso{"deductions_and_unconditioned_discount_above_the_services",
             [] {
                 // 40 + 0.01 + 60 = 100.01, one cent above the services. The documentary
                 // adjustment is what tips the sum, which shows that it counts as a deduction.
                 TEntradaCalculoNFSe e = Servicos("100");
                 e.ValorDeducoes = M("40");
                 e.AjusteDocumentalISSQN = M("0.01");
                 e.DescontoIncondicionado = M("60");
                 return e;
             },
             QStringLiteral("recusa: Deducoes e desconto incondicionado nao podem superar o valor "
                            "dos servicos."),
             kNada},
        Caso{"deductions_and_unconditioned_discount_equal_to_the_services",
             [] {
                 // 40 + 60 is exactly 100 and passes: the base falls to 0, while the net value is
                 // 100 - 60 = 40.
                 TEntradaCalculoNFSe e = Servicos("100");
                 e.ValorDeducoes = M("40");
                 e.DescontoIncondicionado = M("60");
                 return e;
             },
             {},
             {"0", "0", "0", "0", "0", "40"}},
        Caso{"both_discounts_above_the_services",
             [] {
                 // The unconditioned 60 alone fits in the services, so the first sum check passes;
                 // 60 + 50 = 110 then fails the check on both discounts.
                 TEntradaCalculoNFSe e = Servicos("100");
                 e.DescontoIncondicionado = M("60");
                 e.DescontoCondicionado = M("50");
                 return e;
             },
             QStringLiteral("recusa: Os descontos nao podem superar o valor dos servicos."), kNada},
        Caso{"iss_rate_above_100",
             [] {
                 // One cent past the limit; a rate of exactly 100 would pass this check.
                 TEntradaCalculoNFSe e = Servicos("100");
                 e.AliquotaISS = M("100.01");
                 return e;
             },
             QStringLiteral("recusa: Aliquota ISS deve estar entre 0 e 100%."), kNada},
        Caso{"retention_rate_above_100_without_retention",
             [] {
                 // The rate is range-checked even though ISSRetido is not set and the rate would
                 // not be used.
                 TEntradaCalculoNFSe e = Servicos("100");
                 e.AliquotaISSRetido = M("100.01");
                 return e;
             },
             QStringLiteral("recusa: Aliquota ISS retido deve estar entre 0 e 100%."), kNada},
        Caso{"base_at_the_limit",
             [] { return Servicos("99999999999.9999"); },
             {},
             {"99999999999.9999", "0", "0", "0", "0", "99999999999.9999"}},
        Caso{"base_above_the_limit", [] { return Servicos("100000000000"); },
             QStringLiteral("rtc: Valor ou percentual RTC invalido."), kNada}),
    [](const ::testing::TestParamInfo<Caso>& info) { return std::string(info.param.nome); });

// Pins both the label of each refusal and the order of the checks, because callers see only the
// first failure.
TEST(CalculoNFSeNegativos, EachNegativeInputFailsWithItsLabelInOrder) {
    struct Entrada {
        const char* rotulo;
        // Pointer to member, so the loop can set any of the amounts without a branch for each.
        Currency TEntradaCalculoNFSe::*campo;
    };
    // Must stay in the order of the ExigirNaoNegativo calls in CalcularValoresNFSe; reordering one
    // side alone makes the test fail.
    const std::vector<Entrada> ordem = {
        {"Valor dos servicos", &TEntradaCalculoNFSe::ValorServicos},
        {"Deducoes", &TEntradaCalculoNFSe::ValorDeducoes},
        {"Ajuste documental do ISSQN", &TEntradaCalculoNFSe::AjusteDocumentalISSQN},
        {"Desconto incondicionado", &TEntradaCalculoNFSe::DescontoIncondicionado},
        {"Desconto condicionado", &TEntradaCalculoNFSe::DescontoCondicionado},
        {"Aliquota ISS", &TEntradaCalculoNFSe::AliquotaISS},
        {"Aliquota ISS retido", &TEntradaCalculoNFSe::AliquotaISSRetido},
        {"Retencao PIS", &TEntradaCalculoNFSe::RetencaoPIS},
        {"Retencao COFINS", &TEntradaCalculoNFSe::RetencaoCOFINS},
        {"Retencao IR", &TEntradaCalculoNFSe::RetencaoIR},
        {"Retencao CSLL", &TEntradaCalculoNFSe::RetencaoCSLL},
        {"Retencao INSS", &TEntradaCalculoNFSe::RetencaoINSS},
    };
    for (size_t i = 0; i < ordem.size(); ++i) {
        // This input and every later one negative: the earliest is named.
        TEntradaCalculoNFSe e = Servicos("100");
        // At i = 0 the whole list is negative and the services value must be named; in the last
        // round only the INSS retention is negative.
        for (size_t j = i; j < ordem.size(); ++j)
            e.*(ordem[j].campo) = M("-0.01");
        EXPECT_EQ(Calcular(e).erro, QStringLiteral("recusa: %1 nao pode ser negativo.")
                                        .arg(QString::fromUtf8(ordem[i].rotulo)))
            << ordem[i].rotulo;
    }
    // The percentage is not in the list: its own range message covers it.
    TEntradaCalculoNFSe e = Servicos("100");
    // Out of range as well, but the ISS rate is checked earlier, so the rate's message is the one
    // expected.
    e.PercentualAjusteBaseISSQN = M("-5");
    e.AliquotaISS = M("101");
    EXPECT_EQ(Calcular(e).erro, QStringLiteral("recusa: Aliquota ISS deve estar entre 0 e 100%."));
}

// Calls the helper directly, with ties and values just below them.
TEST(CalculoNFSePercentual, AppliesThePercentageRoundedHalfUpToCents) {
    EXPECT_EQ(AplicarPercentual(M("100"), M("2.125")), M("2.13"));
    EXPECT_EQ(AplicarPercentual(M("1000"), M("10")), M("100"));
    // 0.005 is a tie and goes up to 0.01.
    EXPECT_EQ(AplicarPercentual(M("0.5"), M("1")), M("0.01"));
    // 0.0049 lies below the tie and goes down to 0.
    EXPECT_EQ(AplicarPercentual(M("0.49"), M("1")), M("0"));
    EXPECT_EQ(AplicarPercentual(M("33.33"), M("0")), M("0"));
    EXPECT_TRUE(MaisDeDuasCasas(M("0.001")));
    // The sign does not matter: -12.34 is -123400 in ten-thousandths, and its remainder by 100 is
    // 0.
    EXPECT_FALSE(MaisDeDuasCasas(M("-12.34")));
}

// Runs the four predicates over every code, so a row also shows which groups a code must not fall
// into.
TEST(CodigosOperacao, ClassifyTheTrimmedCodeExactly) {
    // Hides the Caso of the calculation table inside this test.
    struct Caso {
        const char* codigo;
        // Expected answers, in the order in which the loop checks them.
        bool imobiliaria, locacao, semISSQN, evento;
    };
    for (const Caso& c : {
             // The rows cover codes with outer spaces, "990306" just past the real-estate range,
             // and "017100", which contains "1710" but does not start with it. "990401" is
             // expected both as a lease and as free of ISSQN.
             Caso{"990301", true, false, true, false},
             Caso{" 990305 ", true, false, true, false},
             Caso{"990306", false, false, false, false},
             Caso{"990401", false, true, true, false},
             Caso{"990401 ", false, true, true, false},
             Caso{"990201", false, false, true, false},
             Caso{"990501", false, false, true, false},
             Caso{"990101", false, false, false, false},
             Caso{"171001", false, false, false, true},
             Caso{"  171001  ", false, false, false, true},
             Caso{"121301", false, false, false, true},
             Caso{"1213", false, false, false, true},
             Caso{"017100", false, false, false, false},
             Caso{"010101", false, false, false, false},
             Caso{"", false, false, false, false},
         }) {
        const QString codigo = QString::fromLatin1(c.codigo);
        EXPECT_EQ(CodigoOperacaoImobiliaria(codigo), c.imobiliaria) << c.codigo;
        EXPECT_EQ(CodigoLocacaoBensMoveis(codigo), c.locacao) << c.codigo;
        EXPECT_EQ(CodigoSemIncidenciaISSQN(codigo), c.semISSQN) << c.codigo;
        EXPECT_EQ(CodigoServicoEvento(codigo), c.evento) << c.codigo;
    }
}

TEST(CodigosOperacao, TheEventMunicipalityOnlyWhenItDiffers) {
    // The leading space is trimmed before the code is classified.
    EXPECT_EQ(MunicipioDoEventoDistinto(" 171001", 3550308, 3304557), 3550308);
    // An event code, but both municipalities are the same.
    EXPECT_EQ(MunicipioDoEventoDistinto("121301", 3550308, 3550308), 0);
    // The municipalities differ, but the code is not an event code.
    EXPECT_EQ(MunicipioDoEventoDistinto("010101", 3550308, 3304557), 0);
    // Event code and different values, yet the result is 0 because the event municipality itself
    // is 0.
    EXPECT_EQ(MunicipioDoEventoDistinto("171001", 0, 3304557), 0);
}

TEST(CodigosOperacao, SameHolderByOneCPFOrOneCNPJRoot) {
    // Two different values, so the result shows which branch was taken.
    const int outro = 1, mesmo = 2;
    struct Caso {
        const char* a;
        const char* b;
        int esperado;
    };
    // The first pair shares its first 8 characters and differs after them; the second differs in
    // the eighth. Two equal texts of 10 characters and two empty ones still give the other-holder
    // value, since only lengths 11 and 14 can match. The root may hold letters, as in the "AB"
    // pair.
    for (const Caso& c : {
             Caso{"11222333000181", "11222333000262", mesmo},
             Caso{"11222333000181", "11222334000181", outro},
             Caso{"12345678909", "12345678909", mesmo},
             Caso{"12345678909", "12345678910", outro},
             Caso{"12345678909", "11222333000181", outro},
             Caso{"1234567890", "1234567890", outro},
             Caso{"AB222333000181", "AB222333000999", mesmo},
             Caso{"", "", outro},
         }) {
        EXPECT_EQ(SelecionarPorMesmoTitular(QString::fromLatin1(c.a), QString::fromLatin1(c.b),
                                            outro, mesmo),
                  c.esperado)
            << c.a << " " << c.b;
    }
}

}  // namespace
}  // namespace nfse
