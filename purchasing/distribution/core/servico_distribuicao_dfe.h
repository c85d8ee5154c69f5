#pragma once

#include "purchasing/distribution/core/fluxo_consulta_dfe.h"

namespace dfe::nfe {
class TFxNFe;
}

// The distribution service reached through the NF-e library on a configured component: one
// page after a last NSU, or the page of one NSU, read into this program's page.

namespace purchasing {

// A full document checked before it is trusted, as the NF-e library reads it: its infNFe Id
// and its protocol's chNFe must name the key, else EConsultaDistribuicaoDFe (the key refusal);
// its signature must verify over the element read and it must validate against the schema of
// its version. Answers the first reason it cannot be trusted, empty when it can.
QString ConferirXMLDistribuido(dfe::nfe::TFxNFe& NFe, const QString& Chave, const QString& XML);
// The check on one full document: a refused one keeps its summary fields, loses its XML and
// carries "XML não conferido: " and the reason in RecusaXML. A summary is left alone.
void ConferirDocumentoDistribuido(dfe::nfe::TFxNFe& NFe, TDocumentoDistribuidoDFe& Documento);

// The documents after `NSU` for the company of the state (its IBGE code, 0 when unknown) and
// CNPJ (its digits), every full document checked. Errors of the library (transport,
// certificate, refusals) go on as they are.
void BaixarPaginaPorUltimoNSU(dfe::nfe::TFxNFe& NFe, const QString& UF, const QString& CNPJ,
                              TPaginaDistribuicaoDFe& Pagina, int NSU);
// The page of one NSU as received (the one-note refresh checks the document it looks for).
void BaixarPaginaPorNSU(dfe::nfe::TFxNFe& NFe, const QString& UF, const QString& CNPJ,
                        const QString& NSU, TPaginaDistribuicaoDFe& Pagina);

}  // namespace purchasing
