/*
 * Checks the text of block G against exact lines for three layout versions, the counters, the item
 * check, the errors for missing parents and the reset. BlocoDeTeste supplies a block 0 and gathers
 * the reported messages, and CiapG fills the tree, so the cases differ in version or in which
 * ancestors exist.
 */
#include "tools/sped/efdicmsipi/core/bloco_g.h"

#include <gtest/gtest.h>

#include <functional>

#include "tools/sped/efd/core/efd_excecoes.h"
#include "tools/sped/efd/testing/bloco_efd_teste.h"
#include "tools/sped/efdicmsipi/testing/blocos_ghk_teste.h"
#include "tools/sped/testing/impressao_qt.h"

namespace tools::sped::efd {
namespace {

using BlocoG = BlocoDeTeste<TBloco_G>;

// An untouched block still needs its opening and closing lines. Indicator 1 means no data, and the
// total of 2 counts both lines, G990 included.
TEST(BlocoGTest, SemDados) {
    BlocoG t("SP", vlVersao117, Data(2024, 3, 1), Data(2024, 3, 31));
    EXPECT_EQ(t.Escrever(), (QStringList{"|G001|1|", "|G990|2|"}));
}

// The forms of each version, the item check through OnError and the item number cut or
// filled to three.
TEST(BlocoGTest, FormasPorVersao) {
    // These strings hold the parts shared between versions; the cases append the fields that a
    // version adds at the end of a line. G110 of version 102 is spelled out because its extra
    // fields fall in the middle.
    const QString g110 =
        "|G110|01032024|31032024|1000,00|100,00|800,00|1000,00|0,80000000|80,00|0,00|";
    const QString g125 = "|G125|BEM1|05032024|IM|480,00|0,00|0,00|0,00|001|10,00|";
    const QString g126 = "|G126|01032024|31032024|002|5,00|800,00|1000,00|0,80000000|4,00|";
    const QString g130 = "|G130|1|P1|55|1|123|K55|05032024|";
    struct Caso {
        TFxVersaoLeiauteSPEDFiscal versao;
        QStringList linhas;
    } casos[] = {
        {vlVersao112,
         {"|G001|0|", g110, g125, g126, g130, "|G140|007|I1|", "|G140|123|I9|", "|G990|8|"}},
        {vlVersao113,
         {"|G001|0|", g110, g125, g126, g130 + "DA1|",
          "|G140|007|I1|1,00|UN|480,00|0,00|0,00|0,00|",
          "|G140|123|I9|1,00|UN|480,00|0,00|0,00|0,00|", "|G990|8|"}},
        {vlVersao102,
         {"|G001|0|",
          "|G110|01032024|31032024|A|1000,00|900,00|100,00|800,00|1000,00|0,80000000|80,00|0,00|",
          g125 + "8,00|", g130, "|G140|007|I1|", "|G140|123|I9|", "|G990|7|"}},
    };
    // Versions 112 and 113 total 8 lines: G001, G110, G125, G126, G130, two G140 and G990. Version
    // 102 drops G126 and so totals 7.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.versao);
        BlocoG t("SP", c.versao, Data(2024, 3, 1), Data(2024, 3, 31));
        // Registering I1 alone makes I9 the one item that fails the check, yet both G140 lines are
        // expected in the output.
        t.bloco0.Registro0200New()->COD_ITEM = "I1";
        CiapG(t.b);
        EXPECT_EQ(t.Escrever(), c.linhas);
        EXPECT_EQ(
            t.mensagens,
            QStringList{"(G-G140) ITENS: O código do item \"I9\" não existe no registro 0200!"});
        EXPECT_EQ(t.b.RegistroG110Count, 1);
        EXPECT_EQ(t.b.RegistroG125Count, 1);
        EXPECT_EQ(t.b.RegistroG126Count, c.versao >= vlVersao103 ? 1 : 0);
        EXPECT_EQ(t.b.RegistroG130Count, 1);
        EXPECT_EQ(t.b.Contagem("G140"), 2);
    }
}

// Each case builds some ancestors with antes, then calls novo for a child whose parent is missing.
// The field propria tells whether the missing record is the direct parent, which decides the
// exception type.
TEST(BlocoGTest, FilhoSemPaiELimpaRegistros) {
    struct Caso {
        std::function<void(TBloco_G&)> antes;
        std::function<void(TBloco_G&)> novo;
        const char* filho;
        const char* pai;
        bool propria;
    } casos[] = {
        {[](TBloco_G&) {}, [](TBloco_G& b) { b.RegistroG125New(); }, "G125", "G110", true},
        {[](TBloco_G& b) { b.RegistroG110New(); }, [](TBloco_G& b) { b.RegistroG126New(); }, "G126",
         "G125", true},
        {[](TBloco_G& b) { b.RegistroG110New(); }, [](TBloco_G& b) { b.RegistroG130New(); }, "G130",
         "G125", true},
        {[](TBloco_G& b) {
             b.RegistroG110New();
             b.RegistroG125New();
         },
         [](TBloco_G& b) { b.RegistroG140New(); }, "G140", "G130", true},
        {[](TBloco_G&) {}, [](TBloco_G& b) { b.RegistroG130New(); }, "G130", "G110", false},
        {[](TBloco_G& b) { b.RegistroG110New(); }, [](TBloco_G& b) { b.RegistroG140New(); }, "G140",
         "G125", false},
    };
    for (const Caso& c : casos) {
        TBloco_G b;
        c.antes(b);
        try {
            c.novo(b);
            // Reached when novo did not throw, which would otherwise let the case pass unnoticed.
            ADD_FAILURE() << c.filho;
        } catch (const platform::base::EErro& e) {
            EXPECT_EQ(e.Mensagem(),
                      QStringLiteral("O registro %1 deve ser filho do registro %2, e não existe "
                                     "nenhum %2 pai!")
                          .arg(QLatin1String(c.filho), QLatin1String(c.pai)));
            // The cast gives null for the plain error, so propria must be true exactly when the
            // exception is not the fiscal one.
            EXPECT_EQ(dynamic_cast<const EFxSPEDFiscalException*>(&e) == nullptr, c.propria)
                << c.filho;
        }
    }
    // Writes a full block before clearing, so that the tree, the counters and the line total all
    // hold something to reset.
    BlocoG t("SP", vlVersao113, Data(2024, 3, 1), Data(2024, 3, 31));
    CiapG(t.b);
    t.Escrever();
    t.b.LimpaRegistros();
#define BO_EFD_ZERADO_G(c) EXPECT_EQ(t.b.Registro##c##Count, 0) << #c;
    BO_EFD_BLOCO_G_CONTADORES(BO_EFD_ZERADO_G)
#undef BO_EFD_ZERADO_G
    EXPECT_EQ(t.b.RegistroG990().QTD_LIN_G, 0);
    // Writing again after the reset must give the empty block, which shows that neither the old
    // text nor the data indicator survived.
    EXPECT_EQ(t.Escrever(), (QStringList{"|G001|1|", "|G990|2|"}));
}

}  // namespace
}  // namespace tools::sped::efd
