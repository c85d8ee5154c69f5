#include "banking/cnab/core/arquivo_cnab.h"

#include <QStringDecoder>
#include <algorithm>

#include "platform/base/text_encoding.h"

namespace banking {

void DividirLinhasEm(QStringView v, std::vector<QStringView>& linhas) {
    const qsizetype n = v.size();
    // The next line break of each kind, searched with the library's vectorised search.
    qsizetype proximoCr = v.indexOf(u'\r');
    qsizetype proximoLf = v.indexOf(u'\n');
    qsizetype inicio = 0;
    while (inicio < n) {
        if (proximoCr >= 0 && proximoCr < inicio) {
            proximoCr = v.indexOf(u'\r', inicio);
        }
        if (proximoLf >= 0 && proximoLf < inicio) {
            proximoLf = v.indexOf(u'\n', inicio);
        }
        const qsizetype fim = proximoCr < 0   ? proximoLf
                              : proximoLf < 0 ? proximoCr
                                              : std::min(proximoCr, proximoLf);
        if (fim < 0) {
            linhas.push_back(v.mid(inicio));
            break;
        }
        linhas.push_back(v.mid(inicio, fim - inicio));
        inicio = fim + 1;
        if (fim == proximoCr && inicio < n && v[inicio] == u'\n') {
            ++inicio;
        }
    }
}

QStringList DividirLinhas(const QString& texto) {
    std::vector<QStringView> vistas;
    DividirLinhasEm(texto, vistas);
    QStringList linhas;
    linhas.reserve(static_cast<qsizetype>(vistas.size()));
    for (QStringView v : vistas) {
        linhas.append(v.toString());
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

namespace {

template <typename Linhas>
QByteArray Gravar(const Linhas& linhas) {
    qsizetype total = 0;
    for (QStringView l : linhas) {
        total += l.size() + 2;
    }
    QByteArray bytes(total, Qt::Uninitialized);
    char* saida = bytes.data();
    for (QStringView l : linhas) {
        const char16_t* c = reinterpret_cast<const char16_t*>(l.constData());
        const qsizetype tamanho = l.size();
        // A line of plain ASCII (the common case) is narrowed in one pass.
        char16_t todos = 0;
        for (qsizetype i = 0; i < tamanho; ++i) {
            todos |= c[i];
        }
        if (todos < 0x80) {
            for (qsizetype i = 0; i < tamanho; ++i) {
                saida[i] = static_cast<char>(c[i]);
            }
            saida += tamanho;
        } else {
            for (qsizetype i = 0; i < tamanho; ++i) {
                const char16_t u = c[i];
                // ASCII and U+00A0-U+00FF are the same bytes in Windows-1252.
                if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
                    *saida++ = static_cast<char>(u);
                } else {
                    const QByteArray b = platform::base::EncodeWindows1252(QString(QChar(u)));
                    *saida++ = b.isEmpty() ? '?' : b[0];
                }
            }
        }
        *saida++ = '\r';
        *saida++ = '\n';
    }
    return bytes;
}

}  // namespace

QByteArray GravarLinhasArquivo(const QStringList& linhas) {
    return Gravar(linhas);
}

QByteArray GravarLinhasArquivo(const std::vector<QStringView>& linhas) {
    return Gravar(linhas);
}

bool MesmoEmWindows1252(QStringView texto) {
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
