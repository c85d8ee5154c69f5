#pragma once

#include "banking/boleto/core/fx_banco_cobranca710.h"

namespace banking {

// Layout of Pefisa (174) for cobBancoPefisa: nosso número of 10 digits with its modulus-11
// digit over wallet and number ("P" for remainder 1), barcode, CNAB 400 remittance (its header,
// the 710-character detail "1" and the message record "2" with lines 1 to 4) and its own CNAB
// 400 return. CNAB 240 is refused.
class TFxBancoPefisa : public TFxBancoCobranca710 {
public:
    explicit TFxBancoPefisa(TFxBanco* AOwner);

    QString GetLocalPagamento() override;
    QString MontaInstrucoesCNAB400(TFxTitulo& titulo, int nRegistro) override;
    QString DefineEspecieDoc(const TFxTitulo& titulo) override;
    void EhObrigatorioAgenciaDV() override;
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
    // The header's company code (27-38) is the account with its digit, and 39-50 the
    // beneficiary code; the first detail gives the CNPJ/CPF. The return carries no agency.
    TabelaBeneficiarioRetorno BeneficiarioRetorno(const QStringList& retorno) override;
};

// Puts the Pefisa layout in place for cobBancoPefisa; the programs call it once at start-up.
void RegistrarLayoutPefisa();

}  // namespace banking
