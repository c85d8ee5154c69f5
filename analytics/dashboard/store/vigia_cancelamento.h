#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace analytics {

// The cancel watchdog of the dashboard's and the analysis centre's readings: a thread that,
// every 25 ms while it lives, asks the test and, when it answers true, sends the cancel
// (again at each later tick: harmless while the database unwinds). A test or cancel that
// raises changes nothing: the next tick asks again. Started by the constructor, stopped and
// joined by the destructor, so no cancel is sent after it. Both are called on the watchdog's
// thread: the test must only read a flag.
class TVigiaCancelamento {
public:
    TVigiaCancelamento(std::function<bool()> Cancelado, std::function<void()> Cancelar);
    ~TVigiaCancelamento();
    TVigiaCancelamento(const TVigiaCancelamento&) = delete;
    TVigiaCancelamento& operator=(const TVigiaCancelamento&) = delete;

private:
    void Executar();

    std::function<bool()> FCancelado;
    std::function<void()> FCancelar;
    std::mutex FTrava;
    std::condition_variable FEvento;
    bool FEncerrar = false;
    std::thread FThread;
};

}  // namespace analytics
