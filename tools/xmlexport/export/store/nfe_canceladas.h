#pragma once

#include "tools/xmlexport/export/store/cancelamentos_nfe.h"

#include <QString>
#include <memory>
#include <vector>

namespace platform::db {
class MemoryTable;
}

namespace tools::xmlexport {

class TLogTela;
class TManifestoXML;

// The cancelled-NF-e report table of the summaries, empty: NUMERONOTA, SERIE, DTEMISSAO
// (date), VALORTOTAL, CHAVE (50).
std::unique_ptr<platform::db::MemoryTable> CriarTabelaNFeCanceladas();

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

}  // namespace tools::xmlexport
