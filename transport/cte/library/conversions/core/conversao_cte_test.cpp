/*
 * Checks the CT-e conversions against tables of expected codes written out by hand, so that a slip
 * in the header's lists cannot repeat itself here. Each family has a parameterized suite, and each
 * coded type is one parameter holding its conversions as functions on plain ints, its rows and
 * some codes that must be refused. Those suites work on ordinals; the plain tests at the end tie
 * member names to codes and cover the hand-written version functions.
 */
#include "transport/cte/library/conversions/core/conversao_cte.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "dfe/base/core/dfe_exception.h"
#include "transport/testing/tabelas_codigos_teste.h"

namespace transport::cte {
namespace {

using teste::Codigos;
using teste::Tabela;
using Lookup = teste::TabelaCodigos;

// The fixture is empty: all data comes from the parameter, so a broken table fails under its own
// test instance.
class TabelasLookup : public ::testing::TestWithParam<Lookup> {};

// Every row both ways, in any letter case; the texts where there are; codes outside the table
// give the first member with the flag cleared; a member past the table gives empty texts.
TEST_P(TabelasLookup, EveryRowBothWaysAndTheFallback) {
    const Lookup& t = GetParam();
    // The shared helper walks the rows. The callback compares the code the member writes, not the
    // ordinal read back, because ordinal 3 of TModeloCTe writes "57" and that reads as ordinal 0.
    // The text in lido only serves the failure message.
    teste::ConferirTabela(t, static_cast<int>(t.linhas.size()),
                          [&t](const teste::LinhaCodigo& l, int valor, const QString& lido) {
                              // A code held by two members reads as the first of them.
                              EXPECT_EQ(t.paraCodigo(valor), QString::fromUtf8(l.codigo))
                                  << lido.toStdString();
                          });
}

// Each code reads as the first member the table gives it (its own, unless an earlier member
// holds the same code, as moCTe before moCTeSimp).
TEST_P(TabelasLookup, EachCodeReadsAsTheFirstMemberHoldingIt) {
    const Lookup& t = GetParam();
    for (const teste::LinhaCodigo& l : t.linhas) {
        // The scan starts at the top of the table and stops at the first equal code. For "57" of
        // moCTeSimp that is row 0, so 0 is expected; for "64" it is the row itself, so 1 is.
        // Without the break the last holder would win and "57" would expect 3.
        int primeiro = l.ordinal;
        for (const teste::LinhaCodigo& antes : t.linhas) {
            if (QString::fromUtf8(antes.codigo) == QString::fromUtf8(l.codigo)) {
                primeiro = antes.ordinal;
                break;
            }
        }
        bool ok = false;
        // Only the ordinal is compared in this test.
        EXPECT_EQ(t.paraValor(ok, QString::fromUtf8(l.codigo)), primeiro) << l.codigo;
    }
}

// Each row gives ordinal, code and text; Codigos stands in where only the codes matter and numbers
// them by position. The next list holds codes that must not be found, many of them near misses: "
// 4.00" shows that blanks are not trimmed and "057" that digits are not read as a number. The
// empty code is among them only for types without an empty entry, so TtpFretamento and TCRT leave
// it out. The description function comes last and is omitted where no text is checked.
INSTANTIATE_TEST_SUITE_P(
    Cte, TabelasLookup,
    ::testing::Values(
        Tabela("TVersaoCTe", VersaoCTeToStr, StrToVersaoCTe, Codigos({"2.00", "3.00", "4.00"}),
               {"4", "4.0", "", " 4.00"}),
        Tabela("TModeloCTe", ModeloCTeToStr, StrToModeloCTe,
               {{0, "57", "CTe"}, {1, "64", "GTVe"}, {2, "67", "CTeOS"}, {3, "57", "CTeSimp"}},
               {"55", "", "057"}, ModeloCTeToPrefixo),
        Tabela("TFormaPagamento", FormaPagamentoToStr, StrToFormaPagamento,
               {{0, "0", "PAGO"}, {1, "1", "A PAGAR"}, {2, "2", "OUTROS"}}, {"3", ""},
               FormaPagamentoToDescricao),
        Tabela("TTipoCTe", TipoCTeToStr, StrToTipoCTe,
               {{0, "0", "NORMAL"},
                {1, "1", "COMPLEMENTO"},
                {2, "2", "ANULAÇÃO"},
                {3, "3", "SUBSTITUTO"},
                {4, "4", "GTVe"},
                {5, "5", "CTe Simplificado"},
                {6, "6", "CTe Simplificado Substituto"}},
               {"7", "", " 0"}, TipoCTeToDescricao),
        Tabela("TTipoServico", TipoServicoToStr, StrToTipoServico,
               {{0, "0", "NORMAL"},
                {1, "1", "SUBCONTRATAÇÃO"},
                {2, "2", "REDESPACHO"},
                {3, "3", "REDESP. INTERMEDIÁRIO"},
                {4, "4", "VINC. A MULTIMODAL"},
                {5, "6", "TRANSP. PESSOAS"},
                {6, "7", "TRANSP. VALORES"},
                {7, "8", "EXCESSO BAGAGEM"},
                {8, "9", "GTV"}},
               {"5", "10", ""}, TipoServicoToDescricao),
        Tabela("TRetira", RetiraToStr, StrToRetira, Codigos({"0", "1"}), {"2", ""}),
        Tabela("TTomador", TomadorToStr, StrToTomador,
               {{0, "0", "REMETENTE"},
                {1, "1", "EXPEDIDOR"},
                {2, "2", "RECEBEDOR"},
                {3, "3", "DESTINATARIO"},
                {4, "4", "OUTROS"}},
               {"5", ""}, TomadorToDescricao),
        Tabela("TLotacao", LotacaoToStr, StrToLotacao, Codigos({"0", "1"}), {"2"}),
        Tabela("TDirecao", DirecaoToStr, StrToDirecao, Codigos({"N", "L", "S", "O"}),
               {"X", "", "NO"}),
        Tabela("TTipoTrafego", TipoTrafegoToStr, StrToTipoTrafego, Codigos({"0", "1", "2", "3"}),
               {"4"}),
        Tabela("TTipoDataPeriodo", TipoDataPeriodoToStr, StrToTipoDataPeriodo,
               Codigos({"0", "1", "2", "3", "4", "-1"}), {"5", "", "1-"}),
        Tabela("TTipoHorarioIntervalo", TipoHorarioIntervaloToStr, StrToTipoHorarioIntervalo,
               Codigos({"0", "1", "2", "3", "4", "-1"}), {"5", ""}),
        Tabela("TTipoDocumento", TipoDocumentoToStr, StrToTipoDocumento,
               Codigos({"00", "10", "59", "65", "99"}), {"0", "55", ""}),
        Tabela("TTipoDocumentoAnterior", TipoDocumentoAnteriorToStr, StrToTipoDocumentoAnterior,
               Codigos({"00", "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11",
                        "12", "13", "99"}),
               {"14", "0", ""}),
        Tabela("TTipoPropriedade", TipoPropriedadeToStr, StrToTipoPropriedade, Codigos({"P", "T"}),
               {"X", ""}),
        Tabela("TTrafegoMutuo", TrafegoMutuoToStr, StrToTrafegoMutuo, Codigos({"1", "2"}), {"0"}),
        Tabela("TindNegociavel", indNegociavelToStr, StrToindNegociavel, Codigos({"0", "1"}),
               {"2"}),
        Tabela("TTipoVeiculo", TipoVeiculoToStr, StrToTipoVeiculo, Codigos({"0", "1"}), {"2"}),
        Tabela("TRspSeg", RspSegToStr, StrToRspSeg,
               {{0, "0", "REMETENTE"},
                {1, "1", "EXPEDIDOR"},
                {2, "2", "RECEBEDOR"},
                {3, "3", "DESTINATARIO"},
                {4, "4", "EMITENTE"},
                {5, "5", "TOMADOR SERVICO"}},
               {"6", ""}, RspSegToDescricao),
        Tabela("TEspecie", EspecieToStr, StrToEspecie, Codigos({"1", "2", "3", "4"}), {"0", "5"}),
        Tabela("TpInfManu", pInfManuToStr, StrTopInfManu,
               Codigos({"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12",
                        "13", "14", "15", "99"}),
               {"1", "16", ""}),
        Tabela("TpUniMed", pUniMedToStr, StrTopUniMed, Codigos({"1", "2", "3", "4", "5"}),
               {"0", "6"}),
        Tabela("TtpFretamento", tpFretamentoToStr, StrTotpFretamento, Codigos({"", "1", "2"}),
               {"0", "3"}),
        Tabela("TtpComp", tpCompToStr, StrTotpComp, Codigos({"1", "2", "3", "4", "5", "6"}),
               {"0", "7"}),
        Tabela("TtpNumerario", tpNumerarioToStr, StrTotpNumerario, Codigos({"1", "2"}), {"0", "3"}),
        Tabela("TCRT", CRTCTeToStr, StrToCRTCTe, Codigos({"", "1", "2", "3", "4"}), {"0", "5"}),
        Tabela("TtpMotivo", tpMotivoToStr, StrTotpMotivo,
               {{0, "1", "Não Encontrado"},
                {1, "2", "Recusa"},
                {2, "3", "Inexistente"},
                {3, "4", "Outro"}},
               {"0", "5", ""}, tpMotivoToDescricao),
        Tabela("TtpPrest", tpPrestToStr, StrTotpPrest, Codigos({"1", "2"}), {"0", "3", ""})));

// The indexed family: the code by ordinal, exact reading, and the raising message.
struct Indexada {
    // Has to be the type's exact name, since it is expected inside the raised message; it also
    // labels the parameter in test output.
    const char* nome;
    // Takes an int rather than the enumeration, so that types of different enumerations fit one
    // struct and an ordinal past the table can be tried.
    std::function<QString(int)> paraCodigo;
    // Has no flag: a refused code leaves this function as an exception.
    std::function<int(const QString&)> paraValor;
    // The position in this list is the ordinal expected for the code.
    std::vector<const char*> codigos;
    // Each of these has to raise; "" belongs here only if the type has no empty code.
    std::vector<const char*> invalidos;
};

// Builds a parameter from a type's two conversions. E is deduced from both function pointers, so
// pairing the writer of one type with the reader of another does not compile.
template <typename E>
Indexada I(const char* nome, QString (*toStr)(E), E (*strTo)(const QString&),
           std::vector<const char*> codigos, std::vector<const char*> invalidos) {
    // The lambdas hold the function pointers by value, so they stay valid after this function
    // returns.
    return {nome, [toStr](int i) { return toStr(static_cast<E>(i)); },
            [strTo](const QString& s) { return static_cast<int>(strTo(s)); }, std::move(codigos),
            std::move(invalidos)};
}

// GoogleTest finds this overload through the namespace of Indexada, so the two have to stay
// together; without it a failure would show the struct as raw bytes.
void PrintTo(const Indexada& t, std::ostream* os) {
    *os << t.nome;
}

// A suite of its own, because these readers raise where the lookup ones clear a flag.
class TabelasIndexadas : public ::testing::TestWithParam<Indexada> {};

TEST_P(TabelasIndexadas, CodesByOrdinalExactReadingAndTheMessage) {
    const Indexada& t = GetParam();
    // Both directions are checked at each position. For TtpContratacao, position 1 has to write
    // "0", and "0" has to read back as 1, not 0.
    for (int i = 0; i < static_cast<int>(t.codigos.size()); ++i) {
        EXPECT_EQ(t.paraCodigo(i), QString::fromUtf8(t.codigos[i])) << i;
        EXPECT_EQ(t.paraValor(QString::fromUtf8(t.codigos[i])), i) << t.codigos[i];
    }
    // The list's size is the first ordinal past the table, 2 for TModeloNF. The writer answers it
    // with an empty text and does not raise, unlike the reader.
    EXPECT_TRUE(t.paraCodigo(static_cast<int>(t.codigos.size())).isEmpty());
    for (const char* codigo : t.invalidos) {
        // A plain try block is used because the message matters as well as the exception type.
        try {
            t.paraValor(QString::fromUtf8(codigo));
            // Reached only when the code was accepted; the failure is recorded and the loop goes
            // on to the next code.
            ADD_FAILURE() << "accepted " << codigo;
        } catch (const dfe::EFxException& e) {
            // The message names the type and repeats the refused text unchanged, so for "" it ends
            // right after the colon and the blank.
            EXPECT_EQ(e.Mensagem(),
                      QStringLiteral("Valor string inválido para %1: %2")
                          .arg(QString::fromLatin1(t.nome), QString::fromUtf8(codigo)));
        }
    }
}

// "1" against "01" and " 01" against "01" show that this family neither pads nor trims; for
// TclassDuto, "" is a code but " " is not.
INSTANTIATE_TEST_SUITE_P(
    Cte, TabelasIndexadas,
    ::testing::Values(
        I("TModeloNF", ModeloNFToStr, StrToModeloNF, {"01", "04"}, {"1", "", "02", " 01"}),
        I("TclassDuto", classDutoToStr, StrToclassDuto, {"", "1", "2", "3"}, {"0", "4", " "}),
        // The published pipeline layout: 0 point to point, 1 entry, 2 exit.
        I("TtpContratacao", tpContratacaoToStr, StrTotpContratacao, {"", "0", "1", "2"},
          {"3", " "})));

// Names the members themselves, which the tables above cannot do: two members swapped in a list
// would keep every ordinal and code there but fail here.
TEST(ConversoesCTe, EdgeCasesOfTheLayout) {
    bool ok = false;
    EXPECT_EQ(StrToTipoCTe(ok, "3"), TTipoCTe::tcSubstituto);
    EXPECT_TRUE(ok);
    // ok is still true from the read above, so the false below shows that the reader cleared it.
    EXPECT_EQ(StrToTipoCTe(ok, "7"), TTipoCTe::tcNormal);
    EXPECT_FALSE(ok);
    EXPECT_EQ(StrToDirecao(ok, "n"), TDirecao::drNorte);
    EXPECT_TRUE(ok);
    // "5" is a gap in the codes. Treating the text as an ordinal would give tsTranspPessoas, which
    // is ordinal 5.
    EXPECT_EQ(StrToTipoServico(ok, "5"), TTipoServico::tsNormal);
    EXPECT_FALSE(ok);
    EXPECT_EQ(TipoServicoToStr(TTipoServico::tsTranspPessoas), "6");
    EXPECT_EQ(ModeloCTeToStr(TModeloCTe::moCTeSimp), "57");
    // Writing and reading moCTeSimp does not return to it: "57" reads as moCTe with ok true, so
    // the code alone cannot tell the two models apart.
    EXPECT_EQ(StrToModeloCTe(ok, "57"), TModeloCTe::moCTe);
    EXPECT_TRUE(ok);
    EXPECT_EQ(TipoDataPeriodoToStr(TTipoDataPeriodo::tdNaoInformado), "-1");
    EXPECT_TRUE(CRTCTeToStr(TCRT::crtNenhum).isEmpty());
    EXPECT_TRUE(tpFretamentoToStr(TtpFretamento::tfNenhum).isEmpty());
    EXPECT_TRUE(classDutoToStr(TclassDuto::tcdNenhum).isEmpty());
    EXPECT_TRUE(tpContratacaoToStr(TtpContratacao::tcNenhum).isEmpty());
    // In the indexed family the empty code is accepted in the same way, only without a flag to
    // look at.
    EXPECT_EQ(StrToclassDuto(""), TclassDuto::tcdNenhum);
    // The empty first code of a lookup table is a found code.
    EXPECT_EQ(StrToCRTCTe(ok, ""), TCRT::crtNenhum);
    EXPECT_TRUE(ok);
    EXPECT_EQ(StrTotpFretamento(ok, ""), TtpFretamento::tfNenhum);
    EXPECT_TRUE(ok);
    EXPECT_EQ(pInfManuToStr(TpInfManu::imPI967), "12");
    EXPECT_EQ(StrTopInfManu(ok, "12"), TpInfManu::imPI967);
    try {
        // The code without its leading zero has to raise, so the next line runs only if it was
        // accepted.
        StrToModeloNF("1");
        ADD_FAILURE();
    } catch (const dfe::EFxException& e) {
        EXPECT_EQ(e.Mensagem(), "Valor string inválido para TModeloNF: 1");
    }
}

// Covers the three hand-written version functions, the number in both directions and then the
// version of the modal.
TEST(ConversoesCTe, Versions) {
    EXPECT_EQ(VersaoCTeToDbl(TVersaoCTe::ve200), 2.0);
    EXPECT_EQ(VersaoCTeToDbl(TVersaoCTe::ve300), 3.0);
    EXPECT_EQ(VersaoCTeToDbl(TVersaoCTe::ve400), 4.0);
    const std::pair<double, TVersaoCTe> achados[] = {
        {2, TVersaoCTe::ve200}, {3, TVersaoCTe::ve300}, {4, TVersaoCTe::ve400}};
    for (const auto& [numero, versao] : achados) {
        // Starts as false, so true below can only come from the call; the next loop starts from
        // true for the same reason.
        bool ok = false;
        EXPECT_EQ(DblToVersaoCTe(ok, numero), versao) << numero;
        EXPECT_TRUE(ok) << numero;
    }
    // 3.1 and 4.1 show that a number is neither rounded nor cut to a known version.
    for (double outro : {4.1, 0.0, 3.1, 1.0}) {
        bool ok = true;
        EXPECT_EQ(DblToVersaoCTe(ok, outro), TVersaoCTe::ve200) << outro;
        EXPECT_FALSE(ok) << outro;
    }

    EXPECT_EQ(VersaoModalToStr(TVersaoCTe::ve400, TModal::mdRodoviario), "4.00");
    EXPECT_EQ(VersaoModalToStr(TVersaoCTe::ve200, TModal::mdAereo), "2.00");
    EXPECT_EQ(VersaoModalToStr(TVersaoCTe::ve300, TModal::mdMultimodal), "3.00");
    // Ordinals 0 to 5 are the modals that have a code, and the version written does not depend on
    // which one it is.
    for (int m = 0; m < 6; ++m)
        EXPECT_EQ(VersaoModalToStr(TVersaoCTe::ve400, static_cast<TModal>(m)), "4.00") << m;
    // 6 is the first ordinal without a modal; the result is empty although the version is a valid
    // one.
    EXPECT_TRUE(VersaoModalToStr(TVersaoCTe::ve400, static_cast<TModal>(6)).isEmpty());
    EXPECT_TRUE(VersaoModalToStr(TVersaoCTe::ve300, static_cast<TModal>(200)).isEmpty());
}

}  // namespace
}  // namespace transport::cte
