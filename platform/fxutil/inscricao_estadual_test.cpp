/*
 * Checks the validator and the formatter against registrations whose check digits are mostly
 * worked out here, with a few fixed examples. Small generators append check digits to a base, and
 * the list of cases feeds a parameterized test that accepts the sample, refuses it with one digit
 * changed and validates it again after formatting. The same list is used to prove that the states
 * are covered. The remaining tests deal with exemption, blank input, unknown states, the exact
 * error texts and the masks.
 */
#include "platform/fxutil/inscricao_estadual.h"

#include <gtest/gtest.h>

#include <QSet>

#include <functional>
#include <vector>

using namespace platform::fxutil;

namespace {

// Check digits computed here, independently of the validator, from each state's published rule
// (SINTEGRA "Conferência de Inscrições Estaduais", the table each state's tax authority keeps).
enum class Regra { R11, S10, X10, M9, M10, Menos10, Resto10 };

// Multiplies the leading digits by the weights and reduces the sum by the chosen rule. The base
// needs at least as many digits as there are weights; digits beyond them would not be counted.
int Dv(const QString& base, const std::vector<int>& pesos, Regra regra) {
    int s = 0;
    for (size_t i = 0; i < pesos.size(); ++i) {
        s += (base[static_cast<qsizetype>(i)].unicode() - '0') * pesos[i];
    }
    int r = s % 11;
    // R11, S10 and X10 are three ways of writing one result: remainder 0 or 1 gives 0, any other
    // gives 11 - r. Menos10 differs from them at remainder 0, where 11 - 10 gives 1. Resto10 uses
    // the remainder itself, with 10 written as 0.
    switch (regra) {
        case Regra::R11:
            return r < 2 ? 0 : 11 - r;
        case Regra::S10:
            return 11 - r >= 10 ? 0 : 11 - r;
        case Regra::X10:
            return (s * 10) % 11 == 10 ? 0 : (s * 10) % 11;
        case Regra::M9:
            return s % 9;
        case Regra::M10:
            return (10 - s % 10) % 10;
        case Regra::Menos10:
            return 11 - r > 9 ? 11 - r - 10 : 11 - r;
        case Regra::Resto10:
            return r % 10;
    }
    return -1;
}

// Returns the base with its digit appended, so calls can be nested: the inner digit becomes part
// of the base that the outer weights cover, which then need one more entry.
QString Com(const QString& base, const std::vector<int>& pesos, Regra regra) {
    return base + QString::number(Dv(base, pesos, regra));
}

const std::vector<int> k9a2 = {9, 8, 7, 6, 5, 4, 3, 2};

// Bahia: the last digit over the base, then the one before it over base + last digit.
QString Bahia(const QString& base, Regra regra) {
    // For "123456" with modulo 10, weights 7..2 give 77 and a last digit of 3; weights 8..2 over
    // "1234563" give 104 and a digit of 6. The result is "12345663": computed last, the 6 is
    // written first.
    int n = static_cast<int>(base.size());
    std::vector<int> p2, p1;
    for (int i = 0; i < n; ++i)
        p2.push_back(n + 1 - i);
    for (int i = 0; i <= n; ++i)
        p1.push_back(n + 2 - i);
    int d2 = Dv(base, p2, regra);
    int d1 = Dv(base + QString::number(d2), p1, regra);
    return base + QString::number(d1) + QString::number(d2);
}

// Minas Gerais: Luhn-like first digit over the code with a "0" after the municipality, then
// modulo 11 with weights 3, 2, 11..2.
QString Minas(const QString& base11) {
    // "43364218901" becomes "433064218901" for the first digit. Weights 1 and 2 alternate and the
    // digits of each product are added, so 9 * 2 = 18 counts as 9; the sum is 50 and the digit 0.
    QString x = base11.left(3) + "0" + base11.mid(3);
    int s = 0;
    for (int i = 0; i < 12; ++i) {
        int p = (x[i].unicode() - '0') * (i % 2 == 0 ? 1 : 2);
        s += p / 10 + p % 10;
    }
    // The inserted zero is dropped again: the second digit is taken over the original 11 digits
    // plus the first one. In the same example the sum is 266, remainder 2, so the number ends in
    // "09".
    QString com1 = base11 + QString::number((10 - s % 10) % 10);
    return Com(com1, {3, 2, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2}, Regra::R11);
}

QString Amazonas(const QString& base) {
    int s = 0;
    for (int i = 0; i < 8; ++i)
        s += (base[i].unicode() - '0') * k9a2[i];
    // "04155872" sums to 151, whose remainder 8 gives the digit 3.
    int dv = s < 11 ? 11 - s : (s % 11 < 2 ? 0 : 11 - s % 11);
    return base + QString::number(dv);
}

QString Amapa(const QString& base) {  // base in 03000001..03017000: p = 5, d = 0
    // The sum starts at p instead of zero. "03012345" gives 74 + 5 = 79, remainder 2, digit 9.
    int s = 5;
    for (int i = 0; i < 8; ++i)
        s += (base[i].unicode() - '0') * k9a2[i];
    int dv = 11 - s % 11;
    return base + QString::number(dv == 10 || dv == 11 ? 0 : dv);
}

QString MatoGrossoDoSul(const QString& base) {
    int s = 0;
    for (int i = 0; i < 8; ++i)
        s += (base[i].unicode() - '0') * k9a2[i];
    // Remainder 0 gives 0 and remainder 1 would give 10, which the next line turns into 0.
    // "28312345" sums to 153, remainder 10, digit 1.
    int dv = s % 11 == 0 ? 0 : 11 - s % 11;
    return base + QString::number(dv > 9 ? 0 : dv);
}

QString SaoPaulo(const QString& base8, const QString& meio2) {
    // The first check digit sits in the ninth place, before the two middle digits, and is itself
    // weighted for the last one. "35012345" sums to 138, remainder 6; "35012345601" sums to 140,
    // remainder 8, giving "350123456018".
    QString com1 = Com(base8, {1, 3, 4, 5, 6, 7, 8, 10}, Regra::Resto10) + meio2;
    return Com(com1, {3, 2, 10, 9, 8, 7, 6, 5, 4, 3, 2}, Regra::Resto10);
}

QString TocantinsAntigo(const QString& base) {  // 2 digits, type, 6 digits
    // The type digits at positions 2 and 3 stay in the number but are left out of the sum.
    // "2903022783" is computed as "29022783", so it ends in the same digit, 6, as the 9-digit
    // sample.
    QString semTipo = base.left(2) + base.mid(4);
    return base + QString::number(Dv(semTipo, k9a2, Regra::R11));
}

struct Caso {
    const char* uf;
    QString ie;
    const char* fonte;       // the rule the sample was computed with
    // An index into the text as written, mask characters included: in "P-01100424.3/002", 11 is
    // the "3" after the point.
    int posicaoDigito = -1;  // the check digit altered by the refusal test; -1 the last one
};

std::vector<Caso> Validas() {
    return {
        {"AC",
         Com(Com("01004823111", {4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}, Regra::S10),
             {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}, Regra::S10),
         "13 digits, prefix 01, two mod-11 digits"},
        {"AL", Com("24000004", k9a2, Regra::X10), "prefix 24 + type, (sum*10) mod 11"},
        {"AL", Com("24356789", k9a2, Regra::X10), "type 3"},
        {"AP", Amapa("03012345"), "prefix 03, range 1 (p=5)"},
        {"AP", Com("03050000", k9a2, Regra::S10), "prefix 03, range 3 (p=0)"},
        {"AM", Amazonas("04155872"), "weights 9..2, sum below 11 rule"},
        {"BA", Bahia("123456", Regra::M10), "8 digits, modulo 10"},
        {"BA", Bahia("612345", Regra::R11), "8 digits, modulo 11"},
        {"BA", Bahia("1000003", Regra::M10), "9 digits, second digit selects modulo 10"},
        {"BA", Bahia("1700003", Regra::R11), "9 digits, modulo 11"},
        {"CE", Com("06000001", k9a2, Regra::S10), "weights 9..2"},
        {"DF",
         Com(Com("07300001001", {4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}, Regra::S10),
             {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}, Regra::S10),
         "13 digits, prefix 07"},
        {"ES", Com("08231223", k9a2, Regra::R11), "weights 9..2"},
        {"GO", Com("10987654", k9a2, Regra::R11), "prefix 10"},
        {"MA", Com("12000038", k9a2, Regra::R11), "prefix 12"},
        {"MT", Com("0013000001", {3, 2, 9, 8, 7, 6, 5, 4, 3, 2}, Regra::R11), "11 digits"},
        {"MS", MatoGrossoDoSul("28312345"), "prefix 28"},
        {"MG", QString("0623079040081"), "published example 062.307.904/0081"},
        {"MG", Minas("43364218901"), "13 digits"},
        {"PA", Com("15999999", k9a2, Regra::R11), "prefix 15"},
        {"PB", Com("16000001", k9a2, Regra::S10), "weights 9..2"},
        {"PR",
         Com(Com("12345678", {3, 2, 7, 6, 5, 4, 3, 2}, Regra::R11), {4, 3, 2, 7, 6, 5, 4, 3, 2},
             Regra::R11),
         "10 digits, two digits"},
        {"PE", Com(Com("0321418", {8, 7, 6, 5, 4, 3, 2}, Regra::R11), k9a2, Regra::R11),
         "e-Fisco, 9 digits"},
        {"PE", Com("1810010012345", {5, 4, 3, 2, 1, 9, 8, 7, 6, 5, 4, 3, 2}, Regra::Menos10),
         "former CACEPE, 14 digits"},
        {"PI", Com("19301656", k9a2, Regra::S10), "weights 9..2"},
        {"RJ", Com("9912345", {2, 7, 6, 5, 4, 3, 2}, Regra::R11), "8 digits"},
        {"RN", Com("20040040", k9a2, Regra::X10), "9 digits"},
        {"RN", Com("200400401", {10, 9, 8, 7, 6, 5, 4, 3, 2}, Regra::X10), "10 digits"},
        {"RS", Com("224365879", {2, 9, 8, 7, 6, 5, 4, 3, 2}, Regra::S10), "10 digits"},
        {"RO", Com("0000000062521", {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}, Regra::Menos10),
         "14 digits"},
        {"RO", QString("10161548") + QString::number(Dv("61548", {6, 5, 4, 3, 2}, Regra::Menos10)),
         "former 9 digits: the company part only"},
        {"RR", Com("24006628", {1, 2, 3, 4, 5, 6, 7, 8}, Regra::M9), "sum mod 9"},
        {"SC", Com("25104020", k9a2, Regra::R11), "weights 9..2"},
        {"SP", QString("110042490114"), "published example 110.042.490.114"},
        {"SP", SaoPaulo("35012345", "01"), "12 digits"},
        {"SP", QString("P-01100424.3/002"), "published rural-producer example", 11},
        {"SE", Com("27123456", k9a2, Regra::S10), "weights 9..2"},
        {"TO", Com("29022783", k9a2, Regra::R11), "9 digits"},
        {"TO", TocantinsAntigo("2903022783"), "former 11 digits with the company type"},
    };
}

// The same registration with a check digit changed.
QString Alterada(const QString& ie, int posicao = -1) {
    QString r = ie;
    qsizetype i = posicao < 0 ? r.size() - 1 : posicao;
    // Adds one modulo 10, so 9 becomes 0 and the length stays the same; the refusal then cannot
    // come from the digit count.
    r[i] = QChar('0' + (r[i].unicode() - '0' + 1) % 10);
    return r;
}

class IEPorEstado : public ::testing::TestWithParam<Caso> {};

// The masked text goes back through the validator, which shows that formatting keeps the digits.
// The comparison with an empty text prints the error message when a sample is refused, and the
// trace names the state and rule.
TEST_P(IEPorEstado, AceitaAValidaRecusaAAlteradaEFormata) {
    const Caso& c = GetParam();
    SCOPED_TRACE(std::string(c.uf) + " " + c.ie.toStdString() + " (" + c.fonte + ")");
    EXPECT_EQ(ValidarIE(c.ie, c.uf), QString());
    EXPECT_FALSE(IEValida(Alterada(c.ie, c.posicaoDigito), c.uf));
    QString formatada = FormatarIE(c.ie, c.uf);
    EXPECT_TRUE(IEValida(formatada, c.uf)) << formatada.toStdString();
    // Blanks around the registration must not matter.
    EXPECT_TRUE(IEValida(" " + c.ie + " ", c.uf));
}

INSTANTIATE_TEST_SUITE_P(Estados, IEPorEstado, ::testing::ValuesIn(Validas()));

TEST(IE, TodoEstadoTemUmCasoValido) {
    // The set drops repeated states, so several samples for one state count once; 27 is the 26
    // states plus the Federal District.
    QSet<QString> estados;
    for (const auto& c : Validas())
        estados.insert(c.uf);
    EXPECT_EQ(estados.size(), 27);
}

TEST(IE, IsentoVazioEUF) {
    EXPECT_TRUE(IEValida("ISENTO", "SP"));
    EXPECT_TRUE(IEValida("isento", "AM"));
    EXPECT_EQ(ValidarIE("", "SP"), QString("Inscrição estadual não informada."));
    EXPECT_EQ(ValidarIE("   ", "MG"), QString("Inscrição estadual não informada."));
    EXPECT_FALSE(ValidarIE("110042490114", "XX").isEmpty());
    EXPECT_FALSE(IEValida("110042490114", "sp"));  // the state is exact upper case
    // A valid SP number has 12 digits, while MG uses 13.
    EXPECT_FALSE(IEValida("110042490114", "MG"));
    // The exemption does not excuse an unknown state.
    EXPECT_FALSE(IEValida("ISENTO", "ZZ"));
}

TEST(IE, TamanhoPrefixoELetras) {
    EXPECT_EQ(ValidarIE("11004249011", "SP"), QString("Quantidade de dígitos inválida para SP."));
    EXPECT_EQ(ValidarIE("11.0042.490.114X", "SP"),
              QString("Inscrição estadual deve conter somente números."));
    // The leading "P" belongs to SP; for another state it is an ordinary letter and gives the
    // character message, not the length one.
    EXPECT_EQ(ValidarIE("P-01100424.3/002", "MG"),
              QString("Inscrição estadual deve conter somente números."));
    // Prefix rules: AC 01, AL 24 + type, AP 03, MA 12, PA 15, RN 20, RR 24, DF 07.
    EXPECT_EQ(ValidarIE(QString("25") + "0000048", "AL"),
              QString("Início da inscrição inválido para AL."));
    // The check digit is computed for this base, so the refusal must come from the third digit,
    // the type, and not from the arithmetic.
    EXPECT_EQ(ValidarIE(Com("24100004", k9a2, Regra::X10), "AL"),
              QString("Início da inscrição inválido para AL."));
    EXPECT_FALSE(IEValida(Com("13000038", k9a2, Regra::R11), "MA"));
    // Length and prefix are those of the accepted example, which leaves the check digit as the
    // reason.
    EXPECT_EQ(ValidarIE(Alterada(QString("0623079040081")), "MG"),
              QString("Dígito verificador inválido."));
}

TEST(IE, Mascaras) {
    EXPECT_EQ(FormatarIE("110042490114", "SP"), QString("110.042.490.114"));
    EXPECT_EQ(FormatarIE("P011004243002", "SP"), QString("P-01100424.3/002"));
    EXPECT_EQ(FormatarIE("0623079040081", "MG"), QString("062.307.904/0081"));
    EXPECT_EQ(FormatarIE("ISENTO", "MG"), QString("ISENTO"));
    // MG has no mask for three digits, so the text comes back as given.
    EXPECT_EQ(FormatarIE("123", "MG"), QString("123"));
}

}  // namespace
