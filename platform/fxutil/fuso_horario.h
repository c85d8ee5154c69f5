#pragma once

#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <optional>

namespace platform::fxutil {

// The IANA zone of a state (the zone of its capital: America/Sao_Paulo for SP, America/Manaus
// for AM, ...), so that past offsets and the daylight saving in force before 2019 are those of
// the zone database. An invalid zone for an unknown state.
QTimeZone FusoHorarioUF(const QString& uf);

// Offset from UTC, in seconds, of a local clock time of the state (the date-time's own zone is
// ignored: its date and clock time are read as the state's). nullopt for an unknown state.
std::optional<int> OffsetUTCUF(const QString& uf, const QDateTime& horaLocal);

// "-03:00", "+05:30", "+00:00".
QString TextoOffsetUTC(int segundos);
// "±hh:mm" into seconds; nullopt when the text is not of that form.
std::optional<int> LerTextoOffsetUTC(const QString& texto);

// Time-zone settings of the fiscal documents: the computer's zone, the zone of the state, or a
// fixed "±hh:mm" text.
class TimeZoneConf {
public:
    enum class Modo { tzSistema, tzPCN, tzManual };

    Modo modo() const { return modo_; }
    void setModo(Modo modo) { modo_ = modo; }
    QString timeZoneStr() const { return timeZoneStr_; }
    // Accepts only "±hh:mm" (or empty); raises std::invalid_argument otherwise.
    void setTimeZoneStr(const QString& texto);

    // The offset text of a local moment for a state: the system zone at that moment (tzSistema),
    // the state's zone (tzPCN; the system zone for an unknown state) or the manual text.
    QString OffsetTexto(const QDateTime& horaLocal, const QString& uf) const;
    // Now, as a clock time of the configured zone.
    QDateTime Agora(const QString& uf) const;

    // The process-wide settings the document writers use.
    static TimeZoneConf Global();
    static void DefinirGlobal(const TimeZoneConf& conf);

private:
    Modo modo_ = Modo::tzSistema;
    QString timeZoneStr_;
};

}  // namespace platform::fxutil
