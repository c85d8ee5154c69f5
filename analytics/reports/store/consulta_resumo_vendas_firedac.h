#pragma once

#include "analytics/reports/core/consultar_resumo_vendas.h"

#include <QString>

namespace analytics {

// The three statements of the sales summary, each with :Inicio and :FimExclusivo: the
// documents by IDVENDA, TIPO; their items and their payment lines, both by document and by
// their own key.
QString SQLResumoVendasDocumentos();
QString SQLResumoVendasItens();
QString SQLResumoVendasFinalizadoras();

// Reads the sales summary on a connection of its own for each call (none kept between).
class TConsultaResumoVendasFireDAC : public IConsultaResumoVendas {
public:
    explicit TConsultaResumoVendasFireDAC(QString Definicao) : FDefinicao(std::move(Definicao)) {}
    void Consultar(const TPeriodoFormaPagamento& Filtro, TDadosResumoVendas& Dados) override;

private:
    QString FDefinicao;
};

}  // namespace analytics
