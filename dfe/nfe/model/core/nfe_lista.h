#pragma once

#include "dfe/rtc/core/fx_object_list.h"
#include "dfe/rtc/core/rtc_grupo.h"

namespace dfe::nfe {

// Every group of the NF-e model is a plain value: Assign copies every field, sub-groups and
// lists included, so that the copy and the source share nothing; == compares field by field.
template <typename T>
using TGrupoNFe = TRtcGrupo<T>;

// The lists of the model own their entries (the core's owning list): New and Add append a
// fresh entry with its defaults, Items outside 0..Count-1 raises std::out_of_range and changes
// nothing, Assign (and copying) replaces the entries by copies of the source's.
template <typename T>
class TListaNFe : public TFxObjectList<T> {
public:
    bool operator==(const TListaNFe&) const = default;
};

}  // namespace dfe::nfe
