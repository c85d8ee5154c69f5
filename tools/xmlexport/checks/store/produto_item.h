#pragma once

#include "platform/db/connection.h"

#include <QString>

namespace tools::xmlexport {

// The one product an XML item names: by its code (the product id, or with the company's
// reference option the product reference) and by barcode (cEAN, and cProd when it differs;
// "SEM GTIN" never looked up). Every id found counts once; none or more than one raises
// EExportadorXML "Produto ausente ou ambiguo para cProd=<cProd> e cEAN=<cEAN>".
qint64 LocalizarProduto(platform::db::Connection& conexao, const QString& cProd,
                        const QString& cEAN);

}  // namespace tools::xmlexport
