#pragma once

#include <QString>
#include <memory>

#include "dfe/fields/core/leitor.h"
#include "transport/ciot/library/model/core/ciot.h"

// The reader of a CIOT service's answer: the e-Frete SOAP results, the ANTT JSON answers and
// the Pamcard key/value pairs become the result record TRetEnvio. A reader never raises: a failure
// gives false and keeps what was already stored; whether the operator accepted the request is
// RetEnvio().Sucesso. One reader serves one answer (the collections of the result are only added
// to).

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

    // Grupo := Arquivo, then the reader of the integrator; iNone gives false.
    bool LerXml();
    bool LerRetorno_eFrete();
    bool LerRetorno_ANTT();
    bool LerRetorno_Repom();  // reads nothing: false
    // The "return" group of key/value pairs; Codigo, Mensagem and Sucesso are set before the
    // operation's values, so a value that fails to convert keeps the operator's verdict.
    bool LerRetorno_Pamcard();

    // The pairs of a "return" group as elements named by their keys, in one pass; a dangling
    // key ends it, a self-closing value element is its key's empty value.
    static QString ConverterRetornoPamcard(const QString& grupo);

private:
    // The reading's verdict; false when it raised.
    template <class Leitura>
    static bool SemExcecao(Leitura&& ler) {
        try {
            return ler();
        } catch (...) {
            return false;
        }
    }

    std::unique_ptr<dfe::TLeitor> leitor_;
    std::unique_ptr<TRetEnvio> retEnvio_;
};

}  // namespace transport::ciot
