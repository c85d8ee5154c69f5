#pragma once

#include "banking/boleto/core/fx_banco_class.h"

namespace banking {

// Layout of Banco BS2 (bank 218) for cobBS2: nosso número of 11 digits (the bank's last 10) with
// its modulus-11 digit by layout version, barcode free field with the beneficiary code, CNAB
// 400 remittance (detail "1" of layout versions 1 and 2, record "2" with the e-mail and the
// NF-e key for wallet "41") named "BS2_REM_" + date + counter, and return; the occurrence and
// reason tables are Inter's. CNAB 240 is refused both ways. The return carries no beneficiary
// data: a file of another beneficiary of the bank cannot be told apart.
class TFxBancoBS2 : public TFxBancoClass {
public:
    explicit TFxBancoBS2(TFxBanco* AOwner);

    QString GetLocalPagamento() override;
    QString DefineCampoLivreCodigoBarras(const TFxTitulo& titulo) override;
    QString CalcularDigitoVerificador(const TFxTitulo& titulo) override;
    QString TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) override;
    TFxTipoOcorrencia CodOcorrenciaToTipo(int codOcorrencia) override;
    QString TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) override;
    using TFxBancoClass::CodMotivoRejeicaoToDescricao;
    QString CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo) override;
    TFxTipoOcorrencia CodOcorrenciaToTipoRemessa(int codOcorrencia) override;
    QString MontarCampoNossoNumero(const TFxTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TFxTitulo& titulo) override;
    QString CalcularNomeArquivoRemessa() override;

    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    QString GerarRegistroHeader240(int numeroRemessa) override;
    void GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) override;
    void GerarRegistroTrailler400(QStringList& remessa) override;
    void LerRetorno400(const QStringList& retorno) override;
    // The return names no agency, account or agreement of the beneficiary; the first detail's
    // CNPJ/CPF is compared only when the detail gives one.
    TabelaBeneficiarioRetorno BeneficiarioRetorno(const QStringList& retorno) override;
    void LerRetorno240(const QStringList& retorno) override;
};

// Puts the BS2 layout in place for cobBS2; the programs call it once at start-up.
void RegistrarLayoutBS2();

}  // namespace banking
