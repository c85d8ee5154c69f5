#pragma once

#include "platform/base/erro.h"

// HTTP(S) transport on libcurl.
//
// Every request verifies the server certificate and host name (against the configured CA
// bundle, or the system's when none is set), never negotiates below TLS 1.2 and is bounded by a
// time-out. Redirects are followed by this layer itself, so that credentials (authorisation
// headers, cookies, client certificates added by later extensions) never travel to another host
// and https is never downgraded to http. Failures of the transport raise HttpError with a
// Portuguese message that never carries a password; an HTTP status of 4xx/5xx is not a failure
// of the transport and is returned in HttpResponse::status.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <stdexcept>

typedef void CURL;  // same declaration as <curl/curl.h>: keeps libcurl out of this header

namespace platform::net {

using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;

struct HttpOptions {
    int timeoutMs = 20000;  // whole exchange, redirects included
    QString caBundle;       // PEM file of trusted CAs; empty = the system's default store
    QString proxyHost;      // empty = no proxy (environment variables are ignored)
    int proxyPort = 0;
    QString proxyUser;
    QString proxyPassword;
    HttpHeaders headers;  // extra request headers

    int maxRedirects = 5;                              // 0 = do not follow redirects
    qint64 maxResponseBytes = 64LL * 1024 * 1024;      // larger bodies raise HttpError
    QByteArray userAgent = "backoffice-platform-net";  // empty = no User-Agent header
};

struct HttpResponse {
    long status = 0;
    QByteArray body;
    HttpHeaders headers;   // headers of the final response, in arrival order
    QString effectiveUrl;  // URL that produced this response, after redirects

    // First header with this name (case-insensitive), or an empty array.
    QByteArray Header(const QByteArray& name) const;
};

class HttpError : public platform::base::EErro {
public:
    enum class Kind {
        Timeout,         // the time-out ran out
        Resolve,         // host (or proxy) name not found
        Connect,         // connection refused or network unreachable
        Tls,             // TLS handshake failed or the certificate was not trusted
        ProxyAuth,       // the proxy refused the credentials
        TooLarge,        // response above maxResponseBytes
        Redirect,        // too many redirects, or a redirect refused for safety
        InvalidRequest,  // bad URL or unsupported scheme
        Transport,       // any other transport failure
    };

    HttpError(Kind kind, const QString& message);

    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

struct HttpRequest {
    QByteArray method = "GET";  // GET, POST, PUT, DELETE, PATCH, HEAD
    QString url;
    QByteArray body;
    QByteArray contentType;  // sent as Content-Type when not empty
};

// A configured client. Derive from it to add transport settings (client certificates, SOAP
// actions): ConfigureHandle is called on every attempt, after the base settings.
class HttpClient {
public:
    explicit HttpClient(HttpOptions options = {});
    virtual ~HttpClient() = default;

    const HttpOptions& options() const { return options_; }

    HttpResponse Get(const QString& url) const;
    HttpResponse Post(const QString& url, const QByteArray& body,
                      const QByteArray& contentType) const;
    HttpResponse Send(const HttpRequest& request) const;

protected:
    // crossHostRedirect: this attempt goes to a host other than the one first asked for; an
    // override must not attach credentials (client certificates, tokens) in that case.
    virtual void ConfigureHandle(CURL* handle, bool crossHostRedirect) const;

    // Texts removed from error messages (passwords known to the client). The base returns the
    // proxy password; overrides add their own and call the base.
    virtual QList<QString> Secrets() const;

private:
    HttpOptions options_;
};

HttpResponse HttpGet(const QString& url, const HttpOptions& options = {});
HttpResponse HttpPost(const QString& url, const QByteArray& body, const QByteArray& contentType,
                      const HttpOptions& options = {});

// The URL without user information and query, for messages.
QString UrlForMessages(const QString& url);

}  // namespace platform::net
