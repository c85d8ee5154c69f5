#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

#include "dfe/nfe/events/core/evento_nfe.h"
#include "dfe/xml/core/signature.h"

// The reader of NF-e event texts: the event service's answer (retEnvEvento), a processed event
// (procEventoNFe), a request (envEvento), a single evento, and the combined note-and-events
// file of the protocol query (NFeDFe). The batch header, one result per event with the text
// of its infEvento, the event itself with its detail group, and the signature.

namespace dfe::nfe {

class TRetEventoNFe {
public:
    // False for an empty or unreadable text; a text without root reads nothing and is true.
    // Appends to the lists: read one text with a fresh reader.
    bool LerXml();

    QString XmlRetorno;
    std::int64_t idLote = 0;
    QString versao;
    TFxTipoAmbiente tpAmb = TFxTipoAmbiente::taProducao;
    QString verAplic;
    int cOrgao = 0, cStat = 0;
    QString xMotivo;
    // XML holds the result's infEvento element.
    TListaEvento<TRetInfEvento> retEvento;
    // The event of a procEventoNFe, envEvento, evento or NFeDFe text.
    TInfEvento InfEvento;
    TSignature signature;
    // True once an infEvento of an event was read.
    bool EventoLido = false;
    // The processed event's text, set by the protocol query for each event it finds.
    QByteArray XML;
};

}  // namespace dfe::nfe
