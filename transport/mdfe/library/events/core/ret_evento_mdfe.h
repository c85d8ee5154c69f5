#pragma once

#include <QString>

#include "transport/mdfe/library/events/core/evento_mdfe.h"
#include "transport/shared/events/core/evento_transporte.h"

// The reader of MDF-e event texts: the authority's answer retEventoMDFe (results only), a
// processed event procEventoMDFe (request part, its signature and the results) and a bare
// eventoMDFe or evento. Never raises: a failure gives false and keeps what was read before it.
// Also the processed event the event service keeps after a successful answer.

namespace transport::mdfe {

// XML: set by callers to the processed event's text.
class TRetEventoMDFe : public eventos::TRetornoEvento<TInfEvento, TRetInfEvento, QString> {
public:
    // False for an empty or unreadable text or a refused value; a root of another name reads
    // nothing and is true. Appends to the lists.
    bool LerXml();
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
