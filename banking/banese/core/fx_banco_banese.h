#pragma once

#include "banking/boleto/core/fx_banco_identidade.h"

namespace banking {

// Layout of Banese (bank 047) for cobBanese: nosso número of 8 digits with its modulus-11 digit
// over agency and number, the 25-digit ASBACE key of the barcode, CNAB 400 remittance and
// return, occurrence, reason and liquidation-channel texts.
class TFxBancoBanese : public TFxBancoIdentificado {
public:
    explicit TFxBancoBanese(TFxBanco* AOwner);
    // CNAB 240: the account at 59-63 of the file header, its digit at 64. CNAB 400: the first
    // detail's CNPJ/CPF and the header's account (27-37).
    TabelaBeneficiarioRetorno BeneficiarioRetorno(const QStringList& retorno) override;

    void ReiniciarContadores() override;

    // The 25-digit ASBACE key of a title: agency, account and digit, printed nosso número,
    // "047" and the two ASBACE digits.
    QString CalcularCampoASBACE(const TFxTitulo& titulo);
    // The key of the last barcode built, in groups of four.
    QString ASBACE() const;
    // The text of a liquidation channel of the return.
    static QString CodigoLiquidacaoDescricao(int codigo);

    void EhObrigatorioAgenciaDV() override;
    void EhObrigatorioContaDV() override;
    QString CalcularDigitoVerificador(const TFxTitulo& titulo) override;
    QString MontarCodigoBarras(const TFxTitulo& titulo) override;
    QString MontarCampoNossoNumero(const TFxTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TFxTitulo& titulo) override;
    QString CodigoTipoPagador(const TFxTitulo& titulo) override;
    QString CodigoTipoAvalista(const TFxTitulo& titulo) override;
    QString MontarInstrucoesProtesto400(const TFxTitulo& titulo) override;

    QString TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) override;
    TFxTipoOcorrencia CodOcorrenciaToTipo(int codOcorrencia) override;
    QString TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) override;
    using TFxBancoClass::CodMotivoRejeicaoToDescricao;
    QString CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo) override;
    QString TipoOcorrenciaToCodRemessa(TFxTipoOcorrencia tipo) override;

    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    void GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) override;
    void GerarRegistroTrailler400(QStringList& remessa) override;
    QString GerarRegistroHeader240(int numeroRemessa) override;
    QString GerarRegistroTransacao240(TFxTitulo& titulo) override;
    QString GerarRegistroTrailler240(const QStringList& remessa) override;
    void LerRetorno400(const QStringList& retorno) override;
    void LerRetorno240(const QStringList& retorno) override;

private:
    // The last 8 digits of the stored nosso número; a number of 9 significant digits is refused.
    QString OitoDigitos(const TFxTitulo& titulo) const;

    QString fASBACE;
    int fRegistros = 0;  // records of the current CNAB 240 lot (segments)
    int fTitulos = 0;
    Currency fValorTotal;
};

// Puts the Banese layout in place for cobBanese; the programs call it once at start-up.
void RegistrarLayoutBanese();

}  // namespace banking
