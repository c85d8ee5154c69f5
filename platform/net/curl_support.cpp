/*
 * Prepares libcurl for the network layer: it owns easy handles and string lists, sets TLS, proxy
 * and routing options on a handle, and turns a failed CURLcode into an HttpError kind with a
 * message. Creating a CurlEasy runs the global initialisation first, so callers need no separate
 * start-up step. The Apply functions just set options and must therefore run before the transfer
 * starts.
 */
#include "platform/net/curl_support.h"

#include "platform/net/loopback_routes.h"

#include <mutex>
#include <new>

namespace platform::net {

void EnsureCurlInitialised() {
    static std::once_flag once;
    // Threads arriving during the first call wait until it has finished, so none creates a handle
    // on a half-initialised library.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CurlEasy::CurlEasy() : handle_(nullptr) {
    EnsureCurlInitialised();
    handle_ = curl_easy_init();
    if (handle_ == nullptr) {
        // The destructor does not run after a throwing constructor, and there is nothing to
        // release here.
        throw std::bad_alloc();
    }
    curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);  // time-outs without SIGALRM (threads)
}

CurlEasy::~CurlEasy() {
    curl_easy_cleanup(handle_);
}

CurlList::~CurlList() {
    curl_slist_free_all(list_);
}

void CurlList::Append(const QByteArray& item) {
    // libcurl copies the text, so a temporary is fine. On failure it returns null and leaves the
    // old list intact; list_ is replaced after the check so the destructor can still free it.
    curl_slist* grown = curl_slist_append(list_, item.constData());
    if (grown == nullptr) {
        throw std::bad_alloc();
    }
    list_ = grown;
}

void ApplyTlsPolicy(CURL* handle, const QString& caBundle) {
    // curl_easy_setopt is variadic and reads a long here, hence the cast and the L suffixes.
    curl_easy_setopt(handle, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    // The proxy options are separate in libcurl: they cover the TLS connection to an HTTPS proxy,
    // which the three settings above do not affect.
    curl_easy_setopt(handle, CURLOPT_PROXY_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(handle, CURLOPT_PROXY_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_PROXY_SSL_VERIFYHOST, 2L);
    if (!caBundle.isEmpty()) {
        const QByteArray path = caBundle.toLocal8Bit();
        curl_easy_setopt(handle, CURLOPT_CAINFO, path.constData());  // libcurl copies it
        curl_easy_setopt(handle, CURLOPT_CAPATH, nullptr);  // only the configured bundle counts
        curl_easy_setopt(handle, CURLOPT_PROXY_CAINFO, path.constData());
        curl_easy_setopt(handle, CURLOPT_PROXY_CAPATH, nullptr);
    }
}

void ApplyLoopbackRoutes(CURL* handle, CurlList& list) {
    const QList<LoopbackRoute> routes = LoopbackRoutes();
    if (routes.isEmpty()) {
        return;
    }
    for (const LoopbackRoute& r : routes) {
        // With port 443 and loopback port 9000, connections meant for the host's port 443 go to
        // local port 9000. The URL and the host name checked by TLS stay unchanged.
        list.Append(QStringLiteral("%1:%2:127.0.0.1:%3")
                        .arg(r.host)
                        .arg(r.port)
                        .arg(r.loopbackPort)
                        .toLatin1());
    }
    curl_easy_setopt(handle, CURLOPT_CONNECT_TO, list.get());
}

void ApplyProxy(CURL* handle, const QString& host, int port, const QString& user,
                const QString& password) {
    if (host.isEmpty()) {
        // An empty string turns proxies off, while leaving the option unset would let libcurl read
        // the environment variables.
        curl_easy_setopt(handle, CURLOPT_PROXY, "");
        return;
    }
    const QByteArray hostBytes = host.toUtf8();
    curl_easy_setopt(handle, CURLOPT_PROXY, hostBytes.constData());
    curl_easy_setopt(handle, CURLOPT_NOPROXY, "");  // the setting wins over NO_PROXY
    // Without a positive port, the one in the host text or libcurl's default applies.
    if (port > 0) {
        curl_easy_setopt(handle, CURLOPT_PROXYPORT, static_cast<long>(port));
    }
    if (!user.isEmpty()) {
        const QByteArray userBytes = user.toUtf8();
        const QByteArray passwordBytes = password.toUtf8();
        curl_easy_setopt(handle, CURLOPT_PROXYUSERNAME, userBytes.constData());
        curl_easy_setopt(handle, CURLOPT_PROXYPASSWORD, passwordBytes.constData());
        // Lets libcurl choose among the authentication methods the proxy offers.
        curl_easy_setopt(handle, CURLOPT_PROXYAUTH, CURLAUTH_ANY);
    }
}

QString WithoutSecrets(QString text, const QList<QString>& secrets) {
    for (const QString& secret : secrets) {
        // Replacing an empty string would insert "***" around every character.
        if (!secret.isEmpty()) {
            text.replace(secret, QStringLiteral("***"));
        }
    }
    return text;
}

CurlFailure DescribeCurlFailure(CURLcode code, const char* errorText, const QString& shownTarget,
                                int timeoutMs, const QList<QString>& secrets) {
    using Kind = HttpError::Kind;
    // libcurl may leave the error buffer empty; the generic text for the code is used then.
    QString detail = QString::fromUtf8(
        errorText != nullptr && errorText[0] != '\0' ? errorText : curl_easy_strerror(code));
    detail = WithoutSecrets(detail, secrets);
    switch (code) {
        case CURLE_OPERATION_TIMEDOUT:
            // The number goes in first: a target containing "%20" inserted earlier could be taken
            // for a placeholder by the next arg().
            return {Kind::Timeout, QStringLiteral("Tempo esgotado (%1 ms) ao acessar %2.")
                                       .arg(timeoutMs)
                                       .arg(shownTarget)};
        case CURLE_COULDNT_RESOLVE_HOST:
            return {Kind::Resolve,
                    QStringLiteral("Servidor não encontrado ao acessar %1.").arg(shownTarget)};
        case CURLE_COULDNT_RESOLVE_PROXY:
            return {Kind::Resolve, QStringLiteral("Servidor proxy não encontrado.")};
        case CURLE_COULDNT_CONNECT:
            return {
                Kind::Connect,
                QStringLiteral("Não foi possível conectar ao servidor de %1.").arg(shownTarget)};
        case CURLE_PEER_FAILED_VERIFICATION:
#if LIBCURL_VERSION_NUM < 0x073e00
        // From libcurl 7.62.0 on, this name is an alias of CURLE_PEER_FAILED_VERIFICATION, and a
        // duplicate case label would not compile.
        case CURLE_SSL_CACERT:
#endif
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
            return {Kind::Tls, QStringLiteral("O certificado do servidor de %1 não é confiável "
                                              "ou não corresponde ao endereço (%2).")
                                   .arg(shownTarget, detail)};
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_USE_SSL_FAILED:
            return {Kind::Tls, QStringLiteral("Falha na conexão segura (TLS) com %1 (%2).")
                                   .arg(shownTarget, detail)};
        case CURLE_URL_MALFORMAT:
        case CURLE_UNSUPPORTED_PROTOCOL:
            return {Kind::InvalidRequest,
                    QStringLiteral("Endereço inválido: %1.").arg(shownTarget)};
        default:
            return {Kind::Transport,
                    QStringLiteral("Falha na comunicação com %1 (%2).").arg(shownTarget, detail)};
    }
}

}  // namespace platform::net
