/*
 * Reads the data of the report of products with open orders: first the company row for the header,
 * then one line per row of the stock view. Both reads go through one query object on a connection
 * opened for this call and closed at its end, so nothing is shared between calls except the
 * connection definition.
 */
#include "sales/orders/store/consulta_estoque_aberto_firedac.h"

#include "platform/db/errors.h"
#include "platform/db/query.h"

namespace sales {

TConsultaRelatorioPedidoEstoqueFireDAC::TConsultaRelatorioPedidoEstoqueFireDAC(
    const QString& Definicao)
    : definicao_(Definicao) {}

void TConsultaRelatorioPedidoEstoqueFireDAC::Consultar(TDadosRelatorioPedidoEstoque& d) {
    // Clears lines left from an earlier call; without this, append would add the new rows to the
    // old ones.
    d = TDadosRelatorioPedidoEstoque();
    auto conexao = framework::CriarConexaoFireDAC(definicao_);
    {
        // The inner block ends the query's life before the connection it uses is closed.
        platform::db::Query q(*conexao);
        q.Open(
            QStringLiteral("select EMP_RAZAOSOCIAL, EMP_ENDERECO, EMP_NUMERO, "
                           "EMP_COMPLEMENTO from TBEMPRESA where EMP_IDEMPRESA = 1"));
        // A missing company row stops the report before any line is read, whereas an empty view is
        // no error and just leaves Linhas empty.
        if (q.Eof())
            throw platform::db::DbError(
                QString::fromUtf8("Empresa não encontrada para o cabeçalho do relatório."));
        d.RazaoSocial = q.FieldByName("EMP_RAZAOSOCIAL").AsString();
        d.Endereco = q.FieldByName("EMP_ENDERECO").AsString();
        d.Numero = q.FieldByName("EMP_NUMERO").AsString();
        d.Complemento = q.FieldByName("EMP_COMPLEMENTO").AsString();
        q.Close();
        q.Open(QStringLiteral("select * from VW_PEDIDO_EST_DISPONIVEL order by ID_PRODUTO"));
        while (!q.Eof()) {
            TLinhaPedidoEstoque l;
            l.Codigo = q.FieldByName("ID_PRODUTO").AsInteger();
            l.Descricao = q.FieldByName("PRODUTO_DESCRICAO").AsString();
            l.ValorUnitario = q.FieldByName("VL_UNITARIO").AsCurrency();
            l.Marca = q.FieldByName("MARCA_DESCRICAO").AsString();
            l.Estoque = q.FieldByName("QT_ESTOQUE_ATUAL").AsCurrency();
            l.QuantidadePedida = q.FieldByName("QT_PEDIDA").AsCurrency();
            l.Disponivel = q.FieldByName("QT_ESTOQUE_DISPONIVEL").AsCurrency();
            d.Linhas.append(l);
            q.Next();
        }
        q.Close();
    }
    conexao->Close();
}

}  // namespace sales
