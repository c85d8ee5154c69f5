// The item editor's enabling tables and the quick text of the document searches, as tables.
#include "invoicing/editor/core/habilitacao_item_nfsaida.h"
#include "invoicing/editor/core/termo_busca_documento.h"

#include <gtest/gtest.h>

namespace invoicing {
namespace {

// Each row packs the flags into a string of ones and zeros, so a failure shows at once which
// position differs.
TEST(HabilitacaoItemNFSaida, TheCSTOpensAndClearsItsFields) {
    // Base %, rate, ICMS base/value, ST, ST base/value, desoneration | 100 %, zero ICMS,
    // zero ST, clear desoneration.
    struct {
        const char* Cst;
        const char* Abre;
        const char* Efeito;
    } casos[] = {
        {"00", "010000", "1011"}, {"10", "010100", "1001"}, {"20", "110001", "0010"},
        {"30", "000100", "0101"}, {"40", "000001", "0110"}, {"41", "000001", "0110"},
        {"50", "000001", "0110"}, {"51", "000001", "0110"}, {"60", "000010", "0111"},
        {"70", "110101", "0000"}, {"90", "111111", "0010"},
    };
    for (const auto& c : casos) {
        const auto h = HabilitacaoCST(c.Cst);
        const auto e = EfeitoCST(c.Cst);
        // A bool prints as 1 or 0, and each arg call fills the lowest marker left, so the order of
        // the calls fixes the positions. CST 20 gives 110001: base %, rate and desoneration open.
        const QString abre = QString("%1%2%3%4%5%6")
                                 .arg(h.PercentualBase)
                                 .arg(h.Aliquota)
                                 .arg(h.BaseValorICMS)
                                 .arg(h.ST)
                                 .arg(h.BaseValorST)
                                 .arg(h.Desoneracao);
        // CST 20 gives 0010 here: it is in neither ICMS list, is missing from the ST list, which
        // clears ST, and keeps its desoneration.
        const QString efeito = QString("%1%2%3%4")
                                   .arg(e.BaseCem)
                                   .arg(e.ZerarICMS)
                                   .arg(e.ZerarST)
                                   .arg(e.LimparDesoneracao);
        EXPECT_EQ(abre, QString::fromLatin1(c.Abre)) << c.Cst;
        EXPECT_EQ(efeito, QString::fromLatin1(c.Efeito)) << c.Cst;
    }
}

TEST(HabilitacaoItemNFSaida, CSOSNIPIAndPISCOFINS) {
    struct {
        const char* Csosn;
        // Mei is an input, the other three are expected results. Code 101 appears with both values
        // of Mei to show that the flag alone closes the credit.
        bool Mei, Credito, ICMS, ST;
    } csosn[] = {
        {"101", false, true, false, false},  {"101", true, false, false, false},
        {"201", false, true, false, true},   {"202", false, false, false, true},
        {"102", false, false, false, false}, {"900", false, false, true, true},
    };
    for (const auto& c : csosn) {
        const auto h = HabilitacaoCSOSN(c.Csosn, c.Mei);
        EXPECT_EQ(h.Credito, c.Credito) << c.Csosn << c.Mei;
        EXPECT_EQ(h.ICMS, c.ICMS) << c.Csosn;
        EXPECT_EQ(h.ST, c.ST) << c.Csosn;
    }
    // The rows take both ends of each clearing range. 05 falls between them and neither opens nor
    // clears, while an empty code opens nothing but still clears.
    struct {
        const char* Situacao;
        bool Abre, Limpa;
    } ipi[] = {{"00", true, false}, {"01", false, true}, {"04", false, true}, {"05", false, false},
               {"49", true, false}, {"50", true, false}, {"51", false, true}, {"55", false, true},
               {"99", true, false}, {"", false, true}};
    for (const auto& c : ipi) {
        EXPECT_EQ(HabilitacaoIPI(c.Situacao), c.Abre) << c.Situacao;
        EXPECT_EQ(IPILimpaBaseAliquota(c.Situacao), c.Limpa) << c.Situacao;
    }
    // The three answers are independent: 04 and 06 clear and also require the nature, 05 requires
    // it without clearing, and 07 clears without requiring it. 49 answers no to all three, though
    // the IPI rule opens its fields for it.
    struct {
        const char* Situacao;
        bool Abre, Limpa, Natureza;
    } pis[] = {{"01", true, false, false}, {"02", true, false, true},  {"03", false, false, true},
               {"04", false, true, true},  {"05", false, false, true}, {"06", false, true, true},
               {"07", false, true, false}, {"09", false, true, false}, {"49", false, false, false},
               {"50", true, false, false}, {"99", true, false, false}};
    for (const auto& c : pis) {
        EXPECT_EQ(HabilitacaoPISCOFINS(c.Situacao), c.Abre) << c.Situacao;
        EXPECT_EQ(PISCOFINSLimpaBaseAliquota(c.Situacao), c.Limpa) << c.Situacao;
        EXPECT_EQ(NaturezaReceitaObrigatoria(c.Situacao), c.Natureza) << c.Situacao;
    }
}

TEST(TermoBuscaDocumento, TheQuickTextAsATable) {
    // A key has 44 digits; the case with its first 43 is refused.
    const QString chave = QStringLiteral("35260311222333000181550010000000401000000407");
    struct {
        QString Texto;
        // Lido is the expected return value. Blank text counts as read, with number 0 and no key,
        // whereas a typed 0 is refused. Nine digits pass as a number and ten do not.
        bool Lido;
        int Numero;
        QString Chave;
    } casos[] = {
        {"", true, 0, ""},
        {"   ", true, 0, ""},
        {"123", true, 123, ""},
        {" 000123 ", true, 123, ""},
        {"999999999", true, 999999999, ""},
        {"1234567890", false, 0, ""},
        {"0", false, 0, ""},
        {"12-3", false, 0, ""},
        {chave, true, 0, chave},
        // A key typed in groups of four, or with dots and a line break.
        {"3526 0311 2223 3300 0181 5500 1000 0000 4010 0000 0407", true, 0, chave},
        {"3526.0311.2223.3300.0181.5500.1000.0000.4010\n0000.0407", true, 0, chave},
        {chave.left(43), false, 0, ""},
        {"12/3", false, 0, ""},
        {"MARIA", false, 0, ""},
    };
    for (const auto& c : casos) {
        // Both outputs start from values that no case expects, so a call that leaves either
        // untouched fails, even when the text is refused.
        int numero = -1;
        QString lida = QStringLiteral("x");
        // This call fills numero and lida, so it has to come before the two checks on them.
        EXPECT_EQ(InterpretarTermoBuscaDocumento(c.Texto, numero, lida), c.Lido)
            << c.Texto.toStdString();
        EXPECT_EQ(numero, c.Numero) << c.Texto.toStdString();
        EXPECT_EQ(lida, c.Chave) << c.Texto.toStdString();
    }
}

}  // namespace
}  // namespace invoicing
