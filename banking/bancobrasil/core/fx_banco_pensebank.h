#pragma once

#include "banking/bancobrasil/core/fx_banco_brasil.h"

namespace banking {

// Layout of Pense Bank, whose slips are Banco do Brasil slips (bank 001): the files, check
// digits, sizes and code tables are those of Banco do Brasil under this bank's name; only the
// accepted interest codes and the printed nosso número, beneficiary code and carteira differ.
class TFxBancoPenseBank : public TFxBancoBrasil {
public:
    explicit TFxBancoPenseBank(TFxBanco* AOwner);

    QString MontarCampoNossoNumero(const TFxTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TFxTitulo& titulo) override;
    QString MontarCampoCarteira(const TFxTitulo& titulo) override;
};

// Puts the Pense Bank layout in place for cobPenseBankAPI; the programs call it once at
// start-up.
void RegistrarLayoutPenseBank();

}  // namespace banking
