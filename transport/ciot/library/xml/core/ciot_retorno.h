#pragma once

#include <QString>
#include <memory>

#include "dfe/fields/core/leitor.h"
#include "transport/ciot/library/model/core/ciot.h"

// The reader of a CIOT service's answer: the e-Frete SOAP results and the ANTT JSON answers
// become the result record TRetEnvio. A reader never raises: a failure gives false and keeps
// what was already stored; whether the operator accepted the request is RetEnvio().Sucesso.
// One reader serves one answer (the collections of the result are only added to).

namespace transport::ciot {

class TRetornoEnvio {
public:
    TRetornoEnvio();
    ~TRetornoEnvio();
    TRetornoEnvio(const TRetornoEnvio&) = delete;
    TRetornoEnvio& operator=(const TRetornoEnvio&) = delete;

    dfe::TLeitor& Leitor() { return *leitor_; }
    TRetEnvio& RetEnvio() { return *retEnvio_; }
    const TRetEnvio& RetEnvio() const { return *retEnvio_; }

    TCIOTIntegradora Integradora = TCIOTIntegradora::iNone;
    TpOperacao Operacao = TpOperacao::opLogin;

    // Grupo := Arquivo, then the reader of the integrator. The Pamcard answers have a reader
    // of their own; here they, REPOM and iNone give false.
    bool LerXml();
    bool LerRetorno_eFrete();
    bool LerRetorno_ANTT();
    bool LerRetorno_Repom();

private:
    std::unique_ptr<dfe::TLeitor> leitor_;
    std::unique_ptr<TRetEnvio> retEnvio_;
};

}  // namespace transport::ciot
