#pragma once

#include "banking/boleto/core/fx_banco_class.h"

namespace banking {

// Layout of HSBC (bank 399) for cobHSBC: the CSB wallet ("CSB" or "1", registered, nosso
// número of 5 digits behind the covenant and a modulus-11 digit) and the CNR wallet ("CNR" or
// "2", 13 digits and a check group that depends on the due date); barcode, CNAB 400
// remittance, the CNAB 400 return of both wallets and the CNAB 240 return, and the code
// tables. A CNAB 240 remittance is refused: the bank's 240 records are not part of this layout.
class TFxBancoHSBC : public TFxBancoClass {
public:
    explicit TFxBancoHSBC(TFxBanco* AOwner);
    // CNAB 240: 59-71 hold the beneficiary code in place of the account; 33-52 are blank.
    // CNAB 400: the first detail's CNPJ/CPF and the header's beneficiary code, agency and
    // account.
    TabelaBeneficiarioRetorno BeneficiarioRetorno(const QStringList& retorno) override;

    // True for the CSB wallet ("CSB" or "1"); "CNR" and "2" and any other are not.
    static bool CarteiraCSB(const QString& carteira);

    void EhObrigatorioAgenciaDV() override;
    int CalcularTamMaximoNossoNumero(const QString& carteira, const QString& nossoNumero,
                                     const QString& convenio) override;
    // The CNR check group: D1 (modulus 11 of the 13 digits), "4", D2 (modulus 11 of the sum of
    // number, beneficiary code and due date).
    QString CalcularDigitoVerificador(const TFxTitulo& titulo) override;
    QString MontarCodigoBarras(const TFxTitulo& titulo) override;
    QString MontarCampoNossoNumero(const TFxTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TFxTitulo& titulo) override;
    QString ChaveNossoNumero(const TFxTitulo& titulo) override;

    QString TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) override;
    TFxTipoOcorrencia CodOcorrenciaToTipo(int codOcorrencia) override;
    QString TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) override;
    using TFxBancoClass::CodMotivoRejeicaoToDescricao;
    QString CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo) override;
    TFxTipoOcorrencia CodOcorrenciaToTipoRemessa(int codOcorrencia) override;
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
    // The species code of the detail; a species outside the bank's table is an error.
    QString CodigoEspecie(const TFxTitulo& titulo) const;
    // Positions 206-218 of the detail: the rebate, or the fine the first instruction asks for.
    QString GrupoAbatimentoMulta(const TFxTitulo& titulo, const QString& ocorrencia) const;
    [[noreturn]] void Recusar240() const;

    // While a return is read, the size its nosso número is taken with (0: the wallet's).
    int fTamanhoLeitura = 0;
};

// Puts the HSBC layout in place for cobHSBC; the programs call it once at start-up.
void RegistrarLayoutHSBC();

}  // namespace banking
