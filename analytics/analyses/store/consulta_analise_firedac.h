#pragma once

#include <QString>

#include "analytics/analyses/core/execucao_analise.h"

namespace analytics {

// Runs an analysis on its own connection in one read-only snapshot transaction (always rolled
// back, 30 s per statement): the company name, the total, the full grouping (at most 5000
// groups), every partial grouping, then the order and the cut to Limite. Each statement opens
// under the cancellation watchdog; a cancelled run ends in the silent abort.
class TConsultaAnaliseFireDAC : public IConsultaAnalise {
public:
    explicit TConsultaAnaliseFireDAC(const QString& Definicao) : FDefinicao(Definicao) {}
    void Executar(const TDefinicaoAnalise& Definicao, const TPeriodoAnalise& Periodo,
                  TResultadoAnalise& Resultado, const TCancelamentoAnalise& Cancelado) override;

private:
    QString FDefinicao;
};

}  // namespace analytics
