/*
 * Checks the code tables, the event registry and the generic lookups against fixed expectations.
 * Fazer wraps the three conversions of an enumeration into functions over plain integers, which
 * lets a single parameterised test run the same checks on tables of different types. Cases that
 * don't fit this pattern, such as ICMS texts that differ from the XML code, have tests of their
 * own. The registry is shared by the whole process and the header offers no way to remove an
 * entry, so what one test registers remains for later ones.
 */
#include "dfe/codes/core/conversao.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "dfe/base/core/dfe_exception.h"
#include "dfe/codes/core/leg_conversao.h"

namespace dfe {
namespace {

// One coded enumeration seen through ordinals, so that every table runs the same checks.
struct Tabela {
    // Becomes part of the generated test name, so it must be unique among the tables and contain
    // only letters, digits and underscores.
    const char* nome;
    int membros;
    std::function<QString(int)> paraTexto;
    std::function<std::optional<int>(const QString&)> tentar;
    // Raises for an unknown text, whereas tentar returns an empty optional; both paths are tested
    // with the same inputs.
    std::function<int(const QString&)> converter;
    // (ordinal, code) rows checked in both directions, the not-informed one included.
    std::vector<std::pair<int, const char*>> linhas;
    // Texts that must be refused. They include near misses such as " 1" or "00", which would slip
    // through if the comparison trimmed or padded its input.
    std::vector<const char*> desconhecidos;
    // The expected message up to and including the colon and space; the refused text is appended
    // when comparing.
    const char* mensagem;
};

// E is deduced from the function pointers, so passing functions of two different enumerations in
// one call does not compile.
template <typename E>
Tabela Fazer(const char* nome, QString (*toStr)(E), bool (*tryStr)(const QString&, E&),
             E (*strTo)(const QString&), std::vector<std::pair<int, const char*>> linhas,
             std::vector<const char*> desconhecidos, const char* mensagem) {
    // The fields are filled by position, so this order must follow the declaration order of
    // Tabela.
    return Tabela{nome,
                  MemberCount<E>(),
                  [toStr](int i) { return toStr(static_cast<E>(i)); },
                  [tryStr](const QString& s) -> std::optional<int> {
                      // Starts at the member in position 0; it is read only after a successful
                      // conversion, so that starting value never leaks into a result.
                      E v{};
                      if (!tryStr(s, v))
                          return std::nullopt;
                      return static_cast<int>(v);
                  },
                  [strTo](const QString& s) { return static_cast<int>(strTo(s)); },
                  std::move(linhas),
                  std::move(desconhecidos),
                  mensagem};
}

class CodeTables : public ::testing::TestWithParam<Tabela> {};

TEST_P(CodeTables, BothDirectionsAndUnknownCodes) {
    const Tabela& t = GetParam();
    for (const auto& [ordinal, code] : t.linhas) {
        EXPECT_EQ(t.paraTexto(ordinal), QString::fromUtf8(code)) << ordinal;
        EXPECT_EQ(t.converter(QString::fromUtf8(code)), ordinal) << code;
    }
    // Every member's code reads back as a member with that same code.
    for (int i = 0; i < t.membros; ++i) {
        // Compares codes and not positions on the way back. If two members shared a code, the
        // first could be returned for the second, and the check would still hold.
        const auto back = t.tentar(t.paraTexto(i));
        // The fatal form is needed because the next line dereferences the optional.
        ASSERT_TRUE(back.has_value()) << i;
        EXPECT_EQ(t.paraTexto(*back), t.paraTexto(i));
    }
    for (const char* code : t.desconhecidos) {
        EXPECT_FALSE(t.tentar(QString::fromUtf8(code)).has_value()) << code;
        try {
            t.converter(QString::fromUtf8(code));
            // Reached only if no exception was raised. It records the failure without leaving the
            // test, so the remaining texts are still tried.
            ADD_FAILURE() << code;
        } catch (const EFxException& e) {
            EXPECT_EQ(e.Mensagem(), QString::fromUtf8(t.mensagem) + QString::fromUtf8(code));
        }
    }
}

// Each table lists rows at its ends, so that an inserted or removed member shifts a position and
// fails the test. For CSTPis the row at 33 is the empty code after 33 coded members. The message
// is written out for each table and not built from the type name; the one for CSTPis expects
// TCSTPIS in capitals. A new table needs a unique name and at least one refused text to cover the
// failure path.
INSTANTIATE_TEST_SUITE_P(
    Tabelas, CodeTables,
    ::testing::Values(
        Fazer("Ambiente", TipoAmbienteToStr, TryStrToTipoAmbiente, StrToTipoAmbiente,
              {{0, "1"}, {1, "2"}}, {"", "3", " 1"},
              "Valor string inválido para TFxTipoAmbiente: "),
        Fazer("Emissao", TipoEmissaoToStr, TryStrToTipoEmissao, StrToTipoEmissao,
              {{0, "1"}, {8, "9"}}, {"0", "10"}, "Valor string inválido para TFxTipoEmissao: "),
        Fazer("IndicadorEx", IndicadorExToStr, TryStrToIndicadorEx, StrToIndicadorEx,
              {{0, ""}, {1, "1"}, {2, "0"}}, {"2"}, "Valor string inválido para TIndicadorEx: "),
        Fazer("Indicador", IndicadorToStr, TryStrToIndicador, StrToIndicador, {{0, "1"}, {1, "0"}},
              {""}, "Valor string inválido para TIndicador: "),
        Fazer("CSTIBSCBS", CSTIBSCBSToStr, TryStrToCSTIBSCBS, StrToCSTIBSCBS,
              {{0, ""}, {1, "000"}, {18, "830"}}, {"999", " 000", "00"},
              "Valor string inválido para TCSTIBSCBS: "),
        Fazer("CSTPis", CSTPisToStr, TryStrToCSTPis, StrToCSTPis, {{0, "01"}, {9, "49"}, {33, ""}},
              {"1", "100"}, "Valor string inválido para TCSTPIS: "),
        Fazer("CSTCofins", CSTCofinsToStr, TryStrToCSTCofins, StrToCSTCofins,
              {{31, "98"}, {33, ""}}, {"97"}, "Valor string inválido para TCSTCofins: "),
        Fazer("CSOSN", CSOSNIcmsToStr, TryStrToCSOSNIcms, StrToCSOSNIcms,
              {{0, ""}, {1, "101"}, {10, "900"}}, {"104"},
              "Valor string inválido para TCSOSNIcms: "),
        Fazer("Origem", OrigemMercadoriaToStr, TryStrToOrigemMercadoria, StrToOrigemMercadoria,
              {{0, "0"}, {10, ""}}, {"10"}, "Valor string inválido para TOrigemMercadoria: "),
        Fazer("Modal", ModalToStr, TryStrToModal, StrToModal, {{0, "01"}, {5, "06"}}, {"1"},
              "Valor string inválido para TModal: "),
        Fazer("cCredPres", cCredPresToStr, TryStrTocCredPres, StrTocCredPres, {{0, ""}, {13, "13"}},
              {"14"}, "Valor string inválido para TcCredPres: "),
        Fazer("tpEnteGov", tpEnteGovToStr, TryStrTotpEnteGov, StrTotpEnteGov, {{0, ""}, {6, "6"}},
              {"7"}, "Valor string inválido para TtpEnteGov: "),
        Fazer("TpCredPresIBSZFM", TpCredPresIBSZFMToStr, TryStrToTpCredPresIBSZFM,
              StrToTpCredPresIBSZFM, {{0, ""}, {1, "0"}, {5, "4"}}, {"5"},
              "Valor string inválido para TTpCredPresIBSZFM: "),
        Fazer("tpNFDebito", tpNFDebitoToStr, TryStrTotpNFDebito, StrTotpNFDebito,
              {{0, ""}, {9, "09"}}, {"9"}, "Valor string inválido para TtpNFDebito: "),
        Fazer("indRefPerda", indRefPerdaToStr, TryStrToindRefPerda, StrToindRefPerda,
              {{0, ""}, {3, "3"}}, {"4"}, "Valor string inválido para TindRefPerda: "),
        Fazer("RegTribISSQN", RegTribISSQNToStr, TryStrToRegTribISSQN, StrToRegTribISSQN,
              {{0, "1"}, {6, "0"}}, {"7"}, "Valor string inválido para TRegTribISSQN: "),
        Fazer("UnidMed", UnidMedToStr, TryStrToUnidMed, StrToUnidMed, {{0, "00"}, {5, "05"}},
              {"06"}, "Valor string inválido para TUnidMed: ")),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(CSTIcms, InternalTextsSelectPartitionAndRepassMembers) {
    EXPECT_EQ(StrToCSTIcms("90"), TCSTIcms::cst90);
    // Reading uses the internal text, so "91" reaches a member that the XML code "90" cannot
    // select; the next check shows that writing gives "90" again.
    EXPECT_EQ(StrToCSTIcms("91"), TCSTIcms::cstICMSOutraUF);
    EXPECT_EQ(CSTIcmsToStr(TCSTIcms::cstICMSOutraUF), "90");
    EXPECT_EQ(StrToCSTIcms("10part"), TCSTIcms::cstPart10);
    EXPECT_EQ(StrToCSTIcms("60rep"), TCSTIcms::cstRep60);
    EXPECT_EQ(StrToCSTIcms(""), TCSTIcms::cstVazio);
    EXPECT_EQ(CSTIcmsToDescricao(TCSTIcms::cst40), "40 - ICMS ISENÇÃO");
    EXPECT_THROW(StrToCSTIcms("99"), EFxException);
    // A deliberate fixed number: adding an ICMS row requires changing it, which prompts a look at
    // the positions and texts as well.
    EXPECT_EQ(MemberCount<TCSTIcms>(), 35);
}

TEST(Conversao, SecondTextsAndGroups) {
    EXPECT_EQ(ModalToDescricao(TModal::mdAereo), "AÉREO");
    EXPECT_EQ(UnidMedToSigla(TUnidMed::uUNIDADE), "UND");
    // The group is not always the code itself: 400 falls into group 102 and 203 into 202, while
    // the empty member gives an empty suffix.
    EXPECT_EQ(CSOSNIcmsToGrupoICMSSN(TCSOSNIcms::csosn400), "102");
    EXPECT_EQ(CSOSNIcmsToGrupoICMSSN(TCSOSNIcms::csosn203), "202");
    EXPECT_EQ(CSOSNIcmsToGrupoICMSSN(TCSOSNIcms::csosnVazio), "");
}

TEST(TipoEvento, CodesNamesAndRegistry) {
    EXPECT_EQ(MemberCount<TFxTipoEvento>(), 99);
    EXPECT_EQ(TipoEventoToStr(TFxTipoEvento::teCancelamento), "110111");
    EXPECT_EQ(TipoEventoToStr(TFxTipoEvento::teSolicEstornoApropCredPres), "211111");
    EXPECT_EQ(TipoEventoToNome(TFxTipoEvento::teCancelamento), "Cancelamento");
    // Shares its code with teEncerramento, so this name can only come from the member.
    EXPECT_EQ(TipoEventoToNome(TFxTipoEvento::teCancSubst), "CancelamentoPorSubstituicao");
    // The leg variant returns an empty name for this member, and a real one for teCCe on the next
    // line.
    EXPECT_EQ(legTipoEventoToNome(TFxTipoEvento::teComprEntrega), "");
    EXPECT_EQ(legTipoEventoToNome(TFxTipoEvento::teCCe), "CCe");

    // The lambda captures nothing, which is what allows it to convert to the plain function
    // pointer.
    RegistrarStrToTpEventoDFe(
        [](bool& ok, const QString& s) {
            ok = s == "110111";
            return ok ? TFxTipoEvento::teCancelamento : TFxTipoEvento::teNaoMapeado;
        },
        "NFe");
    // Registers the same kind in another letter case with a converter that accepts everything. If
    // it replaced the first, the lookup below would return teCCe.
    RegistrarStrToTpEventoDFe(
        [](bool& ok, const QString&) {
            ok = true;
            return TFxTipoEvento::teCCe;
        },
        "nfe");  // the first registration of a kind wins
    bool ok = false;
    EXPECT_EQ(StrToTpEventoDFe(ok, "110111", "nfe"), TFxTipoEvento::teCancelamento);
    EXPECT_TRUE(ok);
    // Reset on purpose: the previous call left it true, and an unregistered kind does not touch
    // it, so without this line the last check would fail.
    ok = false;
    EXPECT_EQ(StrToTpEventoDFe(ok, "110111", "XYZ"), TFxTipoEvento::teNaoMapeado);
    EXPECT_FALSE(ok);
}

TEST(Conversao, SchemaAndGenericLookups) {
    // The version and extension are dropped and "sch" is put in front, giving schprocEventoNFe.
    // The next check passes a name that already has the prefix, which must not be added twice.
    EXPECT_EQ(StrToSchemaDFe("procEventoNFe_v1.00.xsd"), TSchemaDFe::schprocEventoNFe);
    EXPECT_EQ(StrToSchemaDFe("schresNFe"), TSchemaDFe::schresNFe);
    try {
        StrToSchemaDFe("xyz");
        FAIL();
    } catch (const EFxException& e) {
        // The message quotes the name after the prefix was added, so "xyz" appears as "schxyz".
        EXPECT_EQ(e.Mensagem(), "\"schxyz\" não é um valor TSchemaDFe válido.");
    }
    bool ok = false;
    EXPECT_EQ(StrToEnumerado(ok, "abc", {"ABC", "x"}, {7, 8}), QVariant(7));
    EXPECT_TRUE(ok);
    // The fallback is the first value, 7, the same result as the successful lookup above. Only ok
    // tells the two apart.
    EXPECT_EQ(StrToEnumerado(ok, "zzz", {"ABC", "x"}, {7, 8}), QVariant(7));
    EXPECT_FALSE(ok);
    // Both texts match when case is ignored, and the leg variant returns the value of the later
    // one, where StrToEnumerado takes the first.
    EXPECT_EQ(legStrToEnumerado(ok, "a", {"a", "A"}, {1, 2}), QVariant(2));
    EXPECT_EQ(EnumeradoToStr(8, {"ABC", "x"}, {7, 8}).toString(), "x");
    EXPECT_EQ(EnumeradoToStr(9, {"ABC", "x"}, {7, 8}).toString(), "");
    EXPECT_EQ(legTipoAmbienteToStr(TFxTipoAmbiente::taProducao), "1");
}

}  // namespace
}  // namespace dfe
