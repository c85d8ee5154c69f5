#pragma once

// Test-only HTTP(S) fake on 127.0.0.1 over cpp-httplib: routes are registered on server(),
// Start() binds a free port and serves from a thread; the destructor releases stalled handlers
// and stops the server.

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QString>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace platform::net::testing {

// Lets a handler stall until the test is over (to provoke client time-outs) without sleeping.
class Gate {
public:
    void Wait() {
        std::unique_lock lock(mutex_);
        cv_.wait(lock, [this] { return released_; });
    }
    void Release() {
        {
            std::lock_guard lock(mutex_);
            released_ = true;
        }
        cv_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    bool released_ = false;
};

class HttpFake {
public:
    HttpFake() : server_(std::make_unique<httplib::Server>()), scheme_("http") {}
    HttpFake(const QString& certFile, const QString& keyFile)
        : server_(std::make_unique<httplib::SSLServer>(certFile.toLocal8Bit().constData(),
                                                       keyFile.toLocal8Bit().constData())),
          scheme_("https") {}
    // HTTPS that requires a client certificate issued by the authority in clientCaFile.
    HttpFake(const QString& certFile, const QString& keyFile, const QString& clientCaFile)
        : server_(std::make_unique<httplib::SSLServer>(certFile.toLocal8Bit().constData(),
                                                       keyFile.toLocal8Bit().constData(),
                                                       clientCaFile.toLocal8Bit().constData())),
          scheme_("https") {}
    ~HttpFake() {
        gate_.Release();
        server_->stop();
        if (thread_.joinable()) {
            thread_.join();
        }
    }

    httplib::Server& server() { return *server_; }
    Gate& gate() { return gate_; }

    void Start() {
        // A reply goes out as its headers and then its body: without this the second write
        // waits for the client's delayed acknowledgement of the first (about 40 ms a request).
        server_->set_tcp_nodelay(true);
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] {
            server_->listen_after_bind();
            listenEnded_ = true;
        });
        // stop() only acts on a running server: wait until the accept loop has started.
        while (!server_->is_running() && !listenEnded_) {
            std::this_thread::yield();
        }
    }

    int port() const { return port_; }
    QString Url(const QString& path, const QString& host = QStringLiteral("127.0.0.1")) const {
        return QStringLiteral("%1://%2:%3%4").arg(scheme_, host).arg(port_).arg(path);
    }

private:
    std::unique_ptr<httplib::Server> server_;
    QString scheme_;
    Gate gate_;
    std::thread thread_;
    std::atomic<bool> listenEnded_{false};
    int port_ = 0;
};

// A port on 127.0.0.1 where nothing listens (bound, then closed).
inline int ClosedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

}  // namespace platform::net::testing
