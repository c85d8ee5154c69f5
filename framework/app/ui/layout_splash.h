#pragma once

#include <QRect>

class QPainter;

namespace framework {

// x × ppi / 96 rounded to the nearest integer with halves away from zero (the rule of
// MulDiv), and the general a × b / c under the same rule.
int MulDivArredondado(int a, int b, int c);
inline int EscalaSplash(int x, int ppi) {
    return MulDivArredondado(x, ppi, 96);
}

// Where the splash window and its controls go on a monitor (window coordinates inside the
// window, the window itself in screen coordinates).
struct TLayoutSplash {
    bool Compacto = false;
    bool RodapeDuasLinhas = false;
    int Margem = 0;
    QRect Janela;
    QRect Marca;
    int AlturaFonteTitulo = 0;
    QRect Titulo;     // top-left
    QPoint Etapa;     // top-left of the step caption
    QPoint Direitos;  // top-left of the rights line
    QPoint Versao;    // top-left of the version line
};

// The widths of the footer's texts, which decide whether it needs two lines.
struct TMedidasSplash {
    int LarguraDireitos = 0;
    int LarguraVersao = 0;
};
// The layout on a work area at a pixels per inch.
TLayoutSplash CalcularLayoutSplash(const QRect& areaTrabalho, int ppi,
                                   const TMedidasSplash& medidas);

// The band line and the decoration width of the painting.
int LinhaFaixaSplash(int topoDireitos, int ppi);
int LarguraDecoracaoSplash(int larguraCliente, int direitaTitulo, int ppi);
// Paints the background: the four blue bands on the right, the red accent, the lower area,
// its strip and the progress of the step (0 to 5).
void PintarFundoSplash(QPainter& p, const QSize& cliente, int linhaFaixa, int decoracao,
                       int ordinalEtapa, int ppi);

}  // namespace framework
