/*
 * Builds JSON text by rendering values to strings as they are added and joining them when the
 * result is asked for. Objects and arrays share two helpers, one that quotes and escapes text and
 * one that writes floating-point numbers. Nested objects and arrays are stored as finished text,
 * so a container must be complete before it is added to another. The adding methods return the
 * container itself, which allows chained calls.
 */
#include "platform/fxutil/json.h"

#include <cmath>

namespace platform::fxutil {

QString JSONTexto(const QString& texto, TEscapeJSON escape) {
    QString s;
    // Room for the text and its two quotes; escapes make it grow further.
    s.reserve(texto.size() + 2);
    s += QLatin1Char('"');
    for (const QChar c : texto) {
        // Works on UTF-16 units, so a surrogate pair yields two escapes in Ascii mode.
        const ushort u = c.unicode();
        if (c == QLatin1Char('"'))
            s += QStringLiteral("\\\"");
        else if (c == QLatin1Char('\\'))
            s += QStringLiteral("\\\\");
        else if (u < 0x20 || (u > 0x7F && escape == TEscapeJSON::Ascii))
            s += QStringLiteral("\\u") +
                 QString::number(u, 16).rightJustified(4, QLatin1Char('0')).toUpper();
        else
            s += c;
    }
    s += QLatin1Char('"');
    return s;
}

// JSON has no form for NaN or infinity, so they become 0. Whole values below 1e15 go through
// qint64, which keeps 2.0 as "2"; from 1e15 on the general format may use an exponent.
QString JSONNumero(double valor) {
    if (!std::isfinite(valor))
        return QStringLiteral("0");
    // QString::number never uses the process locale.
    if (valor == std::trunc(valor) && std::fabs(valor) < 1e15)
        return QString::number(static_cast<qint64>(valor));
    return QString::number(valor, 'g', 15);
}

TFxJSONObject& TFxJSONObject::AddPair(const QString& chave, const QString& valor) {
    membros_.emplace_back(chave, JSONTexto(valor, escape_));
    return *this;
}

// Without this overload a string literal would convert to bool rather than to QString.
TFxJSONObject& TFxJSONObject::AddPair(const QString& chave, const char* valor) {
    return AddPair(chave, QString::fromUtf8(valor));
}

TFxJSONObject& TFxJSONObject::AddPair(const QString& chave, qint64 valor) {
    membros_.emplace_back(chave, QString::number(valor));
    return *this;
}

TFxJSONObject& TFxJSONObject::AddPair(const QString& chave, double valor) {
    membros_.emplace_back(chave, JSONNumero(valor));
    return *this;
}

TFxJSONObject& TFxJSONObject::AddPair(const QString& chave, bool valor) {
    membros_.emplace_back(chave, valor ? QStringLiteral("true") : QStringLiteral("false"));
    return *this;
}

// Stores a snapshot: later changes to the added object are not seen, and its strings keep its own
// escape mode.
TFxJSONObject& TFxJSONObject::AddPair(const QString& chave, const TFxJSONObject& valor) {
    membros_.emplace_back(chave, valor.ToJSON());
    return *this;
}

TFxJSONObject& TFxJSONObject::AddPair(const QString& chave, const TFxJSONArray& valor) {
    membros_.emplace_back(chave, valor.ToJSON());
    return *this;
}

QString TFxJSONObject::ToJSON() const {
    QString s = QStringLiteral("{");
    bool primeiro = true;
    for (const auto& [chave, valor] : membros_) {
        if (!primeiro)
            s += QLatin1Char(',');
        primeiro = false;
        // Keys are escaped here; values were escaped when added and must not be escaped again.
        // Repeated keys are written as often as they were added.
        s += JSONTexto(chave, escape_) + QLatin1Char(':') + valor;
    }
    return s + QLatin1Char('}');
}

TFxJSONArray& TFxJSONArray::Add(const QString& valor) {
    itens_.append(JSONTexto(valor, escape_));
    return *this;
}

TFxJSONArray& TFxJSONArray::Add(qint64 valor) {
    itens_.append(QString::number(valor));
    return *this;
}

TFxJSONArray& TFxJSONArray::Add(double valor) {
    itens_.append(JSONNumero(valor));
    return *this;
}

TFxJSONArray& TFxJSONArray::Add(bool valor) {
    itens_.append(valor ? QStringLiteral("true") : QStringLiteral("false"));
    return *this;
}

TFxJSONArray& TFxJSONArray::Add(const TFxJSONObject& valor) {
    itens_.append(valor.ToJSON());
    return *this;
}

TFxJSONArray& TFxJSONArray::Add(const TFxJSONArray& valor) {
    itens_.append(valor.ToJSON());
    return *this;
}

// With no items the join is empty and the result is "[]".
QString TFxJSONArray::ToJSON() const {
    return QLatin1Char('[') + itens_.join(QLatin1Char(',')) + QLatin1Char(']');
}

}  // namespace platform::fxutil
