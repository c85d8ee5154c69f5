#include "banking/cnab/core/texto_remessa.h"

#include "platform/fxutil/texto.h"

namespace banking {

namespace {

constexpr char16_t kSinais[] = u".,;:/-()&*%$@+=_!?'#";

// The signs allowed among the ASCII characters, looked up by code.
struct TabelaSinais {
    bool permitido[128] = {};
    constexpr TabelaSinais() {
        for (char16_t s : kSinais) {
            if (s != 0) {
                permitido[s] = true;
            }
        }
    }
};
constexpr TabelaSinais kTabelaSinais;

constexpr bool EhSinalPermitido(char16_t u) {
    return u < 128 && kTabelaSinais.permitido[u];
}

// Capital of a letter: a-z, and with accents kept the Latin-1 small letters à-þ (not ÷, ß, ÿ,
// which have no capital in the code page).
constexpr char16_t Maiuscula(char16_t u) {
    if (u >= 'a' && u <= 'z') {
        return static_cast<char16_t>(u - 32);
    }
    if (u >= 0xE0 && u <= 0xFE && u != 0xF7) {
        return static_cast<char16_t>(u - 0x20);
    }
    return u;
}

// A character a remittance text may carry: capitals, digits, blank, the allowed signs and,
// with accents kept, the Latin-1 capitals (not ×).
constexpr bool Permitido(char16_t u, bool removerAcentos) {
    if ((u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == ' ') {
        return true;
    }
    if (!removerAcentos && u >= 0xC0 && u <= 0xDE && u != 0xD7) {
        return true;
    }
    return EhSinalPermitido(u);
}

// What an ASCII character becomes in a remittance text: its capital when allowed, else a
// blank; 0 for a control character, which is dropped. The same with or without accents.
struct TabelaAscii {
    char16_t saida[128] = {};
    constexpr TabelaAscii() {
        for (int u = 32; u < 127; ++u) {
            const char16_t m = Maiuscula(static_cast<char16_t>(u));
            saida[u] = Permitido(m, true) ? m : u' ';
        }
    }
};

}  // namespace

bool CaractereRemessaPermitido(QChar c, bool removerAcentos) {
    return Permitido(c.unicode(), removerAcentos);
}

void EscreverTextoRemessa(const QString& texto, int largura, bool removerAcentos, QChar* saida) {
    static constexpr TabelaAscii kAscii;
    int k = 0;
    for (QChar c : texto) {
        if (k == largura) {
            break;
        }
        char16_t u = c.unicode();
        if (u < 128) {
            const char16_t m = kAscii.saida[u];
            if (m != 0) {
                saida[k++] = QChar(m);
            }
            continue;
        }
        if (removerAcentos && u >= 0xC0) {
            u = platform::fxutil::LetraSemAcento(QChar(u)).unicode();
        }
        u = Maiuscula(u);
        saida[k++] = CaractereRemessaPermitido(QChar(u), removerAcentos) ? QChar(u) : QChar(' ');
    }
    for (; k < largura; ++k) {
        saida[k] = QChar(' ');
    }
}

QString CampoTextoRemessa(const QString& texto, int largura, bool removerAcentos) {
    QString r(largura, Qt::Uninitialized);
    EscreverTextoRemessa(texto, largura, removerAcentos, r.data());
    return r;
}

QString TextoRemessa(const QString& texto, bool removerAcentos) {
    QString r;
    r.reserve(texto.size());
    for (QChar c : texto) {
        char16_t u = c.unicode();
        if (u < 32 || u == 127) {
            continue;
        }
        if (removerAcentos) {
            u = platform::fxutil::LetraSemAcento(QChar(u)).unicode();
        }
        u = Maiuscula(u);
        r.append(CaractereRemessaPermitido(QChar(u), removerAcentos) ? QChar(u) : QChar(' '));
    }
    return r;
}

}  // namespace banking
