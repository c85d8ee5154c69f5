#pragma once

#include "banking/sofisa/core/fx_sofisa_formas.h"

namespace banking {

// Layout of Banco Sofisa titles numbered and printed as Santander's (slip and barcode under
// 033, files to Sofisa, 637) for cobBancoSofisaSantander: nosso número of 12 digits with its
// modulus-11 digit, barcode, CNAB 400 remittance (detail "1", with the NF-e key at 401-444,
// and message record "2") and return, occurrence and reason tables. CNAB 240 is refused.
class TFxBancoSofisaSantander : public TFxBancoSofisa400 {
public:
    explicit TFxBancoSofisaSantander(TFxBanco* AOwner);

    QString CalcularDigitoVerificador(const TFxTitulo& titulo) override;
    QString TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) override;
    TFxTipoOcorrencia CodOcorrenciaToTipo(int codOcorrencia) override;
    QString TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) override;
    QString MontarCodigoBarras(const TFxTitulo& titulo) override;
    QString MontarCampoNossoNumero(const TFxTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TFxTitulo& titulo) override;

    void GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) override;

    // The wallet as the bank knows it: the short codes 4, 5 and 6 stand for 101, 102 and 201.
    // Every use takes it from here; the title keeps the wallet it was given.
    static QString CarteiraSofisa(const TFxTitulo& titulo);

protected:
    // The files come under 033 or 637.
    bool BancoDoRetorno400(qint64 banco) const override;
    void LerNossoNumeroRetornoSofisa400(const LinhaRetorno& linha, TFxTitulo& titulo) override;
};

// Puts the layout in place for cobBancoSofisaSantander; the programs call it once at start-up.
void RegistrarLayoutSofisaSantander();

}  // namespace banking
