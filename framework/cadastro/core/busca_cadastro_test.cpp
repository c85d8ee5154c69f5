/*
 * Exercises a list's search from the single field up to the query condition: how a value is
 * validated and compared, how values and free text decide on a row, how a period bounds dates, and
 * how filters become bound parameters. Rows are plain in-memory lookups handed over as functions,
 * so no database is involved.
 */
#include "framework/cadastro/core/busca_cadastro.h"

#include <gtest/gtest.h>

namespace framework {
namespace {

// Comparison is by number, so "0012" and "12" both match 12. With the "0000" format "1.000" is
// refused, while the field without a format in FiltroConsultaTest reads it as 1000.
TEST(CampoBuscaTest, IntegerFieldsAcceptTheirFormattedForm) {
    const auto c = TCampoBusca::Criar("CODIGO", "Código", TModoBusca::bmInteiroExato, "0000", true);
    EXPECT_TRUE(c.ValorValido("0012"));
    EXPECT_TRUE(c.ValorValido("12"));
    EXPECT_FALSE(c.ValorValido("12a"));
    EXPECT_FALSE(c.ValorValido("1.000"));
    EXPECT_TRUE(c.Corresponde(12, "0012", false));
    EXPECT_TRUE(c.Corresponde(12, "12", false));
    EXPECT_FALSE(c.Corresponde(QVariant(), "12", false));
    EXPECT_EQ(c.Condicao(), "Igual a");
}

// QChar(31) separates the elements. Case is ignored, but a value spanning a separator or joining
// two elements ("AB") matches nothing.
TEST(CampoBuscaTest, ElementsMatchOnlyAsWholeElements) {
    const auto c = TCampoBusca::Criar("TAGS", "Tags", TModoBusca::bmElementoExato, "", false);
    const QString campo = QString("A") + QChar(31) + "B" + QChar(31) + "C";
    EXPECT_TRUE(c.Corresponde(campo, "b", false));
    EXPECT_FALSE(c.Corresponde(campo, QString("B") + QChar(31) + "C" + "X", false));
    EXPECT_FALSE(c.Corresponde(campo, "AB", false));
}

TEST(BuscaDatasetTest, ValuesCombineWithAndTheFreeTextWithOr) {
    TBuscaDataset b(
        {TCampoBusca::Criar("CODIGO", "Código", TModoBusca::bmInteiroExato, "0000", true),
         TCampoBusca::Criar("DESCRICAO", "Descrição", TModoBusca::bmContem, "", true),
         TCampoBusca::SimNao("ATIVO", "Ativo", TSituacaoFiltro::sfSim)});
    QHash<QString, QVariant> linha{{"CODIGO", 7}, {"DESCRICAO", "Varejo"}, {"ATIVO", "S"}};
    auto valor = [&](const QString& n) { return linha.value(n); };
    EXPECT_TRUE(b.Aceita(valor));
    b.DefinirTexto("  ARE ");
    EXPECT_TRUE(b.Aceita(valor));
    b.DefinirTexto("atacado");
    EXPECT_FALSE(b.Aceita(valor)) << "a free text matching no quick-search field hides the row";
    b.DefinirTexto("");
    // No values were confirmed in this test, so the refusal comes from the initial "S" applied at
    // construction.
    linha["ATIVO"] = "N";
    EXPECT_FALSE(b.Aceita(valor));

    int invalido = 0, total = 0;
    EXPECT_FALSE(b.ValidarValores({"12a", "", "S"}, invalido, total));
    EXPECT_EQ(invalido, 0);
    // The blank is skipped, leaving "x" and "N" as two valid values; the applied period then makes
    // the button show 3.
    EXPECT_TRUE(b.ValidarValores({"", "x", "N"}, invalido, total));
    EXPECT_EQ(total, 2);
    EXPECT_EQ(TextoBotaoFiltros(total, true), "Filtros (3)");
    EXPECT_EQ(TextoBotaoFiltros(0, false), "Filtros");
}

TEST(PeriodoBuscaTest, TheEndDayCountsWholeAndOneDateAloneIsRefused) {
    TPeriodoBusca p;
    EXPECT_THROW(p.Aplicar(QDate(2025, 3, 1), QDate(), "DATA"), std::invalid_argument);
    EXPECT_THROW(p.Aplicar(QDate(2025, 3, 2), QDate(2025, 3, 1), "DATA"), std::invalid_argument);
    p.Aplicar(QDate(2025, 3, 1), QDate(2025, 3, 31), "DATA");
    EXPECT_TRUE(p.RegistroNoPeriodo(QDateTime(QDate(2025, 3, 31), QTime(23, 59))));
    EXPECT_FALSE(p.RegistroNoPeriodo(QDateTime(QDate(2025, 4, 1), QTime(0, 0))));
    EXPECT_FALSE(p.RegistroNoPeriodo(QVariant()));
}

TEST(FiltroConsultaTest, ValuesBecomeBoundParametersNeverSqlText) {
    const QVector<TCampoBusca> campos{
        TCampoBusca::Criar("ID", "Código", TModoBusca::bmInteiroExato, "", true),
        TCampoBusca::Criar("DESCRICAO", "Descrição", TModoBusca::bmContem, "", true)};
    // The free text is bound once for each quick-search field, so "abc" appears twice, as :F3 and
    // :F4.
    const auto f = ComporFiltroConsulta(campos, {"1.000", "x' or '1'='1"}, "abc");
    EXPECT_EQ(f.Condicao,
              "ID = :F1 and DESCRICAO containing :F2 and (cast(ID as varchar(8191)) containing :F3 "
              "or cast(DESCRICAO as varchar(8191)) containing :F4)");
    EXPECT_EQ(f.Valores, QVariantList({qint64(1000), "x' or '1'='1", "abc", "abc"}));
    // Field names become part of the condition's text and cannot be bound, hence the exception for
    // "A;B".
    QVector<TCampoBusca> ruins{TCampoBusca::Criar("A;B", "x", TModoBusca::bmContem, "", false)};
    EXPECT_THROW(ComporFiltroConsulta(ruins, {"1"}, ""), std::invalid_argument);
}

}  // namespace
}  // namespace framework
