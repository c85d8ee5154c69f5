#pragma once

#include "analytics/reports/core/dados_vendas_produto.h"

#include <QString>

namespace analytics {

inline const QString kMsgDocumentoInvertido =
    QStringLiteral("O documento final deve ser igual ou posterior ao inicial.");
inline const QString kMsgOrdemDocumentoSintetico =
    QString::fromUtf8("A ordenação por documento está disponível no relatório analítico.");

// The period rules, then "O documento final deve ser igual ou posterior ao inicial." when
// both numbers are given and the final one is below, then "A ordenação por documento está
// disponível no relatório analítico." for the synthetic report (framework::ERelatorio).
void VerificarFiltroVendasProduto(const TFiltroVendasProduto& Filtro);

// The texts the tab shows in its boxes, for the title.
struct TTextosFiltroVendasProduto {
    QString Inicio, Fim, Produto, Finalizadora, Departamento, Secao, Marca, Cliente, Vendedor;
};

// "Entre <início> até <fim>", then `, Label="text"` for each box with a code of 0 or more
// (text trimmed; "Produto" cut to 20, "Cliente" to 30 and "Vendedor" to 10 characters) and
// ", Documento de [i] até [f]" when both numbers are given.
QString TituloVendasProduto(const TFiltroVendasProduto& Filtro,
                            const TTextosFiltroVendasProduto& Textos);

// "Entre <início> até <fim>" with `, Label="text"` for "Produto" (20 characters),
// "Departamento", "Seção" and "Marca" when the code is 0 or more (the section always is).
QString TituloComprasVendasProduto(const TFiltroComprasVendasProduto& Filtro,
                                   const TTextosFiltroVendasProduto& Textos);

}  // namespace analytics
