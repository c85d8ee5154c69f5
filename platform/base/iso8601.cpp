/*
 * Converts between a local TDateTime and ISO 8601 text, with both directions relying on one offset
 * function. The writer splits the value into date and time, looks up the offset of that wall-clock
 * time and appends it. The reader moves a single position through the text, checks the fields,
 * then either keeps the wall-clock time or converts it from the given offset. Text left over at
 * the end is refused.
 */
#include "platform/base/iso8601.h"

#include <QDateTime>
#include <cmath>
#include <cstdlib>

namespace platform::base {
namespace {

// The offset, in whole minutes, that the writer uses for a local wall-clock time.
int MinutosDeslocamento(const QDate& data, const QTime& hora) {
    // Writer and reader must round alike, or a written offset would not be recognised on reading.
    // For example, -11188 seconds is about -186.5 minutes, rounds to -186 and is written as
    // "-03:06".
    const int segundos = QDateTime(data, hora, Qt::LocalTime).offsetFromUtc();
    return static_cast<int>(std::lround(segundos / 60.0));
}

[[noreturn]] void Recusar(const QString& texto) {
    throw EConversaoDataHora(
        QString::fromUtf8("\"%1\" não é uma data e hora ISO 8601 válida.").arg(texto));
}

// Reads exactly n decimal digits at pos.
bool Digitos(const QString& t, qsizetype& pos, int n, int& valor) {
    if (pos + n > t.size()) {
        return false;
    }
    valor = 0;
    for (int i = 0; i < n; ++i) {
        const QChar c = t.at(pos + i);
        if (c < u'0' || c > u'9') {
            return false;
        }
        valor = valor * 10 + (c.unicode() - u'0');
    }
    // Moved only after all n digits are read, so a failed call leaves pos in place. The fraction
    // loop depends on this to stop right at the offset.
    pos += n;
    return true;
}

// Steps over c if it comes next. Otherwise, or at the end of the text, pos stays put, so optional
// parts can be probed.
bool Caractere(const QString& t, qsizetype& pos, char16_t c) {
    if (pos < t.size() && t.at(pos) == c) {
        ++pos;
        return true;
    }
    return false;
}

}  // namespace

QString DateTimeToISO8601(TDateTime valor) {
    const QDate data = TDateTimeToDate(valor);
    if (!data.isValid()) {
        throw EConversaoDataHora(
            QString::fromUtf8("Data e hora fora do intervalo permitido: %1.").arg(valor));
    }
    const QTime hora = TDateTimeToTime(valor);
    const int minutos = MinutosDeslocamento(data, hora);
    QString texto = QStringLiteral("%1-%2-%3T%4:%5:%6.%7")
                        .arg(data.year(), 4, 10, QChar(u'0'))
                        .arg(data.month(), 2, 10, QChar(u'0'))
                        .arg(data.day(), 2, 10, QChar(u'0'))
                        .arg(hora.hour(), 2, 10, QChar(u'0'))
                        .arg(hora.minute(), 2, 10, QChar(u'0'))
                        .arg(hora.second(), 2, 10, QChar(u'0'))
                        .arg(hora.msec(), 3, 10, QChar(u'0'));
    if (minutos == 0) {
        return texto + u'Z';
    }
    // The sign is written separately because quotient and remainder of a negative number would
    // both carry it: -186 gives "-", "03" and "06".
    const int absoluto = std::abs(minutos);
    return texto + QStringLiteral("%1%2:%3")
                       .arg(QChar(minutos < 0 ? u'-' : u'+'))
                       .arg(absoluto / 60, 2, 10, QChar(u'0'))
                       .arg(absoluto % 60, 2, 10, QChar(u'0'));
}

TDateTime ISO8601ToDateTime(const QString& texto) {
    qsizetype pos = 0;
    int ano = 0, mes = 0, dia = 0, h = 0, m = 0, s = 0, ms = 0;
    if (!Digitos(texto, pos, 4, ano) || !Caractere(texto, pos, u'-') ||
        !Digitos(texto, pos, 2, mes) || !Caractere(texto, pos, u'-') ||
        !Digitos(texto, pos, 2, dia)) {
        Recusar(texto);
    }
    if (Caractere(texto, pos, u'T')) {
        if (!Digitos(texto, pos, 2, h) || !Caractere(texto, pos, u':') ||
            !Digitos(texto, pos, 2, m)) {
            Recusar(texto);
        }
        if (Caractere(texto, pos, u':')) {
            if (!Digitos(texto, pos, 2, s)) {
                Recusar(texto);
            }
            if (Caractere(texto, pos, u'.')) {
                int casas = 0;
                int digito = 0;
                // ".5" leaves ms at 5 and the loop below pads it to 500. A fourth digit stays
                // unread and is then refused as an offset sign.
                while (casas < 3 && Digitos(texto, pos, 1, digito)) {
                    ms = ms * 10 + digito;
                    ++casas;
                }
                if (casas == 0) {
                    Recusar(texto);
                }
                for (; casas < 3; ++casas) {
                    ms *= 10;
                }
            }
        }
    }
    const QDate data(ano, mes, dia);
    const QTime hora(h, m, s, ms);
    // The digit reader checks form only, so month 13 or 30 February is caught here.
    if (ano < 1 || !data.isValid() || !hora.isValid()) {
        Recusar(texto);
    }
    if (pos == texto.size()) {
        return DateTimeToTDateTime(data, hora);
    }
    int minutos = 0;
    if (Caractere(texto, pos, u'Z')) {
        minutos = 0;
    } else {
        // pos is still inside the text, since its end was handled above.
        const QChar sinal = texto.at(pos);
        int oh = 0, om = 0;
        ++pos;
        if ((sinal != u'+' && sinal != u'-') || !Digitos(texto, pos, 2, oh) ||
            !Caractere(texto, pos, u':') || !Digitos(texto, pos, 2, om) || oh > 23 || om > 59) {
            Recusar(texto);
        }
        minutos = (oh * 60 + om) * (sinal == u'-' ? -1 : 1);
    }
    if (pos != texto.size()) {
        Recusar(texto);
    }
    // Must come before the conversion, which can change the time: with a true offset of -03:06:28,
    // "1900-05-01T00:00-03:06" would become 23:59:32 of the day before.
    if (minutos == MinutosDeslocamento(data, hora)) {
        return DateTimeToTDateTime(data, hora);
    }
    const QDateTime local = QDateTime(data, hora, Qt::OffsetFromUTC, minutos * 60).toLocalTime();
    // Conversion can leave the year range: "9999-12-31T23:30Z" falls in year 10000 in a zone one
    // hour east.
    if (!local.isValid() || local.date().year() < 1 || local.date().year() > 9999) {
        Recusar(texto);
    }
    return DateTimeToTDateTime(local.date(), local.time());
}

}  // namespace platform::base
