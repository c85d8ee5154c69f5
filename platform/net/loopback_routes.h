#pragma once

// Connections of the process's HTTP(S) transfers sent to a local server under another host's
// name: a transfer to `host:port` connects to 127.0.0.1:`loopbackPort`, while its URL, its Host
// header, the TLS server name and the check of the server's certificate keep `host` (libcurl's
// CONNECT_TO). Tests set it, so that a program reaches a local fake at an authority's real
// address as its shipped tables give it; the target is always the loopback address, so a route
// can never send a transfer to another machine. With no route set every transfer connects where
// its URL says.

#include <QList>
#include <QString>

namespace platform::net {

struct LoopbackRoute {
    QString host;  // as in the URL, compared without case
    int port = 0;  // the URL's port (443 for https, 80 for http when the URL gives none)
    int loopbackPort = 0;
};

// Adds (or replaces) the route of host:port; an invalid host or port raises std::invalid_argument.
void SetLoopbackRoute(const QString& host, int port, int loopbackPort);
// Removes every route.
void ClearLoopbackRoutes();
// The routes in force, in the order they were set.
QList<LoopbackRoute> LoopbackRoutes();

}  // namespace platform::net
