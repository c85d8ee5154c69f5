// The pivot's totals from the database's subtotals, its labels, and the bar chart's bars.
#include "analytics/analyses/core/dinamica_analise.h"

#include <gtest/gtest.h>

namespace analytics {
namespace {

using T = TTipoCampoAnalise;

// Builds a group cell. Without a text the key doubles as label: G("2026-01") shows "2026-01",
// while G("7", "ANA") keeps code and label apart.
TCelulaResultadoAnalise G(const QString& chave, const QString& texto = {}) {
    TCelulaResultadoAnalise c;
    c.Chave = chave;
    c.Texto = texto.isEmpty() ? chave : texto;
    return c;
}
TCelulaResultadoAnalise M(long double n, bool nulo = false) {
    TCelulaResultadoAnalise c;
    c.Numero = n;
    c.Nulo = nulo;
    return c;
}
// The cell of a grouping field that a subtotal row was summed up over: null, with an empty key.
TCelulaResultadoAnalise Fora() {
    TCelulaResultadoAnalise c;
    c.Nulo = true;
    return c;
}

// Ticket by seller (rows) and month (columns); the subtotals are the database's own (value
// over distinct operations), not sums or averages of the cells.
TResultadoAnalise Resultado() {
    TResultadoAnalise r;
    r.Colunas = {{"VENDEDOR", "Vendedor", T::tcTexto, false},
                 {"MES", QString::fromUtf8("Mês"), T::tcTexto, false},
                 {"TICKET", QString::fromUtf8("Ticket médio"), T::tcMoeda, true}};
    // Two sellers share the label ANA and differ only in the key. Seller 8 has no February row,
    // which leaves one crossing without a value.
    r.Linhas = {{{G("7", "ANA"), G("2026-01"), M(10)}},
                {{G("7", "ANA"), G("2026-02"), M(30)}},
                {{G("8", "ANA"), G("2026-01"), M(50)}}};
    // The leading number is a bit mask of the grouping columns a subtotal keeps: bit 0 is the
    // seller and bit 1 the month. So 1 is a total by seller and 2 a total by month, with Fora() in
    // the column left out.
    r.Subtotais = {{1, {{G("7", "ANA"), Fora(), M(17.5L)}}},
                   {1, {{G("8", "ANA"), Fora(), M(50)}}},
                   {2, {{Fora(), G("2026-01"), M(33.3333L)}}},
                   {2, {{Fora(), G("2026-02"), M(30)}}}};
    r.Total = {{G("", "Total do recorte"), TCelulaResultadoAnalise{}, M(27.25L)}};
    return r;
}

TEST(DinamicaAnaliseTest, KeysStayDistinct) {
    // The cell keys hold the separators of the subtotal key itself. The length prefix keeps them
    // apart: a gives "V6:a;V1:b;V1:c;" and b gives "V1:a;V6:b;V1:c;".
    const QVector<TCelulaResultadoAnalise> a = {G("a;V1:b"), G("c")};
    const QVector<TCelulaResultadoAnalise> b = {G("a"), G("b;V1:c")};
    EXPECT_NE(ChaveSubtotalAnalise(3, a, 2), ChaveSubtotalAnalise(3, b, 2));
    EXPECT_EQ(ChaveSubtotalAnalise(3, a, 2), QStringLiteral("3;V6:a;V1:b;V1:c;"));
    // Mask 2 takes only the second field, hence a single N for its null cell; mask 0 takes no
    // field and leaves just the mask.
    EXPECT_EQ(ChaveSubtotalAnalise(2, {Fora(), Fora()}, 2), QStringLiteral("2;N;"));
    EXPECT_EQ(ChaveSubtotalAnalise(0, a, 2), QStringLiteral("0;"));
}

TEST(DinamicaAnaliseTest, TotalsAreTheDatabasesSubtotals) {
    TDinamicaAnalise d;
    d.Montar(Resultado(), 2);
    // Asks for column 2, TICKET. Each level pairs a grouping column with a key, and a field that
    // is not named is totalled over.
    const auto v = [&](QVector<TNivelDinamicaAnalise> n) { return d.CalcularTotal(2, n); };
    EXPECT_EQ(v({{0, "7"}, {1, "2026-01"}}), 10.0L);         // a cell
    EXPECT_EQ(v({{0, "7"}}), 17.5L);                         // a row total, not 40 nor 20
    EXPECT_EQ(v({{1, "2026-01"}}), 33.3333L);                // a column total, not 60 nor 30
    EXPECT_EQ(v({}), 27.25L);                                // the grand total is the cut's total
    EXPECT_EQ(v({{0, "8"}, {1, "2026-02"}}), std::nullopt);  // not returned by the database
    // A null value gives the "no base" text instead of R$ 0,00; a number takes the format of its
    // column's type.
    EXPECT_EQ(d.TextoValor(2, QVariant()), QStringLiteral("Sem base"));
    EXPECT_EQ(d.TextoValor(2, 12.5), QStringLiteral("R$ 12,50"));
    // Two sellers of one name told apart by their codes.
    EXPECT_EQ(d.TextoGrupo(0, "7", "7"), QStringLiteral("ANA (7)"));
    EXPECT_EQ(d.TextoGrupo(0, "8", "8"), QStringLiteral("ANA (8)"));
    // The month's key equals its label and comes back without a code in brackets; the "x" passed
    // as third argument does not show, as the key is known.
    EXPECT_EQ(d.TextoGrupo(1, "2026-01", "x"), QStringLiteral("2026-01"));
    EXPECT_EQ(d.TextoGrupo(0, "99", "99"), QStringLiteral("99"));

    // With the ranking cutting rows the grand total still is the cut's.
    TResultadoAnalise cortado = Resultado();
    // Only the rows are cut; Subtotais and Total stay whole. The two values below can therefore
    // come from nowhere else, as the row left belongs to seller 7.
    cortado.Linhas.resize(1);
    d.Montar(cortado, 2);
    EXPECT_EQ(d.CalcularTotal(2, {}), 27.25L);
    EXPECT_EQ(d.CalcularTotal(2, {{0, "8"}}), 50.0L);  // a hidden seller's subtotal is there
}

// Makes n clients with values falling from 100. The first semValor of them have a null value but
// still a number of operations, so the same rows can be charted by either measure.
TResultadoAnalise Grupos(int n, int semValor) {
    TResultadoAnalise r;
    r.Colunas = {{"CLIENTE", "Cliente", T::tcTexto, false},
                 {"VALOR", "Valor vendido", T::tcMoeda, true},
                 {"OPERACOES", QString::fromUtf8("Operações"), T::tcInteiro, true}};
    for (int i = 0; i < n; ++i) {
        r.Linhas << TLinhaResultadoAnalise{
            {G(QString::number(i), QStringLiteral("C%1").arg(i)), M(100 - i, i < semValor), M(i)}};
    }
    return r;
}

TEST(DinamicaAnaliseTest, ChartOfTheFirstThirtyGroups) {
    TDinamicaAnalise d;
    TResultadoAnalise r = Grupos(45, 0);
    d.Montar(r, 1);
    TGraficoAnalise g = MontarGraficoAnalise(r, 1, "VALOR", d);
    EXPECT_EQ(g.Barras.size(), 30);
    EXPECT_EQ(g.Titulo, QString::fromUtf8("Valor vendido · até 30 grupos na ordem da visão"));
    // Key 0 and label C0 differ, and the bar shows both although no other client has that label.
    EXPECT_EQ(g.Barras[0], std::make_pair(QStringLiteral("C0 (0)"), 100.0));
    EXPECT_EQ(g.FormatoValor, QStringLiteral("R$ #,##0.00"));
    EXPECT_EQ(g.Serie, QStringLiteral("Valor vendido"));

    r = Grupos(45, 3);
    d.Montar(r, 1);
    g = MontarGraficoAnalise(r, 1, "VALOR", d);
    // The cut to 30 comes before the null values are dropped: 30 - 3 = 27. Groups 31 to 33 do not
    // move up to fill the gap.
    EXPECT_EQ(g.Barras.size(), 27);
    EXPECT_EQ(g.Titulo, QString::fromUtf8(
                            "Valor vendido · até 30 grupos na ordem da visão · 3 grupos sem base "
                            "omitidos"));
    // A single omitted group takes the singular wording in the title.
    r = Grupos(5, 1);
    d.Montar(r, 1);
    EXPECT_TRUE(MontarGraficoAnalise(r, 1, "VALOR", d)
                    .Titulo.endsWith(QString::fromUtf8(" · 1 grupo sem base omitido")));
    EXPECT_EQ(MontarGraficoAnalise(r, 1, "OPERACOES", d).FormatoValor, QStringLiteral("#,##0"));
    // An unknown measure code gives an empty chart, not an exception.
    EXPECT_TRUE(MontarGraficoAnalise(r, 1, "NADA", d).Barras.isEmpty());

    // Without grouping fields: one bar "Total".
    TResultadoAnalise total;
    total.Colunas = {{"VALOR", "Valor vendido", T::tcMoeda, true}};
    // The row holds the measure alone, so the label "Total" has to come from the chart's own code.
    total.Linhas = {{{M(42)}}};
    d.Montar(total, 0);
    g = MontarGraficoAnalise(total, 0, "VALOR", d);
    ASSERT_EQ(g.Barras.size(), 1);
    EXPECT_EQ(g.Barras[0], std::make_pair(QStringLiteral("Total"), 42.0));

    const TMedidasGraficoAnalise m = MedidasGraficoAnalise(Grupos(1, 0), "OPERACOES");
    EXPECT_EQ(m.Codigos, (QStringList{"VALOR", "OPERACOES"}));
    // Selecionada counts among the measures, not the columns: OPERACOES is column 2 of the result
    // but measure 1. An unknown code falls back to the first measure, and a result without
    // measures gives -1.
    EXPECT_EQ(m.Selecionada, 1);
    EXPECT_EQ(MedidasGraficoAnalise(Grupos(1, 0), "NADA").Selecionada, 0);
    EXPECT_EQ(MedidasGraficoAnalise(TResultadoAnalise(), "").Selecionada, -1);
}

}  // namespace
}  // namespace analytics
