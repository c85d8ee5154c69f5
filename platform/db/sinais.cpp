#include "platform/db/sinais.h"

#include <ibase.h>

namespace platform::db {

namespace {

// A non-zero answer to the confirmation cancels the shutdown the signal asked for.
int RecusarEncerramentoPorSinal(const int motivo, const int, void*) {
    return motivo == fb_shutrsn_signal ? 1 : 0;
}

}  // namespace

void DeixarSinaisParaOPrograma() {
    static const bool registrado = [] {
        ISC_STATUS_ARRAY status{};
        return fb_shutdown_callback(status, RecusarEncerramentoPorSinal, fb_shut_confirmation,
                                    nullptr) == 0;
    }();
    (void)registrado;
}

}  // namespace platform::db
