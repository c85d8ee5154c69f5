/*
 * Turns a barcode into an "S" or "N" flag, trimming it first, so one made only of spaces counts as
 * empty.
 */
#include "invoicing/filling/core/leitura_preenchimento_nfe.h"

#include "platform/fxutil/gtin.h"

namespace invoicing {

QString PrefixoGTINValidoNFe(const QString& codigoBarra) {
    const QString codigo = codigoBarra.trimmed();
    if (codigo.isEmpty())
        return QStringLiteral("S");
    return platform::fxutil::ValidarPrefixoGTIN(codigo) ? QStringLiteral("S") : QStringLiteral("N");
}

}  // namespace invoicing
