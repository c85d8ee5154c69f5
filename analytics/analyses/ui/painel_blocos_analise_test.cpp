// The panel tab: blocks prepared for a run, shown one by one with their context and note, the
// two-column arrangement and the scroll position kept.
#include "analytics/analyses/ui/painel_blocos_analise.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGridLayout>
#include <QScrollBar>

#include "platform/base/date_time.h"

namespace analytics {
namespace {

using T = TTipoCampoAnalise;

// An empty conjunto stands for a view that could not be loaded; its block then gets no
// global-filter note.
TVisaoAnalise Bloco(qint64 id, const QString& nome, const QString& conjunto) {
    TVisaoAnalise v;
    v.Id = id;
    v.Nome = nome;
    v.Definicao.Conjunto = conjunto;
    return v;
}

// One seller row and a total. Cells match Colunas by position, so the total of the text column is
// a blank cell and the amount sits at index 1.
TResultadoAnalise Resultado(long double total) {
    TResultadoAnalise r;
    r.Contexto = QStringLiteral("Vendas de março.");
    r.ConsultadoEm = platform::base::DateTimeToTDateTime(QDate(2026, 3, 15), QTime(10, 0, 5));
    r.Colunas = {{"VENDEDOR", "Vendedor", T::tcTexto, false},
                 {"VALOR", "Valor vendido", T::tcMoeda, true}};
    TCelulaResultadoAnalise v;
    v.Texto = QStringLiteral("Ana");
    TCelulaResultadoAnalise n;
    n.Numero = total;
    r.Linhas = {{{v, n}}};
    r.Total.Celulas = {TCelulaResultadoAnalise{}, n};
    return r;
}

class PainelBlocosAnaliseTest : public ::testing::Test {
protected:
    void SetUp() override {
        painel_ = DefinicaoPadraoAnalise(QStringLiteral("PAINEL"));
        // A seller filter on the whole panel. Of the three blocks below, sales has that field, the
        // second has no dataset and stock lacks the field, which gives the three forms of the
        // note.
        painel_.Filtros = {
            {QStringLiteral("VENDEDOR"), TOperadorFiltroAnalise::ofIgual, "7", false}};
        blocos_ = {Bloco(3, QStringLiteral("Vendas"), QStringLiteral("VENDAS")),
                   Bloco(12, QString::fromUtf8("Visão 12 · Visão não encontrada."), QString()),
                   Bloco(5, QStringLiteral("Estoque"), QStringLiteral("ESTOQUE"))};
    }
    // The cell of block i in the grid: row and column.
    static QPair<int, int> Celula(const TPainelBlocosAnalise& p, int i) {
        auto* l = static_cast<QGridLayout*>(p.Grade()->layout());
        // The -1 values stay if the frame is not in the layout, so a missing block cannot pass for
        // row 0, column 0.
        int linha = -1, coluna = -1, rs = 0, cs = 0;
        l->getItemPosition(l->indexOf(p.Bloco(i).Painel), &linha, &coluna, &rs, &cs);
        return {linha, coluna};
    }
    TDefinicaoAnalise painel_;
    QVector<TVisaoAnalise> blocos_;
};

TEST_F(PainelBlocosAnaliseTest, PreparesThreeBlocksInTwoColumnsOrOneBelow1040) {
    TPainelBlocosAnalise p;
    p.resize(1366, 700);
    p.show();
    p.Preparar(painel_, blocos_);
    for (int i = 0; i < TPainelBlocosAnalise::kBlocos; ++i) {
        EXPECT_EQ(p.Bloco(i).Painel->isHidden(), i >= 3) << i;
        EXPECT_FALSE(p.Bloco(i).Ampliar->isEnabled()) << i;
    }
    EXPECT_EQ(p.Bloco(1).Titulo->text(), QString::fromUtf8("Visão 12 · Visão não encontrada."));
    EXPECT_EQ(p.Bloco(0).Contexto->text(), QStringLiteral("Aguardando consulta..."));
    EXPECT_EQ(p.Bloco(0).Ampliar->text(), QString::fromUtf8("Ampliar visão"));
    EXPECT_EQ(p.Colunas(), 2);
    EXPECT_EQ(Celula(p, 2), (QPair<int, int>{1, 0}));
    // Three blocks in two columns need two rows, so 560 means 280 per row. In one column they need
    // three rows, hence the 840 further down.
    EXPECT_EQ(p.Grade()->height(), 560);

    p.resize(1000, 700);
    // Lets pending resize and layout events run before the new arrangement is measured.
    QApplication::processEvents();
    EXPECT_EQ(p.Colunas(), 1);
    EXPECT_EQ(Celula(p, 1), (QPair<int, int>{1, 0}));
    EXPECT_EQ(Celula(p, 2), (QPair<int, int>{2, 0}));
    EXPECT_EQ(p.Grade()->height(), 840);
    // Taller than the box: it scrolls, never sideways.
    EXPECT_GT(p.verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(p.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST_F(PainelBlocosAnaliseTest, ShowsEachBlockWithItsStateAndNote) {
    TPainelBlocosAnalise p;
    p.resize(1366, 700);
    p.Preparar(painel_, blocos_);

    p.MostrarBloco(0, QString(), Resultado(100));
    EXPECT_EQ(p.Exibidos(), 1);
    EXPECT_EQ(p.Bloco(0).Contexto->text(),
              QString::fromUtf8("Vendas de março. · Consultado em 15/03/2026 10:00:05 · Filtros "
                                "globais aplicados: Vendedor: 7"));
    // The tooltip repeats the whole context.
    EXPECT_EQ(p.Bloco(0).Contexto->toolTip(), p.Bloco(0).Contexto->text());
    EXPECT_EQ(p.Bloco(0).Tabela->model()->rowCount(), 1);
    // The footer is read at column 1, the amount; column 0 holds the seller.
    EXPECT_EQ(p.Bloco(0).Tabela->Rodape()->Texto(1), QStringLiteral("R$ 100,00"));

    // The block whose view could not be loaded: the thread's error, no note without a dataset.
    const QString erro =
        p.Visao(1).Nome + QString::fromUtf8(". Visão indisponível ou sem permissão.");
    p.MostrarBloco(1, erro, TResultadoAnalise());
    EXPECT_EQ(p.Bloco(1).Contexto->text(), QString::fromUtf8("Não concluído: ") + erro);
    // An empty result has no columns, and the grid then hides its column 0.
    EXPECT_TRUE(p.Bloco(1).Tabela->isColumnHidden(0));

    // A stock block lacks the seller: the filter does not apply to it.
    p.MostrarBloco(2, QString(), TResultadoAnalise());
    // No error and no columns: the context falls back to a general message, and the note names the
    // filter as not applied.
    EXPECT_EQ(p.Bloco(2).Contexto->text(),
              QString::fromUtf8("Consulta não concluída. Abra a visão para conferir seus "
                                "parâmetros. · Não se aplicam a este bloco: Vendedor"));
    // All three calls count as shown, including the one with an error and the one without a
    // result.
    EXPECT_EQ(p.Exibidos(), 3);
}

TEST_F(PainelBlocosAnaliseTest, ACancelKeepsTheBlocksAlreadyShown) {
    TPainelBlocosAnalise p;
    p.resize(1366, 700);
    // Three copies of the sales view, so the blocks differ only in what MostrarBloco receives.
    QVector<TVisaoAnalise> vendas(3, blocos_.first());
    p.Preparar(painel_, vendas);
    p.MostrarBloco(0, QString(), Resultado(100));
    const QString cancelada = QStringLiteral("Consulta cancelada.");
    p.MostrarBloco(1, cancelada, TResultadoAnalise());
    p.MostrarBloco(2, cancelada, TResultadoAnalise());
    // The cancelled calls for blocks 1 and 2 must leave the result and table of block 0 alone.
    EXPECT_EQ(p.Resultado(0).Linhas.size(), 1);
    EXPECT_EQ(p.Bloco(0).Tabela->model()->rowCount(), 1);
    for (int i : {1, 2}) {
        // Only the start is compared, because the global-filter note follows the error for a sales
        // block.
        EXPECT_TRUE(p.Bloco(i).Contexto->text().startsWith(
            QString::fromUtf8("Não concluído: Consulta cancelada.")))
            << i;
        EXPECT_TRUE(p.Resultado(i).Colunas.isEmpty()) << i;
        EXPECT_EQ(p.Bloco(i).Tabela->model()->rowCount(), 0) << i;
    }

    // A new run starts every block again.
    p.Preparar(painel_, vendas);
    // Preparar resets the count, the tables and the kept results together, so nothing from the
    // earlier run shows under the new one.
    EXPECT_EQ(p.Exibidos(), 0);
    EXPECT_EQ(p.Bloco(0).Tabela->model()->rowCount(), 0);
    EXPECT_TRUE(p.Resultado(0).Colunas.isEmpty());
}

TEST_F(PainelBlocosAnaliseTest, AmpliarNamesItsBlockAndThePositionIsKept) {
    TPainelBlocosAnalise p;
    // Narrow and low on purpose: one column gives a grid 840 high, which in a 500-high box leaves
    // about 340 to scroll, enough for the position 300 used below.
    p.resize(1000, 500);
    p.show();
    p.Preparar(painel_, blocos_);
    QApplication::processEvents();
    int ampliado = -1;
    p.AoAmpliar = [&ampliado](int i) { ampliado = i; };
    // Preparar leaves the button disabled, and click() does nothing on a disabled button.
    p.Bloco(2).Ampliar->setEnabled(true);
    p.Bloco(2).Ampliar->click();
    EXPECT_EQ(ampliado, 2);

    // Without this range, setValue(300) would be cut to a smaller maximum and the checks that
    // follow would mean nothing.
    ASSERT_GT(p.verticalScrollBar()->maximum(), 300);
    p.RestaurarPosicao(300);
    const int posicao = p.Posicao();
    EXPECT_EQ(posicao, 300);
    // The panel read again after "Voltar ao painel", then the position restored.
    p.Preparar(painel_, blocos_);
    // The scroll range must be up to date before the position is restored, since the bar cuts a
    // value beyond its maximum.
    QApplication::processEvents();
    p.RestaurarPosicao(posicao);
    EXPECT_EQ(p.Posicao(), 300);
}

}  // namespace
}  // namespace analytics
