#include "tools/nfeimport/datamodule/core/custo_produto.h"

namespace tools::nfeimport {

TFigurasCustoProduto CalcularCustoProduto(const products::TPoliticaCustoProduto& politica,
                                          const products::TEntradaFormacaoPreco& produto) {
    products::TResultadoFormacaoPreco r;
    products::CalcularFormacaoPrecoProduto(produto, politica, r);
    TFigurasCustoProduto f;
    f.VlrPis = r.PIS.ToDouble();
    f.VlrCofins = r.COFINS.ToDouble();
    f.VlrICMS = r.ICMS.ToDouble();
    f.CustoMaisImpostos = r.CustoMaisImpostos.ToDouble();
    f.CustoTotal = r.CustoTotal.ToDouble();
    f.PMZ = r.PrecoMinimo.ToDouble();
    f.CustoOperacional = r.CustoOperacional.ToDouble();
    f.SugestaoVenda = r.SugestaoVenda.ToDouble();
    f.MargenReal = r.MargemReal.ToDouble();
    return f;
}

}  // namespace tools::nfeimport
