#include "transport/shared/webservice/core/recepcao_transporte.h"

#include "dfe/webservice/core/linhas_log.h"

namespace transport::webservice {

QString LinhasLogSincrona(const QString& versao, dfe::TFxTipoAmbiente tpAmb,
                          const QString& verAplic, const QString& status, const QString& descricao,
                          int cUF, const QDateTime& dhRecbto, const char* tagChave,
                          const QString& chave) {
    const QString crlf = QStringLiteral("\r\n");
    return LinhasLogIdentificacao(versao, tpAmb, verAplic, status, descricao, cUF) +
           QStringLiteral("dhRecbto: %1 ").arg(dfe::DataHoraLog(dhRecbto)) + crlf +
           QString::fromLatin1(tagChave) + QStringLiteral(": %1 ").arg(chave) + crlf;
}

}  // namespace transport::webservice
