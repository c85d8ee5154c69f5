#pragma once

#include "banking/boleto/core/fx_banco_apenas400.h"
#include "banking/boleto/core/fx_banco_class.h"

namespace banking {

// Layout of the Credisan cooperative (bank 089) for cobBancoCredisan: nosso número of 7 digits
// with its modulus-11 digit ("X" for remainder 10), barcode, CNAB 400 remittance (interest and
// fine as monthly rates) and return (details "1" and "7"), file names by account and day,
// occurrence tables. CNAB 240 is refused.
class TFxBancoCredisan : public TFxApenas400<TFxBancoClass> {
public:
    explicit TFxBancoCredisan(TFxBanco* AOwner);

    QString DefineCampoLivreCodigoBarras(const TFxTitulo& titulo) override;
    QString CalcularDigitoVerificador(const TFxTitulo& titulo) override;
    QString TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) override;
    TFxTipoOcorrencia CodOcorrenciaToTipo(int codOcorrencia) override;
    QString TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) override;
    QString CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo) override;
    TFxTipoOcorrencia CodOcorrenciaToTipoRemessa(int codOcorrencia) override;
    QString TipoOcorrenciaToCodRemessa(TFxTipoOcorrencia tipo) override;
    QString MontarCampoNossoNumero(const TFxTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TFxTitulo& titulo) override;
    QString MontarCampoCarteira(const TFxTitulo& titulo) override;

    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    void GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) override;
    void LerRetorno400(const QStringList& retorno) override;
    // The header's agency (27-30) and account (32-39), compared as numbers (the file writes
    // the account in 8 positions, the beneficiary keeps it in 7), and the first detail's
    // CNPJ/CPF.
    TabelaBeneficiarioRetorno BeneficiarioRetorno(const QStringList& retorno) override;
    QString CalcularNomeArquivoRemessa() override;
};

// Puts the Credisan layout in place for cobBancoCredisan; the programs call it once at
// start-up.
void RegistrarLayoutCredisan();

}  // namespace banking
