/*
 * Builds the text of request logs and of the failure message, with CR LF written out so the line
 * ends do not depend on the platform.
 */
#include "dfe/webservice/core/linhas_log.h"

namespace dfe {

QString LinhasLog(std::initializer_list<TLinhaLog> linhas) {
    QString s;
    // Each line is formatted by itself before it is joined, so a "%1" inside one value is not
    // replaced by the next.
    for (const TLinhaLog& l : linhas)
        s += l.formato.arg(l.valor) + QStringLiteral("\r\n");
    return s;
}

QString DataHoraLog(const QDateTime& d) {
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) : QString();
}

QString MsgErroInoperante(const QString& servico) {
    return QStringLiteral("WebService ") + servico +
           QStringLiteral(":\r\n- Inativo ou Inoperante tente novamente.");
}

}  // namespace dfe
