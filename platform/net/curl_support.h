#pragma once

// Shared libcurl plumbing of the network layer: handle ownership, the TLS and proxy policy
// every transfer applies, and the translation of libcurl failures into Portuguese messages.

#include "platform/net/http_client.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <curl/curl.h>

namespace platform::net {

// curl_global_init exactly once, thread-safely.
void EnsureCurlInitialised();

class CurlEasy {
public:
    CurlEasy();
    ~CurlEasy();
    CurlEasy(const CurlEasy&) = delete;
    CurlEasy& operator=(const CurlEasy&) = delete;
    CURL* get() const { return handle_; }

private:
    CURL* handle_;
};

class CurlList {
public:
    CurlList() = default;
    ~CurlList();
    CurlList(const CurlList&) = delete;
    CurlList& operator=(const CurlList&) = delete;
    void Append(const QByteArray& item);
    curl_slist* get() const { return list_; }

private:
    curl_slist* list_ = nullptr;
};

// TLS 1.2 or later, peer and host name verified; caBundle replaces the system store when set.
void ApplyTlsPolicy(CURL* handle, const QString& caBundle);

// The process's loopback routes (loopback_routes.h) as libcurl's CONNECT_TO, kept in `list`,
// which must outlive the transfer; nothing is set when there is no route.
void ApplyLoopbackRoutes(CURL* handle, CurlList& list);

// An empty host disables every proxy, including the environment's.
void ApplyProxy(CURL* handle, const QString& host, int port, const QString& user,
                const QString& password);

struct CurlFailure {
    HttpError::Kind kind;
    QString message;
};

// A Portuguese message for a failed transfer to `shownTarget`; every secret is blanked out of
// libcurl's own text.
CurlFailure DescribeCurlFailure(CURLcode code, const char* errorText, const QString& shownTarget,
                                int timeoutMs, const QList<QString>& secrets);

// `text` with every occurrence of every secret replaced by "***".
QString WithoutSecrets(QString text, const QList<QString>& secrets);

}  // namespace platform::net
