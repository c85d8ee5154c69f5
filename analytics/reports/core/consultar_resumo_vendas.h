#pragma once

#include "analytics/reports/core/dados_resumo_vendas.h"

namespace analytics {

inline const QString kMsgSemVendasPeriodo =
    QString::fromUtf8("Não existem registros para o período informado.");

class IConsultaResumoVendas {
public:
    virtual ~IConsultaResumoVendas() = default;
    virtual void Consultar(const TPeriodoFormaPagamento& Filtro, TDadosResumoVendas& Dados) = 0;
};

// The period rules, then the query; no document raises framework::ERelatorio
// "Não existem registros para o período informado.".
void ExecutarConsulta(IConsultaResumoVendas& Consulta, const TPeriodoFormaPagamento& Filtro,
                      TDadosResumoVendas& Dados);

}  // namespace analytics
