#pragma once

#include <QDate>
#include <QString>

namespace platform::db {
class Connection;
}

namespace tools::xmlexport {

class TLogTela;
class TManifestoXML;

// The stored cancellation events of the period's cancelled NFC-e: for each distinct key of
// the coupons of model 65 cancelled (CUF_CANCELADO 'S') with emission date in the period, the
// event XML stored for it under the environment (0 production, 1 homologation) is validated
// and each cancellation event written, in order, into the folder (NFCE_CANCELADAS) as
// "<key>-evento-<n>.xml" through the manifest; a key without one gets the screen log line
// "Sem evento adicional de cancelamento para exportar: <key>". A stored event that does not
// validate stops the export with the validation's message. Returns the files written.
int GerarXMLCancelamentos(platform::db::Connection& conexao, const QDate& inicial,
                          const QDate& final, int ambiente, const QString& pasta,
                          TManifestoXML& manifesto, TLogTela& log);

}  // namespace tools::xmlexport
