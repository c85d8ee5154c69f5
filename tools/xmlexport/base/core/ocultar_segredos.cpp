#include "tools/xmlexport/base/core/ocultar_segredos.h"

#include <QRegularExpression>

namespace tools::xmlexport {

namespace {

const QRegularExpression& ParChaveValor() {
    // The blanks around the separator and the quotes of the value go with the value.
    static const QRegularExpression re(
        QStringLiteral(
            R"(\b(password|senha|pwd|certificado_senha|smtp_senha|ws_proxy_senha|dadospfx))"
            R"([ \t]*([=:])[ \t]*(?:"[^"]*"|'[^']*'|[^\s;,]+))"),
        QRegularExpression::CaseInsensitiveOption);
    return re;
}

const QRegularExpression& MembroJson() {
    static const QRegularExpression re(
        QStringLiteral(R"re(("(?:password|senha|pwd|dadospfx)"\s*:\s*)"(?:[^"\\]|\\.)*")re"),
        QRegularExpression::CaseInsensitiveOption);
    return re;
}

const QRegularExpression& ChavePrivadaPem() {
    static const QRegularExpression re(
        QStringLiteral(R"(-----BEGIN ((?:RSA |EC |ENCRYPTED )?)PRIVATE KEY-----.*?)"
                       R"(-----END \1PRIVATE KEY-----)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    return re;
}

}  // namespace

QString OcultarSegredos(const QString& texto) {
    const QString minusculo = texto.toLower();
    static const char* const gatilhos[] = {"password", "senha", "pwd", "dadospfx", "private key"};
    bool temGatilho = false;
    for (const char* g : gatilhos) {
        if (minusculo.contains(QLatin1String(g))) {
            temGatilho = true;
            break;
        }
    }
    if (!temGatilho) {
        return texto;
    }
    QString r = texto;
    r.replace(ParChaveValor(), QStringLiteral("\\1\\2[OMITIDO]"));
    r.replace(MembroJson(), QStringLiteral("\\1\"[OMITIDO]\""));
    r.replace(ChavePrivadaPem(), QStringLiteral("[CHAVE PRIVADA OMITIDA]"));
    return r;
}

}  // namespace tools::xmlexport
