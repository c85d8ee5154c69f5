#pragma once

#include <QString>
#include <memory>

#include "dfe/nfe/core/nfe_webservice_base.h"
#include "dfe/webservice/core/dfe_comum.h"

namespace dfe::nfe {

class TNotasFiscais;

// The receipt query's request and answer (consReciNFe, retConsReciNFe), shared by the polling
// query and the stand-alone one.
class TNFeConsultaReciboBase : public TNFeWebService {
public:
    TNFeConsultaReciboBase(TFxNFe* owner, TNotasFiscais& notas);

    QString Recibo;
    QString versao, verAplic, xMotivo, xMsg;
    TFxTipoAmbiente TpAmb = TFxTipoAmbiente::taProducao;
    int cStat = 0, cUF = 0, cMsg = 0;
    TVersaoDF VersaoDF = TVersaoDF::ve400;
    // The protocols of the last answer.
    const TRetConsReciDFe& NFeRetorno() const { return *retorno_; }

protected:
    // The answer's fields emptied and a fresh answer; Recibo survives.
    void LimparResposta();
    void InicializarServico() override;
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    // Reads the answer into the fields; raises for an empty or unreadable one.
    void LerRetorno();
    QString LinhasLog(bool comMensagem) const;

    TNotasFiscais& notas_;
    std::unique_ptr<TRetConsReciDFe> retorno_;
};

// The receipt query that polls an accepted batch and applies the protocols to the documents.
class TNFeRetRecepcao : public TNFeConsultaReciboBase {
public:
    TNFeRetRecepcao(TFxNFe* owner, TNotasFiscais& notas);
    QString ClassName() const override { return QStringLiteral("TNFeRetRecepcao"); }
    // Also takes the previous answer's protocols back out of the matching documents.
    void Clear() override;
    // Polls while the batch is in processing (105), at most Tentativas + 1 queries; true when
    // at least one document is confirmed.
    bool Executar();

    QString Protocolo, ChaveNFe;

protected:
    bool TratarResposta() override;
    QString GerarMsgLog() override;
    QString GerarPrefixoArquivo() override;
    void FinalizarServico() override;

private:
    bool AplicarProtocolos();
};

// The stand-alone receipt query: the caller sets Recibo and runs it; true when the batch is
// processed (104). No protocol is applied; the answer's files take the time-stamp prefix.
class TNFeRecibo : public TNFeConsultaReciboBase {
public:
    TNFeRecibo(TFxNFe* owner, TNotasFiscais& notas);
    QString ClassName() const override { return QStringLiteral("TNFeRecibo"); }
    void Clear() override;

protected:
    bool TratarResposta() override;
    QString GerarMsgLog() override;
};

}  // namespace dfe::nfe
