#pragma once

#include "banking/boleto/core/fx_banco_class.h"

namespace banking {

// Layout of Banco Sofisa (bank 637) in its own numbering for cobBancoSofisa: nosso número of 10
// digits with its modulus-10 digit over branch, wallet and number, barcode with the operation,
// CNAB 400 remittance (detail "1", with the NF-e key at 401-444, and message record "2") and
// return, occurrence and reason tables. CNAB 240 is refused.
class TFxBancoSofisa : public TFxBancoClass {
public:
    explicit TFxBancoSofisa(TFxBanco* AOwner);

    int TamanhoEsperadoRegistro(QStringView registro) const override;
    QString DefineNossoNumeroRetorno(const QString& linha) override;
    int DefinePosicaoNossoNumeroRetorno() override;
    QString CalcularDigitoVerificador(const TFxTitulo& titulo) override;
    QString TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) override;
    TFxTipoOcorrencia CodOcorrenciaToTipo(int codOcorrencia) override;
    QString TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) override;
    QString CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo) override;
    QString CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, const QString& codMotivo) override;
    TFxTipoOcorrencia CodOcorrenciaToTipoRemessa(int codOcorrencia) override;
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
    void LerRetorno240(const QStringList& retorno) override;

    // The wallet as the bank knows it: the short codes 1, 4, 5 and 6 stand for 121, 101, 102
    // and 201. Slip, check digit, barcode and file all take it from here; the title keeps the
    // wallet it was given.
    static QString CarteiraSofisa(const TFxTitulo& titulo);
};

// Puts the Sofisa layout in place for cobBancoSofisa; the programs call it once at start-up.
void RegistrarLayoutSofisa();

}  // namespace banking
