#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "purchasing/quotations/core/sugestao_compra.h"

namespace purchasing {

// The suggestion report's read on one plain connection: the company, the products of
// PR_PRODUTO_SUGESTAO_COMPRA in its order, and for each product its last three purchases and
// sales only when the filter asks for them (otherwise the history procedure is not run).
class TConsultaSugestaoCompraFireDAC : public IConsultaSugestaoCompra {
public:
    explicit TConsultaSugestaoCompraFireDAC(
        const QString& Definicao = framework::kDefinicaoConexao);
    void Consultar(const TFiltroSugestaoCompra& Filtro, TDadosSugestaoCompra& Dados) override;

private:
    QString FDefinicao;
};

}  // namespace purchasing
