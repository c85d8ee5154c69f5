#pragma once

#include <QString>

#include "transport/cte/library/dacte/core/folhas_dacte.h"

// The sheet of a number-range voiding of CT-e numbers on an A4 portrait page: the title, the
// voided range with the authority's reply and the justification, and the footer.

namespace transport::cte {

class TfrmCTeDAInutRLRetrato : public TfrmCTeDAInutRL {
public:
    TfrmCTeDAInutRLRetrato();
    platform::report::PreparedReport Preparar() override;

    // The footer's right text: Sistema + " - " + Usuario when either is set, else the
    // credit line.
    static QString TextoSistema(const QString& sistema, const QString& usuario);
};

}  // namespace transport::cte
