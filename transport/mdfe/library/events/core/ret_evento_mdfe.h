#pragma once

#include <QString>
#include <cstdint>

#include "dfe/xml/core/signature.h"
#include "transport/mdfe/library/events/core/evento_mdfe.h"

// The reader of MDF-e event texts: the authority's answer retEventoMDFe (results only), a
// processed event procEventoMDFe (request part, its signature and the results) and a bare
// eventoMDFe or evento. Never raises: a failure gives false and keeps what was read before it.
// Also the processed event the event service keeps after a successful answer.

namespace transport::mdfe {

struct TRetInfEventoCollectionItem {
    TRetInfEvento RetInfEvento;
};
using TRetInfEventoCollection = TListaMDFe<TRetInfEventoCollectionItem>;

class TRetEventoMDFe {
public:
    // False for an empty or unreadable text or a refused value; a root of another name reads
    // nothing and is true. Appends to the lists.
    bool LerXml();

    std::int64_t idLote = 0;
    QString versao;
    dfe::TFxTipoAmbiente tpAmb = dfe::TFxTipoAmbiente::taProducao;
    QString verAplic;
    int cStat = 0, cOrgao = 0;
    QString xMotivo;
    TRetInfEventoCollection retEvento;
    TInfEvento InfEvento;
    dfe::TSignature signature;
    QString XML;  // set by callers to the processed event's text
    QString XmlRetorno;
    // Why LerXml read nothing of a signed event in another shape; empty otherwise.
    QString ErroLeitura;
};

// The processed event of version `versao` from the signed request eventoMDFe and the answer's
// infEvento element: procEventoMDFe (MDF-e namespace) holding eventoMDFe with the request's
// infEvento and Signature, and retEventoMDFe with the answer's infEvento. Raises
// dfe::EFxException when the request holds no infEvento or no Signature.
QString MontarProcEventoMDFe(const QString& versao, const QString& eventoAssinado,
                             const QString& infEventoResposta);
// The digits of the event Id + "-procEventoMDFe.xml".
QString NomeArquivoProcEventoMDFe(const QString& idEvento);

}  // namespace transport::mdfe
