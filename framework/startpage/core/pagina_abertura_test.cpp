/*
 * Exercises the start page's rules with plain values: the choice of shortcuts, the arithmetic of
 * their grid and the split of the installation data.
 */
#include "framework/startpage/core/pagina_abertura.h"

#include <gtest/gtest.h>

namespace framework {
namespace {

TEST(PaginaAberturaTest, ShowsTheTwelveMostUsedThatAreUsableNow) {
    QStringList usados;
    // Fifteen names exceed the limit even after one is refused, so both the filter and the cap
    // take effect.
    for (int i = 0; i < 15; ++i) {
        usados << QStringLiteral("navi_%1").arg(i);
    }
    const auto atalhos =
        SelecionarAtalhos(usados, [](const QString& n) { return n != QLatin1String("navi_2"); });
    ASSERT_EQ(atalhos.size(), 12);
    EXPECT_FALSE(atalhos.contains("navi_2"));
    // A refused name does not use up a place: navi_0 to navi_12 without navi_2 makes exactly
    // twelve.
    EXPECT_EQ(atalhos.last(), "navi_12");
    EXPECT_EQ(AjudaAtalhos(0), "Seus atalhos aparecerão aqui conforme você usar os menus.");
    EXPECT_EQ(AjudaAtalhos(3), "Os menus mais usados por você nesta empresa.");
}

struct CasoGrade {
    int largura;
    int quantidade;
    int colunas;
    int linhas;
    int altura;
};
class GradeAtalhosTest : public ::testing::TestWithParam<CasoGrade> {};

TEST_P(GradeAtalhosTest, ColumnsRowsAndPanelHeight) {
    const auto& c = GetParam();
    const auto l = OrganizarAtalhos(c.largura, c.quantidade);
    EXPECT_EQ(l.Colunas, c.colunas);
    EXPECT_EQ(l.Linhas, c.linhas);
    EXPECT_EQ(l.AlturaPainel, c.altura);
}

// The last two rows reach the column limits: 1400 / 200 = 7 is cut to 5, and 100 / 200 = 0 is
// raised to 2. The row with no shortcuts still keeps one row.
INSTANTIATE_TEST_SUITE_P(Larguras, GradeAtalhosTest,
                         ::testing::Values(CasoGrade{800, 5, 4, 2, 202},
                                           CasoGrade{300, 0, 2, 1, 130},
                                           CasoGrade{1400, 12, 5, 3, 274},
                                           CasoGrade{100, 12, 2, 6, 490}));

TEST(PaginaAberturaTest, InformationPairsSplitInTwoLists) {
    const QStringList linhas = LinhasInformacoesSistema("1.0.0", "2.5.2.1", "10.0.0.5", "CAIXA01");
    EXPECT_EQ(linhas.at(1), "Versão do Banco     : 2.5.2.1");
    const auto d = DividirInformacoes(linhas, "LOJA", "11.222.333/0001-81");
    ASSERT_EQ(d.Primeira.size(), 3);
    ASSERT_EQ(d.Segunda.size(), 3);
    EXPECT_EQ(d.Primeira.at(0), TParInformacao("Versão do Aplicativo", "1.0.0"));
    EXPECT_EQ(d.Segunda.at(2), TParInformacao("CNPJ", "11.222.333/0001-81"));
    // Four system lines, "Extra" and the two company pairs make seven; the line without a colon is
    // dropped.
    const auto sete =
        DividirInformacoes(linhas + QStringList{"Extra: a:b", "sem dois pontos"}, "LOJA", "X");
    EXPECT_EQ(sete.Primeira.size(), 4);
    EXPECT_EQ(sete.Segunda.size(), 3);
    EXPECT_EQ(sete.Segunda.at(0), TParInformacao("Extra", "a:b"));
}

}  // namespace
}  // namespace framework
