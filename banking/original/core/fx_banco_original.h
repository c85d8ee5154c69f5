#pragma once

#include "banking/boleto/core/fx_banco_cobranca400.h"

namespace banking {

// Layout of Banco Original (bank 212) for cobBancoOriginal: nosso número of 10 digits with its
// modulus-10 digit over branch, wallet and number, barcode with the operation, CNAB 400
// remittance of entries (detail "1", informative record "2") and return (the beneficiary's
// company code and document checked), occurrence and reason tables. A CNAB 240 remittance is
// refused: the layout has no CNAB 240 detail.
class TFxBancoOriginal : public TFxBancoCobranca400 {
public:
    explicit TFxBancoOriginal(TFxBanco* AOwner);

    QString GetLocalPagamento() override;
    QString CalcularDigitoVerificador(const TFxTitulo& titulo) override;
    using TFxBancoClass::CodMotivoRejeicaoToDescricao;
    QString CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, const QString& codMotivo) override;
    QString MontarCodigoBarras(const TFxTitulo& titulo) override;
    QString MontarCampoNossoNumero(const TFxTitulo& titulo) override;

    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    void GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) override;
    // The first detail's company code ("090", branch and its digit, operation: compared as the
    // branch) and CNPJ/CPF.
    TabelaBeneficiarioRetorno BeneficiarioRetorno(const QStringList& retorno) override;

protected:
    void LerCabecalhoRetorno400(const QStringList& retorno, const LinhaRetorno& header) override;
    void LerDetalheRetorno400(LinhaRetorno& linha, TFxTitulo& titulo) override;

private:
    // "090", branch, branch digit and operation: the beneficiary's code at the bank.
    QString CodigoEmpresa() const;
};

// Puts the Original layout in place for cobBancoOriginal; the programs call it once at
// start-up.
void RegistrarLayoutOriginal();

}  // namespace banking
