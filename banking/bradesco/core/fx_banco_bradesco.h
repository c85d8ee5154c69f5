#pragma once

#include "banking/boleto/core/fx_banco_padrao_bradesco.h"

namespace banking {

// Layout of Bradesco (bank 237): nosso número of carteira and 11 digits with a modulus-11
// digit (weights 2 to 7, "P" for a remainder of 1); the barcode free field; the CNAB 400
// detail with its records "2" (messages) and "7" (guarantor) and the optional NF-e key of
// record "1"; CNAB 240 segments P, Q and R; the PIX lines (type 4) of a CNAB 400 return; the
// code tables of both formats. Headers, trailers and the CNAB 240 return are the generic ones.
class TFxBancoBradesco : public TFxBancoPadraoBradesco {
public:
    explicit TFxBancoBradesco(TFxBanco* AOwner);

    // A record "1" with NF-e data has 444 positions: 400 and the 44-character key.
    QString DefineCampoLivreCodigoBarras(const TFxTitulo& titulo) override;
    TFxNossoNumeroRemessa MontarNossoNumeroRemessa(const TFxTitulo& titulo) override;
    // Record "2" of the message lines 2 to 5; the title's message is stored back upper-cased
    // and without accents.
    QString MontaInstrucoesCNAB400(TFxTitulo& titulo, int nRegistro) override;
    QString TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) override;
    TFxTipoOcorrencia CodOcorrenciaToTipo(int codOcorrencia) override;
    QString TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) override;
    using TFxBancoClass::CodMotivoRejeicaoToDescricao;
    QString CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, const QString& codMotivo) override;
    TFxTipoOcorrencia CodOcorrenciaToTipoRemessa(int codOcorrencia) override;
    QString TipoOcorrenciaToCodRemessa(TFxTipoOcorrencia tipo) override;
    QString MontarCampoNossoNumero(const TFxTitulo& titulo) override;
    void GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) override;
    QString GerarRegistroTransacao240(TFxTitulo& titulo) override;
    void LerRetorno400(const QStringList& retorno) override;
    void LerRetorno400Transacao4(TFxTitulo& titulo, const QString& linha) override;

    // Interest per day as an amount, by the title's interest kind.
    double CalcularJurosDia(const TFxTitulo& titulo) const;
    // The fine as a percentage of the document value.
    double CalcularPercentualMulta(const TFxTitulo& titulo) const;

protected:
    // The detail "1" of a title (with its NF-e key), as the correspondent layouts take it.
    QString MontarRegistroTransacao400(const TFxTitulo& titulo, const QStringList& remessa);
};

// Puts the Bradesco layout in place for cobBradesco; the programs call it once at start-up.
void RegistrarLayoutBradesco();

}  // namespace banking
