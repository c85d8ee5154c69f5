/*
 * Accepts loopback connections, opens one to the target port for each and moves the bytes both
 * ways on a thread per pair. The arm set from outside is taken by the link that next forwards
 * client data; that link drops the first answer it receives and closes both ends. Descriptors stay
 * in a shared list until the destructor, which shuts them down to wake threads blocked in poll.
 */
#include "testsupport/relay_tcp.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace testsupport {

namespace {

sockaddr_in Local(int porta) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(porta));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
}

bool EnviarTudo(int fd, const char* dados, ssize_t n) {
    while (n > 0) {
        // send may take part of the block, so the loop goes on from where it stopped. MSG_NOSIGNAL
        // makes a closed peer an error return instead of a SIGPIPE that would end the process.
        const ssize_t w = ::send(fd, dados, static_cast<size_t>(n), MSG_NOSIGNAL);
        if (w <= 0)
            return false;
        dados += w;
        n -= w;
    }
    return true;
}

}  // namespace

RelayTcp::RelayTcp(int portaDestino) : portaDestino_(portaDestino) {
    escuta_ = ::socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the system pick a free port, which getsockname reads back below.
    sockaddr_in a = Local(0);
    if (escuta_ < 0 || ::bind(escuta_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        ::listen(escuta_, 8) != 0)
        throw std::runtime_error("relay: cannot listen");
    socklen_t len = sizeof a;
    ::getsockname(escuta_, reinterpret_cast<sockaddr*>(&a), &len);
    porta_ = ntohs(a.sin_port);
    aceitador_ = std::thread([this] { Aceitar(); });
}

RelayTcp::~RelayTcp() {
    // The acceptor is joined first, so no link is added while the lists are walked. Descriptors
    // are closed after the link threads have ended, as a closed number could be reused while a
    // thread still polls it.
    parar_ = true;
    ::shutdown(escuta_, SHUT_RDWR);
    aceitador_.join();
    ::close(escuta_);
    {
        std::lock_guard<std::mutex> l(mutex_);
        for (int fd : sockets_)
            ::shutdown(fd, SHUT_RDWR);
    }
    for (auto& t : canais_)
        t.join();
    for (int fd : sockets_)
        ::close(fd);
}

void RelayTcp::Aceitar() {
    while (!parar_) {
        const int cliente = ::accept(escuta_, nullptr, nullptr);
        if (cliente < 0)
            return;
        const int servidor = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in d = Local(portaDestino_);
        if (::connect(servidor, reinterpret_cast<sockaddr*>(&d), sizeof d) != 0) {
            ::close(cliente);
            ::close(servidor);
            continue;
        }
        // What arrives goes on at once, as the client's own socket sends it.
        const int sim = 1;
        for (int fd : {cliente, servidor})
            ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &sim, sizeof sim);
        std::lock_guard<std::mutex> l(mutex_);
        sockets_.push_back(cliente);
        sockets_.push_back(servidor);
        canais_.emplace_back([this, cliente, servidor] { Encaminhar(cliente, servidor); });
    }
}

void RelayTcp::Encaminhar(int cliente, int servidor) {
    char buf[65536];
    bool cortarNaResposta = false;
    pollfd fds[2] = {{cliente, POLLIN, 0}, {servidor, POLLIN, 0}};
    while (true) {
        if (::poll(fds, 2, -1) < 0)
            break;
        // Any event leads to recv, a hang-up included; its result of 0 or less then ends the link.
        if (fds[0].revents) {
            const ssize_t n = ::recv(cliente, buf, sizeof buf, 0);
            if (n <= 0 || !EnviarTudo(servidor, buf, n))
                break;
            // The exchange lets a single link take the arm, and it comes after the forwarding, so
            // the server has been sent the request whose answer is dropped.
            if (armado_.exchange(false))
                cortarNaResposta = true;
        }
        if (fds[1].revents) {
            const ssize_t n = ::recv(servidor, buf, sizeof buf, 0);
            if (n <= 0)
                break;
            if (cortarNaResposta) {
                // Set before the sockets are shut down, so a client that sees its link break
                // already finds Cortou true.
                cortou_ = true;
                break;
            }
            if (!EnviarTudo(cliente, buf, n))
                break;
        }
    }
    // A link that took the arm with its last words (a detach racing the arming) and closed
    // without an answer gives the arm back: the cut is for the next request that is answered.
    if (cortarNaResposta && !cortou_)
        armado_ = true;
    ::shutdown(cliente, SHUT_RDWR);
    ::shutdown(servidor, SHUT_RDWR);
}

}  // namespace testsupport
