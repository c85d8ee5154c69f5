#pragma once

#include "tools/xmlexport/export/store/cancelamentos_nfe.h"

#include <QString>
#include <vector>

namespace platform::db {
class MemoryTable;
}

namespace tools::xmlexport {

class TLogTela;
class TManifestoXML;

// Writes each row of the cancellation query into the folder: a note that is not a model-55
// NF-e is skipped (logged by the model check); else "<key>-procNFe.xml" with the note, a
// report row from the note's XML (number, series, emission date, vNF and the infNFe Id), and
// "<key>-procNFe-Cancelamento.xml" with the event, written even when the note does not load
// as exactly one NF-e, which then stops the export with "XML sem uma nota valida para
// exportacao: <key>". Every file goes through the manifest, so a second event of one note
// stops it with the manifest's duplicate message. The progress follows the rows.
void GerarXMLNFeCancelada(const std::vector<TCancelamentoNFe>& linhas, const QString& pasta,
                          TManifestoXML& manifesto, platform::db::MemoryTable& relatorio,
                          TLogTela& log);

// The cancelled NF-e of the period written into the folder (NFE_CANCELADAS): "Gerando XML de
// Cancelamentos NF-e" in the screen log, the report table emptied, then the notes and events
// of LerCancelamentosNFe through GerarXMLNFeCancelada.
void GerarXMLNFECancelamentos(platform::db::Connection& conexao, const QDate& inicial,
                              const QDate& final, const QString& pasta, TManifestoXML& manifesto,
                              platform::db::MemoryTable& relatorio, TLogTela& log);

}  // namespace tools::xmlexport
