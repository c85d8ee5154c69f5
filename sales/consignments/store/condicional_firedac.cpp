/*
 * Reads one open consignment with its items for editing, and serves the editor's lists and
 * customer check by handing them to the sales order functions. The load opens its own connection,
 * reads header then items inside a single transaction, and maps each item row through
 * LerItemCondicional. Nothing here writes.
 */
#include "sales/consignments/store/condicional_firedac.h"

#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "sales/orders/store/pedido_firedac.h"

namespace sales {

using platform::db::DbError;
using platform::db::Query;
namespace msg = mensagens_condicional;

TItemCondicional LerItemCondicional(const Query& q) {
    TItemCondicional i;
    i.Codigo = q.FieldByName("ID_CONDICIONAL_ITEM").AsInteger();
    i.Produto = q.FieldByName("ID_PRODUTO").AsInteger();
    i.Unidade = q.FieldByName("UNIDADE").AsString();
    i.TipoImposto = q.FieldByName("IMPOSTO_TIPO").AsString();
    i.Aliquota = q.FieldByName("IMPOSTO_ALIQUOTA").AsCurrency();
    i.Quantidade = q.FieldByName("QUANTIDADE").AsCurrency();
    i.Preco = q.FieldByName("VALOR_UNITARIO").AsCurrency();
    i.Desconto = q.FieldByName("VALOR_DESCONTO").AsCurrency();
    i.TipoDesconto = q.FieldByName("TIPO_DESCONTO").AsString();
    i.TaxaDesconto = q.FieldByName("TAXA_DESCONTO").AsCurrency();
    // Any value other than "S", an empty one included, counts as kept by the customer.
    i.Devolvido = q.FieldByName("DEVOLVIDO").AsString() == QLatin1String("S");
    return i;
}

TRascunhoCondicional CarregarCondicional(int Codigo, const QString& Definicao) {
    auto conexao = framework::CriarConexaoFireDAC(Definicao);
    platform::db::TransactionOptions o;
    // Both selects see the database as it stood at one moment, so the items cannot come from a
    // later save than the header.
    o.isolation = platform::db::Isolation::Snapshot;
    o.readOnly = true;
    conexao->StartTransaction(o);
    TRascunhoCondicional r;
    {
        // The query lives in this inner block so that it is destroyed before the connection is
        // committed and closed.
        Query q(*conexao);
        q.SetSQL(QStringLiteral(
            "select ID_CONDICIONAL, ID_CLIENTE, ID_USUARIO, ID_TERCEIRO, DT_CADASTRO, "
            "DT_VALIDADE,\r\n"
            "  OBSERVACOES\r\n"
            "from TB_CONDICIONAL where ID_CONDICIONAL = :CODIGO and SITUACAO = 'A'"));
        q.ParamByName("CODIGO").SetAsInteger(Codigo);
        q.Open();
        // The select also filters on SITUACAO, so a consignment that exists but is in another
        // state gives no row and the same error as a missing one.
        if (q.Eof())
            throw DbError(msg::kAbertaAlterar);
        r.Codigo = Codigo;
        r.Cliente = q.FieldByName("ID_CLIENTE").AsInteger();
        r.Vendedor = q.FieldByName("ID_USUARIO").AsInteger();
        r.Terceiro =
            q.FieldByName("ID_TERCEIRO").IsNull() ? 0 : q.FieldByName("ID_TERCEIRO").AsInteger();
        // A null date leaves the QDateTime invalid, which ValidarCondicional later reports as
        // missing data.
        if (!q.FieldByName("DT_CADASTRO").IsNull())
            r.Cadastro = q.FieldByName("DT_CADASTRO").AsDateTime();
        if (!q.FieldByName("DT_VALIDADE").IsNull())
            r.Validade = q.FieldByName("DT_VALIDADE").AsDateTime();
        r.Observacoes = q.FieldByName("OBSERVACOES").AsString();
        q.Close();

        // The same query object is reused, so the header fields must be read before this point.
        q.SetSQL(
            QStringLiteral("select * from TB_CONDICIONAL_ITEM where ID_CONDICIONAL = :CODIGO "
                           "order by ID_CONDICIONAL_ITEM"));
        q.ParamByName("CODIGO").SetAsInteger(Codigo);
        q.Open();
        while (!q.Eof()) {
            // Rows arrive ordered by item number, and the list keeps that order.
            r.Itens.append(LerItemCondicional(q));
            q.Next();
        }
        q.Close();
    }
    conexao->Commit();
    conexao->Close();
    return r;
}

void CarregarListasCondicional(platform::db::MemoryTable& Vendedores,
                               platform::db::MemoryTable& Terceiros,
                               platform::db::MemoryTable& Produtos, const QString& Definicao) {
    // Consignments and orders share one source for these lists, so a change to the order version
    // shows up here as well.
    CarregarListasPedido(Vendedores, Terceiros, Produtos, Definicao);
}

void CarregarListaProdutosCondicional(platform::db::MemoryTable& Produtos,
                                      const QString& Definicao) {
    CarregarListaProdutosPedido(Produtos, Definicao);
}

void CarregarGradeProdutoCondicional(platform::db::MemoryTable& Tabela, int Produto,
                                     const QString& Definicao) {
    CarregarGradeProdutoPedido(Tabela, Produto, Definicao);
}

bool ClienteCondicionalLiberado(int Cliente, const QString& Definicao) {
    return ClienteLiberado(Cliente, Definicao);
}

}  // namespace sales
