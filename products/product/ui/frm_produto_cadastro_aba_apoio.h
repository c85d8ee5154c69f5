#pragma once

// Helpers the product sheet's translation units share.

#include <QString>
#include <QVariant>

namespace products::apoio_ficha_produto {

QString Digitos(const QString& texto);
QString TextoValor(const QVariant& v);
// The detail column shown as a currency (quantities included).
bool ColunaNumerica(const QString& campo);

}  // namespace products::apoio_ficha_produto
