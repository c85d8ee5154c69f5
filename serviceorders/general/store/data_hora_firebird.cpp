/*
 * Converts between TDateTime, a count of days with the time as a fraction, and the text exchanged
 * with the database, in steps of 1/10,000 s. Writing splits a value into whole days and units of
 * the day and formats both; reading parses the text and puts the two parts together again. Small
 * helpers build the SQL casts that make columns and parameters travel as that text. Text that does
 * not parse raises a UsageError naming the column.
 */
#include "serviceorders/general/store/data_hora_firebird.h"

#include "platform/db/errors.h"
#include "platform/db/query.h"

#include <QDate>
#include <QRegularExpression>
#include <cmath>

namespace serviceorders {

namespace {

constexpr qint64 kUnidadesDia = 864000000;  // 1/10,000 s in a day
// TDateTime counts its days from this date, so 1.0 is 1899-12-31.
const QDate kDiaZero(1899, 12, 30);

struct Momento {
    qint64 dias = 0;
    qint64 unidades = 0;  // 1/10,000 s since midnight
};

// Splits on the floor, so the units count forward from midnight even below zero: 1.5 gives day 1
// and 432000000 units, -0.25 gives day -1 and 648000000.
Momento Decompor(TDateTime valor) {
    Momento m;
    const double dias = std::floor(valor);
    m.dias = static_cast<qint64>(dias);
    m.unidades = std::llround((valor - dias) * double(kUnidadesDia));
    // Rounding can lift a fraction just under 1 to a full day; without the carry the text would
    // read 24:00:00.0000.
    if (m.unidades >= kUnidadesDia) {
        m.dias += 1;
        m.unidades -= kUnidadesDia;
    }
    return m;
}

// Integer division drops the part below a second, which the last field prints: 450615000 units are
// 45061 s and 5000 left, so 12:31:01.5000.
QString TextoHora(qint64 unidades) {
    const qint64 segundos = unidades / 10000;
    return QStringLiteral("%1:%2:%3.%4")
        .arg(segundos / 3600, 2, 10, QChar('0'))
        .arg(segundos / 60 % 60, 2, 10, QChar('0'))
        .arg(segundos % 60, 2, 10, QChar('0'))
        .arg(unidades % 10000, 4, 10, QChar('0'));
}

QString Texto(TDateTime valor) {
    const Momento m = Decompor(valor);
    return kDiaZero.addDays(m.dias).toString(QStringLiteral("yyyy-MM-dd")) + QChar(' ') +
           TextoHora(m.unidades);
}

// "HH:MM:SS[.ffff]" as 1/10,000 s; -1 when it is no time.
qint64 UnidadesDoTexto(const QString& texto) {
    static const QRegularExpression re(
        QStringLiteral("^(\\d{1,2}):(\\d{2}):(\\d{2})(?:\\.(\\d{1,4}))?$"));
    const QRegularExpressionMatch m = re.match(texto.trimmed());
    if (!m.hasMatch())
        return -1;
    QString fracao = m.captured(4);
    // Padding on the right keeps the decimal weight: ".5" becomes 5000 units, half a second, and
    // not 5.
    while (fracao.size() < 4)
        fracao += QChar('0');
    return ((m.captured(1).toLongLong() * 60 + m.captured(2).toLongLong()) * 60 +
            m.captured(3).toLongLong()) *
               10000 +
           fracao.toLongLong();
}

[[noreturn]] void Recusar(const platform::db::Field& campo) {
    throw platform::db::UsageError(QStringLiteral("O campo %1 não traz uma data e hora: %2")
                                       .arg(campo.Name(), campo.AsString()));
}

}  // namespace

// 24 characters hold a date, a space and a time with four decimals; the time alone below needs 13.
QString LeituraDataHora(const QString& coluna) {
    return QStringLiteral("cast(%1 as varchar(24))").arg(coluna);
}
QString LeituraHora(const QString& coluna) {
    return QStringLiteral("cast(%1 as varchar(13))").arg(coluna);
}
// The inner cast gives the parameter a text type, so the string reaches the server as written and
// is turned into a timestamp there.
QString ParametroDataHoraSQL(const QString& parametro) {
    return QStringLiteral("cast(cast(%1 as varchar(24)) as timestamp)").arg(parametro);
}
QString ParametroHoraSQL(const QString& parametro) {
    return QStringLiteral("cast(cast(cast(%1 as varchar(24)) as timestamp) as time)")
        .arg(parametro);
}

QVariant ValorDataHora(TDateTime valor) {
    if (!(valor > 0))
        return QVariant();
    return Texto(valor);
}

// Zero or less is written as 1899-12-30 00:00:00.0000 instead of null.
QVariant ValorDataHoraSempre(TDateTime valor) {
    return Texto(valor > 0 ? valor : 0);
}

TDateTime DataHoraDoCampo(const platform::db::Field& campo) {
    if (campo.IsNull())
        return 0;
    const QString texto = campo.AsString().trimmed();
    // Text without a space is a date alone: left(-1) returns the whole string and the time counts
    // as midnight.
    const qsizetype espaco = texto.indexOf(QChar(' '));
    const QDate dia = QDate::fromString(texto.left(espaco), QStringLiteral("yyyy-MM-dd"));
    const qint64 unidades = espaco < 0 ? 0 : UnidadesDoTexto(texto.mid(espaco + 1));
    if (!dia.isValid() || unidades < 0)
        Recusar(campo);
    return double(kDiaZero.daysTo(dia)) + double(unidades) / double(kUnidadesDia);
}

TDateTime HoraDoCampo(const platform::db::Field& campo) {
    if (campo.IsNull())
        return 0;
    const qint64 unidades = UnidadesDoTexto(campo.AsString());
    if (unidades < 0)
        Recusar(campo);
    return double(unidades) / double(kUnidadesDia);
}

// Rounding absorbs the error of the binary fraction: 0.5 gives exactly 43200000.
qint64 MilissegundosDataHora(TDateTime valor) {
    return std::llround(valor * 86400000.0);
}

}  // namespace serviceorders
