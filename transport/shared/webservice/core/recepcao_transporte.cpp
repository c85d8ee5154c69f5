#include "transport/shared/webservice/core/recepcao_transporte.h"

#include "dfe/webservice/core/linhas_log.h"
#include "platform/fxutil/ibge_uf.h"

namespace transport::webservice {

QString LinhasLogSincrona(const QString& versao, dfe::TFxTipoAmbiente tpAmb,
                          const QString& verAplic, const QString& status, const QString& descricao,
                          int cUF, const QDateTime& dhRecbto, const char* tagChave,
                          const QString& chave) {
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("Versão Layout: %1 ").arg(versao) + crlf +
           QStringLiteral("Ambiente: %1 ").arg(dfe::TipoAmbienteToStr(tpAmb)) + crlf +
           QStringLiteral("Versão Aplicativo: %1 ").arg(verAplic) + crlf +
           QStringLiteral("Status Código: %1 ").arg(status) + crlf +
           QStringLiteral("Status Descrição: %1 ").arg(descricao) + crlf +
           QStringLiteral("UF: %1 ").arg(platform::fxutil::UFDoCodigoIBGE(cUF)) + crlf +
           QStringLiteral("dhRecbto: %1 ").arg(dfe::DataHoraLog(dhRecbto)) + crlf +
           QString::fromLatin1(tagChave) + QStringLiteral(": %1 ").arg(chave) + crlf;
}

}  // namespace transport::webservice
