#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <vector>

namespace platform::db {
class Connection;
}

namespace tools::xmlexport {

class TLogTela;
class TManifestoXML;

// One closed purchase entry of the selection; id, number, series and entry date as text.
struct TEntradaExportada {
    QString Id, Numero, Serie, DataEntrada;
    QString Chave;   // NFE_CHAVE, trimmed
    QByteArray XML;  // NFE_XML as stored
};

// The closed purchase entries (NFE_SITUACAO 'F') whose entry date lies in the period, both
// ends included, fully fetched, in id order.
std::vector<TEntradaExportada> LerEntradas(platform::db::Connection& conexao, const QDate& inicial,
                                           const QDate& final);

// "Gerando XML de NF-Entrada" in the screen log; an entry whose XML is blank is logged under
// ENTRADA_SEM_XML and left out; one that passes the model check (55 or 65) is written as
// "<key>-procNFe.xml" into the folder through the manifest. Returns the files written. The
// progress follows the rows.
int GerarXMLNFEntrada(const std::vector<TEntradaExportada>& entradas, const QString& pasta,
                      TManifestoXML& manifesto, TLogTela& log);

}  // namespace tools::xmlexport
