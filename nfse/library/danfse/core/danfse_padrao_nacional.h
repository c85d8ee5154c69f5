#pragma once

#include <QString>
#include <utility>
#include <vector>

#include "nfse/library/danfse/core/danfse_rl.h"
#include "platform/report/report_definition.h"

// The DANFSe of the national NFS-e standard: one document as a report of sixteen bands (two
// page-header bands, the parties and the service once at the start, the item table when the
// description carries an item list, and the taxes, totals, complementary information, system
// line and optional stub at the end), filled from the document and the printer's settings.

namespace nfse::library {

class TfrlXDANFSeRLPadraoNacional : public TfrlXDANFSeRL {
public:
    // Stores the line-break text of the layout (one value for every form of this layout).
    void QuebradeLinha(const QString& aQuebradeLinha) override;
    static QString QuebraDeLinhaAtual();

    platform::report::PreparedReport Preparar() override;

    // Index of the service item being printed and whether the item table replaces the
    // description (set per print from the document's description).
    int FNumItem = 0;
    bool Detalhar = false;

    // A band of the prepared layout by its name (nullptr when the document had none).
    const platform::report::Band* Banda(const QString& nome) const;

    // The texts the bands decide (the status mark of the complementary information: empty
    // when hidden; the complementary lines).
    static QString Marca(const TFxNFSeXDANFSeClass& danfse, const TNFSe& nfse);
    static QString InformacoesComplementares(const TFxNFSeXDANFSeClass& danfse, const TNFSe& nfse,
                                             const QString& quebra);

private:
    std::vector<std::pair<QString, size_t>> bandas_;  // name, index in the masters
};

}  // namespace nfse::library
