// The pivot widget offscreen: every cell and total is the database's subtotal, a missing
// combination reads "Sem base", and fields move between the areas.
#include "analytics/analyses/ui/pivot_analise.h"

#include <gtest/gtest.h>

#include <QAction>

namespace analytics {
namespace {

using T = TTipoCampoAnalise;

TCelulaResultadoAnalise G(const QString& chave, const QString& texto) {
    TCelulaResultadoAnalise c;
    c.Chave = chave;
    c.Texto = texto;
    return c;
}
TCelulaResultadoAnalise M(long double n) {
    TCelulaResultadoAnalise c;
    c.Numero = n;
    return c;
}
TCelulaResultadoAnalise Fora() {
    TCelulaResultadoAnalise c;
    c.Nulo = true;
    return c;
}

TResultadoAnalise Resultado() {
    TResultadoAnalise r;
    r.Colunas = {{"VENDEDOR", "Vendedor", T::tcTexto, false},
                 {"MES", QString::fromUtf8("Mês"), T::tcTexto, false},
                 {"TICKET", QString::fromUtf8("Ticket médio"), T::tcMoeda, true}};
    r.Linhas = {{{G("7", "ANA"), G("2026-01", "2026-01"), M(10)}},
                {{G("7", "ANA"), G("2026-02", "2026-02"), M(30)}},
                {{G("8", "ANA"), G("2026-01", "2026-01"), M(50)}}};
    r.Subtotais = {{1, {{G("7", "ANA"), Fora(), M(17.5L)}}},
                   {1, {{G("8", "ANA"), Fora(), M(50)}}},
                   {2, {{Fora(), G("2026-01", "2026-01"), M(33.3333L)}}},
                   {2, {{Fora(), G("2026-02", "2026-02"), M(30)}}}};
    r.Total = {{G("", "Total do recorte"), TCelulaResultadoAnalise{}, M(27.25L)}};
    return r;
}

QString Celula(const TPivotAnalise& p, const QString& linha, const QString& coluna) {
    int r = -1, c = -1;
    for (int i = 0; i < p.Tabela->rowCount(); ++i) {
        if (p.Tabela->verticalHeaderItem(i)->text() == linha) {
            r = i;
        }
    }
    for (int i = 0; i < p.Tabela->columnCount(); ++i) {
        if (p.Tabela->horizontalHeaderItem(i)->text() == coluna) {
            c = i;
        }
    }
    if (r < 0 || c < 0) {
        return QStringLiteral("<none: %1 / %2>").arg(linha, coluna);
    }
    return p.Tabela->item(r, c)->text();
}

TEST(PivotAnaliseTest, TotalsAreTheDatabasesSubtotals) {
    TPivotAnalise p;
    p.resize(1366, 768);
    p.Carregar(Resultado(), 2, 1);
    EXPECT_EQ(p.CamposDaArea(TAreaLayoutAnalise::alLinha), QVector<int>{0});
    EXPECT_EQ(p.CamposDaArea(TAreaLayoutAnalise::alColuna), QVector<int>{1});
    EXPECT_EQ(p.CamposDaArea(TAreaLayoutAnalise::alMedida), QVector<int>{2});
    const QString jan = QString::fromUtf8("2026-01 · Ticket médio");
    const QString fev = QString::fromUtf8("2026-02 · Ticket médio");
    const QString total = QString::fromUtf8("Total · Ticket médio");
    EXPECT_EQ(Celula(p, "ANA (7)", jan), QStringLiteral("R$ 10,00"));
    EXPECT_EQ(Celula(p, "ANA (7)", total), QStringLiteral("R$ 17,50"));  // not 40 nor 20
    EXPECT_EQ(Celula(p, "ANA (8)", fev), QStringLiteral("Sem base"));
    EXPECT_EQ(Celula(p, "Total", jan), QStringLiteral("R$ 33,33"));
    EXPECT_EQ(Celula(p, "Total", total), QStringLiteral("R$ 27,25"));

    // The month moved to the rows: one row per seller and month, totals per combination.
    EXPECT_TRUE(p.MoverCampo(1, TAreaLayoutAnalise::alLinha, 1));
    EXPECT_EQ(p.CamposDaArea(TAreaLayoutAnalise::alLinha), (QVector<int>{0, 1}));
    EXPECT_EQ(p.Tabela->columnCount(), 1);
    EXPECT_EQ(Celula(p, QString::fromUtf8("ANA (7) · 2026-02"), total), QStringLiteral("R$ 30,00"));
    EXPECT_EQ(Celula(p, "Total", total), QStringLiteral("R$ 27,25"));
    // A measure never goes to the rows, a group field never to the data.
    EXPECT_FALSE(p.MoverCampo(2, TAreaLayoutAnalise::alLinha, 0));
    EXPECT_FALSE(p.MoverCampo(0, TAreaLayoutAnalise::alMedida, 0));
    EXPECT_EQ(p.AreaDoCampo(2), TAreaLayoutAnalise::alMedida);
    // Both fields in the filter area: only the grand total.
    EXPECT_TRUE(p.MoverCampo(0, TAreaLayoutAnalise::alFiltro, 0));
    EXPECT_TRUE(p.MoverCampo(1, TAreaLayoutAnalise::alFiltro, 0));
    EXPECT_EQ(p.Tabela->rowCount(), 1);
    EXPECT_EQ(Celula(p, "Total", total), QStringLiteral("R$ 27,25"));
}

// The header menu of a field: hide, order within its area and the field list.
TEST(PivotAnaliseTest, TheHeaderMenuHidesOrdersAndListsTheFields) {
    TPivotAnalise p;
    p.resize(1366, 768);
    p.Carregar(Resultado(), 2, 1);
    ASSERT_TRUE(p.MoverCampo(1, TAreaLayoutAnalise::alLinha, 1));
    const QString total = QString::fromUtf8("Total · Ticket médio");
    QMenu* menu = p.MenuCampo(1);
    QStringList textos;
    for (QAction* a : menu->actions()) {
        textos << a->text();
    }
    EXPECT_EQ(textos, (QStringList{"Ocultar", "Ordem", "", "Mostrar lista de campos"}));
    QMenu* ordem = menu->actions().at(1)->menu();
    ASSERT_NE(ordem, nullptr);
    QStringList movimentos;
    QVector<bool> habilitados;
    for (QAction* a : ordem->actions()) {
        movimentos << a->text();
        habilitados << a->isEnabled();
    }
    EXPECT_EQ(movimentos, (QStringList{QString::fromUtf8("Mover para o início"), "Mover para o fim",
                                       "Mover para a esquerda", "Mover para a direita"}));
    EXPECT_EQ(habilitados, (QVector<bool>{true, false, true, false}));  // the last of its area

    // "Mover para o início" puts the month before the seller.
    ordem->actions().at(0)->trigger();
    EXPECT_EQ(p.CamposDaArea(TAreaLayoutAnalise::alLinha), (QVector<int>{1, 0}));
    EXPECT_EQ(Celula(p, QString::fromUtf8("2026-02 · ANA (7)"), total), QStringLiteral("R$ 30,00"));

    // Hidden, the month keeps its place but leaves the table: the seller's rows are the
    // database's subtotals by seller.
    p.MenuCampo(1)->actions().at(0)->trigger();
    EXPECT_FALSE(p.CampoVisivel(1));
    EXPECT_EQ(p.CamposDaArea(TAreaLayoutAnalise::alLinha), (QVector<int>{1, 0}));
    EXPECT_EQ(p.Tabela->rowCount(), 3);
    EXPECT_EQ(Celula(p, "ANA (7)", total), QStringLiteral("R$ 17,50"));
    // A move keeps it hidden.
    ASSERT_TRUE(p.MoverCampo(1, TAreaLayoutAnalise::alColuna, 0));
    EXPECT_FALSE(p.CampoVisivel(1));

    // The field list shows every field, unchecked while hidden; checking shows it again.
    p.MenuCampo(0)->actions().at(3)->trigger();
    ASSERT_NE(p.ListaCampos, nullptr);
    EXPECT_EQ(p.ListaCampos->windowTitle(), QStringLiteral("Lista de campos"));
    ASSERT_EQ(p.ListaCamposItens->count(), 3);
    EXPECT_EQ(p.ListaCamposItens->item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(p.ListaCamposItens->item(0)->checkState(), Qt::Checked);
    p.ListaCamposItens->item(1)->setCheckState(Qt::Checked);
    EXPECT_TRUE(p.CampoVisivel(1));
    EXPECT_EQ(Celula(p, "ANA (7)", QString::fromUtf8("2026-02 · Ticket médio")),
              QStringLiteral("R$ 30,00"));
}

}  // namespace
}  // namespace analytics
