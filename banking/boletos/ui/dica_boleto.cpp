/*
 * Splits a hint at its first bar; without a bar the status tip is empty.
 */
#include "banking/boletos/ui/dica_boleto.h"

#include <QWidget>

namespace banking {

void DefinirDica(QWidget* Controle, const QString& Dica) {
    Controle->setToolTip(Dica.section(QLatin1Char('|'), 0, 0));
    Controle->setStatusTip(Dica.section(QLatin1Char('|'), 1));
}

}  // namespace banking
