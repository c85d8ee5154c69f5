#pragma once

#include "purchasing/distribution/core/fluxo_consulta_dfe.h"

namespace dfe::nfe {
class TFxNFe;
}

// The distribution service reached through the NF-e library on a configured component: one
// page after a last NSU, or the page of one NSU, read into this program's page.

namespace purchasing {

// The documents after `NSU` for the company of the state (its IBGE code, 0 when unknown) and
// CNPJ (its digits). Errors of the library (transport, certificate, refusals) go on as they
// are.
void BaixarPaginaPorUltimoNSU(dfe::nfe::TFxNFe& NFe, const QString& UF, const QString& CNPJ,
                              TPaginaDistribuicaoDFe& Pagina, int NSU);
// The page of one NSU (the one-note refresh).
void BaixarPaginaPorNSU(dfe::nfe::TFxNFe& NFe, const QString& UF, const QString& CNPJ,
                        const QString& NSU, TPaginaDistribuicaoDFe& Pagina);

}  // namespace purchasing
