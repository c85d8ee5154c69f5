#pragma once

#include "banking/boleto/core/fx_banco_formato_bradesco400.h"

namespace banking {

// Layout of the Cresol SC/RS agreement for cobBancoCresolSCRS: slips and CNAB 400 files under
// Bradesco's identity (237, with Cresol's 133 as the correspondent number), nosso número of 11
// digits with its modulus-11 digit over wallet and number ("P" for remainder 1), barcode, CNAB
// 400 remittance (detail "1", message record "2") and return, occurrence and reason tables. A
// CNAB 240 remittance is refused. Cresol under its own number (TFxBancoCresol) derives from it.
class TFxBancoCresolSCRS : public TFxBancoFormatoBradesco400 {
public:
    explicit TFxBancoCresolSCRS(TFxBanco* AOwner);

    QString CalcularDigitoVerificador(const TFxTitulo& titulo) override;
    QString TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) override;
    TFxTipoOcorrencia CodOcorrenciaToTipo(int codOcorrencia) override;
    QString TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) override;
    using TFxBancoClass::CodMotivoRejeicaoToDescricao;
    QString CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, const QString& codMotivo) override;
    TFxTipoOcorrencia CodOcorrenciaToTipoRemessa(int codOcorrencia) override;
    QString MontarCodigoBarras(const TFxTitulo& titulo) override;
    QString MontarCampoNossoNumero(const TFxTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TFxTitulo& titulo) override;
    TFxNossoNumeroRemessa MontarNossoNumeroRemessa(const TFxTitulo& titulo) override;
    QString DefineEspecieDoc(const TFxTitulo& titulo) override;

    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    void GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) override;
    QString GerarRegistroTransacao240(TFxTitulo& titulo) override;
    void GerarRegistroTrailler400(QStringList& remessa) override;
    void LerRetorno400(const QStringList& retorno) override;
    // CNAB 400: the company code, agency and account where LerRetorno400 reads them.
    TabelaBeneficiarioRetorno BeneficiarioRetorno(const QStringList& retorno) override;

protected:
    void LerDetalheRetorno400(LinhaRetorno& linha, TFxTitulo& titulo) override;
    // The movement code of a CNAB 400 detail.
    static QString Movimento400(TFxTipoOcorrencia tipo);

private:
    // How the bank's CNAB 400 return header and first detail are read and compared.
    CabecalhoRetorno400 Cabecalho400();
};

// Puts the Cresol SC/RS layout in place for cobBancoCresolSCRS; the programs call it once at
// start-up.
void RegistrarLayoutCresolSCRS();

}  // namespace banking
