#pragma once

#include <cstddef>

#include "dfe/codes/core/conversao.h"

// The table of a family's event kinds and their detail groups, read by the request writer, the
// readers and the sending of the event.

namespace transport::eventos {

// The detail group and schema of an event kind, a row of its family's table; escrito false for a
// group only the authority writes (the readers read it, no request carries it).
template <class Esquema>
struct TDetalheEvento {
    dfe::TFxTipoEvento tipo;
    Esquema esquema;
    const char* grupo;
    bool escrito = true;
};

// The row of an event kind in a family's table; none for a kind it does not list.
template <class Esquema, std::size_t N>
const TDetalheEvento<Esquema>* DetalheDoTipoEvento(const TDetalheEvento<Esquema> (&tabela)[N],
                                                   dfe::TFxTipoEvento tipo) {
    for (const TDetalheEvento<Esquema>& d : tabela)
        if (d.tipo == tipo)
            return &d;
    return nullptr;
}

}  // namespace transport::eventos
