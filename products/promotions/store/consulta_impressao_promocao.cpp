/*
 * Collects the print data of one promotion with two queries on a connection made for the call. The
 * first gives the header and decides whether the promotion exists; the second adds one item per
 * row of the line view.
 */
#include "products/promotions/store/consulta_impressao_promocao.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"

namespace products {

using platform::db::Query;

TDadosImpressaoPromocao TConsultaImpressaoPromocaoFireDAC::Consultar(int Codigo) {
    TDadosImpressaoPromocao d;
    auto conexao = framework::CriarConexaoFireDAC(FDefinicao);
    Query p(*conexao);
    p.Open(QStringLiteral(
               "select P.PRM_IDPROMOCAO, P.PRM_DESCRICAO, P.PRM_DTVALIDADE, E.EMP_RAZAOSOCIAL, "
               "E.EMP_ENDERECO, E.EMP_NUMERO, E.EMP_COMPLEMENTO from VW_PROMOCAO P left join "
               "TBEMPRESA E on E.EMP_IDEMPRESA = 1 where P.PRM_IDPROMOCAO = :Codigo"),
           {Codigo});
    // The untouched result has code 0, which is how callers recognise a promotion that does not
    // exist.
    if (p.Eof())
        return d;
    d.Codigo = p.Fields(0).AsInteger();
    d.Descricao = p.Fields(1).AsString();
    // A null date leaves Validade invalid, the sign for no stored validity.
    if (!p.Fields(2).IsNull())
        d.Validade = p.Fields(2).AsDateTime();
    d.EmpresaNome = p.Fields(3).AsString();
    d.EmpresaEndereco = p.Fields(4).AsString();
    d.EmpresaNumero = p.Fields(5).AsString();
    d.EmpresaComplemento = p.Fields(6).AsString();
    p.Close();
    Query i(*conexao);
    i.Open(QStringLiteral("select PRMI_IDPRODUTO, PRMI_PRODDESCRICAO, PRMI_VLRPROMOCIONAL, "
                          "PRMI_PRODVLRUNITARIO from VW_PROMOCAO_ITEM where PRMI_IDPROMOCAO = "
                          ":Codigo"),
           {Codigo});
    // A promotion without lines skips the loop and is still returned with its header.
    while (!i.Eof()) {
        TItemImpressaoPromocao item;
        item.Codigo = i.Fields(0).AsInteger();
        item.Descricao = i.Fields(1).AsString();
        item.PrecoPromocional = i.Fields(2).AsCurrency();
        item.PrecoNormal = i.Fields(3).AsCurrency();
        d.Itens.append(item);
        i.Next();
    }
    return d;
}

}  // namespace products
