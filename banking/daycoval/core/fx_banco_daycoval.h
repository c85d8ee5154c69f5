#pragma once

#include "banking/boleto/core/fx_banco_apenas400.h"
#include "banking/boleto/core/fx_banco_class.h"

namespace banking {

// Layout of Banco Daycoval (bank 707) for cobDaycoval: nosso número of 10 digits with its
// modulus-10 digit (over wallet and number for the wallets the bank lists, else over branch,
// wallet and number), barcode with the operation, CNAB 400 remittance (detail "1", message
// record "2", invoice records "4" of three invoices each) and return (the nosso número by the
// file's layout version), the remittance file name "2HQ" + ddmm + counter, occurrence and reason
// tables. A CNAB 240 remittance is refused: the layout has no CNAB 240 detail.
class TFxBancoDaycoval : public TFxRemessaApenas400<TFxBancoClass> {
public:
    explicit TFxBancoDaycoval(TFxBanco* AOwner);

    QString GetLocalPagamento() override;
    QString MontarBaseDigitoNossoNumero(const TFxTitulo& titulo) override;
    QString MontaInstrucoesCNAB400(TFxTitulo& titulo, int nRegistro) override;
    int DefinePosicaoNossoNumeroRetorno() override;
    int TamanhoNossoNumeroRetorno() override;
    void DefineRejeicaoComplementoRetorno(const QString& linha, TFxTitulo& titulo) override;
    QString CalcularDigitoVerificador(const TFxTitulo& titulo) override;
    QString TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) override;
    TFxTipoOcorrencia CodOcorrenciaToTipo(int codOcorrencia) override;
    QString TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) override;
    using TFxBancoClass::CodMotivoRejeicaoToDescricao;
    QString CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, const QString& codMotivo) override;
    TFxTipoOcorrencia CodOcorrenciaToTipoRemessa(int codOcorrencia) override;
    QString TipoOcorrenciaToCodRemessa(TFxTipoOcorrencia tipo) override;
    QString MontarCodigoBarras(const TFxTitulo& titulo) override;
    QString MontarCampoNossoNumero(const TFxTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TFxTitulo& titulo) override;
    QString DefineEspecieDoc(const TFxTitulo& titulo) override;
    QString CalcularNomeArquivoRemessa() override;

    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    void GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) override;
    void LerRetorno400(const QStringList& retorno) override;
    // The code at 27-46 of the header and the first detail's CNPJ/CPF.
    TabelaBeneficiarioRetorno BeneficiarioRetorno(const QStringList& retorno) override;

private:
    // The file's layout version as the return reads it: 3, 4, else 6.
    int VersaoArquivo() const;
};

// Puts the Daycoval layout in place for cobDaycoval; the programs call it once at start-up.
void RegistrarLayoutDaycoval();

}  // namespace banking
