#include "framework/app/ui/frm_splash.h"

#include "framework/startup/core/app_info.h"
#include "platform/ui/fontes.h"

#include <QCursor>
#include <QDate>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QScreen>
#include <QShowEvent>

namespace framework {

namespace {

const QColor kAzulEscuro(0x12, 0x37, 0x54);
const QColor kCinzaTexto(0x58, 0x65, 0x75);

// The product mark: a rounded blue tile with the initial and the product's name.
QPixmap PintarMarca(const QSize& tamanho) {
    QPixmap p(tamanho);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // Everything in the mark scales from this side: a height of 100 gives a tile of 80, starting
    // 10 from the top.
    const int lado = tamanho.height() * 4 / 5;
    const QRectF tile(4, (tamanho.height() - lado) / 2.0, lado, lado);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(0x00, 0x66, 0xAE));
    g.drawRoundedRect(tile, lado / 5.0, lado / 5.0);
    g.setBrush(QColor(0xFA, 0x35, 0x3E));
    // The bar starts at 62% of the tile, exactly where the box that centres the initial ends, so
    // the two share the tile without overlapping.
    g.drawRect(
        QRectF(tile.left() + lado * 0.62, tile.top() + lado * 0.18, lado * 0.12, lado * 0.64));
    g.setPen(Qt::white);
    g.setFont(platform::ui::FontePixels(QStringLiteral("Segoe UI"), lado * 3 / 5, true));
    g.drawText(QRectF(tile.left(), tile.top(), lado * 0.62, lado), Qt::AlignCenter,
               QStringLiteral("M"));
    g.setPen(kAzulEscuro);
    g.setFont(platform::ui::FontePixels(QStringLiteral("Segoe UI"), lado / 2, true));
    g.drawText(QRectF(tile.right() + lado / 4.0, 0, tamanho.width() - tile.right() - lado / 4.0,
                      tamanho.height()),
               Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Morlan"));
    return p;
}

}  // namespace

QString LinhaDireitos(int ano) {
    return QStringLiteral("© %1 Morlan Sistemas. Todos os direitos reservados.").arg(ano);
}

TfrmSplash::TfrmSplash(QWidget* parent) : TfrmBasico(parent) {
    setObjectName(QStringLiteral("frmSplash"));
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    // Qt no longer clears the background before painting, so paintEvent has to cover the whole
    // window.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setWindowTitle(kTituloAplicacao);
    FEscala = QGuiApplication::primaryScreen()
                  ? qRound(QGuiApplication::primaryScreen()->logicalDotsPerInch())
                  : 96;
    imgMarca = new QLabel(this);
    imgMarca->setObjectName(QStringLiteral("imgMarca"));
    lbTitulo = new QLabel(QStringLiteral("Davudezoz Ovodivire"), this);
    lbTitulo->setObjectName(QStringLiteral("lbTitulo"));
    lbEtapa = new QLabel(this);
    lbEtapa->setObjectName(QStringLiteral("lbEtapa"));
    lbDireitos = new QLabel(LinhaDireitos(QDate::currentDate().year()), this);
    lbDireitos->setObjectName(QStringLiteral("lbDireitos"));
    lbVersao = new QLabel(QStringLiteral("Versão ") + VersaoAplicativo(), this);
    lbVersao->setObjectName(QStringLiteral("lbVersao"));
    lbTitulo->setStyleSheet(QStringLiteral("color: #123754; background: transparent;"));
    lbEtapa->setStyleSheet(QStringLiteral("color: #0066AE; background: transparent;"));
    lbDireitos->setStyleSheet(QStringLiteral("color: #586575; background: transparent;"));
    lbVersao->setStyleSheet(QStringLiteral("color: #586575; background: transparent;"));
    lbEtapa->setText(LegendaEtapa(FEtapa));
    // A provisional area gives the labels and window valid geometry before the first show. All
    // labels must already exist here.
    Dispor(QRect(0, 0, 1280, 800), FEscala);
}

void TfrmSplash::AplicarFontes() {
    const auto S = [this](int x) { return EscalaSplash(x, FEscala); };
    lbTitulo->setFont(
        platform::ui::FontePixels(QStringLiteral("Segoe UI"), FLayout.AlturaFonteTitulo, true));
    lbEtapa->setFont(platform::ui::FontePixels(QStringLiteral("Segoe UI"), S(16)));
    lbDireitos->setFont(platform::ui::FontePixels(QStringLiteral("Segoe UI"), S(12)));
    lbVersao->setFont(platform::ui::FontePixels(QStringLiteral("Segoe UI"), S(12)));
    // The resulting widths are what Dispor measures for the bottom line.
    for (QLabel* l : {lbTitulo, lbEtapa, lbDireitos, lbVersao}) {
        l->adjustSize();
    }
}

void TfrmSplash::Dispor(const QRect& area, int ppi) {
    FEscala = ppi;
    // The first font pass needs a title height before any layout exists; the next assignment to
    // FLayout replaces it.
    FLayout.AlturaFonteTitulo = EscalaSplash(30, ppi);
    AplicarFontes();
    FLayout = CalcularLayoutSplash(area, ppi, {lbDireitos->width(), lbVersao->width()});
    // Second pass, because the layout may have chosen another title height. The bottom labels
    // depend only on FEscala, so their measured widths still hold.
    AplicarFontes();
    setFixedSize(FLayout.Janela.size());
    move(FLayout.Janela.topLeft());
    imgMarca->setGeometry(FLayout.Marca);
    imgMarca->setPixmap(PintarMarca(FLayout.Marca.size()));
    lbTitulo->move(FLayout.Titulo.topLeft());
    lbEtapa->move(FLayout.Etapa);
    // Must follow AplicarFontes, whose adjustSize shrinks the label to its present text. Full
    // width leaves room for later stage captions without a new layout.
    lbEtapa->resize(FLayout.Janela.width() - 2 * FLayout.Margem, lbEtapa->height());
    lbDireitos->move(FLayout.Direitos);
    lbVersao->move(FLayout.Versao);
    const int W = FLayout.Janela.width();
    const int H = FLayout.Janela.height();
    const int canto = EscalaSplash(32, ppi);
    QPainterPath contorno;
    // canto is a diameter, hence the halves: 32 gives a radius of 16.
    contorno.addRoundedRect(QRectF(0, 0, W + 1, H + 1), canto / 2.0, canto / 2.0);
    setMask(QRegion(contorno.toFillPolygon().toPolygon()));
}

void TfrmSplash::showEvent(QShowEvent* evento) {
    QScreen* tela = QGuiApplication::screenAt(QCursor::pos());
    if (!tela) {
        tela = QGuiApplication::primaryScreen();
    }
    // With no screen at all, the constructor's layout stays in force.
    if (tela) {
        Dispor(tela->availableGeometry(), qRound(tela->logicalDotsPerInch()));
    }
    TfrmBasico::showEvent(evento);
}

void TfrmSplash::ExibirEtapa(TEtapaInicializacao etapa) {
    FEtapa = etapa;
    lbEtapa->setText(LegendaEtapa(etapa));
    // Paints immediately instead of waiting for the event loop, so the stage is drawn before the
    // callback runs. FEtapa must be set first, since paintEvent reads it.
    repaint();
    if (AoExibirEtapa) {
        AoExibirEtapa(*this);
    }
}

void TfrmSplash::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int Y = LinhaFaixaSplash(lbDireitos->y(), FEscala);
    // QRect::right() is the last pixel inside, so a title at 40 with width 200 yields 239, and
    // adding 1 gives its true edge, 240.
    const int D = LarguraDecoracaoSplash(width(), lbTitulo->geometry().right() + 1, FEscala);
    PintarFundoSplash(p, size(), Y, D, static_cast<int>(FEtapa), FEscala);
}

}  // namespace framework
