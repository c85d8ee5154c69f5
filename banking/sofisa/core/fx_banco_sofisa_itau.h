#pragma once

#include "banking/itau/core/fx_banco_itau.h"
#include "banking/sofisa/core/fx_sofisa_formas.h"

namespace banking {

// Layout of Banco Sofisa titles collected through Itaú (slips and barcodes under 341, files
// to Sofisa, 637) for cobBancoSofisaItau: Itaú's numbering, slip and return reader, with
// Sofisa's CNAB 400 header, detail "1" (wallet 109 only, with the NF-e key at 401-444) and
// message record "2", its own return codes and the bank's reason texts. CNAB 240 is refused.
class TFxBancoSofisaItau : public TFxFormaSofisa<TFxBancoItau> {
public:
    explicit TFxBancoSofisaItau(TFxBanco* AOwner);

    int TamanhoEsperadoRegistro(QStringView registro) const override;
    QString TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) override;
    TFxTipoOcorrencia CodOcorrenciaToTipo(int codOcorrencia) override;
    QString CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo) override;
    QString CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, const QString& codMotivo) override;

    void GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) override;
    void LerRetorno400(const QStringList& retorno) override;
    // Itaú's table, after the code at 18-37 of the first detail (the transmission code or the
    // beneficiary code).
    TabelaBeneficiarioRetorno BeneficiarioRetorno(const QStringList& retorno) override;

protected:
    void LerMotivoRetorno400(TFxTitulo& titulo, const QString& codigo) override;
};

// Puts the layout in place for cobBancoSofisaItau; the programs call it once at start-up.
void RegistrarLayoutSofisaItau();

}  // namespace banking
