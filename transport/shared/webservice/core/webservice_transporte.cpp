/*
 * Builds the error text for a failed generic send, naming the service it called.
 */
#include "transport/shared/webservice/core/webservice_transporte.h"

namespace transport::webservice {

QString MsgErroEnvio(const QString& servico) {
    return QStringLiteral("WebService: ") + servico +
           QStringLiteral("\r\n- Inativo ou Inoperante tente novamente.");
}

}  // namespace transport::webservice
