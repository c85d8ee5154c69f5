#pragma once

#include <vector>

#include "platform/base/currency.h"

#include "platform/report/report_definition.h"
#include "transport/cte/library/dacte/core/desenho_dacte.h"
#include "transport/cte/library/dacte/core/documentos_dacte.h"

// The body blocks of the A4 DACTE between the header and the observations, and its modal
// blocks: each a band named after its block, its values named for whoever reads the pages.

namespace transport::cte {

class TCTe;
class TFxCTeDACTeRL;

using platform::report::Band;

Band BlocoDadosDACTe(const TDesenhoDACTe& g, const TCTe& c);
Band BlocoDadosDACTeOS(const TDesenhoDACTe& g, const TCTe& c);
Band BlocoDadosNotaFiscal(const TDesenhoDACTe& g, const TCTe& c);
Band BlocoComplemento(const TDesenhoDACTe& g, const TCTe& c);
Band BlocoProdutosPerigosos(const TDesenhoDACTe& g, const TCTe& c);
Band BlocoPrestacaoServico(const TDesenhoDACTe& g, const TCTe& c);
Band BlocoValorPrestacao(const TDesenhoDACTe& g, const TCTe& c, double altura);
Band BlocoAnuladoSubstituido(const TDesenhoDACTe& g, const TCTe& c);
Band BlocoFluxoCarga(const TDesenhoDACTe& g, const TCTe& c);
Band BlocoVeiculosNovos(const TDesenhoDACTe& g, const TCTe& c);
Band BlocoSeguradora(const TDesenhoDACTe& g, const TCTe& c);
// One page's rows of the documents list (its titles by the collection).
Band BlocoDocumentos(const TDesenhoDACTe& g, const TTitulosDocumentos& titulos,
                     const platform::report::ReportDataset& cds, int primeira, int quantas);

Band BlocoModalRodoviario(const TDesenhoDACTe& g, const TCTe& c);
Band BlocoLotacao(const TDesenhoDACTe& g, const TCTe& c);
Band BlocoModalAereo(const TDesenhoDACTe& g, const TCTe& c);
Band BlocoModalAquaviario(const TDesenhoDACTe& g, const TCTe& c);

// The texts of the A5 road data: RNTRC, CIOT, full load and the expected delivery.
struct TDadosRodoviarioA5 {
    QString rntrc, ciot, lotacao, dataPrevista;
    bool blocoLotacao = false;
    QString legislacao =
        QStringLiteral("ESSE CT-e DE TRANSP. ATENDE LEGISLAÇÃO DE TRANSP. RODO.EM VIGOR");
};
TDadosRodoviarioA5 DadosRodoviarioA5(const TCTe& c);

// The value components of the values block: vPrest.Comp, or every det item's for a
// simplified CT-e, in that order.
struct TComponenteDACTe {
    QString nome;
    platform::base::Currency valor;
};
std::vector<TComponenteDACTe> ComponentesDACTe(const TCTe& c);

}  // namespace transport::cte
