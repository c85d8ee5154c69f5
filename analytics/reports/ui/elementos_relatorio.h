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

}  // namespace analytics::elementos
