#pragma once

#include <QDateTime>
#include <QString>

#include "dfe/nfe/core/nfe_webservice_base.h"

namespace dfe::nfe {

// Number voiding (inutNFe), signed, with the processed voiding built and saved.
class TNFeInutilizacao : public TNFeWebService {
public:
    explicit TNFeInutilizacao(TFxNFe* owner);
    QString ClassName() const override { return QStringLiteral("TNFeInutilizacao"); }
    void Clear() override;

    QString ID, Protocolo, CNPJ;
    int Modelo = 55, Serie = 0, Ano = 0, NumeroInicial = 0, NumeroFinal = 0;
    QString Justificativa() const { return justificativa_; }
    // At least 15 characters once trimmed; a refusal stops the call even when handled.
    void SetJustificativa(const QString& valor);
    QString versao, verAplic, xMotivo;
    TFxTipoAmbiente TpAmb = TFxTipoAmbiente::taProducao;
    int cStat = 0, cUF = 0;
    QDateTime dhRecbto;
    QString XML_ProcInutNFe, NomeArquivo;

protected:
    void DefinirURL() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString GerarMsgLog() override;
    QString GerarPrefixoArquivo() override;

private:
    QString justificativa_;
};

}  // namespace dfe::nfe
