/*
 * Finds the UTC offset of a Brazilian state at a given local time and applies the time-zone
 * settings of the fiscal documents. A state code leads to an IANA zone, whose rules give the
 * offset in seconds, and TextoOffsetUTC turns that into "±hh:mm". TimeZoneConf chooses between
 * system zone, state zone and fixed text, falling back to the system zone when its choice can't be
 * resolved. The offset lookup keeps its last answer per thread, and the process-wide settings are
 * shared under a mutex.
 */
#include "platform/fxutil/fuso_horario.h"

#include <QHash>
#include <limits>
#include <mutex>
#include <optional>
#include <stdexcept>

namespace platform::fxutil {

namespace {

// Built on the first call and then only read, so threads can share it without a lock.
const QHash<QString, QByteArray>& Zonas() {
    static const QHash<QString, QByteArray> t = {
        {"AC", "America/Rio_Branco"},  {"AL", "America/Maceio"},    {"AP", "America/Belem"},
        {"AM", "America/Manaus"},      {"BA", "America/Bahia"},     {"CE", "America/Fortaleza"},
        {"DF", "America/Sao_Paulo"},   {"ES", "America/Sao_Paulo"}, {"GO", "America/Sao_Paulo"},
        {"MA", "America/Fortaleza"},   {"MT", "America/Cuiaba"},    {"MS", "America/Campo_Grande"},
        {"MG", "America/Sao_Paulo"},   {"PA", "America/Belem"},     {"PB", "America/Fortaleza"},
        {"PR", "America/Sao_Paulo"},   {"PE", "America/Recife"},    {"PI", "America/Fortaleza"},
        {"RJ", "America/Sao_Paulo"},   {"RN", "America/Fortaleza"}, {"RS", "America/Sao_Paulo"},
        {"RO", "America/Porto_Velho"}, {"RR", "America/Boa_Vista"}, {"SC", "America/Sao_Paulo"},
        {"SP", "America/Sao_Paulo"},   {"SE", "America/Maceio"},    {"TO", "America/Araguaina"},
    };
    return t;
}

std::mutex& TravaGlobal() {
    static std::mutex m;
    return m;
}

// Reached only with TravaGlobal held, as Global and DefinirGlobal do.
TimeZoneConf& ConfGlobal() {
    static TimeZoneConf conf;
    return conf;
}

// The offset a zone keeps between two of its transitions, in UTC milliseconds [inicio, fim).
struct FaixaOffset {
    QByteArray zona;
    qint64 inicio = 0;
    qint64 fim = 0;
    // Seconds to add to UTC to get local time, negative west of Greenwich.
    int offset = 0;
};

int OffsetNaZona(const QTimeZone& zona, const QDateTime& horaLocal) {
    // Walking the zone's rules is slow (the rule of the years after the last listed transition
    // is worked out again for every question), so a local time well inside the span of the last
    // answer takes that span's offset: two days from either end, no transition is near.
    thread_local std::optional<FaixaOffset> faixa;
    constexpr qint64 kMargem = 2LL * 24 * 3600 * 1000;
    const QByteArray id = zona.id();
    // The clock reading is taken as if it were UTC merely to get milliseconds without consulting
    // zone rules; the zone horaLocal carries is ignored.
    const QDateTime parede(horaLocal.date(), horaLocal.time(), Qt::UTC);
    if (faixa && parede.isValid() && faixa->zona == id) {
        // Local time minus offset is UTC: 12:00 at -10800 seconds becomes 15:00. Should the kept
        // offset not apply to this time, the result is off by hours only, which the two-day margin
        // absorbs.
        const qint64 utc = parede.toMSecsSinceEpoch() - qint64(faixa->offset) * 1000;
        if (utc >= faixa->inicio + kMargem && utc < faixa->fim - kMargem)
            return faixa->offset;
    }
    const QDateTime local(horaLocal.date(), horaLocal.time(), zona);
    const int offset = local.offsetFromUtc();
    // An invalid time or a zone without transitions leaves the kept span as it was; it still holds
    // for its own zone.
    if (local.isValid() && zona.hasTransitions()) {
        // A side without a transition is given half the qint64 range as its limit, so that adding
        // or subtracting kMargem can't overflow.
        const QTimeZone::OffsetData antes = zona.previousTransition(local);
        const QTimeZone::OffsetData depois = zona.nextTransition(local);
        // Kept only where the span is known to hold this offset from its start.
        if (!antes.atUtc.isValid() || antes.offsetFromUtc == offset)
            faixa = FaixaOffset{id,
                                antes.atUtc.isValid() ? antes.atUtc.toMSecsSinceEpoch()
                                                      : std::numeric_limits<qint64>::min() / 2,
                                depois.atUtc.isValid() ? depois.atUtc.toMSecsSinceEpoch()
                                                       : std::numeric_limits<qint64>::max() / 2,
                                offset};
        else
            faixa.reset();
    }
    return offset;
}

}  // namespace

QTimeZone FusoHorarioUF(const QString& uf) {
    // Blanks and case don't matter: " sp " finds the same zone as "SP".
    auto it = Zonas().constFind(uf.trimmed().toUpper());
    return it == Zonas().cend() ? QTimeZone() : QTimeZone(*it);
}

std::optional<int> OffsetUTCUF(const QString& uf, const QDateTime& horaLocal) {
    QTimeZone zona = FusoHorarioUF(uf);
    if (!zona.isValid()) {
        return std::nullopt;
    }
    return OffsetNaZona(zona, horaLocal);
}

QString TextoOffsetUTC(int segundos) {
    QChar sinal = segundos < 0 ? QChar('-') : QChar('+');
    // The sign is split off before dividing, so hours and minutes are both positive: -12600 is 210
    // minutes, giving "-03:30". Seconds beyond the full minute are dropped.
    int minutos = (segundos < 0 ? -segundos : segundos) / 60;
    return QStringLiteral("%1%2:%3")
        .arg(sinal)
        .arg(minutos / 60, 2, 10, QChar('0'))
        .arg(minutos % 60, 2, 10, QChar('0'));
}

std::optional<int> LerTextoOffsetUTC(const QString& texto) {
    QString t = texto.trimmed();
    if (t.size() != 6 || (t[0] != QChar('+') && t[0] != QChar('-')) || t[3] != QChar(':')) {
        return std::nullopt;
    }
    bool okH = false;
    bool okM = false;
    int h = t.mid(1, 2).toInt(&okH);
    int m = t.mid(4, 2).toInt(&okM);
    // toInt accepts a sign, so "+-3:00" would pass as -3 hours without the digit tests. Hours go
    // up to 14, minutes up to 59.
    if (!okH || !okM || !t[1].isDigit() || !t[4].isDigit() || h > 14 || m > 59) {
        return std::nullopt;
    }
    int s = (h * 60 + m) * 60;
    return t[0] == QChar('-') ? -s : s;
}

void TimeZoneConf::setTimeZoneStr(const QString& texto) {
    // Checked before the assignment, so a refused text leaves the earlier setting in place. What
    // is stored is either empty or readable by LerTextoOffsetUTC, which Agora relies on.
    if (!texto.trimmed().isEmpty() && !LerTextoOffsetUTC(texto)) {
        throw std::invalid_argument(
            QStringLiteral("Fuso horário inválido: \"%1\". Use o formato -03:00.")
                .arg(texto)
                .toStdString());
    }
    timeZoneStr_ = texto.trimmed();
}

QString TimeZoneConf::OffsetTexto(const QDateTime& horaLocal, const QString& uf) const {
    switch (modo_) {
        case Modo::tzManual:
            if (!timeZoneStr_.isEmpty()) {
                return timeZoneStr_;
            }
            // An empty manual text, like an unknown state below, leaves the switch and takes the
            // system zone's offset.
            break;
        case Modo::tzPCN:
            if (auto s = OffsetUTCUF(uf, horaLocal)) {
                return TextoOffsetUTC(*s);
            }
            break;
        case Modo::tzSistema:
            break;
    }
    return TextoOffsetUTC(OffsetNaZona(QTimeZone::systemTimeZone(), horaLocal));
}

QDateTime TimeZoneConf::Agora(const QString& uf) const {
    QDateTime utc = QDateTime::currentDateTimeUtc();
    QDateTime r;
    if (modo_ == Modo::tzPCN && FusoHorarioUF(uf).isValid()) {
        r = utc.toTimeZone(FusoHorarioUF(uf));
    } else if (modo_ == Modo::tzManual && !timeZoneStr_.isEmpty()) {
        // The dereference needs a parsable text, which setTimeZoneStr guarantees for non-empty
        // values.
        r = utc.toOffsetFromUtc(*LerTextoOffsetUTC(timeZoneStr_));
    } else {
        r = utc.toLocalTime();
    }
    // Rebuilding from date and time drops the zone, so the result carries the configured zone's
    // clock reading but is marked as system local time. Use its date and time, not the instant it
    // stands for.
    return QDateTime(r.date(), r.time());
}

TimeZoneConf TimeZoneConf::Global() {
    std::lock_guard<std::mutex> g(TravaGlobal());
    // Returns a copy: later calls to DefinirGlobal don't affect it, and changing it has no effect
    // until it is passed to DefinirGlobal.
    return ConfGlobal();
}

void TimeZoneConf::DefinirGlobal(const TimeZoneConf& conf) {
    std::lock_guard<std::mutex> g(TravaGlobal());
    ConfGlobal() = conf;
}

}  // namespace platform::fxutil
