/*
 * Fills the page of a dashboard section by passing the connection definition and the filter to
 * that section's reader, then stamps the section and loads the selectors. The order matters: the
 * finance, product and customer readers start by replacing the whole page, so anything set before
 * them would be lost.
 */
#include "analytics/dashboard/store/consulta_central_firedac.h"

#include "analytics/dashboard/store/consulta_financeiro_central.h"
#include "analytics/dashboard/store/consulta_produtos_clientes_central.h"
#include "analytics/dashboard/store/consulta_vendas_central.h"

namespace analytics {

void TConsultaCentralFireDAC::VisaoGeral(const TFiltroCentral& Filtro, TPaginaCentral& Pagina) {
    LerVendasCentral(FDefinicao, Filtro, true, Pagina);
    // The overview and the sales section share LerVendasCentral with a different flag, so the
    // section is set here by the caller.
    Pagina.Secao = TSecaoCentral::scVisaoGeral;
    CarregarSeletoresCentral(FDefinicao, Filtro, Pagina);
}

void TConsultaCentralFireDAC::Vendas(const TFiltroCentral& Filtro, TPaginaCentral& Pagina) {
    // Any modality other than mcVendas is read as movements.
    if (Filtro.Modalidade != TModalidadeCentral::mcVendas)
        LerMovimentosCentral(FDefinicao, Filtro, Pagina);
    else
        LerVendasCentral(FDefinicao, Filtro, false, Pagina);
    Pagina.Secao = TSecaoCentral::scVendas;
    if (!Filtro.SomenteResumo)
        CarregarSeletoresCentral(FDefinicao, Filtro, Pagina);
}

void TConsultaCentralFireDAC::Produtos(const TFiltroCentral& Filtro, TPaginaCentral& Pagina) {
    LerProdutosCentral(FDefinicao, Filtro, Pagina);
    Pagina.Secao = TSecaoCentral::scProdutos;
    // A summary-only read has just the cards, so the selectors' lists are not loaded.
    if (!Filtro.SomenteResumo)
        CarregarSeletoresCentral(FDefinicao, Filtro, Pagina);
}

void TConsultaCentralFireDAC::Clientes(const TFiltroCentral& Filtro, TPaginaCentral& Pagina) {
    LerClientesCentral(FDefinicao, Filtro, Pagina);
    Pagina.Secao = TSecaoCentral::scClientes;
    CarregarSeletoresCentral(FDefinicao, Filtro, Pagina);
}

void TConsultaCentralFireDAC::Financeiro(const TFiltroCentral& Filtro, TPaginaCentral& Pagina) {
    LerFinanceiroCentral(FDefinicao, Filtro, Pagina);
    Pagina.Secao = TSecaoCentral::scFinanceiro;
    CarregarSeletoresCentral(FDefinicao, Filtro, Pagina);
}

}  // namespace analytics
