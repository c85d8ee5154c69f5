#pragma once

#include <QString>

#include "analytics/analyses/core/definicao_analise.h"
#include "analytics/analyses/core/detalhe_analise.h"
#include "analytics/analyses/core/resultado_analise.h"

namespace analytics {

// The criteria line of an export or preview: the reference ("Posição atual", "Saldo atual ·
// Vencimento: " or "Emissão: " with the period), the consultation moment and each filter as
// "field name: value".
QString CriteriosExportacaoAnalise(const TDefinicaoAnalise& Definicao,
                                   const TResultadoAnalise& Resultado);

// "Total do recorte · " and each measure's name and total text, joined by " · ".
QString TotalResultadoAnalise(const TResultadoAnalise& Resultado);
// "<n> grupos exibidos de <m> · consultado em <moment>. Total anterior ao ranking."
QString EstadoResultadoAnalise(const TResultadoAnalise& Resultado);

// "Valor total do recorte: " and the value of the whole cut of a drill-down page.
QString TotalPaginaDetalheAnalise(const TPaginaDetalheAnalise& Pagina);
// "Documentos <first> a <last> de <total> · exportação da página atual."
QString EstadoPaginaDetalheAnalise(const TPaginaDetalheAnalise& Pagina);

// The status line of a view read that failed; the previous result stays on screen.
QString ErroAtualizacaoAnalise(const QString& Mensagem);

}  // namespace analytics
