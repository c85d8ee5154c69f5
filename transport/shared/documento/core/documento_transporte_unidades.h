#pragma once

#include <QString>

#include "dfe/codes/core/conversao.h"
#include "transport/shared/documento/core/documento_transporte_grupo.h"

// The transport and cargo units a carried document travels in, with their seals and the
// quantity apportioned to each. The CT-e keeps the quantity as a number, the MDF-e as a decimal:
// each family names the type.

namespace transport::documento {

// A cargo unit (container, ULD, pallet, ...).
template <typename Quantidade>
struct TUnidadeCarga {
    dfe::TUnidCarga tpUnidCarga = dfe::TUnidCarga::ucContainer;
    QString idUnidCarga;
    DFE_GRUPO(TListaDocumento<TLacre>, lacUnidCarga)
    Quantidade qtdRat{};
};

// A transport unit (tractor, trailer, wagon, ship, ...) and the cargo units it holds.
template <typename Quantidade>
struct TUnidadeTransporte {
    dfe::TUnidTransp tpUnidTransp = dfe::TUnidTransp::utRodoTracao;
    QString idUnidTransp;
    DFE_GRUPO(TListaDocumento<TLacre>, lacUnidTransp)
    DFE_GRUPO(TListaDocumento<TUnidadeCarga<Quantidade>>, infUnidCarga)
    Quantidade qtdRat{};
};

}  // namespace transport::documento
