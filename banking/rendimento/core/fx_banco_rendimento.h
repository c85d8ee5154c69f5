#pragma once

#include "banking/boleto/core/fx_banco_apenas400.h"
#include "banking/boleto/core/fx_banco_class.h"

namespace banking {

// Layout of Banco Rendimento (633) for cobBancoRendimento: nosso número of 11 digits with its
// modulus-11 digit over wallet and number ("P" for remainder 1), barcode, CNAB 400 remittance
// (header, detail "1" with the fine as a percentage, message record "2" with lines 1 to 4,
// trailer) and its own CNAB 400 return. A CNAB 240 remittance is refused: the layout has no
// CNAB 240 detail.
class TFxBancoRendimento : public TFxRemessaApenas400<TFxBancoClass> {
public:
    explicit TFxBancoRendimento(TFxBanco* AOwner);

    QString ObterDigitoCalculado() override;
    QString DefineCampoLivreCodigoBarras(const TFxTitulo& titulo) override;
    QString MontaInstrucoesCNAB400(TFxTitulo& titulo, int nRegistro) override;
    QString DefineEspecieDoc(const TFxTitulo& titulo) override;
    QString MontarCampoNossoNumero(const TFxTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TFxTitulo& titulo) override;

    QString TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) override;
    TFxTipoOcorrencia CodOcorrenciaToTipo(int codOcorrencia) override;
    QString TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) override;
    using TFxBancoClass::CodMotivoRejeicaoToDescricao;
    QString CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo) override;
    QString CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, const QString& codMotivo) override;
    TFxTipoOcorrencia CodOcorrenciaToTipoRemessa(int codOcorrencia) override;
    QString TipoOcorrenciaToCodRemessa(TFxTipoOcorrencia tipo) override;

    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    void GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) override;
    void LerRetorno400(const QStringList& retorno) override;
    // The code at 27-46 of the header and the first detail's CNPJ/CPF.
    TabelaBeneficiarioRetorno BeneficiarioRetorno(const QStringList& retorno) override;
};

// Puts the Rendimento layout in place for cobBancoRendimento; the programs call it once at
// start-up.
void RegistrarLayoutRendimento();

}  // namespace banking
