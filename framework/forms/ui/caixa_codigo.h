#pragma once

#include <QVariant>

class QComboBox;

namespace framework {

// The code boxes' convention (a look-up over codes and descriptions): the empty choice first,
// each other item's data its code. Selecting a code no item has selects the empty choice; a
// code that is no whole number reads as 0.
void SelecionarCodigo(QComboBox& Caixa, const QVariant& Codigo);
int CodigoInteiro(const QComboBox& Caixa);

}  // namespace framework
