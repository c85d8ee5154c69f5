#pragma once

#include "transport/cte/tables/core/registros_cte.h"

#include <QString>
#include <QVector>

namespace transport {

// The display label and required flag the editor gives a column of a list group (what the
// required check of a row lists), in the order of the screen.
struct TRotuloColunaCTe {
    TGrupoEdicaoCTe Grupo;
    QString Coluna;
    QString Rotulo;
    bool Obrigatorio = false;
};
const QVector<TRotuloColunaCTe>& RotulosColunasCTe();

}  // namespace transport
