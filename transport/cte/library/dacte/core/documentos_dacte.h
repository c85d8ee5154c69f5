#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "platform/report/report_dataset.h"

// The transported documents of a DACTE: collected into the base form's two-column dataset
// (document i in row i div 2, left half when even), with the column titles of the A4 block, the
// lines of its two memos and their paging (10 rows on page 1, 59 on each page after it).

namespace transport::cte {

class TCTe;

struct TDocumentoDACTe {
    QString tipo, cnpjcpf, documento;
};

struct TTitulosDocumentos {
    QString cnpjcpf = QStringLiteral("CNPJ/CPF EMITENTE");
    QString documento = QStringLiteral("SÉRIE/NRO. DOCUMENTO");
};

// The document number inside a key (nine characters from position 26; shorter keys give a
// shorter or empty number) and the key in groups of four; a key kept with its "NFe"/"CTe"
// prefix counts from its digits.
QString NumeroDaChave(const QString& chave);
QString ChaveEmGrupos(const QString& chave);

std::vector<TDocumentoDACTe> ColetarDocumentosA4(const TCTe& cte);
std::vector<TDocumentoDACTe> ColetarDocumentosA5(const TCTe& cte);
TTitulosDocumentos TitulosDocumentosA4(const TCTe& cte);

// Two documents a row: TIPO_1, CNPJCPF_1, DOCUMENTO_1, TIPO_2, CNPJCPF_2, DOCUMENTO_2.
// A new, empty "cdsDocumentos" of those columns.
std::shared_ptr<platform::report::ReportDataset> NovoDatasetDocumentos();
void PreencherDocumentos(platform::report::ReportDataset& cds,
                         const std::vector<TDocumentoDACTe>& documentos);

// The memo line of one half of a row (empty for an empty half).
QString LinhaDocumentoA4(const QString& tipo, const QString& cnpjcpf, const QString& documento);

// The rows printed on each page of the A4 list: [first, count) ranges.
inline constexpr int kLinhasPrimeiraPagina = 10;
inline constexpr int kLinhasContinuacao = 59;
std::vector<std::pair<int, int>> PaginasDocumentosA4(int linhas);

}  // namespace transport::cte
