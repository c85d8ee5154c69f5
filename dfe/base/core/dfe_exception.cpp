#include "dfe/base/core/dfe_exception.h"

namespace dfe {

EFxException::EFxException(const QString& msg)
    : std::runtime_error(msg.toStdString()), message_(msg) {}

}  // namespace dfe
