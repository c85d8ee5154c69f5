#pragma once

#include "analytics/reports/core/dados_vendas_canceladas.h"
#include "analytics/reports/core/periodo_relatorio_vendas.h"

namespace analytics {

inline const QString kMsgSelecioneOrdenacao = QString::fromUtf8("Selecione a ordenação.");
inline const QString kMsgSemVendasCanceladas =
    QString::fromUtf8("Nenhum registro encontrado para os critérios informados.");

class IConsultaRelatorioVendasCanceladas {
public:
    virtual ~IConsultaRelatorioVendasCanceladas() = default;
    virtual void Consultar(const TCriteriosVendasCanceladas& Criterios,
                           TDadosRelatorioVendasCanceladas& Dados) = 0;
};

// "Informe as datas inicial e final.", "A data final deve ser igual ou posterior à inicial."
// and "Selecione a ordenação." (framework::ERelatorio), then the query.
void ExecutarConsulta(IConsultaRelatorioVendasCanceladas& Consulta,
                      const TCriteriosVendasCanceladas& Criterios,
                      TDadosRelatorioVendasCanceladas& Dados);

}  // namespace analytics
