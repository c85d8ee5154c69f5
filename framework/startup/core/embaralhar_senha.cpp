#include "framework/startup/core/embaralhar_senha.h"

#include "platform/os/installation_secrets.h"

#include <QRandomGenerator>

namespace framework {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

void AcrescentarHex(QString& destino, int valor) {
    destino += QLatin1Char(kHex[(valor >> 4) & 0xF]);
    destino += QLatin1Char(kHex[valor & 0xF]);
}

// The value of two hexadecimal digits (either case); -1 when they are not.
int LerHex(QChar alto, QChar baixo) {
    const auto digito = [](QChar c) {
        const char16_t u = c.unicode();
        if (u >= u'0' && u <= u'9')
            return int(u - u'0');
        if (u >= u'A' && u <= u'F')
            return int(u - u'A' + 10);
        if (u >= u'a' && u <= u'f')
            return int(u - u'a' + 10);
        return -1;
    };
    const int a = digito(alto);
    const int b = digito(baixo);
    return a < 0 || b < 0 ? -1 : a * 16 + b;
}

QString Embaralhar(const QString& texto, const QString& chave) {
    int p = int(QRandomGenerator::system()->bounded(256));
    QString resultado;
    resultado.reserve(2 + 2 * texto.size());
    AcrescentarHex(resultado, p);
    int k = 0;
    for (const QChar c : texto) {
        const int codigoChave = chave.at(k).unicode();
        k = (k + 1) % chave.size();
        const int v = ((p + c.unicode()) % 255) ^ codigoChave;
        AcrescentarHex(resultado, v);
        p = v;
    }
    return resultado;
}

QString Desembaralhar(const QString& texto, const QString& chave) {
    // The start value and at least one whole pair; a single digit left at the end is
    // ignored.
    if (texto.size() < 4) {
        return {};
    }
    int p = LerHex(texto.at(0), texto.at(1));
    if (p < 0) {
        return {};
    }
    QString resultado;
    int k = 0;
    for (qsizetype i = 2; i + 1 < texto.size(); i += 2) {
        const int d = LerHex(texto.at(i), texto.at(i + 1));
        if (d < 0) {
            return {};
        }
        const int codigoChave = chave.at(k).unicode();
        k = (k + 1) % chave.size();
        const int e = d ^ codigoChave;
        resultado += QChar(char16_t(e > p ? e - p : e + 255 - p));
        p = d;
    }
    return resultado;
}

}  // namespace

QString EmbaralharSenha(int modo, const QString& texto, const QString& chave) {
    if (texto.isEmpty() || chave.isEmpty()) {
        return {};
    }
    try {
        if (modo == kEmbaralhar) {
            return Embaralhar(texto, chave);
        }
        if (modo == kDesembaralhar) {
            return Desembaralhar(texto, chave);
        }
    } catch (...) {
        // The routine never raises; a failure gives an empty text.
    }
    return {};
}

bool ChaveSenhasValida(const QString& chave) {
    if (chave.size() != kTamanhoChaveSenhas) {
        return false;
    }
    for (const QChar c : chave) {
        if (c.unicode() == 0 || c.unicode() > 255) {
            return false;
        }
    }
    return true;
}

QString LerChaveSenhas(const QString& arquivo) {
    const auto segredos = platform::os::InstallationSecrets::Load(
        arquivo.isEmpty() ? platform::os::DefaultSecretsPath() : arquivo);
    const QString chave = segredos.Value(kSegredoChaveSenhas, kVariavelChaveSenhas);
    if (chave.isEmpty()) {
        throw EChaveSenhas(
            QStringLiteral("A chave das senhas dos usuários não está configurada (\"%1\" nos "
                           "segredos da instalação ou a variável %2).")
                .arg(kSegredoChaveSenhas, kVariavelChaveSenhas));
    }
    if (!ChaveSenhasValida(chave)) {
        throw EChaveSenhas(QStringLiteral("A chave das senhas dos usuários (\"%1\") deve ter %2 "
                                          "caracteres do alfabeto latino.")
                               .arg(kSegredoChaveSenhas)
                               .arg(kTamanhoChaveSenhas));
    }
    return chave;
}

}  // namespace framework
