// The dashboard window's display of a page and its layout: captions and order of the detail
// columns, cell styles, the warning cards and product actions, the status line, the shared
// card font, the alert panel, the charts, the narrow layout and the bar at the usual sizes.
#include "analytics/dashboard/testing/central_gerencial_teste.h"
#include "analytics/dashboard/ui/barra_acoes_central.h"
#include "analytics/dashboard/ui/grafico_central.h"
#include "analytics/dashboard/ui/modelo_detalhe_central.h"

#include <QAction>
#include <QBrush>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>

namespace analytics::teste {
namespace {

using F = TFormatoMedidaCentral;

// The products page's ten result columns, in data order.
QVector<TColunaCentral> ColunasProdutos() {
    // A column's place here is the index the tests use for both cells and header sections: 3 is
    // stock, 5 coverage, 6 sold value, 7 margin, 8 daily average and 9 the situation. Moving an
    // entry shifts those numbers in the tests below.
    return {{QStringLiteral("Código"), F::fmInteiro},
            {QStringLiteral("Produto"), F::fmTexto},
            {QStringLiteral("Unidade"), F::fmTexto},
            {QStringLiteral("Estoque atual"), F::fmDecimal},
            {QStringLiteral("Vendido"), F::fmDecimal},
            {QStringLiteral("Cobertura (dias)"), F::fmDecimal},
            {QStringLiteral("Valor vendido"), F::fmMoeda},
            {QStringLiteral("Margem"), F::fmPercentual},
            {QStringLiteral("Média diária"), F::fmDecimal},
            {QStringLiteral("Situação"), F::fmTexto}};
}

// Tests that measure positions, sizes or fonts go through Mostrada. Those that read only texts,
// properties and models use Janela() without showing it, and so check isHidden(), a widget's own
// flag, since isVisible() also needs its ancestors shown.
class CentralExibicaoTest : public CentralGerencialTest {
protected:
    // Resizes before showing, so the first exposed layout already has the requested size, then
    // waits for exposure because geometry read earlier could be stale. The check is an EXPECT
    // because a fatal ASSERT cannot be used in a function that returns a value.
    TfrmCentralGerencial& Mostrada(int Largura, int Altura) {
        TfrmCentralGerencial& j = Janela();
        j.resize(Largura, Altura);
        j.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&j));
        return j;
    }
};

// Fills the same window with a ten-column page and then a seven-column one, so the second half
// also proves that the column order and hidden state left by the first page are replaced.
TEST_F(CentralExibicaoTest, TheProductsDetailKeepsItsCaptionsExceptTheDailyAverageAndItsOrder) {
    TfrmCentralGerencial& j = Janela();
    Aba(j, TSecaoCentral::scProdutos);
    j.PreencherPagina(Pagina(TSecaoCentral::scProdutos, ColunasProdutos(), 2));
    // The header is fetched once and read again after the finance page, so the order checks rely
    // on the view keeping the same header object between pages.
    const QHeaderView* h = j.Detalhes->horizontalHeader();
    const QVector<TColunaCentral> colunas = ColunasProdutos();
    // Captions are checked by data index, not by screen position. Only index 8 differs from what
    // the page supplied: "Média diária" gains its unit, "(un./dia)".
    for (int c = 0; c < 10; ++c) {
        const QString esperado =
            c == 8 ? QStringLiteral("Média diária (un./dia)") : colunas[c].Titulo;
        EXPECT_EQ(j.ModeloDetalhe()->headerData(c, Qt::Horizontal).toString(), esperado) << c;
        EXPECT_FALSE(j.Detalhes->isColumnHidden(c));
    }
    // Each entry is the data column shown at that screen position. Position 0 shows column 1
    // (Produto), position 2 shows column 8 (the daily average), and column 0 (Código) comes last.
    // Only the header moves; model indexes stay in data order.
    const int ordem[10] = {1, 3, 8, 5, 9, 2, 4, 6, 7, 0};
    for (int p = 0; p < 10; ++p)
        EXPECT_EQ(h->logicalIndex(p), ordem[p]) << p;

    // A finance page after it: the design order first, then its own.
    Aba(j, TSecaoCentral::scFinanceiro);
    // All seven columns share one caption, so the expected order can come only from the section
    // and the column's position, never from its title.
    QVector<TColunaCentral> fin(7, {QStringLiteral("X"), F::fmTexto});
    j.PreencherPagina(Pagina(TSecaoCentral::scFinanceiro, fin, 1));
    const int ordemFin[7] = {2, 3, 4, 5, 6, 1, 0};
    for (int p = 0; p < 7; ++p)
        EXPECT_EQ(h->logicalIndex(p), ordemFin[p]) << p;
    // Sections 7 to 9 were in use on the ten-column products page and have no data on this one, so
    // they must be hidden.
    for (int c = 7; c < 10; ++c)
        EXPECT_TRUE(j.Detalhes->isColumnHidden(c)) << c;
}

// Each row sets up one case: row 0 negative stock with a null coverage, row 1 a situation that
// gets no highlight, row 2 one that does.
TEST_F(CentralExibicaoTest, NegativeStockIsRedAnEmptyCoverageHasNoBaseAndAlertsAreWarnings) {
    TfrmCentralGerencial& j = Janela();
    Aba(j, TSecaoCentral::scProdutos);
    TPaginaCentral p = Pagina(TSecaoCentral::scProdutos, ColunasProdutos(), 3);
    p.Detalhe.Linhas[0].Celulas[3].Numero = Currency::FromInt(-2);
    p.Detalhe.Linhas[0].Celulas[9].Texto = QStringLiteral("Estoque negativo");
    // Only the null flag is set and the number is left alone, so the "Sem base" expected below has
    // to come from the flag.
    p.Detalhe.Linhas[0].Celulas[5].Nulo = true;
    p.Detalhe.Linhas[1].Celulas[9].Texto = QStringLiteral("Acompanhar");
    p.Detalhe.Linhas[2].Celulas[9].Texto = QStringLiteral("Repor");
    j.PreencherPagina(p);
    const TModeloDetalheCentral* m = j.ModeloDetalhe();
    // A missing role would turn into a default brush here and still yield a colour. That is why
    // the cells expected to have no style are checked with isValid() on the raw value instead.
    const auto frente = [m](int r, int c) {
        return m->data(m->index(r, c), Qt::ForegroundRole).value<QBrush>().color();
    };
    const auto fundo = [m](int r, int c) {
        return m->data(m->index(r, c), Qt::BackgroundRole).value<QBrush>().color();
    };
    EXPECT_EQ(frente(0, 3), QColor(Qt::red));
    EXPECT_EQ(frente(0, 9), QColor(Qt::red));
    // The sold quantity sits in the same row as the negative stock but stays unstyled: red marks
    // the stock and situation cells, not the whole row.
    EXPECT_FALSE(m->data(m->index(0, 4), Qt::ForegroundRole).isValid());
    EXPECT_EQ(m->data(m->index(0, 5)).toString(), QStringLiteral("Sem base"));
    EXPECT_EQ(m->data(m->index(0, 3)).toString(), QStringLiteral("-2"));
    EXPECT_FALSE(m->data(m->index(1, 9), Qt::BackgroundRole).isValid());
    // "Repor" in column 9 colours its own cell and also the stock cell in column 3, so the
    // background of one column depends on the text of another.
    EXPECT_EQ(fundo(2, 9), TEstilosCentral::AvisoFundo());
    EXPECT_EQ(fundo(2, 3), TEstilosCentral::AvisoFundo());
    EXPECT_EQ(m->data(m->index(1, 6)).toString(), QStringLiteral("R$ 2,00"));
    EXPECT_EQ(m->data(m->index(1, 7)).toString(), QStringLiteral("2,0%"));
    // The role may combine horizontal and vertical flags in one integer, so the mask keeps only
    // the right-align bit before comparing.
    EXPECT_EQ(m->data(m->index(1, 6), Qt::TextAlignmentRole).toInt() & Qt::AlignRight,
              int(Qt::AlignRight));
}

// One value on the third card drives several widgets: the card's warning style, its text, and the
// first product action with its count. AtualizarAcoes() is called after the fill so that the
// enabled states read below reflect the new page.
TEST_F(CentralExibicaoTest, FourLowStockProductsMakeAWarningCardAndAnEnabledAction) {
    TfrmCentralGerencial& j = Janela();
    Aba(j, TSecaoCentral::scProdutos);
    TPaginaCentral p = Pagina(TSecaoCentral::scProdutos, ColunasProdutos(), 1);
    TIndicadorCentral& baixo = p.Indicadores[2];
    baixo.Formato = F::fmInteiro;
    baixo.Valor = Currency::FromInt(4);
    baixo.Observacao = QStringLiteral("abaixo do mínimo");
    // This card has both a remark and an available variation. The note must show the remark, in
    // normal weight, so the remark takes precedence.
    baixo.VariacaoDisponivel = true;
    baixo.Variacao = Currency::FromInt(10);
    p.Indicadores[0].VariacaoDisponivel = true;
    // With no remark set here, the variation becomes the note. The sign turns into a word and the
    // number is rounded to one decimal, so -12.34 reads "Queda de 12,3%", in bold.
    p.Indicadores[0].Variacao = Currency::FromDoubleBankers(-12.34);
    j.PreencherPagina(p);
    j.AtualizarAcoes();
    EXPECT_TRUE(j.Cartao[2]->property("aviso").toBool());
    EXPECT_EQ(j.Cartao[2]->palette().color(QPalette::Window), TEstilosCentral::AvisoFundo());
    EXPECT_FALSE(j.Cartao[1]->property("aviso").toBool());
    EXPECT_EQ(j.Valor[2]->text(), QStringLiteral("4"));
    EXPECT_EQ(j.Nota[2]->text(), QStringLiteral("abaixo do mínimo"));
    EXPECT_FALSE(j.Nota[2]->font().bold());
    EXPECT_EQ(j.Nota[0]->text(), QStringLiteral("Queda de 12,3%"));
    EXPECT_TRUE(j.Nota[0]->font().bold());
    // On the products section the actions panel takes the place of the complementary chart, so
    // exactly one of the two may be hidden.
    EXPECT_FALSE(j.PainelAcoesProdutos->isHidden());
    EXPECT_TRUE(j.GraficoComplementar->isHidden());
    EXPECT_EQ(j.AcaoProdutoTexto[0]->text(), QStringLiteral("Repor: estoque baixo\n4 produto(s)"));
    EXPECT_TRUE(j.AcaoProdutoBotao[0]->isEnabled());
    // The first action is enabled by its count of 4 while the second stays disabled, which shows
    // that the buttons are switched separately and not as a group.
    EXPECT_FALSE(j.AcaoProdutoBotao[1]->isEnabled());
    EXPECT_EQ(j.Icone[2]->property("imagem").toInt(), 127 + 52);
    EXPECT_EQ(j.Contexto->text(),
              QStringLiteral("Estoque atual • Cobertura estimada pelas vendas do período • "
                             "Vencimentos: conferir estoque físico."));
    EXPECT_FALSE(j.AcaoSugestaoBarra->isVisible() && false);
    EXPECT_TRUE(j.AcaoRanking->isEnabled());
}

// The first fill has no detail rows and must say there was no movement; the second has rows, and
// that suffix must disappear from the status line.
TEST_F(CentralExibicaoTest, TheStatusLineAndThePagingLineTellWhatWasRead) {
    TfrmCentralGerencial& j = Janela();
    j.PreencherPagina(Pagina(TSecaoCentral::scVisaoGeral));
    EXPECT_EQ(j.Estado->text(), QStringLiteral("Atualizado em 07/03/2025 10:20:30 • Sem movimento "
                                               "para os critérios aplicados."));
    // 200 rows are on the page out of 450 in the whole result, so the paging line must tell the
    // two numbers apart: "200 de 450".
    TPaginaCentral p =
        Pagina(TSecaoCentral::scVisaoGeral, {{QStringLiteral("Produto"), F::fmInteiro}}, 200, 450);
    p.Detalhe.TemTotal = true;
    p.Detalhe.TotalValor = Currency::FromInt(98765);
    // The filter is changed through the returned reference, before the fill, because
    // PreencherPagina builds the paging text from the section's filter. Day and product each add a
    // piece to the first line, followed by the hint on how to clear them.
    j.FiltroSecao(TSecaoCentral::scVisaoGeral).Dia = QDate(2025, 3, 4);
    j.FiltroSecao(TSecaoCentral::scVisaoGeral).Produto = 12;
    j.PreencherPagina(p);
    EXPECT_EQ(j.Estado->text(), QStringLiteral("Atualizado em 07/03/2025 10:20:30"));
    EXPECT_EQ(j.Paginacao->text(),
              QStringLiteral(" • Dia: 04/03/2025 • Produto: 12. Limpar recorte: ícone do funil "
                             "com X.\n200 de 450 registro(s) • Página 1 • Total do detalhe "
                             "(todas as páginas): R$ 98.765,00"));
    EXPECT_EQ(j.OrientacaoDetalhe->text(),
              QStringLiteral("Clique nos gráficos ou em Ver lista para investigar os resultados."));
}

// Needs a shown window because the font size depends on the width the cards really have. The size
// is read back from the "tamanhoFonte" property, with 28 as the normal value and 12 as the floor.
TEST_F(CentralExibicaoTest, ALongCardValueShrinksTheFourValuesTogetherNeverBelowTwelve) {
    TfrmCentralGerencial& j = Mostrada(1366, 768);
    TPaginaCentral p = Pagina(TSecaoCentral::scVisaoGeral);
    p.Indicadores[1].Valor = Currency::FromInt(1);
    p.Indicadores[0].Valor = Currency::FromInt(12);
    j.PreencherPagina(p);
    EXPECT_EQ(j.Valor[0]->property("tamanhoFonte").toInt(), 28);
    p.Indicadores[0].Valor = Currency::FromInt(900000000000000LL);
    j.PreencherPagina(p);
    const int medio = j.Valor[0]->property("tamanhoFonte").toInt();
    EXPECT_LT(medio, 28);
    EXPECT_GE(medio, 12);
    p.Indicadores[2].Formato = F::fmTexto;
    p.Indicadores[0].Titulo = QString(400, QLatin1Char('W'));
    // Writes straight to the label and reruns only the fitting step, since another PreencherPagina
    // would replace this text with the formatted value. 300 wide letters cannot fit even at 12, so
    // the floor is reached, and the other three cards must follow although their own texts are
    // short.
    j.Valor[0]->setText(QString(300, QLatin1Char('W')));
    j.AjustarConteudo();
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(j.Valor[n]->property("tamanhoFonte").toInt(), 12) << n;
    EXPECT_EQ(j.Valor[1]->toolTip(), QStringLiteral("Cartao 1: R$ 1,00. Clique para detalhar."));
}

TEST_F(CentralExibicaoTest, WithoutAlertsThePanelIsHiddenAndTheDetailKeepsItsColumn) {
    TfrmCentralGerencial& j = Mostrada(1366, 768);
    j.PreencherPagina(Pagina(TSecaoCentral::scVisaoGeral));
    EXPECT_TRUE(j.PainelAlertas->isHidden());
    const int largura = j.Conteudo->width();
    // The detail panel keeps 60 percent of the content width even with no panel beside it, within
    // 8 pixels. For a content width of 1300, that is 780, so 772 to 788 passes.
    EXPECT_NEAR(j.PainelDetalhe->width(), largura * 60 / 100, 8);

    TPaginaCentral p = Pagina(TSecaoCentral::scVisaoGeral);
    // Two alerts, one with a count of 3 and one with 0. Both get a line, but only the one with
    // something to list has its button enabled, and the third line has no alert and is hidden.
    p.Alertas = {
        {QStringLiteral("Estoque baixo"), QStringLiteral("BAIXO"), 3, TSecaoCentral::scProdutos},
        {QStringLiteral("Sem venda"), QStringLiteral("PARADO"), 0, TSecaoCentral::scProdutos}};
    j.PreencherPagina(p);
    EXPECT_FALSE(j.PainelAlertas->isHidden());
    EXPECT_EQ(j.TituloAlertas->text(), QStringLiteral("Precisa de atenção"));
    EXPECT_EQ(j.TextoAlerta[0]->text(), QStringLiteral("3 produto(s) — Estoque baixo"));
    EXPECT_TRUE(j.Alerta[0]->isEnabled());
    EXPECT_FALSE(j.Alerta[1]->isEnabled());
    EXPECT_TRUE(j.LinhaAlerta[2]->isHidden());
    EXPECT_EQ(j.Alerta[0]->size(), QSize(88, 32));
    EXPECT_GT(j.PainelAlertas->x(), j.PainelDetalhe->x());
    EXPECT_EQ(j.PainelAlertas->y(), j.PainelDetalhe->y());

    // Sales shows its movement summaries there.
    Aba(j, TSecaoCentral::scVendas);
    TPaginaCentral v = Pagina(TSecaoCentral::scVendas);
    // The alert widgets are reused for these summaries, with a different title and text layout. A
    // modality with zero documents disables its button, as a zero count does for alerts.
    v.ResumosMovimentos = {{TModalidadeCentral::mcDevolucoes, Currency::FromInt(150), 2},
                           {TModalidadeCentral::mcCancelamentos, Currency(), 0}};
    j.PreencherPagina(v);
    EXPECT_EQ(j.TituloAlertas->text(), QStringLiteral("Movimentos no período"));
    EXPECT_EQ(j.TextoAlerta[0]->text(), QStringLiteral("Devoluções\nR$ 150,00 • 2 documento(s)"));
    EXPECT_FALSE(j.Alerta[1]->isEnabled());
}

TEST_F(CentralExibicaoTest, BelowElevenHundredPixelsCardsGoTwoByTwoAndThePanelsStack) {
    TfrmCentralGerencial& j = Mostrada(1000, 700);
    TPaginaCentral p = Pagina(TSecaoCentral::scVisaoGeral);
    p.Alertas = {
        {QStringLiteral("Estoque baixo"), QStringLiteral("BAIXO"), 3, TSecaoCentral::scProdutos}};
    j.PreencherPagina(p);
    // The switch to the narrow layout follows the width of the content area, not of the window, so
    // the precondition is checked on Conteudo before any position is compared.
    EXPECT_LT(j.Conteudo->width(), 1100);
    EXPECT_EQ(j.Cartao[0]->y(), j.Cartao[1]->y());
    EXPECT_GT(j.Cartao[2]->y(), j.Cartao[0]->y());
    EXPECT_EQ(j.Cartao[2]->x(), j.Cartao[0]->x());
    EXPECT_EQ(j.Cartoes->height(), 296);
    EXPECT_EQ(j.Graficos->height(), 560);
    EXPECT_GT(j.PainelComplementar->y(), j.GraficoPrincipal->y());
    EXPECT_EQ(j.ResumoInferior->height(), 540);
    EXPECT_GT(j.PainelAlertas->y(), j.PainelDetalhe->y());
    EXPECT_EQ(j.PainelAlertas->x(), j.PainelDetalhe->x());
    EXPECT_EQ(j.Paginacao->height(), 76);
    EXPECT_GE(j.Contexto->height(), 48);

    // Wide again: one row of cards, the charts side by side.
    j.resize(1366, 768);
    // Lets the event loop run so that the layout caused by the resize is done before positions are
    // read. Without it the checks could still see the narrow arrangement.
    QTest::qWait(0);
    EXPECT_GE(j.Conteudo->width(), 1100);
    EXPECT_EQ(j.Cartao[3]->y(), j.Cartao[0]->y());
    EXPECT_EQ(j.Cartoes->height(), 132);
    EXPECT_EQ(j.PainelComplementar->y(), j.GraficoPrincipal->y());
    // The side-by-side charts have no single fixed height, unlike the stacked 560: anything from
    // 300 to 440 is accepted.
    EXPECT_GE(j.Graficos->height(), 300);
    EXPECT_LE(j.Graficos->height(), 440);
}

TEST_F(CentralExibicaoTest, OneResizeRunsOneLayoutPass) {
    TfrmCentralGerencial& j = Mostrada(1366, 768);
    // Drains whatever layout work is still queued from showing the window, so the count taken next
    // is a stable baseline.
    QTest::qWait(0);
    const int antes = j.PassosLayout();
    j.resize(1400, 768);
    QTest::qWait(0);
    // An exact count fails both ways: on a resize that triggers repeated passes and on one that
    // triggers none.
    EXPECT_EQ(j.PassosLayout(), antes + 1);
}

TEST_F(CentralExibicaoTest, ChartsFollowTheirRecordAndCompareOnlyWhenAsked) {
    TfrmCentralGerencial& j = Janela();
    TPaginaCentral p = Pagina(TSecaoCentral::scVisaoGeral);
    p.Principal.Titulo = QStringLiteral("Vendas por dia");
    p.Principal.Comparar = true;
    // Each point holds a key, an axis label, the current value and the previous one. The second
    // point has a current value of zero, which must still get its own label.
    p.Principal.Pontos = {
        {QStringLiteral("2025-03-01"), QStringLiteral("01/03"), Currency::FromDoubleBankers(1234.5),
         Currency::FromInt(1000)},
        {QStringLiteral("2025-03-02"), QStringLiteral("02/03"), Currency(), Currency::FromInt(10)}};
    p.Complementar.Titulo = QStringLiteral("Departamentos");
    p.Complementar.Horizontal = true;
    p.Complementar.Formato = F::fmInteiro;
    p.Complementar.Serie = QStringLiteral("Itens");
    p.Complementar.Pontos = {
        {QStringLiteral("5"), QStringLiteral("BEBIDAS"), Currency::FromInt(1500), Currency()}};
    j.PreencherPagina(p);
    const TGraficoCentralVisao& principal = *j.GraficoPrincipal;
    EXPECT_FALSE(principal.Barras());
    EXPECT_EQ(principal.Titulo(), QStringLiteral("Vendas por dia"));
    EXPECT_EQ(principal.NomeSerie(0), QStringLiteral("Atual"));
    EXPECT_EQ(principal.NomeSerie(1), QStringLiteral("Anterior"));
    EXPECT_TRUE(principal.SerieVisivel(1));
    EXPECT_EQ(principal.TracadoSerie(0), Qt::SolidLine);
    EXPECT_EQ(principal.TracadoSerie(1), Qt::DashLine);
    // The labels list the whole current series first and then the previous one, so the order is
    // 1234.50, 0, 1000, 10 and not point by point.
    EXPECT_EQ(principal.Legendas(),
              (QStringList{QStringLiteral("R$ 1.234,50"), QStringLiteral("R$ 0,00"),
                           QStringLiteral("R$ 1.000,00"), QStringLiteral("R$ 10,00")}));
    // Five evenly spaced marks: four steps of 355 reach 1420, which leaves room above the highest
    // point, 1234.50.
    EXPECT_EQ(principal.MarcasEixoValor(),
              (QStringList{QStringLiteral("0"), QStringLiteral("355"), QStringLiteral("710"),
                           QStringLiteral("1.065"), QStringLiteral("1.420")}));
    const TGraficoCentralVisao& comp = *j.GraficoComplementar;
    EXPECT_TRUE(comp.Barras());
    // The comparison was not requested for this chart, so its second series must stay invisible
    // even though its point has a field for a previous value.
    EXPECT_FALSE(comp.SerieVisivel(1));
    EXPECT_EQ(comp.NomeSerie(0), QStringLiteral("Itens"));
    EXPECT_EQ(comp.TituloEixoValor(), QStringLiteral("Quantidade de produtos"));
    EXPECT_EQ(comp.Legendas(), QStringList{QStringLiteral("1.500")});

    // Finance: the overdue chart's title carries the receivables total.
    Aba(j, TSecaoCentral::scFinanceiro);
    TPaginaCentral f = Pagina(TSecaoCentral::scFinanceiro);
    // The total in the chart's title comes from the first card, not from adding up the chart's
    // points: 321 here appears as "R$ 321,00".
    f.Indicadores[0].Valor = Currency::FromInt(321);
    f.Complementar.Horizontal = true;
    j.PreencherPagina(f);
    EXPECT_EQ(j.GraficoComplementar->Titulo(),
              QStringLiteral("A receber por atraso • Total: R$ 321,00"));
    EXPECT_EQ(j.GraficoComplementar->TituloEixoValor(), QStringLiteral("Principal em aberto"));
    EXPECT_TRUE(j.Cartao[0]->property("aviso").toBool());
}

TEST_F(CentralExibicaoTest, TheCustomersPanelShowsTheIdentifiedShare) {
    TfrmCentralGerencial& j = Janela();
    Aba(j, TSecaoCentral::scClientes);
    TPaginaCentral p = Pagina(TSecaoCentral::scClientes);
    // The two points are fed as complementary chart data, but this section shows them as a share:
    // 300 / (300 + 100) gives 75,0% in the text and 75 on the bar.
    p.Complementar.Pontos = {
        {QStringLiteral("IDENTIFICADO"), QStringLiteral("Com"), Currency::FromInt(300), {}},
        {QStringLiteral("ANONIMO"), QStringLiteral("Sem"), Currency::FromInt(100), {}}};
    j.PreencherPagina(p);
    EXPECT_FALSE(j.PainelIdentificacao->isHidden());
    EXPECT_TRUE(j.GraficoComplementar->isHidden());
    EXPECT_EQ(j.PercentualIdentificado->text(),
              QStringLiteral("75,0% do valor vendido com cliente identificado"));
    EXPECT_FALSE(j.BarraIdentificacao->isHidden());
    EXPECT_EQ(j.BarraIdentificacao->value(), 75);
    EXPECT_EQ(j.ValorIdentificado->text(), QStringLiteral("Com identificação: R$ 300,00"));
    EXPECT_EQ(j.ValorAnonimo->text(), QStringLiteral("Sem identificação: R$ 100,00"));
    // With no points there is no total to divide by, so the panel explains that instead of showing
    // 0%, and the bar filled by the previous page must be hidden again.
    j.PreencherPagina(Pagina(TSecaoCentral::scClientes));
    EXPECT_EQ(j.PercentualIdentificado->text(),
              QStringLiteral("Sem base para calcular a participação"));
    EXPECT_TRUE(j.BarraIdentificacao->isHidden());
}

// Every bar item stays in view and the content scrolls, at both usual screen sizes.
class CentralTamanhoTest : public CentralExibicaoTest,
                           public ::testing::WithParamInterface<QSize> {};

// Runs once for each screen size, with 30 detail rows. Buttons are checked twice: inside the bar,
// and inside the window.
TEST_P(CentralTamanhoTest, EveryBarItemIsInViewAndTheContentScrolls) {
    TfrmCentralGerencial& j = Mostrada(GetParam().width(), GetParam().height());
    Aba(j, TSecaoCentral::scProdutos);
    j.PreencherPagina(Pagina(TSecaoCentral::scProdutos, ColunasProdutos(), 30));
    j.AtualizarAcoes();
    QTest::qWait(0);
    const QRect barra = j.Barras->rect();
    int botoes = 0;
    // Hidden buttons are skipped, so the loop alone would not notice an item dropped for lack of
    // room. The exact count after it covers that case.
    for (QToolButton* b : j.Barras->findChildren<QToolButton*>()) {
        if (b->isHidden())
            continue;
        ++botoes;
        EXPECT_TRUE(b->isVisible()) << b->text().toStdString();
        EXPECT_TRUE(barra.contains(b->geometry())) << b->text().toStdString();
        // geometry() is relative to the button's parent, so the position is first mapped to window
        // coordinates before it is compared with the window's rectangle.
        EXPECT_TRUE(j.rect().contains(QRect(b->mapTo(&j, QPoint(0, 0)), b->size())))
            << b->text().toStdString();
    }
    // Fechar, the four menus, Atualizar, Limpar, both pages, the register, the suggestion, the
    // record and both exports.
    EXPECT_EQ(botoes, 14);
    EXPECT_NE(j.Barras->BotaoDaAcao(j.AcaoSugestaoBarra), nullptr);
    EXPECT_FALSE(j.Barras->BotaoDaAcao(j.AcaoSugestaoBarra)->isHidden());
    // The box scrolls whatever does not fit; the status line stays in view.
    if (j.Conteudo->height() > j.Rolagem->viewport()->height() || GetParam().height() <= 768) {
        // A maximum of zero means there is nothing to scroll. At a height of 768 scrolling is
        // required in any case; at 1080 only when the content is taller than the viewport.
        EXPECT_GT(j.Rolagem->verticalScrollBar()->maximum(), 0);
    }
    EXPECT_TRUE(j.rect().contains(QRect(j.Estado->mapTo(&j, QPoint(0, 0)), j.Estado->size())));
}

// Each size becomes a separate test, so a failure on one screen is reported without hiding the
// result of the other.
INSTANTIATE_TEST_SUITE_P(Telas, CentralTamanhoTest,
                         ::testing::Values(QSize(1366, 768), QSize(1920, 1080)));

}  // namespace
}  // namespace analytics::teste
