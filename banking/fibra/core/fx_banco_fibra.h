#pragma once

#include "banking/boleto/core/fx_banco_class.h"

namespace banking {

// Layout of Banco Fibra (bank 224) for cobBancoFibra: nosso número of 10 digits with its
// modulus-10 digit over branch, wallet and number, the wallets 110 ("D") and 121 ("6"),
// barcode with the operation, CNAB 400 remittance (detail "1", message record "2", invoice
// records "4", drawer record "5") and return, occurrence tables. CNAB 240 is refused.
class TFxBancoFibra : public TFxBancoClass {
public:
    explicit TFxBancoFibra(TFxBanco* AOwner);

    QString GetLocalPagamento() override;
    QString CalcularDigitoVerificador(const TFxTitulo& titulo) override;
    QString DefineCampoLivreCodigoBarras(const TFxTitulo& titulo) override;
    QString MontaInstrucoesCNAB400(TFxTitulo& titulo, int nRegistro) override;
    QString DefineEspecieDoc(const TFxTitulo& titulo) override;
    int DefinePosicaoNossoNumeroRetorno() override;
    void EhObrigatorioAgenciaDV() override;
    void EhObrigatorioContaDV() override;
    QString TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) override;
    TFxTipoOcorrencia CodOcorrenciaToTipo(int codOcorrencia) override;
    QString TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) override;
    TFxTipoOcorrencia CodOcorrenciaToTipoRemessa(int codOcorrencia) override;
    QString TipoOcorrenciaToCodRemessa(TFxTipoOcorrencia tipo) override;
    QString MontarCampoNossoNumero(const TFxTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TFxTitulo& titulo) override;

    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    QString GerarRegistroHeader240(int numeroRemessa) override;
    void GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) override;
    void GerarRegistroTrailler400(QStringList& remessa) override;
    void LerRetorno400(const QStringList& retorno) override;
    TabelaBeneficiarioRetorno BeneficiarioRetorno(const QStringList& retorno) override;

    // The fine's code: "0" without a fine, "2" for an amount, "1" for a percentage.
    static QString DefineTipoMulta(const TFxTitulo& titulo);

private:
    // The wallet number (110 or 121); any other wallet is refused naming `campo`.
    static QString Carteira(const TFxTitulo& titulo, const char* campo);
};

// Puts the Fibra layout in place for cobBancoFibra; the programs call it once at start-up.
void RegistrarLayoutFibra();

}  // namespace banking
