#pragma once

#include "banking/unicred/core/fx_banco_unicred_rs.h"

namespace banking {

// Layout of Unicred in Santa Catarina for cobUnicredSC, whose slips are registered through
// Bradesco (bank 237): nosso número of 11 digits with the Unicred digit, the Bradesco barcode
// free field, its own CNAB 400 detail and species codes; everything else as Unicred RS. A CNAB
// 240 remittance is refused: segment P has no room for the 11-digit number and its digit.
class TFxBancoUnicredSC : public TFxBancoUnicredRS {
public:
    explicit TFxBancoUnicredSC(TFxBanco* AOwner);

    QString DefineCampoLivreCodigoBarras(const TFxTitulo& titulo) override;
    QString DefineEspecieDoc(const TFxTitulo& titulo) override;
    void GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) override;
    QString GerarRegistroHeader240(int numeroRemessa) override;
    QString GerarRegistroTransacao240(TFxTitulo& titulo) override;

    // A return in Bradesco's own form (the header names "BRADESCO" at 80-94) carries the
    // account at 30-36 and its digit at 37, as this layout's remittance writes them; Unicred's
    // form, the 12 positions from 30.
    void LerRetorno400(const QStringList& retorno) override;
    TabelaBeneficiarioRetorno BeneficiarioRetorno(const QStringList& retorno) override;
    int TamanhoContaRetorno() override;

private:
    // Whether the return being read is in Bradesco's own form.
    bool formaBradesco_ = false;
};

// Puts the Unicred SC layout in place for cobUnicredSC; the programs call it once at start-up.
void RegistrarLayoutUnicredSC();

}  // namespace banking
