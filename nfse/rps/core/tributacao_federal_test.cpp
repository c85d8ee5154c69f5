// The federal retentions and the provider's own PIS/COFINS debits, at emission and at save.
#include "nfse/rps/core/tributacao_federal.h"

#include "nfse/rps/core/testing/valores_rps_teste.h"
#include "platform/base/format_settings.h"
#include "platform/base/recusa.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QLocale>
#include <clocale>
#include <functional>

namespace nfse {
namespace {

using teste::M;

// Runs f and gives back the text of the ERecusa it raised. The tests read an empty string as
// "nothing was raised", so an accepted case simply expects QString().
QString Falha(const std::function<void()>& f) {
    return teste::Falha<platform::base::ERecusa>(f);
}

// The order is base, PIS rate, Cofins rate, own PIS, own Cofins. The five parameters have the same
// type, so swapped arguments still compile and only show up as a wrong result.
TDebitosFederaisNFSe Debitos(const char* base, const char* pis, const char* cofins,
                             const char* pisProprio, const char* cofinsPropria) {
    return {M(base), M(pis), M(cofins), M(pisProprio), M(cofinsPropria)};
}

// One row of the emission table: the code and amounts passed in, and the refusal expected. An
// empty erro means the row must be accepted.
struct Caso {
    const char* nome;
    const char* cst;
    TDebitosFederaisNFSe debitos;
    TRetencoesFederaisNFSe retencoes;
    QString erro;
};

// GoogleTest finds this overload through the namespace of Caso and prints the row's name when a
// case fails, so it has to stay beside the struct.
void PrintTo(const Caso& c, std::ostream* os) {
    *os << c.nome;
}

class TributacaoFederal : public ::testing::TestWithParam<Caso> {};

TEST_P(TributacaoFederal, ChecksTheDebitsAndRetentionsInOrder) {
    const Caso& c = GetParam();
    // Declared outside the lambda so that the returned code is still there after Falha has run the
    // call. It stays empty when the call raises.
    QString cst;
    EXPECT_EQ(Falha([&] {
                  cst =
                      ValidarTributacaoFederal(QString::fromLatin1(c.cst), c.debitos, c.retencoes);
              }),
              c.erro);
    // The returned code is compared only for accepted rows, and it must be the trimmed one: " 01 "
    // comes back as "01".
    if (c.erro.isEmpty()) {
        EXPECT_EQ(cst, QString::fromLatin1(c.cst).trimmed());
    }
}

// Debits that agree with their base and rates: 1000 x 0.65% = 6.50 of PIS and 1000 x 3% = 30.00 of
// Cofins.
const TDebitosFederaisNFSe kProprios = Debitos("1000", "0.65", "3", "6.5", "30");
const TDebitosFederaisNFSe kZero{};
const TRetencoesFederaisNFSe kSemRetencao{};
// Shared by the emission table and the draft table, because both checks must answer with the same
// text.
const QString kDivergem =
    QStringLiteral("Debitos proprios divergem da base e das aliquotas informadas.");

INSTANTIATE_TEST_SUITE_P(
    Casos, TributacaoFederal,
    ::testing::Values(
        Caso{"exempt_takes_the_debits_as_typed", "07", kProprios, kSemRetencao, {}},
        Caso{"basic_rate_debits_that_match", "01", kProprios, kSemRetencao, {}},
        Caso{"basic_rate_pis_one_cent_off", "01", Debitos("1000", "0.65", "3", "6.49", "30"),
             kSemRetencao, kDivergem},
        Caso{"differentiated_rate_cofins_off", "02", Debitos("1000", "0.65", "3", "6.5", "30.01"),
             kSemRetencao, kDivergem},
        Caso{"debits_rounded_half_up",
             "01",
             Debitos("333.33", "1.65", "7.6", "5.5", "25.33"),
             kSemRetencao,
             {}},
        Caso{"cst_trimmed", " 01 ", kProprios, kSemRetencao, {}},
        Caso{"cst_not_for_nfse", "50", kZero, kSemRetencao,
             QStringLiteral("CST de PIS e Cofins nao permitido para NFS-e.")},
        Caso{"cst_matched_whole", "1", kZero, kSemRetencao,
             QStringLiteral("CST de PIS e Cofins nao permitido para NFS-e.")},
        Caso{"empty_cst_with_nothing", "", kZero, kSemRetencao, {}},
        Caso{"empty_cst_with_a_rate", "", Debitos("0", "0.65", "0", "0", "0"), kSemRetencao,
             QStringLiteral("Informe o CST dos debitos proprios de PIS e Cofins.")},
        Caso{"without_incidence_and_nothing", "08", kZero, kSemRetencao, {}},
        Caso{"without_incidence_with_a_base", "08", Debitos("10", "0", "0", "0", "0"), kSemRetencao,
             QStringLiteral("CST informado nao permite debitos proprios de PIS e Cofins.")},
        Caso{"suspended_with_a_debit", "09", Debitos("0", "0", "0", "0", "1"), kSemRetencao,
             QStringLiteral("CST informado nao permite debitos proprios de PIS e Cofins.")},
        Caso{"debit_without_a_base", "07", Debitos("0", "0", "0", "1", "0"), kSemRetencao,
             QStringLiteral("Base de PIS e Cofins invalida.")},
        Caso{"negative_base", "01", Debitos("-1", "0", "0", "0", "0"), kSemRetencao,
             QStringLiteral("A base de PIS/Cofins nao pode ser negativa.")},
        Caso{"pis_rate_at_the_limit", "07", Debitos("0", "99.99", "0", "0", "0"), kSemRetencao, {}},
        Caso{"pis_rate_100", "07", Debitos("0", "100", "0", "0", "0"), kSemRetencao,
             QStringLiteral("A aliquota de PIS (100%) deve ficar entre 0 e 99,99.")},
        Caso{"negative_cofins_rate", "07", Debitos("0", "0", "-0.65", "0", "0"), kSemRetencao,
             QStringLiteral("A aliquota de Cofins (-0,65%) deve ficar entre 0 e 99,99.")},
        Caso{"cofins_rate_just_above", "07", Debitos("0", "0", "99.991", "0", "0"), kSemRetencao,
             QStringLiteral("A aliquota de Cofins (99,991%) deve ficar entre 0 e 99,99.")},
        Caso{"negative_own_pis", "07", Debitos("0", "0", "0", "-1", "0"), kSemRetencao,
             QStringLiteral("O valor de PIS proprio nao pode ser negativo.")},
        Caso{"negative_own_cofins", "07", Debitos("0", "0", "0", "0", "-1"), kSemRetencao,
             QStringLiteral("O valor de Cofins propria nao pode ser negativo.")},
        Caso{"negative_retained_pis_first",
             "07",
             kZero,
             {M("-1"), M("-1"), M("-1"), M("-1")},
             QStringLiteral("O valor de PIS retido nao pode ser negativo.")},
        Caso{"negative_retained_cofins",
             "07",
             kZero,
             {M("0"), M("-1"), M("-1"), M("-1")},
             QStringLiteral("O valor de Cofins retida nao pode ser negativo.")},
        Caso{"negative_retained_csll",
             "07",
             kZero,
             {M("0"), M("0"), M("-1"), M("-1")},
             QStringLiteral("O valor de CSLL retida nao pode ser negativo.")},
        Caso{"negative_retained_ir",
             "07",
             kZero,
             {M("0"), M("0"), M("0"), M("-1")},
             QStringLiteral("O valor de IR retido nao pode ser negativo.")},
        Caso{"debits_checked_before_the_cst", "50", Debitos("-1", "0", "0", "0", "0"), kSemRetencao,
             QStringLiteral("A base de PIS/Cofins nao pode ser negativa.")}),
    [](const ::testing::TestParamInfo<Caso>& info) { return std::string(info.param.nome); });

// Sets the competence alone and leaves the other fields at their defaults, so each row of the
// table states just the fields it is about.
TRascunhoRPS Rascunho(QDate competencia) {
    TRascunhoRPS r;
    r.Competencia = platform::base::DateToTDateTime(competencia);
    return r;
}

// Each row runs twice on the same data: at the first day of 2026, where its own answer is
// expected, and one second before 2026, where it must pass whatever it holds.
TEST(TributacaoFederalRascunho, ChecksADraftFrom2026OnOnly) {
    const QDate em2026(2026, 1, 1);
    // Hides the outer Caso inside this test. It carries a function that fills a draft, since the
    // draft check reads its values from TRascunhoRPS and not from separate arguments.
    struct Caso {
        const char* nome;
        std::function<void(TRascunhoRPS&)> preencher;
        QString erro;
    };
    // The accented messages belong to the draft check. The unaccented ones are the texts the
    // emission table expects, so those rows show that a draft which passes the first group still
    // goes through the emission rules.
    const std::vector<Caso> casos = {
        {"nothing", [](TRascunhoRPS&) {}, {}},
        {"negative_own_pis",
         [](TRascunhoRPS& r) {
             // The emission check has its own text for a negative own PIS under code 07. Expecting
             // the accented one here proves that the draft's test comes first.
             r.CSTFederal = "07";
             r.PISProprio = M("-1");
         },
         QString::fromUtf8("Informe os débitos próprios de PIS/Cofins sem valores negativos.")},
        {"negative_own_cofins", [](TRascunhoRPS& r) { r.CofinsPropria = M("-0.01"); },
         QString::fromUtf8("Informe os débitos próprios de PIS/Cofins sem valores negativos.")},
        {"own_pis_with_three_decimals", [](TRascunhoRPS& r) { r.PISProprio = M("6.505"); },
         QString::fromUtf8("Informe os débitos próprios com no máximo duas casas decimais.")},
        {"own_cofins_with_three_decimals", [](TRascunhoRPS& r) { r.CofinsPropria = M("30.001"); },
         QString::fromUtf8("Informe os débitos próprios com no máximo duas casas decimais.")},
        {"base_with_three_decimals", [](TRascunhoRPS& r) { r.BaseFederal = M("1000.005"); },
         QString::fromUtf8("Informe base e alíquotas com no máximo duas casas decimais.")},
        {"rate_with_three_decimals", [](TRascunhoRPS& r) { r.AliquotaCofins = M("7.605"); },
         QString::fromUtf8("Informe base e alíquotas com no máximo duas casas decimais.")},
        {"base_without_cst", [](TRascunhoRPS& r) { r.BaseFederal = M("100"); },
         QString::fromUtf8("Informe o CST para usar base ou alíquotas de PIS/Cofins.")},
        {"blank_cst_with_a_rate",
         [](TRascunhoRPS& r) {
             // A code made of blanks counts as no code, just like an empty one.
             r.CSTFederal = "  ";
             r.AliquotaPIS = M("0.65");
         },
         QString::fromUtf8("Informe o CST para usar base ou alíquotas de PIS/Cofins.")},
        {"own_debit_without_cst_goes_to_the_emission_check",
         [](TRascunhoRPS& r) { r.PISProprio = M("1"); },
         QStringLiteral("Informe o CST dos debitos proprios de PIS e Cofins.")},
        {"basic_rate_that_matches",
         [](TRascunhoRPS& r) {
             // 1000 x 0.65% = 6.50 and 1000 x 3% = 30.00, so the debits below agree with the base
             // and rates.
             r.CSTFederal = "01";
             r.BaseFederal = M("1000");
             r.AliquotaPIS = M("0.65");
             r.AliquotaCofins = M("3");
             r.PISProprio = M("6.5");
             r.CofinsPropria = M("30");
         },
         {}},
        {"basic_rate_that_does_not",
         [](TRascunhoRPS& r) {
             r.CSTFederal = "01";
             r.BaseFederal = M("1000");
             r.AliquotaPIS = M("0.65");
             r.AliquotaCofins = M("3");
             // One cent under the 6.50 that the base and rate give, which is enough for a refusal.
             r.PISProprio = M("6.49");
             r.CofinsPropria = M("30");
         },
         kDivergem},
        {"rate_100",
         [](TRascunhoRPS& r) {
             r.CSTFederal = "07";
             // 100 has no more than two decimals, so it passes the draft's own test and is stopped
             // by the rate limit of the emission check.
             r.AliquotaPIS = M("100");
         },
         QStringLiteral("A aliquota de PIS (100%) deve ficar entre 0 e 99,99.")},
    };
    for (const Caso& c : casos) {
        // A fresh draft for each row, so nothing filled in by one case reaches the next.
        TRascunhoRPS r = Rascunho(em2026);
        c.preencher(r);
        EXPECT_EQ(Falha([&] { ValidarTributacaoFederalRascunho(r); }), c.erro) << c.nome;
        // Before 2026 nothing is checked.
        TRascunhoRPS antes = r;
        // The last second of 2025 is the closest value to the limit, so a check that began a day
        // early would fail here.
        antes.Competencia =
            platform::base::DateTimeToTDateTime(QDate(2025, 12, 31), QTime(23, 59, 59));
        EXPECT_EQ(Falha([&] { ValidarTributacaoFederalRascunho(antes); }), QString()) << c.nome;
    }
    // The draft's retentions are the calculation's to check, not this one's.
    TRascunhoRPS r = Rascunho(em2026);
    // The emission check refuses a negative retained PIS. The draft check has to let the same kind
    // of value through.
    r.Totais.RetencaoPIS = M("-5");
    EXPECT_EQ(Falha([&] { ValidarTributacaoFederalRascunho(r); }), QString());
}

// The rate's text must use a decimal comma whatever the process settings are, so one expected
// message is compared under three combinations of Qt locale and format settings.
TEST(TributacaoFederalTextos, TheRateComesOutTheSameUnderEveryLocale) {
    // A lambda, so that the message is built again after each change of settings. The rate is
    // 100.5 because a whole number would show no decimal separator.
    const auto mensagem = [] {
        return Falha(
            [] { ValidarTributacaoFederal("07", Debitos("0", "100.5", "0", "0", "0"), {}); });
    };
    const QString esperada =
        QStringLiteral("A aliquota de PIS (100,5%) deve ficar entre 0 e 99,99.");
    // A default-constructed QLocale takes the current default. It is kept along with a copy of the
    // format settings, because both are shared by the whole process and are changed below.
    const QLocale antes;
    const platform::base::TFormatSettings formatos = platform::base::FormatSettings();
    QLocale::setDefault(QLocale::c());
    std::setlocale(LC_ALL, "C");
    // FormatSettings() gives access to the shared settings themselves, so this assignment replaces
    // them for later calls too.
    platform::base::FormatSettings() = platform::base::TFormatSettings::FromSystem();
    EXPECT_EQ(mensagem(), esperada);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    platform::base::FormatSettings() = platform::base::TFormatSettings::Brazilian();
    EXPECT_EQ(mensagem(), esperada);
    // Only the Qt default changes in this step. The format settings stay Brazilian from the step
    // before, so the two sources disagree.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(mensagem(), esperada);
    // Puts back the Qt default and the format settings saved above, so that later tests in the
    // same process start from what they had.
    QLocale::setDefault(antes);
    platform::base::FormatSettings() = formatos;
}

}  // namespace
}  // namespace nfse
