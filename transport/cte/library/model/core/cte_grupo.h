#pragma once

#include "dfe/rtc/core/fx_object_list.h"
#include "platform/base/currency.h"
#include "platform/base/date_time.h"

// Conventions of the CT-e model: every group is a plain holder of values; decimals are
// Currency (four places), date-times TDateTime (0: not set). A group owns its sub-groups and
// lists for its whole life and hands them out by reference only (CTE_GRUPO), so that no two
// owners ever share one. Lists are the core's owning list: New and Add append an empty item,
// Items(i) reads one, SetItems(i, item) replaces one and frees the old, Count counts; an index
// outside 0..Count-1 raises std::out_of_range.

namespace transport::cte {

using platform::base::Currency;
using platform::base::TDateTime;

template <typename T>
using TListaCTe = dfe::TFxObjectList<T>;

// An owned sub-group or list of a group (the core's accessor); leaves the class public.
#define CTE_GRUPO(Tipo, nome) DFE_GRUPO(Tipo, nome)

}  // namespace transport::cte
