/*
 * Plays the server side of a mail conversation and keeps a record that the test can read. The
 * constructor binds, listens and starts a thread on Serve, which takes one client at a time and
 * either holds it silent or passes it to Talk. Talk reads commands through Connection and copies
 * its session into sessions_ before the replies it sends through its reply lambda. mutex_ guards
 * sessions_ and clientFd_ between that thread and the test's, and stopping_ tells the thread to
 * end.
 */
#pragma once

// Test-only SMTP server on 127.0.0.1: speaks enough of RFC 5321 for a client (EHLO/HELO,
// STARTTLS, AUTH PLAIN and LOGIN, MAIL, RCPT, DATA, RSET, NOOP, QUIT), optionally with implicit
// TLS, and records what it received. Connections are served one at a time on a thread; the
// destructor shuts the sockets down so that nothing outlives the test.

#include <QByteArray>
#include <QList>
#include <QString>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace platform::net::testing {

// user and password are the one login the sink accepts. mechanisms affects just what EHLO lists:
// Authenticate handles PLAIN and LOGIN whether or not they were advertised.
struct SmtpSinkOptions {
    enum class Tls { None, StartTls, Implicit } tls = Tls::None;
    QString certFile;  // server certificate and key, needed for StartTls and Implicit
    QString keyFile;
    QByteArray user = "usuario";
    QByteArray password = "senha";
    QByteArray mechanisms = "PLAIN LOGIN";  // advertised AUTH mechanisms; empty = no AUTH
    bool stall = false;                     // accept, then never answer (for time-outs)
};

// Record of one connection. authMechanism is set as soon as AUTH arrives, even if the login then
// fails, so an empty value means that the client never tried. data holds the message with the dot
// escaping undone and CRLF after each line.
struct SmtpSession {
    bool tlsUsed = false;
    QByteArray authMechanism;
    bool authenticated = false;
    bool authAttemptedInClear = false;
    QByteArray mailFrom;
    QList<QByteArray> recipients;
    QByteArray data;
};

class SmtpSink {
public:
    explicit SmtpSink(SmtpSinkOptions options) : options_(std::move(options)) {
        listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        const int yes = 1;
        ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        // The port is left at 0 so that the system picks a free one; getsockname then tells which,
        // and tests can run side by side without a fixed port.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        ::listen(listenFd_, 8);
        if (options_.tls != SmtpSinkOptions::Tls::None) {
            ctx_ = SSL_CTX_new(TLS_server_method());
            SSL_CTX_set_min_proto_version(ctx_, TLS1_2_VERSION);
            SSL_CTX_use_certificate_file(ctx_, options_.certFile.toLocal8Bit().constData(),
                                         SSL_FILETYPE_PEM);
            SSL_CTX_use_PrivateKey_file(ctx_, options_.keyFile.toLocal8Bit().constData(),
                                        SSL_FILETYPE_PEM);
        }
        // Started last, because Serve uses listenFd_ and ctx_ without a lock: both must be ready
        // by now and stay unchanged until the destructor has joined the thread.
        thread_ = std::thread([this] { Serve(); });
    }

    ~SmtpSink() {
        // Set before the sockets are shut down, so that a thread woken by the shutdown sees it and
        // leaves its loop. The listening socket is closed only after the join, when the thread can
        // no longer use its descriptor.
        stopping_ = true;
        ::shutdown(listenFd_, SHUT_RDWR);
        {
            std::lock_guard lock(mutex_);
            if (clientFd_ >= 0) {
                ::shutdown(clientFd_, SHUT_RDWR);
            }
        }
        // stopping_ was set before mutex_ was taken above, so a thread about to stall either sees
        // it in its check or is already waiting and gets this notification.
        stallCv_.notify_all();
        thread_.join();
        ::close(listenFd_);
        if (ctx_ != nullptr) {
            SSL_CTX_free(ctx_);
        }
    }

    int port() const { return port_; }

    // Returns a copy taken under the lock, so the caller can read it while the thread goes on;
    // later progress needs another call.
    QList<SmtpSession> sessions() const {
        std::lock_guard lock(mutex_);
        return sessions_;
    }

private:
    // The byte stream to one client, plain until ssl is set. buffer holds bytes received but not
    // yet returned as lines. The struct owns neither handle: Serve closes fd and Talk frees ssl.
    struct Connection {
        int fd;
        SSL* ssl = nullptr;
        QByteArray buffer;

        // Adds what one read delivers to the buffer. A closed connection and a read error both
        // give false.
        bool Fill() {
            char chunk[4096];
            const int n = ssl != nullptr ? SSL_read(ssl, chunk, sizeof chunk)
                                         : static_cast<int>(::recv(fd, chunk, sizeof chunk, 0));
            if (n <= 0) {
                return false;
            }
            buffer.append(chunk, n);
            return true;
        }
        // Removes one line from the buffer and returns it without its CRLF, reading more until one
        // is complete. If "NOOP\r\nQU" has arrived, the result is "NOOP" and "QU" waits for the
        // rest. On false, *line is left as it was.
        bool ReadLine(QByteArray* line) {
            for (;;) {
                const qsizetype end = buffer.indexOf("\r\n");
                if (end >= 0) {
                    *line = buffer.left(end);
                    buffer.remove(0, end + 2);
                    return true;
                }
                if (!Fill()) {
                    return false;
                }
            }
        }
        // Adds the CRLF itself. On a plain socket, MSG_NOSIGNAL keeps a client that has already
        // gone from ending the test process with SIGPIPE.
        void Write(const QByteArray& text) {
            const QByteArray line = text + "\r\n";
            if (ssl != nullptr) {
                SSL_write(ssl, line.constData(), static_cast<int>(line.size()));
            } else {
                ::send(fd, line.constData(), static_cast<size_t>(line.size()), MSG_NOSIGNAL);
            }
        }
        // Runs the server's handshake. The buffer is cleared so that text sent in the clear ahead
        // of it is not taken for commands received inside TLS. ssl stays set after a failure, so
        // the caller has to free it in either case.
        bool StartTls(SSL_CTX* ctx) {
            ssl = SSL_new(ctx);
            SSL_set_fd(ssl, fd);
            buffer.clear();
            return SSL_accept(ssl) == 1;
        }
    };

    void Serve() {
        while (!stopping_) {
            const int fd = ::accept(listenFd_, nullptr, nullptr);
            if (fd < 0) {
                return;
            }
            {
                // Publishing the descriptor lets the destructor shut it down and so end a blocked
                // read. If the destructor took the lock first, stopping_ is already true and the
                // check below does it instead.
                std::lock_guard lock(mutex_);
                clientFd_ = fd;
            }
            if (stopping_) {
                ::shutdown(fd, SHUT_RDWR);  // the destructor may have missed this socket
            }
            if (options_.stall) {
                std::unique_lock lock(mutex_);
                stallCv_.wait(lock, [this] { return stopping_.load(); });
            } else {
                Talk(fd);
            }
            // The descriptor is forgotten and closed under one lock, so the destructor cannot shut
            // down a number that the system has since given to another socket.
            std::lock_guard lock(mutex_);
            clientFd_ = -1;
            ::close(fd);
        }
    }

    // Holds one conversation, from the greeting to QUIT or a lost connection. Its entry in
    // sessions_ is made before a TLS handshake starts, so a client that fails there still counts
    // as a session. The index stays valid because entries are only appended.
    void Talk(int fd) {
        Connection c{fd, nullptr, {}};
        SmtpSession session;
        qsizetype index = 0;
        {
            std::lock_guard lock(mutex_);
            index = sessions_.size();
            sessions_.append(session);
        }
        // What the client may learn from a reply is recorded before the reply is sent, so that
        // the test sees it as soon as the client returns.
        auto reply = [&](const QByteArray& text) {
            {
                std::lock_guard lock(mutex_);
                sessions_[index] = session;
            }
            c.Write(text);
        };
        if (options_.tls == SmtpSinkOptions::Tls::Implicit) {
            if (!c.StartTls(ctx_)) {
                SSL_free(c.ssl);
                return;
            }
            session.tlsUsed = true;
        }
        reply("220 sink.test ESMTP");
        QByteArray line;
        while (c.ReadLine(&line)) {
            const QByteArray verb = line.split(' ').first().toUpper();
            if (verb == "EHLO") {
                QList<QByteArray> features{"sink.test"};
                // Not offered again in the EHLO that follows the upgrade, since ssl is set by
                // then.
                if (options_.tls == SmtpSinkOptions::Tls::StartTls && c.ssl == nullptr) {
                    features.append("STARTTLS");
                }
                if (!options_.mechanisms.isEmpty()) {
                    features.append("AUTH " + options_.mechanisms);
                }
                features.append("8BITMIME");
                for (qsizetype i = 0; i < features.size(); ++i) {
                    // A dash after the code says that more lines follow, a space marks the last:
                    // "250-sink.test" comes first and "250 8BITMIME" ends the list.
                    reply("250" + QByteArray(i + 1 < features.size() ? "-" : " ") + features[i]);
                }
            } else if (verb == "HELO" || verb == "NOOP" || verb == "RSET") {
                reply("250 OK");
            } else if (verb == "STARTTLS" && options_.tls == SmtpSinkOptions::Tls::StartTls &&
                       c.ssl == nullptr) {
                // This reply has to leave in the clear; once StartTls has set ssl, Write encrypts
                // what it sends.
                reply("220 Ready to start TLS");
                if (!c.StartTls(ctx_)) {
                    break;
                }
                session.tlsUsed = true;
            } else if (verb == "AUTH") {
                Authenticate(c, line, &session, reply);
            } else if (verb == "MAIL") {
                session.mailFrom = Angle(line);
                reply("250 OK");
            } else if (verb == "RCPT") {
                session.recipients.append(Angle(line));
                reply("250 OK");
            } else if (verb == "DATA") {
                reply("354 End data with <CR><LF>.<CR><LF>");
                QByteArray data;
                // A lone dot ends the message. A client doubles a dot at the start of a line, so
                // one is removed here: ".." is stored as "." and does not end the loop.
                while (c.ReadLine(&line) && line != ".") {
                    data.append(line.startsWith("..") ? line.mid(1) : line).append("\r\n");
                }
                session.data = data;
                reply("250 OK queued");
            } else if (verb == "QUIT") {
                reply("221 Bye");
                break;
            } else {
                reply("502 Command not implemented");
            }
        }
        if (c.ssl != nullptr) {
            SSL_free(c.ssl);
        }
    }

    // Handles one AUTH command and ends with 235, 535 or 504. The prompts in between go through
    // Write and the final answer through reply, which is the step that publishes the session.
    template <typename Reply>
    void Authenticate(Connection& c, const QByteArray& line, SmtpSession* session,
                      const Reply& reply) {
        const QList<QByteArray> words = line.split(' ');
        const QByteArray mechanism = words.value(1).toUpper();
        session->authMechanism = mechanism;
        // Set only when the sink is configured for TLS and the client logs in before using it;
        // with Tls::None it stays false.
        session->authAttemptedInClear =
            c.ssl == nullptr && options_.tls != SmtpSinkOptions::Tls::None;
        QByteArray user;
        QByteArray password;
        QByteArray answer;
        if (mechanism == "PLAIN") {
            QByteArray encoded = words.value(2);
            // The client may send its response along with the command or wait for a 334 prompt.
            // value() gives an empty array for a missing word, which selects the prompt.
            if (encoded.isEmpty()) {
                c.Write("334 ");
                c.ReadLine(&encoded);
            }
            // PLAIN packs an authorisation identity, the user and the password into one response,
            // separated by zero bytes. With the first left empty the split gives "", "usuario" and
            // "senha", so the login is at indexes 1 and 2.
            const QList<QByteArray> parts = QByteArray::fromBase64(encoded).split('\0');
            user = parts.value(1);
            password = parts.value(2);
        } else if (mechanism == "LOGIN") {
            // LOGIN sends user and password as separate Base64 lines; the user may already come
            // with the command, but the password is always prompted for.
            QByteArray encoded = words.value(2);
            if (encoded.isEmpty()) {
                c.Write("334 VXNlcm5hbWU6");
                c.ReadLine(&encoded);
            }
            user = QByteArray::fromBase64(encoded);
            c.Write("334 UGFzc3dvcmQ6");
            c.ReadLine(&answer);
            password = QByteArray::fromBase64(answer);
        } else {
            reply("504 Unrecognized authentication type");
            return;
        }
        session->authenticated = user == options_.user && password == options_.password;
        reply(session->authenticated ? "235 2.7.0 Authentication successful"
                                     : "535 5.7.8 Authentication credentials invalid");
    }

    static QByteArray Angle(const QByteArray& line) {
        const qsizetype open = line.indexOf('<');
        const qsizetype close = line.indexOf('>', open);
        return open >= 0 && close > open ? line.mid(open + 1, close - open - 1) : QByteArray();
    }

    SmtpSinkOptions options_;
    int listenFd_ = -1;
    int port_ = 0;
    SSL_CTX* ctx_ = nullptr;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
    // Mutable so that the const sessions() can lock it.
    mutable std::mutex mutex_;
    std::condition_variable stallCv_;
    int clientFd_ = -1;
    QList<SmtpSession> sessions_;
};

}  // namespace platform::net::testing
