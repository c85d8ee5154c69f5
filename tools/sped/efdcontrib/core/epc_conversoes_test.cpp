/*
 * Checks the text each enumeration value turns into and the two readings that go the other way.
 * The first test runs one data table through small adapters that turn an ordinal into a typed
 * value; the others pin the situation tables, the messages of the refusals and the exact reading
 * of account texts. Expected codes are matched by ordinal, so moving a member of an enumeration
 * without its code, or the reverse, shows up here as a wrong code.
 */
#include "tools/sped/efdcontrib/core/epc_conversoes.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tools/sped/testing/impressao_qt.h"

namespace tools::sped::efdcontrib {
namespace {

// One row of the code table. The type name serves the failure messages alone; the expected codes
// stand in ordinal order, so the position in the list is the value being converted.
struct TabelaCodigos {
    const char* tipo;
    // Written by hand in each row, since C++ cannot count the members of an enumeration. A new
    // member needs this number raised and its code added at the same position.
    int valores;  // the number of values of the enumeration
    // Takes a plain ordinal, which hides the enumeration type and lets rows of different types
    // share one vector.
    std::function<QString(int)> codigo;
    std::vector<const char*> esperado;
};

// Adapts a conversion that has a name of its own. E is deduced from the function's parameter, so
// the row need not repeat the type.
template <class E>
std::function<QString(int)> Por(QString (*f)(E)) {
    return [f](int v) { return f(static_cast<E>(v)); };
}
// Adapts the overloaded Codigo. The bare name does not tell which overload is meant, so E is given
// explicitly and the cast inside the lambda selects it.
template <class E>
std::function<QString(int)> PorCodigo() {
    return [](int v) { return Codigo(static_cast<E>(v)); };
}

// Every value of every enumeration writes the code of the published layout.
TEST(EpcConversoes, EveryValueWritesItsCode) {
    // Codes are not always the ordinal: vlVersao101 and vlVersao200 (1 and 2) both expect "002",
    // and ordinal 6 of TFxCodCred expects "108" because "107" is not in the list.
    const std::vector<TabelaCodigos> tabelas = {
        {"TFxVersaoLeiaute",
         7,
         Por(&CodVerParaTexto),
         {"001", "002", "002", "003", "004", "005", "006"}},
        {"TFxTipoEscrit", 2, PorCodigo<TFxTipoEscrit>(), {"0", "1"}},
        {"TFxIndSitEsp", 6, PorCodigo<TFxIndSitEsp>(), {"0", "1", "2", "3", "4", ""}},
        {"TFxIndNatPJ", 7, PorCodigo<TFxIndNatPJ>(), {"00", "01", "02", "03", "04", "05", ""}},
        {"TFxIndAtiv", 6, PorCodigo<TFxIndAtiv>(), {"0", "1", "2", "3", "4", "9"}},
        {"TFxCodIncTrib", 3, PorCodigo<TFxCodIncTrib>(), {"1", "2", "3"}},
        {"TFxIndAproCred", 2, PorCodigo<TFxIndAproCred>(), {"1", "2"}},
        {"TFxCodTipoCont", 2, PorCodigo<TFxCodTipoCont>(), {"1", "2"}},
        {"TFxIndRegCum", 3, PorCodigo<TFxIndRegCum>(), {"1", "2", "9"}},
        {"TFxTipoItem",
         12,
         PorCodigo<TFxTipoItem>(),
         {"00", "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "99"}},
        {"TFxIndPgto", 4, PorCodigo<TFxIndPgto>(), {"0", "1", "9", ""}},
        {"TFxNatBcCred",
         19,
         Por(&NatBcCredParaTexto),
         {"", "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "13", "14",
          "15", "16", "17", "18"}},
        {"TFxIndOrigCred", 3, Por(&IndOrigCredParaTexto), {"0", "1", ""}},
        {"TFxIdentBemImob", 6, Por(&IdentBemImobParaTexto), {"01", "03", "04", "05", "06", "99"}},
        {"TFxIndUtilBemImob", 4, Por(&IndUtilBemImobParaTexto), {"1", "2", "3", "9"}},
        {"TFxIndNrParc", 6, Por(&IndNrParcParaTexto), {"1", "2", "3", "4", "5", "9"}},
        {"TFxIndFrt", 7, Por(&IndFrtParaTexto), {"0", "1", "2", "3", "4", "9", ""}},
        {"TFxOrigemProcesso", 4, Por(&OrigemProcessoParaTexto), {"1", "3", "9", ""}},
        {"TFxApuracaoIPI", 3, PorCodigo<TFxApuracaoIPI>(), {"0", "1", ""}},
        {"TFxCodSitF", 3, Por(&CodSitFParaTexto), {"00", "02", "99"}},
        {"TFxNaturezaFrtContratado",
         7,
         PorCodigo<TFxNaturezaFrtContratado>(),
         {"0", "1", "2", "3", "4", "5", "9"}},
        {"TFxNaturezaConta",
         6,
         PorCodigo<TFxNaturezaConta>(),
         {"01", "02", "03", "04", "05", "09"}},
        {"TFxCstIpi",
         15,
         Por(&CstIpiParaTexto),
         {"00", "01", "02", "03", "04", "05", "49", "50", "51", "52", "53", "54", "55", "99", ""}},
        {"TFxCstPisCofins",
         8,
         Por(&CstPisCofinsParaTexto),
         {"01", "06", "07", "08", "09", "49", "99", ""}},
        {"TFxIndCodIncidencia",
         13,
         PorCodigo<TFxIndCodIncidencia>(),
         {"", "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12"}},
        {"TFxIndCTA", 2, PorCodigo<TFxIndCTA>(), {"S", "A"}},
        {"TFxIndEscrituracao", 2, PorCodigo<TFxIndEscrituracao>(), {"1", "2"}},
        {"TFxCodAj", 9, PorCodigo<TFxCodAj>(), {"01", "02", "03", "04", "05", "06", "", "", ""}},
        {"TFxNatCredDesc", 4, PorCodigo<TFxNatCredDesc>(), {"01", "02", "03", "04"}},
        {"TFxCodCred", 26, PorCodigo<TFxCodCred>(), {"101", "102", "103", "104", "105", "106",
                                                     "108", "109", "199", "201", "202", "203",
                                                     "204", "205", "206", "208", "299", "301",
                                                     "302", "303", "304", "305", "306", "307",
                                                     "308", "399"}},
        {"TFxIndTipCoop", 7, Por(&IndTipCoopParaTexto), {"01", "02", "03", "04", "05", "06", "99"}},
        {"TFxIndRec",
         10,
         PorCodigo<TFxIndRec>(),
         {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}},
        {"TFxCodCont",
         14,
         Por(&CodContParaTexto),
         {"01", "02", "03", "04", "31", "32", "51", "52", "53", "54", "70", "71", "72", "99"}},
        {"TFxIndNatRetFonte",
         6,
         PorCodigo<TFxIndNatRetFonte>(),
         {"01", "02", "03", "04", "05", "99"}},
        {"TFxIndOrigemDiversas",
         5,
         PorCodigo<TFxIndOrigemDiversas>(),
         {"01", "02", "03", "04", "99"}},
        {"TFxInd_Rec", 6, PorCodigo<TFxInd_Rec>(), {"01", "02", "03", "04", "05", "99"}},
        {"TFxTabCodAjBaseCalcContrib",
         6,
         Por(&TabCodAjBaseCalcContribParaTexto),
         {"01", "02", "21", "25", "41", "42"}},
        {"TFxIndicadorApropAjuste", 3, Por(&IndicadorApropAjusteParaTexto), {"01", "02", "03"}},
    };
    for (const TabelaCodigos& t : tabelas) {
        // Guards the indexing below: a row with fewer codes than values would read past the end of
        // the list. ASSERT leaves the whole test, so the rows after a bad one are not checked in
        // that run.
        ASSERT_EQ(static_cast<int>(t.esperado.size()), t.valores) << t.tipo;
        for (int v = 0; v < t.valores; ++v) {
            // The type and the ordinal go into the message, as one line of code serves all the
            // rows.
            EXPECT_EQ(t.codigo(v), QString::fromLatin1(t.esperado[v])) << t.tipo << " " << v;
        }
    }
}

// The PIS and COFINS situations share one table of 34 codes; the ICMS table has 122, with
// five codes standing twice.
TEST(EpcConversoes, SituationTables) {
    // The picks sit around the places where the codes jump: ordinal 9 writes "49", 16 writes "56",
    // 17 writes "60" and 31 writes "98".
    EXPECT_EQ(CstPisParaTexto(stpisValorAliquotaNormal), "01");
    EXPECT_EQ(CstPisParaTexto(stpisOutrasOperacoesSaida), "49");
    EXPECT_EQ(CstPisParaTexto(stpisOperCredRecTribENaoTribMercIntEExportacao), "56");
    EXPECT_EQ(CstPisParaTexto(stpisCredPresAquiExcRecTribMercInt), "60");
    EXPECT_EQ(CstPisParaTexto(stpisOutrasOperacoesEntrada), "98");
    EXPECT_EQ(CstPisParaTexto(stpisOutrasOperacoes), "99");
    EXPECT_EQ(CstPisParaTexto(stpisNenhum), "");
    EXPECT_EQ(CstCofinsParaTexto(stcofinsOperAquiPorST), "75");
    // Pins the length of the shared list: the empty situation comes last, so 33 here means 34
    // members.
    EXPECT_EQ(static_cast<int>(stcofinsNenhum), 33);

    EXPECT_EQ(CstIcmsParaTexto(sticmsNenhum), "");
    // Ordinals 1 to 99 run in groups of eleven, one group per first digit. Ordinal 34 is 1 + 3 *
    // 11 and opens the group of "300"; 99 is 1 + 8 * 11 + 10, the last of the group of "890".
    EXPECT_EQ(CstIcmsParaTexto(1), "000");
    EXPECT_EQ(CstIcmsParaTexto(11), "090");
    EXPECT_EQ(CstIcmsParaTexto(34), "300");
    EXPECT_EQ(CstIcmsParaTexto(99), "890");
    EXPECT_EQ(CstIcmsParaTexto(100), "101");
    // The same code as ordinal 34, so a code read back from a file does not identify one ordinal.
    EXPECT_EQ(CstIcmsParaTexto(106), "300");
    EXPECT_EQ(CstIcmsParaTexto(109), "900");
    EXPECT_EQ(CstIcmsParaTexto(110), "002");
    EXPECT_EQ(CstIcmsParaTexto(kQuantidadeCstIcms - 1), "261");
    // The valid ordinals are 0 to 121; the quantity itself is the first one refused.
    EXPECT_THROW(CstIcmsParaTexto(kQuantidadeCstIcms), EFxSPEDPisCofinsException);
    EXPECT_THROW(CstPisParaTexto(static_cast<TFxCstPis>(34)), EFxSPEDPisCofinsException);
}

// The conversions that refuse a value beyond their type say which type.
TEST(EpcConversoes, RefusalsNameTheType) {
    // A call expected to fail, wrapped so that its result is dropped, with the full message it
    // must raise.
    struct Caso {
        std::function<void()> chamar;
        const char* mensagem;
    };
    // The casts use the first ordinal after the last member, such as 7 for a type that ends at 6.
    // These numbers still fit the bits the enumeration needs, which keeps the cast defined in C++;
    // a much larger number would not.
    const Caso casos[] = {
        {[] { CodVerParaTexto(static_cast<TFxVersaoLeiauteSPEDContribuicoes>(7)); },
         "Valor informado inválido para ser convertido em TFxCodVer"},
        {[] { CodSitFParaTexto(static_cast<TFxCodSitF>(3)); },
         "Valor informado inválido para ser convertido em TFxCodSitF"},
        {[] { CodContParaTexto(static_cast<TFxCodCont>(14)); },
         "Valor informado inválido para ser convertido em TFxCodCont"},
        {[] { IndTipCoopParaTexto(static_cast<TFxIndTipCoop>(7)); },
         "Valor informado inválido para ser convertido em TFxIndTipCoop"},
        {[] { TabCodAjBaseCalcContribParaTexto(static_cast<TFxTabCodAjBaseCalcContrib>(6)); },
         "Valor informado inválido para ser convertido em TFxTabCodAjBaseCalcContrib"},
        {[] { IndicadorApropAjusteParaTexto(static_cast<TFxIndicadorApropAjuste>(3)); },
         "Valor informado inválido para ser convertido em TFxIndicadorApropAjuste"},
        {[] { TextoParaIndCTA(QStringLiteral(" S")); },
         "Valor informado [ S] deve estar entre (S e A)"},
        {[] { TextoParaNaturezaConta(QStringLiteral("06")); },
         "Valor informado [06] deve estar entre (01,02,03,04,05 e 09)"},
    };
    for (const Caso& c : casos) {
        try {
            c.chamar();
            // Reached when the call returns normally. The failure is recorded and the loop goes on
            // to the next case.
            ADD_FAILURE() << c.mensagem;
        } catch (const EFxSPEDPisCofinsException& e) {
            // The messages hold accented letters, hence UTF-8 here, while the codes of the first
            // test are plain ASCII.
            EXPECT_EQ(e.Mensagem(), QString::fromUtf8(c.mensagem));
        }
    }
    // The counterpart of the refusals: this conversion gives an empty text for a value beyond its
    // type and does not raise.
    EXPECT_EQ(IdentBemImobParaTexto(static_cast<TFxIdentBemImob>(6)), "");
    EXPECT_EQ(OrdinalDoisDigitos(sdfCancelado), "02");
    EXPECT_EQ(OrdinalParaTexto(indRepReceitaNaoAuferida), "2");
}

// Reading neither folds case nor pads: "s" is not "S", and "9" is not "09".
TEST(EpcConversoes, ChartOfAccountsTextsReadExactly) {
    EXPECT_EQ(TextoParaIndCTA(QStringLiteral("S")), indCTASintetica);
    EXPECT_EQ(TextoParaIndCTA(QStringLiteral("A")), indCTAnalitica);
    EXPECT_THROW(TextoParaIndCTA(QStringLiteral("s")), EFxSPEDPisCofinsException);
    EXPECT_EQ(TextoParaNaturezaConta(QStringLiteral("01")), ncgAtivo);
    EXPECT_EQ(TextoParaNaturezaConta(QStringLiteral("09")), ncgOutras);
    EXPECT_THROW(TextoParaNaturezaConta(QStringLiteral("9")), EFxSPEDPisCofinsException);
}

}  // namespace
}  // namespace tools::sped::efdcontrib
