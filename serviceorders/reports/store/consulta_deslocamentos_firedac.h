#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "serviceorders/reports/core/deslocamentos.h"

namespace serviceorders {

// Each operation on a connection of its own on the definition given. The legs: those of a
// registered transport vehicle, with their order's customer and (left-joined) technician; the
// hours the database counts between start and end (0 for an open leg), the distance 0 while
// the end reading is below 1 (an open leg keeps 0 there).
class TConsultaDeslocamentosFireDAC : public IConsultaDeslocamentos {
public:
    explicit TConsultaDeslocamentosFireDAC(const QString& Definicao = framework::kDefinicaoConexao);
    QList<TPessoaDeslocamento> ListarClientes() override;
    QList<TPessoaDeslocamento> ListarTecnicos() override;
    QList<TVeiculoDeslocamento> ListarVeiculos() override;
    void Consultar(const TFiltroDeslocamentos& Filtro, TDadosDeslocamentos& Dados) override;

private:
    QString FDefinicao;
};

}  // namespace serviceorders
