#pragma once

// The message of the error of type E that `f` raises; "<no raise>" when it raises none (an
// error of another type goes up to the test).

#include <QString>
#include <functional>

#include "dfe/base/core/dfe_exception.h"

namespace transport::ciot::testing {

template <class E = dfe::EFxException>
QString MensagemErro(const std::function<void()>& f) {
    try {
        f();
    } catch (const E& e) {
        return e.Mensagem();
    }
    return QStringLiteral("<no raise>");
}

}  // namespace transport::ciot::testing
