#pragma once

#include "banking/boleto/core/fx_banco_identidade.h"

namespace banking {

// Layout of Caixa Econômica Federal (bank 104), registered collection: wallets "RG" and "SR"
// with the modality they give (11, 14, 21, 24), the 17-digit nosso número with its modality,
// the three Caixa modulus-11 digits (nosso número, beneficiary code, barcode free field), the
// barcode, the CNAB 240 remittance (segments P, Q, R and S) and return (T, U, W), the CNAB 400
// remittance (detail, message record "2" and e-mail record) and return, and the code tables.
class TFxCaixaEconomica : public TFxBancoIdentificado {
public:
    explicit TFxCaixaEconomica(TFxBanco* AOwner);
    // CNAB 240: the beneficiary code (the agreement) at 59-64 of the file header, 59-65 in
    // version 047, in place of the account; 33-52 is zero. CNAB 400: the header's branch
    // (27-30) and beneficiary code (31-37) and the first detail's CNPJ/CPF.
    TabelaBeneficiarioRetorno BeneficiarioRetorno(const QStringList& retorno) override;

    QString GetLocalPagamento() override;
    QString CodigoAceiteSN(const TFxTitulo& titulo) override;
    void EhObrigatorioAgenciaDV() override;
    QString CalcularDigitoVerificador(const TFxTitulo& titulo) override;
    QString MontarCodigoBarras(const TFxTitulo& titulo) override;
    QString MontarCampoNossoNumero(const TFxTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TFxTitulo& titulo) override;

    void ReiniciarContadores() override;
    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    QString GerarRegistroHeader240(int numeroRemessa) override;
    void GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) override;
    QString GerarRegistroTransacao240(TFxTitulo& titulo) override;
    void GerarRegistroTrailler400(QStringList& remessa) override;
    QString GerarRegistroTrailler240(const QStringList& remessa) override;
    void LerRetorno400(const QStringList& retorno) override;
    void LerRetorno240(const QStringList& retorno) override;

    TFxTipoOcorrencia CodOcorrenciaToTipo(int codOcorrencia) override;
    using TFxBancoClass::CodMotivoRejeicaoToDescricao;
    QString CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo) override;
    QString TipoOcorrenciaToCodRemessa(TFxTipoOcorrencia tipo) override;
    // The settlement channel of a CNAB 240 liquidation (segment T 214-215).
    static QString CodigoLiquidacao_Descricao(int codLiquidacao);

    // The check digit of the beneficiary code as the barcode and slip use it.
    QString CalcularDVCedente(const TFxTitulo& titulo);

    // Caixa's modulus 11: weights 9 down to 2 from the right, the remainder is the digit and
    // a remainder of 10 gives "0".
    static QString Modulo11(const QString& digitos);
    // "14"/"11" for wallet "RG", "24"/"21" for "SR" (beneficiary or bank issues).
    QString ModalidadeCarteira(const TFxTitulo& titulo) const;
    // The modality as a number, for a wallet given apart from the title.
    int NumeroModalidade(const QString& carteira, const TFxTitulo& titulo) const;
    // The modality followed by the number zero-filled to 15 digits.
    QString NossoNumeroComModalidade(const TFxTitulo& titulo) const;
    // The beneficiary code zero-filled to 6 digits (7 in the layout versions 107/67 and 7).
    QString CodigoCedenteFormatado() const;
    // "RG" for modality 11 and 14, "SR" for 21 and 24.
    static QString CarteiraDaModalidade(int modalidade);

private:
    // The 7-digit form of the beneficiary code (layout versions 107/67 and 7).
    bool CodigoSeteDigitos() const;

    // The CNAB 240 batch: segments written and the sum of the documents.
    int fQtRegLote = 0;
    Currency fValorTotalDocs;
};

// Puts the Caixa layout in place for cobCaixaEconomica; the programs call it once at start-up.
void RegistrarLayoutCaixa();

}  // namespace banking
