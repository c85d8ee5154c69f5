/*
 * Shows one toast window at a time per object, counts its lifetime down, and picks the screen slot
 * for a new one. Apresentar loads content, colours and position, then starts the timer; Tique
 * takes the elapsed time off FRestante and derives FPercentual until Encerrar hides the window.
 * The painting lambdas read FTipo, FCorTipo and FPercentual at paint time, so changed fields show
 * after an update(). The slot functions are independent of the widget and leave the rotation
 * counter with their caller.
 */
#include "framework/messages/ui/frm_notificacao.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/ui/frm_mensagem.h"
#include "platform/ui/cores.h"
#include "platform/ui/fontes.h"

namespace framework {

namespace {

// Multiplies as double, so the product cannot overflow an int, and rounds to nearest: MulDiv(148,
// 120, 96) gives 185. d must not be 0.
int MulDiv(int n, int m, int d) {
    return static_cast<int>(std::lround(static_cast<double>(n) * m / d));
}

}  // namespace

int NumeroSlotsNotificacao(int alturaArea, int ppi) {
    // A slot takes 148 pixels at 96 ppi and grows with the density. A height of 1040 gives 7 at 96
    // ppi, clamped to 4, and 1040 / 296 = 3 at 192 ppi. The inner max prevents a division by zero
    // when ppi is 0.
    const int n = alturaArea / std::max(1, MulDiv(148, ppi, 96));
    return std::clamp(n, 1, 4);
}

// n must lie in 1..4, because it bounds the index into vagas and is also the divisor below;
// NumeroSlotsNotificacao returns that range. contador must not be negative, or the remainder could
// become a negative slot.
int EscolherSlotNotificacao(const std::array<TSlotNotificacao, 4>& vagas, int n,
                            const QString& chave, int& contador, bool& repeticao) {
    repeticao = false;
    int slot = -1;
    if (!chave.isEmpty()) {
        for (int i = 0; i < n; ++i) {
            // Encerrar leaves the key of a toast in place, so the key alone does not prove that
            // the toast is still on screen; Ativa has to be tested too.
            if (vagas[i].Existe && vagas[i].Ativa && vagas[i].Chave == chave) {
                slot = i;
                repeticao = true;
                break;
            }
        }
    }
    if (slot < 0) {
        for (int i = 0; i < n; ++i) {
            if (!vagas[i].Existe || !vagas[i].Ativa) {
                slot = i;
                break;
            }
        }
    }
    if (slot < 0) {
        // All n slots are busy, so one is taken over in rotation. The remainder matters when n has
        // shrunk since the last call: contador 3 with n = 2 gives slot 1, and the counter then
        // becomes 0.
        slot = contador % n;
    }
    // Done for key matches and free slots as well, so the next takeover starts after the slot used
    // last.
    contador = (slot + 1) % n;
    return slot;
}

TfrmNotificacaoVCL::TfrmNotificacaoVCL(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                          Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmNotificacao"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setFont(platform::ui::FontePixels(QStringLiteral("Segoe UI"), 14));
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, QColor(33, 54, 76));
    setPalette(p);
    setAutoFillBackground(true);
    resize(416, 160);

    auto* faixa = new TPainelPintado(this);
    pbFaixa = faixa;
    pbFaixa->setObjectName(QStringLiteral("pbFaixa"));
    // The panels are children of this widget, so the captured pointer stays valid for as long as
    // they can paint.
    faixa->Pintar = [this](QPainter& painter, QWidget& w) { painter.fillRect(w.rect(), FCorTipo); };
    auto* icone = new TPainelPintado(this);
    pbIcone = icone;
    pbIcone->setObjectName(QStringLiteral("pbIcone"));
    icone->Pintar = [this](QPainter& painter, QWidget&) {
        const qreal s = 1.0;  // logical pixels: Qt scales to the density itself
        painter.setPen(Qt::NoPen);
        painter.setBrush(FCorTipo);
        painter.drawEllipse(QRectF(s, s, 38 * s, 38 * s));
        // In high contrast FCorTipo is the window text colour, so the glyph takes the window
        // colour to stand out from the disc.
        const QColor traco =
            FAltoContraste ? platform::ui::CorWindows(clWindow) : QColor(Qt::white);
        painter.setPen(QPen(traco, 3 * s, Qt::SolidLine, Qt::RoundCap));
        auto linha = [&](qreal x1, qreal y1, qreal x2, qreal y2) {
            painter.drawLine(QPointF(x1 * s, y1 * s), QPointF(x2 * s, y2 * s));
        };
        if (FTipo == TTipoMensagem::tmSucesso) {
            linha(10, 21, 17, 28);
            linha(17, 28, 30, 13);
        } else if (FTipo == TTipoMensagem::tmErro) {
            linha(13, 13, 27, 27);
            linha(27, 13, 13, 27);
        } else {
            linha(20, 12, 20, 23);
            linha(20, 27, 20, 29);
        }
    };
    lblTitulo = new QLabel(this);
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    // Plain text shows markup characters in a message literally instead of interpreting them.
    lblTitulo->setTextFormat(Qt::PlainText);
    lblTitulo->setFont(platform::ui::FontePixels(QStringLiteral("Segoe UI"), 18, true));
    lblTexto = new QLabel(this);
    lblTexto->setObjectName(QStringLiteral("lblTexto"));
    lblTexto->setTextFormat(Qt::PlainText);
    lblTexto->setWordWrap(true);
    lblTexto->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    btnFechar = new QPushButton(QStringLiteral("Fechar"), this);
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    btnFechar->setFlat(true);
    btnFechar->setFocusPolicy(Qt::NoFocus);
    btnFechar->setToolTip(QStringLiteral("Fechar notificacao"));
    auto* fechar = new TPainelPintado(btnFechar);
    // The painted cross covers the whole button; mouse events pass through it to btnFechar.
    fechar->setAttribute(Qt::WA_TransparentForMouseEvents);
    fechar->Pintar = [this](QPainter& painter, QWidget& w) {
        // Hides the button's own caption beneath the cross.
        painter.fillRect(w.rect(), palette().color(QPalette::Window));
        painter.setPen(QPen(palette().color(QPalette::WindowText), std::max(1, 2)));
        const QRectF r = QRectF(w.rect()).adjusted(10, 10, -10, -10);
        painter.drawLine(r.topLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomLeft());
    };
    fechar->setGeometry(0, 0, 28, 28);
    connect(btnFechar, &QPushButton::clicked, this, [this] { Encerrar(); });
    auto* barra = new TPainelPintado(this);
    barraTempo = barra;
    barraTempo->setObjectName(QStringLiteral("barraTempo"));
    barra->Pintar = [this](QPainter& painter, QWidget& w) {
        painter.fillRect(w.rect(), palette().color(QPalette::Window));
        // FPercentual is in thousandths: 500 fills 416 * 500 / 1000 = 208 pixels.
        painter.fillRect(QRect(0, 0, w.width() * FPercentual / 1000, w.height()), FCorTipo);
    };
    timerVida = new QTimer(this);
    timerVida->setInterval(50);
    connect(timerVida, &QTimer::timeout, this, [this] { Tique(); });

    pbFaixa->setGeometry(0, 0, 416, 5);
    pbIcone->setGeometry(22, 26, 40, 40);
    lblTitulo->setGeometry(76, 25, 278, 29);
    lblTexto->setGeometry(22, 78, 372, 60);
    btnFechar->setGeometry(366, 26, 28, 28);
    barraTempo->setGeometry(0, 156, 416, 4);
}

void TfrmNotificacaoVCL::Apresentar(TTipoMensagem tipo, const QString& chave, const QString& titulo,
                                    const QString& texto, std::uint32_t duracao, const QRect& area,
                                    int ppi, int posicao, bool repetir) {
    // A previous presentation may have left the timer running. With duracao 0 it is not started
    // again below, and a leftover tick would find FRestante at 0 and close the toast at once.
    timerVida->stop();
    // A repetition on the same object raises the count, so the second one shows "(2x)" after the
    // title; anything else starts again at 1.
    FRepeticoes = repetir ? FRepeticoes + 1 : 1;
    FTipo = tipo;
    FTitulo = titulo;
    switch (tipo) {
        case TTipoMensagem::tmAviso:
            FCorTipo = QColor(172, 114, 16);
            break;
        case TTipoMensagem::tmErro:
            FCorTipo = QColor(167, 46, 68);
            break;
        case TTipoMensagem::tmSucesso:
            FCorTipo = QColor(39, 109, 39);
            break;
        default:
            FCorTipo = QColor(23, 107, 82);
            break;
    }
    FAltoContraste = TfrmMensagemVCL::AltoContrasteDaTela();
    if (FAltoContraste) {
        QPalette p = palette();
        p.setColor(QPalette::Window, platform::ui::CorWindows(clWindow));
        p.setColor(QPalette::WindowText, platform::ui::CorWindows(clWindowText));
        setPalette(p);
        lblTitulo->setPalette(p);
        lblTexto->setPalette(p);
        // Must follow the switch, whose colour it replaces.
        FCorTipo = platform::ui::CorWindows(clWindowText);
    }
    FChave = chave;
    FAtiva = true;
    // FDuracao stays fixed as the base of the percentage while FRestante counts down.
    FDuracao = FRestante = duracao;
    FUltimoTick = TMensagemControl::AgoraMs();
    FCursorAoApresentar = QCursor::pos();
    FCursorMoveu = false;
    const QString tituloVisivel =
        FRepeticoes > 1 ? QStringLiteral("%1 (%2x)").arg(titulo).arg(FRepeticoes) : titulo;
    // Shortened to the label's width, which the constructor has set; the tooltip keeps the full
    // title.
    lblTitulo->setText(QFontMetrics(lblTitulo->font())
                           .elidedText(tituloVisivel, Qt::ElideRight, lblTitulo->width()));
    lblTitulo->setToolTip(tituloVisivel);
    lblTexto->setText(texto);
    lblTexto->setToolTip(texto);
    const int m = static_cast<int>(std::lround(12.0 * ppi / 96));
    const int esquerda = std::max(area.left(), area.left() + area.width() - width() - m);
    // Position 0 is the lowest, and higher ones stack upwards. With an area from 0 to 1040 at 96
    // ppi, m is 12 and the tops are 868 and 696 for positions 0 and 1. The max keeps the toast
    // from starting above the area.
    const int topo =
        std::max(area.top(), area.top() + area.height() - (posicao + 1) * (height() + m));
    move(esquerda, topo);
    barraTempo->setVisible(duracao > 0);
    FPercentual = 1000;
    // show() does nothing for a toast already on screen, so the repaint is requested separately.
    update();
    show();
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        raise();
    }
    if (duracao > 0) {
        timerVida->start();
    }
}

// Reached from the close button and from Tique. Key and repetition count survive, so only Ativa()
// tells whether the toast is still in use.
void TfrmNotificacaoVCL::Encerrar() {
    timerVida->stop();
    FAtiva = false;
    hide();
}

bool TfrmNotificacaoVCL::CursorSobre() const {
    if (!isVisible()) {
        return false;
    }
    const QPoint cursor = QCursor::pos();
    // The flag stays set until the next Apresentar, so a pointer that moves away and returns to
    // its exact starting point still pauses the toast.
    if (!FCursorMoveu) {
        if (cursor == FCursorAoApresentar) {
            return false;
        }
        FCursorMoveu = true;
    }
    return frameGeometry().contains(cursor);
}

void TfrmNotificacaoVCL::Tique() {
    const std::uint64_t agora = TMensagemControl::AgoraMs();
    // Uses the measured time, since ticks can come late. A clock that went backwards counts as 0;
    // the unsigned subtraction would otherwise wrap to a huge value.
    const std::uint64_t decorrido = agora >= FUltimoTick ? agora - FUltimoTick : 0;
    // Updated before the cursor check, so time spent under the mouse is dropped and not charged on
    // the first tick after it leaves.
    FUltimoTick = agora;
    if (CursorSobre()) {
        return;
    }
    // Returning here also keeps the unsigned FRestante from wrapping below zero.
    if (decorrido >= FRestante) {
        Encerrar();
        return;
    }
    FRestante -= decorrido;
    FPercentual = FDuracao == 0 ? 0 : static_cast<int>(std::lround(1000.0 * FRestante / FDuracao));
    barraTempo->update();
}

void TfrmNotificacaoVCL::mousePressEvent(QMouseEvent* evento) {
    evento->accept();  // no activation; the click still reaches the controls
}

}  // namespace framework
