#pragma once

// What the transport documents' windows share in reaching the program: the set of services a
// window class asks of it (dialogs, the clock, the composition roots), one set per class, which
// tests replace with their own.

#include <utility>

namespace transport {

template <class TServicosJanela>
class TServicosDaJanela {
public:
    // Replaces the services of the window class.
    static void DefinirServicos(TServicosJanela Novos) { Servicos() = std::move(Novos); }
    // The services the window class runs through.
    static TServicosJanela& Servicos() {
        static TServicosJanela s;
        return s;
    }
};

}  // namespace transport
