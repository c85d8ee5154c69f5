#pragma once

#include "framework/forms/ui/frm_basica_relatorio_aba.h"
#include "purchasing/quotations/core/dados_impressao_cotacao.h"
#include "purchasing/quotations/core/sugestao_compra.h"

namespace purchasing {

// The three prints of a quotation over their own datasets: relCotacao (DBEmpresa, qryCotacao,
// qryCotacaoItem), relApuracao (DBEmpresa, qryCotacao, qryApuracao) and relMapa (those with
// the offered products and their offers, the last purchases of each product, the ties and the
// products and suppliers without prices, each section from its own page on).
class TdmImpressaoCotacao {
public:
    static platform::report::ReportDefinition relCotacao();
    static platform::report::ReportDefinition relApuracao();
    static platform::report::ReportDefinition relMapa();
    // "NomeArquivo" "Cotação %d".
    framework::TRelatorioPtr Carregar(const TDadosImpressaoCotacao& Dados);
    // "NomeArquivo" "Apuração da cotação %d".
    framework::TRelatorioPtr CarregarApuracao(const TDadosApuracaoCotacao& Dados);
    // "NomeArquivo" "Mapa de preços %d".
    framework::TRelatorioPtr CarregarMapa(const TDadosMapaCotacao& Dados);
};

// The purchase suggestion report: the products with stock, minimum, maximum and last purchase,
// under each its last three purchases and sales when the filter shows them.
class TdmRelatorioSugestaoCompra {
public:
    static platform::report::ReportDefinition relSugestao(bool MostrarCompras, bool MostrarVendas);
    // "Titulo" "Período de análise: %d mês(es)", "NomeArquivo" "Sugestão de compra".
    framework::TRelatorioPtr Carregar(const TDadosSugestaoCompra& Dados,
                                      const TFiltroSugestaoCompra& Filtro);
};

// The quotation's sheet for the suppliers: the header row "COD_PRODUTO", "DESCRICAO",
// "PEDIDO", "EMBALAGEM", "VL_CUSTO", then one row per item (code, description, quantity, the
// trimmed unit with the package, "0,00"), all as text; written as an XLSX file (a failure
// removes the file and raises ReportError).
void GravarPlanilhaCotacao(const TDadosImpressaoCotacao& Dados, const QString& Arquivo);

}  // namespace purchasing
