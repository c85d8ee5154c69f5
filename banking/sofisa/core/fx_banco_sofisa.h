#pragma once

#include "banking/sofisa/core/fx_sofisa_formas.h"

namespace banking {

// Layout of Banco Sofisa (bank 637) in its own numbering for cobBancoSofisa: nosso número of 10
// digits with its modulus-10 digit over branch, wallet and number, barcode with the operation,
// CNAB 400 remittance (detail "1", with the NF-e key at 401-444, and message record "2") and
// return, occurrence and reason tables. CNAB 240 is refused.
class TFxBancoSofisa : public TFxBancoSofisa400 {
public:
    explicit TFxBancoSofisa(TFxBanco* AOwner);

    QString DefineNossoNumeroRetorno(const QString& linha) override;
    int DefinePosicaoNossoNumeroRetorno() override;
    QString CalcularDigitoVerificador(const TFxTitulo& titulo) override;
    QString TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) override;
    TFxTipoOcorrencia CodOcorrenciaToTipo(int codOcorrencia) override;
    QString TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) override;
    QString MontarCodigoBarras(const TFxTitulo& titulo) override;
    QString MontarCampoNossoNumero(const TFxTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TFxTitulo& titulo) override;

    void GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) override;
    void LerRetorno400(const QStringList& retorno) override;

    // The wallet as the bank knows it: the short codes 1, 4, 5 and 6 stand for 121, 101, 102
    // and 201. Slip, check digit, barcode and file all take it from here; the title keeps the
    // wallet it was given.
    static QString CarteiraSofisa(const TFxTitulo& titulo);

protected:
    bool BancoDoRetorno400(qint64 banco) const override;
    // The file's number, and the nosso número's size of a complete reading (with its digit).
    void LerCabecalhoRetornoSofisa400(const LinhaRetorno& header) override;
    void LerNossoNumeroRetornoSofisa400(const LinhaRetorno& linha, TFxTitulo& titulo) override;
};

// Puts the Sofisa layout in place for cobBancoSofisa; the programs call it once at start-up.
void RegistrarLayoutSofisa();

}  // namespace banking
