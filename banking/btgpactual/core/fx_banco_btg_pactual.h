#pragma once

#include "banking/boleto/core/fx_banco_class.h"

namespace banking {

// Layout of Banco BTG Pactual (bank 208) for cobBTGPactual: nosso número of 11 digits behind
// the wallet with its modulus-11 digit ("P" for remainder 1), barcode, CNAB 240 remittance
// (segments P and Q, R with the fine and message lines 1 and 2, S with lines 3 to 7; the batch
// trailer counts the records, titles and their total) and the CNAB 240 return through the
// generic reader, with the occurrence and reason tables. CNAB 400 is refused both ways.
class TFxBancoBTGPactual : public TFxBancoClass {
public:
    explicit TFxBancoBTGPactual(TFxBanco* AOwner);

    QString ObterDigitoCalculado() override;
    QString MontarBaseDigitoNossoNumero(const TFxTitulo& titulo) override;
    QString DefineCampoLivreCodigoBarras(const TFxTitulo& titulo) override;
    int DefinePosicaoNossoNumeroRetorno() override;
    int PosicaoCarteiraRetorno() override;
    QString DefineNumeroDocumentoRetorno(const QString& linha) override;
    QString DataOcorrenciaRetorno240(const QString& linha) override;
    void EhObrigatorioAgenciaDV() override;
    void EhObrigatorioContaDV() override;
    QString TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) override;
    TFxTipoOcorrencia CodOcorrenciaToTipo(int codOcorrencia) override;
    QString TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) override;
    QString CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo) override;
    QString CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, const QString& codMotivo) override;
    QString MontarCampoNossoNumero(const TFxTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TFxTitulo& titulo) override;

    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    void GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) override;
    void GerarRegistroTrailler400(QStringList& remessa) override;
    QString GerarRegistroHeader240(int numeroRemessa) override;
    QString GerarRegistroTransacao240(TFxTitulo& titulo) override;
    QString GerarRegistroTrailler240(const QStringList& remessa) override;
    void LerRetorno400(const QStringList& retorno) override;

private:
    // The wallet as a whole number; another text is refused naming `campo`.
    int CarteiraNumerica(const TFxTitulo& titulo, const char* campo) const;
};

// Puts the BTG Pactual layout in place for cobBTGPactual; the programs call it once at
// start-up.
void RegistrarLayoutBTGPactual();

}  // namespace banking
