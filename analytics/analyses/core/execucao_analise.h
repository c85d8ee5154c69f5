#pragma once

#include <functional>
#include <memory>

#include "analytics/analyses/core/definicao_analise.h"
#include "analytics/analyses/core/resultado_analise.h"

namespace analytics {

// Answers whether the reading was cancelled (read from other threads: a flag only).
using TCancelamentoAnalise = std::function<bool()>;

// Runs one analysis of an effective period into a result; a cancelled run ends in the
// silent abort (framework::EAbort).
class IConsultaAnalise {
public:
    virtual ~IConsultaAnalise() = default;
    virtual void Executar(const TDefinicaoAnalise& Definicao, const TPeriodoAnalise& Periodo,
                          TResultadoAnalise& Resultado, const TCancelamentoAnalise& Cancelado) = 0;
};

// Whether a stock run uses cost: "VALOR" shown, or named by a calculated measure (directly or
// inside TOTAL).
bool UsaCustoAnalise(const TDefinicaoAnalise& Definicao);

// Every check before a run, then the effective period: the dataset right ("Você não tem
// acesso ao conjunto usado nesta análise."), no panel ("Execute separadamente as visões do
// painel."), the definition's messages, the cost right of stock ("Você não tem acesso ao
// custo usado nesta análise."), the filters with their values, and the period rules.
TPeriodoAnalise PrepararConsultaAnalise(const TPermissoesAnalise& Permissoes,
                                        const TDefinicaoAnalise& Definicao,
                                        const TPeriodoAnalise& Perguntado, TDateTime Referencia);

// The reading thread's entry: the checks, then the query's run (EArgumentoAusenteAnalise
// "Informe a consulta da análise." without one; the silent abort when already cancelled).
void ExecutarConsultaAnalise(IConsultaAnalise* Consulta, const TPermissoesAnalise& Permissoes,
                             const TDefinicaoAnalise& Definicao, TResultadoAnalise& Resultado,
                             const TCancelamentoAnalise& Cancelado,
                             const TPeriodoAnalise& Perguntado, TDateTime Referencia);

}  // namespace analytics
