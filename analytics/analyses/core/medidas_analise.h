#pragma once

#include <QString>

#include "analytics/analyses/core/definicao_analise.h"
#include "analytics/analyses/core/formulas_analise.h"
#include "analytics/analyses/core/resultado_analise.h"
#include "platform/base/currency.h"

namespace analytics {

using platform::base::Currency;

// The five sums every measure of a row is computed from.
struct TBaseMedidasAnalise {
    Currency Valor;
    Currency Quantidade;
    Currency Desconto;
    qint64 Contagem = 0;  // distinct documents, products or titles
    qint32 Unidades = 0;  // distinct units of the products
};

// A catalogue measure from the sums S of the row and T of the total; EArgumentoAnalise
// "Medida não implementada: <code>." for any other code.
TValorFormulaAnalise ValorMedidaBaseAnalise(const QString& Codigo, const TBaseMedidasAnalise& S,
                                            const TBaseMedidasAnalise& T);

// One measure of one row: a calculated measure through its formula (TOTAL of a calculated
// measure is that measure on the total), a catalogue measure from the sums. More than 12
// nested requests raise EArgumentoAnalise "Dependência circular de medidas.".
TValorFormulaAnalise AvaliarMedida(const QString& Codigo, const TDefinicaoAnalise& Definicao,
                                   const TBaseMedidasAnalise& Linha,
                                   const TBaseMedidasAnalise& Total);

// Fills the measure cells of a row from position Inicio, in the order of Medidas.
void PreencherMedidasAnalise(TLinhaResultadoAnalise& Linha, int Inicio,
                             const TDefinicaoAnalise& Definicao, const TBaseMedidasAnalise& Soma,
                             const TBaseMedidasAnalise& Total);

}  // namespace analytics
