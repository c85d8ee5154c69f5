#pragma once

#include <QString>
#include <cstdint>
#include <memory>

#include "dfe/nfe/core/nfe_webservice_base.h"
#include "dfe/nfe/events/core/env_evento.h"
#include "dfe/nfe/events/core/ret_env_evento.h"

namespace dfe::nfe {

// Sends the component's event batch: routed by its first event, every event signed and checked
// against its own detail schema, each result matched to its event and, for a registered one,
// the processed event built and saved.
class TNFeEnvEvento : public TNFeWebService {
public:
    TNFeEnvEvento(TFxNFe* owner, TEventoNFe& evento);
    QString ClassName() const override { return QStringLiteral("TNFeEnvEvento"); }
    void Clear() override;

    std::int64_t idLote = 0;
    int cStat = 0;
    QString xMotivo;
    TFxTipoAmbiente TpAmb = TFxTipoAmbiente::taProducao;
    TRetEventoNFe& EventoRetorno() { return *retorno_; }

protected:
    void DefinirURL() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString GerarMsgLog() override;
    QString GerarPrefixoArquivo() override;

private:
    TEventoNFe& evento_;
    std::unique_ptr<TRetEventoNFe> retorno_;
};

}  // namespace dfe::nfe
