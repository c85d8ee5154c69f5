/*
 * Checks the conversions between the NFS-e enumerations and their text codes, and the descriptions
 * of five of those enumerations. L and X wrap typed converters into functions over ordinals, so a
 * single parameterized body can serve unrelated enum types. The two suites differ in how a parser
 * refuses a text: the Lookup kind clears a bool and returns the first member, the Exata kind
 * throws dfe::EFxException with a fixed message. A code's position in its list is the member's
 * numeric value, so a list has to follow the enum's order from 0. The plain tests at the end pin
 * behaviour the tables don't show, such as blanks and punctuation.
 */
#include "nfse/library/model/core/conversao_nfse.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <vector>

#include "dfe/base/core/dfe_exception.h"

namespace nfse::library {
namespace {

using Codigos = std::vector<const char*>;

// One lookup-style enumeration seen through ordinals: the codes by ordinal as the layout
// lists them (nullptr for a member without a code).
struct Lookup {
    // Used only to identify the row in output; unlike Exata::nome, it is not compared with
    // anything.
    const char* nome;
    std::function<QString(int)> paraCodigo;  // empty when the type has no ToStr
    // Empty when the type has no parser; the bool receives whether the text was recognised.
    std::function<int(bool&, const QString&)> paraValor;
    // Taken from MemberCount, independently of the code list, so the two can be checked against
    // each other.
    int membros;
    Codigos codigos;
    // Include near misses here, such as a code without its leading zero or the number just past
    // the last code.
    std::vector<const char*> fora;  // texts that are no code
};

// E is deduced from the converters, but a nullptr argument blocks that deduction, so rows lacking
// one direction must spell out L<Type>. The default rejected texts include " 1" to show that
// blanks around a code are not trimmed.
template <typename E>
Lookup L(const char* nome, QString (*toStr)(E), E (*strTo)(bool&, const QString&), Codigos codigos,
         std::vector<const char*> fora = {" 1", "x", "99999"}) {
    Lookup l{nome, {}, {}, MemberCount<E>(), std::move(codigos), std::move(fora)};
    // The function stays empty for a missing converter; wrapping a null pointer would make the
    // test's emptiness check pass and the call crash.
    if (toStr)
        l.paraCodigo = [toStr](int i) { return toStr(static_cast<E>(i)); };
    if (strTo)
        l.paraValor = [strTo](bool& ok, const QString& s) {
            return static_cast<int>(strTo(ok, s));
        };
    return l;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Lookup;
// without it a failing row would not show its type name.
void PrintTo(const Lookup& l, std::ostream* os) {
    *os << l.nome;
}

// The first member with a code equal to the text (the layout's order decides).
int PrimeiroCom(const Codigos& codigos, const QString& s) {
    // Members with nullptr are skipped, while "" is an ordinary code that equals an empty or null
    // QString.
    for (std::size_t i = 0; i < codigos.size(); ++i) {
        if (codigos[i] && QString::fromUtf8(codigos[i]).compare(s, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    }
    // No ordinal is negative, so -1 can't match a parser result by accident.
    return -1;
}

class ConversaoLookup : public ::testing::TestWithParam<Lookup> {};

// Runs ordinal to code, then code to ordinal in three spellings, then the rejected texts. A
// direction the type lacks is skipped.
TEST_P(ConversaoLookup, EveryRowBothWaysCaseIgnoredAndUnknownGivesFirstMember) {
    const Lookup& t = GetParam();
    // Catches a member added to the enum but not to the list, or the reverse. The loop below is
    // bounded by the list, so it can go on after a mismatch.
    EXPECT_EQ(t.membros, static_cast<int>(t.codigos.size()));
    for (std::size_t i = 0; i < t.codigos.size(); ++i) {
        const int ordinal = static_cast<int>(i);
        // A nullptr code expects an empty text from the converter, since QString compares null and
        // empty as equal.
        const QString c = t.codigos[i] ? QString::fromUtf8(t.codigos[i]) : QString();
        if (t.paraCodigo) {
            EXPECT_EQ(t.paraCodigo(ordinal), c) << ordinal;
        }
        // A nullptr member can't be reached from a text, unlike one with "", which must parse back
        // to its own ordinal with ok set.
        if (!t.paraValor || !t.codigos[i])
            continue;
        // For "XML" this tries "XML", "xml" and "XML"; for digit codes the three texts are the
        // same.
        for (const QString& texto : {c, c.toLower(), c.toUpper()}) {
            // Starts at the opposite of the expected result, so a parser that never writes the
            // flag fails. The rejected texts below start from true for the same reason.
            bool ok = false;
            EXPECT_EQ(t.paraValor(ok, texto), PrimeiroCom(t.codigos, texto)) << t.codigos[i];
            EXPECT_TRUE(ok) << t.codigos[i];
        }
    }
    if (!t.paraValor)
        return;
    for (const char* texto : t.fora) {
        bool ok = true;
        // Ordinal 0 is also a valid answer, so only the flag tells a refusal from a match: for
        // TStatusNFSe both "1" and "4" give 0, but "4" clears ok.
        EXPECT_EQ(t.paraValor(ok, QString::fromUtf8(texto)), 0) << texto;
        EXPECT_FALSE(ok) << texto;
    }
}

// Codes "00".."nn" of the members in order.
Codigos DoisDigitos(int quantos) {
    // Static because the returned lists hold raw pointers into these strings, and the test
    // parameters outlive the call.
    static std::deque<QByteArray> guardados;  // its items never move
    Codigos c;
    for (int i = 0; i < quantos; ++i) {
        // Numbers run from 0 to quantos - 1: DoisDigitos(9) ends at "08", which is why "09" is
        // among the rejected texts of its row.
        guardados.push_back(QByteArray::number(i).rightJustified(2, '0'));
    }
    // The store grows with each call, so only its last quantos items belong to this one. If 9
    // strings are already stored, a call for 27 reads indexes 9 to 35.
    for (std::size_t i = guardados.size() - quantos; i < guardados.size(); ++i)
        c.push_back(guardados[i].constData());
    return c;
}

// Shared by TCST and TCSTPis, so both enums must keep the same order. The leading "" makes empty
// text a recognised value with ordinal 0, the same ordinal an unknown code such as "10" falls back
// to.
const Codigos kCST = {"",   "00", "01", "02", "03", "04", "05", "06", "07", "08", "09", "49",
                      "50", "51", "52", "53", "54", "55", "56", "60", "61", "62", "63", "64",
                      "65", "66", "67", "70", "71", "72", "73", "74", "75", "98", "99"};

// Where "" appears in the code list, empty text is a real member: in TmdPrestacao it is ordinal 6.
// Where it appears in the rejected list, as for TOperacao, it must clear ok. Moving it between the
// lists changes the contract being tested.
INSTANTIATE_TEST_SUITE_P(
    Nfse, ConversaoLookup,
    ::testing::Values(
        L("TStatusNFSe", StatusNFSeToStr, StrToStatusNFSe, {"1", "2", "3"}, {"", "0", "4"}),
        L("TTipoEmissao", TipoEmissaoToStr, StrToTipoEmissao, {"N", "C"}, {"", "X", "NC"}),
        L("TEmpreitadaGlobal", EmpreitadaGlobalToStr, StrToEmpreitadaGlobal, {"1", "2"}),
        L<TVersaoNTPadraoNacional>("TVersaoNTPadraoNacional", nullptr, StrToVersaoNTPadraoNacional,
                                   {"0", "009.1.01", "009.1.02"}, {"", "9.1.01", "009.1.03"}),
        L("TVersaoNFSe", VersaoNFSeToStr, StrToVersaoNFSe,
          {"1.00", "1.01", "1.02", "1.03", "2.00", "2.01", "2.02", "2.03", "2.04", "3.02"},
          {"", "1.0", "3.00", "1,01"}),
        L("TnfseFrete", FreteToStr, StrToFrete, {"0", "1"}, {"", "2"}),
        L("TnfseCanhoto", CanhotoToStr, StrToCanhoto, {"0", "1", "2"}, {"", "3"}),
        L("TRegRec", RegRecToStr, StrToRegRec,
          {"", "00", "02", "03", "04", "07", "08", "09", "11", "12"}, {"05", "0", "2", "10"}),
        L("TFrmRec", FrmRecToStr, StrToFrmRec, {"", "00", "01", "03", "04", "05", "06", "07"},
          {"02", "0", "08"}),
        L("TOperacao", OperacaoToStr, StrToOperacao, {"A", "B", "C", "D", "J"}, {"", "E", "AB"}),
        L("TUnidade", UnidadeToStr, StrToUnidade, {"1", "2", "3", "4", "5", "6", "7"},
          {"", "0", "8"}),
        L("TtpConsulta", tpConsultaToStr, StrTotpConsulta, {"1", "2", "3", "4", "5", "6", "7"},
          {"", "0", "8"}),
        L<TtpPeriodo>("TtpPeriodo", nullptr, StrTotpPeriodo, {"1", "2"}, {"", "3"}),
        L<TtpRetorno>("TtpRetorno", nullptr, StrTotpRetorno, {"XML", "PDF"}, {"", "JSON"}),
        L("TTipoLancamento", TipoLancamentoToStr, StrToTipoLancamento, {"N", "T", "P", "R", "C"},
          {"", "X"}),
        L("TtpEmit", tpEmitToStr, StrTotpEmit, {"1", "2", "3"}, {"", "0", "4"}),
        L("TOptanteSN", OptanteSNToStr, StrToOptanteSN, {"1", "2", "3"}, {"", "0", "4"}),
        L("TRegimeApuracaoSN", RegimeApuracaoSNToStr, StrToRegimeApuracaoSN, {"1", "2", "3"},
          {"", "0", "4"}),
        L("TcMotivo", cMotivoToStr, StrTocMotivo, {"01", "02", "03", "04", "05", "99"},
          {"", "1", "06"}),
        L("TmdPrestacao", mdPrestacaoToStr, StrTomdPrestacao, {"0", "1", "2", "3", "4", "5", ""},
          {"6", "00"}),
        L("TvincPrest", vincPrestToStr, StrTovincPrest, {"0", "1", "2", "3", "4", "5", "6", "9"},
          {"", "7", "8"}),
        L("TmecAFComexP", mecAFComexPToStr, StrTomecAFComexP, DoisDigitos(9), {"", "0", "09"}),
        L("TmecAFComexT", mecAFComexTToStr, StrTomecAFComexT, DoisDigitos(27), {"", "0", "27"}),
        L("TMovTempBens", MovTempBensToStr, StrToMovTempBens, {"0", "1", "2", "3"}, {"", "4"}),
        L("Tcateg", categToStr, StrTocateg, {"1", "2", "3", "4", "5"}, {"", "0", "6"}),
        L("Tobjeto", objetoToStr, StrToobjeto, {"1", "2", "3", "4", "5", "6"}, {"", "0", "7"}),
        L("TcategVeic", categVeicToStr, StrTocategVeic, DoisDigitos(11), {"", "0", "11"}),
        L("Trodagem", rodagemToStr, StrTorodagem, {"1", "2"}, {"", "3"}),
        L("TtribISSQN", tribISSQNToStr, StrTotribISSQN, {"1", "2", "3", "4"}, {"", "0", "5"}),
        L("TtpImunidade", tpImunidadeToStr, StrTotpImunidade, {"", "0", "1", "2", "3", "4", "5"},
          {"6", "00"}),
        L("TtpRetISSQN", tpRetISSQNToStr, StrTotpRetISSQN, {"1", "2", "3"}, {"", "0", "4"}),
        L("TtpBM", tpBMToStr, StrTotpBM, {"1", "2", "3", "4", ""}, {"0", "5"}),
        L("TtpSusp", tpSuspToStr, StrTotpSusp, {"", "1", "2"}, {"0", "3"}),
        L("TCST", CSTToStr, StrToCST, kCST, {"10", "48", "57", "68", "76", "97", "0"}),
        L("TCSTPis", CSTPisToStr, StrToCSTPis, kCST, {"10", "48", "57", "68", "76", "97", "0"}),
        L("TtpRetPisCofins", tpRetPisCofinsToStr, StrTotpRetPisCofins,
          {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ""}, {"10", "00"}),
        L("TindTotTrib", indTotTribToStr, StrToindTotTrib, {"0", "1"}, {"", "2"}),
        L("TambGer", ambGerToStr, StrToambGer, {"1", "2"}, {"", "3"}),
        L("TtpEmis", tpEmisToStr, StrTotpEmis, {"1", "2"}, {"", "3"}),
        L("TprocEmi", procEmiToStr, StrToprocEmi, {"1", "2", "3"}, {"", "4"}),
        L("TtpEvento", tpEventoToStr, StrTotpEvento,
          {"e101101", "e105102", "e101103", "e105104", "e105105", "e202201", "e203202", "e204203",
           "e205204", "e202205", "e203206", "e204207", "e205208", "e305101", "e305102", "e305103",
           nullptr},
          {"", "e", "110111", "e1011011"}),
        L("TNaoNIF", NaoNIFToStr, StrToNaoNIF, {"0", "1", "2", ""}, {"3", "00"}),
        L("TLocalPrestacao", LocalPrestacaoToStr, StrToLocalPrestacao, {"1", "2"}, {"", "0"}),
        L<TParamMunic>("TParamMunic", ParamMunicToStr, nullptr,
                       {"Aliquota", "HistoricoAliquota", "Convenio", "RegimesEspeciais",
                        "Retencoes", "Beneficios"})));

// One exact-style enumeration: codes by ordinal and the name its message carries.
struct Exata {
    // Must match the type name in the exception text exactly, as the expected message is built
    // from it.
    const char* nome;
    std::function<QString(int)> paraCodigo;
    std::function<int(const QString&)> paraValor;
    int membros;
    Codigos codigos;
    const char* mensagem;  // up to the text
    std::vector<const char*> fora;
};

// The strTo pointer must not be null, because it is wrapped without a check; only toStr may be
// left out. semAcento selects the message spelling without the accent, which two of the types use.
template <typename E>
Exata X(const char* nome, QString (*toStr)(E), E (*strTo)(const QString&), Codigos codigos,
        std::vector<const char*> fora, bool semAcento = false) {
    Exata x{nome, {}, {}, MemberCount<E>(), std::move(codigos), nullptr, std::move(fora)};
    if (toStr)
        x.paraCodigo = [toStr](int i) { return toStr(static_cast<E>(i)); };
    x.paraValor = [strTo](const QString& s) { return static_cast<int>(strTo(s)); };
    x.mensagem = semAcento ? "Valor string invalido para " : "Valor string inválido para ";
    return x;
}

void PrintTo(const Exata& x, std::ostream* os) {
    *os << x.nome;
}

class ConversaoExata : public ::testing::TestWithParam<Exata> {};

// Codes are tried only as written, since this kind of parser is expected to tell upper from lower
// case. No handler surrounds the first loop, so a listed code that raises fails the test.
TEST_P(ConversaoExata, EveryRowBothWaysAndAnyOtherTextRaisesWithItsMessage) {
    const Exata& t = GetParam();
    EXPECT_EQ(t.membros, static_cast<int>(t.codigos.size()));
    for (std::size_t i = 0; i < t.codigos.size(); ++i) {
        const QString c = QString::fromUtf8(t.codigos[i]);
        if (t.paraCodigo) {
            EXPECT_EQ(t.paraCodigo(static_cast<int>(i)), c) << i;
        }
        EXPECT_EQ(t.paraValor(c), static_cast<int>(i)) << t.codigos[i];
    }
    for (const char* texto : t.fora) {
        const QString s = QString::fromUtf8(texto);
        try {
            // Reaching the next statement means the text was accepted. That failure is not fatal,
            // so the remaining texts are still tried.
            t.paraValor(s);
            ADD_FAILURE() << "no error for '" << texto << "'";
        } catch (const dfe::EFxException& e) {
            // The refused text is echoed untouched, blanks included: for TfinNFSe and "3" the
            // whole message is "Valor string inválido para TfinNFSe: 3".
            EXPECT_EQ(e.Mensagem(), QString::fromUtf8(t.mensagem) + QString::fromUtf8(t.nome) +
                                        QStringLiteral(": ") + s)
                << texto;
        }
    }
}

// Builds the codes in ordinal order. Codes and ordinals agree up to 15 and then part: with 16
// absent, "17" is ordinal 16, "50" is 18 and "101" is 45.
Codigos NaturezaOperacao() {
    static std::vector<QByteArray> textos;
    // Filled once and kept static, because the returned list points into these strings.
    if (textos.empty()) {
        std::vector<int> n;
        // Both ends are included, so faixa(0, 15) adds 16 numbers.
        auto faixa = [&n](int a, int b) {
            for (int i = a; i <= b; ++i)
                n.push_back(i);
        };
        faixa(0, 15);
        n.insert(n.end(), {17, 18});
        faixa(50, 72);
        n.insert(n.end(), {78, 79, 81, 91});
        faixa(101, 119);
        n.push_back(121);
        faixa(200, 203);
        faixa(300, 302);
        n.insert(n.end(), {304, 305, 400, 401, 501, 511, 512, 515, 521, 522, 539, 541, 549, 551});
        faixa(601, 603);
        faixa(611, 613);
        n.insert(n.end(), {615, 616, 621, 622, 701, 702, 704, 705, 711, 712, 901,
                           902, 911, 912, 921, 931, 951, 952, 971, 981, 991});
        for (int i : n)
            textos.push_back(QByteArray::number(i));
        // The member without a number comes last: 113 numbers precede it, giving it ordinal 113
        // and the list 114 entries. Its constData() is an empty string, not a null pointer, so it
        // is also parsed back.
        textos.push_back(QByteArray());
    }
    // Pointers are collected only after the vector has stopped growing.
    Codigos c;
    for (const QByteArray& t : textos)
        c.push_back(t.constData());
    return c;
}

// The rejected texts show that nothing is normalised: "consultarnfserps" differs only in case, "1
// " only by a blank, and "00" only by a zero. The trailing true on two rows asks for the message
// without the accent.
INSTANTIATE_TEST_SUITE_P(
    Nfse, ConversaoExata,
    ::testing::Values(
        X("TnfseNaturezaOperacao", NaturezaOperacaoToStr, StrToNaturezaOperacao, NaturezaOperacao(),
          {"16", "01", " 1", "992", "x"}),
        X<TLogradouroLocalPrestacaoServico>("TLogradouroLocalPrestacaoServico", nullptr,
                                            StrToLogradouroLocalPrestacaoServico, {"1", "2"},
                                            {"", "0", "3"}),
        X("TcMotivoEmisTI", cMotivoEmisTIToStr, StrTocMotivoEmisTI, {"", "1", "2", "3", "4"},
          {"0", "5", " "}),
        X<TServicoAPIPadraoNacional>("TServicoAPIPadraoNacional", nullptr,
                                     StrToServicoAPIPadraoNacional,
                                     {"ConsultarNFSeRPS", "ConsultarNFSePorChave", "EnviarEvento",
                                      "ConsultarEvento", "ConsultarDFe", "ConsultarParam",
                                      "ObterDANFSE"},
                                     {"", "consultarnfserps", "ObterDanfse", "EnviarEvento "}),
        X("TIdLocalIncidencia", IdLocalIncidenciaToStr, StrToIdLocalIncidencia,
          {"0", "1", "2", "3", "4", "5", "6", "7"}, {"", "8", "00"}),
        X("TfinNFSe", finNFSeToStr, StrTofinNFSe, {"0", "1", "2"}, {"", " 1", "1 ", "3"}),
        X("TindDest", indDestToStr, StrToindDest, {"0", "1"}, {"", "2", " 0"}),
        X("TtipoChaveDFe", tipoChaveDFeToStr, StrTotipoChaveDFe, {"1", "2", "3", "9"},
          {"", "4", "09"}),
        X("TtpReeRepRes", tpReeRepResToStr, StrTotpReeRepRes, {"01", "02", "03", "04", "99"},
          {"", "1", "05"}),
        X("TtpAjusteBCLocImoveis", tpAjusteBCLocImoveisToStr, StrTotpAjusteBCLocImoveis,
          {"01", "02", "03", "04", "99"}, {"", "1", "05"}, true),
        X("TtpAjusteBC", tpAjusteBCToStr, StrTotpAjusteBC,
          {"2", "5", "6", "7", "8", "9", "99", "101", "102", "103", "104", "105", "199"},
          {"", "02", "1", "3", "106"}, true),
        X("TtpOperGovNFSe", tpOperGovNFSeToStr, StrTotpOperGovNFSe, {"", "1", "2", "3", "4", "5"},
          {"0", "6", " "})));

// Two different inputs, "0" and a blank text, lead to ifNao, which a table of one code per member
// can't express.
TEST(ConversaoNfse, IndFinalTakesABlankTextAsNoAndComparesOthersUntrimmed) {
    EXPECT_EQ(indFinalToStr(TindFinal::ifSim), "1");
    EXPECT_EQ(indFinalToStr(TindFinal::ifNao), "0");
    EXPECT_EQ(StrToindFinal(QStringLiteral("1")), TindFinal::ifSim);
    EXPECT_EQ(StrToindFinal(QStringLiteral("0")), TindFinal::ifNao);
    EXPECT_EQ(StrToindFinal(QStringLiteral("  ")), TindFinal::ifNao);
    EXPECT_EQ(StrToindFinal(QString()), TindFinal::ifNao);
    EXPECT_EQ(MemberCount<TindFinal>(), 2);
    // Blanks are forgiven only when there is nothing else in the text: "  " is accepted above, yet
    // " 1" and "1 " must raise.
    for (const char* texto : {"S", " 1", "1 ", "2"}) {
        try {
            StrToindFinal(QString::fromUtf8(texto));
            ADD_FAILURE() << texto;
        } catch (const dfe::EFxException& e) {
            EXPECT_EQ(e.Mensagem(),
                      QStringLiteral("Valor string inválido para TindFinal: ") + texto);
        }
    }
}

// After this reduction " e 101.101 " becomes "e101101" and matches. The table covers the other
// side: "e" has no digits left, and "e1011011" has one too many.
TEST(ConversaoNfse, EventKindKeepsOnlyTheDigitsAndPutsAnEInFront) {
    for (const char* texto : {"101101", "e101101", "E-101101", " e 101.101 "}) {
        bool ok = false;
        EXPECT_EQ(StrTotpEvento(ok, QString::fromUtf8(texto)), TtpEvento::teCancelamento) << texto;
        EXPECT_TRUE(ok) << texto;
    }
    bool ok = false;
    EXPECT_EQ(StrTotpEvento(ok, QStringLiteral("305103")), TtpEvento::teDesbloqueioPorOficio);
    EXPECT_TRUE(ok);
    // teNenhum is the member listed with nullptr in the table; both its code and its description
    // are empty.
    EXPECT_EQ(tpEventoToStr(TtpEvento::teNenhum), QString());
    EXPECT_EQ(tpEventoDescricao(TtpEvento::teNenhum), QString());
}

TEST(ConversaoNfse, TechnicalNoteVersionIsTrimmedBeforeTheLookup) {
    bool ok = false;
    EXPECT_EQ(StrToVersaoNTPadraoNacional(ok, QStringLiteral("  009.1.02 ")),
              TVersaoNTPadraoNacional::ntPN009v102);
    EXPECT_TRUE(ok);
    // The result is the first member, which is also the fallback, so the check of ok is what
    // proves that " 0" was recognised.
    EXPECT_EQ(StrToVersaoNTPadraoNacional(ok, QStringLiteral(" 0")),
              TVersaoNTPadraoNacional::ntPNNenhuma);
    EXPECT_TRUE(ok);
    // Other lookups keep the blanks: " 1" is no status.
    EXPECT_EQ(StrToStatusNFSe(ok, QStringLiteral(" 2")), TStatusNFSe::snNormal);
    EXPECT_FALSE(ok);
}

// Spot checks by enumerator name, which the ordinal-based table can't make: a list and an enum
// count could agree while a name stood at the wrong place.
TEST(ConversaoNfse, NatureOfOperationHasNoCode16AndAnEmptyLastMember) {
    EXPECT_EQ(MemberCount<TnfseNaturezaOperacao>(), 114);
    EXPECT_EQ(NaturezaOperacaoToStr(TnfseNaturezaOperacao::no101), "101");
    EXPECT_EQ(NaturezaOperacaoToStr(TnfseNaturezaOperacao::no17), "17");
    EXPECT_EQ(NaturezaOperacaoToStr(TnfseNaturezaOperacao::noNenhum), QString());
    EXPECT_EQ(StrToNaturezaOperacao(QString()), TnfseNaturezaOperacao::noNenhum);
    EXPECT_EQ(StrToNaturezaOperacao(QStringLiteral("991")), TnfseNaturezaOperacao::no991);
    EXPECT_EQ(static_cast<int>(TnfseNaturezaOperacao::no1), 1);
    EXPECT_THROW(StrToNaturezaOperacao(QStringLiteral("16")), dfe::EFxException);
}

// Both calls return regNenhum, and only ok separates an empty text, which is a code of this type,
// from the unknown "05".
TEST(ConversaoNfse, CollectionRegimeOfAnEmptyTextIsNoneAndOf05IsUnknown) {
    bool ok = false;
    EXPECT_EQ(StrToRegRec(ok, QString()), TRegRec::regNenhum);
    EXPECT_TRUE(ok);
    EXPECT_EQ(StrToRegRec(ok, QStringLiteral("05")), TRegRec::regNenhum);
    EXPECT_FALSE(ok);
    EXPECT_EQ(StrToTipoEmissao(ok, QStringLiteral("c")), TTipoEmissao::teContigenciaNFSe);
    EXPECT_TRUE(ok);
    // These two parsers throw on unknown text, yet an empty one is a listed code for them and must
    // return the member without raising.
    EXPECT_EQ(StrTocMotivoEmisTI(QString()), TcMotivoEmisTI::meNenhum);
    EXPECT_EQ(StrTotpOperGovNFSe(QString()), TtpOperGovNFSe::togNenhum);
}

struct Descricao {
    std::function<QString(int)> texto;
    // Written by hand in each case, not taken from MemberCount, so a new enum member has to be
    // added here as well.
    int membros;
    std::vector<const char*> textos;  // by ordinal
};

// The final entries "-" and "" of the last two cases are not in the description tables; they come
// from the fallback for an ordinal past the table's end.
TEST(ConversaoNfse, DescriptionsOfEveryMember) {
    const std::vector<Descricao> casos = {
        {[](int i) { return OptanteSNDescricao(static_cast<TOptanteSN>(i)); },
         3,
         {"Não", "MEI", "ME/EPP"}},
        {[](int i) { return ambGerDescricao(static_cast<TambGer>(i)); },
         2,
         {"Prefeitura", "Sistema Nacional"}},
        {[](int i) { return finNFSeDescricao(static_cast<TfinNFSe>(i)); },
         3,
         {"Regular", "Crédito", "Débito"}},
        {[](int i) { return tpRetPisCofinsDescricao(static_cast<TtpRetPisCofins>(i)); },
         11,
         {"PIS/COFINS/CSLL Não Retidos", "PIS/COFINS Retidos", "PIS/COFINS Não Retidos",
          "PIS/COFINS/CSLL Retidos", "PIS/COFINS Retidos, CSLL Não Retido",
          "PIS Retido, COFINS/CSLL Não Retido", "COFINS Retido, PIS/CSLL Não Retido",
          "PIS Não Retido, COFINS/CSLL Retidos", "PIS/COFINS Não Retidos, CSLL Retido",
          "COFINS Não Retido, PIS/CSLL Retidos", "-"}},
        {[](int i) { return tpEventoDescricao(static_cast<TtpEvento>(i)); },
         17,
         {"Cancelamento de NFS-e", "Cancelamento de NFS-e por Substituição",
          "Solicitação de Análise Fiscal para Cancelamento de NFS-e",
          "Cancelamento de NFS-e Deferido por Análise Fiscal",
          "Cancelamento de NFS-e Indeferido por Análise Fiscal",
          "Manifestação de NFS-e - Confirmação do Prestador",
          "Manifestação de NFS-e - Confirmação do Tomador",
          "Manifestação de NFS-e - Confirmação do Intermediário", "Confirmação Tácita",
          "Manifestação de NFS-e - Rejeição do Prestador",
          "Manifestação de NFS-e - Rejeição do Tomador",
          "Manifestação de NFS-e - Rejeição do Intermediário", "Anulação da Rejeição",
          "Cancelamento de NFS-e por Ofício", "Bloqueio de NFS-e por Ofício",
          "Desbloqueio de NFS-e por Ofício", ""}},
    };
    for (const auto& c : casos) {
        // Fatal on purpose: the loop below indexes textos up to membros and would read past the
        // end if the list were shorter.
        ASSERT_EQ(static_cast<int>(c.textos.size()), c.membros);
        for (int i = 0; i < c.membros; ++i)
            EXPECT_EQ(c.texto(i), QString::fromUtf8(c.textos[i])) << c.textos[i];
    }
}

}  // namespace
}  // namespace nfse::library
