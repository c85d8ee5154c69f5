#pragma once

#include <QString>
#include <QVector>
#include <utility>

#include "analytics/dashboard/core/dados_central.h"

namespace analytics {

// "Visão geral", "Vendas", "Produtos e estoque", "Clientes", "Financeiro".
QString NomeSecaoCentral(TSecaoCentral Secao);

// The filter's value of a selector's field, as the options' codes are written.
QString ValorFiltroCentral(const TFiltroCentral& Filtro, TCampoFiltroCentral Campo);

// The summary's criteria line: for each selector, the chosen option as "Título: descrição • ";
// empty without selectors.
QString CriteriosResumoCentral(const TPaginaCentral& Pagina, const TFiltroCentral& Filtro);

// The summary's period line: "Período: dd/mm/yyyy a dd/mm/yyyy", or in finance "Posição atual
// em " and the read's date.
QString PeriodoResumoCentral(const TPaginaCentral& Pagina);

// "<title> — n registro(s) desta página, de total."
QString DetalhamentoResumoCentral(const TDetalheCentral& Detalhe);

// The left and width (report units of 1/96 inch) of each detail column: the fixed places of
// up to eight columns, or 1036 split evenly among nine or ten.
QVector<std::pair<double, double>> PosicoesColunasResumoCentral(int Colunas);

// The display format of a detail column of that format ("#,##0.0000", "#,##0", "#,##0.0%",
// "R$ #,##0.00", "dd/mm/yyyy" for dates, empty for text), and of a card's value.
QString FormatoColunaResumoCentral(TFormatoMedidaCentral Formato);
QString FormatoIndicadorResumoCentral(TFormatoMedidaCentral Formato);

}  // namespace analytics
