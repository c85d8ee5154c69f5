#include "framework/messages/ui/frm_mensagem.h"

#include <QPainter>
#include <QPainterPath>

#include "framework/messages/ui/frm_mensagem_interno.h"

// The pieces of the message windows: their pictures, the painted panel and the dimming
// window.
namespace framework {

using namespace mensagem_ui;

namespace {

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

}  // namespace framework
