#pragma once

#include "banking/cresol/core/fx_banco_cresol_scrs.h"

namespace banking {

// Layout of Cresol under its own number (133) for cobBancoCresol: the Cresol SC/RS slips and
// CNAB 400 files under Cresol's identity, and its CNAB 240 remittance (segments P, Q and, for
// further discounts or a fine, R; the file header names "CRESOL CONFEDERAÇÃO"; the batch
// trailer counts the titles and their total) and return (T, U).
class TFxBancoCresol : public TFxBancoCresolSCRS {
public:
    explicit TFxBancoCresol(TFxBanco* AOwner);

    QString CodigoMultaRemessa(const TFxTitulo& titulo) override;
    int DefinePosicaoNossoNumeroRetorno() override;
    QString MontarCampoNossoNumero(const TFxTitulo& titulo) override;
    QString GerarRegistroHeader240(int numeroRemessa) override;
    QString GerarRegistroTransacao240(TFxTitulo& titulo) override;
    void LerRetorno240(const QStringList& retorno) override;
};

// Puts the Cresol layout in place for cobBancoCresol; the programs call it once at start-up.
void RegistrarLayoutCresol();

}  // namespace banking
