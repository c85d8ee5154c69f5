#pragma once

#include "banking/boleto/core/fx_banco_cobranca400.h"

namespace banking {

// Layout of Banco ABC Brasil (bank 246) for cobBancoABCBrasil: nosso número of 10 digits with its
// modulus-10 digit over branch, wallet and number, the barcode free field with the operation,
// CNAB 400 remittance (detail, final beneficiary "5", messages "2" and NF-e "4") and return,
// CNAB 240 segments P, Q, R, S and Y (NF-e) with counts by characteristic and return (T, U),
// occurrence and reason tables of both formats.
class TFxBancoABCBrasil : public TFxBancoCobranca400 {
public:
    explicit TFxBancoABCBrasil(TFxBanco* AOwner);
    // CNAB 240: the file header carries the beneficiary code at 33-52, no agency or account.
    // CNAB 400: the first detail carries the beneficiary code (18-37) and the CNPJ/CPF.
    TabelaBeneficiarioRetorno BeneficiarioRetorno(const QStringList& retorno) override;

    QString GetLocalPagamento() override;
    QString DefineCampoLivreCodigoBarras(const TFxTitulo& titulo) override;
    QString CalcularDigitoVerificador(const TFxTitulo& titulo) override;
    QString TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) override;
    TFxTipoOcorrencia CodOcorrenciaToTipo(int codOcorrencia) override;
    QString TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) override;
    using TFxBancoClass::CodMotivoRejeicaoToDescricao;
    QString CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, const QString& codMotivo) override;
    QString MontarCampoNossoNumero(const TFxTitulo& titulo) override;

    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    QString GerarRegistroHeader240(int numeroRemessa) override;
    void GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) override;
    QString GerarRegistroTransacao240(TFxTitulo& titulo) override;
    QString GerarRegistroTrailler240(const QStringList& remessa) override;
    void LerRetorno240(const QStringList& retorno) override;

    // The optional records after a CNAB 400 detail: the final beneficiary (type 5) when the
    // guarantor has a document, the messages (type 2) and the NF-e records (type 4).
    void MontarRegistroBeneficiarioFinal400(const TFxTitulo& titulo, QStringList& remessa);
    void MontarRegistroMensagem400(const TFxTitulo& titulo, QStringList& remessa);
    void GerarRegistrosNFe(const TFxTitulo& titulo, QStringList& remessa);

    void ReiniciarContadores() override;

protected:
    void LerCabecalhoRetorno400(const QStringList& retorno, const LinhaRetorno& header) override;
    void LerDetalheRetorno400(LinhaRetorno& linha, TFxTitulo& titulo) override;

private:
    // The nosso número of 10 digits; a non-digit is refused naming the field.
    QString NossoNumeroDezDigitos(const TFxTitulo& titulo) const;

    int ISequencia = 0;  // segments of the current CNAB 240 batch
    // Titles and their total by characteristic: simple, bound, pledged, discounted.
    int fQtdCobranca[4] = {};
    Currency fTotalCobranca[4];
};

// Puts the ABC Brasil layout in place for cobBancoABCBrasil; the programs call it once at
// start-up.
void RegistrarLayoutABCBrasil();

}  // namespace banking
