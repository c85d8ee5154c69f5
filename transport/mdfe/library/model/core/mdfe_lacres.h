#pragma once

#include <QString>

#include "transport/mdfe/library/model/core/mdfe_grupo.h"

namespace transport::mdfe {

// A seal: of the manifest (lacres), of the road modal (lacRodo), of a transport or cargo unit.
using TlacresCollectionItem = documento::TLacre;
using TlacresCollection = TListaMDFe<TlacresCollectionItem>;

}  // namespace transport::mdfe
