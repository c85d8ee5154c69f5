/*
 * Computes where the splash window and its parts go, and paints its background.
 * CalcularLayoutSplash takes the work area and the measured footer texts and returns the window in
 * screen coordinates, with the parts relative to it. Two helpers derive a band line from the
 * rights line and a decoration width from the title's right edge, the kind of values
 * PintarFundoSplash takes as Y and D. Nothing is kept between calls.
 */
#include "framework/app/ui/layout_splash.h"

#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cstdlib>

namespace framework {

// Rounds on absolute values and puts the sign back last: for 7, 144 and 96, (2016 + 96) / 192 =
// 11. The 64-bit product keeps a * b from overflowing; c must not be zero.
int MulDivArredondado(int a, int b, int c) {
    const long long p = static_cast<long long>(a) * b;
    const long long m = std::llabs(p);
    const long long d = std::llabs(static_cast<long long>(c));
    const long long q = (2 * m + d) / (2 * d);
    return static_cast<int>(((p < 0) != (c < 0)) ? -q : q);
}

TLayoutSplash CalcularLayoutSplash(const QRect& area, int ppi, const TMedidasSplash& medidas) {
    const auto S = [ppi](int x) { return EscalaSplash(x, ppi); };
    TLayoutSplash l;
    const int W = std::min(S(640), area.width() - S(32));
    // The height limit of 354 is the normal height of 322 plus the same 32 of spare room taken off
    // the width.
    l.Compacto = W < S(560) || area.height() < S(354);
    l.Margem = l.Compacto ? S(24) : S(40);
    const int M = l.Margem;
    int H = l.Compacto ? S(264) : S(322);
    // Must come before Janela is set, since a second footer line adds to H and so moves the
    // centred window. One line requires a gap of at least 16 between the texts.
    l.RodapeDuasLinhas = S(16) + medidas.LarguraDireitos + medidas.LarguraVersao + 2 * M > W;
    if (l.RodapeDuasLinhas) {
        H += S(20);
    }
    l.Janela =
        QRect(area.left() + (area.width() - W) / 2, area.top() + (area.height() - H) / 2, W, H);
    int topoEtapa = 0;
    if (l.Compacto) {
        l.Marca = QRect(M - S(5), S(22), std::min(S(244), W * 3 / 5), S(70));
        l.AlturaFonteTitulo = S(22);
        l.Titulo = QRect(M, S(110), 0, 0);
        topoEtapa = S(169);
    } else {
        l.Marca = QRect(M - S(5), S(26), std::min(S(300), W * 3 / 5), S(84));
        l.AlturaFonteTitulo = S(30);
        l.Titulo = QRect(M, S(124), 0, 0);
        topoEtapa = S(200);
    }
    l.Etapa = QPoint(M, topoEtapa);
    l.Direitos = QPoint(M, topoEtapa + S(69));
    if (l.RodapeDuasLinhas) {
        l.Versao = QPoint(M, l.Direitos.y() + S(20));
    } else {
        l.Versao = QPoint(W - M - medidas.LarguraVersao, l.Direitos.y());
    }
    return l;
}

int LinhaFaixaSplash(int topoDireitos, int ppi) {
    return topoDireitos - EscalaSplash(18, ppi);
}

int LarguraDecoracaoSplash(int larguraCliente, int direitaTitulo, int ppi) {
    // For a client 640 wide the cap is 243; a title ending at 420 leaves 640 - 420 - 12 = 208 at
    // 96 pixels per inch, so 208 is used.
    return std::min(larguraCliente * 38 / 100,
                    larguraCliente - direitaTitulo - EscalaSplash(12, ppi));
}

void PintarFundoSplash(QPainter& p, const QSize& cliente, int Y, int D, int ordinalEtapa, int ppi) {
    const int CW = cliente.width();
    p.save();
    p.setPen(Qt::NoPen);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(0, 0, CW, cliente.height()), Qt::white);
    struct Faixa {
        QColor cor;
        int a;
        int b;
    };
    const Faixa faixas[] = {{QColor(0xE5, 0xF3, 0xFF), 88, 225},
                            {QColor(0xB8, 0xE1, 0xFF), 55, 192},
                            {QColor(0x00, 0x66, 0xAE), 32, 169},
                            {QColor(0x00, 0x48, 0x87), -28, 108}};
    // Each band covers part of the one before, so the order matters. The negative offset starts
    // the last band beyond the right edge: 23 pixels past it when D is 200.
    for (const Faixa& f : faixas) {
        p.setBrush(f.cor);
        const QPoint pontos[] = {{CW - MulDivArredondado(D, f.a, 240), 0},
                                 {CW, 0},
                                 {CW, Y},
                                 {CW - MulDivArredondado(D, f.b, 240), Y}};
        p.drawPolygon(pontos, 4);
    }
    const int X = CW - D * 55 / 100;
    const int U = D / 12;
    p.setBrush(QColor(0xFA, 0x35, 0x3E));
    const QPoint acento[] = {{X, 0}, {X + U, 0}, {X - U, Y / 3}, {X - 2 * U, Y / 3}};
    p.drawPolygon(acento, 4);

    const int faixa = EscalaSplash(4, ppi);
    // Painted after the bands so that the footer covers whatever they touch from Y down; the pale
    // strip and then the progress go on top.
    p.fillRect(QRect(0, Y, CW, cliente.height() - Y), QColor(0xF7, 0xFA, 0xFD));
    p.fillRect(QRect(0, Y, CW, faixa), QColor(0xDF, 0xED, 0xFA));
    const int progresso = MulDivArredondado(CW, ordinalEtapa + 1, 6);
    p.fillRect(QRect(0, Y, progresso, faixa), QColor(0x00, 0x86, 0xCE));
    p.restore();
}

}  // namespace framework
