/*
 * Formats the identification of an answer as log lines, shared by the requests that keep these
 * fields and by the log of a synchronous reception.
 */
#include "transport/shared/webservice/core/identificacao_resposta.h"

#include "platform/fxutil/ibge_uf.h"

namespace transport::webservice {

QString LinhasLogIdentificacao(const QString& versao, dfe::TFxTipoAmbiente tpAmb,
                               const QString& verAplic, const QString& status,
                               const QString& descricao, int cUF) {
    const QString crlf = QStringLiteral("\r\n");
    // The status arrives as text, so the caller decides how the number is written. The state
    // arrives as its IBGE code, such as 35 for São Paulo, and is converted for display.
    return QStringLiteral("Versão Layout: %1 ").arg(versao) + crlf +
           QStringLiteral("Ambiente: %1 ").arg(dfe::TipoAmbienteToStr(tpAmb)) + crlf +
           QStringLiteral("Versão Aplicativo: %1 ").arg(verAplic) + crlf +
           QStringLiteral("Status Código: %1 ").arg(status) + crlf +
           QStringLiteral("Status Descrição: %1 ").arg(descricao) + crlf +
           QStringLiteral("UF: %1 ").arg(platform::fxutil::UFDoCodigoIBGE(cUF)) + crlf;
}

}  // namespace transport::webservice
