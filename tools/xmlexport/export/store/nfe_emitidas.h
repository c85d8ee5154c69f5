#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <vector>

namespace platform::db {
class Connection;
class MemoryTable;
}  // namespace platform::db

namespace tools::xmlexport {

class TLogTela;
class TManifestoXML;

// One issued NF-e of the selection.
struct TNFeEmitida {
    QString Chave;   // NFS_NFE_CHAVE, trimmed
    QByteArray XML;  // NFS_NFE_XML as stored
};

// The issued and authorised NF-e (NFS_SITUACAO 'E') whose emission date lies in the period,
// both ends included, fully fetched, in note then series order.
std::vector<TNFeEmitida> LerNFeEmitidas(platform::db::Connection& conexao, const QDate& inicial,
                                        const QDate& final);

// "Gerando XML de NF-e" in the screen log and the report table emptied; then each note that
// is a model-55 NF-e (others skipped, logged by the model check) written as
// "<key>-procNFe.xml" into the folder through the manifest and loaded for its report row
// (emission date-time, number and series of the XML, infNFe Id, vNF); one that does not hold
// exactly one note stops with "XML sem uma nota valida para exportacao: <key>". Returns the
// files written. The progress follows the rows.
int GerarXMLNFe(const std::vector<TNFeEmitida>& notas, const QString& pasta,
                TManifestoXML& manifesto, platform::db::MemoryTable& relatorio, TLogTela& log);

}  // namespace tools::xmlexport
