#pragma once

#include "platform/base/erro.h"

namespace analytics {

// The analysis centre's refusals; each message is shown to the user as it is.
class EArgumentoAnalise : public platform::base::EErro {
public:
    using EErro::EErro;
};
class EOperacaoAnalise : public platform::base::EErro {
public:
    using EErro::EErro;
};
class EArgumentoAusenteAnalise : public platform::base::EErro {
public:
    using EErro::EErro;
};

}  // namespace analytics
