#pragma once

#include "dfe/rtc/core/fx_object_list.h"
#include "platform/base/currency.h"
#include "platform/base/date_time.h"

// Conventions of the transport document models: every group is a plain holder of values;
// decimals are Currency (four places), date-times TDateTime (0: not set). A group owns its
// sub-groups and lists for its whole life and hands them out by reference only (the core's
// DFE_GRUPO), so that no two owners ever share one. Lists are the core's owning list: New and Add
// append an empty item and return it, Items(i) reads one, SetItems(i, item) replaces one and
// frees the old, Count counts, Clear frees every item; an index outside 0..Count-1 raises
// std::out_of_range.

namespace transport {

using platform::base::Currency;
using platform::base::TDateTime;

namespace documento {

template <typename T>
using TListaDocumento = dfe::TFxObjectList<T>;

}  // namespace documento
}  // namespace transport
