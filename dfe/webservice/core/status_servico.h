#pragma once

#include <QDateTime>
#include <QString>

#include "dfe/codes/core/conversao.h"

// What the families' service-status requests (consStatServ) keep of the answer, how they fill
// it and how they log it: the same fields, the same lines.

namespace dfe {

class TConfiguracoes;
class TRetConsStatServ;

class TRespostaStatusServico {
public:
    QString versao;
    TFxTipoAmbiente tpAmb = TFxTipoAmbiente::taProducao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    int cUF = 0;
    QDateTime dhRecbto;
    int TMed = 0;
    QDateTime dhRetorno;
    QString xObs;

protected:
    // The fields emptied; the environment and state as configured (when there are settings).
    void LimparStatus(const TConfiguracoes* configuracoes);
    // The answer's fields; with AjustaAguardaConsultaRet the answer's mean time becomes the
    // wait before a receipt query.
    void LerStatus(const TRetConsStatServ& ret, TConfiguracoes& configuracoes);
    // xMotivo and xObs, as the request's message.
    QString MsgStatus() const;
    QString MsgLogStatus() const;
    static QString MsgErroStatus();
};

}  // namespace dfe
