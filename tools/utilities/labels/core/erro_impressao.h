#pragma once

#include "platform/base/erro.h"

namespace tools::labels {

// A failure of the print dialog (settings missing, a template or layout that cannot be used,
// a port that cannot be opened or written), shown by the standard error box.
class EImpressoraErro : public platform::base::EErro {
public:
    using EErro::EErro;
};

}  // namespace tools::labels
