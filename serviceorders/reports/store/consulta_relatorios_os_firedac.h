#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "serviceorders/reports/core/relatorios_os.h"

namespace serviceorders {

// The order listing: one row per order of a registered customer, by customer name, with its
// product and service sums. Every condition is a bound parameter with its "all" switch.
class TConsultaListagemOSFireDAC : public IConsultaListagemOS {
public:
    explicit TConsultaListagemOSFireDAC(const QString& Definicao = framework::kDefinicaoConexao);
    void Consultar(const TFiltroListagemOS& Filtro, TDadosListagemOS& Dados) override;

private:
    QString FDefinicao;
};

// The product ("P") and service ("S") lines, by product description; the products of the
// filter from VW_PRODUTO_BUSCA by description.
class TConsultaItensOSFireDAC : public IConsultaItensOS {
public:
    explicit TConsultaItensOSFireDAC(const QString& Definicao = framework::kDefinicaoConexao);
    QList<TProdutoFiltroItensOS> ListarProdutos() override;
    void Consultar(const TFiltroItensOS& Filtro, TDadosItensOS& Dados) override;

private:
    QString FDefinicao;
};

// The orders' objects, by description; the period by delivery is the object's own.
class TConsultaObjetosOSFireDAC : public IConsultaObjetosOS {
public:
    explicit TConsultaObjetosOSFireDAC(const QString& Definicao = framework::kDefinicaoConexao);
    void Consultar(const TFiltroObjetosOS& Filtro, TDadosObjetosOS& Dados) override;

private:
    QString FDefinicao;
};

}  // namespace serviceorders
