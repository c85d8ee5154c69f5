/*
 * Checks the lines of block 9 and its running line count in one pass, from an empty list through
 * two entries to a cleared block.
 */
#include "tools/sped/efd/core/bloco_9.h"

#include <gtest/gtest.h>

#include "tools/sped/testing/impressao_qt.h"

namespace tools::sped::efd {
namespace {

TEST(Bloco9, LinhasEContagemDoBloco) {
    TBloco_9 b;
    b.SetDelimitador(QStringLiteral("|"));
    b.SetTrimString(true);
    EXPECT_EQ(b.Registro9001().IND_MOV, imComDados);
    b.WriteRegistro9001();
    b.WriteRegistro9900();  // an empty list writes nothing and still counts 9990 and 9999
    EXPECT_EQ(b.Registro9990().QTD_LIN_9, 3);
    for (auto [reg, qtd] : {std::pair{"0000", 1}, {"C100", 12}}) {
        TRegistro9900* e = b.Registro9900().New();
        e->REG_BLC = reg;
        e->QTD_REG_BLC = qtd;
    }
    // The second call adds two entries and two closing lines to the 3 already counted, which makes
    // the 7 in the 9990 line.
    b.WriteRegistro9900();
    b.WriteRegistro9990();
    // Block 9 prints the total of the file as given; it does not compute it.
    b.Registro9999().QTD_LIN = 77;
    b.WriteRegistro9999();
    EXPECT_EQ(b.Conteudo(), (QStringList{"|9001|0|", "|9900|0000|1|", "|9900|C100|12|", "|9990|7|",
                                         "|9999|77|"}));
    b.LimpaRegistros();
    EXPECT_EQ(b.Registro9900().Count(), 0);
    EXPECT_EQ(b.Registro9990().QTD_LIN_9, 0);
    EXPECT_EQ(b.Registro9999().QTD_LIN, 0);
    EXPECT_TRUE(b.Conteudo().isEmpty());
}

}  // namespace
}  // namespace tools::sped::efd
