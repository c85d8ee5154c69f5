/*
 * Checks the MDF-e code conversions against tables written out by hand, so that a changed code,
 * order or caption in the header's lists shows up as a failure. One parameterized test takes a
 * table at a time through the shared checker; the plain tests after it pin down the lookup rules,
 * the versions and the cases where a miss looks like a valid value.
 */
#include "transport/mdfe/library/conversions/core/conversao_mdfe.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "dfe/codes/core/tabela_codigos.h"
#include "transport/testing/tabelas_codigos_teste.h"

namespace transport::mdfe {
namespace {

using teste::Codigos;
using teste::Tabela;
using Par = teste::TabelaCodigos;

// The parameter is a whole table, so a type's table runs and fails as a test of its own.
class TabelasMDFe : public ::testing::TestWithParam<Par> {};

// Every row both ways, the code read in any letter case; the captions where there are; codes
// outside the table give the first row's value with the flag cleared; a member past the table
// writes the empty text.
TEST_P(TabelasMDFe, EveryRowBothWaysAndTheMiss) {
    const Par& t = GetParam();
    // One past the highest ordinal is the member that must write the empty text: the four modals
    // are 0 to 3, so 4 is tried.
    teste::ConferirTabela(t, teste::MaiorOrdinal(t) + 1,
                          [](const teste::LinhaCodigo& l, int valor, const QString& lido) {
                              // The value arrives as a plain number, since the checker serves
                              // different enumerations; the text that was read is printed on
                              // failure.
                              EXPECT_EQ(valor, l.ordinal) << lido.toStdString();
                          });
}

Par AltoDesempenho() {
    // The table over the core's indicator: tiSim (ordinal 0) "1", tiNao (1) empty; its first
    // row is tiSim, so "0" reads as tiSim with ok false.
    return Tabela("indAltoDesemp", IndAltoDesempToStr, StrToIndAltoDesemp,
                  {{0, "1", ""}, {1, "", ""}}, {"0", "2", "S"});
}

// A code's position in Codigos is its member's ordinal, so "99" stands for ordinal 4 of TComp. The
// last list holds codes that must miss, among them near ones such as "1" for "01". The empty text
// is listed as a miss only where the table has no empty row; for TtpValePed, TcategCombVeic and
// TtpAntecip it is a proper code.
INSTANTIATE_TEST_SUITE_P(
    Mdfe, TabelasMDFe,
    ::testing::Values(
        Tabela("TTpEmitenteMDFe", TpEmitenteToStr, StrToTpEmitente, Codigos({"1", "2", "3"}),
               {"0", "4", "", "01"}),
        Tabela("TModalMDFe", ModalToStr, StrToModal, Codigos({"1", "2", "3", "4"}),
               {"5", "01", ""}),
        Tabela("TTransportadorMDFe", TransportadorToStr, StrToTransportador,
               Codigos({"0", "1", "2", "3"}), {"4", "", "9"}),
        Tabela("TRspSegMDFe", RspSegToStr, StrToRspSeg,
               {{0, "1", "EMITENTE"}, {1, "2", "TOMADOR SERVICO"}}, {"0", "3", ""}, RspSegToTexto),
        Tabela("TCarga", CargaToStr, StrToCarga,
               Codigos({"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12"}),
               {"1", "13", "00", ""}),
        Tabela("TIndPag", IndPagToStr, StrToIndPag, Codigos({"0", "1"}), {"2", ""}),
        Tabela("TComp", CompToStr, StrToComp, Codigos({"01", "02", "03", "04", "99"}),
               {"05", "1", ""}),
        Tabela("TtpValePed", tpValePedToStr, StrTotpValePed, Codigos({"", "01", "02", "03", "04"}),
               {"05", "1"}),
        Tabela("TcategCombVeic", categCombVeicToStr, StrTocategCombVeic,
               Codigos({"", "02", "04", "06", "07", "08", "10", "11", "12", "13", "14"}),
               {"03", "05", "09", "01", "15"}),
        Tabela("TtpAntecip", tpAntecipToStr, StrTotpAntecip, Codigos({"", "0", "1", "2"}), {"3"}),
        AltoDesempenho()));

TEST(ConversaoMDFe, TheCasesTheLayoutCallsOut) {
    bool ok = true;
    // A miss returns the same member as the code "1" would, so only ok tells them apart.
    EXPECT_EQ(StrToModal(ok, "5"), TModalMDFe::moRodoviario);
    EXPECT_FALSE(ok);
    EXPECT_EQ(StrToModal(ok, "2"), TModalMDFe::moAereo);
    EXPECT_TRUE(ok);
    // Empty is a row of this table and not a miss, hence ok true.
    EXPECT_EQ(StrToIndAltoDesemp(ok, ""), TIndicador::tiNao);
    EXPECT_TRUE(ok);
    EXPECT_EQ(StrToIndAltoDesemp(ok, "1"), TIndicador::tiSim);
    EXPECT_TRUE(ok);
    EXPECT_EQ(StrToIndAltoDesemp(ok, "0"), TIndicador::tiSim);
    EXPECT_FALSE(ok);
    EXPECT_EQ(categCombVeicToStr(TcategCombVeic::tcVeicCom3Eixos), "04");
    // "03" falls in a gap of the categories and gives the first row, tcNenhum, whose own code is
    // empty.
    EXPECT_EQ(StrTocategCombVeic(ok, "03"), TcategCombVeic::tcNenhum);
    EXPECT_FALSE(ok);
    EXPECT_EQ(CompToStr(TComp::tcOutros), "99");
}

// The lookups under every pair: on writing, the last row of a value wins; on reading, the first
// row of a code, case ignored; a miss gives the first row's value.
TEST(ConversaoMDFe, TheTableLookupRules) {
    // Value 3 stands in two rows, and "b" and "B" are the same code once case is ignored, so the
    // first and the last match give different results.
    const dfe::TTabelaCodigos tabela(
        {{7, "A", "primeiro"}, {3, "b", "segundo"}, {3, "C", "ultimo"}, {5, "B", "outro"}});
    EXPECT_EQ(tabela.Codigo(3), "C");
    EXPECT_EQ(tabela.Texto(3), "ultimo");
    EXPECT_TRUE(tabela.Codigo(9).isEmpty());
    bool ok = false;
    // The row "b" with 3 comes before the row "B" with 5, so 3 is found although the other matches
    // the case exactly.
    EXPECT_EQ(tabela.Valor(ok, "B"), 3);
    EXPECT_TRUE(ok);
    EXPECT_EQ(tabela.Valor(ok, "a"), 7);
    EXPECT_TRUE(ok);
    EXPECT_EQ(tabela.Valor(ok, "x"), 7);
    EXPECT_FALSE(ok);
}

TEST(ConversaoMDFe, Versions) {
    EXPECT_EQ(VersaoMDFeToStr(TVersaoMDFe::ve100), "1.00");
    EXPECT_EQ(VersaoMDFeToStr(TVersaoMDFe::ve300), "3.00");
    // ve100 and ve300 are 0 and 1, so 2 is the first value outside the enumeration.
    EXPECT_TRUE(VersaoMDFeToStr(static_cast<TVersaoMDFe>(2)).isEmpty());
    EXPECT_EQ(VersaoMDFeToDbl(TVersaoMDFe::ve100), 1.0);
    EXPECT_EQ(VersaoMDFeToDbl(TVersaoMDFe::ve300), 3.0);
    EXPECT_EQ(VersaoMDFeToDbl(static_cast<TVersaoMDFe>(2)), 0.0);
    const struct {
        double numero;
        TVersaoMDFe versao;
        bool ok;
    } casos[] = {{1.0, TVersaoMDFe::ve100, true},  {3.0, TVersaoMDFe::ve300, true},
                 {3.1, TVersaoMDFe::ve100, false}, {0.0, TVersaoMDFe::ve100, false},
                 {2.0, TVersaoMDFe::ve100, false}, {3.0001, TVersaoMDFe::ve100, false}};
    for (const auto& c : casos) {
        // Starts as the opposite of the expected flag, so a call that left it unset would fail.
        bool ok = !c.ok;
        EXPECT_EQ(DblToVersaoMDFe(ok, c.numero), c.versao) << c.numero;
        EXPECT_EQ(ok, c.ok) << c.numero;
    }
}

TEST(ConversaoMDFe, TheModalVersionIsTheLayoutsForTheFourModals) {
    // Covers the modals by ordinal, 0 to 3; the 4 tried after the loop is the first one without a
    // code, and a valid version doesn't help it.
    for (int m = 0; m < 4; ++m) {
        const auto modal = static_cast<TModalMDFe>(m);
        EXPECT_EQ(VersaoModalMDFe(TVersaoMDFe::ve300, modal), "3.00") << m;
        EXPECT_EQ(VersaoModalMDFe(TVersaoMDFe::ve100, modal), "1.00") << m;
        EXPECT_TRUE(VersaoModalMDFe(static_cast<TVersaoMDFe>(2), modal).isEmpty()) << m;
    }
    EXPECT_TRUE(VersaoModalMDFe(TVersaoMDFe::ve300, static_cast<TModalMDFe>(4)).isEmpty());
}

}  // namespace
}  // namespace transport::mdfe
