#pragma once

#include "banking/boleto/core/fx_banco_cobranca710.h"

namespace banking {

// Layout of C6 Bank (336) for cobBancoC6: nosso número of 10 digits with its modulus-11 digit
// over wallet and number ("P" for remainder 1), barcode, CNAB 400 remittance (its own header,
// the 710-character detail "1" and the message record "2") and its own CNAB 400 return with the
// bank's four-digit reasons. CNAB 240 is refused, remittance and return.
class TFxBancoC6 : public TFxBancoCobranca710 {
public:
    explicit TFxBancoC6(TFxBanco* AOwner);

    QString MontaInstrucoesCNAB400(TFxTitulo& titulo, int nRegistro) override;
    QString DefineEspecieDoc(const TFxTitulo& titulo) override;
    QString MontarCampoNossoNumero(const TFxTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TFxTitulo& titulo) override;

    QString TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) override;
    TFxTipoOcorrencia CodOcorrenciaToTipo(int codOcorrencia) override;
    QString TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) override;
    using TFxBancoClass::CodMotivoRejeicaoToDescricao;
    QString CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo) override;
    QString CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, const QString& codMotivo) override;
    TFxTipoOcorrencia CodOcorrenciaToTipoRemessa(int codOcorrencia) override;
    QString TipoOcorrenciaToCodRemessa(TFxTipoOcorrencia tipo) override;

    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    QString GerarRegistroHeader240(int numeroRemessa) override;
    void GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) override;
    void LerRetorno400(const QStringList& retorno) override;
    // CNAB 400: the beneficiary code at 39-50 of the header, the first detail's CNPJ/CPF and
    // account (18-28); the bank has a single agency, which the return does not carry.
    TabelaBeneficiarioRetorno BeneficiarioRetorno(const QStringList& retorno) override;
    void LerRetorno240(const QStringList& retorno) override;

private:
    // The title's message lines trimmed and joined by single blanks.
    static QString MensagemUnida(const TFxTitulo& titulo);
    QString ContaComDigito() const;
};

// Puts the C6 Bank layout in place for cobBancoC6; the programs call it once at start-up.
void RegistrarLayoutC6();

}  // namespace banking
