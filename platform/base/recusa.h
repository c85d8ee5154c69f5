#pragma once

#include "platform/base/erro.h"

namespace platform::base {

// A request of the user refused, with the text to show him: a rule not met, a record not
// available, a choice missing. Not a failure of the database nor a wrong argument of a
// caller; windows catch it by this name to show its Mensagem() as a warning.
class ERecusa : public EErro {
public:
    using EErro::EErro;
};

}  // namespace platform::base
