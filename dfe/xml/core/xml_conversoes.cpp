#include "dfe/xml/core/xml_conversoes.h"

#include <QStringList>

namespace dfe {

QDateTime StringToDateTimeFx(const QString& text, const QString& picture) {
    QString s = text.trimmed().toUpper();
    if (s.endsWith(QLatin1Char('Z'))) {
        s.chop(1);
    } else if (s.size() > 10 && s.size() >= 6) {
        const QString tail = s.right(6);
        if ((tail[0] == QLatin1Char('+') || tail[0] == QLatin1Char('-')) &&
            tail[3] == QLatin1Char(':'))
            s.chop(6);
    }
    s = s.trimmed();
    if (s.isEmpty())
        return QDateTime();

    QString datePart = s;
    QString timePart;
    int sep = s.indexOf(QLatin1Char('T'));
    if (sep < 0)
        sep = s.indexOf(QLatin1Char(' '));
    if (sep >= 0) {
        datePart = s.left(sep);
        timePart = s.mid(sep + 1).trimmed();
    }
    datePart = datePart.left(10).replace(QLatin1Char('-'), QLatin1Char('/'));

    const QStringList fields = datePart.split(QLatin1Char('/'));
    const QStringList pic = picture.toUpper().split(QLatin1Char('/'));
    if (fields.size() != 3 || pic.size() != 3)
        return QDateTime();
    int year = -1, month = -1, day = -1;
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        const int v = fields[i].toInt(&ok);
        if (!ok)
            return QDateTime();
        if (pic[i].startsWith(QLatin1Char('Y')))
            year = v;
        else if (pic[i].startsWith(QLatin1Char('M')))
            month = v;
        else if (pic[i].startsWith(QLatin1Char('D')))
            day = v;
    }
    if (year <= 0)
        return QDateTime();
    const QDate date(year, month, day);
    if (!date.isValid())
        return QDateTime();

    QTime time(0, 0);
    if (!timePart.isEmpty()) {
        const int dot = timePart.indexOf(QLatin1Char('.'));
        if (dot >= 0)
            timePart = timePart.left(dot);
        const QStringList t = timePart.split(QLatin1Char(':'));
        int hms[3] = {0, 0, 0};
        for (int i = 0; i < t.size() && i < 3; ++i) {
            bool ok = false;
            hms[i] = t[i].toInt(&ok);
            if (!ok)
                return QDateTime();
        }
        time = QTime(hms[0], hms[1], hms[2]);
        if (!time.isValid())
            return QDateTime();
    }
    return QDateTime(date, time);
}

std::optional<double> StringDecimalToDouble(const QString& text) {
    QString s = text.trimmed();
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    const int last = s.lastIndexOf(QLatin1Char('.'));
    if (last >= 0) {
        QString head = s.left(last);
        head.remove(QLatin1Char('.'));
        s = head + s.mid(last);
    }
    return TextoParaDoublePonto(s);
}

std::optional<qint64> TextoParaInteiro(const QString& text) {
    bool ok = false;
    const qint64 v = text.trimmed().toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    return v;
}

std::optional<double> TextoParaDoublePonto(const QString& text) {
    const QString s = text.trimmed();
    if (s.isEmpty())
        return std::nullopt;
    for (const QChar c : s) {
        if (!(c.isDigit() || c == QLatin1Char('.') || c == QLatin1Char('-') ||
              c == QLatin1Char('+') || c == QLatin1Char('e') || c == QLatin1Char('E')))
            return std::nullopt;
    }
    bool ok = false;
    const double v = s.toDouble(&ok);  // QString::toDouble always reads "." (C locale)
    if (!ok)
        return std::nullopt;
    return v;
}

}  // namespace dfe
