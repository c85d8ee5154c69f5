#pragma once

#include <QString>

#include "dfe/nfe/core/nfe_webservice_base.h"
#include "dfe/webservice/core/status_servico.h"

namespace dfe::nfe {

// The service status (consStatServ), the simplest NF-e service.
class TNFeStatusServico : public TNFeWebService, public TRespostaStatusServico {
public:
    explicit TNFeStatusServico(TFxNFe* owner);
    QString ClassName() const override { return QStringLiteral("TNFeStatusServico"); }
    void Clear() override;

    // Host of the shared Rio Grande do Sul server whose clock answers an hour ahead outside
    // daylight saving; empty (the default) turns the correction off.
    QString HostAjusteHorario;

protected:
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString GerarMsgLog() override;
};

}  // namespace dfe::nfe
