#pragma once

#include "banking/bradesco/core/fx_banco_bradesco.h"

namespace banking {

// Layout of Banco BOCOM BBM titles collected through Bradesco (slips and files under 237,
// correspondent 107) for cobBancoBocomBBM: Bradesco's numbering, barcode and return reader (run
// under 107), with its own CNAB 400 header, detail "1" (the NF-e key at 401-444), message
// record "2" (lines 1 to 4) and drawer-address record "7", and its own code tables. CNAB 240
// is refused.
class TFxBancoBocomBBM : public TFxBancoBradesco {
public:
    explicit TFxBancoBocomBBM(TFxBanco* AOwner);

    QString MontaInstrucoesCNAB400(TFxTitulo& titulo, int nRegistro) override;
    QString TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) override;
    TFxTipoOcorrencia CodOcorrenciaToTipo(int codOcorrencia) override;
    QString TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) override;
    using TFxBancoBradesco::CodMotivoRejeicaoToDescricao;
    QString CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, const QString& codMotivo) override;
    TFxTipoOcorrencia CodOcorrenciaToTipoRemessa(int codOcorrencia) override;
    QString TipoOcorrenciaToCodRemessa(TFxTipoOcorrencia tipo) override;
    QString MontarCampoNossoNumero(const TFxTitulo& titulo) override;
    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    QString GerarRegistroHeader240(int numeroRemessa) override;
    void GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) override;
    QString GerarRegistroTransacao240(TFxTitulo& titulo) override;
    QString GerarRegistroTrailler240(const QStringList& remessa) override;
    void LerRetorno400(const QStringList& retorno) override;
    void LerRetorno240(const QStringList& retorno) override;

private:
    // The remittance nosso número and digit; eleven zeros and "0" for a title without one.
    TFxNossoNumeroRemessa NossoNumeroRemessa(const TFxTitulo& titulo);
};

// Puts the BOCOM BBM layout in place for cobBancoBocomBBM; the programs call it once at
// start-up.
void RegistrarLayoutBocomBBM();

}  // namespace banking
