/*
 * Selects a combo box item by comparing codes as text and reads the chosen code back as an
 * integer.
 */
#include "framework/forms/ui/caixa_codigo.h"

#include <QComboBox>

namespace framework {

void SelecionarCodigo(QComboBox& Caixa, const QVariant& Codigo) {
    // Starts at 1 because item 0 is the empty choice, the fallback below.
    for (int i = 1; i < Caixa.count(); ++i) {
        if (Caixa.itemData(i).toString() == Codigo.toString()) {
            Caixa.setCurrentIndex(i);
            return;
        }
    }
    Caixa.setCurrentIndex(0);
}

int CodigoInteiro(const QComboBox& Caixa) {
    bool ok = false;
    const int n = Caixa.currentData().toString().trimmed().toInt(&ok);
    return ok ? n : 0;
}

}  // namespace framework
