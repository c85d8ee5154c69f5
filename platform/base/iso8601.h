#pragma once

#include <QString>

#include "platform/base/date_time.h"
#include "platform/base/erro.h"

namespace platform::base {

// A text that is no ISO 8601 date-time the reader understands.
class EConversaoDataHora : public EErro {
public:
    using EErro::EErro;
};

// A local date-time as ISO 8601 with milliseconds and the local zone's offset at that moment:
// "2026-03-15T10:20:30.456-03:00", "Z" at offset zero. Offsets are written in whole minutes
// (a historical offset with seconds is rounded). A value outside the years 1..9999 raises
// EConversaoDataHora.
QString DateTimeToISO8601(TDateTime valor);

// The local date-time of an ISO 8601 text: "YYYY-MM-DD", optionally followed by "T" and
// "hh:mm", ":ss", a fraction of up to three digits, and "Z" or "+hh:mm"/"-hh:mm" (without an
// offset the time is local). When the offset is the one the writer above gives for that
// wall-clock time, the wall-clock time is taken as it is, so every written value reads back
// unchanged (including 0, dates under historical offsets and a midnight skipped by the start
// of summer time); any other offset is converted to local time. Anything else raises
// EConversaoDataHora.
TDateTime ISO8601ToDateTime(const QString& texto);

}  // namespace platform::base
