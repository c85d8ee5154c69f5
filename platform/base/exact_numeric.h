#pragma once

#include <cstdint>

namespace platform::base {

// Quotients of scaled integers as the database engine forms them for exact numerics
// (numeric, decimal): a division keeps the scale of its operands and drops the rest toward
// zero; a value assigned to a column of fewer decimals is rounded half away from zero.
// The divisor must not be zero (nor, on 64-bit values, -1 under the smallest value).

constexpr __int128 DivideTowardZero(__int128 num, __int128 den) {
    return num / den;
}

constexpr __int128 DivideHalfAwayFromZero(__int128 num, __int128 den) {
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const __int128 q = num / den;
    const __int128 r = num % den;
    return (r < 0 ? -r : r) * 2 >= den ? q + (num < 0 ? -1 : 1) : q;
}

// The same on 64-bit values.
constexpr std::int64_t DivideTowardZero(std::int64_t num, std::int64_t den) {
    return num / den;
}

constexpr std::int64_t DivideHalfAwayFromZero(std::int64_t num, std::int64_t den) {
    return static_cast<std::int64_t>(
        DivideHalfAwayFromZero(static_cast<__int128>(num), static_cast<__int128>(den)));
}

}  // namespace platform::base
