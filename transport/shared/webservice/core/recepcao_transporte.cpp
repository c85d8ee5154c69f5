/*
 * Finds a named element inside a larger XML text by plain search, and writes the log lines of a
 * synchronous reception by extending the common identification lines.
 */
#include "transport/shared/webservice/core/recepcao_transporte.h"

#include "dfe/webservice/core/linhas_log.h"

namespace transport::webservice {

QString ElementoDocumento(const QString& xml, const QString& nome) {
    const QString abre = QLatin1Char('<') + nome;
    const QString fecha = QStringLiteral("</") + nome + QLatin1Char('>');
    qsizetype ini = xml.indexOf(abre);
    // In "<GTVeProc><GTVe>" the first match, at 0, is followed by "P" and rejected; the next, at
    // 10, is followed by ">" and accepted. The size test keeps at() inside the text.
    while (ini >= 0 && ini + abre.size() < xml.size()) {
        const QChar c = xml.at(ini + abre.size());
        if (c == QLatin1Char('>') || c == QLatin1Char('/') || c.isSpace())
            break;
        ini = xml.indexOf(abre, ini + 1);
    }
    if (ini < 0)
        return QString();
    // A self-closed element, or one cut short, has no closing tag to find and gives an empty
    // result.
    const qsizetype fim = xml.indexOf(fecha, ini + abre.size());
    if (fim < 0)
        return QString();
    return xml.mid(ini, fim + fecha.size() - ini);
}

QString LinhasLogSincrona(const QString& versao, dfe::TFxTipoAmbiente tpAmb,
                          const QString& verAplic, const QString& status, const QString& descricao,
                          int cUF, const QDateTime& dhRecbto, const char* tagChave,
                          const QString& chave) {
    const QString crlf = QStringLiteral("\r\n");
    // The key's label comes from the caller, so each family logs it under its own tag name.
    return LinhasLogIdentificacao(versao, tpAmb, verAplic, status, descricao, cUF) +
           QStringLiteral("dhRecbto: %1 ").arg(dfe::DataHoraLog(dhRecbto)) + crlf +
           QString::fromLatin1(tagChave) + QStringLiteral(": %1 ").arg(chave) + crlf;
}

}  // namespace transport::webservice
