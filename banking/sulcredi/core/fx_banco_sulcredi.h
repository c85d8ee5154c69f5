#pragma once

#include "banking/boleto/core/fx_banco_class.h"

namespace banking {

// Layout of the Sulcredi cooperative (bank 322) for cobBancoSulcredi: nosso número of 11 digits
// behind the convênio with its modulus-10 digit, barcode, CNAB 240 remittance (segments P, Q and
// R; the trailers count the records, titles and total written) and return (segments T and U),
// occurrence and reason tables. A CNAB 400 remittance is refused: the layout has no CNAB 400
// detail.
class TFxBancoSulcredi : public TFxBancoClass {
public:
    explicit TFxBancoSulcredi(TFxBanco* AOwner);
    // CNAB 240: the file header carries the agreement, not agency and account.
    TabelaBeneficiarioRetorno BeneficiarioRetorno(const QStringList& retorno) override;

    QString CalcularDigitoVerificador(const TFxTitulo& titulo) override;
    QString TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) override;
    TFxTipoOcorrencia CodOcorrenciaToTipo(int codOcorrencia) override;
    QString TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) override;
    QString CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo) override;
    QString CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, const QString& codMotivo) override;
    TFxTipoOcorrencia CodOcorrenciaToTipoRemessa(int codOcorrencia) override;
    QString TipoOcorrenciaToCodRemessa(TFxTipoOcorrencia tipo) override;
    QString MontarCodigoBarras(const TFxTitulo& titulo) override;
    QString MontarCampoNossoNumero(const TFxTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TFxTitulo& titulo) override;

    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    void GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) override;
    void GerarRegistroTrailler400(QStringList& remessa) override;
    QString GerarRegistroHeader240(int numeroRemessa) override;
    QString GerarRegistroTransacao240(TFxTitulo& titulo) override;
    QString GerarRegistroTrailler240(const QStringList& remessa) override;
    void LerRetorno240(const QStringList& retorno) override;

    // "2" for a simple wallet, else "1".
    QString DefineTipoCarteira(const TFxTitulo& titulo) const;

private:
    // Convênio (7), "9" and the nosso número (11): the digits the check digit is taken over.
    QString BaseNossoNumero(const TFxTitulo& titulo) const;
    febraban240::Empresa Empresa() const;
};

// Puts the Sulcredi layout in place for cobBancoSulcredi; the programs call it once at
// start-up.
void RegistrarLayoutSulcredi();

}  // namespace banking
