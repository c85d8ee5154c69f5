#pragma once

#include "analytics/reports/core/consultar_vendas_canceladas.h"

#include <QString>

namespace analytics {

// The statement of "Vendas Canceladas" for an ordering (0 to 3), with :DATA_INICIAL and
// :DATA_FINAL; the ordering's column comes from a fixed list.
QString SQLVendasCanceladas(int Ordem);

// Reads the cancelled coupons and sales item by item on a connection of its own for each
// call; a missing company row raises framework::EEmpresaNaoEncontrada.
class TConsultaRelatorioVendasCanceladasFireDAC : public IConsultaRelatorioVendasCanceladas {
public:
    explicit TConsultaRelatorioVendasCanceladasFireDAC(QString Definicao)
        : FDefinicao(std::move(Definicao)) {}
    void Consultar(const TCriteriosVendasCanceladas& Criterios,
                   TDadosRelatorioVendasCanceladas& Dados) override;

private:
    QString FDefinicao;
};

}  // namespace analytics
