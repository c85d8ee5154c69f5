#pragma once

#include <QString>
#include <QStringList>

#include "dfe/report/core/dfe_report_fortes.h"
#include "platform/report/report_definition.h"
#include "platform/report/report_painter.h"

// How the DACTE layouts draw: elements in layout units (96 a inch) under the scaling rule,
// Arial (the Liberation face), captions in small type over their values, and the name of each
// band on its frame so that whoever reads the prepared pages finds it.

namespace transport::cte {

// The report engine's names the DACTE layouts draw with.
using platform::report::Band;
using platform::report::BandContext;
using platform::report::DataBand;
using platform::report::Element;
using platform::report::HAlign;
using platform::report::TextStyle;
using platform::report::VAlign;

// The printable width of the A4 layout in layout units.
inline constexpr double kLarguraDACTe = 741;

class TDesenhoDACTe {
public:
    // Draws at `escala` (positions and sizes; the fonts keep their size).
    explicit TDesenhoDACTe(double escala) : escala_(escala > 0 ? escala : 1) {}
    // Draws the design at scale 1 for a layout that is scaled afterwards by `fonte` in height
    // and type size while keeping its width (EscalarDACTe): texts are measured at the width
    // the larger or smaller type will have to fill.
    static TDesenhoDACTe ParaEscalar(double fonte) {
        TDesenhoDACTe g(1);
        g.fonte_ = fonte > 0 ? fonte : 1;
        return g;
    }

    double U(double u) const { return dfe::Mm(u * escala_); }

    static platform::report::TextStyle Fonte(
        double pontos, bool negrito = false,
        platform::report::HAlign h = platform::report::HAlign::Left) {
        platform::report::TextStyle s;
        s.family = QStringLiteral("Arial");
        s.pointSize = pontos;
        s.bold = negrito;
        s.hAlign = h;
        return s;
    }
    static platform::report::TextStyle Memo(
        double pontos, platform::report::HAlign h = platform::report::HAlign::Left) {
        platform::report::TextStyle s = Fonte(pontos, false, h);
        s.wordWrap = true;
        return s;
    }
    // A fixed-pitch memo: the padded columns of the documents list line up.
    static platform::report::TextStyle Fixa(double pontos) {
        platform::report::TextStyle s = Fonte(pontos);
        s.family = QStringLiteral("Courier New");
        return s;
    }
    platform::report::Element Texto(double x, double y, double w, double h, const QString& t,
                                    const platform::report::TextStyle& s) const {
        return platform::report::Element::Text(U(x), U(y), U(w), U(h),
                                               platform::report::LiteralText(t), s);
    }
    platform::report::Element Linha(double x1, double y1, double x2, double y2) const {
        return platform::report::Element::Line(U(x1), U(y1), U(x2), U(y2));
    }
    platform::report::Element Caixa(double x, double y, double w, double h) const {
        return platform::report::Element::Rect(U(x), U(y), U(w), U(h));
    }
    // A caption in small type with its value below it; the value is named `nome` and the
    // caption "rotulo." + `nome`.
    void Campo(platform::report::Band& b, double x, double y, double w, double h,
               const QString& titulo, const QString& valor, const QString& nome,
               platform::report::HAlign alinhamento = platform::report::HAlign::Left,
               double pontos = 7) const {
        b.Add(Texto(x + 2, y + 1, w - 4, 8, titulo, Fonte(5.5))
                  .Named(QStringLiteral("rotulo.") + nome));
        b.Add(Texto(x + 2, y + 9, w - 4, h - 10, valor, Fonte(pontos, false, alinhamento))
                  .Named(nome));
    }
    // A block title centred in a strip with a line under it.
    void Titulo(platform::report::Band& b, const QString& titulo, double y = 0) const {
        b.Add(Texto(0, y + 1, kLarguraDACTe, 10, titulo,
                    Fonte(7, true, platform::report::HAlign::Center)));
        b.Add(Linha(0, y + 12, kLarguraDACTe, y + 12));
    }
    platform::report::Element Moldura(double altura, const QString& nome) const {
        return Caixa(0, 0, kLarguraDACTe, altura).Named(nome);
    }
    // A block of that height (units) framed by its named border.
    platform::report::Band Bloco(double altura, const QString& nome) const {
        platform::report::Band b;
        b.height = U(altura);
        b.Add(Moldura(altura, nome));
        return b;
    }
    // A block of that height framed by its named border, its title on top.
    platform::report::Band BlocoTitulado(double altura, const QString& nome,
                                         const QString& titulo) const {
        platform::report::Band b = Bloco(altura, nome);
        Titulo(b, titulo);
        return b;
    }
    // Height (units) a text takes at the width.
    double Altura(const platform::report::TextStyle& s, double largura,
                  const QString& texto) const {
        return dfe::Unidades(platform::report::MeasureTextHeight(s, U(largura) / fonte_, texto)) /
               escala_;
    }
    // Shrinks the type, down to `minimo` points, until the text fits the width (units).
    void Encolher(platform::report::TextStyle& s, const QString& texto, double largura,
                  int minimo) const {
        dfe::TDFeReportFortes::DiminuirFonteSeNecessario(s, texto, largura * escala_ / fonte_,
                                                         minimo);
    }

private:
    double escala_;
    double fonte_ = 1;
};

// The print scale applied to a layout drawn by TDesenhoDACTe::ParaEscalar: band heights, tops,
// heights and type sizes multiplied by the factor; across, the design keeps spanning the
// printable width, as a layout drawn on the width divided by the factor and then scaled.
inline void EscalarDACTe(platform::report::ReportDefinition& r, double fator) {
    dfe::TDFeReportFortes::EscalarLeiaute(r, fator, 1);
}

}  // namespace transport::cte
