#pragma once

#include <QString>

#include "platform/base/date_time.h"

namespace transport::mdfe {

// The procInfraSA group a situation-query answer can carry.
struct TProcInfraSA {
    QString nProtDTe;
    platform::base::TDateTime dhProt = 0;
};

}  // namespace transport::mdfe
