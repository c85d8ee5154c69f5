#pragma once

#include <QString>

#include "platform/base/currency.h"
#include "platform/base/date_time.h"

namespace banking {

// One row of the return grid as the compensated-titles report prints it.
struct TTituloCompensado {
    QString Status;
    QString NossoNumero;  // the title's document number as read from the return
    QString Cliente;      // empty when the receivable was not found
    platform::base::TDateTime DataCredito = 0;  // 0 when the bank gave none
    platform::base::Currency ValorRecebido;
};

}  // namespace banking
