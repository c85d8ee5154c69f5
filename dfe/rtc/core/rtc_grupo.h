#pragma once

#include "platform/base/currency.h"
#include "platform/base/date_time.h"

namespace dfe {

// Every decimal of the tax-reform groups is a Currency: the layouts give none of them more
// than four decimals, so amounts, rates and quantities are held exactly; the writer rounds
// amounts to two decimals as it writes them.
using platform::base::Currency;
using platform::base::TDateTime;

// Common behaviour of the tax-reform groups, which are plain data holders: Assign copies
// every field of a group of the same class (sub-groups and lists included, so that the two
// share nothing afterwards) and Vazio tells an untouched group, which stands for a group that
// is absent from the document, from one that carries something.
template <typename T>
class TRtcGrupo {
public:
    void Assign(const T& source) {
        if (static_cast<const void*>(&source) != static_cast<const void*>(this))
            static_cast<T&>(*this) = source;
    }
    // Every number 0, every text empty, every date 0, every enumeration at its first member
    // and every list empty, sub-groups included.
    bool Vazio() const { return static_cast<const T&>(*this) == T{}; }

    bool operator==(const TRtcGrupo&) const = default;
};

}  // namespace dfe
