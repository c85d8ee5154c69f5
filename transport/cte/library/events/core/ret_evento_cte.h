#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

#include "dfe/xml/core/signature.h"
#include "transport/cte/library/events/core/evento_cte.h"

// The reader of CT-e event texts: the event reply retEventoCTe (results only), a processed
// event procEventoCTe (the request, its signature and, when present, the reply) and a bare
// request eventoCTe. Never raises: a failure gives false and keeps what was read before it.

namespace transport::cte {

struct TRetInfEventoCollectionItem {
    TRetInfEvento RetInfEvento;
};

using TRetInfEventoCollection = TListaEventoCTe<TRetInfEventoCollectionItem>;

class TRetEventoCTe {
public:
    // False for an empty or unreadable text; a root of another name reads nothing and is true.
    // Appends to the lists: reading twice into one object doubles them.
    bool LerXml();

    std::int64_t idLote = 0;
    QString versao;
    dfe::TFxTipoAmbiente tpAmb = dfe::TFxTipoAmbiente::taProducao;
    QString verAplic;
    int cOrgao = 0, cStat = 0;
    QString xMotivo;
    TInfEvento InfEvento;
    dfe::TSignature signature;
    TRetInfEventoCollection retEvento;
    QByteArray XML;  // the processed event as received inside a situation reply
    QString XmlRetorno;
    // Why LerXml read nothing of a signed event in another shape; empty otherwise.
    QString ErroLeitura;
};

}  // namespace transport::cte
