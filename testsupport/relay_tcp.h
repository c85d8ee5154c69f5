#pragma once

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace testsupport {

// A TCP relay on 127.0.0.1 between a database client and its server, for tests. Once armed,
// the next request of the client is passed on, the server's answer to it is swallowed and
// the link is cut: the client cannot know how its request (a commit) ended. A link that closes
// before answering the armed request (an idle link being dropped) passes the arm on.
class RelayTcp {
public:
    RelayTcp(int portaDestino);
    ~RelayTcp();
    RelayTcp(const RelayTcp&) = delete;
    RelayTcp& operator=(const RelayTcp&) = delete;

    int Porta() const { return porta_; }
    void Armar() { armado_ = true; }
    bool Cortou() const { return cortou_; }

private:
    void Aceitar();
    void Encaminhar(int cliente, int servidor);

    int portaDestino_;
    int escuta_ = -1;
    int porta_ = 0;
    std::atomic<bool> armado_{false};
    std::atomic<bool> cortou_{false};
    std::atomic<bool> parar_{false};
    std::thread aceitador_;
    std::mutex mutex_;
    std::vector<std::thread> canais_;
    std::vector<int> sockets_;
};

}  // namespace testsupport
