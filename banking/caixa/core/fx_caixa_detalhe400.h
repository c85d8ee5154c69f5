#pragma once

#include <QString>
#include <array>

#include "banking/cnab/core/registro_cnab.h"

namespace banking {

class TFxTitulo;

// The fields both Caixa CNAB 400 details (the SIGCB and SICOB layouts) write alike: document
// number, due date, value, collecting bank, species (`especie`, the layout's code), acceptance,
// issue date, interest, discount (`dataDesconto` as written at 174), IOF, rebate, the payer
// (kind, document, name, address, district, CEP, city, state), the fine as an amount
// (`multa`), the guarantor's name, currency and the record's sequence `sequencial`.
std::array<CampoCnab, 25> CamposDetalheCaixa400(const TFxTitulo& titulo, const QString& especie,
                                                const QString& dataDesconto, double multa,
                                                int sequencial);

}  // namespace banking
