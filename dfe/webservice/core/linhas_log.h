#pragma once

#include <QDateTime>
#include <QString>
#include <initializer_list>

// The lines of a web-service request's log: each line a format with one %1 and its value,
// ended by CR LF; the date and time as those lines show it; and the message of a failed call.

namespace dfe {

struct TLinhaLog {
    QString formato;
    QString valor;
};

// Each format with its value put in, CR LF after each line.
QString LinhasLog(std::initializer_list<TLinhaLog> linhas);
// "dd/MM/yyyy HH:mm:ss"; empty when invalid.
QString DataHoraLog(const QDateTime& d);
// The message of a request that failed in transit: "WebService <servico>:" and the advice.
QString MsgErroInoperante(const QString& servico);

}  // namespace dfe
