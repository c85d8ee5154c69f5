#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <vector>

#include "dfe/nfe/danfe/core/danfe_rtc.h"
#include "platform/report/report_definition.h"

// The drawing pieces of the tax-reform DANFE layouts, in layout units under the layout's
// measures: the field box (a bordered box with its small title and its value), rows of boxes
// from edge to edge, and the grey strip that opens a block.

namespace dfe::nfe::rtc {

inline const QColor kCinza{0xDD, 0xDD, 0xDD};

inline platform::report::TextStyle Arial(
    double altura, bool negrito = false,
    platform::report::HAlign h = platform::report::HAlign::Left) {
    platform::report::TextStyle s;
    s.family = QStringLiteral("Arial");
    s.pointSize = altura * 0.75;
    s.bold = negrito;
    s.hAlign = h;
    return s;
}

class Caixas {
public:
    using Band = platform::report::Band;
    using Element = platform::report::Element;
    using HAlign = platform::report::HAlign;

    Caixas(const TfrlDANFeRLRTC::Medidas& m, double escala) : m_(m), escala_(escala) {}
    const TfrlDANFeRLRTC::Medidas& M() const { return m_; }
    double Largura() const { return m_.largura; }
    // Millimetres of layout units.
    double U(double u) const { return Mm(u * escala_); }
    Element Texto(double x, double y, double w, double h, const QString& t,
                  const platform::report::TextStyle& s) const {
        return Element::Text(U(x), U(y), U(w), U(h), platform::report::LiteralText(t), s);
    }
    // A field box with its borders, the title and the value.
    void Campo(Band& b, double x, double y, double w, const QString& titulo, const QString& valor,
               HAlign h = HAlign::Left, const QString& nome = {}) const {
        b.Add(Element::Rect(U(x), U(y), U(w), U(m_.alturaCampo)));
        b.Add(Texto(x + m_.tituloX, y + 1, w - 2 * m_.tituloX, 8, titulo, Arial(7)));
        b.Add(Texto(x + m_.valorX, y + m_.valorY, w - 2 * m_.valorX, m_.alturaValor, valor,
                    Arial(m_.fonteValor, false, h))
                  .Named(nome));
    }
    // The widths of a portrait row of boxes at this layout's width.
    std::vector<double> Escalar(const std::vector<double>& larguras) const {
        std::vector<double> out;
        for (double w : larguras)
            out.push_back(static_cast<double>(static_cast<int>(w * m_.largura / 742.0 + 0.5)));
        return out;
    }
    // A row of boxes from the left edge to the right one, overlapping by one unit.
    void Linha(Band& b, double y, const std::vector<double>& larguras, const QStringList& titulos,
               const QStringList& valores, const std::vector<HAlign>& alinhamentos = {}) const {
        double x = 0;
        for (size_t i = 0; i < larguras.size(); ++i) {
            const double w = i + 1 == larguras.size() ? m_.largura - x : larguras[i];
            Campo(b, x, y, w, titulos[static_cast<int>(i)], valores[static_cast<int>(i)],
                  i < alinhamentos.size() ? alinhamentos[i] : HAlign::Left);
            x += w - 1;
        }
    }
    // The row k of boxes under a block's strip.
    double Fileira(int k) const { return m_.primeiraLinha + k * m_.passoLinha; }
    // The grey strip of a block title.
    void Faixa(Band& b, double y, const QString& titulo, double largura = 0,
               const QString& nome = {}) const {
        Element e = Texto(0, y, largura > 0 ? largura : m_.largura, 14, titulo, Arial(9, true));
        e.style.vAlign = platform::report::VAlign::Center;
        e.fill = kCinza;
        e.frame = true;
        b.Add(std::move(e).Named(nome));
    }

private:
    const TfrlDANFeRLRTC::Medidas& m_;
    double escala_;
};

}  // namespace dfe::nfe::rtc
