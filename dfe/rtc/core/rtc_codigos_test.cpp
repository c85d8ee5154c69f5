// The code tables of the enumerations that the tax-reform groups hold, every member in both
// directions, the not-informed member and codes that must be refused.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dfe/base/core/dfe_exception.h"
#include "dfe/codes/core/conversao.h"

namespace dfe {
namespace {

// Hides the enumeration type behind ordinals and std::function, so that one parameterised test can
// run over enumerations of different types.
struct TabelaRtc {
    const char* nome;
    int membros;
    // Takes a plain int, which lets a test pass an ordinal that no member has.
    std::function<QString(int)> paraTexto;
    // The value after TryStrTo, which starts at the last member; nullopt when it fails.
    std::function<std::optional<int>(const QString&, int& depois)> tentar;
    // The converting form that throws on an unknown code, where tentar reports failure by its
    // result.
    std::function<int(const QString&)> converter;
    std::vector<const char*> codigos;  // one per member, in declaration order
    // Texts that must be refused; several differ from a real code only by a blank or a zero, which
    // shows that matching is exact.
    std::vector<const char*> desconhecidos;
    // Start of the exception message; the refused text is expected right after it.
    const char* mensagem;
};

// E is deduced from the three function pointers together, so a row that mixes functions of
// different enumerations does not compile.
template <typename E>
TabelaRtc Tabela(const char* nome, QString (*toStr)(E), bool (*tryStr)(const QString&, E&),
                 E (*strTo)(const QString&), std::vector<const char*> codigos,
                 std::vector<const char*> desconhecidos, const char* mensagem) {
    return TabelaRtc{nome,
                     MemberCount<E>(),
                     [toStr](int i) { return toStr(static_cast<E>(i)); },
                     [tryStr](const QString& s, int& depois) -> std::optional<int> {
                         // Starting at the last member makes a stray write visible: a failed
                         // conversion that reset the value to the first member would otherwise
                         // look like no change.
                         E v = static_cast<E>(MemberCount<E>() - 1);
                         const bool ok = tryStr(s, v);
                         depois = static_cast<int>(v);
                         if (!ok)
                             return std::nullopt;
                         return depois;
                     },
                     [strTo](const QString& s) { return static_cast<int>(strTo(s)); },
                     std::move(codigos),
                     std::move(desconhecidos),
                     mensagem};
}

class CodigosRtc : public ::testing::TestWithParam<TabelaRtc> {};

TEST_P(CodigosRtc, EveryMemberBothWays) {
    const TabelaRtc& t = GetParam();
    // Stops the test when a member has no code in its row, since the loop would then read past the
    // end of codigos.
    ASSERT_EQ(t.membros, static_cast<int>(t.codigos.size()));
    for (int i = 0; i < t.membros; ++i) {
        const QString codigo = QString::fromUtf8(t.codigos[static_cast<std::size_t>(i)]);
        EXPECT_EQ(t.paraTexto(i), codigo) << i;
        EXPECT_EQ(t.converter(codigo), i) << t.codigos[static_cast<std::size_t>(i)];
        int depois = -1;
        EXPECT_EQ(t.tentar(codigo, depois), std::optional<int>(i));
    }
    // An ordinal beyond the table (a corrupt stored value) has no code.
    EXPECT_EQ(t.paraTexto(t.membros), QString());
}

TEST_P(CodigosRtc, UnknownCodesAreRefused) {
    const TabelaRtc& t = GetParam();
    for (const char* codigo : t.desconhecidos) {
        const QString s = QString::fromUtf8(codigo);
        int depois = -1;
        EXPECT_EQ(t.tentar(s, depois), std::nullopt) << codigo;
        // The value must still be the last member that tentar started from. For a table of 3
        // members that is ordinal 2.
        EXPECT_EQ(depois, t.membros - 1) << "value changed by a failed conversion: " << codigo;
        // A try block is used because the message is checked as well as the type. ADD_FAILURE does
        // not leave the loop, so the remaining codes are still tried.
        try {
            t.converter(s);
            ADD_FAILURE() << "no exception for " << codigo;
        } catch (const EFxException& e) {
            // The refused text is appended unchanged, blanks included: "999" in the first table
            // gives "Valor string inválido para TCSTIBSCBS: 999".
            EXPECT_EQ(e.Mensagem(), QString::fromUtf8(t.mensagem) + s);
        }
    }
}

// The position of a code in its row is the ordinal of its member, so rows must follow declaration
// order and not code order. In IndicadorEx the codes are "", "1" and "0", which makes "0" ordinal
// 2. A new member needs its code at the matching position. The row's name becomes part of the test
// name, so it must be unique and free of blanks and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Grupos, CodigosRtc,
    ::testing::Values(
        Tabela("CSTIBSCBS", CSTIBSCBSToStr, TryStrToCSTIBSCBS, StrToCSTIBSCBS,
               {"", "000", "010", "011", "200", "220", "221", "222", "400", "410", "510", "515",
                "550", "620", "800", "810", "811", "820", "830"},
               {"999", " 000", "000 ", "00", "0", "1", "620a", "100"},
               "Valor string inválido para TCSTIBSCBS: "),
        Tabela("IndicadorEx", IndicadorExToStr, TryStrToIndicadorEx, StrToIndicadorEx,
               {"", "1", "0"}, {"2", " ", "S", "01", " 1"},
               "Valor string inválido para TIndicadorEx: "),
        // No not-informed member: the empty text is refused, so a reader must skip it.
        Tabela("tpALCZFMCBS", tpALCZFMCBSToStr, TryStrTotpALCZFMCBS, StrTotpALCZFMCBS, {"1", "2"},
               {"", "0", "3", "01"}, "Valor string inválido para TtpALCZFMCBS: "),
        Tabela("cCredPres", cCredPresToStr, TryStrTocCredPres, StrTocCredPres,
               {"", "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "13"},
               {"1", "00", "14", "99", "1 "}, "Valor string inválido para TcCredPres: "),
        Tabela("TpCredPresIBSZFM", TpCredPresIBSZFMToStr, TryStrToTpCredPresIBSZFM,
               StrToTpCredPresIBSZFM, {"", "0", "1", "2", "3", "4"}, {"5", "00", "01", "-1"},
               "Valor string inválido para TTpCredPresIBSZFM: "),
        Tabela("tpEnteGov", tpEnteGovToStr, TryStrTotpEnteGov, StrTotpEnteGov,
               {"", "1", "2", "3", "4", "5", "6"}, {"0", "7", "01"},
               "Valor string inválido para TtpEnteGov: "),
        Tabela("tpOperGov", tpOperGovToStr, TryStrTotpOperGov, StrTotpOperGov,
               {"", "1", "2", "3", "4"}, {"0", "5", "01"},
               "Valor string inválido para TtpOperGov: "),
        Tabela("indRefPerda", indRefPerdaToStr, TryStrToindRefPerda, StrToindRefPerda,
               {"", "1", "2", "3"}, {"0", "4", "01"}, "Valor string inválido para TindRefPerda: ")),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace dfe
