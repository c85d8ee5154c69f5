#pragma once

#include "banking/boleto/core/fx_banco_identidade.h"

namespace banking {

// Layout of Citibank (bank 745) for cobCitiBank: nosso número of 11 digits with its modulus-11
// digit, barcode, CNAB 400 remittance (detail, message record "2", guarantor record "7") and
// return (with the dynamic PIX lines "4"), CNAB 240 segments P and Q with trailers counting the
// titles and their total, occurrence texts.
class TFxBancoCitiBank : public TFxBancoIdentificado {
public:
    explicit TFxBancoCitiBank(TFxBanco* AOwner);

    void ReiniciarContadores() override;

    // The interest per day of the CNAB 400 detail, from the title's interest kind.
    static double CalcularJurosDiaCNAB400(const TFxTitulo& titulo);

    QString MontaInstrucoesCNAB400(TFxTitulo& titulo, int nRegistro) override;
    void EhObrigatorioAgenciaDV() override;
    void EhObrigatorioContaDV() override;
    QString CalcularDigitoVerificador(const TFxTitulo& titulo) override;
    QString TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) override;
    TFxTipoOcorrencia CodOcorrenciaToTipo(int codOcorrencia) override;
    QString TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) override;
    QString MontarCodigoBarras(const TFxTitulo& titulo) override;
    QString MontarCampoNossoNumero(const TFxTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TFxTitulo& titulo) override;

    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    QString GerarRegistroHeader240(int numeroRemessa) override;
    void GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) override;
    QString GerarRegistroTransacao240(TFxTitulo& titulo) override;
    void GerarRegistroTrailler400(QStringList& remessa) override;
    QString GerarRegistroTrailler240(const QStringList& remessa) override;
    void LerRetorno400(const QStringList& retorno) override;
    // The company code, agency and account where the shared CNAB 400 reader takes them.
    TabelaBeneficiarioRetorno BeneficiarioRetorno(const QStringList& retorno) override {
        return BeneficiarioRetornoPadrao400(retorno);
    }
    void LerRetorno400Transacao4(TFxTitulo& titulo, const QString& linha) override;

private:
    QString MontarDetalheCNAB400(const TFxTitulo& titulo, const QStringList& remessa);
    // The nosso número of 11 digits (a longer one is refused) and its digit.
    QString NossoNumeroComDigito(const TFxTitulo& titulo);

    Currency fValorTotalDocs;  // titles of the current CNAB 240 remittance
    int fTitulos240 = 0;
};

// Puts the Citibank layout in place for cobCitiBank; the programs call it once at start-up.
void RegistrarLayoutCitiBank();

}  // namespace banking
