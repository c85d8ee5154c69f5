#pragma once

// The event batches of the request-writer tests of the transport documents: a new event as they
// write it and the request the batch writes.

#include <QString>

#include "dfe/codes/core/conversao.h"
#include "platform/base/date_time.h"

namespace transport::teste {

// A new event of the batch of that type: receiving body 35, the test environment, the moment
// given and sequence 1 (the family sets its key and author).
template <class Lote>
auto& NovoEvento(Lote& lote, dfe::TFxTipoEvento tipo, platform::base::TDateTime momento) {
    auto& ev = lote.Evento.New().InfEvento;
    ev.tpEvento = tipo;
    ev.SetcOrgao(35);
    ev.tpAmb = dfe::TFxTipoAmbiente::taHomologacao;
    ev.dhEvento = momento;
    ev.nSeqEvento = 1;
    return ev;
}

// The request the batch writes.
template <class Lote>
QString GerarLote(Lote& lote) {
    lote.GerarXml();
    return lote.XmlEnvio;
}

}  // namespace transport::teste
