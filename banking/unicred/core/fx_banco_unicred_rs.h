#pragma once

#include <vector>

#include "banking/boleto/core/fx_banco_identidade.h"

namespace banking {

// Layout of the Unicred cooperatives (bank 091) for cobUnicredRS: nosso número of 10 digits
// with a modulus-11 digit (weights 2 to 7) over the short wallet and the number, barcode, CNAB
// 400 remittance (detail "1" and message record "2") and CNAB 240 segments P, Q and R numbered
// as written with trailers counting what was written, both returns through the generic
// readers, and the code tables. Unicred ES and Unicred SC derive from it.
class TFxBancoUnicredRS : public TFxBancoIdentificado {
public:
    explicit TFxBancoUnicredRS(TFxBanco* AOwner);
    // CNAB 240 (Unicred RS and ES): the file header names agency and account; 33-52 stay
    // blank.
    TabelaBeneficiarioRetorno BeneficiarioRetorno(const QStringList& retorno) override;

    // Characters 2-3 of the trimmed wallet zero-filled to 3 ("21" gives "21", "109" "09").
    static QString CarteiraCurta(const TFxTitulo& titulo);

    void EhObrigatorioAgenciaDV() override;
    QString MontarBaseDigitoNossoNumero(const TFxTitulo& titulo) override;
    QString DefineCampoLivreCodigoBarras(const TFxTitulo& titulo) override;
    QString MontarCampoNossoNumero(const TFxTitulo& titulo) override;
    QString CodigoMoraJurosRemessa(const TFxTitulo& titulo) override;
    QString CodigoDescontoRemessa(const TFxTitulo& titulo) override;
    QString CodigoMultaRemessa(const TFxTitulo& titulo) override;
    int TamanhoContaRetorno() override;
    int DefinePosicaoNossoNumeroRetorno() override;
    QString CodigoBeneficiarioHeader240() override;
    QString MontaInstrucoesCNAB400(TFxTitulo& titulo, int nRegistro) override;

    QString TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) override;
    TFxTipoOcorrencia CodOcorrenciaToTipo(int codOcorrencia) override;
    QString TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) override;
    QString CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo) override;
    QString CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, const QString& codMotivo) override;
    TFxTipoOcorrencia CodOcorrenciaToTipoRemessa(int codOcorrencia) override;
    QString TipoOcorrenciaToCodRemessa(TFxTipoOcorrencia tipo) override;

    void GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) override;
    QString GerarRegistroTransacao240(TFxTitulo& titulo) override;

protected:
    // The fine of segment R and its code: code "1" an amount (the fixed amount, or the
    // percentage of the document), "2" a percentage; nothing else is sent.
    QString ValorMulta240(const TFxTitulo& titulo);
    // The protest code and days of segment P (positions 221-223).
    QString Protesto240(const TFxTitulo& titulo) const;
    // The discount, IOF, rebate and company's use of segment P (142-220) and its currency and
    // closing fields (224-240), alike in every Unicred layout.
    std::vector<CampoCnab> CamposDescontoSegmentoP(const TFxTitulo& titulo);
};

// Puts the Unicred RS layout in place for cobUnicredRS; the programs call it once at start-up.
void RegistrarLayoutUnicredRS();

}  // namespace banking
