#pragma once

#include "platform/base/currency.h"

#include <QVector>

namespace products {

// An item of a stock document: a product and its quantity (a production order's component, a
// butcher routine's cut).
struct TItemDocumento {
    int Produto = 0;
    platform::base::Currency Quantidade;
};

}  // namespace products
