#pragma once

#include "products/product/core/regras_produto.h"

// The cost and price figures of the product form of the import: the product screen's own
// price formation on the company's policy, as the nine calculated fields of the product row.
namespace tools::nfeimport {

struct TFigurasCustoProduto {
    double VlrPis = 0;
    double VlrCofins = 0;
    double VlrICMS = 0;
    double CustoMaisImpostos = 0;
    double CustoTotal = 0;
    double PMZ = 0;
    double CustoOperacional = 0;
    double SugestaoVenda = 0;
    double MargenReal = 0;
};

TFigurasCustoProduto CalcularCustoProduto(const products::TPoliticaCustoProduto& politica,
                                          const products::TEntradaFormacaoPreco& produto);

}  // namespace tools::nfeimport
