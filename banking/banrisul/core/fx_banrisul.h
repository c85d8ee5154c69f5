#pragma once

#include "banking/boleto/core/fx_banco_class.h"

namespace banking {

// Layout of Banrisul (bank 041) for cobBanrisul: nosso número of 8 digits with its two ASBACE
// digits, barcode, CNAB 400 remittance (detail and a trailer with the remittance's total) and
// return, CNAB 240 segments P, Q, R, Y-04 (PIX) and Y-52 (invoices) and return (T, U, Y), and
// the occurrence and reason tables of both formats.
class TFxBanrisul : public TFxBancoClass {
public:
    explicit TFxBanrisul(TFxBanco* AOwner);

    // The two ASBACE digits of a text of digits: modulus 10, then modulus 11 with weights 2 to
    // 7 over the text and the first digit; a remainder of 1 raises the first digit (9 becomes
    // 0) and the second is taken again.
    static QString CalculaDigitosChaveASBACE(const QString& chaveSemDigito);

    void EhObrigatorioAgenciaDV() override;
    QString MontarCodigoBarras(const TFxTitulo& titulo) override;
    QString MontarCampoNossoNumero(const TFxTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TFxTitulo& titulo) override;

    QString TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) override;
    TFxTipoOcorrencia CodOcorrenciaToTipo(int codOcorrencia) override;
    QString TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) override;
    QString CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo) override;
    QString CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, const QString& codMotivo) override;
    TFxTipoOcorrencia CodOcorrenciaToTipoRemessa(int codOcorrencia) override;
    QString TipoOcorrenciaToCodRemessa(TFxTipoOcorrencia tipo) override;

    void ReiniciarContadores() override;
    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    void GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) override;
    void GerarRegistroTrailler400(QStringList& remessa) override;
    void LerRetorno400(const QStringList& retorno) override;
    // CNAB 400: the header's agency and beneficiary code (27-30 and 31-39; 27-29 and 30-38 when
    // the two hold 12 digits), in the bank's words; CNAB 240, the FEBRABAN file header's.
    TabelaBeneficiarioRetorno BeneficiarioRetorno(const QStringList& retorno) override;
    QString GerarRegistroHeader240(int numeroRemessa) override;
    QString GerarRegistroTransacao240(TFxTitulo& titulo) override;
    QString GerarRegistroTrailler240(const QStringList& remessa) override;
    void LerRetorno240(const QStringList& retorno) override;

private:
    // Branch and beneficiary code of the CNAB 400 header and detail (13 digits).
    QString AgenciaCodigo400() const;
    // The interest group of segment P (code, date, value; 24 positions).
    QString GrupoJuros240(const TFxTitulo& titulo) const;

    Currency totalRemessa400_;
    Currency totalLote240_;
};

// Puts the Banrisul layout in place for cobBanrisul; the programs call it once at start-up.
void RegistrarLayoutBanrisul();

}  // namespace banking
