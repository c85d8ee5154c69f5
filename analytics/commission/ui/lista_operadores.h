#pragma once

#include "framework/users/core/operador_comissao.h"

#include <QVector>

class QComboBox;

namespace analytics::comissoes {

// The people's names with their codes as item data, after an empty first line (nobody chosen).
void PreencherOperadores(QComboBox& Caixa, const QVector<framework::TOperadorComissao>& Lista);

}  // namespace analytics::comissoes
