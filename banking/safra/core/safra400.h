#pragma once

#include <QString>

#include "banking/cnab/core/registro_cnab.h"
#include "platform/base/currency.h"

// What Banco Safra's CNAB 400 files share in both of its layouts (its own slips and those
// collected through Bradesco).
namespace banking::safra400 {

// The remittance number as its three-digit fields (392-394) take it: its last three digits,
// counting on from 000 after file 999 (the full number stays in the office's registry).
inline int NumeroRemessa3(int numeroRemessa) {
    return numeroRemessa % 1000;
}

// The trailer: "9", the titles written and their total, the remittance number and the
// record's sequence.
QString Trailer(const RegistroCnab& registro, int quantidade, platform::base::Currency total,
                int numeroRemessa, int sequencial);

}  // namespace banking::safra400
