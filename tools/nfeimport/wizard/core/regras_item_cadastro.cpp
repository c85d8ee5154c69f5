/*
 * Computes an item's tax, decides whether its grade lets the dialog close and copies the item into
 * a product record, each as a plain function that returns its result by value.
 */
#include "tools/nfeimport/wizard/core/regras_item_cadastro.h"

#include "tools/nfeimport/datamodule/core/itens_nota.h"

namespace tools::nfeimport {

TImpostoItem CalcularImpostoItem(double aliquota, double base, double vlTotal) {
    // Tested before the base, so a base already given is dropped along with the rate.
    if (aliquota <= 0)
        return {};
    TImpostoItem r;
    // At 1.65 with base 0 and a total of 200, the base becomes 200 and the value 3.30.
    r.Base = base <= 0 ? vlTotal : base;
    r.Valor = aliquota / 100.0 * r.Base;
    return r;
}

bool ItemPodeFechar(bool possuiGrade, double qtCompra, double qtEmbalagem, double qtGrade) {
    return !possuiGrade || QuantidadeGradeConfere(qtCompra, qtEmbalagem, qtGrade);
}

TProduto ProdutoDoItem(const TItemMercadoria& item, const QDateTime& dataEntrada,
                       int idFornecedor) {
    // Fields not assigned below keep the defaults of TProduto.
    TProduto p;
    p.DataEntrada = dataEntrada;
    p.Descricao = item.DescricaoNota;
    p.ValorUnitario = item.VlUnitario;
    p.Unidade = item.Unidade;
    p.CstA = item.CstA;
    p.CstB = item.CstB;
    p.TipoServico = item.TipoServico;
    p.SituacaoTributaria = item.SituacaoTributaria;
    p.BaseIcms = item.BaseIcms;
    p.Aliquota = item.AliquotaIcms;
    p.NCM = item.NCM;
    p.CEST = item.CEST;
    p.CodigoBarra = item.EAN;
    p.CSOSN = item.CSOSN.trimmed();
    p.Quantidade = item.QtUnitaria;
    p.VlrDesconto = item.VlDesconto;
    p.VlrFrete = item.VlFrete;
    p.VlrAcrescimo = item.VlOutros;
    p.VlrIPI = item.VlIpi;
    p.VlrDifal = item.VlDifal;
    // Both amounts share one product field: 6 and 0.5 give 6.5.
    p.VlrFCP = item.VlFCP + item.VFCPST;
    p.VlrICMSST = item.VlIcmsSt;
    p.VlrUntMaisImpostos = item.VlUnitarioMaisImpostos;
    p.CodigoFornecedor.IdFornecedor = idFornecedor;
    p.CodigoFornecedor.Codigo = item.Codigo;
    return p;
}

}  // namespace tools::nfeimport
