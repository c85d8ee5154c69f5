#pragma once

#include "platform/base/currency.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <vector>

namespace platform::db {
class Connection;
}

namespace tools::xmlexport {

// One row of the cancellation query: a cancelled NF-e and one of its 'CANC' events.
struct TCancelamentoNFe {
    qint64 Id = 0;  // NFS_IDNFSAIDA, the note's number
    int Serie = 0;  // NFS_SERIE
    QDateTime Emissao;
    platform::base::Currency Total;
    QString Chave;       // NFS_NFE_CHAVE, trimmed
    QByteArray XMLNota;  // NFS_NFE_XML as stored
    QDateTime DataProtocolo;
    QString NumeroProtocolo;
    QByteArray XMLEvento;  // the event's procEventoNFe as stored
};

// The cancelled NF-e (NFS_SITUACAO 'C') whose emission date lies in the period, both ends
// included, each with its 'CANC' events, in note then series order. A note is its number and
// its series, and an event belongs to the note of both (ID_NFSAIDA, SERIE): a cancellation is
// never paired with a note of the same number in another series. When a note is selected the
// columns read must exist (EExportadorXML of ExigirCampos otherwise). A note without an event
// gives no row; two events give two rows (the manifest then refuses the second file).
std::vector<TCancelamentoNFe> LerCancelamentosNFe(platform::db::Connection& conexao,
                                                  const QDate& inicial, const QDate& final);

}  // namespace tools::xmlexport
