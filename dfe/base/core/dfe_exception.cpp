/*
 * Hands the message on to EErro, which keeps it.
 */
#include "dfe/base/core/dfe_exception.h"

namespace dfe {

EFxException::EFxException(const QString& msg) : EErro(msg) {}

}  // namespace dfe
