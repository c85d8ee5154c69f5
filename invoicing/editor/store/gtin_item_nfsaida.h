#pragma once

#include <QString>

namespace products {
class IModuloGTIN;
}

// The GTIN check of an outgoing note's item at its save, once per product: a product whose
// first barcode is not validated yet is queried at the tax authorities' GTIN registry through
// the NF-e module; the registry's success with the product's NCM and the item's CEST marks it
// validated, so that later saves skip the query.
namespace invoicing {

// The information text to show ("Ocorreu o seguinte erro ao consultar o GTIN na SEFAZ:" ...),
// empty when there is nothing to show. Without a module, or a product already validated or
// without barcode, nothing is queried. Never raises for the query: the save goes on.
QString ValidarGTINItemNFSaida(int produto, const QString& cestItem, products::IModuloGTIN* modulo);

inline const QString kTituloLogGTINItemNFSaida =
    QString::fromUtf8("Consulta de GTIN - Emissão Nota Fiscal - Item");

}  // namespace invoicing
