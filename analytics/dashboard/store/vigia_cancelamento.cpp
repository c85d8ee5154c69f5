/*
 * Polls on a thread of its own between construction and destruction. FTrava guards only the stop
 * flag; the callbacks run with it released.
 */
#include "analytics/dashboard/store/vigia_cancelamento.h"

#include <chrono>

namespace analytics {

namespace {
constexpr std::chrono::milliseconds kIntervalo{25};
}

TVigiaCancelamento::TVigiaCancelamento(std::function<bool()> Cancelado,
                                       std::function<void()> Cancelar)
    : FCancelado(std::move(Cancelado)), FCancelar(std::move(Cancelar)) {
    FThread = std::thread([this] { Executar(); });
}

TVigiaCancelamento::~TVigiaCancelamento() {
    {
        std::lock_guard<std::mutex> trava(FTrava);
        FEncerrar = true;
    }
    FEvento.notify_all();
    FThread.join();
}

void TVigiaCancelamento::Executar() {
    std::unique_lock<std::mutex> trava(FTrava);
    for (;;) {
        // The predicate ignores spurious wake-ups and is tested before sleeping, so a stop raised
        // during a callback ends the loop at once.
        if (FEvento.wait_for(trava, kIntervalo, [this] { return FEncerrar; }))
            return;
        // Unlocked, a slow callback cannot keep the destructor from setting FEncerrar.
        trava.unlock();
        try {
            if (FCancelado())
                FCancelar();
        } catch (...) {
            // A failed test or cancel request changes nothing: the next tick asks again.
        }
        trava.lock();
    }
}

}  // namespace analytics
