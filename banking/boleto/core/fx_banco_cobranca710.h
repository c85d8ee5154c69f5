#pragma once

#include <initializer_list>

#include "banking/boleto/core/fx_banco_class.h"

namespace banking {

// The base of the banks of the CNAB 400 layout with a 710-character detail (C6 Bank and
// Pefisa, on one correspondent platform): nosso número of 10 digits with its modulus-11 digit
// ("P" for remainder 1), the barcode's free field, the record sizes and the frame of the header
// and of the detail "1", of which each bank gives only the fields its layout writes
// differently. The extension 401-710 is that of fx_cobranca710.h.
class TFxBancoCobranca710 : public TFxBancoClass {
public:
    TFxBancoCobranca710(TFxBanco* AOwner, const char* nome, int numero, int tamanhoConta);

    // The detail "1" is 710 characters; every other record 400.
    int TamanhoEsperadoRegistro(QStringView registro) const override;
    QString ObterDigitoCalculado() override;
    // Beneficiary code (12), nosso número (10), wallet (2) and "4" when the beneficiary issues
    // the slip, "3" when the bank does.
    QString DefineCampoLivreCodigoBarras(const TFxTitulo& titulo) override;

protected:
    // The header: "01REMESSA01", "COBRANCA", the beneficiary's code at 27-38, its name, the
    // bank, the day and the remittance number at 387-394, with `diferencas` in place.
    QString HeaderCobranca710(int numeroRemessa, std::initializer_list<CampoCnab> diferencas);
    // The detail "1" numbered `sequencia`: the frame's fields 4-400 with `diferencas` in place
    // (the bank gives 1-3 and the code at 18-29), then the shared extension.
    QString DetalheCobranca710(const TFxTitulo& titulo, int sequencia,
                               std::initializer_list<CampoCnab> diferencas);
};

}  // namespace banking
