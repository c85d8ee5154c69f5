#pragma once
// Money and refusals as the NFS-e issuing tests write them (test support).

#include "platform/base/currency.h"
#include "platform/base/erro.h"

#include <QString>
#include <functional>

namespace nfse::teste {

// A money value from its text ("1234.56").
inline platform::base::Currency M(const char* texto) {
    return *platform::base::Currency::Parse(QString::fromLatin1(texto));
}

// The message of the refusal (of the kind E) that f raises; empty when f raises none.
template <class E = platform::base::EErro>
QString Falha(const std::function<void()>& f) {
    try {
        f();
    } catch (const E& e) {
        return e.Mensagem();
    }
    return {};
}

// A copy of the value with one change made.
template <class T>
T Com(T AValor, const std::function<void(T&)>& AMudanca) {
    AMudanca(AValor);
    return AValor;
}

// A case of a check: its name, the value checked and the refusal's message (empty when the
// value passes).
template <class T>
struct CasoConferencia {
    const char* nome;
    T valor;
    QString mensagem;
};

}  // namespace nfse::teste
