#pragma once

#include "platform/base/erro.h"

#include <QString>

#include <exception>
#include <type_traits>
#include <utility>

namespace transport::teste {

// The message of the error of kind E that `f` raises (the system's own text for an EErro, the
// exception's text otherwise); `semErro` when it raises none. Errors of another kind go up to
// the test.
template <class E = std::exception, class F>
QString Erro(F&& f, const QString& semErro) {
    try {
        f();
    } catch (const E& e) {
        if constexpr (std::is_base_of_v<platform::base::EErro, E>) {
            return e.Mensagem();
        } else {
            if (const auto* erro = dynamic_cast<const platform::base::EErro*>(&e))
                return erro->Mensagem();
            return QString::fromUtf8(e.what());
        }
    }
    return semErro;
}

// The same, empty when `f` raises none.
template <class E = std::exception, class F>
QString Erro(F&& f) {
    return Erro<E>(std::forward<F>(f), QString());
}

}  // namespace transport::teste
