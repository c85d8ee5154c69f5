#pragma once

#include "banking/boleto/core/fx_banco_class.h"
#include "banking/boleto/core/fx_tipo_cobranca.h"

namespace banking {

// Stands for a bank whose layout is not part of the program yet: it can be selected, its
// payment place and sizes are the base class's, and every remittance, return, barcode and
// nosso-número operation raises a message naming the bank.
class TFxBancoPendente : public TFxBancoClass {
public:
    TFxBancoPendente(TFxBanco* AOwner, TFxTipoCobranca tipo);

    TFxTipoCobranca Tipo() const { return tipo_; }

    QString MontarCodigoBarras(const TFxTitulo& titulo) override;
    QString MontarLinhaDigitavel(const QString& codigoBarras, const TFxTitulo& titulo) override;
    QString DefineCampoLivreCodigoBarras(const TFxTitulo& titulo) override;
    QString CalcularDigitoVerificador(const TFxTitulo& titulo) override;
    TFxNossoNumeroRemessa MontarNossoNumeroRemessa(const TFxTitulo& titulo) override;
    QString MontarCampoNossoNumero(const TFxTitulo& titulo) override;
    QString MontaInstrucoesCNAB400(TFxTitulo& titulo, int nRegistro) override;
    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    QString GerarRegistroHeader240(int numeroRemessa) override;
    void GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) override;
    QString GerarRegistroTransacao240(TFxTitulo& titulo) override;
    void GerarRegistroTrailler400(QStringList& remessa) override;
    QString GerarRegistroTrailler240(const QStringList& remessa) override;
    void LerRetorno400(const QStringList& retorno) override;
    void LerRetorno240(const QStringList& retorno) override;
    QString CalcularNomeArquivoRemessa() override;

private:
    [[noreturn]] void Recusar(const char* operacao) const;

    TFxTipoCobranca tipo_;
};

}  // namespace banking
