// The preview's column blocks and lines.
#include "analytics/analyses/core/blocos_relatorio_analise.h"

#include <gtest/gtest.h>

#include "analytics/analyses/core/detalhe_analise.h"
#include "analytics/analyses/core/erros_analise.h"

namespace analytics {
namespace {

// Puts the grouping columns first, so with two of them indices 0 and 1 are groups and the measures
// start at 2. The expected index lists below depend on this.
QVector<TColunaResultadoAnalise> Colunas(int grupos, int medidas) {
    QVector<TColunaResultadoAnalise> c;
    for (int i = 0; i < grupos; ++i) {
        c << TColunaResultadoAnalise{QStringLiteral("G%1").arg(i),
                                     QStringLiteral("Grupo %1").arg(i), TTipoCampoAnalise::tcTexto,
                                     false};
    }
    for (int i = 0; i < medidas; ++i) {
        c << TColunaResultadoAnalise{QStringLiteral("M%1").arg(i),
                                     QStringLiteral("Medida %1").arg(i), TTipoCampoAnalise::tcMoeda,
                                     true};
    }
    return c;
}

// Compares the index lists directly, covering a short last block, no groups, a single block, no
// measures and four or more groups.
TEST(BlocosRelatorioAnaliseTest, BlocksRepeatTheGroupsBesideTheMeasures) {
    using B = QVector<QVector<int>>;
    // Two groups leave four slots, so nine measures fill blocks of 4, 4 and 1, each starting with
    // 0 and 1.
    EXPECT_EQ(BlocosColunasAnalise(Colunas(2, 9)),
              (B{{0, 1, 2, 3, 4, 5}, {0, 1, 6, 7, 8, 9}, {0, 1, 10}}));
    EXPECT_EQ(BlocosColunasAnalise(Colunas(0, 7)), (B{{0, 1, 2, 3, 4, 5}, {6}}));
    EXPECT_EQ(BlocosColunasAnalise(Colunas(3, 2)), (B{{0, 1, 2, 3, 4}}));
    EXPECT_EQ(BlocosColunasAnalise(Colunas(1, 0)), (B{{0}}));
    // The drill-down page: five columns that are no measures, blocks of six of all seven.
    EXPECT_EQ(BlocosColunasAnalise(ColunasDetalheAnalise()), (B{{0, 1, 2, 3, 4, 5}, {6}}));
}

TEST(BlocosRelatorioAnaliseTest, EveryRowOncePerBlockWithTheTotalLast) {
    TResultadoAnalise r;
    r.Colunas = Colunas(2, 9);
    TLinhaResultadoAnalise l;
    l.Celulas.resize(11);
    l.Celulas[0].Texto = QStringLiteral("ANA");
    l.Celulas[1].Texto = QStringLiteral("2026-03");
    // Each measure cell holds its own column index, so a text such as "R$ 2,00" tells which column
    // was read.
    for (int i = 2; i < 11; ++i) {
        l.Celulas[i].Numero = i;
    }
    // Column 10 is the only measure of the third block; a null cell there must print as "Sem
    // base".
    l.Celulas[10].Nulo = true;
    r.Linhas = {l, l};
    // The total carries "ANA" and "2026-03" too, which shows that its group cells are replaced and
    // not printed.
    r.Total = l;
    const QVector<TLinhaBlocoRelatorioAnalise> linhas = LinhasRelatorioAnalise(r);
    ASSERT_EQ(linhas.size(), 9);  // three blocks of two rows and the total
    EXPECT_EQ(linhas[0].Faixa, 1);
    EXPECT_EQ(linhas[0].Bloco,
              QString::fromUtf8("Bloco de colunas 1/3 · use Linha para relacionar os blocos"));
    EXPECT_EQ(linhas[0].Linha, QStringLiteral("1"));
    EXPECT_EQ(linhas[0].H[0], QStringLiteral("Grupo 0"));
    EXPECT_EQ(linhas[0].H[2], QStringLiteral("Medida 0"));
    EXPECT_EQ(linhas[0].C[2], QStringLiteral("R$ 2,00"));
    EXPECT_EQ(linhas[2].Linha, QStringLiteral("Total"));
    EXPECT_EQ(linhas[2].C[0], QStringLiteral("Total do recorte"));
    EXPECT_EQ(linhas[2].C[1], QString());
    EXPECT_EQ(linhas[3].Faixa, 2);
    // Slot 2 of the second block is column 6, the fifth measure.
    EXPECT_EQ(linhas[3].H[2], QStringLiteral("Medida 4"));
    EXPECT_EQ(linhas[6].H[2], QStringLiteral("Medida 8"));
    EXPECT_EQ(linhas[6].C[2], QStringLiteral("Sem base"));
    EXPECT_EQ(linhas[6].H[3], QString());  // slots beyond the block stay empty
    EXPECT_EQ(linhas[8].Linha, QStringLiteral("Total"));
    try {
        LinhasRelatorioAnalise(TResultadoAnalise());
        // Reached only if nothing was thrown.
        ADD_FAILURE();
    } catch (const EArgumentoAnalise& e) {
        EXPECT_EQ(e.Mensagem(), QString::fromUtf8("Execute a análise antes de abrir a prévia."));
    }
}

}  // namespace
}  // namespace analytics
