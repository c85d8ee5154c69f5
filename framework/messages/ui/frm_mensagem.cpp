#include "framework/messages/ui/frm_mensagem.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <cmath>

#include "framework/messages/core/mensagem_control.h"
#include "platform/ui/cores.h"
#include "platform/ui/fontes.h"

namespace framework {

namespace {

bool gAltoContrasteForcado = false;

const QString kSegoe = QStringLiteral("Segoe UI");

QColor Rgb(int r, int g, int b) {
    return QColor(r, g, b);
}

QColor Cor(TColor c) {
    return platform::ui::CorWindows(c);
}

void DefinirCorTexto(QWidget* w, const QColor& cor) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, cor);
    p.setColor(QPalette::Text, cor);
    p.setColor(QPalette::ButtonText, cor);
    w->setPalette(p);
}

void DefinirFundo(QWidget* w, const QColor& cor) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, cor);
    p.setColor(QPalette::Base, cor);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

QLabel* NovoRotulo(QWidget* pai, const char* nome, int pixels, bool negrito, const QColor& cor) {
    auto* l = new QLabel(pai);
    l->setObjectName(QString::fromLatin1(nome));
    l->setFont(platform::ui::FontePixels(kSegoe, pixels, negrito));
    l->setTextFormat(Qt::PlainText);
    DefinirCorTexto(l, cor);
    return l;
}

platform::ui::TBotaoPintado* NovoBotao(QWidget* pai, const char* nome) {
    auto* b = new platform::ui::TBotaoPintado(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setAutoDefault(false);
    b->setFont(platform::ui::FontePixels(kSegoe, 13, true));
    b->resize(138, 44);
    return b;
}

QString Escapar(const QString& legenda) {
    QString t = legenda;
    return t.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

QString Legenda(const QPushButton* b) {
    QString t = b->text();
    return t.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

// The Windows virtual-key code of a Qt key (letters, digits, function keys and a few
// named keys); 0 when there is none.
std::uint16_t CodigoVirtual(int tecla) {
    if ((tecla >= Qt::Key_A && tecla <= Qt::Key_Z) || (tecla >= Qt::Key_0 && tecla <= Qt::Key_9)) {
        return static_cast<std::uint16_t>(tecla);
    }
    if (tecla >= Qt::Key_F1 && tecla <= Qt::Key_F24) {
        return static_cast<std::uint16_t>(0x70 + (tecla - Qt::Key_F1));
    }
    switch (tecla) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 0x0D;
        case Qt::Key_Escape:
            return 0x1B;
        case Qt::Key_Space:
            return 0x20;
        case Qt::Key_Insert:
            return 0x2D;
        case Qt::Key_Delete:
            return 0x2E;
        case Qt::Key_Backspace:
            return 0x08;
        case Qt::Key_Tab:
            return 0x09;
        default:
            return 0;
    }
}

QColor CorIcone(TTipoMensagem tipo) {
    switch (tipo) {
        case TTipoMensagem::tmAviso:
            return Rgb(226, 150, 20);
        case TTipoMensagem::tmErro:
            return Rgb(196, 43, 62);
        case TTipoMensagem::tmConfirmar:
            return Rgb(22, 106, 184);
        case TTipoMensagem::tmAguardar:
            return Rgb(32, 87, 117);
        default:
            return Rgb(23, 107, 82);
    }
}

}  // namespace

// --- pictures ------------------------------------------------------------------------

QImage ImagemIcone(TTipoMensagem tipo) {
    QImage img(46, 46, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(CorIcone(tipo));
    p.drawEllipse(QRectF(1, 1, 44, 44));
    QPen pen(Qt::white, 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    switch (tipo) {
        case TTipoMensagem::tmErro:
            p.drawLine(QPointF(15, 15), QPointF(31, 31));
            p.drawLine(QPointF(31, 15), QPointF(15, 31));
            break;
        case TTipoMensagem::tmConfirmar: {
            QPainterPath q;
            q.moveTo(17, 17);
            q.cubicTo(17, 10, 29, 10, 29, 17);
            q.cubicTo(29, 22, 23, 22, 23, 28);
            p.drawPath(q);
            p.drawPoint(QPointF(23, 34));
            break;
        }
        case TTipoMensagem::tmAguardar:
            p.drawEllipse(QRectF(12, 12, 22, 22));
            p.drawLine(QPointF(23, 23), QPointF(23, 15));
            p.drawLine(QPointF(23, 23), QPointF(29, 26));
            break;
        case TTipoMensagem::tmAviso:
            p.drawLine(QPointF(23, 12), QPointF(23, 27));
            p.drawPoint(QPointF(23, 34));
            break;
        default:
            p.drawPoint(QPointF(23, 13));
            p.drawLine(QPointF(23, 20), QPointF(23, 34));
            break;
    }
    return img;
}

QImage ImagemFaixa(TTipoMensagem tipo) {
    QImage img(256, 5, QImage::Format_ARGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 256, 0);
    const QColor base = CorIcone(tipo);
    g.setColorAt(0, base);
    g.setColorAt(1, base.lighter(130));
    p.fillRect(img.rect(), g);
    return img;
}

// --- helpers -------------------------------------------------------------------------

void TPainelPintado::paintEvent(QPaintEvent*) {
    if (Pintar) {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        Pintar(painter, *this);
    }
}

TfrmMensagemFundoVCL::TfrmMensagemFundoVCL(QWidget* popupParent)
    : QWidget(popupParent ? popupParent->window() : nullptr,
              popupParent ? Qt::Widget
                          : Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus) {
    setObjectName(QStringLiteral("frmMensagemFundo"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    if (isWindow()) {
        setWindowOpacity(38.0 / 255.0);
    } else {
        setAttribute(Qt::WA_NoSystemBackground);
    }
}

QColor TfrmMensagemFundoVCL::Cor() {
    return QColor(18, 47, 68, 38);
}

void TfrmMensagemFundoVCL::Cobrir(const QRect& areaGlobal) {
    if (isWindow()) {
        setGeometry(areaGlobal);
        return;
    }
    // Only the part of the area inside the owner's window can be covered by a child.
    const QRect local(parentWidget()->mapFromGlobal(areaGlobal.topLeft()), areaGlobal.size());
    setGeometry(local.intersected(parentWidget()->rect()));
    raise();
}

void TfrmMensagemFundoVCL::ExibirSemAtivar() {
    show();
    if (!isWindow()) {
        raise();
    }
}

void TfrmMensagemFundoVCL::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (isWindow()) {
        p.fillRect(rect(), Rgb(18, 47, 68));
    } else {
        p.fillRect(rect(), Cor());
    }
}

void TfrmMensagemFundoVCL::mousePressEvent(QMouseEvent* evento) {
    evento->accept();  // swallowed: the background never activates
}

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
    sbCorpo->setWidgetResizable(false);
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
    DefinirResultado(btnPrimario, mrOk);
    DefinirResultado(btnSecundario, mrNo);
    DefinirPadrao(btnPrimario);
    DefinirCancelar(btnPrimario);

    for (platform::ui::TBotaoPintado* b :
         {btnPrimario, btnSecundario, btnTerciario, btnCancelarEspera}) {
        b->DefinirPintura(
            [this](QPainter& p, platform::ui::TBotaoPintado& botao) { PintarBotao(p, botao); });
        connect(b, &QPushButton::clicked, this, [this, b] { UsarBotao(b); });
    }
    connect(btnCancelarEspera, &QPushButton::clicked, this, [this] {
        if (FAoCancelar && btnCancelarEspera->isEnabled()) {
            FAoCancelar();
        }
    });
    DefinirClique(btnCancelarEspera, [] {});
    connect(btnDetalhes, &QPushButton::clicked, this, [this] { AlternarDetalhes(false, false); });
    connect(btnCopiar, &QPushButton::clicked, this, [this] {
        if (FAoCopiar) {
            FAoCopiar();
            btnCopiar->setText(QStringLiteral("Copiado"));
        }
    });

    timerProgresso = new QTimer(this);
    timerProgresso->setObjectName(QStringLiteral("timerProgresso"));
    timerProgresso->setInterval(50);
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
    InstalarFiltroTeclas();
}

TfrmMensagemVCL::~TfrmMensagemVCL() = default;

void TfrmMensagemVCL::ForcarAltoContraste(bool ativo) {
    gAltoContrasteForcado = ativo;
}

bool TfrmMensagemVCL::AltoContrasteAtivo() const {
    return AltoContrasteDaTela();
}

bool TfrmMensagemVCL::AltoContrasteDaTela() {
    return gAltoContrasteForcado;
}

void TfrmMensagemVCL::InstalarFiltroTeclas() {
    installEventFilter(this);
    for (QWidget* w : findChildren<QWidget*>()) {
        w->installEventFilter(this);
    }
}

// --- results -------------------------------------------------------------------------

void TfrmMensagemVCL::DefinirResultado(QPushButton* botao, TModalResult resultado) {
    FResultados[botao] = resultado;
}

TModalResult TfrmMensagemVCL::ResultadoBotao(const QPushButton* botao) const {
    return FResultados.value(botao, 0);
}

void TfrmMensagemVCL::DefinirPadrao(QPushButton* botao) {
    if (FPadrao) {
        FPadrao->setDefault(false);
    }
    FPadrao = botao;
    if (botao) {
        botao->setDefault(true);
    }
}

void TfrmMensagemVCL::DefinirCancelar(QPushButton* botao) {
    FCancelar = botao;
}

QPushButton* TfrmMensagemVCL::BotaoPadrao() const {
    return FPadrao;
}

QPushButton* TfrmMensagemVCL::BotaoCancelar() const {
    return FCancelar;
}

void TfrmMensagemVCL::DefinirClique(QPushButton* botao, std::function<void()> clique) {
    if (clique) {
        FCliques[botao] = std::move(clique);
    } else {
        FCliques.remove(botao);
    }
}

void TfrmMensagemVCL::UsarBotao(QPushButton* botao) {
    if (botao == nullptr || !botao->isEnabled()) {
        return;
    }
    const auto clique = FCliques.constFind(botao);
    if (clique != FCliques.constEnd()) {
        const std::function<void()> f = clique.value();
        f();
        return;
    }
    if (botao == FBotaoAcao) {
        ExecutarAcao();
        return;
    }
    const TModalResult r = ResultadoBotao(botao);
    if (r != 0) {
        done(r);
    }
}

QList<QPushButton*> TfrmMensagemVCL::BotoesPrincipais() const {
    return {btnPrimario, btnSecundario, btnTerciario};
}

const TBotaoMensagem* TfrmMensagemVCL::ConfiguracaoDoBotao(const QPushButton* botao) const {
    if (!FEstruturada) {
        return nullptr;
    }
    const QList<QPushButton*> botoes = BotoesPrincipais();
    for (int i = 0; i < botoes.size() && i < FConfiguracao.Botoes.size(); ++i) {
        if (botoes[i] == botao) {
            return &FConfiguracao.Botoes[i];
        }
    }
    return nullptr;
}

void TfrmMensagemVCL::done(int resultado) {
    if (FTipo == TTipoMensagem::tmAguardar) {
        return;  // the wait window is never closed by the user
    }
    if (FEstruturada) {
        if (resultado == mrCancel) {
            const TBotaoMensagem* cancelar = nullptr;
            for (const TBotaoMensagem& b : FConfiguracao.Botoes) {
                if (b.Cancelar) {
                    cancelar = &b;
                    break;
                }
            }
            if (cancelar) {
                resultado = cancelar->Resultado;
            } else if (!FConfiguracao.Botoes.isEmpty()) {
                return;
            }
        }
        if (resultado == mrOk && !ckNaoMostrar->isHidden() && FAoPreferencia) {
            FAoPreferencia(ckNaoMostrar->isChecked());
        }
    } else if (FTipo == TTipoMensagem::tmConfirmar) {
        if (FOkCancelar && resultado != mrOk && resultado != mrCancel) {
            resultado = mrCancel;
        } else if (!FOkCancelar && resultado != mrYes && resultado != mrNo) {
            resultado = mrNo;
        }
    }
    timerContagem->stop();
    QDialog::done(resultado);
}

void TfrmMensagemVCL::closeEvent(QCloseEvent* evento) {
    evento->ignore();
    if (FTipo != TTipoMensagem::tmAguardar && isModal()) {
        done(mrCancel);
    }
}

// --- configuration -------------------------------------------------------------------

void TfrmMensagemVCL::Configurar(TTipoMensagem tipo, const QString& titulo, const QString& texto,
                                 const QString& contexto, const QRect& area, int botaoDefault) {
    FTipo = tipo;
    FArea = area;
    FDetalhesAbertos = false;
    FOkCancelar = false;
    setWindowTitle(titulo);
    lblTitulo->setText(titulo);
    lblContexto->setText(contexto);
    DefinirTexto(texto);
    btnDetalhes->setToolTip(QStringLiteral("Atalho: Alt+D"));

    TTipoMensagem visual = tipo;
    switch (tipo) {
        case TTipoMensagem::tmAviso:
            FCorFundo = Rgb(255, 244, 220);
            FCorTinta = Rgb(172, 114, 16);
            break;
        case TTipoMensagem::tmErro:
            FCorFundo = Rgb(251, 235, 238);
            FCorTinta = Rgb(167, 46, 68);
            break;
        case TTipoMensagem::tmSucesso:
            visual = TTipoMensagem::tmInformacao;
            FCorFundo = Rgb(229, 244, 229);
            FCorTinta = Rgb(39, 109, 39);
            break;
        case TTipoMensagem::tmConfirmar:
        case TTipoMensagem::tmAguardar:
            visual = TTipoMensagem::tmConfirmar;
            FCorFundo = Rgb(232, 242, 248);
            FCorTinta = Rgb(32, 87, 117);
            break;
        default:
            FCorFundo = Rgb(229, 243, 237);
            FCorTinta = Rgb(23, 107, 82);
            break;
    }
    FIcone.Definir(
        ImagemIcone(tipo == TTipoMensagem::tmAguardar ? TTipoMensagem::tmAguardar : visual));
    FFaixa.Definir(ImagemFaixa(visual));
    DefinirCorTexto(lblOrientacaoTitulo, FCorTinta);
    DefinirCorTexto(lblOrientacaoTexto, FCorTinta);

    if (AltoContrasteAtivo()) {
        FAltoContraste = true;
        const QColor janela = Cor(clWindow);
        const QColor texto = Cor(clWindowText);
        for (QWidget* w : std::initializer_list<QWidget*>{
                 this, pnlCabecalho, corpo, sbCorpo->viewport(), pnlProgresso, memoDetalhes}) {
            DefinirFundo(w, janela);
        }
        FCorRodape = janela;
        FCorFundo = janela;
        FCorTinta = texto;
        for (QWidget* w : std::initializer_list<QWidget*>{
                 lblContexto, lblTitulo, lblDescricao, lblOrientacaoTitulo, lblOrientacaoTexto,
                 static_cast<QWidget*>(btnDetalhes), memoDetalhes, lblProgresso, lblPercentual,
                 lblEtapa, lblAguarde, lblContagem}) {
            DefinirCorTexto(w, texto);
        }
    }
    pnlOrientacao->update();

    imgIcone->setVisible(tipo != TTipoMensagem::tmSucesso);
    pbSucesso->setVisible(tipo == TTipoMensagem::tmSucesso);
    btnSecundario->setVisible(tipo == TTipoMensagem::tmConfirmar);
    btnPrimario->setVisible(tipo != TTipoMensagem::tmAguardar);
    lblAguarde->setVisible(tipo == TTipoMensagem::tmAguardar);
    pnlProgresso->hide();

    if (tipo == TTipoMensagem::tmConfirmar) {
        btnPrimario->setText(QStringLiteral("Sim"));
        DefinirResultado(btnPrimario, mrYes);
        btnPrimario->setToolTip(QStringLiteral("Atalho: S"));
        btnSecundario->setText(QString::fromUtf8("Não"));
        btnSecundario->setToolTip(QStringLiteral("Atalho: N ou Esc"));
        DefinirResultado(btnSecundario, mrNo);
        DefinirPadrao((botaoDefault & 0x0F00) == MB_DEFBUTTON2 ? btnSecundario : btnPrimario);
        DefinirCancelar(btnSecundario);
        FPadrao->setFocus();
    } else if (tipo != TTipoMensagem::tmAguardar) {
        btnPrimario->setText(QStringLiteral("Entendido"));
        btnPrimario->setToolTip(QStringLiteral("Atalho: Enter"));
        DefinirResultado(btnPrimario, mrOk);
        DefinirPadrao(btnPrimario);
        DefinirCancelar(btnPrimario);
        btnPrimario->setFocus();
    } else {
        DefinirPadrao(nullptr);
        DefinirCancelar(nullptr);
    }
    AjustarLayout();
}

void TfrmMensagemVCL::DefinirTexto(const QString& texto) {
    FTextoAtual = texto;
    static const QRegularExpression detalhes(
        QStringLiteral("(?:^|\\r\\n|\\r|\\n|(?i:<br(?:/| /)?>))(Detalhes:)"));
    QString corpoTexto = texto;
    FTextoDetalhes.clear();
    const QRegularExpressionMatch m = detalhes.match(texto);
    if (m.hasMatch()) {
        FTextoDetalhes = texto.mid(m.capturedStart(1));
        corpoTexto = texto.left(m.capturedStart(0));
        while (!corpoTexto.isEmpty() && corpoTexto.back().isSpace()) {
            corpoTexto.chop(1);
        }
    }
    static const QRegularExpression quebra(QStringLiteral("(?i)<br(?:/| /)?>"));
    static const QRegularExpression h3(QStringLiteral("(?i)</?h3>"));
    corpoTexto.replace(quebra, QStringLiteral("\r\n"));
    corpoTexto.remove(h3);
    corpoTexto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    corpoTexto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QString descricao = corpoTexto;
    QString orientacao;
    const qsizetype vazia = corpoTexto.indexOf(QStringLiteral("\n\n"));
    if (vazia >= 0) {
        descricao = corpoTexto.left(vazia);
        orientacao = corpoTexto.mid(vazia + 2);
    }
    lblDescricao->setText(descricao);
    const qsizetype fimLinha = orientacao.indexOf(QLatin1Char('\n'));
    if (fimLinha >= 0) {
        lblOrientacaoTitulo->setText(orientacao.left(fimLinha));
        lblOrientacaoTexto->setText(orientacao.mid(fimLinha + 1));
    } else {
        lblOrientacaoTitulo->setText(orientacao);
        lblOrientacaoTexto->clear();
    }
    pnlOrientacao->setVisible(!orientacao.isEmpty());
    btnDetalhes->setText(QStringLiteral(">  Ver detalhes"));
    btnDetalhes->setVisible(!FTextoDetalhes.isEmpty());
    memoDetalhes->setPlainText(FTextoDetalhes);
    memoDetalhes->hide();
    FDetalhesAbertos = false;
}

void TfrmMensagemVCL::ConfigurarMensagem(const TMensagem& mensagem) {
    mensagem.Validar();
    if (FBotaoAcao) {
        DefinirResultado(FBotaoAcao, FResultadoAcao);
    }
    FBotaoAcao = nullptr;
    FAcao = {};
    FResultadoAcao = 0;
    FEstruturada = true;
    FConfiguracao = mensagem;
    ckNaoMostrar->setVisible(!mensagem.ChavePreferencia.isEmpty());
    if (mensagem.SegundosLimite > 0) {
        lblContagem->show();
        FFimContagem = TMensagemControl::AgoraMs() +
                       static_cast<std::uint64_t>(mensagem.SegundosLimite) * 1000u;
        timerContagem->start();
        AtualizarContagem();
    } else {
        lblContagem->hide();
        timerContagem->stop();
    }
    if (mensagem.Tema.Ativo) {
        AplicarTema(mensagem.Tema);
    }
    lblDescricao->setText(mensagem.Descricao);
    lblOrientacaoTitulo->setText(mensagem.Orientacao);
    lblOrientacaoTexto->clear();
    pnlOrientacao->setVisible(!mensagem.Orientacao.isEmpty());
    FTextoDetalhes = mensagem.Detalhes;
    memoDetalhes->setPlainText(mensagem.Detalhes);
    btnDetalhes->setVisible(!mensagem.Detalhes.isEmpty());
    btnCopiar->setVisible(mensagem.PermitirCopiar);
    btnCopiar->setText(QStringLiteral("Copiar para suporte"));

    DefinirPadrao(nullptr);
    DefinirCancelar(nullptr);
    const QList<QPushButton*> botoes = BotoesPrincipais();
    QPushButton* foco = nullptr;
    for (int i = 0; i < botoes.size(); ++i) {
        QPushButton* w = botoes[i];
        if (i < mensagem.Botoes.size()) {
            const TBotaoMensagem& b = mensagem.Botoes[i];
            w->setText(Escapar(b.Texto));
            DefinirResultado(w, b.Resultado);
            w->setEnabled(b.Habilitado);
            w->show();
            if (b.Padrao) {
                DefinirPadrao(w);
                foco = w;
            }
            if (b.Cancelar) {
                DefinirCancelar(w);
            }
        } else {
            w->hide();
        }
    }
    if (mensagem.Botoes.isEmpty()) {
        btnPrimario->show();
        btnPrimario->setEnabled(true);
        DefinirResultado(btnPrimario, mrOk);
        DefinirPadrao(btnPrimario);
        DefinirCancelar(btnPrimario);
        foco = btnPrimario;
    }
    if (foco == nullptr || !foco->isEnabled()) {
        for (QPushButton* w : botoes) {
            if (!w->isHidden() && w->isEnabled()) {
                foco = w;
                break;
            }
        }
    }
    if (foco) {
        foco->setFocus();
    }
    AjustarLayout();
}

void TfrmMensagemVCL::ConfigurarOkCancelar() {
    FOkCancelar = true;
    btnPrimario->setText(QStringLiteral("OK"));
    btnPrimario->setToolTip(QString());
    DefinirResultado(btnPrimario, mrOk);
    btnSecundario->setText(QStringLiteral("Cancelar"));
    btnSecundario->setToolTip(QStringLiteral("Atalho: Esc"));
    DefinirResultado(btnSecundario, mrCancel);
    AjustarLayout();
}

void TfrmMensagemVCL::ConfigurarAcao(TModalResult resultado, std::function<void()> acao) {
    for (QPushButton* w : BotoesPrincipais()) {
        if (!w->isHidden() && w->isEnabled() && ResultadoBotao(w) == resultado) {
            FBotaoAcao = w;
            FResultadoAcao = resultado;
            FAcao = std::move(acao);
            DefinirResultado(w, 0);
            return;
        }
    }
    throw EArgumentException(QString::fromUtf8("Botão de ação não disponível."));
}

void TfrmMensagemVCL::ExecutarAcao() {
    if (FExecutandoAcao || !FAcao) {
        return;
    }
    FExecutandoAcao = true;
    QPointer<QWidget> focado = focusWidget();
    QPushButton* botao = FBotaoAcao;
    botao->setEnabled(false);
    struct TRestaurar {
        TfrmMensagemVCL* Janela;
        QPushButton* Botao;
        QPointer<QWidget> Focado;
        ~TRestaurar() {
            Botao->setEnabled(true);
            Janela->FExecutandoAcao = false;
            if (Focado && Focado->isEnabled() && Focado->isVisible()) {
                Focado->setFocus();
            }
        }
    } restaurar{this, botao, focado};
    try {
        FAcao();
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(QString::fromUtf8(e.what()), false);
    }
}

void TfrmMensagemVCL::AplicarTema(const TTemaMensagem& tema) {
    if (!tema.Ativo || FAltoContraste) {
        return;
    }
    FTema = tema;
    const QColor fundo = Cor(tema.Fundo);
    const QColor texto = Cor(tema.Texto);
    DefinirFundo(this, fundo);
    DefinirCorTexto(this, texto);
    DefinirCorTexto(ckNaoMostrar, texto);
    for (QWidget* w : {pnlCabecalho, corpo, sbCorpo->viewport(), pnlProgresso,
                       static_cast<QWidget*>(memoDetalhes)}) {
        DefinirFundo(w, fundo);
    }
    FCorRodape = fundo;
    FCorFundo = fundo;
    FCorTinta = texto;
    for (QWidget* w : std::initializer_list<QWidget*>{
             lblContexto, lblTitulo, lblDescricao, lblOrientacaoTitulo, lblOrientacaoTexto,
             lblProgresso, lblPercentual, lblEtapa, lblAguarde, lblContagem,
             static_cast<QWidget*>(memoDetalhes), static_cast<QWidget*>(btnCopiar),
             static_cast<QWidget*>(btnDetalhes)}) {
        DefinirCorTexto(w, texto);
    }
    if (!tema.Fonte.isEmpty()) {
        for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(lblDescricao),
                           static_cast<QWidget*>(memoDetalhes)}) {
            QFont f = w->font();
            f.setFamily(platform::ui::FamiliaInstalada(tema.Fonte));
            w->setFont(f);
        }
    }
    update();
}

void TfrmMensagemVCL::AtualizarArea(const QRect& area) {
    FArea = area;
    AjustarLayout();
}

// --- layout --------------------------------------------------------------------------

int TfrmMensagemVCL::MedirAltura(const QWidget* controle, const QString& texto, int largura) const {
    if (texto.isEmpty()) {
        return 0;
    }
    const QFontMetrics fm(controle->font());
    return fm.boundingRect(QRect(0, 0, std::max(1, largura), 1000000), Qt::TextWordWrap, texto)
        .height();
}

int TfrmMensagemVCL::PosicionarConteudo(int topo, int /*largura*/) {
    return topo;
}

void TfrmMensagemVCL::DisporBotoes() {
    const int cw = width();
    const int n = std::max<int>(1, static_cast<int>(FConfiguracao.Botoes.size()));
    const int w = cw - S(44);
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
        if (!FConfiguracao.Botoes.isEmpty()) {
            botoes[i]->setToolTip(Legenda(botoes[i]));
        }
    }
    pnlRodape->resize(cw, duasLinhas ? S(128) : S(70));
}

void TfrmMensagemVCL::AjustarLayout() {
    if (FLayout || FArea.width() <= 0) {
        return;
    }
    FLayout = true;
    const int cw = std::min(S(548), FArea.width() - S(24));
    resize(cw, height());
    int alturaRodape = S(70);
    if (FEstruturada) {
        DisporBotoes();
        alturaRodape = pnlRodape->height();
    } else {
        btnPrimario->setGeometry(cw - S(22) - S(138), S(13), S(138), S(44));
        btnSecundario->setGeometry(btnPrimario->x() - S(10) - S(138), S(13), S(138), S(44));
    }
    if (FTipo == TTipoMensagem::tmAguardar) {
        int esquerda = S(22);
        int topo = S(23);
        if (!btnCancelarEspera->isHidden()) {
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
    const QString titulo = windowTitle();
    QString tituloVisivel = titulo;
    const int alturaTitulo = lblTitulo->height();
    if (MedirAltura(lblTitulo, titulo, larguraTitulo) > alturaTitulo) {
        // Cut with an ellipsis so that the wrapped title fits the label.
        int baixo = 0;
        int alto = static_cast<int>(titulo.size());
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
    const QString contexto =
        lblContexto->toolTip().isEmpty() ? lblContexto->text() : lblContexto->toolTip();
    lblContexto->setGeometry(lblContexto->x(), lblContexto->y(), larguraTitulo,
                             lblContexto->height());
    lblContexto->setToolTip(contexto);
    lblContexto->setText(
        QFontMetrics(lblContexto->font()).elidedText(contexto, Qt::ElideRight, larguraTitulo));

    // Body.
    const int c = cw - S(44);
    const int h = MedirAltura(lblDescricao, lblDescricao->text(), c);
    lblDescricao->setGeometry(S(22), S(2), c, h);
    int y = S(2) + S(13) + h;
    y = PosicionarConteudo(y, c);
    if (!pnlOrientacao->isHidden()) {
        const int a = MedirAltura(lblOrientacaoTitulo, lblOrientacaoTitulo->text(), c - S(26));
        const int t = MedirAltura(lblOrientacaoTexto, lblOrientacaoTexto->text(), c - S(26));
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
        const int alturaProgresso = barraEtapa->isHidden() ? S(48) : S(100);
        pnlProgresso->setGeometry(S(22), y, c, alturaProgresso);
        barraProgresso->setGeometry(0, S(4), c, S(8));
        lblProgresso->setGeometry(0, S(18), c / 2, S(20));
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
    corpo->resize(cw, y + S(8));
    const int alturaCorpo = std::max(S(85), y + S(8));
    const int ch = std::min(FArea.height() - S(24), alturaCorpo + pnlCabecalho->height() +
                                                        imgFaixa->height() + alturaRodape);
    resize(cw, ch);
    const int inicioCorpo = imgFaixa->height() + pnlCabecalho->height();
    pnlRodape->setGeometry(0, ch - alturaRodape, cw, alturaRodape);
    sbCorpo->setGeometry(0, inicioCorpo, cw, std::max(0, ch - inicioCorpo - alturaRodape));
    move(FArea.left() + (FArea.width() - width()) / 2,
         FArea.top() + (FArea.height() - height()) / 2);
    AplicarRegiao();
    FLayout = false;
}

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
    AplicarRegiao();
}

void TfrmMensagemVCL::paintEvent(QPaintEvent* evento) {
    QDialog::paintEvent(evento);
}

void TfrmMensagemVCL::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    if (FPadrao && FPadrao->isVisible() && FPadrao->isEnabled() && focusWidget() == nullptr) {
        FPadrao->setFocus();
    }
}

void TfrmMensagemVCL::hideEvent(QHideEvent* evento) {
    QWidget* pai = parentWidget();
    if ((FTipo == TTipoMensagem::tmAguardar || result() != 0) && isActiveWindow() && pai &&
        pai->isVisible() && !pai->isMinimized()) {
        pai->window()->activateWindow();
    }
    QDialog::hideEvent(evento);
}

// --- details, keys, countdown --------------------------------------------------------

void TfrmMensagemVCL::AlternarDetalhes(bool tituloNosDetalhes, bool focar) {
    const bool fechar = FDetalhesAbertos && FTituloNosDetalhes == tituloNosDetalhes;
    const bool memoFocado = (focusWidget() == memoDetalhes);
    FDetalhesAbertos = !fechar;
    FTituloNosDetalhes = tituloNosDetalhes;
    memoDetalhes->setPlainText(tituloNosDetalhes ? windowTitle() : FTextoDetalhes);
    btnDetalhes->setText(FDetalhesAbertos && !tituloNosDetalhes
                             ? QStringLiteral("v  Ocultar detalhes")
                             : QStringLiteral(">  Ver detalhes"));
    if (!FDetalhesAbertos && memoFocado) {
        if (!btnSecundario->isHidden() && FPadrao == btnSecundario) {
            btnSecundario->setFocus();
        } else {
            btnPrimario->setFocus();
        }
    }
    memoDetalhes->setVisible(FDetalhesAbertos);
    AjustarLayout();
    if (focar && FDetalhesAbertos) {
        memoDetalhes->setFocus();
        memoDetalhes->moveCursor(QTextCursor::Start);
    }
}

void TfrmMensagemVCL::AtualizarContagem() {
    const std::uint64_t agora = TMensagemControl::AgoraMs();
    if (agora >= FFimContagem) {
        timerContagem->stop();
        done(FConfiguracao.ResultadoLimite);
        return;
    }
    const std::uint64_t restante = (FFimContagem - agora + 999) / 1000;
    const QString texto = QStringLiteral("Resposta automatica em %1s.").arg(restante);
    if (lblContagem->text() != texto) {
        lblContagem->setText(texto);
        AjustarLayout();
    }
}

bool TfrmMensagemVCL::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        if (ProcessarTecla(tecla)) {
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void TfrmMensagemVCL::keyPressEvent(QKeyEvent* evento) {
    if (!ProcessarTecla(evento)) {
        evento->ignore();
    }
}

bool TfrmMensagemVCL::ProcessarTecla(QKeyEvent* evento) {
    const int tecla = evento->key();
    const Qt::KeyboardModifiers mod = evento->modifiers() & ~Qt::KeypadModifier;
    if (FTipo == TTipoMensagem::tmAguardar) {
        return tecla == Qt::Key_Escape || tecla == Qt::Key_F12;
    }
    if (mod == Qt::AltModifier && tecla == Qt::Key_D && !btnDetalhes->isHidden()) {
        AlternarDetalhes(false, true);
        return true;
    }
    if (mod == Qt::AltModifier && tecla == Qt::Key_T) {
        AlternarDetalhes(true, true);
        return true;
    }
    const bool memoFocado = (focusWidget() == memoDetalhes);
    if (FEstruturada) {
        if (mod == Qt::ControlModifier && tecla == Qt::Key_C && !btnCopiar->isHidden() &&
            !(memoFocado && memoDetalhes->textCursor().hasSelection())) {
            btnCopiar->click();
            return true;
        }
        const QList<QPushButton*> botoes = BotoesPrincipais();
        const std::uint16_t vk = CodigoVirtual(tecla);
        for (int i = 0; i < botoes.size() && i < FConfiguracao.Botoes.size(); ++i) {
            const TBotaoMensagem& b = FConfiguracao.Botoes[i];
            if (!botoes[i]->isEnabled() || botoes[i]->isHidden()) {
                continue;
            }
            const bool esc = tecla == Qt::Key_Escape && b.Cancelar;
            const bool atalho =
                mod == Qt::NoModifier && b.Atalho != 0 && b.Atalho == vk && !memoFocado;
            if (esc || atalho) {
                UsarBotao(botoes[i]);
                return true;
            }
        }
    } else if (FTipo == TTipoMensagem::tmConfirmar) {
        if ((mod & ~Qt::ShiftModifier) == Qt::NoModifier) {
            if (tecla == Qt::Key_Escape || (tecla == Qt::Key_N && !FOkCancelar && !memoFocado)) {
                btnSecundario->click();
                return true;
            }
            if (tecla == Qt::Key_S && !FOkCancelar && !memoFocado) {
                btnPrimario->click();
                return true;
            }
            if (tecla == Qt::Key_F12) {
                return true;
            }
        }
    } else if (tecla == Qt::Key_F12) {
        btnPrimario->click();
        return true;
    }
    if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && mod == Qt::NoModifier) {
        auto* focado = qobject_cast<QPushButton*>(focusWidget());
        if (focado && focado->isEnabled() && focado->isVisible()) {
            focado->click();
        } else if (FPadrao) {
            FPadrao->click();
        }
        return true;
    }
    if (tecla == Qt::Key_Escape) {
        if (FCancelar) {
            FCancelar->click();
        }
        return true;
    }
    return false;
}

// --- painting of the buttons ---------------------------------------------------------

void TfrmMensagemVCL::PintarBotao(QPainter& p, platform::ui::TBotaoPintado& botao) {
    const QRect r = botao.rect();
    p.fillRect(r, FCorRodape);
    const bool primario = &botao == btnPrimario;
    const TBotaoMensagem* config = ConfiguracaoDoBotao(&botao);
    QColor fundo;
    QColor contorno;
    QColor texto;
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
        fundo = contorno = (primario && !cancelarEspera) ? Rgb(22, 106, 184) : Rgb(184, 50, 58);
    }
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
        if ((confirmacaoSimples && &botao == btnSecundario) || cancelarEspera || destrutivo) {
            fundo = contorno = Cor(FTema.Destrutivo);
        }
        if (!botao.isEnabled()) {
            texto = Cor(clGrayText);
        }
    }
    if (FAltoContraste) {
        fundo = Cor(clBtnFace);
        contorno = texto = Cor(clBtnText);
        anel = Cor(clHighlight);
    }
    if (botao.hasFocus()) {
        QPen caneta(anel, S(2));
        p.setPen(caneta);
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(r).adjusted(1, 1, -1, -1), S(9) / 2.0, S(9) / 2.0);
    }
    const QRectF corpoBotao = QRectF(r).adjusted(S(4), S(4), -S(4), -S(4));
    platform::ui::PintarRetanguloArredondado(p, corpoBotao, S(6) / 2.0, fundo, contorno, 1);

    QString legenda = Legenda(&botao);
    QString selo;
    if (!FEstruturada) {
        const qsizetype abre = legenda.indexOf(QLatin1Char('('));
        if (abre >= 0) {
            selo = legenda.mid(abre + 1, legenda.size() - abre - 2);
            legenda = legenda.left(abre).trimmed();
        }
    }
    int esquerda = r.left() + S(8);
    if (config && config->ExibirIcone) {
        TTipoMensagem icone = config->Icone;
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
    const int larguraSelo = selo.isEmpty() ? 0 : fmSelo.horizontalAdvance(selo) + S(10) + S(8);
    const int direita = r.right() + 1 - S(8);
    const int disponivel = std::max(0, direita - esquerda);
    const int larguraTexto =
        std::min(fm.horizontalAdvance(legenda), std::max(0, disponivel - larguraSelo));
    int x = r.left() + (r.width() - larguraTexto - larguraSelo) / 2;
    x = std::max(x, esquerda);
    p.setPen(texto);
    p.setFont(botao.font());
    const QString visivel =
        fm.elidedText(legenda, Qt::ElideRight, std::max(0, direita - larguraSelo - x));
    p.drawText(QRect(x, r.top(), std::max(0, direita - larguraSelo - x), r.height()),
               Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, visivel);
    if (!selo.isEmpty()) {
        const int xs = x + larguraTexto + S(8);
        const QRect caixa(xs, r.top() + (r.height() - S(21)) / 2, larguraSelo - S(8), S(21));
        p.setPen(QPen(texto, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(caixa, S(4), S(4));
        p.setFont(fonteSelo);
        p.drawText(caixa, Qt::AlignCenter, selo);
    }
}

// --- wait mode -----------------------------------------------------------------------

void TfrmMensagemVCL::AtualizarEspera(const QString& texto, int progresso, int total,
                                      std::uint32_t intervaloMs) {
    const std::uint64_t agora = TMensagemControl::AgoraMs();
    if (intervaloMs > 0 && texto == FTextoAtual && !pnlProgresso->isHidden() &&
        total == barraProgresso->maximum() && progresso > 0 && progresso < total &&
        agora - FUltimoProgresso < intervaloMs) {
        FProgressoPendente = progresso;
        FTotalPendente = total;
        if (!timerProgresso->isActive()) {
            timerProgresso->setInterval(static_cast<int>(intervaloMs));
            timerProgresso->start();
        }
        return;
    }
    timerProgresso->stop();
    FUltimoProgresso = agora;
    const bool textoMudou = texto != FTextoAtual;
    if (textoMudou) {
        DefinirTexto(texto);
    }
    const bool eraVisivel = !pnlProgresso->isHidden();
    pnlProgresso->setVisible(total >= 1);
    if (total >= 1) {
        barraProgresso->setMaximum(total);
        const int posicao = std::clamp(progresso, 0, total);
        barraProgresso->setValue(posicao);
        lblPercentual->setText(QStringLiteral("%1%").arg(std::lround(100.0 * posicao / total)));
    }
    if (textoMudou || eraVisivel != (total >= 1)) {
        AjustarLayout();
    }
}

void TfrmMensagemVCL::ConfigurarEtapa(int progresso, int total) {
    const bool eraVisivel = !barraEtapa->isHidden();
    if (total < 1) {
        barraEtapa->hide();
        lblEtapa->hide();
    } else {
        barraEtapa->show();
        lblEtapa->show();
        barraEtapa->setMaximum(total);
        const int posicao = std::clamp(progresso, 0, total);
        barraEtapa->setValue(posicao);
        lblEtapa->setText(QStringLiteral("Etapa: %1 de %2").arg(posicao).arg(total));
    }
    if (eraVisivel != (total >= 1)) {
        AjustarLayout();
    }
}

void TfrmMensagemVCL::ConfigurarCancelamento(bool permitir, bool solicitado, const QString& estado,
                                             std::function<void()> acao) {
    FAoCancelar = std::move(acao);
    btnCancelarEspera->setVisible(permitir);
    btnCancelarEspera->setEnabled(permitir && !solicitado);
    btnCancelarEspera->setText(solicitado ? QStringLiteral("Cancelando...")
                                          : QStringLiteral("Cancelar"));
    if (!estado.isEmpty()) {
        lblAguarde->setText(estado);
    }
    AjustarLayout();
}

void TfrmMensagemVCL::BloquearJanelas() {
    // Application modality takes input away from every other window while the wait shows
    // (Qt's way of the task-window disabling); it ends with the window.
    if (FBloqueou) {
        return;
    }
    FBloqueou = true;
    const bool visivel = isVisible();
    if (visivel) {
        hide();
    }
    setWindowModality(Qt::ApplicationModal);
    if (visivel) {
        show();
    }
}

}  // namespace framework
