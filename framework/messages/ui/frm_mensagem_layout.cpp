/*
 * Builds the controls of the modal message window, places them for the current message and paints
 * its buttons. The constructor creates the controls, keeps the optional ones hidden, and wires
 * clicks and timers. AjustarLayout then works from the texts, the hidden flags, FConfiguracao and
 * FArea: footer first, because its height decides what is left for the body, then header, then
 * body from top to bottom, then the window's own size and position. A text or visibility that
 * changes after a layout therefore needs another AjustarLayout call. PintarBotao reads the kind,
 * theme and contrast flags while painting, so a change to those needs only a repaint.
 */
#include "framework/messages/ui/frm_mensagem.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "framework/messages/ui/frm_mensagem_interno.h"
#include "platform/ui/fontes.h"

// The message window's controls, their placement and the painting of its buttons.
namespace framework {

using namespace mensagem_ui;

namespace {

const QString kSegoe = QStringLiteral("Segoe UI");

QLabel* NovoRotulo(QWidget* pai, const char* nome, int pixels, bool negrito, const QColor& cor) {
    auto* l = new QLabel(pai);
    l->setObjectName(QString::fromLatin1(nome));
    l->setFont(platform::ui::FontePixels(kSegoe, pixels, negrito));
    // Message texts can hold characters such as "<"; plain text format stops QLabel from detecting
    // them as rich text and rendering them as markup.
    l->setTextFormat(Qt::PlainText);
    DefinirCorTexto(l, cor);
    return l;
}

platform::ui::TBotaoPintado* NovoBotao(QWidget* pai, const char* nome) {
    auto* b = new platform::ui::TBotaoPintado(pai);
    b->setObjectName(QString::fromLatin1(nome));
    // In a QDialog a push button is auto-default unless told otherwise and would take over Enter
    // on gaining focus; here the default button is chosen through DefinirPadrao.
    b->setAutoDefault(false);
    b->setFont(platform::ui::FontePixels(kSegoe, 13, true));
    b->resize(138, 44);
    return b;
}

// Gives the caption as it is drawn, because PintarBotao draws it as plain text: "Salvar && sair"
// becomes "Salvar & sair", while a single "&" stays as it is. It works on a copy, so the button's
// own text is untouched.
QString Legenda(const QPushButton* b) {
    QString t = b->text();
    return t.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

}  // namespace

// --- window --------------------------------------------------------------------------

TfrmMensagemVCL::TfrmMensagemVCL(QWidget* popupParent)
    : QDialog(popupParent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmMensagem"));
    setWindowTitle(QStringLiteral("Mensagem"));
    setFont(platform::ui::FontePixels(kSegoe, 14));
    DefinirFundo(this, Qt::white);
    DefinirCorTexto(this, Rgb(33, 54, 76));
    resize(548, 330);
    FCorRodape = Rgb(250, 251, 249);

    imgFaixa = new TPainelPintado(this);
    imgFaixa->setObjectName(QStringLiteral("imgFaixa"));
    // The cast is needed because imgFaixa is declared as a plain QWidget. The function reads
    // FFaixa at paint time, so a band set later shows at the next repaint without rewiring.
    static_cast<TPainelPintado*>(imgFaixa)->Pintar = [this](QPainter& p, QWidget& w) {
        FFaixa.Draw(p, w.rect());
    };
    pnlCabecalho = new QWidget(this);
    pnlCabecalho->setObjectName(QStringLiteral("pnlCabecalho"));
    DefinirFundo(pnlCabecalho, Qt::white);
    auto* sucesso = new TPainelPintado(pnlCabecalho);
    pbSucesso = sucesso;
    pbSucesso->setObjectName(QStringLiteral("pbSucesso"));
    pbSucesso->setGeometry(22, 29, 40, 40);
    pbSucesso->hide();
    sucesso->Pintar = [this](QPainter& p, QWidget& w) {
        const QColor circulo = FAltoContraste ? Cor(clWindowText) : Rgb(39, 109, 39);
        const QColor marca = FAltoContraste ? Cor(clWindow) : QColor(Qt::white);
        p.setPen(Qt::NoPen);
        p.setBrush(circulo);
        // The circle follows the widget's size, one pixel in from each edge, but the tick below
        // uses fixed points meant for the 40 x 40 geometry set above. Resizing pbSucesso means
        // changing those points too.
        p.drawEllipse(QRectF(S(1), S(1), w.width() - S(2), w.height() - S(2)));
        p.setPen(QPen(marca, S(3), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(S(10), S(21)), QPointF(S(17), S(28)));
        p.drawLine(QPointF(S(17), S(28)), QPointF(S(30), S(13)));
    };
    auto* icone = new TPainelPintado(pnlCabecalho);
    imgIcone = icone;
    imgIcone->setObjectName(QStringLiteral("imgIcone"));
    imgIcone->setGeometry(22, 29, 40, 40);
    icone->Pintar = [this](QPainter& p, QWidget& w) { FIcone.Draw(p, w.rect()); };
    lblContexto = NovoRotulo(pnlCabecalho, "lblContexto", 10, true, Rgb(112, 129, 139));
    lblContexto->setGeometry(74, 17, 452, 17);
    lblContexto->setText(QStringLiteral("OPERADOR"));
    lblTitulo = NovoRotulo(pnlCabecalho, "lblTitulo", 21, true, Rgb(33, 54, 76));
    lblTitulo->setGeometry(74, 37, 452, 46);
    lblTitulo->setWordWrap(true);
    lblTitulo->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    sbCorpo = new QScrollArea(this);
    sbCorpo->setObjectName(QStringLiteral("sbCorpo"));
    sbCorpo->setFrameShape(QFrame::NoFrame);
    sbCorpo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // AjustarLayout gives corpo its own size; with a resizable widget the scroll area would
    // override that height.
    sbCorpo->setWidgetResizable(false);
    // Created without a parent because setWidget below hands it to the scroll area, which then
    // owns it.
    corpo = new QWidget;
    corpo->setObjectName(QStringLiteral("corpo"));
    DefinirFundo(corpo, Qt::white);
    sbCorpo->setWidget(corpo);
    DefinirFundo(sbCorpo->viewport(), Qt::white);

    lblDescricao = NovoRotulo(corpo, "lblDescricao", 14, false, Rgb(33, 54, 76));
    lblDescricao->setWordWrap(true);
    lblDescricao->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblDescricao->setTextInteractionFlags(Qt::TextSelectableByMouse);
    pnlOrientacao = new TPainelPintado(corpo);
    pnlOrientacao->setObjectName(QStringLiteral("pnlOrientacao"));
    pnlOrientacao->Pintar = [this](QPainter& p, QWidget& w) {
        platform::ui::PintarRetanguloArredondado(p, QRectF(w.rect()), S(7) / 2.0, FCorFundo);
        // Accent bar at the left edge, 3 wide and 5 short of the box at top and bottom: in a box
        // 80 high it runs from 5 to 75.
        p.fillRect(QRect(0, S(5), S(3), w.height() - 2 * S(5)), FCorTinta);
    };
    lblOrientacaoTitulo = NovoRotulo(pnlOrientacao, "lblOrientacaoTitulo", 12, true, Qt::black);
    lblOrientacaoTitulo->setWordWrap(true);
    lblOrientacaoTexto = NovoRotulo(pnlOrientacao, "lblOrientacaoTexto", 12, false, Qt::black);
    lblOrientacaoTexto->setWordWrap(true);
    btnDetalhes = new QPushButton(corpo);
    btnDetalhes->setObjectName(QStringLiteral("btnDetalhes"));
    btnDetalhes->setFlat(true);
    btnDetalhes->setAutoDefault(false);
    btnDetalhes->setFont(platform::ui::FontePixels(kSegoe, 11));
    DefinirCorTexto(btnDetalhes, Rgb(69, 102, 123));
    btnDetalhes->setText(QStringLiteral(">  Ver detalhes"));
    ckNaoMostrar = new QCheckBox(QStringLiteral("Nao mostrar novamente"), corpo);
    ckNaoMostrar->setObjectName(QStringLiteral("ckNaoMostrar"));
    ckNaoMostrar->hide();
    btnCopiar = new QPushButton(QStringLiteral("Copiar para suporte"), corpo);
    btnCopiar->setObjectName(QStringLiteral("btnCopiar"));
    btnCopiar->setFlat(true);
    btnCopiar->setAutoDefault(false);
    btnCopiar->setFont(platform::ui::FontePixels(kSegoe, 11));
    btnCopiar->hide();
    memoDetalhes = new QPlainTextEdit(corpo);
    memoDetalhes->setObjectName(QStringLiteral("memoDetalhes"));
    memoDetalhes->setReadOnly(true);
    // A scroll bar that stays on keeps the wrapping width the same for short and long details.
    memoDetalhes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memoDetalhes->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memoDetalhes->setFont(platform::ui::FontePixels(kSegoe, 11));
    DefinirFundo(memoDetalhes, Rgb(243, 245, 246));
    DefinirCorTexto(memoDetalhes, Rgb(65, 88, 99));
    memoDetalhes->hide();
    pnlProgresso = new QWidget(corpo);
    pnlProgresso->setObjectName(QStringLiteral("pnlProgresso"));
    pnlProgresso->hide();
    barraProgresso = new QProgressBar(pnlProgresso);
    barraProgresso->setObjectName(QStringLiteral("barraProgresso"));
    barraProgresso->setTextVisible(false);
    barraEtapa = new QProgressBar(pnlProgresso);
    barraEtapa->setObjectName(QStringLiteral("barraEtapa"));
    barraEtapa->setTextVisible(false);
    barraEtapa->hide();
    lblProgresso = NovoRotulo(pnlProgresso, "lblProgresso", 11, false, Rgb(96, 126, 129));
    lblProgresso->setText(QStringLiteral("Progresso"));
    lblPercentual = NovoRotulo(pnlProgresso, "lblPercentual", 11, true, Rgb(96, 126, 129));
    lblPercentual->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblEtapa = NovoRotulo(pnlProgresso, "lblEtapa", 11, false, Rgb(96, 126, 129));
    lblEtapa->hide();

    auto* rodape = new TPainelPintado(this);
    pnlRodape = rodape;
    pnlRodape->setObjectName(QStringLiteral("pnlRodape"));
    rodape->Pintar = [this](QPainter& p, QWidget& w) {
        p.fillRect(w.rect(), FCorRodape);
        // The hairline that separates footer from body has a fixed colour, so it is left out in
        // high contrast.
        if (!FAltoContraste) {
            p.fillRect(QRect(0, 0, w.width(), 1), Rgb(232, 236, 233));
        }
    };
    lblContagem = NovoRotulo(pnlRodape, "lblContagem", 11, false, Rgb(69, 102, 123));
    lblContagem->hide();
    btnPrimario = NovoBotao(pnlRodape, "btnPrimario");
    btnSecundario = NovoBotao(pnlRodape, "btnSecundario");
    btnTerciario = NovoBotao(pnlRodape, "btnTerciario");
    btnTerciario->hide();
    btnCancelarEspera = NovoBotao(pnlRodape, "btnCancelarEspera");
    btnCancelarEspera->setGeometry(22, 13, 138, 44);
    btnCancelarEspera->setText(QStringLiteral("Cancelar"));
    btnCancelarEspera->hide();
    lblAguarde = NovoRotulo(pnlRodape, "lblAguarde", 11, false, Rgb(108, 125, 130));
    lblAguarde->setWordWrap(true);
    lblAguarde->setText(QString::fromUtf8("Aguarde a conclusão da operação."));
    lblAguarde->move(22, 23);

    btnPrimario->setText(QStringLiteral("Entendido"));
    btnPrimario->setToolTip(QStringLiteral("Atalho: Enter"));
    btnSecundario->setText(QString::fromUtf8("Não"));
    btnSecundario->setToolTip(QStringLiteral("Atalho: N ou Esc"));
    // Starting state of the buttons: the primary one is both the default and the cancel button,
    // and the secondary one already carries mrNo.
    DefinirResultado(btnPrimario, mrOk);
    DefinirResultado(btnSecundario, mrNo);
    DefinirPadrao(btnPrimario);
    DefinirCancelar(btnPrimario);

    // The four footer buttons share one painter and one click path. UsarBotao looks at what is
    // registered for the button, so results and replaced clicks can change later without touching
    // these connections.
    for (platform::ui::TBotaoPintado* b :
         {btnPrimario, btnSecundario, btnTerciario, btnCancelarEspera}) {
        b->DefinirPintura(
            [this](QPainter& p, platform::ui::TBotaoPintado& botao) { PintarBotao(p, botao); });
        connect(b, &QPushButton::clicked, this, [this, b] { UsarBotao(b); });
    }
    // A second connection on the same signal. Qt runs slots in the order they were connected, so
    // UsarBotao comes first and this callback after it.
    connect(btnCancelarEspera, &QPushButton::clicked, this, [this] {
        if (FAoCancelar && btnCancelarEspera->isEnabled()) {
            FAoCancelar();
        }
    });
    // The empty function replaces the normal use of the button, so UsarBotao does not close the
    // wait window; the request goes out only through FAoCancelar above.
    DefinirClique(btnCancelarEspera, [] {});
    connect(btnDetalhes, &QPushButton::clicked, this, [this] { AlternarDetalhes(false, false); });
    connect(btnCopiar, &QPushButton::clicked, this, [this] {
        if (FAoCopiar) {
            FAoCopiar();
            // The caption changes only after the callback has returned. The button has a fixed
            // width in the layout, so no new layout is needed.
            btnCopiar->setText(QStringLiteral("Copiado"));
        }
    });

    timerProgresso = new QTimer(this);
    timerProgresso->setObjectName(QStringLiteral("timerProgresso"));
    timerProgresso->setInterval(50);
    // Works as a single shot: it stops itself, then shows the latest pending progress with an
    // interval of 0. repaint() draws at once instead of waiting for the event loop to reach a
    // queued paint.
    connect(timerProgresso, &QTimer::timeout, this, [this] {
        timerProgresso->stop();
        AtualizarEspera(FTextoAtual, FProgressoPendente, FTotalPendente, 0);
        repaint();
    });
    timerContagem = new QTimer(this);
    timerContagem->setObjectName(QStringLiteral("timerContagem"));
    timerContagem->setInterval(100);
    connect(timerContagem, &QTimer::timeout, this, [this] { AtualizarContagem(); });

    // The pictures are drawn through their smoothed form (see TPngSuavizado).
    FIcone.Definir(ImagemIcone(TTipoMensagem::tmInformacao));
    FFaixa.Definir(ImagemFaixa(TTipoMensagem::tmInformacao));
    FCorFundo = Rgb(229, 243, 237);
    FCorTinta = Rgb(23, 107, 82);
    // Has to come after the last control is created, because the filter reaches only the children
    // that exist at the time of the call.
    InstalarFiltroTeclas();
}

// Puts the window's key filter on itself and on its descendants at every depth, so keys are seen
// whichever control has the focus. A derived class that adds controls later must call it again; Qt
// moves a filter that is already installed instead of running it twice.
void TfrmMensagemVCL::InstalarFiltroTeclas() {
    installEventFilter(this);
    for (QWidget* w : findChildren<QWidget*>()) {
        w->installEventFilter(this);
    }
}

// --- layout --------------------------------------------------------------------------

int TfrmMensagemVCL::MedirAltura(const QWidget* controle, const QString& texto, int largura) const {
    // An empty text counts as no height at all, so an unused label leaves no blank line in the
    // layout.
    if (texto.isEmpty()) {
        return 0;
    }
    // Wraps the text in a rectangle of the given width and practically unlimited height, using the
    // control's own font. The width is kept at 1 or more for very narrow areas.
    const QFontMetrics fm(controle->font());
    return fm.boundingRect(QRect(0, 0, std::max(1, largura), 1000000), Qt::TextWordWrap, texto)
        .height();
}

// Called by AjustarLayout after the description and before the guidance box. The coordinates are
// those of corpo, and what an override returns becomes the top of the next block, so returning too
// little makes the controls overlap.
int TfrmMensagemVCL::PosicionarConteudo(int topo, int /*largura*/) {
    return topo;
}

// Shares the footer width among the buttons, the first one at the right. At a width of 548 with
// two buttons, w is 504 and b is 247, so they start at 279 and 22.
void TfrmMensagemVCL::DisporBotoes() {
    const int cw = width();
    // At least 1, since a message without configured buttons would otherwise lead to a division by
    // zero below.
    const int n = std::max<int>(1, static_cast<int>(FConfiguracao.Botoes.size()));
    const int w = cw - S(44);
    // Three buttons need w of 410 or more, that is a window of at least 454. In one of 400, w is
    // 356: two buttons of 173 share the first row and the third takes the full 356 at top 70.
    const bool duasLinhas = n == 3 && w < S(410);
    const int c = duasLinhas ? 2 : n;
    int b = (w - S(10) * (c - 1)) / c;
    if (n == 1) {
        b = std::min(b, S(180));
    }
    const QList<QPushButton*> botoes = BotoesPrincipais();
    for (int i = 0; i < botoes.size(); ++i) {
        if (duasLinhas && i == 2) {
            botoes[i]->setGeometry(S(22), S(70), w, S(44));
        } else {
            botoes[i]->setGeometry(cw - S(22) - b - (S(10) + b) * i, S(13), b, S(44));
        }
        // PintarBotao may cut a long caption with an ellipsis; the tooltip keeps it readable in
        // full.
        if (!FConfiguracao.Botoes.isEmpty()) {
            botoes[i]->setToolTip(Legenda(botoes[i]));
        }
    }
    // AjustarLayout reads this height back as the footer height, so it must match the rows placed
    // above.
    pnlRodape->resize(cw, duasLinhas ? S(128) : S(70));
}

void TfrmMensagemVCL::AjustarLayout() {
    // Nothing is placed before an area is known. FLayout stops a nested call while a layout runs
    // and is cleared only on the last line, so an early return added further down would block
    // later layouts.
    if (FLayout || FArea.width() <= 0) {
        return;
    }
    FLayout = true;
    // Leaves 12 pixels on each side in a narrow area: an area 400 wide gives a window of 376, a
    // wide one the full 548.
    const int cw = std::min(S(548), FArea.width() - S(24));
    resize(cw, height());
    int alturaRodape = S(70);
    if (FEstruturada) {
        DisporBotoes();
        alturaRodape = pnlRodape->height();
    } else {
        // Unstructured messages keep two fixed places: at a width of 548 the primary button starts
        // at 388 and the secondary at 240.
        btnPrimario->setGeometry(cw - S(22) - S(138), S(13), S(138), S(44));
        btnSecundario->setGeometry(btnPrimario->x() - S(10) - S(138), S(13), S(138), S(44));
    }
    if (FTipo == TTipoMensagem::tmAguardar) {
        int esquerda = S(22);
        int topo = S(23);
        // isHidden and not isVisible, here and below: before the window is shown its children are
        // not visible yet, but the explicit hidden flag is already right.
        if (!btnCancelarEspera->isHidden()) {
            // The text goes beside the cancel button, from 170 on, if at least 120 pixels remain.
            // In a window narrower than 312 it moves under the button, to top 67 (13 + 44 + 10).
            if (cw - S(170) - S(22) < S(120)) {
                topo = btnCancelarEspera->geometry().bottom() + 1 + S(10);
            } else {
                esquerda = S(170);
            }
        }
        const int largura = std::max(1, cw - esquerda - S(22));
        const int altura =
            std::max(S(25), MedirAltura(lblAguarde, lblAguarde->text(), largura) + S(3));
        lblAguarde->setGeometry(esquerda, topo, largura, altura);
        // The footer grows with a wrapped text: a label at top 23 and 60 high ends at 83 and gives
        // a footer of 96. The +1 is there because QRect::bottom() is the last row inside the
        // rectangle.
        alturaRodape = std::max(S(70), lblAguarde->geometry().bottom() + 1 + S(13));
    }
    if (!lblContagem->isHidden()) {
        int espaco = cw - S(22);
        for (QPushButton* b : BotoesPrincipais()) {
            if (!b->isHidden()) {
                espaco = std::min(espaco, b->x());
            }
        }
        const int larguraTexto =
            QFontMetrics(lblContagem->font()).horizontalAdvance(lblContagem->text());
        // The countdown fits on the button row only if its text is narrower than the gap left of
        // the leftmost button. With two structured buttons at a width of 548 that button starts at
        // 22 and there is no gap, so the text gets a row of its own at 70 and the footer becomes
        // 100.
        if (espaco - S(34) < larguraTexto) {
            lblContagem->setGeometry(S(22), alturaRodape, cw - S(44), S(24));
            alturaRodape += S(30);
        } else {
            lblContagem->setGeometry(S(22), S(26), espaco - S(34), S(24));
        }
    }

    // Header.
    imgFaixa->setGeometry(0, 0, cw, S(5));
    pnlCabecalho->setGeometry(0, S(5), cw, S(86));
    const int larguraTitulo = std::max(1, cw - lblTitulo->x() - S(22));
    // The full title is taken from the window title, not from the label, which may hold a
    // shortened form from an earlier layout and could not grow back.
    const QString titulo = windowTitle();
    QString tituloVisivel = titulo;
    const int alturaTitulo = lblTitulo->height();
    if (MedirAltura(lblTitulo, titulo, larguraTitulo) > alturaTitulo) {
        // Cut with an ellipsis so that the wrapped title fits the label.
        int baixo = 0;
        int alto = static_cast<int>(titulo.size());
        // Binary search for the longest prefix that fits together with the ellipsis. baixo is the
        // best length found so far and alto the largest still possible. The middle is rounded up
        // so that the search ends: with 3 and 4 it tries 4, where rounding down would try 3 for
        // ever.
        while (baixo < alto) {
            const int meio = (baixo + alto + 1) / 2;
            if (MedirAltura(lblTitulo, titulo.left(meio) + QChar(0x2026), larguraTitulo) <=
                alturaTitulo) {
                baixo = meio;
            } else {
                alto = meio - 1;
            }
        }
        tituloVisivel = titulo.left(baixo).trimmed() + QChar(0x2026);
    }
    lblTitulo->setGeometry(lblTitulo->x(), lblTitulo->y(), larguraTitulo, alturaTitulo);
    lblTitulo->setText(tituloVisivel);
    lblTitulo->setToolTip(titulo);
    // After the first layout the tooltip holds the full context and the label only the elided one,
    // so the tooltip wins. Code that changes the context must change or clear the tooltip too, or
    // the old text comes back here.
    const QString contexto =
        lblContexto->toolTip().isEmpty() ? lblContexto->text() : lblContexto->toolTip();
    lblContexto->setGeometry(lblContexto->x(), lblContexto->y(), larguraTitulo,
                             lblContexto->height());
    lblContexto->setToolTip(contexto);
    lblContexto->setText(
        QFontMetrics(lblContexto->font()).elidedText(contexto, Qt::ElideRight, larguraTitulo));

    // Body.
    const int c = cw - S(44);
    // From here on y is the next free top inside corpo. A block that is shown is placed at y and
    // moves it on by its height plus a gap, so hidden blocks leave no hole. A description 40 high
    // puts the next block at 55.
    const int h = MedirAltura(lblDescricao, lblDescricao->text(), c);
    lblDescricao->setGeometry(S(22), S(2), c, h);
    int y = S(2) + S(13) + h;
    y = PosicionarConteudo(y, c);
    if (!pnlOrientacao->isHidden()) {
        const int a = MedirAltura(lblOrientacaoTitulo, lblOrientacaoTitulo->text(), c - S(26));
        const int t = MedirAltura(lblOrientacaoTexto, lblOrientacaoTexto->text(), c - S(26));
        // The 23 is the 10 above the title, the 3 between title and text and the 10 below the
        // text.
        pnlOrientacao->setGeometry(S(22), y, c, S(23) + a + t);
        lblOrientacaoTitulo->setGeometry(S(14), S(10), c - S(28), a);
        lblOrientacaoTexto->setGeometry(S(14), S(13) + a, c - S(28), t);
        y += S(11) + pnlOrientacao->height();
    }
    if (!btnDetalhes->isHidden()) {
        btnDetalhes->setGeometry(S(22), y, S(155), S(28));
        y += S(33);
    }
    if (FDetalhesAbertos) {
        memoDetalhes->setGeometry(S(22), y, c, S(136));
        y += S(148);
    }
    if (!pnlProgresso->isHidden()) {
        // The taller panel makes room for the second bar and its label. Their geometry is set
        // below even while they are hidden, where the lower height clips them.
        const int alturaProgresso = barraEtapa->isHidden() ? S(48) : S(100);
        pnlProgresso->setGeometry(S(22), y, c, alturaProgresso);
        barraProgresso->setGeometry(0, S(4), c, S(8));
        lblProgresso->setGeometry(0, S(18), c / 2, S(20));
        // The right half takes the odd pixel: a width of 505 splits into 252 and 253.
        lblPercentual->setGeometry(c / 2, S(18), c - c / 2, S(20));
        barraEtapa->setGeometry(0, S(52), c, S(8));
        lblEtapa->setGeometry(0, S(66), c, S(20));
        y += S(7) + alturaProgresso;
    }
    if (!ckNaoMostrar->isHidden()) {
        ckNaoMostrar->setGeometry(S(22), y, c, S(28));
        y += S(34);
    }
    if (!btnCopiar->isHidden()) {
        btnCopiar->setGeometry(S(22), y, S(180), S(28));
        y += S(34);
    }
    // corpo keeps its full height even if the window cannot show it; the difference is what the
    // scroll area scrolls.
    corpo->resize(cw, y + S(8));
    const int alturaCorpo = std::max(S(85), y + S(8));
    // Limits the window to the area less 24. With a body of 208, a header of 91 and a footer of 70
    // the window wants 369; in an area 300 high it gets 276, and the scroll area shows 115 of the
    // 208.
    const int ch = std::min(FArea.height() - S(24), alturaCorpo + pnlCabecalho->height() +
                                                        imgFaixa->height() + alturaRodape);
    resize(cw, ch);
    const int inicioCorpo = imgFaixa->height() + pnlCabecalho->height();
    // Anchored to the bottom edge, so the buttons stay in view however long the body is.
    pnlRodape->setGeometry(0, ch - alturaRodape, cw, alturaRodape);
    sbCorpo->setGeometry(0, inicioCorpo, cw, std::max(0, ch - inicioCorpo - alturaRodape));
    move(FArea.left() + (FArea.width() - width()) / 2,
         FArea.top() + (FArea.height() - height()) / 2);
    // Called directly as well, because Qt holds back the resize event of a window that is not
    // shown yet.
    AplicarRegiao();
    FLayout = false;
}

// Cuts the frameless window to a rectangle with corners of radius 5. The mask also limits the
// mouse: clicks outside it do not reach the window.
void TfrmMensagemVCL::AplicarRegiao() {
    QPainterPath caminho;
    caminho.addRoundedRect(QRectF(0, 0, width() + 1, height() + 1), S(10) / 2.0, S(10) / 2.0);
    const QRegion regiao(caminho.toFillPolygon().toPolygon());
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        return;  // no window shapes there (screenshots keep the plain rectangle)
    }
    if (!regiao.isEmpty()) {
        setMask(regiao);
    } else {
        clearMask();
    }
}

void TfrmMensagemVCL::resizeEvent(QResizeEvent* evento) {
    QDialog::resizeEvent(evento);
    // The mask has the size the window had when it was made, so without this a larger window would
    // stay cut to the old outline.
    AplicarRegiao();
}

void TfrmMensagemVCL::paintEvent(QPaintEvent* evento) {
    QDialog::paintEvent(evento);
}

void TfrmMensagemVCL::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // Gives the focus to the default button only if no control was chosen before showing, so a
    // derived dialog can focus its own field first.
    if (FPadrao && FPadrao->isVisible() && FPadrao->isEnabled() && focusWidget() == nullptr) {
        FPadrao->setFocus();
    }
}

void TfrmMensagemVCL::hideEvent(QHideEvent* evento) {
    QWidget* pai = parentWidget();
    // Hands activation back to the parent when a wait ends or a result was given, but not when the
    // window is hidden without a result. The isActiveWindow test keeps it from pulling the user
    // out of another window, and a minimized parent is left alone.
    if ((FTipo == TTipoMensagem::tmAguardar || result() != 0) && isActiveWindow() && pai &&
        pai->isVisible() && !pai->isMinimized()) {
        pai->window()->activateWindow();
    }
    QDialog::hideEvent(evento);
}

// --- painting of the buttons ---------------------------------------------------------

void TfrmMensagemVCL::PintarBotao(QPainter& p, platform::ui::TBotaoPintado& botao) {
    const QRect r = botao.rect();
    // The body drawn later has rounded corners and a margin, so the whole rectangle first takes
    // the footer colour.
    p.fillRect(r, FCorRodape);
    const bool primario = &botao == btnPrimario;
    const TBotaoMensagem* config = ConfiguracaoDoBotao(&botao);
    QColor fundo;
    QColor contorno;
    QColor texto;
    // The colours are settled in passes, and a later pass overrides an earlier one: plain style,
    // simple confirmation or wait cancel, structured message, theme, high contrast. The order
    // matters when a case is added.
    QColor anel = Rgb(13, 119, 105);
    if (primario) {
        fundo = contorno = Rgb(11, 94, 78);
        texto = Qt::white;
    } else {
        fundo = Qt::white;
        contorno = Rgb(201, 214, 209);
        texto = Rgb(50, 83, 78);
    }
    const bool confirmacaoSimples = FTipo == TTipoMensagem::tmConfirmar && !FEstruturada;
    const bool cancelarEspera = &botao == btnCancelarEspera;
    if (confirmacaoSimples || cancelarEspera) {
        texto = Qt::white;
        // In a simple confirmation the primary button is blue and the other red; the cancel button
        // of a wait is red in either case.
        fundo = contorno = (primario && !cancelarEspera) ? Rgb(22, 106, 184) : Rgb(184, 50, 58);
    }
    // ConfiguracaoDoBotao can give null, so config is tested before use here and at the icon.
    const bool destrutivo = config && config->Destrutivo;
    if (FEstruturada) {
        if (destrutivo) {
            texto = Qt::white;
            fundo = Rgb(184, 50, 58);
        }
        if (!botao.isEnabled()) {
            texto = Cor(clGrayText);
        }
    }
    if (FTema.Ativo && !FAltoContraste) {
        fundo = contorno = Cor(FTema.Botao);
        texto = Cor(FTema.TextoBotao);
        anel = Cor(FTema.Foco);
        // The theme has just replaced the colours of the earlier passes, so the destructive and
        // disabled cases have to be applied again.
        if ((confirmacaoSimples && &botao == btnSecundario) || cancelarEspera || destrutivo) {
            fundo = contorno = Cor(FTema.Destrutivo);
        }
        if (!botao.isEnabled()) {
            texto = Cor(clGrayText);
        }
    }
    // Last on purpose: in high contrast the system colours replace those of theme and meaning
    // alike.
    if (FAltoContraste) {
        fundo = Cor(clBtnFace);
        contorno = texto = Cor(clBtnText);
        anel = Cor(clHighlight);
    }
    if (botao.hasFocus()) {
        QPen caneta(anel, S(2));
        p.setPen(caneta);
        p.setBrush(Qt::NoBrush);
        // The 2 pixel pen is centred one pixel inside the edge, so the ring covers pixels 0 to 2
        // and stays clear of the body, which starts at 4.
        p.drawRoundedRect(QRectF(r).adjusted(1, 1, -1, -1), S(9) / 2.0, S(9) / 2.0);
    }
    const QRectF corpoBotao = QRectF(r).adjusted(S(4), S(4), -S(4), -S(4));
    platform::ui::PintarRetanguloArredondado(p, corpoBotao, S(6) / 2.0, fundo, contorno, 1);

    QString legenda = Legenda(&botao);
    QString selo;
    if (!FEstruturada) {
        // Splits a shortcut out of the caption: "Sim (S)" gives the badge "S" and the caption
        // "Sim". The closing parenthesis is expected as the last character, since that character
        // is dropped unchecked. Structured captions keep their parentheses as text.
        const qsizetype abre = legenda.indexOf(QLatin1Char('('));
        if (abre >= 0) {
            selo = legenda.mid(abre + 1, legenda.size() - abre - 2);
            legenda = legenda.left(abre).trimmed();
        }
    }
    int esquerda = r.left() + S(8);
    if (config && config->ExibirIcone) {
        TTipoMensagem icone = config->Icone;
        // Kinds other than these four are shown with the information icon.
        if (icone != TTipoMensagem::tmAviso && icone != TTipoMensagem::tmErro &&
            icone != TTipoMensagem::tmConfirmar && icone != TTipoMensagem::tmAguardar) {
            icone = TTipoMensagem::tmInformacao;
        }
        platform::ui::TPngSuavizado png(ImagemIcone(icone));
        png.Draw(p, QRect(r.left() + S(8), r.top() + (r.height() - S(20)) / 2, S(20), S(20)));
        esquerda += S(30);
    }
    const QFontMetrics fm(botao.font());
    const QFont fonteSelo = platform::ui::FontePontos(kSegoe, 8);
    const QFontMetrics fmSelo(fonteSelo);
    // Text width plus 10 of padding inside the box plus the 8 of gap before it. A badge text 7
    // wide gives 25, of which the box drawn below takes 17.
    const int larguraSelo = selo.isEmpty() ? 0 : fmSelo.horizontalAdvance(selo) + S(10) + S(8);
    const int direita = r.right() + 1 - S(8);
    const int disponivel = std::max(0, direita - esquerda);
    const int larguraTexto =
        std::min(fm.horizontalAdvance(legenda), std::max(0, disponivel - larguraSelo));
    // Centres caption and badge as one group: in a button 138 wide, a caption of 30 and a badge of
    // 25 start at 41. This ignores the icon, so the next line pushes the group to the right of it
    // when needed.
    int x = r.left() + (r.width() - larguraTexto - larguraSelo) / 2;
    x = std::max(x, esquerda);
    p.setPen(texto);
    p.setFont(botao.font());
    // The room is measured again from the final x, because the shift past the icon may have left
    // less than disponivel allowed for.
    const QString visivel =
        fm.elidedText(legenda, Qt::ElideRight, std::max(0, direita - larguraSelo - x));
    p.drawText(QRect(x, r.top(), std::max(0, direita - larguraSelo - x), r.height()),
               Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, visivel);
    if (!selo.isEmpty()) {
        // larguraTexto is the width granted to the caption, so the badge follows the text directly
        // when it fits and comes after the reserved space when it was cut.
        const int xs = x + larguraTexto + S(8);
        const QRect caixa(xs, r.top() + (r.height() - S(21)) / 2, larguraSelo - S(8), S(21));
        p.setPen(QPen(texto, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(caixa, S(4), S(4));
        p.setFont(fonteSelo);
        p.drawText(caixa, Qt::AlignCenter, selo);
    }
}

}  // namespace framework
