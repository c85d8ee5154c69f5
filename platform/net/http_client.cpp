#include "platform/net/http_client.h"

#include "platform/net/curl_support.h"

#include <QUrl>

#include <curl/curl.h>

#include <chrono>
#include <memory>

namespace platform::net {

namespace {

using Clock = std::chrono::steady_clock;

struct Transfer {
    QByteArray body;
    HttpHeaders headers;
    qint64 maxBytes = 0;
    bool tooLarge = false;
};

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t n = size * count;
    if (transfer->body.size() + static_cast<qint64>(n) > transfer->maxBytes) {
        transfer->tooLarge = true;
        return 0;  // makes libcurl stop with CURLE_WRITE_ERROR
    }
    transfer->body.append(data, static_cast<qsizetype>(n));
    return n;
}

size_t WriteHeader(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t n = size * count;
    const QByteArray line = QByteArray(data, static_cast<qsizetype>(n)).trimmed();
    if (line.startsWith("HTTP/")) {
        transfer->headers.clear();  // a new response (after 100 Continue or a redirect)
    } else if (const qsizetype colon = line.indexOf(':'); colon > 0) {
        transfer->headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
    return n;
}

bool SameOrigin(const QUrl& a, const QUrl& b) {
    const int defaultA = a.scheme() == QLatin1String("https") ? 443 : 80;
    const int defaultB = b.scheme() == QLatin1String("https") ? 443 : 80;
    return a.scheme() == b.scheme() && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 &&
           a.port(defaultA) == b.port(defaultB);
}

// Headers that may follow a redirect to another host: anything else may carry a credential.
bool HarmlessHeader(const QByteArray& name) {
    const QByteArray lower = name.toLower();
    return lower == "accept" || lower == "accept-language" || lower == "content-type" ||
           lower == "user-agent";
}

bool IsRedirect(long status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

}  // namespace

QByteArray HttpResponse::Header(const QByteArray& name) const {
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0) {
            return value;
        }
    }
    return {};
}

HttpError::HttpError(Kind kind, const QString& message) : EErro(message), kind_(kind) {}

QString UrlForMessages(const QString& url) {
    const QUrl parsed(url);
    if (!parsed.isValid() || parsed.host().isEmpty()) {
        return QStringLiteral("(endereço inválido)");
    }
    return parsed.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment)
        .toString();
}

HttpClient::HttpClient(HttpOptions options) : options_(std::move(options)) {}

HttpResponse HttpClient::Get(const QString& url) const {
    HttpRequest request;
    request.url = url;
    return Send(request);
}

HttpResponse HttpClient::Post(const QString& url, const QByteArray& body,
                              const QByteArray& contentType) const {
    HttpRequest request;
    request.method = "POST";
    request.url = url;
    request.body = body;
    request.contentType = contentType;
    return Send(request);
}

void HttpClient::ConfigureHandle(CURL* /*handle*/, bool /*crossHostRedirect*/) const {}

QList<QString> HttpClient::Secrets() const {
    QList<QString> secrets;
    if (!options_.proxyPassword.isEmpty()) {
        secrets.append(options_.proxyPassword);
    }
    return secrets;
}

HttpResponse HttpClient::Send(const HttpRequest& request) const {
    EnsureCurlInitialised();
    const QUrl origin(request.url);
    const QString shown = UrlForMessages(request.url);
    if (!origin.isValid() || origin.host().isEmpty() ||
        (origin.scheme() != QLatin1String("http") && origin.scheme() != QLatin1String("https"))) {
        throw HttpError(HttpError::Kind::InvalidRequest,
                        QStringLiteral("Endereço inválido para acesso HTTP: %1").arg(shown));
    }
    QList<QString> secrets = Secrets();
    if (!origin.password().isEmpty()) {
        secrets.append(origin.password());
    }

    const auto deadline = Clock::now() + std::chrono::milliseconds(options_.timeoutMs);
    QUrl current = origin;
    QByteArray method = request.method.toUpper();
    QByteArray body = request.body;
    QByteArray contentType = request.contentType;

    for (int redirects = 0;; ++redirects) {
        const QString currentShown = UrlForMessages(current.toString());
        const auto remaining =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (remaining <= 0) {
            throw HttpError(HttpError::Kind::Timeout,
                            QStringLiteral("Tempo esgotado (%1 ms) ao acessar %2.")
                                .arg(options_.timeoutMs)
                                .arg(currentShown));
        }
        const bool crossHost = !SameOrigin(current, origin);

        CurlEasy easy;
        CURL* h = easy.get();
        Transfer transfer;
        transfer.maxBytes = options_.maxResponseBytes;
        char errorText[CURL_ERROR_SIZE] = {};
        CurlList headerList;
        CurlList routeList;

        const QByteArray urlBytes = current.toEncoded();
        curl_easy_setopt(h, CURLOPT_URL, urlBytes.constData());
        curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorText);
        curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(remaining));
        curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(remaining));
        ApplyTlsPolicy(h, options_.caBundle);
        ApplyLoopbackRoutes(h, routeList);
        ApplyProxy(h, options_.proxyHost, options_.proxyPort, options_.proxyUser,
                   options_.proxyPassword);
        curl_easy_setopt(h, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
        curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &WriteBody);
        curl_easy_setopt(h, CURLOPT_WRITEDATA, &transfer);
        curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, &WriteHeader);
        curl_easy_setopt(h, CURLOPT_HEADERDATA, &transfer);
        if (!options_.userAgent.isEmpty()) {
            curl_easy_setopt(h, CURLOPT_USERAGENT, options_.userAgent.constData());
        }

        if (method == "GET") {
            curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
        } else if (method == "HEAD") {
            curl_easy_setopt(h, CURLOPT_NOBODY, 1L);
        } else {
            curl_easy_setopt(h, CURLOPT_POST, 1L);
            curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
            curl_easy_setopt(h, CURLOPT_POSTFIELDS, body.constData());
            if (method != "POST") {
                curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, method.constData());
            }
        }

        if (!contentType.isEmpty()) {
            headerList.Append("Content-Type: " + contentType);
        }
        headerList.Append("Expect:");  // no 100-continue round trip
        for (const auto& [name, value] : options_.headers) {
            if (!crossHost || HarmlessHeader(name)) {
                headerList.Append(name + ": " + value);
            }
        }
        curl_easy_setopt(h, CURLOPT_HTTPHEADER, headerList.get());

        ConfigureHandle(h, crossHost);

        const CURLcode code = curl_easy_perform(h);
        long status = 0;
        curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
        long connectStatus = 0;
        curl_easy_getinfo(h, CURLINFO_HTTP_CONNECTCODE, &connectStatus);

        if (code != CURLE_OK) {
            if (transfer.tooLarge) {
                throw HttpError(HttpError::Kind::TooLarge,
                                QStringLiteral("A resposta de %1 excede o limite de %2 bytes.")
                                    .arg(currentShown)
                                    .arg(options_.maxResponseBytes));
            }
            if (connectStatus == 407) {
                throw HttpError(HttpError::Kind::ProxyAuth,
                                QStringLiteral("O servidor proxy %1 recusou o usuário ou a senha.")
                                    .arg(options_.proxyHost));
            }
            const CurlFailure failure =
                DescribeCurlFailure(code, errorText, currentShown, options_.timeoutMs, secrets);
            throw HttpError(failure.kind, failure.message);
        }
        if (status == 407 && !options_.proxyHost.isEmpty()) {
            throw HttpError(HttpError::Kind::ProxyAuth,
                            QStringLiteral("O servidor proxy %1 recusou o usuário ou a senha.")
                                .arg(options_.proxyHost));
        }

        char* location = nullptr;
        curl_easy_getinfo(h, CURLINFO_REDIRECT_URL, &location);
        if (!IsRedirect(status) || location == nullptr || options_.maxRedirects <= 0) {
            HttpResponse response;
            response.status = status;
            response.body = std::move(transfer.body);
            response.headers = std::move(transfer.headers);
            response.effectiveUrl = current.toString();
            return response;
        }

        if (redirects >= options_.maxRedirects) {
            throw HttpError(HttpError::Kind::Redirect,
                            QStringLiteral("Redirecionamentos demais ao acessar %1.").arg(shown));
        }
        const QUrl next = QUrl::fromEncoded(QByteArray(location));
        if (!next.isValid() || next.host().isEmpty() ||
            (next.scheme() != QLatin1String("http") && next.scheme() != QLatin1String("https"))) {
            throw HttpError(
                HttpError::Kind::Redirect,
                QStringLiteral("Redirecionamento inválido recebido de %1.").arg(currentShown));
        }
        if (current.scheme() == QLatin1String("https") && next.scheme() != QLatin1String("https")) {
            throw HttpError(HttpError::Kind::Redirect,
                            QStringLiteral("Redirecionamento de %1 para um endereço sem "
                                           "criptografia recusado.")
                                .arg(currentShown));
        }
        // 303 always, and 301/302 after a POST, turn the request into a GET (as browsers do).
        if (status == 303 || ((status == 301 || status == 302) && method == "POST")) {
            if (method != "HEAD") {
                method = "GET";
            }
            body.clear();
            contentType.clear();
        }
        current = next;
    }
}

HttpResponse HttpGet(const QString& url, const HttpOptions& options) {
    return HttpClient(options).Get(url);
}

HttpResponse HttpPost(const QString& url, const QByteArray& body, const QByteArray& contentType,
                      const HttpOptions& options) {
    return HttpClient(options).Post(url, body, contentType);
}

}  // namespace platform::net
