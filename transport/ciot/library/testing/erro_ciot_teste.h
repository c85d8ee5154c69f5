#pragma once

// The message of the error of type E that `f` raises; "<no raise>" when it raises none (an
// error of another type goes up to the test).

#include <QString>
#include <functional>

#include "dfe/base/core/dfe_exception.h"
#include "transport/testing/erro_transporte_teste.h"

namespace transport::ciot::testing {

template <class E = dfe::EFxException>
QString MensagemErro(const std::function<void()>& f) {
    return transport::teste::Erro<E>(f, QStringLiteral("<no raise>"));
}

}  // namespace transport::ciot::testing
