/*
 * Keeps one process-wide list of routes behind one mutex, created on first use. Input is checked
 * before the lock is taken, and readers get a copy of the list, so they can walk it while another
 * thread changes the routes.
 */
#include "platform/net/loopback_routes.h"

#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>

#include <stdexcept>

namespace platform::net {

namespace {

QMutex& RoutesMutex() {
    static QMutex m;
    return m;
}

QList<LoopbackRoute>& Routes() {
    static QList<LoopbackRoute> r;
    return r;
}

bool ValidPort(int port) {
    return port > 0 && port <= 65535;
}

}  // namespace

void SetLoopbackRoute(const QString& host, int port, int loopbackPort) {
    // A DNS name: letters, digits, hyphens and dots only (the text goes into a libcurl option).
    static const QRegularExpression name(
        QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?$"));
    if (!name.match(host).hasMatch() || !ValidPort(port) || !ValidPort(loopbackPort)) {
        throw std::invalid_argument("loopback route");
    }
    QMutexLocker lock(&RoutesMutex());
    QList<LoopbackRoute>& routes = Routes();
    for (LoopbackRoute& r : routes) {
        // The first spelling of the host stays: setting a.x and then A.X for one port leaves a
        // single entry, a.x, with the later loopback port.
        if (r.port == port && r.host.compare(host, Qt::CaseInsensitive) == 0) {
            r.loopbackPort = loopbackPort;
            return;
        }
    }
    routes.append({host, port, loopbackPort});
}

void ClearLoopbackRoutes() {
    QMutexLocker lock(&RoutesMutex());
    Routes().clear();
}

QList<LoopbackRoute> LoopbackRoutes() {
    QMutexLocker lock(&RoutesMutex());
    return Routes();
}

}  // namespace platform::net
