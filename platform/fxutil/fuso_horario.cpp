#include "platform/fxutil/fuso_horario.h"

#include <QHash>
#include <mutex>
#include <stdexcept>

namespace platform::fxutil {

namespace {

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

TimeZoneConf& ConfGlobal() {
    static TimeZoneConf conf;
    return conf;
}

int OffsetNaZona(const QTimeZone& zona, const QDateTime& horaLocal) {
    return QDateTime(horaLocal.date(), horaLocal.time(), zona).offsetFromUtc();
}

}  // namespace

QTimeZone FusoHorarioUF(const QString& uf) {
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
    if (!okH || !okM || !t[1].isDigit() || !t[4].isDigit() || h > 14 || m > 59) {
        return std::nullopt;
    }
    int s = (h * 60 + m) * 60;
    return t[0] == QChar('-') ? -s : s;
}

void TimeZoneConf::setTimeZoneStr(const QString& texto) {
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
        r = utc.toOffsetFromUtc(*LerTextoOffsetUTC(timeZoneStr_));
    } else {
        r = utc.toLocalTime();
    }
    return QDateTime(r.date(), r.time());
}

TimeZoneConf TimeZoneConf::Global() {
    std::lock_guard<std::mutex> g(TravaGlobal());
    return ConfGlobal();
}

void TimeZoneConf::DefinirGlobal(const TimeZoneConf& conf) {
    std::lock_guard<std::mutex> g(TravaGlobal());
    ConfGlobal() = conf;
}

}  // namespace platform::fxutil
