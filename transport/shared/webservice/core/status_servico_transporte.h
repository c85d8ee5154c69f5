#pragma once

#include <QString>
#include <exception>

#include "dfe/webservice/core/dfe_comum.h"
#include "dfe/webservice/core/dfe_webservice.h"
#include "dfe/webservice/core/status_servico.h"

// What the service-status requests of the transport documents (CT-e, MDF-e) share on a family's
// request frame (Base): the call's status, layout and files, the reading of retConsStatServ
// with its status, message, log lines and error text. The family's description F names:
//   kStatus, kLayout        the request's status and layout
//   kSigla                  the document's name in the answer ("CTe")
//   kResultado              the SOAP body's element of the answer
//   AjustarResposta(texto)  the answer's text made readable as retConsStatServX
//   EmOperacao(cStat)       whether the status says the service is in operation
// The family's class keeps its service, address and request.

namespace transport::webservice {

template <class Base, class F>
class TStatusServicoTransporte : public Base, public dfe::TRespostaStatusServico {
public:
    template <class Componente>
    explicit TStatusServicoTransporte(Componente* owner) : Base(owner, F::kStatus, F::kLayout) {
        Clear();
    }
    void Clear() override {
        Base::Clear();
        this->NomearArquivos("ped-sta", "sta");
        LimparStatus(this->FPConfiguracoes);
    }

protected:
    bool TratarResposta() override {
        this->FPRetWS =
            dfe::ExtrairConteudoResposta(this->FPRetornoWS, QString::fromLatin1(F::kResultado));
        F::AjustarResposta(this->FPRetWS);
        this->VerificarSemResposta();
        dfe::TRetConsStatServ ret{QString::fromLatin1(F::kSigla)};
        this->LerRetornoDoServico(ret);
        LerStatus(ret, this->ConfiguracoesFamilia());
        this->FPMsg = MsgStatus();
        return F::EmOperacao(cStat);
    }
    QString GerarMsgLog() override { return MsgLogStatus(); }
    QString GerarMsgErro(const std::exception&) override { return MsgErroStatus(); }
};

}  // namespace transport::webservice
