#pragma once

#include "dfe/rtc/core/fx_object_list.h"
#include "platform/base/currency.h"
#include "platform/base/date_time.h"

// Conventions of the MDF-e model: every group is a plain holder of values; money, values and
// quantities are Currency (four places), latitude and longitude double, date-times TDateTime
// (0: not set). A group owns its sub-groups and lists for its whole life and hands them out by
// reference only (MDFE_GRUPO). Lists are the core's owning list: New and Add append an empty
// item and return it, Items(i) reads one, SetItems(i, item) replaces one and frees the old,
// Count counts, Clear frees every item; an index outside 0..Count-1 raises std::out_of_range.

namespace transport::mdfe {

using platform::base::Currency;
using platform::base::TDateTime;

template <typename T>
using TListaMDFe = dfe::TFxObjectList<T>;

// An owned sub-group or list of a group (the core's accessor); leaves the class public.
#define MDFE_GRUPO(Tipo, nome) DFE_GRUPO(Tipo, nome)

}  // namespace transport::mdfe
