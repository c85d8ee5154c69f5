#pragma once

#include <QByteArray>
#include <QDate>
#include <QSet>
#include <QString>
#include <vector>

namespace platform::db {
class Connection;
class MemoryTable;
}  // namespace platform::db

namespace tools::xmlexport {

class TLogTela;
class TManifestoXML;

// One NFC-e row of the selection.
struct TNFCeExportada {
    qint64 Id = 0;  // CUF_IDCPFISCAL
    qint64 ECF = 0, Numero = 0, Serie = 0;
    int Status = 0;     // DFE_STATUS
    QByteArray XML;     // DFE_XML as stored
    QString Chave;      // DFE_CHAVE, trimmed
    QString Cancelado;  // CUF_CANCELADO, trimmed
};

// The NFC-e (DFE_MODELO 65) sold or cancelled (CUF_CANCELADO 'N' or 'S') whose emission date
// lies in the period, both ends included, fully fetched, ordered by ECF then number.
std::vector<TNFCeExportada> LerNFCe(platform::db::Connection& conexao, const QDate& inicial,
                                    const QDate& final);

// The report tables of the NFC-e sold and cancelled, filled here.
struct TRelatoriosNFCe {
    platform::db::MemoryTable& Vendidas;
    platform::db::MemoryTable& Canceladas;
};

// "Gerando XML de NFC-e" in the screen log and both report tables emptied; then each row not
// set aside as non-fiscal, sold or cancelled, that passes the model check (65) and loads as
// exactly one note (else "XML de NFC-e invalido: <key>") is written through the manifest:
// a denial status into folder + "_DENEGADAS" as "<key>-procNFCe.xml" (no report row), a sold
// one into the folder by the ECF, number and series name, a cancelled one into folder +
// "_CANCELADAS" with "#CANCELADA#_" in front, each with its report row from the XML. Returns
// the files written. The progress follows the rows.
int GerarXMLNFCe(const std::vector<TNFCeExportada>& linhas, const QSet<qint64>& idsNaoFiscais,
                 const QString& pasta, TManifestoXML& manifesto, TRelatoriosNFCe relatorios,
                 TLogTela& log);

}  // namespace tools::xmlexport
