#include "dfe/xml/core/xml_conversoes.h"

#include "platform/fxutil/conversao.h"

#include <QStringList>

namespace dfe {

QDateTime StringToDateTimeFx(const QString& text, const QString& picture) {
    try {
        const QDateTime valor = platform::fxutil::ConverterDataHora(text, picture);
        return platform::fxutil::EhDataHoraZero(valor) ? QDateTime() : valor;
    } catch (const platform::fxutil::ErroConversao&) {
        return QDateTime();  // a reader takes an unreadable date as no date
    }
}

std::optional<double> StringDecimalToDouble(const QString& text) {
    return platform::fxutil::ConverterDecimal(text);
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
