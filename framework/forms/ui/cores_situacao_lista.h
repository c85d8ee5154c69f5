#pragma once

#include <QColor>
#include <QString>

#include <span>

namespace platform::db {
class MemoryTable;
}

namespace platform::ui {
class TGradeDados;
}

namespace framework {

// A colour of a list's rows: the one-letter situations painted with it (none: a legend entry
// only) and its legend text (null: none).
struct TCorSituacao {
    const char* Situacoes;
    QColor Cor;
    const char* Legenda;
};

// Paints each row of Grade by the one-letter situation in Campo of Tabela (trimmed): the colour
// of the first of Cores that lists it; the other rows, and every row while Tabela has no such
// field, keep the grid's own. Cores must outlive the grid.
void ColorirPorSituacao(platform::ui::TGradeDados& Grade, const platform::db::MemoryTable& Tabela,
                        const QString& Campo, std::span<const TCorSituacao> Cores);

}  // namespace framework
