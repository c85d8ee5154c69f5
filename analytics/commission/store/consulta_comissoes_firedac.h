#pragma once

#include "analytics/commission/core/consultar_comissoes.h"

#include <QString>

namespace analytics {

// The statement of a form: the synthetic and analytic ones over PR_COMISSAO and
// PR_COMISSAO_ANALITICO (:Inicio, :Fim, :TodosVendedores, :Vendedor), the outside agents' over
// the finished orders and consignments (:Inicio, :Fim, :Terceiro). Any other form raises
// std::out_of_range.
QString SQLComissoes(int Tipo);

// Reads "Comissões" on a connection of its own for each call; without the company row the
// header stays empty.
class TConsultaComissoesFireDAC : public IConsultaComissoes {
public:
    explicit TConsultaComissoesFireDAC(QString Definicao) : FDefinicao(std::move(Definicao)) {}
    // framework::ListarOperadoresComissao, the list the service orders read too.
    void ListarOperadores(bool Terceiros, QVector<TOperadorComissao>& Lista) override;
    void Consultar(const TFiltroComissoes& Filtro, TDadosComissoes& Dados) override;

private:
    QString FDefinicao;
};

}  // namespace analytics
