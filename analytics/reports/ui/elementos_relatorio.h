#pragma once

#include "platform/report/report_definition.h"

#include <QString>

namespace analytics::elementos {

// The report modules' text cells: 8 points, 4.5 mm tall, bold on request; a caption is a
// bold literal text (never read as a field or variable).
inline platform::report::Element Texto(double x, double y, double w, const QString& texto,
                                       bool negrito = false) {
    platform::report::TextStyle s;
    s.pointSize = 8;
    s.bold = negrito;
    return platform::report::Element::Text(x, y, w, 4.5, texto, s);
}

inline platform::report::Element Legenda(double x, double y, double w, const QString& texto) {
    return Texto(x, y, w, platform::report::LiteralText(texto), true);
}

// An amount in the layout's money format, aligned right.
inline platform::report::Element Valor(double x, double y, double w, const QString& texto,
                                       const QString& formato, bool negrito = false) {
    return Texto(x, y, w, texto, negrito).Format(formato).Align(platform::report::HAlign::Right);
}

// A caption aligned right, over a column of amounts.
inline platform::report::Element LegendaDireita(double x, double y, double w,
                                                const QString& texto) {
    return Legenda(x, y, w, texto).Align(platform::report::HAlign::Right);
}

}  // namespace analytics::elementos
