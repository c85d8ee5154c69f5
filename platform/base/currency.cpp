/*
 * Does money arithmetic on a 64-bit count of ten-thousandths, so 1.5 is held as 15000. Products
 * and quotients are worked out in 128 bits, rounded, and narrowed through Checked, which throws
 * when the result does not fit. Parsing reports bad or oversized text with an empty optional
 * instead.
 */
#include "platform/base/currency.h"

#include "platform/base/exact_numeric.h"

#include <QRegularExpression>
#include <cmath>
#include <stdexcept>

namespace platform::base {
namespace {

using i128 = __int128;

constexpr std::int64_t kPow10[] = {1, 10, 100, 1000, 10000};

// Divides with the quotient rounded half to even.
i128 DivHalfEven(i128 num, i128 den) {
    // Moves the sign to the numerator, as the comparisons below need a positive divisor.
    if (den < 0) {
        num = -num;
        den = -den;
    }
    i128 q = num / den;
    i128 r = num % den;
    i128 twice = (r < 0 ? -r : r) * 2;
    // C++ division truncates toward zero, so q moves away from zero when the remainder exceeds
    // half, or equals half with q odd: 25/10 stays 2, 35/10 becomes 4 and -35/10 becomes -4.
    if (twice > den || (twice == den && (q % 2 != 0))) {
        q += (num < 0) ? -1 : 1;
    }
    return q;
}

// Gives the raw units in one step of the last kept decimal: 100 for two decimals, 1 for four.
std::int64_t StepFor(int decimals) {
    if (decimals < 0 || decimals > 4) {
        throw std::out_of_range("Currency: decimals must be 0..4");
    }
    return kPow10[4 - decimals];
}

std::int64_t Checked(i128 v) {
    if (v > INT64_MAX || v < INT64_MIN) {
        throw std::overflow_error("Currency: value out of range");
    }
    return static_cast<std::int64_t>(v);
}

}  // namespace

Currency Currency::FromDoubleBankers(double value) {
    double scaled = value * kScale;
    // The limit lies just below the 64-bit maximum of about 9.223e18, so the cast below is
    // defined; NaN and infinity fail the first test.
    if (!std::isfinite(scaled) || std::fabs(scaled) > 9.2e18) {
        throw std::overflow_error("Currency: value out of range");
    }
    // nearbyint uses the current rounding mode, round-to-nearest-even by default.
    return Currency(static_cast<std::int64_t>(std::nearbyint(scaled)));
}

// The last point or comma is the decimal separator and earlier ones are dropped: "1.234,56" gives
// 1234.56, but "1.234" gives 1.234. Either side of the separator may be empty, not both.
std::optional<Currency> Currency::Parse(const QString& input) {
    QString text = input.trimmed();
    if (text.isEmpty()) {
        return std::nullopt;
    }
    bool negative = false;
    if (text.startsWith('-') || text.startsWith('+')) {
        negative = text.startsWith('-');
        text.remove(0, 1);
    }
    int lastSep = std::max(text.lastIndexOf('.'), text.lastIndexOf(','));
    QString intPart = lastSep < 0 ? text : text.left(lastSep);
    QString fracPart = lastSep < 0 ? QString() : text.mid(lastSep + 1);
    intPart.remove('.').remove(',');
    // Leading zeros go first so they do not count toward the 15-digit limit.
    while (intPart.size() > 1 && intPart.startsWith('0')) {
        intPart.remove(0, 1);
    }
    if (intPart.isEmpty() && fracPart.isEmpty()) {
        return std::nullopt;
    }
    for (QChar c : intPart + fracPart) {
        // isDigit also accepts digits of other scripts; the second test leaves 0 to 9.
        if (!c.isDigit() || c.unicode() > '9') {
            return std::nullopt;
        }
    }
    if (intPart.size() > 15) {
        return std::nullopt;
    }
    i128 units = intPart.isEmpty() ? 0 : intPart.toLongLong();
    i128 frac = 0;
    i128 fracScale = 1;
    // Thirty decimals decide the rounding; a non-zero digit further on still breaks a tie.
    constexpr int kKeptDecimals = 30;
    for (qsizetype i = 0; i < fracPart.size(); ++i) {
        if (i == kKeptDecimals) {
            const bool rest = fracPart.mid(i).contains(QRegularExpression("[1-9]"));
            frac = frac * 10 + (rest ? 1 : 0);
            fracScale *= 10;
            break;
        }
        frac = frac * 10 + (fracPart.at(i).unicode() - '0');
        fracScale *= 10;
    }
    // "0,00005" is half a raw unit and rounds to 0; "0,00015" is one and a half and rounds to 2.
    i128 raw = units * kScale + DivHalfEven(frac * kScale, fracScale);
    if (negative) {
        raw = -raw;
    }
    // Still needed after the digit limit: fifteen nines times 10000 exceeds 64 bits.
    if (raw > INT64_MAX || raw < INT64_MIN) {
        return std::nullopt;
    }
    return Currency(static_cast<std::int64_t>(raw));
}

QString Currency::ToString(int decimals, QChar decimalSeparator) const {
    std::int64_t step = StepFor(decimals);
    // Ties go away from zero, unlike RoundHalfEven: 1.005 with two decimals prints as 1.01, not
    // 1.00.
    i128 rounded = DivideHalfAwayFromZero(i128(raw_), i128(step));  // in units of 10^-decimals
    // Taken after rounding, so -0.001 with two decimals prints without a minus sign.
    bool negative = rounded < 0;
    i128 absv = negative ? -rounded : rounded;
    std::int64_t div = kPow10[decimals];
    QString result = QString::number(static_cast<qint64>(absv / div));
    if (decimals > 0) {
        result += decimalSeparator;
        // Padding keeps inner zeros: 1.05 leaves 5, written as "05".
        result += QString::number(static_cast<qint64>(absv % div)).rightJustified(decimals, '0');
    }
    return negative ? "-" + result : result;
}

Currency Currency::RoundHalfEven(int decimals) const {
    std::int64_t step = StepFor(decimals);
    return Currency(Checked(DivHalfEven(raw_, step) * step));
}

Currency Currency::RoundHalfAwayFromZero(int decimals) const {
    std::int64_t step = StepFor(decimals);
    return Currency(Checked(DivideHalfAwayFromZero(i128(raw_), i128(step)) * step));
}

// ABNT NBR 5891: when the first dropped digit is below 5 the kept digits stay; above 5,
// or 5 followed by any non-zero digit, the last kept digit goes up; exactly 5 followed by
// zeros rounds to make the last kept digit even.
Currency Currency::RoundAbnt5891(int decimals) const {
    return RoundHalfEven(decimals);
}

Currency Currency::Truncate(int decimals) const {
    std::int64_t step = StepFor(decimals);
    // Cuts toward zero, so -1.29 to one decimal is -1.2; the magnitude cannot grow, hence no range
    // check.
    return Currency((raw_ / step) * step);
}

Currency Currency::operator*(Currency o) const {
    // The raw product carries the scale twice, so one is divided out: 1.5 * 0.3333 gives 4999.5
    // units, rounded to 5000, or 0.5.
    return Currency(Checked(DivHalfEven(i128(raw_) * o.raw_, kScale)));
}

Currency Currency::operator*(std::int64_t factor) const {
    return Currency(Checked(i128(raw_) * factor));
}

Currency Currency::operator/(Currency o) const {
    if (o.raw_ == 0) {
        throw std::domain_error("Currency: division by zero");
    }
    // Scaling the numerator first keeps four decimals: 1 / 3 gives 3333 units.
    return Currency(Checked(DivHalfEven(i128(raw_) * kScale, o.raw_)));
}

Currency Currency::operator/(std::int64_t divisor) const {
    if (divisor == 0) {
        throw std::domain_error("Currency: division by zero");
    }
    // The divisor is a plain integer, so no scaling is needed: 0.0005 / 2 is 2.5 units, rounded to
    // 2.
    return Currency(Checked(DivHalfEven(raw_, divisor)));
}

}  // namespace platform::base
