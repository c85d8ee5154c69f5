#pragma once

#include <QtGlobal>
#include <functional>

#include "platform/base/currency.h"

class QWidget;

namespace banking {

class TBoleto;

// The slip of one open receivable for Valor (the list's updated total) through a private
// data module: configured, the title added from its row of the receivables view (not in a
// batch), then Marcar (which stamps the title), then the preview. A failure before the slip
// was added leaves the title unstamped.
void EmitirBoletoIndividual(QWidget* Dono, qint64 Titulo, platform::base::Currency Valor,
                            const std::function<void()>& Marcar);

// Runs on the private module right after it was made (tests send the slips to a file).
void DefinirPreparacaoBoletoIndividual(std::function<void(TBoleto&)> Preparar);

}  // namespace banking
