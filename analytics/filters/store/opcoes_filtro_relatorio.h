#pragma once

#include "framework/startup/store/dtm_conn.h"

#include <QString>
#include <QVector>

namespace analytics {

// The kinds of report filter, in this order.
enum class TTipoFiltroVendasProduto {
    fvpDepartamento,
    fvpSecao,
    fvpMarca,
    fvpFinalizadora,
    fvpCliente,
    fvpProduto,
    fvpVendedor
};

struct TOpcaoFiltroVendasProduto {
    int Codigo = 0;
    QString Descricao;
};

struct TProdutoFiltroRelatorio {
    int Codigo = 0;
    QString Descricao;
};

// The options of one filter kind in the order of its query: departments, brands and payment
// forms by description; the sections of one department by description (a negative department
// gives none, without a query); customers by name; the active products by description, then
// code; the active users that are not operators by name.
QVector<TOpcaoFiltroVendasProduto> ListarOpcoesFiltroVendasProduto(const QString& Definicao,
                                                                   TTipoFiltroVendasProduto Tipo,
                                                                   int Departamento = -1);

// The active products by description, then code.
QVector<TProdutoFiltroRelatorio> ListarProdutosFiltroRelatorio(
    const QString& Definicao = framework::kDefinicaoConexao);

}  // namespace analytics
