#pragma once

#include <QString>
#include <cstdint>

#include "dfe/nfe/events/core/evento_nfe.h"

// The reader of the event service's answer (retEnvEvento): the batch header and one result per
// event, each with the text of its infEvento.

namespace dfe::nfe {

class TRetEventoNFe {
public:
    // False for an empty or unreadable text.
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
};

}  // namespace dfe::nfe
