// The dashboard window's content panels and their layout for the window's width and the
// screen's density.
#include "analytics/dashboard/ui/frm_central_gerencial.h"
#include "analytics/dashboard/ui/grafico_central.h"
#include "analytics/dashboard/ui/modelo_detalhe_central.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/fontes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace analytics {

namespace {

const QString kFonte = QStringLiteral("Segoe UI");

// The frame belongs to pai through Qt's parent tree, so nothing here deletes it. The callers that
// want a plain row without a border set the shape back to NoFrame afterwards.
QFrame* Painel(QWidget* pai, const QString& nome) {
    auto* p = new QFrame(pai);
    p->setObjectName(nome);
    p->setFrameShape(QFrame::StyledPanel);
    return p;
}

// As in Painel, the parent owns the label. Without a text it starts empty, as the labels of the
// cards do until the page's data arrive.
QLabel* Rotulo(QWidget* pai, const QString& nome, const QString& texto = {}) {
    auto* r = new QLabel(texto, pai);
    r->setObjectName(nome);
    return r;
}

}  // namespace

// Turns a size given for 96 dpi into pixels of the window's present screen, rounded to the nearest
// whole pixel: 440 stays 440 at 96 dpi and becomes 660 at 144 dpi, and 13 at 120 dpi is 16.25, so
// 16. The result changes when the window moves to a screen of another density, so a scaled size is
// worked out again at each layout and not kept.
int TfrmCentralGerencial::Escalar(int Tamanho) const {
    return int(std::lround(double(Tamanho) * logicalDpiX() / 96.0));
}

// Creates the widgets without placing them; positions and sizes come from AjustarConteudo.
// Conteudo must exist before the three Criar calls, because the blocks they create are its
// children.
void TfrmCentralGerencial::CriarConteudo() {
    Rolagem = new QScrollArea(this);
    Rolagem->setObjectName(QStringLiteral("Rolagem"));
    // The scroll area leaves Conteudo at the size AjustarConteudo gives it. If it were resizable,
    // the area would stretch it to the viewport and work against the computed width and height.
    Rolagem->setWidgetResizable(false);
    Rolagem->setFrameShape(QFrame::NoFrame);
    // Created without a parent, since setWidget below hands it over to the scroll area, which then
    // owns it.
    Conteudo = new QWidget();
    Conteudo->setObjectName(QStringLiteral("Conteudo"));
    Contexto = Rotulo(Conteudo, QStringLiteral("Contexto"),
                      QString::fromUtf8("Escolha o período e clique em Atualizar."));
    Contexto->setWordWrap(true);
    Contexto->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    CriarCartoes();
    CriarGraficos();
    CriarResumoInferior();
    Rolagem->setWidget(Conteudo);
    // The viewport can change size while the window does not, for example when a scroll bar
    // appears. The filter lets eventFilter see that as well as the window's own resizing.
    Rolagem->viewport()->installEventFilter(this);
}

// Each card is a grid: the icon in the first column over all three rows, then title, value and
// note one below the other in the second column, which takes the free width. The same index n ties
// together the entries of Cartao, Icone, TituloCartao, Valor and Nota.
void TfrmCentralGerencial::CriarCartoes() {
    Cartoes = new QWidget(Conteudo);
    Cartoes->setObjectName(QStringLiteral("Cartoes"));
    for (int n = 0; n < 4; ++n) {
        QFrame* c = Painel(Cartoes, QStringLiteral("Cartao%1").arg(n));
        c->setAutoFillBackground(true);
        c->setCursor(Qt::PointingHandCursor);
        c->setToolTip(QStringLiteral("Ver os registros deste indicador"));
        auto* g = new QGridLayout(c);
        g->setContentsMargins(10, 8, 10, 8);
        g->setHorizontalSpacing(10);
        g->setVerticalSpacing(2);
        Icone[n] = Rotulo(c, QStringLiteral("Icone%1").arg(n));
        Icone[n]->setFixedSize(32, 32);
        TituloCartao[n] = Rotulo(c, QStringLiteral("Titulo%1").arg(n));
        TituloCartao[n]->setFont(platform::ui::FontePixels(kFonte, 13, true));
        Valor[n] = Rotulo(c, QStringLiteral("Valor%1").arg(n));
        Valor[n]->setFont(platform::ui::FontePixels(kFonte, 28, true));
        // A minimum of 1 and the Ignored policy keep a long amount from widening the card.
        // Otherwise the text's width would count in the card's minimum size and could override the
        // geometry that AjustarConteudo sets; AjustarTextosCartoes makes the text fit by shrinking
        // its font.
        Valor[n]->setMinimumWidth(1);
        Valor[n]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        Nota[n] = Rotulo(c, QStringLiteral("Nota%1").arg(n));
        Nota[n]->setWordWrap(true);
        Nota[n]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        g->addWidget(Icone[n], 0, 0, 3, 1, Qt::AlignTop);
        g->addWidget(TituloCartao[n], 0, 1);
        g->addWidget(Valor[n], 1, 1);
        g->addWidget(Nota[n], 2, 1);
        g->setColumnStretch(1, 1);
        g->setRowStretch(2, 1);
        Cartao[n] = c;
        // The card and its four controls carry the card's index.
        for (QWidget* w : {static_cast<QWidget*>(c), static_cast<QWidget*>(Icone[n]),
                           static_cast<QWidget*>(TituloCartao[n]), static_cast<QWidget*>(Valor[n]),
                           static_cast<QWidget*>(Nota[n])}) {
            // eventFilter reads both properties: "cartao" says that a click on this widget counts
            // as a click on a card, and "tag" says on which one. The labels need them too, because
            // the mouse event reaches the label under the pointer first.
            w->setProperty("tag", n);
            w->setProperty("cartao", true);
            w->installEventFilter(this);
        }
    }
}

// PainelComplementar stacks a chart and two panels in one vertical layout. Both panels start
// hidden, and a hidden widget takes no room in the layout, so the chart fills the place until one
// of them is shown. Visible ones share the height equally, as each is added with stretch 1.
void TfrmCentralGerencial::CriarGraficos() {
    Graficos = new QWidget(Conteudo);
    Graficos->setObjectName(QStringLiteral("Graficos"));
    GraficoPrincipal = new TGraficoCentralVisao(Graficos);
    GraficoPrincipal->setObjectName(QStringLiteral("GraficoPrincipal"));
    // Both charts report a clicked point to GraficoClick; the first argument tells them apart,
    // false for this one and true for the complementary one.
    connect(GraficoPrincipal, &TGraficoCentralVisao::PontoClicado, this,
            [this](int i) { GraficoClick(false, i); });
    PainelComplementar = new QWidget(Graficos);
    PainelComplementar->setObjectName(QStringLiteral("PainelComplementar"));
    auto* v = new QVBoxLayout(PainelComplementar);
    v->setContentsMargins(0, 0, 0, 0);
    GraficoComplementar = new TGraficoCentralVisao(PainelComplementar);
    GraficoComplementar->setObjectName(QStringLiteral("GraficoComplementar"));
    connect(GraficoComplementar, &TGraficoCentralVisao::PontoClicado, this,
            [this](int i) { GraficoClick(true, i); });
    v->addWidget(GraficoComplementar, 1);

    PainelAcoesProdutos = Painel(PainelComplementar, QStringLiteral("PainelAcoesProdutos"));
    auto* acoes = new QVBoxLayout(PainelAcoesProdutos);
    TituloAcoesProdutos = Rotulo(PainelAcoesProdutos, QStringLiteral("TituloAcoesProdutos"),
                                 QStringLiteral("Onde agir"));
    TituloAcoesProdutos->setFont(platform::ui::FontePixels(kFonte, 19, true));
    acoes->addWidget(TituloAcoesProdutos);
    for (int i = 0; i < 3; ++i) {
        QFrame* linha = Painel(PainelAcoesProdutos, QStringLiteral("AcaoProdutoLinha%1").arg(i));
        linha->setFrameShape(QFrame::NoFrame);
        auto* h = new QHBoxLayout(linha);
        AcaoProdutoImagem[i] = Rotulo(linha, QStringLiteral("AcaoProdutoImagem%1").arg(i));
        AcaoProdutoImagem[i]->setFixedSize(16, 16);
        AcaoProdutoTexto[i] = Rotulo(linha, QStringLiteral("AcaoProdutoTexto%1").arg(i));
        AcaoProdutoBotao[i] = new QPushButton(QStringLiteral("Ver lista"), linha);
        AcaoProdutoBotao[i]->setObjectName(QStringLiteral("AcaoProdutoBotao%1").arg(i));
        AcaoProdutoBotao[i]->setProperty("tag", i);
        // The lambda holds its own copy of i, so each button keeps the number of its row after the
        // loop has ended.
        connect(AcaoProdutoBotao[i], &QPushButton::clicked, this,
                [this, i] { AcaoProdutoClick(i); });
        h->addWidget(AcaoProdutoImagem[i]);
        h->addWidget(AcaoProdutoTexto[i], 1);
        h->addWidget(AcaoProdutoBotao[i]);
        // A change in the row's height reaches eventFilter, which has AjustarLinhaAcao centre the
        // button again.
        linha->installEventFilter(this);
        AcaoProdutoLinha[i] = linha;
        acoes->addWidget(linha, 1);
    }
    v->addWidget(PainelAcoesProdutos, 1);
    PainelAcoesProdutos->hide();

    PainelIdentificacao = Painel(PainelComplementar, QStringLiteral("PainelIdentificacao"));
    auto* ident = new QVBoxLayout(PainelIdentificacao);
    TituloIdentificacao = Rotulo(PainelIdentificacao, QStringLiteral("TituloIdentificacao"),
                                 QString::fromUtf8("Identificação das compras"));
    TituloIdentificacao->setFont(platform::ui::FontePixels(kFonte, 19, true));
    PercentualIdentificado = Rotulo(PainelIdentificacao, QStringLiteral("PercentualIdentificado"));
    PercentualIdentificado->setWordWrap(true);
    BarraIdentificacao = new QProgressBar(PainelIdentificacao);
    BarraIdentificacao->setObjectName(QStringLiteral("BarraIdentificacao"));
    // The bar takes whole percentages, so a share such as 0.42 has to be given as 42.
    BarraIdentificacao->setRange(0, 100);
    ValorIdentificado = Rotulo(PainelIdentificacao, QStringLiteral("ValorIdentificado"));
    ValorAnonimo = Rotulo(PainelIdentificacao, QStringLiteral("ValorAnonimo"));
    NotaIdentificacao =
        Rotulo(PainelIdentificacao, QStringLiteral("NotaIdentificacao"),
               QString::fromUtf8("Análises de clientes consideram compras identificadas."));
    NotaIdentificacao->setWordWrap(true);
    for (QWidget* w :
         {static_cast<QWidget*>(TituloIdentificacao), static_cast<QWidget*>(PercentualIdentificado),
          static_cast<QWidget*>(BarraIdentificacao), static_cast<QWidget*>(ValorIdentificado),
          static_cast<QWidget*>(ValorAnonimo), static_cast<QWidget*>(NotaIdentificacao)})
        ident->addWidget(w);
    // The stretch at the end takes the spare height, which keeps the six widgets together at the
    // top of the panel.
    ident->addStretch(1);
    v->addWidget(PainelIdentificacao, 1);
    PainelIdentificacao->hide();
}

// Builds the bottom block: the detail table with its title and paging text, and the alerts with
// three rows of icon, text and button. The table has stretch 1, so it takes the height that the
// labels around it leave.
void TfrmCentralGerencial::CriarResumoInferior() {
    ResumoInferior = new QWidget(Conteudo);
    ResumoInferior->setObjectName(QStringLiteral("ResumoInferior"));
    PainelDetalhe = Painel(ResumoInferior, QStringLiteral("PainelDetalhe"));
    auto* d = new QVBoxLayout(PainelDetalhe);
    TituloDetalhe = Rotulo(PainelDetalhe, QStringLiteral("TituloDetalhe"));
    TituloDetalhe->setFont(platform::ui::FontePixels(kFonte, 19, true));
    OrientacaoDetalhe = Rotulo(PainelDetalhe, QStringLiteral("OrientacaoDetalhe"));
    Detalhes = new QTableView(PainelDetalhe);
    Detalhes->setObjectName(QStringLiteral("Detalhes"));
    // The model is a child of the table and is destroyed with it, so FModelo must not be used
    // after Detalhes is gone.
    FModelo = new TModeloDetalheCentral(Detalhes);
    Detalhes->setModel(FModelo);
    Detalhes->setSelectionBehavior(QAbstractItemView::SelectRows);
    Detalhes->setSelectionMode(QAbstractItemView::SingleSelection);
    Detalhes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Detalhes->verticalHeader()->hide();
    Detalhes->horizontalHeader()->setSectionsMovable(false);
    Detalhes->horizontalHeader()->setFont(platform::ui::FontePixels(kFonte, 13, true));
    Detalhes->horizontalHeader()->setStyleSheet(QStringLiteral(
        "QHeaderView::section { background: rgb(234,243,255); color: rgb(20,43,73); }"));
    // The signal's index is dropped: AbrirClick gets no row from here and has to find it by
    // itself.
    connect(Detalhes, &QTableView::doubleClicked, this, [this] { AbrirClick(); });
    Paginacao = Rotulo(PainelDetalhe, QStringLiteral("Paginacao"));
    Paginacao->setWordWrap(true);
    d->addWidget(TituloDetalhe);
    d->addWidget(OrientacaoDetalhe);
    d->addWidget(Detalhes, 1);
    d->addWidget(Paginacao);

    PainelAlertas = Painel(ResumoInferior, QStringLiteral("PainelAlertas"));
    auto* a = new QVBoxLayout(PainelAlertas);
    TituloAlertas = Rotulo(PainelAlertas, QStringLiteral("TituloAlertas"));
    TituloAlertas->setFont(platform::ui::FontePixels(kFonte, 19, true));
    a->addWidget(TituloAlertas);
    for (int i = 0; i < 3; ++i) {
        QFrame* linha = Painel(PainelAlertas, QStringLiteral("LinhaAlerta%1").arg(i));
        linha->setFrameShape(QFrame::NoFrame);
        auto* h = new QHBoxLayout(linha);
        AvisoAlerta[i] = Rotulo(linha, QStringLiteral("AvisoAlerta%1").arg(i));
        AvisoAlerta[i]->setFixedSize(16, 16);
        TextoAlerta[i] = Rotulo(linha, QStringLiteral("TextoAlerta%1").arg(i));
        TextoAlerta[i]->setWordWrap(true);
        Alerta[i] = new QPushButton(QStringLiteral("Ver lista"), linha);
        Alerta[i]->setObjectName(QStringLiteral("Alerta%1").arg(i));
        Alerta[i]->setProperty("tag", i);
        connect(Alerta[i], &QPushButton::clicked, this, [this, i] { AlertaClick(i); });
        h->addWidget(AvisoAlerta[i]);
        h->addWidget(TextoAlerta[i], 1);
        h->addWidget(Alerta[i]);
        linha->installEventFilter(this);
        LinhaAlerta[i] = linha;
        a->addWidget(linha, 0);
    }
    // AjustarConteudo asks isHidden, which reflects this explicit hiding and, unlike isVisible,
    // does not depend on whether the window itself is already on screen.
    PainelAlertas->hide();
}

// Receives the events of three groups of widgets: the cards with their labels, the viewport of the
// scroll area, and the rows with a button. A card click is handled and stopped here; the resize
// events are acted on and then still passed to the base class.
bool TfrmCentralGerencial::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::MouseButtonRelease && objeto->property("cartao").toBool()) {
        auto* m = static_cast<QMouseEvent*>(evento);
        if (m->button() == Qt::LeftButton) {
            CartaoClick(objeto->property("tag").toInt());
            // Returning true ends the event's journey. A release on a label would otherwise go on
            // to its card, which has the same filter, and one click could call CartaoClick twice.
            return true;
        }
    }
    if (evento->type() == QEvent::Resize) {
        if (objeto == Rolagem->viewport())
            AjustarAoRedimensionar();
        // The rows are recognised by comparing pointers, so a resize of a card, which also comes
        // through this filter, matches none of them and changes nothing.
        for (int i = 0; i < 3; ++i)
            if (objeto == AcaoProdutoLinha[i] || objeto == LinhaAlerta[i])
                AjustarLinhaAcao(static_cast<QFrame*>(objeto));
    }
    return TfrmBasico::eventFilter(objeto, evento);
}

// The base class handles the event first, so that the layout below measures widgets which have
// already taken their new size.
void TfrmCentralGerencial::resizeEvent(QResizeEvent* evento) {
    TfrmBasico::resizeEvent(evento);
    AjustarAoRedimensionar();
}

// While the base class rescales the window for another screen, FAjustandoEscala makes
// AjustarConteudo and AjustarLinhaAcao return at once. The resize events raised meanwhile
// therefore do not lay out controls that are still half rescaled.
bool TfrmCentralGerencial::event(QEvent* evento) {
    if (evento->type() == QEvent::ScreenChangeInternal) {
        // The inherited rescaling first; the layout after it, even when it failed.
        FAjustandoEscala = true;
        bool r = false;
        try {
            r = TfrmBasico::event(evento);
        } catch (...) {
            // The flag has to be cleared before the exception leaves, or later layouts would be
            // skipped from then on.
            FAjustandoEscala = false;
            throw;
        }
        FAjustandoEscala = false;
        // Called directly and not through AjustarAoRedimensionar: the measures compared there may
        // be the same as before although Escalar now gives other results.
        AjustarConteudo();
        return r;
    }
    return TfrmBasico::event(evento);
}

// Entry for resize events, which may arrive before CriarConteudo has run; Rolagem is still null
// then and there is nothing to lay out. The comparison with FTamanhoAjustado, recorded by
// AjustarConteudo, keeps the window's and the viewport's events for one and the same change from
// causing two passes.
void TfrmCentralGerencial::AjustarAoRedimensionar() {
    if (!Rolagem)
        return;
    const QSize tamanho(Rolagem->viewport()->width(), Filtros->width());
    if (tamanho == FTamanhoAjustado)
        return;
    AjustarConteudo();
}

// Lays out the whole content from top to bottom, with y as the top edge of the next block. The
// steps below resize widgets whose events come back through eventFilter, so FAjustando turns away
// a nested call. A call before the window is built, or during a rescaling, does nothing.
void TfrmCentralGerencial::AjustarConteudo() {
    if (!FConstruido || FAjustando || FAjustandoEscala || !Conteudo || !ResumoInferior)
        return;
    FAjustando = true;
    ++FPassosLayout;
    AjustarFiltros();
    const int vw = Rolagem->viewport()->width();
    const int vh = Rolagem->viewport()->height();
    FTamanhoAjustado = QSize(vw, Filtros->width());
    // Below 440 scaled pixels the content stops shrinking and the scroll area scrolls sideways
    // instead. At 96 dpi a viewport of 1000 gives 980, under 1100 and so the narrow layout; one of
    // 1366 gives 1346 and the wide layout.
    const int largura = std::max(Escalar(440), vw - Escalar(20));
    const bool estreito = largura < Escalar(1100);
    const int margem = Escalar(8);

    // The context: its text wrapped at the label's width, never below the layout's height.
    const QFontMetrics fm(Contexto->font());
    // The text is measured at nearly the label's width, in a rectangle so tall that the height
    // stays open. At 96 dpi, three lines of 16 pixels give 48 + 8 = 56, more than the 48 of the
    // narrow layout, so the label grows to 56.
    const int quebra = std::max(Escalar(100), largura - Escalar(8));
    const int altoTexto =
        fm.boundingRect(QRect(0, 0, quebra, 100000), Qt::TextWordWrap, Contexto->text()).height();
    const int altoContexto =
        std::max({Escalar(estreito ? 48 : 32), Escalar(32), altoTexto + Escalar(8)});
    Contexto->setGeometry(0, 0, largura, altoContexto);

    // Cards.
    const int altoCartoes = Escalar(estreito ? 296 : 132);
    int y = altoContexto + margem;
    // Painting is held back while the cards move, so that they appear in their new places together
    // and not one after another.
    Cartoes->setUpdatesEnabled(false);
    Cartoes->setGeometry(0, y, largura, altoCartoes);
    const int colunasCartoes = estreito ? 2 : 4;
    const int linhasCartoes = estreito ? 2 : 1;
    for (int n = 0; n < 4; ++n) {
        const int coluna = n % colunasCartoes;
        const int linha = n / colunasCartoes;
        // Both edges come from the same formula, so neighbouring cells meet exactly and the
        // rounding remainder is spread out. A width of 1346 over four columns gives the edges 0,
        // 336, 673, 1009 and 1346. Each card is then inset by half a margin on each side, which
        // leaves a full margin between two cards.
        const int x0 = largura * coluna / colunasCartoes;
        const int x1 = largura * (coluna + 1) / colunasCartoes;
        const int y0 = altoCartoes * linha / linhasCartoes;
        const int y1 = altoCartoes * (linha + 1) / linhasCartoes;
        Cartao[n]->setGeometry(x0 + margem / 2, y0 + margem / 2, x1 - x0 - margem,
                               y1 - y0 - margem);
        // Applies the card's grid now, not at the next event loop turn, because
        // AjustarTextosCartoes reads the width of Valor later in this same pass.
        Cartao[n]->layout()->activate();
    }
    Cartoes->setUpdatesEnabled(true);
    y += altoCartoes + margem;

    // Charts.
    const int altoGraficos = estreito ? Escalar(560)
                                      : std::clamp((vh - Escalar(430)) * 60 / 100 + Escalar(300),
                                                   Escalar(300), Escalar(440));
    // In the wide layout the height of the charts follows the viewport between two limits. At 96
    // dpi a viewport 600 high gives 170 * 60 / 100 + 300 = 402; up to 430 it stays at 300, and
    // from 664 on at 440.
    Graficos->setUpdatesEnabled(false);
    Graficos->setGeometry(0, y, largura, altoGraficos);
    if (estreito) {
        // Narrow: one above the other. With a height of 560 and a margin of 8, the main chart
        // takes 0 to 276 and the complementary panel 284 to 560.
        GraficoPrincipal->setGeometry(0, 0, largura, altoGraficos / 2 - margem / 2);
        PainelComplementar->setGeometry(0, altoGraficos / 2 + margem / 2, largura,
                                        altoGraficos - altoGraficos / 2 - margem / 2);
    } else {
        // Wide: side by side at 60 to 40. A width of 1346 gives x = 807, so the main chart is 803
        // wide and the panel goes from 811 to 1346.
        const int x = largura * 60 / 100;
        GraficoPrincipal->setGeometry(0, 0, x - margem / 2, altoGraficos);
        PainelComplementar->setGeometry(x + margem / 2, 0, largura - x - margem / 2, altoGraficos);
    }
    Graficos->setUpdatesEnabled(true);
    y += altoGraficos + margem;

    // The detail and the alerts.
    const bool alertas = !PainelAlertas->isHidden();
    // The bottom block takes what the viewport has left, but at least 260. At 96 dpi, 900 - 32 -
    // 132 - 440 - 24 leaves 272; the 24 stands for the three margins added to y above.
    int altoInferior =
        std::max(Escalar(260), vh - altoContexto - altoCartoes - altoGraficos - Escalar(24));
    ResumoInferior->setUpdatesEnabled(false);
    if (alertas && estreito) {
        // Stacked panels need more height, so a fixed one replaces the remainder. At 96 dpi the
        // cut of 540 falls at 297: the detail is 293 high, and the alerts start at 301 with 239.
        altoInferior = Escalar(540);
        const int corte = altoInferior * 55 / 100;
        PainelDetalhe->setGeometry(0, 0, largura, corte - margem / 2);
        PainelAlertas->setGeometry(0, corte + margem / 2, largura,
                                   altoInferior - corte - margem / 2);
    } else {
        const int x = largura * 60 / 100;
        PainelDetalhe->setGeometry(0, 0, x - margem / 2, altoInferior);
        PainelAlertas->setGeometry(x + margem / 2, 0, largura - x - margem / 2, altoInferior);
    }
    ResumoInferior->setGeometry(0, y, largura, altoInferior);
    ResumoInferior->setUpdatesEnabled(true);
    TituloAlertas->setFixedHeight(Escalar(40));
    TituloAcoesProdutos->setFixedHeight(Escalar(40));
    Paginacao->setFixedHeight(Escalar(estreito ? 76 : 52));

    // The sum repeats the heights and the three margins used for y, so the content ends where
    // ResumoInferior ends. A new block has to be added both here and to y.
    Conteudo->resize(largura,
                     altoContexto + altoCartoes + altoGraficos + altoInferior + Escalar(24));
    // Puts the fixed heights set above into effect and gives the alert rows their final height,
    // which AjustarLinhaAcao measures below.
    PainelDetalhe->layout()->activate();
    PainelAlertas->layout()->activate();
    AjustarColunas();
    AjustarTextosCartoes();
    for (int i = 0; i < 3; ++i) {
        AjustarLinhaAcao(LinhaAlerta[i]);
        AjustarLinhaAcao(AcaoProdutoLinha[i]);
    }
    FAjustando = false;
}

// Places the filter controls for the panel's present width and then fixes the panel's height to
// what they use. It works with isHidden, so the controls must be shown or hidden before this runs.
void TfrmCentralGerencial::AjustarFiltros() {
    const int w = Filtros->width();
    // With the dates hidden, this label carries a longer text and takes their place; 12 + 340 =
    // 352 still ends before Comparar at 364.
    RotuloInicio->setGeometry(Escalar(12), Escalar(14),
                              Inicio->isHidden() ? Escalar(340) : Escalar(60), Escalar(18));
    Inicio->setGeometry(Escalar(76), Escalar(10), Escalar(120), Escalar(24));
    RotuloFim->setGeometry(Escalar(204), Escalar(14), Escalar(16), Escalar(18));
    Fim->setGeometry(Escalar(224), Escalar(10), Escalar(120), Escalar(24));
    int inicioCombos = Escalar(44);
    Comparar->setGeometry(Escalar(364), Escalar(10),
                          std::max(Escalar(180), w - Escalar(364) - Escalar(12)), Escalar(24));
    // Under 680 there is too little room beside the dates, so the check box moves to a line of its
    // own and the combos start 32 lower, at 76 and not 44.
    if (!Comparar->isHidden() && w < Escalar(680)) {
        Comparar->setGeometry(Escalar(12), Escalar(42), w - Escalar(24), Escalar(24));
        inicioCombos = Escalar(76);
    }
    // One column under 560, two from there and three from 850. At 96 dpi a width of 900 gives (900
    // - 24 - 24) / 3 = 284, with columns at 12, 308 and 604; the last ends at 888, 12 before the
    // edge.
    const int colunas = w < Escalar(560) ? 1 : w >= Escalar(850) ? 3 : 2;
    const int largura = (w - Escalar(24) - Escalar(12) * (colunas - 1)) / colunas;
    int contados = 0;
    for (int n = 0; n < 3; ++n) {
        // Places are given by contados and not by n, so the visible combos close up over a hidden
        // one.
        if (Filtro[n]->isHidden())
            continue;
        const int coluna = contados % colunas;
        const int linha = contados / colunas;
        const int x = Escalar(12) + (largura + Escalar(12)) * coluna;
        const int topo = inicioCombos + Escalar(48) * linha;
        RotuloFiltro[n]->setGeometry(x, topo, largura, Escalar(18));
        Filtro[n]->setGeometry(x, topo + Escalar(20), largura, Escalar(24));
        ++contados;
    }
    // Division rounded up: three combos in two columns give (3 + 1) / 2 = 2 lines, and no combo
    // gives 0 lines.
    const int linhas = (contados + colunas - 1) / colunas;
    const int fim = inicioCombos + Escalar(48) * linhas;
    AvisoFiltros->setGeometry(Escalar(12), fim, std::max(Escalar(100), w - Escalar(24)),
                              Escalar(44));
    // Three combos on one line starting at 44 give a height of 92 at 96 dpi; a visible notice adds
    // 48.
    Filtros->setFixedHeight(fim + (AvisoFiltros->isHidden() ? 0 : Escalar(4) + Escalar(44)));
}

// Finds one font size for all four values. The size is not reset between cards, so it can only
// fall: if the first value needs 24, the second is tried from 24 down. At 12 the search stops,
// even if a text is still too wide. The fonts are set in a second loop, once the common size is
// known.
void TfrmCentralGerencial::AjustarTextosCartoes() {
    int tamanho = 28;
    for (int n = 0; n < 4; ++n) {
        const int largura = Valor[n]->contentsRect().width() - Escalar(8);
        while (tamanho > 12) {
            const QFontMetrics fm(platform::ui::FontePixels(kFonte, Escalar(tamanho), true));
            if (fm.horizontalAdvance(Valor[n]->text()) <= largura)
                break;
            --tamanho;
        }
    }
    for (int n = 0; n < 4; ++n) {
        Valor[n]->setFont(platform::ui::FontePixels(kFonte, Escalar(tamanho), true));
        // The size is kept as it was before scaling, so it reads the same on screens of different
        // density.
        Valor[n]->setProperty("tamanhoFonte", tamanho);
        // The tooltip gives the amount in full even where the label cuts it off. It is composed
        // from the present texts, so this method has to run again after a title or a value
        // changes.
        Valor[n]->setToolTip(TituloCartao[n]->text() + QStringLiteral(": ") + Valor[n]->text() +
                             QStringLiteral(". Clique para detalhar."));
    }
}

// Centres the button by splitting the row's spare height between the layout's top and bottom
// margins. A row 61 high with a button of 32 gets 14 above and 15 below; a row lower than the
// button gets 0 and 0. It relies on findChild, so a row should hold a single push button.
void TfrmCentralGerencial::AjustarLinhaAcao(QFrame* Linha) {
    if (FAjustandoEscala || !Linha)
        return;
    auto* botao = Linha->findChild<QPushButton*>();
    auto* disposicao = Linha->layout();
    if (!botao || !disposicao)
        return;
    const int alto = Linha->contentsRect().height();
    const int topo = std::max(0, (alto - Escalar(32)) / 2);
    const int baixo = std::max(0, alto - topo - Escalar(32));
    botao->setFixedSize(Escalar(88), Escalar(32));
    QMargins m = disposicao->contentsMargins();
    // New margins invalidate the layout and may lead to further resize events, so they are set
    // only when they differ.
    if (m.top() != topo || m.bottom() != baixo)
        disposicao->setContentsMargins(m.left(), topo, m.right(), baixo);
}

}  // namespace analytics
