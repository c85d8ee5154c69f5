#pragma once

#include "platform/report/report_dataset.h"
#include "platform/report/report_definition.h"
#include "transport/cte/library/dacte/core/desenho_dacte.h"
#include "transport/cte/library/dacte/core/situacao_dacte.h"

// The body blocks of the A5 DACTE, compact enough that page 1 holds the stub, the header, the
// parties, the cargo, the values, the observations and four document rows: the parties, the
// dispatcher and receiver, the cargo with its insurer and the ICMS line, the values, the
// observations with the road data and the status watermark, and the document rows.

namespace transport::cte {

class TCTe;

// Block heights in layout units.
inline constexpr double kA5AlturaReciboTopo = 48;
inline constexpr double kA5AlturaReciboRodape = 46;
inline constexpr double kA5AlturaCabecalho = 96;
inline constexpr double kA5AlturaLinhaDocumento = 12;
inline constexpr int kA5LinhasPorPagina = 4;

platform::report::Band BlocoDadosDACTeA5(const TDesenhoDACTe& g, const TCTe& c);
platform::report::Band BlocoRedespachoExpedidorA5(const TDesenhoDACTe& g, const TCTe& c);
platform::report::Band BlocoDadosNotaFiscalA5(const TDesenhoDACTe& g, const TCTe& c);
platform::report::Band BlocoValorPrestacaoA5(const TDesenhoDACTe& g, const TCTe& c);
platform::report::Band BlocoObservacoesA5(const TDesenhoDACTe& g, const TCTe& c,
                                          const TSituacaoDACTe& situacao);
// The column header and the rows [primeira, primeira + quantas) of the documents dataset.
platform::report::Band BlocoItensA5(const TDesenhoDACTe& g,
                                    const platform::report::ReportDataset& cds, int primeira,
                                    int quantas);

}  // namespace transport::cte
