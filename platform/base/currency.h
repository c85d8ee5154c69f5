#pragma once

#include <QMetaType>
#include <QString>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace platform::base {

// Money: a 64-bit integer scaled by 10,000 (four decimals), as the Delphi Currency type.
// Every conversion that loses precision names its rounding rule.
class Currency {
public:
    static constexpr std::int64_t kScale = 10000;

    constexpr Currency() = default;
    static constexpr Currency FromRaw(std::int64_t raw) { return Currency(raw); }
    // Raises std::overflow_error when the value does not fit (as every operation below).
    static constexpr Currency FromInt(std::int64_t units) {
        std::int64_t raw = 0;
        if (__builtin_mul_overflow(units, kScale, &raw)) {
            throw std::overflow_error("Currency: value out of range");
        }
        return Currency(raw);
    }
    // Nearest value with four decimals, ties to even (what Delphi does when a float is
    // assigned to a Currency).
    static Currency FromDoubleBankers(double value);
    // "1234,56", "1.234,56", "-0.5", "12" ... Both "." and "," count as the decimal
    // separator; only the last one is, the others are dropped. More than four decimals
    // round half to even. Empty, not a number or out of range gives nullopt.
    static std::optional<Currency> Parse(const QString& text);

    constexpr std::int64_t Raw() const { return raw_; }
    double ToDouble() const { return static_cast<double>(raw_) / kScale; }
    // Plain text with the given decimals (rounded half away from zero) and separator,
    // without thousands separators: "-1234,50".
    QString ToString(int decimals = 2, QChar decimalSeparator = QChar(',')) const;

    // Rounding to 0..4 decimals.
    Currency RoundHalfEven(int decimals) const;  // Delphi's banker's rounding
    Currency RoundHalfAwayFromZero(int decimals) const;
    Currency RoundAbnt5891(int decimals) const;  // ABNT NBR 5891
    Currency Truncate(int decimals) const;

    constexpr Currency operator-() const { return Currency(0) - *this; }
    constexpr Currency operator+(Currency o) const {
        std::int64_t raw = 0;
        if (__builtin_add_overflow(raw_, o.raw_, &raw)) {
            throw std::overflow_error("Currency: value out of range");
        }
        return Currency(raw);
    }
    constexpr Currency operator-(Currency o) const {
        std::int64_t raw = 0;
        if (__builtin_sub_overflow(raw_, o.raw_, &raw)) {
            throw std::overflow_error("Currency: value out of range");
        }
        return Currency(raw);
    }
    Currency& operator+=(Currency o) { return *this = *this + o; }
    Currency& operator-=(Currency o) { return *this = *this - o; }
    // Products and quotients are exact before the final rounding to four decimals, which
    // is half to even as in Delphi.
    Currency operator*(Currency o) const;
    Currency operator*(std::int64_t factor) const;
    Currency operator/(Currency o) const;  // division by zero raises std::domain_error
    Currency operator/(std::int64_t divisor) const;

    constexpr auto operator<=>(const Currency&) const = default;
    constexpr bool IsZero() const { return raw_ == 0; }

private:
    constexpr explicit Currency(std::int64_t raw) : raw_(raw) {}
    std::int64_t raw_ = 0;
};

}  // namespace platform::base

Q_DECLARE_METATYPE(platform::base::Currency)
