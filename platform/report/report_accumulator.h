/*
 * Keeps the running value of an aggregate as rows arrive. Add takes one value per call and widens
 * the kind of total when the values demand it; Value turns the state into the result the
 * definition asks for, and may be read between additions. The caller picks the field's value and
 * must set the definition first, since both methods dereference it.
 */
#pragma once

// Internal to the report engine: the running value of a total while the bands print.

#include <QVariant>
#include <vector>

#include "platform/report/display_format.h"
#include "platform/report/report_dataset.h"
#include "platform/report/report_definition.h"

namespace platform::report::detail {

// Running value of one aggregate.
struct Accumulator {
    const Aggregate* definition = nullptr;
    const ReportDataset* dataset = nullptr;
    int field = -1;
    qlonglong count = 0;
    // Tells which of integer, money and real holds the current total; the other two may be out of
    // date. It moves from Integer to Money or Real and from Money to Real, not back.
    enum class Kind { None, Integer, Money, Real } kind = Kind::None;
    qlonglong integer = 0;
    Currency money;
    double real = 0;
    QVariant min, max;

    void Add(const QVariant& v) {
        // Comes before the null test, because Count includes rows whose value is null while the
        // other kinds skip them.
        if (definition->kind == AggregateKind::Count) {
            ++count;
            return;
        }
        if (v.isNull() || !v.isValid()) {
            return;
        }
        ++count;
        if (definition->kind == AggregateKind::Min || definition->kind == AggregateKind::Max) {
            QVariant& slot = definition->kind == AggregateKind::Min ? min : max;
            // The first value fills the empty slot. Ties and values that cannot be ordered keep
            // the earlier one.
            const bool better =
                !slot.isValid() ||
                (IsNumericValue(v) && IsNumericValue(slot)
                     ? (definition->kind == AggregateKind::Min
                            ? NumericValue(v) < NumericValue(slot)
                            : NumericValue(v) > NumericValue(slot))
                     : (definition->kind == AggregateKind::Min
                            ? QVariant::compare(v, slot) == QPartialOrdering::Less
                            : QVariant::compare(v, slot) == QPartialOrdering::Greater));
            if (better) {
                slot = v;
            }
            return;
        }
        if (v.metaType() == QMetaType::fromType<Currency>()) {
            if (kind == Kind::Real) {
                real += v.value<Currency>().ToDouble();
            } else {
                if (kind == Kind::Integer) {
                    // Carries the integers summed so far into the money total. For example 2, then
                    // Currency 1.50, then the double 0.25 gives integer 2, money 3.50 and finally
                    // real 3.75.
                    money = Currency::FromInt(integer);
                }
                kind = Kind::Money;
                money += v.value<Currency>();
            }
        } else if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) {
            if (kind == Kind::Money) {
                real = money.ToDouble();
            } else if (kind == Kind::Integer) {
                real = static_cast<double>(integer);
            }
            kind = Kind::Real;
            real += v.toDouble();
        } else {
            // Other types are added as integers; a value Qt cannot convert adds 0.
            const qlonglong n = v.toLongLong();
            if (kind == Kind::Money) {
                money += Currency::FromInt(n);
            } else if (kind == Kind::Real) {
                real += static_cast<double>(n);
            } else {
                kind = Kind::Integer;
                integer += n;
            }
        }
    }

    // With nothing added the kind is still None and the sum is the integer 0, not a null value.
    QVariant Sum() const {
        switch (kind) {
            case Kind::Money:
                return QVariant::fromValue(money);
            case Kind::Real:
                return real;
            default:
                return integer;
        }
    }

    QVariant Value() const {
        switch (definition->kind) {
            case AggregateKind::Count:
                return count;
            case AggregateKind::Sum:
                return Sum();
            case AggregateKind::Min:
                return min;
            case AggregateKind::Max:
                return max;
            case AggregateKind::Average:
                // Avoids dividing by zero when no value was added; Min and Max return an invalid
                // QVariant in that case.
                if (count == 0) {
                    return 0.0;
                }
                if (kind == Kind::Money) {
                    return QVariant::fromValue(money / count);
                }
                // Integers are divided as doubles, so 1 and 2 average 1.5.
                return (kind == Kind::Real ? real : static_cast<double>(integer)) /
                       static_cast<double>(count);
        }
        return {};
    }
};

// Accumulators are held by value, so a copied Scope has its own running totals.
struct Scope {
    std::vector<Accumulator> accumulators;
};

}  // namespace platform::report::detail
