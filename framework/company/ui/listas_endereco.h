#pragma once

#include <QString>

class QComboBox;

namespace framework {

// The address lists of the registration windows. Both start with a blank entry; filling
// them changes the current entry, so a caller that watches the list guards the filling.

// The states as "SP - SAO PAULO", each holding its code.
void PreencherListaUFs(QComboBox* lista);
// The cities of the state by name, each holding its name; only the blank entry without a
// state.
void PreencherListaCidades(QComboBox* lista, const QString& uf);

}  // namespace framework
