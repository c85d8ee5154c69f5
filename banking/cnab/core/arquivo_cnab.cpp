#include "banking/cnab/core/arquivo_cnab.h"

#include <QStringDecoder>
#include <algorithm>
#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/base/text_encoding.h"

namespace banking {

namespace {

// The position of the next CR or LF from `de`, or -1.
qsizetype ProximaQuebra(QStringView v, qsizetype de) {
    const char16_t* c = reinterpret_cast<const char16_t*>(v.constData());
    const qsizetype n = v.size();
    qsizetype i = de;
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi16('\r');
    const __m128i lf = _mm_set1_epi16('\n');
    for (; i + 8 <= n; i += 8) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(c + i));
        const int m =
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi16(x, cr), _mm_cmpeq_epi16(x, lf)));
        if (m != 0) {
            return i + std::countr_zero(static_cast<unsigned>(m)) / 2;
        }
    }
#endif
    for (; i < n; ++i) {
        if (c[i] == u'\r' || c[i] == u'\n') {
            return i;
        }
    }
    return -1;
}

}  // namespace

void DividirLinhasEm(QStringView v, std::vector<QStringView>& linhas) {
    const qsizetype n = v.size();
    qsizetype inicio = 0;
    while (inicio < n) {
        const qsizetype fim = ProximaQuebra(v, inicio);
        if (fim < 0) {
            linhas.push_back(v.mid(inicio));
            break;
        }
        linhas.push_back(v.mid(inicio, fim - inicio));
        inicio = fim + 1;
        if (v[fim] == u'\r' && inicio < n && v[inicio] == u'\n') {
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

#if defined(__SSE2__)
namespace {

// True when no lane of eight characters ORed together has a bit above ASCII.
bool SoAsciiBits(__m128i altos) {
    const __m128i acima = _mm_and_si128(altos, _mm_set1_epi16(-128));  // 0xFF80 in each lane
    return _mm_movemask_epi8(_mm_cmpeq_epi16(acima, _mm_setzero_si128())) == 0xFFFF;
}

}  // namespace
#endif

bool SoAsciiVisivel(QStringView texto) {
    // No early exit: the common record passes, so the whole text is read anyway.
    const char16_t* c = reinterpret_cast<const char16_t*>(texto.constData());
    const qsizetype n = texto.size();
    char16_t alto = 0;
    bool controle = false;
    qsizetype i = 0;
#if defined(__SSE2__)
    __m128i altos = _mm_setzero_si128();
    __m128i controles = _mm_setzero_si128();
    const __m128i limite = _mm_set1_epi16(0x20);
    for (; i + 8 <= n; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(c + i));
        altos = _mm_or_si128(altos, v);
        // A lane of 0x8000 or more compares as negative; the high bits refuse it anyway.
        controles = _mm_or_si128(controles, _mm_cmplt_epi16(v, limite));
    }
    if (!SoAsciiBits(altos)) {
        return false;
    }
    controle = _mm_movemask_epi8(controles) != 0;
#endif
    for (; i < n; ++i) {
        alto |= c[i];
        controle |= c[i] < 32;
    }
    return alto < 0x80 && !controle;
}

namespace {

// Narrows a line of plain ASCII into `saida`; false (with `saida` partly written) when the
// line holds a character above ASCII.
bool NarrowAscii(const char16_t* c, qsizetype n, char* saida) {
    char16_t todos = 0;
    qsizetype i = 0;
#if defined(__SSE2__)
    __m128i altos = _mm_setzero_si128();
    for (; i + 16 <= n; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(c + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(c + i + 8));
        altos = _mm_or_si128(altos, _mm_or_si128(a, b));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(saida + i), _mm_packus_epi16(a, b));
    }
    if (!SoAsciiBits(altos)) {
        return false;
    }
#endif
    for (; i < n; ++i) {
        todos |= c[i];
        saida[i] = static_cast<char>(c[i]);
    }
    return todos < 0x80;
}

// One line in Windows-1252 and its CR LF at `saida` (room for its size + 2); returns the end.
char* EscreverLinha(QStringView l, char* saida) {
    const char16_t* c = reinterpret_cast<const char16_t*>(l.constData());
    const qsizetype tamanho = l.size();
    // A line of plain ASCII (the common case) is narrowed in one pass; any other is
    // written again character by character.
    if (NarrowAscii(c, tamanho, saida)) {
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
    return saida;
}

template <typename Linhas>
QByteArray Gravar(const Linhas& linhas) {
    qsizetype total = 0;
    for (QStringView l : linhas) {
        total += l.size() + 2;
    }
    QByteArray bytes(total, Qt::Uninitialized);
    char* saida = bytes.data();
    for (QStringView l : linhas) {
        saida = EscreverLinha(l, saida);
    }
    return bytes;
}

}  // namespace

QByteArray GravarLinhasArquivo(const QStringList& linhas) {
    return Gravar(linhas);
}

bool GravarLinhasArquivo(const std::vector<QStringView>& linhas, QIODevice& destino) {
    // Through a buffer of a few pages: a large file is never held twice in memory.
    constexpr qsizetype kBuffer = 64 * 1024;
    std::vector<char> buffer(kBuffer);
    char* saida = buffer.data();
    auto esvaziar = [&] {
        const qsizetype n = saida - buffer.data();
        saida = buffer.data();
        return n == 0 || destino.write(buffer.data(), n) == n;
    };
    for (QStringView l : linhas) {
        const qsizetype tamanho = l.size() + 2;
        if (tamanho > kBuffer) {
            if (!esvaziar()) {
                return false;
            }
            const QByteArray longa = Gravar(std::vector<QStringView>{l});
            if (destino.write(longa) != longa.size()) {
                return false;
            }
            continue;
        }
        if (saida + tamanho > buffer.data() + kBuffer && !esvaziar()) {
            return false;
        }
        saida = EscreverLinha(l, saida);
    }
    return esvaziar();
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
