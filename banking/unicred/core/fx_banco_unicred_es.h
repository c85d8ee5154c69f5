#pragma once

#include "banking/unicred/core/fx_banco_unicred_rs.h"

namespace banking {

// Layout of Unicred do Brasil (bank 136) for cobUnicredES, derived from Unicred RS (its barcode
// free field and remittance codes): nosso número of 10 digits with a modulus-11 digit
// (weights 2 to 9), CNAB 400 remittance and return (complement codes and the origin
// instruction), CNAB 240 headers and segments P, Q and R numbered as written with trailers
// that count them, the CNAB 240 return with the liquidation channel, and the code tables.
class TFxBancoUnicredES : public TFxBancoUnicredRS {
public:
    explicit TFxBancoUnicredES(TFxBanco* AOwner);

    // The text of a return complement code ("00", a number, or a letter code such as "A5");
    // a code without a text of its own reads "NN - Motivo NN".
    static QString CodComplementoMovimento(const QString& ACodMotivo);
    // The liquidation channel of a CNAB 240 return (segment U 108-110); empty when unknown.
    static QString CodigoLiquidacaoDescricao(int CodLiquidacao);
    // "S" for a pledged title, "N" otherwise ("N" for the species 31 and CC); a blank outside
    // the bank's 136 layout version 85.
    QString DefineCaucionada(const TFxTitulo& titulo) const;

    QString MontarBaseDigitoNossoNumero(const TFxTitulo& titulo) override;
    QString MontarCampoNossoNumero(const TFxTitulo& titulo) override;
    QString CodigoProtestoNegativacao(const TFxTitulo& titulo) override;
    QString ChaveNossoNumero(const TFxTitulo& titulo) override;
    int DefinePosicaoNossoNumeroRetorno() override;
    QString DefineSeuNumeroRetorno(const QString& linha) override;
    QString DefineNumeroDocumentoRetorno(const QString& linha) override;
    QString DefinerCnpjCPFRetorno240(const QString& linha) override;
    void DefineRejeicaoComplementoRetorno(const QString& linha, TFxTitulo& titulo) override;
    void DefineCanalLiquidacaoRetorno240(const QString& linha, TFxTitulo& titulo) override;

    QString TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) override;
    TFxTipoOcorrencia CodOcorrenciaToTipo(int codOcorrencia) override;
    QString TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) override;
    using TFxBancoUnicredRS::CodMotivoRejeicaoToDescricao;
    QString CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo) override;
    TFxTipoOcorrencia CodOcorrenciaToTipoRemessa(int codOcorrencia) override;
    QString TipoOcorrenciaToCodRemessa(TFxTipoOcorrencia tipo) override;

    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    void GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) override;
    QString GerarRegistroHeader240(int numeroRemessa) override;
    QString GerarRegistroTransacao240(TFxTitulo& titulo) override;
    void LerRetorno400(const QStringList& retorno) override;
    // CNAB 400: the code at 108-121 of the header, the first detail's agency (18), account
    // (23-30) and CNPJ/CPF.
    TabelaBeneficiarioRetorno BeneficiarioRetorno(const QStringList& retorno) override;
    void LerRetorno240(const QStringList& retorno) override;

private:
    // The bank name of the headers: "UNICRED" for the batch version 944.
    QString NomeBancoHeader() const;
    // The fine code and value of the CNAB 400 detail (10 digits) and of segment R (15).
    QString CodigoMulta(const TFxTitulo& titulo) const;
    QString ValorMulta(const TFxTitulo& titulo, int largura) const;
};

// Puts the Unicred ES layout in place for cobUnicredES; the programs call it once at start-up.
void RegistrarLayoutUnicredES();

}  // namespace banking
