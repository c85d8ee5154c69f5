#pragma once

#include "platform/base/date_time.h"

#include <QString>
#include <QVariant>

namespace platform::db {
class Field;
}

namespace serviceorders {

using platform::base::TDateTime;

// Date-times cross the database as text with Firebird's own four decimals of a second, so that
// a stored moment comes back as the same TDateTime (the layer's QDateTime keeps milliseconds
// only, and a travel leg is keyed by its exact start).

// The select expression of a timestamp or time column read as text ("D.DT_INICIO" ...).
QString LeituraDataHora(const QString& coluna);
QString LeituraHora(const QString& coluna);
// The statement text of a timestamp parameter given as text, and of a time of day taken from
// one.
QString ParametroDataHoraSQL(const QString& parametro);
QString ParametroHoraSQL(const QString& parametro);

// The value of a timestamp parameter: null for 0 or less (no date), else the exact text.
QVariant ValorDataHora(TDateTime valor);
// The same for a value always written (a time of day: only its fraction counts).
QVariant ValorDataHoraSempre(TDateTime valor);

// A column read by LeituraDataHora / LeituraHora; null gives 0.
TDateTime DataHoraDoCampo(const platform::db::Field& campo);
TDateTime HoraDoCampo(const platform::db::Field& campo);

// Whole milliseconds of a TDateTime (rounded), for differences that must not lose a
// millisecond to floating point.
qint64 MilissegundosDataHora(TDateTime valor);

}  // namespace serviceorders
