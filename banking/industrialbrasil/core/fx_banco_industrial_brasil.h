#pragma once

#include "banking/boleto/core/fx_banco_cobranca400.h"

namespace banking {

// Layout of Banco Industrial do Brasil (bank 604) for cobBancoIndustrialBrasil: the wallets 110
// ("D", "4") and 121 ("6") only, nosso número of 10 digits with its modulus-10 digit over
// branch, wallet and number, barcode with the operation, CNAB 400 remittance (detail "1",
// drawer record "5", invoice records "4") and return, occurrence and reason tables. A CNAB 240
// remittance is refused: the layout has no CNAB 240 detail.
class TFxBancoIndustrialBrasil : public TFxBancoCobranca400 {
public:
    explicit TFxBancoIndustrialBrasil(TFxBanco* AOwner);

    QString GetLocalPagamento() override;
    QString DefineCampoLivreCodigoBarras(const TFxTitulo& titulo) override;
    QString CalcularDigitoVerificador(const TFxTitulo& titulo) override;
    QString CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, const QString& codMotivo) override;
    QString MontarCampoNossoNumero(const TFxTitulo& titulo) override;

    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    void GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) override;

protected:
    void LerCabecalhoRetorno400(const QStringList& retorno, const LinhaRetorno& header) override;
    // The first detail carries the beneficiary code (18-37) and the CNPJ/CPF.
    TabelaBeneficiarioRetorno BeneficiarioRetorno(const QStringList& retorno) override;
    // Only a settlement is read strictly.
    bool RetornoEstrito400(const LinhaRetorno& linha, TFxTipoOcorrencia tipo) const override;
    void LerDetalheRetorno400(LinhaRetorno& linha, TFxTitulo& titulo) override;

private:
    // The wallet number, 110 or 121; any other wallet is "Carteira Inválida.".
    static QString Carteira(const TFxTitulo& titulo);
};

// Puts the Industrial do Brasil layout in place for cobBancoIndustrialBrasil; the programs call
// it once at start-up.
void RegistrarLayoutIndustrialBrasil();

}  // namespace banking
