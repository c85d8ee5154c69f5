#pragma once
// Money and refusals as the NFS-e issuing tests write them (test support).

#include "platform/base/currency.h"
#include "platform/base/erro.h"

#include <QString>
#include <exception>
#include <functional>
#include <type_traits>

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

// A kind of refusal the tests tell apart: its class and how its text is written ("%1" stands for
// its message, e.g. "argument: %1").
template <class E>
struct TipoFalha {
    const char* formato;
};

// The text of `x` by the kind when it is of that kind.
template <class E>
bool EscreverFalha(const std::exception& x, TipoFalha<E> tipo, QString& texto) {
    const E* e = dynamic_cast<const E*>(&x);
    if (!e)
        return false;
    QString mensagem;
    if constexpr (std::is_base_of_v<platform::base::EErro, E>)
        mensagem = e->Mensagem();
    else
        mensagem = QString::fromUtf8(e->what());
    texto = QString::fromUtf8(tipo.formato).replace(QLatin1String("%1"), mensagem);
    return true;
}

// The text of the refusal f raises by the first of the kinds (in their order) it is of; empty
// when f raises none. A refusal of none of them passes on.
template <class... E>
QString FalhaPorTipo(const std::function<void()>& f, TipoFalha<E>... tipos) {
    try {
        f();
    } catch (const std::exception& x) {
        QString texto;
        if (!(EscreverFalha(x, tipos, texto) || ...))
            throw;
        return texto;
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
