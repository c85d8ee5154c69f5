/*
 * Computes an order's line amounts in fixed-point integers. Raw values are multiplied in 128 bits,
 * and MeioParaPar divides the surplus scale out in a single rounding. Service totals rely on
 * Currency's own multiplication instead.
 */
#include "serviceorders/general/core/calculo_itens_geral.h"

#include <limits>
#include <stdexcept>

namespace serviceorders {

namespace {

// num / den rounded half to even (den > 0), as a Currency raw value.
Currency MeioParaPar(__int128 num, __int128 den) {
    __int128 q = num / den;
    __int128 r = num % den;
    // Division truncates toward zero, so a negative remainder is first turned into floor form: -5
    // / 2 gives q -2, r -1, then q -3, r 1, and the tie moves odd -3 to -2.
    if (r < 0) {
        r += den;
        q -= 1;
    }
    if (r * 2 > den || (r * 2 == den && (q & 1) != 0))
        q += 1;
    if (q > std::numeric_limits<std::int64_t>::max() ||
        q < std::numeric_limits<std::int64_t>::min())
        throw std::overflow_error("Currency: value out of range");
    return Currency::FromRaw(static_cast<std::int64_t>(q));
}

constexpr __int128 kEscala = Currency::kScale;

}  // namespace

TValoresProdutoOSGeral CalcularValoresProdutoOSGeral(const QString& TipoDesconto,
                                                     Currency Quantidade, Currency ValorUnitario,
                                                     Currency TaxaDesconto) {
    // The gross at eight decimals, exact.
    const __int128 bruto = static_cast<__int128>(Quantidade.Raw()) * ValorUnitario.Raw();
    TValoresProdutoOSGeral v;
    v.Total = MeioParaPar(bruto, kEscala);
    if (TipoDesconto.trimmed() == QStringLiteral("V"))
        v.Desconto = TaxaDesconto;
    else
        v.Desconto = MeioParaPar(bruto * TaxaDesconto.Raw(), kEscala * kEscala * 100);
    // The discount is scaled back up to match the gross. For 1.5 x 0.0001 at 100%, 15000 - 2 x
    // 10000 = -5000, a tie that rounds to 0.
    v.Liquido = MeioParaPar(bruto - static_cast<__int128>(v.Desconto.Raw()) * kEscala, kEscala);
    return v;
}

Currency CalcularTotalServicoOSGeral(Currency Quantidade, Currency ValorUnitario) {
    return Quantidade * ValorUnitario;
}

Currency ValorDoPercentual(Currency Percentual, Currency Base) {
    if (Percentual <= Currency())
        return Currency();
    return MeioParaPar(static_cast<__int128>(Percentual.Raw()) * Base.Raw(), kEscala * 100);
}

}  // namespace serviceorders
