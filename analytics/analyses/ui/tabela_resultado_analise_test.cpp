// The shared table filling of a result: columns in tag order under the result's columns, the
// cell texts and values, and footers that show the total of the whole cut.
#include "analytics/analyses/ui/tabela_resultado_analise.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QHeaderView>

#include "platform/base/date_time.h"

namespace analytics {
namespace {

using T = TTipoCampoAnalise;

TCelulaResultadoAnalise Numero(long double n, bool nulo = false) {
    TCelulaResultadoAnalise c;
    c.Numero = n;
    c.Nulo = nulo;
    return c;
}

TCelulaResultadoAnalise Grupo(const QString& texto) {
    TCelulaResultadoAnalise c;
    c.Texto = texto;
    c.Chave = texto;
    return c;
}

// Sales by seller cut to the first 2 of 4 sellers: the total is the database's total of all
// four, far above the sum of the rows shown.
TResultadoAnalise VendasPorVendedor() {
    TResultadoAnalise r;
    r.Colunas = {
        {"VENDEDOR", "Vendedor", T::tcTexto, false}, {"DATA", "Dia", T::tcData, false},
        {"QTDE", "Documentos", T::tcInteiro, true},  {"VALOR", "Valor vendido", T::tcMoeda, true},
        {"MARGEM", "Margem", T::tcPercentual, true}, {"PESO", "Peso", T::tcDecimal, true}};
    TCelulaResultadoAnalise dia;
    dia.Numero = platform::base::DateToTDateTime(QDate(2026, 3, 5));
    r.Linhas = {{{Grupo("Ana"), dia, Numero(12.6), Numero(1234.5), Numero(12.346), Numero(1.5)}},
                {{Grupo("Bruno"), Numero(0, true), Numero(3), Numero(99.99), Numero(0, true),
                  Numero(0.125)}}};
    r.Total.Celulas = {Numero(0, true), Numero(0, true), Numero(40),
                       Numero(5000.25), Numero(0, true), Numero(10.5)};
    r.GruposAntesDoRanking = 4;
    r.LimitadoPorRanking = true;
    return r;
}

TEST(TabelaResultadoAnaliseTest, FillsTheTaggedColumnsWithTheResult) {
    TGradeResultadoAnalise grade;
    grade.resize(1366, 400);
    QHeaderView* h = grade.horizontalHeader();
    // A previous arrangement: a column moved and a sort set.
    h->moveSection(h->visualIndex(4), 0);
    grade.Ordenacao = {{3, Qt::DescendingOrder}};

    PreencherTabelaAnalise(grade, VendasPorVendedor(), 144);

    for (int t = 0; t < 27; ++t) {
        EXPECT_EQ(h->visualIndex(t), t) << t;
        EXPECT_EQ(grade.isColumnHidden(t), t >= 6) << t;
    }
    EXPECT_TRUE(grade.Ordenacao.isEmpty());
    EXPECT_EQ(grade.model()->rowCount(), 2);
    EXPECT_EQ(grade.model()->headerData(3, Qt::Horizontal), QStringLiteral("Valor vendido"));
    // 170 for a text, 120 for a date, 130 otherwise, at 144 dots per inch.
    EXPECT_EQ(grade.columnWidth(0), 255);
    EXPECT_EQ(grade.columnWidth(1), 180);
    EXPECT_EQ(grade.columnWidth(3), 195);

    struct Caso {
        int Linha, Coluna;
        const char* Texto;
        QVariant Valor;
    };
    const Caso casos[] = {
        {0, 0, "Ana", QStringLiteral("Ana")},  {0, 1, "05/03/2026", QDate(2026, 3, 5)},
        {0, 2, "13", QVariant(qlonglong{13})}, {0, 3, "R$ 1.234,50", QVariant(1234.5)},
        {0, 4, "12,35%", QVariant(12.346)},    {1, 1, "Sem base", QVariant()},
        {1, 4, "Sem base", QVariant()},        {1, 5, "0,125", QVariant(0.125)},
    };
    const QAbstractItemModel* m = grade.model();
    for (const Caso& c : casos) {
        const QModelIndex i = m->index(c.Linha, c.Coluna);
        EXPECT_EQ(m->data(i).toString(), QString::fromUtf8(c.Texto)) << c.Linha << "," << c.Coluna;
        EXPECT_EQ(m->data(i, Qt::EditRole), c.Valor) << c.Linha << "," << c.Coluna;
    }
    EXPECT_TRUE(m->data(m->index(0, 3), Qt::TextAlignmentRole).value<Qt::Alignment>() &
                Qt::AlignRight);

    // A narrower result hides the columns it lacks.
    TResultadoAnalise menor = VendasPorVendedor();
    menor.Colunas.resize(2);
    for (auto& l : menor.Linhas) {
        l.Celulas.resize(2);
    }
    PreencherTabelaAnalise(grade, menor, 96);
    EXPECT_FALSE(grade.isColumnHidden(1));
    EXPECT_TRUE(grade.isColumnHidden(2));
    EXPECT_EQ(grade.columnWidth(0), 170);
    EXPECT_EQ(grade.Rodape()->Texto(3), QString());
}

TEST(TabelaResultadoAnaliseTest, FootersShowTheTotalOfTheWholeCut) {
    TGradeResultadoAnalise grade;
    grade.resize(1366, 400);
    PreencherTabelaAnalise(grade, VendasPorVendedor(), 96);
    const TRodapeTabelaAnalise* r = grade.Rodape();
    EXPECT_EQ(r->Texto(0), QStringLiteral("Total do recorte"));
    EXPECT_FALSE(r->Valor(0).has_value());
    EXPECT_EQ(r->Texto(1), QString());  // a group column other than the first
    EXPECT_EQ(r->Texto(2), QStringLiteral("40"));
    EXPECT_EQ(r->Texto(3), QStringLiteral("R$ 5.000,25"));  // rows shown sum to 1.334,49
    ASSERT_TRUE(r->Valor(3).has_value());
    EXPECT_EQ(static_cast<double>(*r->Valor(3)), 5000.25);
    EXPECT_EQ(r->Texto(4), QStringLiteral("Sem base"));  // a total without value
    EXPECT_FALSE(r->Valor(4).has_value());
    EXPECT_EQ(r->Texto(5), QStringLiteral("10,5"));
    EXPECT_EQ(r->Texto(6), QString());  // no result column

    // A first column that is a measure shows its total there.
    TResultadoAnalise total;
    total.Colunas = {{"VALOR", "Valor vendido", T::tcMoeda, true}};
    total.Linhas = {{{Numero(7)}}};
    total.Total.Celulas = {Numero(7)};
    PreencherTabelaAnalise(grade, total, 96);
    EXPECT_EQ(r->Texto(0), QStringLiteral("R$ 7,00"));

    // The drill-down table has seven columns and its own footer.
    TGradeResultadoAnalise detalhe(nullptr, 7);
    PreencherTabelaAnalise(detalhe, VendasPorVendedor(), 96);
    EXPECT_EQ(detalhe.model()->columnCount(), 7);
    EXPECT_TRUE(detalhe.isColumnHidden(6));
    EXPECT_EQ(detalhe.Rodape()->Texto(3), QStringLiteral("R$ 5.000,25"));

    // The footer stands under the rows, in view.
    grade.show();
    QApplication::processEvents();
    EXPECT_GT(grade.Rodape()->height(), 0);
    EXPECT_LE(grade.Rodape()->geometry().bottom(), grade.height());
    EXPECT_GE(grade.Rodape()->geometry().top(), grade.viewport()->geometry().bottom());
}

}  // namespace
}  // namespace analytics
