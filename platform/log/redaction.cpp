#include "platform/log/redaction.h"

#include <QRegularExpression>

namespace platform::log {

namespace {

// Names whose values are secrets. A name matches when it contains one of the words
// (ProxyPassword, SenhaCertificado, client_secret, access_token) or is one of the short ones.
constexpr char kSecretName[] =
    R"((?:[A-Za-z0-9_.\-]*(?:senha|password|passwd|passphrase|secret|segredo|token|apikey|)"
    R"(api_key|api-key|credential|credencial)[A-Za-z0-9_.\-]*|pwd|pass|pin|csc))";

using Rx = QRegularExpression;

const Rx& PrivateKeyBlock() {
    // A private key block, or the rest of the text when the END line is missing.
    thread_local const Rx rx(
        R"(-----BEGIN ([A-Z0-9 ]*PRIVATE KEY)-----(?:.*?-----END \1-----|.*\z))",
        Rx::DotMatchesEverythingOption);
    return rx;
}

const Rx& PemBlock() {
    thread_local const Rx rx(R"(-----BEGIN ([A-Z0-9 ]+)-----(?:.*?-----END \1-----|.*\z))",
                             Rx::DotMatchesEverythingOption);
    return rx;
}

const Rx& XmlSecret() {
    thread_local const Rx rx(QStringLiteral(R"(<((?:[A-Za-z0-9_\-]+:)?%1)(\s[^>]*)?>[^<]*</\1\s*>)")
                                 .arg(QString::fromLatin1(kSecretName)),
                             Rx::CaseInsensitiveOption);
    return rx;
}

const Rx& NamedSecret() {
    // name, optional quote, '=' or ':', then a quoted value or a bare value.
    thread_local const Rx rx(
        QStringLiteral(
            R"((?<![A-Za-z0-9_])(["']?%1["']?\s*[=:]\s*)(?:"[^"]*"|'[^']*'|[^\s;&,"'<>)}\]]+))")
            .arg(QString::fromLatin1(kSecretName)),
        Rx::CaseInsensitiveOption);
    return rx;
}

const Rx& UrlCredentials() {
    thread_local const Rx rx(R"(([A-Za-z][A-Za-z0-9+.\-]*://[^\s:/@]+:)[^\s/@]+@)");
    return rx;
}

const Rx& LongBase64() {
    thread_local const Rx rx(R"([A-Za-z0-9+/]{120,}={0,2})");
    return rx;
}

// A long run counts as encoded data only when it mixes digits and both letter cases, so that
// long words or paths made of letters and slashes are kept.
QString ReplaceEncodedData(const QString& text) {
    QString out;
    qsizetype last = 0;
    auto it = LongBase64().globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        const QStringView run = m.capturedView(0);
        bool digit = false, upper = false, lower = false;
        for (const QChar c : run) {
            digit = digit || c.isDigit();
            upper = upper || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
            lower = lower || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
        }
        if (digit && upper && lower) {
            out += QStringView(text).mid(last, m.capturedStart() - last);
            out += QLatin1String(kBinaryMarker);
            last = m.capturedEnd();
        }
    }
    out += QStringView(text).mid(last);
    return out;
}

QString ReplaceNamedSecrets(const QString& text) {
    QString out;
    out.reserve(text.size());
    qsizetype last = 0;
    auto it = NamedSecret().globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        out += QStringView(text).mid(last, m.capturedStart() - last);
        const QString value = m.captured(0).mid(m.captured(1).size());
        out += m.captured(1);
        if (value.startsWith(QLatin1Char('"')) || value.startsWith(QLatin1Char('\''))) {
            out += value.front() + QLatin1String(kSecretMarker) + value.front();
        } else {
            out += QLatin1String(kSecretMarker);
        }
        last = m.capturedEnd();
    }
    out += QStringView(text).mid(last);
    return out;
}

}  // namespace

QString RedactSecrets(const QString& text) {
    QString out = text;
    out.replace(PrivateKeyBlock(), QLatin1String(kPrivateKeyMarker));
    out.replace(PemBlock(), QLatin1String(kPemBlockMarker));
    out.replace(XmlSecret(), QStringLiteral("<\\1\\2>%1</\\1>").arg(QLatin1String(kSecretMarker)));
    out = ReplaceNamedSecrets(out);
    out.replace(UrlCredentials(), QStringLiteral("\\1%1@").arg(QLatin1String(kSecretMarker)));
    return ReplaceEncodedData(out);
}

}  // namespace platform::log
