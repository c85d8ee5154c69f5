#pragma once
// The customer groups' repository over a relay that cuts the server link right after the
// commit goes out (test support, header only).

#include "registrations/customergroups/store/repositorio_cliente_grupo.h"
#include "testsupport/relay_tcp.h"

namespace registrations::teste {

using testsupport::RelayTcp;

// Arms the relay just before it commits.
class RepositorioComRelay : public TRepositorioClienteGrupoTipado {
public:
    RepositorioComRelay(platform::db::Connection& c, RelayTcp& relay)
        : TRepositorioClienteGrupoTipado(c), relay_(relay) {}
    void Confirmar() override {
        relay_.Armar();
        TRepositorioClienteGrupoTipado::Confirmar();
    }

private:
    RelayTcp& relay_;
};

}  // namespace registrations::teste
