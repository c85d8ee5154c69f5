#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <utility>
#include <vector>

// The JSON object and array the request writers build: members kept in the order added,
// compact output without white space, strings escaped as JSON requires (quote, backslash and
// U+0000-U+001F as "\u00XX"; every other character kept, the caller brings the text to
// UTF-8), numbers written with "." whatever the process locale. Reading stays with Qt's reader.
// A writer made with TEscapeJSON::Ascii also escapes every character above U+007F as "\uXXXX"
// (each UTF-16 unit, so a character beyond the BMP becomes its surrogate pair).

namespace platform::fxutil {

enum class TEscapeJSON { Utf8, Ascii };

class TFxJSONArray;

class TFxJSONObject {
public:
    explicit TFxJSONObject(TEscapeJSON escape = TEscapeJSON::Utf8) : escape_(escape) {}
    TFxJSONObject& AddPair(const QString& chave, const QString& valor);
    TFxJSONObject& AddPair(const QString& chave, const char* valor);
    TFxJSONObject& AddPair(const QString& chave, qint64 valor);
    TFxJSONObject& AddPair(const QString& chave, int valor) {
        return AddPair(chave, static_cast<qint64>(valor));
    }
    TFxJSONObject& AddPair(const QString& chave, double valor);
    TFxJSONObject& AddPair(const QString& chave, bool valor);
    TFxJSONObject& AddPair(const QString& chave, const TFxJSONObject& valor);
    TFxJSONObject& AddPair(const QString& chave, const TFxJSONArray& valor);

    int Count() const { return static_cast<int>(membros_.size()); }
    QString ToJSON() const;

private:
    TEscapeJSON escape_;
    std::vector<std::pair<QString, QString>> membros_;  // key, value already as JSON
};

class TFxJSONArray {
public:
    explicit TFxJSONArray(TEscapeJSON escape = TEscapeJSON::Utf8) : escape_(escape) {}
    TFxJSONArray& Add(const QString& valor);
    TFxJSONArray& Add(qint64 valor);
    TFxJSONArray& Add(double valor);
    TFxJSONArray& Add(bool valor);
    TFxJSONArray& Add(const TFxJSONObject& valor);
    TFxJSONArray& Add(const TFxJSONArray& valor);

    int Count() const { return static_cast<int>(itens_.size()); }
    QString ToJSON() const;

private:
    TEscapeJSON escape_;
    QStringList itens_;
};

// A JSON string literal of the text, quotes included.
QString JSONTexto(const QString& texto, TEscapeJSON escape = TEscapeJSON::Utf8);
// A JSON number: whole values without decimals, others with up to 15 significant digits.
QString JSONNumero(double valor);

}  // namespace platform::fxutil
