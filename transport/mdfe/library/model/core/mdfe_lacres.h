#pragma once

#include <QString>

#include "transport/mdfe/library/model/core/mdfe_grupo.h"

namespace transport::mdfe {

// A seal: of the manifest (lacres), of the road modal (lacRodo), of a transport or cargo unit.
struct TlacresCollectionItem {
    QString nLacre;
};
using TlacresCollection = TListaMDFe<TlacresCollectionItem>;

}  // namespace transport::mdfe
