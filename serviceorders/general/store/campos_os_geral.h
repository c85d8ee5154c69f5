#pragma once

#include "serviceorders/general/core/rascunho_os_geral.h"

#include <QVariant>
#include <type_traits>
#include <variant>

namespace serviceorders {

// A money value as a memory table holds it (Currency, text or number); null gives 0.
inline Currency MoedaDoValorOSGeral(const QVariant& v) {
    if (v.isNull() || !v.isValid())
        return Currency();
    if (v.metaType() == QMetaType::fromType<Currency>())
        return v.value<Currency>();
    if (v.metaType().id() == QMetaType::QString)
        return Currency::Parse(v.toString()).value_or(Currency());
    return Currency::FromDoubleBankers(v.toDouble());
}

// Where a column's value lives in an order record; none for a column the record does not carry
// (the order's key on a detail row, or a value worked out when written).
template <class T>
using MembroOSGeral = std::variant<std::monostate, int T::*, qint64 T::*, QString T::*,
                                   Currency T::*, TDateTime T::*>;

// Reads one column into the record's field by the field's type, through a reader that gives
// Inteiro, Inteiro64, Texto, Moeda, DataHora and Hora; a moment is a time of day when `hora`.
template <class T, class Leitor>
void LerMembroOSGeral(const Leitor& l, const char* campo, const MembroOSGeral<T>& membro, bool hora,
                      T& r) {
    std::visit(
        [&](auto m) {
            using M = decltype(m);
            if constexpr (std::is_same_v<M, int T::*>)
                r.*m = l.Inteiro(campo);
            else if constexpr (std::is_same_v<M, qint64 T::*>)
                r.*m = l.Inteiro64(campo);
            else if constexpr (std::is_same_v<M, QString T::*>)
                r.*m = l.Texto(campo);
            else if constexpr (std::is_same_v<M, Currency T::*>)
                r.*m = l.Moeda(campo);
            else if constexpr (std::is_same_v<M, TDateTime T::*>)
                r.*m = hora ? l.Hora(campo) : l.DataHora(campo);
        },
        membro);
}

}  // namespace serviceorders
