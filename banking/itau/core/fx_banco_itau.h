#pragma once

#include "banking/boleto/core/fx_banco_class.h"

namespace banking {

// Layout of Itaú (bank 341) for cobItau: nosso número of 8 digits with its modulus-10 digit
// (over wallet and number, or branch, account, wallet and number), barcode, CNAB 400
// remittance (detail "1", fine "2", PIX "3", e-mail and guarantor "5", and the "61"/"62" form of
// the direct wallets) and return (with its PIX line "3"), CNAB 240 segments P, Q and R, and the
// occurrence, rejection and settlement-channel tables. The operations a layout derived from
// this one takes over (Sofisa through Itaú) stay virtual.
class TFxBancoItau : public TFxBancoClass {
public:
    explicit TFxBancoItau(TFxBanco* AOwner);
    // Itaú names the beneficiary by agency and account, with no agreement: CNAB 240 at 54-57
    // and 59-70 of the file header, CNAB 400 at 27-30 and 33-37 of the header with the first
    // detail's CNPJ/CPF.
    TabelaBeneficiarioRetorno BeneficiarioRetorno(const QStringList& retorno) override;

    QString CalcularDigitoVerificador(const TFxTitulo& titulo) override;
    QString MontarBaseDigitoNossoNumero(const TFxTitulo& titulo) override;
    QString DefineCampoLivreCodigoBarras(const TFxTitulo& titulo) override;
    QString MontarCampoNossoNumero(const TFxTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TFxTitulo& titulo) override;
    QString DefineEspecieDoc(const TFxTitulo& titulo) override;
    QString CodigoTipoPagador(const TFxTitulo& titulo) override;
    QString CodigoTipoAvalista(const TFxTitulo& titulo) override;
    QString MontarInstrucoesProtesto400(const TFxTitulo& titulo) override;
    QString MontaInstrucoesCNAB400(TFxTitulo& titulo, int nRegistro) override;
    QString DefineNossoNumeroRetorno(const QString& linha) override;
    int DefinePosicaoNossoNumeroRetorno() override;
    int PosicaoCarteiraRetorno() override;
    QString CampoConvenio(int largura) override;
    QString CampoDigitoAgencia() override;
    QString CampoDigitoConta() override;
    QString CampoDigitoAgenciaConta() override;
    QString CampoReservadoHeaderArquivo240() override;
    void EhObrigatorioAgenciaDV() override;

    QString TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) override;
    TFxTipoOcorrencia CodOcorrenciaToTipo(int codOcorrencia) override;
    QString TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) override;
    QString CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo) override;
    // A reason read as text (the CNAB 240 reader): its number's text; empty when not a number.
    QString CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, const QString& codMotivo) override;
    QString TipoOcorrenciaToCodRemessa(TFxTipoOcorrencia tipo) override;
    // The text of a settlement channel code of a return ("B1", "CC"...); empty when unknown.
    static QString CodigoLiquidacao_Descricao(const QString& codigo);

    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    void GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) override;
    QString GerarRegistroTransacao240(TFxTitulo& titulo) override;
    QString GerarRegistroTrailler240(const QStringList& remessa) override;
    void LerRetorno400(const QStringList& retorno) override;
    void LerRetorno240(const QStringList& retorno) override;

protected:
    // The inscription kind of the CNAB 400 detail: the guarantor's "03"/"04" when it has a
    // document, else the beneficiary's "01"/"02".
    QString DefineTipoInscricaoEmpresa(const TFxTitulo& titulo);
    // The protest or negative-record date and days of a title (days 0 without one).
    struct ProtestoNegativacao {
        TDateTime data = 0;
        int dias = 0;
    };
    ProtestoNegativacao DefineDataProtestoNegativacao(const TFxTitulo& titulo);
    // The days a detail writes: those of the date when it falls after the due date, else 0.
    int DiasProtestoRemessa(const TFxTitulo& titulo);
    // One reason code of a return detail, added to the title with its text when it is a
    // reason (a number other than zero).
    virtual void LerMotivoRetorno400(TFxTitulo& titulo, const QString& codigo);
    // The species abbreviation of a return's species code.
    static QString CodEspecieToEspecieDoc(int codigo);

private:
    QString fTipoOcorrenciaRemessa = QStringLiteral("01");
};

// Puts the Itaú layout in place for cobItau; the programs call it once at start-up.
void RegistrarLayoutItau();

}  // namespace banking
