#pragma once

// The drawing pieces the standard portrait and landscape DANFE share, in layout units at the
// print's scale: the component's font by designed character height, the titles' and values'
// styles, texts, lines, boxes, dividers and fields. The landscape adds its turned titles and
// block frames.

#include <QColor>
#include <QString>

#include "dfe/nfe/danfe/core/danfe_relatorio.h"
#include "dfe/nfe/danfe/core/danfe_rl.h"
#include "dfe/report/core/dfe_report_fortes.h"
#include "platform/report/report_definition.h"

#include <algorithm>

namespace dfe::nfe {

// The grey of the title rows and of the note total's box.
inline const QColor kCinzaDANFE{0xDD, 0xDD, 0xDD};

// How a layout prints its values and block titles: the values' point size, the height of a
// value's box (its bottom 1 above the row's) and the block titles' alignment.
struct EstiloDANFE {
    double tamanhoValor = 8;
    double alturaValor = 12;
    platform::report::HAlign alinhamentoTituloBloco = platform::report::HAlign::Left;
};

class DesenhoDANFE {
public:
    using Element = platform::report::Element;
    using HAlign = platform::report::HAlign;
    using TextStyle = platform::report::TextStyle;

    DesenhoDANFE(const TFxNFeDANFeRL& d, double escala, int auxPDF, EstiloDANFE estilo)
        : d_(d), escala_(escala), auxPDF_(auxPDF), estilo_(estilo) {}

    double U(double u) const { return Mm(u * escala_); }

    // A designed character height (units) as a point size in the component's font: Arial or
    // Times New Roman by its name, or Courier New with the untagged texts, values and
    // consultation lines one point smaller (menorCourier).
    TextStyle Fonte(double altura, bool negrito = false, HAlign h = HAlign::Left,
                    bool menorCourier = true) const {
        TextStyle s;
        s.family = FamiliaFonte(d_.Fonte.Nome);
        s.pointSize = altura * 0.75;
        s.bold = negrito;
        s.hAlign = h;
        if (d_.Fonte.Nome == TNomeFonte::nfCourierNew && menorCourier) {
            s.pointSize -= 1;
        }
        return s;
    }
    // Field titles and block titles keep their size in Courier New.
    TextStyle Titulo(HAlign h = HAlign::Left) const { return Fonte(7, false, h, false); }
    TextStyle TituloBloco() const { return Fonte(8, true, estilo_.alinhamentoTituloBloco, false); }
    // Field values: the layout's size, bold by Negrito.
    TextStyle Valor(HAlign h = HAlign::Left) const {
        TextStyle s = Fonte(9, d_.Fonte.Negrito, h);
        s.pointSize = estilo_.tamanhoValor;
        return s;
    }
    Element Texto(double x, double y, double w, double h, const QString& t,
                  const TextStyle& s) const {
        return Element::Text(U(x), U(y), U(w), U(h), platform::report::LiteralText(t), s);
    }
    Element Linha(double x1, double y1, double x2, double y2) const {
        return Element::Line(U(x1), U(y1), U(x2), U(y2));
    }
    Element Caixa(double x, double y, double w, double h, QColor fundo = QColor()) const {
        return Element::Rect(U(x), U(y), U(w), U(h), 0.2, fundo);
    }
    void Divisor(platform::report::Band& b, double x, double y1, double y2,
                 const QString& nome = {}) const {
        b.Add(Linha(x, y1, x, y2).Named(nome));
    }
    // A field: its title 1 below the row's top and its value on the row's bottom line; a
    // left-aligned value is narrower in PDF. Both move and widen by semFaixa (units) on the
    // pages without the side strip.
    void Campo(platform::report::Band& b, double x, double top, double w, double L,
               const QString& titulo, const QString& valor, HAlign h = HAlign::Left,
               const QString& nome = {}, double semFaixa = 0) const {
        b.Add(Texto(x + 3, top + 1, w - 6, 9, titulo, Titulo()).WithoutStrip(0, U(semFaixa)));
        const double largura = w - 8 - (h == HAlign::Left ? auxPDF_ : 0);
        b.Add(Texto(x + 4, top + L - (estilo_.alturaValor + 1), std::max(largura, 1.0),
                    estilo_.alturaValor, valor, Valor(h))
                  .Named(nome)
                  .WithoutStrip(0, U(semFaixa)));
    }

protected:
    const TFxNFeDANFeRL& d_;
    double escala_;
    int auxPDF_;
    EstiloDANFE estilo_;
};

}  // namespace dfe::nfe
