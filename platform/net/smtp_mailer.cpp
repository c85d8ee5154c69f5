/*
 * Carries out one SMTP delivery over libcurl and turns a failed transfer into a MailError with
 * Portuguese text. The Add methods just collect into message_; the member Send hands settings_ and
 * message_ to the static Send, which keeps no state between calls. That function checks host and
 * port, renders the MIME text once, then loops over attempts that share one deadline and one
 * Upload. libcurl pulls the text through ReadUpload, and Translate maps the result code to an
 * error kind, which also decides whether another attempt follows.
 */
#include "platform/net/smtp_mailer.h"

#include "platform/net/curl_support.h"

#include <QRegularExpression>
#include <QUrl>

#include <chrono>
#include <cstring>

namespace platform::net {

namespace {

using Clock = std::chrono::steady_clock;

// The rendered message and how far libcurl has read into it. The data stays the same for the whole
// send, while the offset must go back to 0 before each attempt or a later one would start in the
// middle.
struct Upload {
    QByteArray data;
    qsizetype offset = 0;
};

// Read callback for libcurl: copies at most size * count bytes from the offset and returns how
// many it gave. With 10000 bytes of data and room for 4096, successive calls return 4096, 4096,
// 1808 and then 0, which libcurl takes as the end of the upload.
size_t ReadUpload(char* buffer, size_t size, size_t count, void* user) {
    auto* upload = static_cast<Upload*>(user);
    const qsizetype room = static_cast<qsizetype>(size * count);
    const qsizetype n = std::min(room, upload->data.size() - upload->offset);
    std::memcpy(buffer, upload->data.constData() + upload->offset, static_cast<size_t>(n));
    upload->offset += n;
    return static_cast<size_t>(n);
}

QString Target(const SmtpSettings& s) {
    return QStringLiteral("%1:%2").arg(s.host).arg(s.port);
}

// Picks the kind and the text for a failed transfer. The kind matters beyond the wording: Send
// retries on Unreachable alone, so moving a code into or out of that group changes how often it is
// attempted.
MailError Translate(CURLcode code, const char* errorText, const SmtpSettings& s,
                    const QList<QString>& secrets) {
    using K = MailError::Kind;
    const QString target = Target(s);
    // The error buffer can stay empty, in which case libcurl's generic text for the code is used.
    // WithoutSecrets runs here, before the text goes into a message.
    const QString detail = WithoutSecrets(
        QString::fromUtf8(errorText[0] != '\0' ? errorText : curl_easy_strerror(code)), secrets);
    switch (code) {
        case CURLE_LOGIN_DENIED:
            return {K::LoginRefused,
                    QStringLiteral("O servidor de e-mail %1 recusou o usuário ou a senha.")
                        .arg(target)};
        case CURLE_COULDNT_RESOLVE_HOST:
            return {K::Unreachable,
                    QStringLiteral("Servidor de e-mail não encontrado: %1.").arg(target)};
        case CURLE_COULDNT_CONNECT:
            return {
                K::Unreachable,
                QStringLiteral("Não foi possível conectar ao servidor de e-mail %1.").arg(target)};
        case CURLE_OPERATION_TIMEDOUT:
            return {K::Timeout,
                    QStringLiteral("Tempo esgotado (%1 ms) na comunicação com o servidor de "
                                   "e-mail %2.")
                        .arg(s.timeoutMs)
                        .arg(target)};
        // Arises when CURLUSESSL_ALL was set and the session could not be upgraded to TLS.
        case CURLE_USE_SSL_FAILED:
            return {K::Tls, QStringLiteral("O servidor de e-mail %1 não oferece conexão segura "
                                           "(STARTTLS).")
                                .arg(target)};
        // A CA bundle that cannot be read shares this message, so the appended detail is what
        // tells it from a certificate that failed verification.
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
            return {K::Tls, QStringLiteral("O certificado do servidor de e-mail %1 não é "
                                           "confiável ou não corresponde ao endereço (%2).")
                                .arg(target, detail)};
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CERTPROBLEM:
            return {K::Tls, QStringLiteral("Falha na conexão segura (TLS) com o servidor de "
                                           "e-mail %1 (%2).")
                                .arg(target, detail)};
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
        case CURLE_WEIRD_SERVER_REPLY:
        case CURLE_GOT_NOTHING:
            return {K::Transport, QStringLiteral("Falha na comunicação com o servidor de e-mail "
                                                 "%1 (%2).")
                                      .arg(target, detail)};
        // A code without a case above ends here, with libcurl's text as the hint to its cause, and
        // is not retried.
        default:
            return {K::Rejected, QStringLiteral("O servidor de e-mail %1 recusou o envio (%2).")
                                     .arg(target, detail)};
    }
}

// Trims the address and wraps it in the angle brackets that MAIL FROM and RCPT TO use. toLatin1
// cannot represent characters beyond Latin-1, so this relies on ToMime having checked the
// addresses earlier in Send.
QByteArray Envelope(const QString& address) {
    return "<" + address.trimmed().toLatin1() + ">";
}

}  // namespace

SmtpMailer::SmtpMailer(SmtpSettings settings) : settings_(std::move(settings)) {}

void SmtpMailer::AddAddress(const QString& address, const QString& name) {
    message_.to.append({address, name});
}
void SmtpMailer::AddCC(const QString& address, const QString& name) {
    message_.cc.append({address, name});
}
void SmtpMailer::AddBCC(const QString& address, const QString& name) {
    message_.bcc.append({address, name});
}
void SmtpMailer::AddReplyTo(const QString& address, const QString& name) {
    message_.replyTo.append({address, name});
}
void SmtpMailer::AddAttachment(const QString& path, const QString& shownName) {
    message_.AttachFile(path, shownName);
}
void SmtpMailer::AddAttachment(const QByteArray& content, const QString& fileName,
                               const QByteArray& mimeType) {
    // The attachment's fields take the file name first, unlike the parameters of this method.
    message_.attachments.append({fileName, content, mimeType});
}

void SmtpMailer::Send() const {
    Send(settings_, message_);
}

// Returns only after libcurl reports CURLE_OK; a bad host or port, an expired deadline and a
// failed transfer are thrown as MailError.
void SmtpMailer::Send(const SmtpSettings& s, const MailMessage& message) {
    const QString host = s.host.trimmed();
    // The host is pasted into a URL below, so characters that would end or split its host part are
    // refused: "a/b" would add a path and "a@b" a user name. A colon passes because an IPv6
    // address needs it.
    if (host.isEmpty() || s.port <= 0 || s.port > 65535 ||
        host.contains(QRegularExpression(QStringLiteral("[/@?#\\s]")))) {
        throw MailError(MailError::Kind::InvalidMessage,
                        QStringLiteral("Servidor de e-mail não configurado corretamente."));
    }
    Upload upload;
    // Rendering before the loop means a message that cannot be built fails without a connection,
    // and that each attempt sends the same bytes.
    upload.data = message.ToMime();  // validates the addresses first

    QByteArray url = s.ssl ? "smtps://" : "smtp://";
    url += host.contains(QChar(':')) ? "[" + host.toUtf8() + "]" : QUrl::toAce(host);
    url += ":" + QByteArray::number(s.port);
    // libcurl uses the path of an SMTP URL as the name it gives in EHLO; percent-encoding keeps
    // special characters in the name from altering the URL.
    if (!s.heloName.isEmpty()) {
        url += "/" + QUrl::toPercentEncoding(s.heloName);
    }
    const QByteArray from = Envelope(message.from.address);
    const QByteArray user = s.user.toUtf8();
    const QByteArray password = s.password.toUtf8();
    QList<QString> secrets;
    // The password is listed both as typed and in Base64, the form in which AUTH LOGIN sends it.
    // An empty one is left out because there is nothing to hide.
    if (!s.password.isEmpty()) {
        secrets.append(s.password);
        secrets.append(QString::fromLatin1(password.toBase64()));
    }

    // One deadline covers all attempts: with 30000 ms and a first attempt that fails after 12000
    // ms, the second gets at most 18000 ms.
    const auto deadline = Clock::now() + std::chrono::milliseconds(s.timeoutMs);
    // A setting of zero or less still gives one attempt.
    const int attempts = std::max(1, s.attempts);
    for (int attempt = 1;; ++attempt) {
        const auto remaining =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        // This must be caught here, since libcurl reads a CURLOPT_TIMEOUT_MS of 0 as no limit. A
        // timeoutMs of zero or less therefore fails before connecting.
        if (remaining <= 0) {
            throw Translate(CURLE_OPERATION_TIMEDOUT, "", s, secrets);
        }
        CurlEasy easy;
        CURL* h = easy.get();
        char errorText[CURL_ERROR_SIZE] = {};
        CurlList recipients;
        // Blind copies have to be listed too, because a server delivers to the envelope recipients
        // and not to the addresses in the headers.
        for (const auto* list : {&message.to, &message.cc, &message.bcc}) {
            for (const MailAddress& a : *list) {
                recipients.Append(Envelope(a.address));
            }
        }
        upload.offset = 0;

        curl_easy_setopt(h, CURLOPT_URL, url.constData());
        curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
        curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorText);
        curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(remaining));
        curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(remaining));
        ApplyTlsPolicy(h, s.caBundle);
        ApplyProxy(h, {}, 0, {}, {});
        if (!s.ssl) {
            // A password travels only inside TLS; STARTTLS is then required, not attempted.
            const bool encrypt = s.tls || !s.password.isEmpty();
            // With tls off and no password this is CURLUSESSL_NONE, so the session stays plain
            // even if the server offers STARTTLS.
            curl_easy_setopt(h, CURLOPT_USE_SSL,
                             static_cast<long>(encrypt ? CURLUSESSL_ALL : CURLUSESSL_NONE));
        }
        // Without a user no login is set up; a password on its own is not passed to libcurl,
        // though it still makes STARTTLS required above.
        if (!s.user.isEmpty()) {
            curl_easy_setopt(h, CURLOPT_USERNAME, user.constData());
            curl_easy_setopt(h, CURLOPT_PASSWORD, password.constData());
        }
        curl_easy_setopt(h, CURLOPT_MAIL_FROM, from.constData());
        curl_easy_setopt(h, CURLOPT_MAIL_RCPT, recipients.get());
        curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(h, CURLOPT_READFUNCTION, &ReadUpload);
        curl_easy_setopt(h, CURLOPT_READDATA, &upload);
        // Knowing the size lets libcurl announce it to a server that supports the SIZE extension.
        curl_easy_setopt(h, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(upload.data.size()));

        const CURLcode code = curl_easy_perform(h);
        if (code == CURLE_OK) {
            return;
        }
        MailError error = Translate(code, errorText, s, secrets);
        // Only a server that could not be reached is tried again: nothing was sent yet.
        if (error.kind() != MailError::Kind::Unreachable || attempt >= attempts) {
            throw error;
        }
    }
}

}  // namespace platform::net
