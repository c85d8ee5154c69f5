#pragma once

// What the two files of the XML document share: texts to and from libxml2 and its start.
// Internal to this folder.

#include <libxml/tree.h>
#include <QByteArray>
#include <QString>

namespace dfe::xml_interno {

inline const xmlChar* X(const QByteArray& b) {
    return reinterpret_cast<const xmlChar*>(b.constData());
}

inline QByteArray U(const QString& s) {
    return s.toUtf8();
}

// The UTF-8 of a text, written on the stack when it is short and ASCII (element names and
// most field contents), so that a writer's many small texts need no allocation.
class Utf8Curto {
public:
    explicit Utf8Curto(const QString& s) {
        const qsizetype n = s.size();
        if (n < static_cast<qsizetype>(sizeof buf_)) {
            const QChar* p = s.constData();
            qsizetype i = 0;
            for (; i < n && p[i].unicode() < 0x80; ++i)
                buf_[i] = static_cast<char>(p[i].unicode());
            if (i == n) {
                buf_[n] = '\0';
                dados_ = buf_;
                tamanho_ = static_cast<int>(n);
                return;
            }
        }
        longo_ = s.toUtf8();
        dados_ = longo_.constData();
        tamanho_ = static_cast<int>(longo_.size());
    }
    Utf8Curto(const Utf8Curto&) = delete;
    Utf8Curto& operator=(const Utf8Curto&) = delete;
    const xmlChar* Dados() const { return reinterpret_cast<const xmlChar*>(dados_); }
    int Tamanho() const { return tamanho_; }

private:
    char buf_[256];
    QByteArray longo_;
    const char* dados_ = nullptr;
    int tamanho_ = 0;
};

// Text read from libxml2: UTF-8, or Latin-1 when the bytes are not valid UTF-8.
QString FromXml(const xmlChar* s);
// FromXml, then frees the text.
QString TakeXml(xmlChar* s);
// The message of libxml2's last error.
QString LastError();
void EnsureLibrary();

}  // namespace dfe::xml_interno
