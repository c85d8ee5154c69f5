/*
 * Checks that the NF-e lookup types convert between enum values and their text codes in both
 * directions. Each enum's pair of functions is wrapped by L or T into a record of callables that
 * work on plain ints, so types with unrelated enums share one test body. The first parameterized
 * suite covers readers that report a bad code through a bool and a fallback value, the second
 * covers readers that throw EFxException. Conversions that don't round-trip, where two codes read
 * as one value, have their own tests, since a table row demands the same code back.
 */
#include "dfe/nfe/conversions/core/conversao_nfe.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "dfe/base/core/dfe_exception.h"

namespace dfe::nfe {
namespace {

using Linhas = std::vector<std::pair<int, const char*>>;

// Codes listed by ordinal, as the layout tables give them; 255 is the not-informed value.
Linhas PorOrdem(std::initializer_list<const char*> codigos) {
    Linhas l;
    // Ordinals count up from 0 in list order, so {"1", "2", "3"} becomes {0,"1"}, {1,"2"},
    // {2,"3"}. The codes must therefore be listed in the order of the enum's underlying values,
    // not in numeric order.
    int i = 0;
    for (const char* c : codigos)
        l.emplace_back(i++, c);
    return l;
}

Linhas Com255(std::initializer_list<const char*> codigos) {
    Linhas l = PorOrdem(codigos);
    // The extra row is checked both ways like the others: 255 must write the empty code, and the
    // empty code must read back as 255.
    l.emplace_back(255, "");
    return l;
}

// One lookup-list type seen through ordinals.
struct Lista {
    const char* nome;
    // Takes the ordinal as an int and casts it to the enum, which lets Lista stay a plain,
    // non-template type.
    std::function<QString(int)> paraCodigo;
    // The bool is the reader's own out-parameter, passed through untouched so that the test can
    // check it.
    std::function<int(bool&, const QString&)> paraValor;
    // Each row must hold both ways, so a code or an ordinal may appear in one row at most.
    Linhas linhas;
    int primeiro;  // the value of a code not in the list
    // Codes the reader must refuse, with ok set to false.
    std::vector<const char*> fora;
};

// Wraps a writer and a reader of the same enum. E is deduced from both function pointers, so
// pairing functions of different types doesn't compile. The lambdas capture the pointers by value
// and remain valid after this call returns. The default fallback is ordinal 0, and a type that
// falls back to another value must pass it.
template <typename E>
Lista L(const char* nome, QString (*toStr)(E), E (*strTo)(bool&, const QString&), Linhas linhas,
        std::vector<const char*> fora, int primeiro = 0) {
    return Lista{nome,
                 [toStr](int i) { return toStr(static_cast<E>(i)); },
                 [strTo](bool& ok, const QString& s) { return static_cast<int>(strTo(ok, s)); },
                 std::move(linhas),
                 primeiro,
                 std::move(fora)};
}

// GoogleTest finds this overload by argument-dependent lookup and uses it to print the parameter.
// Without it a failure would show the raw bytes of the struct.
void PrintTo(const Lista& l, std::ostream* os) {
    *os << l.nome;
}

class ListasDeCodigos : public ::testing::TestWithParam<Lista> {};

TEST_P(ListasDeCodigos, BothDirectionsIgnoringCaseAndCodesOutsideTheList) {
    const Lista& t = GetParam();
    for (const auto& [ordinal, codigo] : t.linhas) {
        const QString c = QString::fromUtf8(codigo);
        EXPECT_EQ(t.paraCodigo(ordinal), c) << ordinal;
        // Starts at false, so the check below passes only if the reader sets the flag itself.
        bool ok = false;
        EXPECT_EQ(t.paraValor(ok, c), ordinal) << codigo;
        EXPECT_TRUE(ok) << codigo;
        ok = false;
        // Matters for codes with letters: "2B" is read again as "2b" and "N" as "n". For codes
        // made of digits it repeats the check above.
        EXPECT_EQ(t.paraValor(ok, c.toLower()), ordinal) << codigo;
        EXPECT_TRUE(ok) << codigo;
    }
    for (const char* codigo : t.fora) {
        // Starts at true here, so a reader that leaves the flag alone on a bad code fails the
        // test.
        bool ok = true;
        // The fallback value is checked along with the flag, because it is itself a valid value:
        // ordinal 0 for most rows of the suite, ordinal 1 for TIndicadorTotal.
        EXPECT_EQ(t.paraValor(ok, QString::fromUtf8(codigo)), t.primeiro) << codigo;
        EXPECT_FALSE(ok) << codigo;
    }
}

// The position in each list is the ordinal expected of the enum: "9" of TPresencaComprador is 6,
// and "0" of TTipoOperacao is 3. Refused codes include near misses such as " 1", "2E" or an
// unpadded "1", which show that blanks and leading zeros count. The empty code is refused just
// where it is listed so. The last argument names each case after its type, and GoogleTest needs
// those names to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Nfe, ListasDeCodigos,
    ::testing::Values(
        L("TDestinoOperacao", DestinoOperacaoToStr, StrToDestinoOperacao, PorOrdem({"1", "2", "3"}),
          {"", "0", "4", " 1"}),
        L("TConsumidorFinal", ConsumidorFinalToStr, StrToConsumidorFinal, PorOrdem({"0", "1"}),
          {"", "2"}),
        L("TPresencaComprador", PresencaCompradorToStr, StrToPresencaComprador,
          PorOrdem({"0", "1", "2", "3", "4", "5", "9"}), {"6", ""}),
        L("TindIntermed", indIntermedToStr, StrToindIntermed, PorOrdem({"", "0", "1"}), {"2"}),
        L("TFinalidadeNFe", FinalidadeNFeToStr, StrToFinalidadeNFe,
          PorOrdem({"1", "2", "3", "4", "5", "6"}), {"7", ""}),
        L("TECFModRef", ECFModRefToStr, StrToECFModRef, PorOrdem({"", "2B", "2C", "2D"}),
          {"2E", "2"}),
        L("TIndEscala", IndEscalaToStr, StrToIndEscala, PorOrdem({"S", "N", ""}), {"X"}),
        // Declared as (itSomaTotalNFe, itNaoSomaTotalNFe), listed the other way round.
        L("TIndicadorTotal", IndicadorTotalToStr, StrToIndicadorTotal, Linhas{{1, "0"}, {0, "1"}},
          {"2", ""}, 1),
        L("TTipoViaTransp", TipoViaTranspToStr, StrToTipoViaTransp,
          PorOrdem({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13"}),
          {"14", "0", ""}),
        L("TTipoIntermedio", TipoIntermedioToStr, StrToTipoIntermedio, PorOrdem({"1", "2", "3"}),
          {"4"}),
        L("TTipoOperacao", TipoOperacaoToStr, StrToTipoOperacao, PorOrdem({"1", "2", "3", "0"}),
          {"4", ""}),
        L("TCondicaoVeiculo", CondicaoVeiculoToStr, StrToCondicaoVeiculo, PorOrdem({"1", "2", "3"}),
          {"0"}),
        L("TTipoArma", TipoArmaToStr, StrToTipoArma, PorOrdem({"0", "1"}), {"2"}),
        L("TindImport", indImportToStr, StrToindImport, PorOrdem({"0", "1"}), {"2"}),
        L("TDeterminacaoBaseIcms", DeterminacaoBaseIcmsToStr, StrToDeterminacaoBaseIcms,
          PorOrdem({"0", "1", "2", "3", ""}), {"4"}),
        L("TDeterminacaoBaseIcmsST", DeterminacaoBaseIcmsSTToStr, StrToDeterminacaoBaseIcmsST,
          Com255({"0", "1", "2", "3", "4", "5", "6"}), {"7"}),
        L("TMotivoDesoneracaoICMS", MotivoDesoneracaoICMSToStr, StrToMotivoDesoneracaoICMS,
          Com255({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "16", "90"}),
          {"13", "0"}),
        L("TmotRedAdRem", motRedAdRemToStr, StrTomotRedAdRem, PorOrdem({"1", "9"}), {"2", ""}),
        L("TCstIpi", CstIpiToStr, StrToCstIpi,
          PorOrdem({"00", "49", "50", "99", "01", "02", "03", "04", "05", "51", "52", "53", "54",
                    "55"}),
          {" 50", "5", ""}),
        L("TIndSomaPISST", IndSomaPISSTToStr, StrToIndSomaPISST, PorOrdem({"", "0", "1"}), {"2"}),
        L("TIndSomaCOFINSST", IndSomaCOFINSSTToStr, StrToIndSomaCOFINSST, PorOrdem({"", "0", "1"}),
          {"2"}),
        L("TISSQNcSitTrib", ISSQNcSitTribToStr, StrToISSQNcSitTrib,
          PorOrdem({"", "N", "R", "S", "I"}), {"X"}),
        L("TindISS", indISSToStr, StrToindISS, PorOrdem({"1", "2", "3", "4", "5", "6", "7"}),
          {"8", ""}),
        L("TModalidadeFrete", ModalidadeFreteToStr, StrToModalidadeFrete,
          PorOrdem({"0", "1", "2", "3", "4", "9"}), {"5", ""}),
        L("TTipoPagamento", TipoPagamentoToStr, StrToTipoPagamento,
          PorOrdem({"01", "02", "03", "04", "05", "10", "11", "12", "13", "14", "15", "16",
                    "17", "18", "19", "90", "98", "99", "20", "21", "22", "91", "23", "24"}),
          {"1", "06", ""}),
        L("TBandeiraCartao", BandeiraCartaoToStr, StrToBandeiraCartao,
          Com255({"01", "02", "03", "04", "05", "06", "07", "08", "09", "10",
                  "11", "12", "13", "14", "15", "16", "17", "18", "19", "20",
                  "21", "22", "23", "24", "25", "26", "27", "99"}),
          {"28", "1"}),
        L("TIndicadorProcesso", IndicadorProcessoToStr, StrToIndicadorProcesso,
          PorOrdem({"0", "1", "2", "3", "4", "9"}), {"5"}),
        L("TtpAto", tpAtoToStr, StrTotpAto, PorOrdem({"", "08", "10", "12", "14", "15"}),
          {"8", "11"}),
        L("TTipoAutor", TipoAutorToStr, StrToTipoAutor,
          PorOrdem({"1", "2", "3", "5", "6", "9", "8"}), {"4", ""}),
        L("TAutorizacao", AutorizacaoToStr, StrToAutorizacao, PorOrdem({"0", "1", ""}), {"2"}),
        L("TtpMotivo", tpMotivoToStr, StrTotpMotivo, PorOrdem({"1", "2", "3", "4"}), {"5", ""}),
        L("TIndOperacao", IndOperacaoToStr, StrToIndOperacao, PorOrdem({"1", "2", "3"}),
          {"4", ""})),
    [](const ::testing::TestParamInfo<Lista>& info) { return std::string(info.param.nome); });

// The regime pairs the empty code and "3" with the normal regime: the empty code reads as it,
// and it always writes "3".
TEST(CodigosNFe, NormalRegimeReadsFromTheEmptyCodeAndWritesThree) {
    bool ok = false;
    // Two codes read as this value but one is written back, so the regime can't be a row of the
    // suite above.
    EXPECT_EQ(StrToCRT(ok, ""), TCRT::crtRegimeNormal);
    EXPECT_TRUE(ok);
    EXPECT_EQ(StrToCRT(ok, "3"), TCRT::crtRegimeNormal);
    EXPECT_TRUE(ok);
    EXPECT_EQ(CRTToStr(TCRT::crtRegimeNormal), "3");
    EXPECT_EQ(CRTToStr(TCRT::crtSimplesNacional), "1");
    EXPECT_EQ(CRTToStr(TCRT::crtSimplesExcessoReceita), "2");
    EXPECT_EQ(CRTToStr(TCRT::crtMEI), "4");
    EXPECT_EQ(StrToCRT(ok, "4"), TCRT::crtMEI);
    EXPECT_EQ(StrToCRT(ok, "1"), TCRT::crtSimplesNacional);
    // An unknown code yields the same value as "3" and "", so ok is the one thing that tells them
    // apart.
    EXPECT_EQ(StrToCRT(ok, "5"), TCRT::crtRegimeNormal);
    EXPECT_FALSE(ok);
}

// The not-informed value of the three types without a declared one is the ordinal 255.
TEST(CodigosNFe, NotInformedOrdinal255StandsForTheEmptyCode) {
    bool ok = false;
    // Compared as an int because there is no enumerator to name for this value.
    EXPECT_EQ(static_cast<int>(StrToBandeiraCartao(ok, "")), 255);
    EXPECT_TRUE(ok);
    EXPECT_EQ(BandeiraCartaoToStr(static_cast<TBandeiraCartao>(255)), "");
    EXPECT_EQ(static_cast<int>(StrToDeterminacaoBaseIcmsST(ok, "")), 255);
    EXPECT_EQ(DeterminacaoBaseIcmsSTToStr(static_cast<TDeterminacaoBaseIcmsST>(255)), "");
    EXPECT_EQ(static_cast<int>(StrToMotivoDesoneracaoICMS(ok, "")), 255);
    EXPECT_EQ(MotivoDesoneracaoICMSToStr(static_cast<TMotivoDesoneracaoICMS>(255)), "");
    // No declared value is mistaken for it.
    EXPECT_EQ(BandeiraCartaoToStr(TBandeiraCartao::bcOutros), "99");
    // The suite knows "90" as ordinal 13, its place in the list; here it is tied to the
    // enumerator's name.
    EXPECT_EQ(StrToMotivoDesoneracaoICMS(ok, "90"), TMotivoDesoneracaoICMS::mdiSolicitadoFisco);
}

// One code-table type seen through ordinals.
struct Tabela {
    const char* nome;
    std::function<QString(int)> paraCodigo;
    // There is no flag here: a refused code is reported by an exception.
    std::function<int(const QString&)> paraValor;
    Linhas linhas;
    std::vector<const char*> fora;
};

// The counterpart of L for readers that throw, so it needs no fallback value.
template <typename E>
Tabela T(const char* nome, QString (*toStr)(E), E (*strTo)(const QString&), Linhas linhas,
         std::vector<const char*> fora) {
    return Tabela{nome, [toStr](int i) { return toStr(static_cast<E>(i)); },
                  [strTo](const QString& s) { return static_cast<int>(strTo(s)); },
                  std::move(linhas), std::move(fora)};
}

void PrintTo(const Tabela& t, std::ostream* os) {
    *os << t.nome;
}

class TabelasDeCodigos : public ::testing::TestWithParam<Tabela> {};

TEST_P(TabelasDeCodigos, BothDirectionsExactAndTheTypesMessageOutsideTheTable) {
    const Tabela& t = GetParam();
    for (const auto& [ordinal, codigo] : t.linhas) {
        // No lower-case pass follows, unlike in the first suite, as the codes in these tables have
        // no letters.
        EXPECT_EQ(t.paraCodigo(ordinal), QString::fromUtf8(codigo)) << ordinal;
        EXPECT_EQ(t.paraValor(QString::fromUtf8(codigo)), ordinal) << codigo;
    }
    for (const char* codigo : t.fora) {
        try {
            t.paraValor(QString::fromUtf8(codigo));
            // Reached when the call returned instead of throwing. The failure is non-fatal, so the
            // remaining codes are still tried.
            ADD_FAILURE() << "accepted " << codigo;
        } catch (const EFxException& e) {
            // The message carries the type's name, so nome must match what the converter writes:
            // code "8" of TtpGuia gives "Valor string inválido para TtpGuia: 8". Renaming a row
            // breaks this check, not just the test's label.
            EXPECT_EQ(e.Mensagem(),
                      QStringLiteral("Valor string inválido para %1: %2")
                          .arg(QString::fromLatin1(t.nome), QString::fromUtf8(codigo)));
        }
    }
}

// Refused codes such as " 0", "01" for TtpGuia and "1" for TcAtivSN show that blanks and zero
// padding aren't normalized. TindBemMovelUsado refuses "00", but its "0" is left out of both lists
// because it is accepted without being written back.
INSTANTIATE_TEST_SUITE_P(
    Nfe, TabelasDeCodigos,
    ::testing::Values(T("TIndicadorPagamento", IndicadorPagamentoToStr, StrToIndicadorPagamento,
                        PorOrdem({"0", "1", "2", ""}), {"3", " 0"}),
                      T("TtpGuia", tpGuiaToStr, StrTotpGuia,
                        PorOrdem({"", "1", "2", "3", "4", "5", "6", "7"}), {"8", "01"}),
                      T("TcAtivSN", cAtivSNToStr, StrTocAtivSN,
                        PorOrdem({"", "01", "02", "03", "04", "90"}), {"5", "1"}),
                      T("TcIndOpCN", cIndOpCNToStr, StrTocIndOpCN,
                        PorOrdem({"", "1", "2", "3", "4", "5"}), {"6", "0"}),
                      T("TindBemMovelUsado", indBemMovelUsadoToStr, StrToindBemMovelUsado,
                        PorOrdem({"", "1", "2", "3"}), {"4", "00"}),
                      T("TtpIdentProd", tpIdentProdToStr, StrTotpIdentProd,
                        PorOrdem({"", "01", "02", "03", "04", "05", "90", "91", "99"}),
                        {"1", "06"})),
    [](const ::testing::TestParamInfo<Tabela>& info) { return std::string(info.param.nome); });

// "0" and "" both read as ibmuNenhum, which writes "". A row {0, "0"} would fail on the way back,
// hence the separate test.
TEST(CodigosNFe, UsedMovableGoodReadsZeroAsNotInformed) {
    EXPECT_EQ(StrToindBemMovelUsado("0"), TindBemMovelUsado::ibmuNenhum);
    EXPECT_EQ(StrToindBemMovelUsado(""), TindBemMovelUsado::ibmuNenhum);
    EXPECT_EQ(indBemMovelUsadoToStr(TindBemMovelUsado::ibmuNenhum), "");
}

}  // namespace
}  // namespace dfe::nfe
