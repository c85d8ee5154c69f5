/*
 * Returns a callback that captures the caller's function by reference, so one assigned later still
 * takes effect.
 */
#include "registrations/customers/ui/procura_cliente.h"

#include "registrations/customers/ui/frm_cliente_busca.h"

namespace registrations {

std::function<int()> ProcuraCliente(const std::function<int()>& Substituta) {
    return [&Substituta] { return Substituta ? Substituta() : TfrmClienteBusca::Pesquisar(); };
}

}  // namespace registrations
