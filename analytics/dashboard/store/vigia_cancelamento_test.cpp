// The readings' cancel watchdog on its own: it cancels only once asked, keeps asking after a
// failure, and sends nothing once it is gone.
#include "analytics/dashboard/store/vigia_cancelamento.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace analytics {
namespace {

using namespace std::chrono_literals;

// Waits up to two seconds for the condition.
template <class F>
bool Aguardar(F condicao) {
    const auto limite = std::chrono::steady_clock::now() + 2s;
    while (!condicao()) {
        if (std::chrono::steady_clock::now() > limite)
            return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

TEST(VigiaCancelamento, CancelsOnlyOnceAskedAndNeverAfterItIsGone) {
    std::atomic<bool> pedido{false};
    std::atomic<int> testes{0}, cancelamentos{0};
    {
        TVigiaCancelamento vigia(
            [&] {
                ++testes;
                return pedido.load();
            },
            [&] { ++cancelamentos; });
        ASSERT_TRUE(Aguardar([&] { return testes.load() >= 3; }));
        EXPECT_EQ(cancelamentos.load(), 0);
        pedido = true;
        // Asked again at each later tick while the database unwinds.
        ASSERT_TRUE(Aguardar([&] { return cancelamentos.load() >= 2; }));
    }
    const int depois = cancelamentos.load();
    std::this_thread::sleep_for(80ms);
    EXPECT_EQ(cancelamentos.load(), depois);
}

TEST(VigiaCancelamento, AFailedTestOrCancelIsAskedAgainAtTheNextTick) {
    struct Caso {
        bool testeFalha;
        const char* nome;
    };
    const Caso casos[] = {{true, "test raises"}, {false, "cancel raises"}};
    for (const Caso& caso : casos) {
        std::atomic<int> chamadas{0}, cancelamentos{0};
        TVigiaCancelamento vigia(
            [&] {
                if (++chamadas == 1 && caso.testeFalha)
                    throw std::runtime_error("teste");
                return true;
            },
            [&] {
                if (++cancelamentos == 1 && !caso.testeFalha)
                    throw std::runtime_error("cancelamento");
            });
        EXPECT_TRUE(Aguardar([&] { return cancelamentos.load() >= 2; })) << caso.nome;
    }
}

}  // namespace
}  // namespace analytics
