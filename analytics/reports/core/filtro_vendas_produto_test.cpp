// The checks and the titles of "Vendas por Produto" and "Compras e Vendas por Produto".
#include "analytics/reports/core/filtro_vendas_produto.h"
#include "framework/forms/core/periodo_relatorio.h"

#include <gtest/gtest.h>

namespace analytics {
namespace {

// Serves as both ends of the period, which is a valid one-day range, so the table cases get past
// the period check.
const QDate kDia(2025, 3, 7);

// One row of the table: the two document numbers, the ordering and the report kind, with the
// message they should raise.
struct CasoFiltro {
    const char* nome;
    int inicial, final_;
    int ordem;
    bool analitico;
    const char* mensagem;  // empty: accepted
};

class FiltroVendasProdutoTest : public ::testing::TestWithParam<CasoFiltro> {};

// Each row is judged on both outcomes. A row that expects a message fails if the call returns, and
// a row that expects acceptance fails if it raises, because its expected text is empty.
TEST_P(FiltroVendasProdutoTest, RefusesOrAccepts) {
    const CasoFiltro& c = GetParam();
    TFiltroVendasProduto f;
    f.Periodo = {kDia, kDia};
    f.DocumentoInicial = c.inicial;
    f.DocumentoFinal = c.final_;
    f.Ordem = c.ordem;
    f.Analitico = c.analitico;
    const QString esperada = QString::fromUtf8(c.mensagem);
    try {
        VerificarFiltroVendasProduto(f);
        // Reached only when nothing was raised, so an expected message here means a refusal that
        // did not happen.
        EXPECT_TRUE(esperada.isEmpty()) << "accepted";
    } catch (const framework::ERelatorio& e) {
        EXPECT_EQ(e.Mensagem(), esperada);
    }
}

// The rows cover an inverted range, equal numbers, each number alone, and ordering by document in
// both report kinds. The last row breaks two rules at once to pin which message wins.
INSTANTIATE_TEST_SUITE_P(
    Casos, FiltroVendasProdutoTest,
    ::testing::Values(CasoFiltro{"DezACinco", 10, 5, ovpCodigo, true,
                                 "O documento final deve ser igual ou posterior ao inicial."},
                      CasoFiltro{"CincoACinco", 5, 5, ovpCodigo, true, ""},
                      CasoFiltro{"SoInicial", 10, 0, ovpCodigo, false, ""},
                      CasoFiltro{"SoFinal", 0, 5, ovpCodigo, false, ""},
                      CasoFiltro{
                          "DocumentoSintetico", 0, 0, ovpDocumento, false,
                          "A ordenação por documento está disponível no relatório analítico."},
                      CasoFiltro{"DocumentoAnalitico", 0, 0, ovpDocumento, true, ""},
                      // The range is checked before the ordering.
                      CasoFiltro{"AmbosErrados", 9, 2, ovpDocumento, false,
                                 "O documento final deve ser igual ou posterior ao inicial."}),
    [](const auto& info) { return std::string(info.param.nome); });

// The filter breaks two rules, a missing start date and document ordering on the synthetic report,
// which is the default kind. Only the date message may come out, so moving the period check down
// would fail here.
TEST(FiltroVendasProduto, ThePeriodRulesComeFirst) {
    TFiltroVendasProduto f;
    f.Periodo = {QDate(), kDia};
    f.Ordem = ovpDocumento;
    try {
        VerificarFiltroVendasProduto(f);
        // Without this the test would pass when nothing is raised, as the only other expectation
        // sits in the handler.
        FAIL() << "accepted";
    } catch (const framework::ERelatorio& e) {
        EXPECT_EQ(e.Mensagem(), QStringLiteral("Informe a data inicial."));
    }
}

// The product and the brand are both longer than 20 characters, but only the product has a limit,
// so the brand must come out whole.
TEST(TituloVendasProduto, EachChosenBoxTrimmedAndCutThenTheDocuments) {
    TFiltroVendasProduto f;
    TTextosFiltroVendasProduto t{QStringLiteral("01/03/2025"),
                                 QStringLiteral("31/03/2025"),
                                 QStringLiteral("  CANETA ESFEROGRAFICA AZUL 0,7MM  "),
                                 QStringLiteral("DINHEIRO"),
                                 QStringLiteral("PAPELARIA"),
                                 QStringLiteral("ESCRITA"),
                                 QStringLiteral("MARCA COM NOME BEM COMPRIDO DEMAIS"),
                                 QStringLiteral("CLIENTE DE NOME MUITO GRANDE MESMO LTDA"),
                                 QStringLiteral("VENDEDORA MARIA")};
    // A default filter has -1 in every code, so the filled texts must not show.
    EXPECT_EQ(TituloVendasProduto(f, t), QString::fromUtf8("Entre 01/03/2025 até 31/03/2025"));
    // Code 0 counts as a chosen box. The initial document alone adds nothing, as the expected
    // title shows.
    f.Produto = f.Finalizadora = f.Departamento = f.Secao = f.Marca = f.Cliente = f.Vendedor = 0;
    f.DocumentoInicial = 5;
    EXPECT_EQ(
        TituloVendasProduto(f, t),
        QString::fromUtf8("Entre 01/03/2025 até 31/03/2025, Produto=\"CANETA ESFEROGRAFICA\", "
                          "Finalizadora=\"DINHEIRO\", Departamento=\"PAPELARIA\", "
                          "Seção=\"ESCRITA\", Marca=\"MARCA COM NOME BEM COMPRIDO DEMAIS\", "
                          "Cliente=\"CLIENTE DE NOME MUITO GRANDE M\", "
                          "Vendedor=\"VENDEDORA \""));
    // Resets the codes to -1, so only the seller and the document range remain; equal numbers
    // still print as a range.
    f = {};
    f.Vendedor = 3;
    f.DocumentoInicial = 5;
    f.DocumentoFinal = 5;
    EXPECT_EQ(TituloVendasProduto(f, t),
              QString::fromUtf8("Entre 01/03/2025 até 31/03/2025, Vendedor=\"VENDEDORA \", "
                                "Documento de [5] até [5]"));
}

// Secao defaults to 0 in this filter where the other codes default to -1, and 0 is enough for its
// part to appear.
TEST(TituloComprasVendasProduto, TheSectionIsAlwaysThere) {
    TFiltroComprasVendasProduto f;
    TTextosFiltroVendasProduto t;
    t.Inicio = QStringLiteral("01/03/2025");
    t.Fim = QStringLiteral("31/03/2025");
    t.Departamento = QStringLiteral("PAPELARIA");
    // The department text is filled but its code is still -1, so it is left out, while the section
    // appears with an empty text.
    EXPECT_EQ(TituloComprasVendasProduto(f, t),
              QString::fromUtf8("Entre 01/03/2025 até 31/03/2025, Seção=\"\""));
    // Setting the codes brings in both parts, in the title's own order: product before department,
    // although they are assigned the other way round.
    f.Departamento = 2;
    f.Produto = 9;
    t.Produto = QStringLiteral("PRODUTO DE DESCRICAO LONGA");
    EXPECT_EQ(
        TituloComprasVendasProduto(f, t),
        QString::fromUtf8("Entre 01/03/2025 até 31/03/2025, Produto=\"PRODUTO DE DESCRICAO\", "
                          "Departamento=\"PAPELARIA\", Seção=\"\""));
}

}  // namespace
}  // namespace analytics
