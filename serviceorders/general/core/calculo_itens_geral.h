#pragma once

#include "platform/base/currency.h"

#include <QString>

namespace serviceorders {

using platform::base::Currency;

// What a product line comes to: gross (quantity x unit price), discount and net.
struct TValoresProdutoOSGeral {
    Currency Total;
    Currency Desconto;
    Currency Liquido;
};

// A product line: with TipoDesconto "V" (trimmed) the rate is the discount value, otherwise a
// percentage of the gross. Each result is rounded once to four decimals, half to even, from
// the exact products (the net from the unrounded gross).
TValoresProdutoOSGeral CalcularValoresProdutoOSGeral(const QString& TipoDesconto,
                                                     Currency Quantidade, Currency ValorUnitario,
                                                     Currency TaxaDesconto);
// A service line: quantity x unit price.
Currency CalcularTotalServicoOSGeral(Currency Quantidade, Currency ValorUnitario);
// Percentage / 100 x base when the percentage is above 0, else 0.
Currency ValorDoPercentual(Currency Percentual, Currency Base);

}  // namespace serviceorders
