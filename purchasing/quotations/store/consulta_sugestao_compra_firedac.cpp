/*
 * Reads the purchase suggestion report: the company, the suggested products and, on request, the
 * latest purchases and sales of those products. The products are loaded completely first, and the
 * histories are then added to them in a second pass with two queries that are run again for each
 * product. The method does not check the month count; ValidarPeriodoSugestaoCompra does that
 * before calling it. Both ways of finishing normally commit the transaction.
 */
#include "purchasing/quotations/store/consulta_sugestao_compra_firedac.h"

#include "platform/db/query.h"

namespace purchasing {

using platform::db::Query;

TConsultaSugestaoCompraFireDAC::TConsultaSugestaoCompraFireDAC(const QString& Definicao)
    : FDefinicao(Definicao) {}

void TConsultaSugestaoCompraFireDAC::Consultar(const TFiltroSugestaoCompra& Filtro,
                                               TDadosSugestaoCompra& Dados) {
    std::unique_ptr<platform::db::Connection> c = framework::CriarConexaoFireDAC(FDefinicao);
    // Clears the result of an earlier call, since products are appended below and a missing
    // company row sets nothing.
    Dados = {};
    // One transaction for every read: one picture of the data, and no transaction started and
    // ended for each of the histories' calls.
    c->StartTransaction();
    Query q(*c);
    q.Open(
        QStringLiteral("select EMP_RAZAOSOCIAL, EMP_ENDERECO, EMP_NUMERO, EMP_COMPLEMENTO\r\n"
                       "from TBEMPRESA where EMP_IDEMPRESA = 1"));
    // A missing company row is not an error: the company fields stay empty and the products are
    // still read.
    if (!q.Eof()) {
        Dados.EmpresaNome = q.FieldByName("EMP_RAZAOSOCIAL").AsString();
        Dados.EmpresaEndereco = q.FieldByName("EMP_ENDERECO").AsString();
        Dados.EmpresaNumero = q.FieldByName("EMP_NUMERO").AsString();
        Dados.EmpresaComplemento = q.FieldByName("EMP_COMPLEMENTO").AsString();
    }
    q.Close();
    q.Open(QStringLiteral("select ID_PRODUTO, DESCRICAO, QT_ESTOQUE, QT_MINIMO, QT_MAXIMO, "
                          "DT_ULTIMA_COMPRA\r\n"
                          "from PR_PRODUTO_SUGESTAO_COMPRA(:Meses)"),
           {Filtro.Meses});
    for (; !q.Eof(); q.Next()) {
        TProdutoSugestao p;
        p.Codigo = q.FieldByName("ID_PRODUTO").AsInteger();
        p.Descricao = q.FieldByName("DESCRICAO").AsString();
        p.Estoque = q.FieldByName("QT_ESTOQUE").AsFloat();
        p.Minimo = q.FieldByName("QT_MINIMO").AsFloat();
        p.Maximo = q.FieldByName("QT_MAXIMO").AsFloat();
        // A null date is left as an invalid QDate, which the report's data uses for a product
        // never bought.
        if (!q.FieldByName("DT_ULTIMA_COMPRA").IsNull())
            p.UltimaCompra = q.FieldByName("DT_ULTIMA_COMPRA").AsDate();
        Dados.Produtos.append(p);
    }
    q.Close();
    // Without histories there is nothing more to read, but the transaction is already open and has
    // to be ended here as well.
    if (!Filtro.MostrarCompras && !Filtro.MostrarVendas) {
        c->Commit();
        return;
    }
    // Two queries, because a product may need both histories; their texts are set once and only
    // the product code changes.
    Query compras(*c), vendas(*c);
    compras.SetSQL(
        QStringLiteral("select DT_ENTRADA, ID_FORNECEDOR, RAZAO_SOCIAL, ID_UNIDADE, "
                       "QT_DIGITADA, QT_EMBALAGEM, VL_DIGITADO\r\n"
                       "from PR_PRODUTO_ULTIMAS3COMPRAS(:Codigo)"));
    vendas.SetSQL(
        QStringLiteral("select DT_EMISSAO, QT_VENDIDA, VL_UNITARIO\r\n"
                       "from PR_PRODUTO_ULTIMAS3VENDAS(:Codigo)"));
    // Taken by reference so that the histories land in the stored products and not in copies.
    for (TProdutoSugestao& p : Dados.Produtos) {
        if (Filtro.MostrarCompras) {
            compras.ParamByName("Codigo").SetAsInteger(p.Codigo);
            compras.Open();
            // The braces fill TCompraSugestao by position, so the values must follow the order of
            // its members. The sales below do the same with TVendaSugestao.
            for (; !compras.Eof(); compras.Next())
                p.Compras.append({compras.FieldByName("DT_ENTRADA").AsDate(),
                                  compras.FieldByName("ID_FORNECEDOR").AsInteger(),
                                  compras.FieldByName("RAZAO_SOCIAL").AsString(),
                                  compras.FieldByName("ID_UNIDADE").AsString(),
                                  compras.FieldByName("QT_DIGITADA").AsFloat(),
                                  compras.FieldByName("QT_EMBALAGEM").AsFloat(),
                                  compras.FieldByName("VL_DIGITADO").AsCurrency()});
            // Closed before the next product's code is set.
            compras.Close();
        }
        if (Filtro.MostrarVendas) {
            vendas.ParamByName("Codigo").SetAsInteger(p.Codigo);
            vendas.Open();
            for (; !vendas.Eof(); vendas.Next())
                p.Vendas.append({vendas.FieldByName("DT_EMISSAO").AsDate(),
                                 vendas.FieldByName("QT_VENDIDA").AsFloat(),
                                 vendas.FieldByName("VL_UNITARIO").AsCurrency()});
            vendas.Close();
        }
    }
    // Ends the transaction after the last history has been read.
    c->Commit();
}

}  // namespace purchasing
