#include "banking/cnab/core/arquivo_cnab.h"

#include <QStringDecoder>

#include "platform/base/text_encoding.h"

namespace banking {

QStringList DividirLinhas(const QString& texto) {
    QStringList linhas;
    qsizetype inicio = 0;
    const qsizetype n = texto.size();
    for (qsizetype i = 0; i < n; ++i) {
        char16_t c = texto[i].unicode();
        if (c == '\r' || c == '\n') {
            linhas.append(texto.mid(inicio, i - inicio));
            if (c == '\r' && i + 1 < n && texto[i + 1].unicode() == '\n') {
                ++i;
            }
            inicio = i + 1;
        }
    }
    if (inicio < n) {
        linhas.append(texto.mid(inicio));
    }
    return linhas;
}

QStringList LerLinhasArquivo(const QByteArray& bytes, bool* tinhaBom) {
    QString texto;
    bool bom = false;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        bom = true;
        texto = QString::fromUtf8(bytes.mid(3));
    } else if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        bom = true;
        QStringDecoder dec(bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE
                                                        : QStringDecoder::Utf16BE);
        texto = dec(bytes.mid(2));
    } else {
        texto = platform::base::DecodeWindows1252(bytes);
    }
    if (tinhaBom) {
        *tinhaBom = bom;
    }
    return DividirLinhas(texto);
}

QByteArray GravarLinhasArquivo(const QStringList& linhas) {
    qsizetype total = 0;
    for (const QString& l : linhas) {
        total += l.size() + 2;
    }
    QByteArray bytes(total, Qt::Uninitialized);
    char* saida = bytes.data();
    for (const QString& l : linhas) {
        for (QChar c : l) {
            const char16_t u = c.unicode();
            // ASCII and U+00A0-U+00FF are the same bytes in Windows-1252.
            if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
                *saida++ = static_cast<char>(u);
            } else {
                const QByteArray b = platform::base::EncodeWindows1252(QString(c));
                *saida++ = b.isEmpty() ? '?' : b[0];
            }
        }
        *saida++ = '\r';
        *saida++ = '\n';
    }
    return bytes;
}

bool MesmoEmWindows1252(const QString& texto) {
    for (QChar c : texto) {
        const char16_t u = c.unicode();
        if (u >= 0x80 && (u < 0xA0 || u > 0xFF)) {
            return false;
        }
    }
    return true;
}

QString ReinterpretarUtf8(const QString& texto) {
    QByteArray bytes = platform::base::EncodeWindows1252(texto);
    if (!platform::base::IsValidUtf8(bytes)) {
        return texto;
    }
    QString decodificado = QString::fromUtf8(bytes);
    if (decodificado.isEmpty()) {
        return texto;
    }
    return platform::base::DecodeWindows1252(platform::base::EncodeWindows1252(decodificado));
}

}  // namespace banking
