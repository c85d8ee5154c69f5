/*
 * Reads a typed amount by sorting out sign, thousands points and decimal comma, then leaves the
 * number itself to Currency::Parse.
 */
#include "platform/base/valor_digitado.h"

#include <QStringList>

namespace platform::base {

std::optional<Currency> LerValorDigitado(const QString& Texto) {
    QString texto = Texto.trimmed();
    QString sinal;
    if (texto.startsWith(QLatin1Char('-')) || texto.startsWith(QLatin1Char('+'))) {
        // The sign is set aside so that it does not count as a digit: with it, the first group of
        // "-123.456" would be four characters long.
        sinal = texto.left(1);
        texto.remove(0, 1);
    }
    if (texto.count(QLatin1Char(',')) > 1)
        return std::nullopt;
    const qsizetype virgula = texto.indexOf(QLatin1Char(','));
    QString inteira = virgula < 0 ? texto : texto.left(virgula);
    const QString decimais = virgula < 0 ? QString() : texto.mid(virgula + 1);
    if (decimais.contains(QLatin1Char('.')))
        return std::nullopt;
    if (inteira.contains(QLatin1Char('.'))) {
        const QStringList grupos = inteira.split(QLatin1Char('.'));
        // Only lengths are checked here, one to three characters first and exactly three in every
        // later group. Letters pass this test and are left for Currency::Parse to refuse.
        bool milhares = !grupos.first().isEmpty() && grupos.first().size() <= 3;
        for (qsizetype i = 1; milhares && i < grupos.size(); ++i)
            milhares = grupos.at(i).size() == 3;
        if (milhares)
            inteira.remove(QLatin1Char('.'));
        else if (virgula < 0 && grupos.size() == 2)
            return Currency::Parse(sinal + inteira);  // "2.5": the point as the decimal mark
        else
            return std::nullopt;
    }
    return Currency::Parse(sinal + inteira +
                           (virgula < 0 ? QString() : QStringLiteral(",") + decimais));
}

}  // namespace platform::base
