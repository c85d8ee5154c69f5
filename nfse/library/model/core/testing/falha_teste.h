#pragma once

#include <QString>
#include <functional>

#include "platform/base/erro.h"

// What the library's tests read of a call that may refuse: the message of its exception.

namespace nfse::library::teste {

// The message of the exception of type E the call raises, "(nada)" when it raises none; an
// exception of another type goes on.
template <class E = platform::base::EErro>
QString MensagemDaFalha(const std::function<void()>& f) {
    try {
        f();
    } catch (const E& e) {
        return e.Mensagem();
    }
    return QStringLiteral("(nada)");
}

}  // namespace nfse::library::teste
