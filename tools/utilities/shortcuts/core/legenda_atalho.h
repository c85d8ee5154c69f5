#pragma once

#include <QString>

namespace tools::shortcuts {

// A button's caption from its pattern: empty when the pattern is blank; otherwise the pattern
// in upper case, trimmed, with its first "%CODIGO%" replaced by the product's number and then
// its first "%DESCRICAO%" by the description (later ones stay as typed).
QString LegendaAtalho(const QString& padrao, const QString& codigo, const QString& descricao);

}  // namespace tools::shortcuts
