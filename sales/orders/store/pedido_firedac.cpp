/*
 * Reads the data of the order screens: one stored order with its lines, the lists to pick from,
 * and two checks made while an order is edited or saved. Each function that queries the database
 * works on a connection of its own, and closes queries and connection before it returns a result.
 * The lists land in memory tables, so callers can use them with no connection open. The customers'
 * list is the exception: it comes from a loader kept for the whole process, which must be set
 * before that list is first requested.
 */
#include "sales/orders/store/pedido_firedac.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"

#include <memory>

namespace sales {

using platform::base::Currency;
using platform::db::DbError;
using platform::db::MemoryTable;
using platform::db::Query;
namespace msg = mensagens_pedido;

namespace {

// Runs the query on a fresh connection and copies its columns and rows into the table,
// positioned on the first row.
void PreencherTabela(const QString& Definicao, const QString& Sql, const QVariantList& Valores,
                     MemoryTable& Destino) {
    auto conexao = framework::CriarConexaoFireDAC(Definicao);
    // The rows go into a local table first, so a failing connection or query throws before Destino
    // is touched and the caller keeps its old rows.
    MemoryTable t;
    {
        // The inner block destroys the query before the connection it was built on is closed; the
        // other functions here use the same shape.
        Query q(*conexao);
        q.SetSQL(Sql);
        q.SetParamValues(Valores);
        q.Open();
        t.CopyFrom(q);
        q.Close();
    }
    conexao->Close();
    Destino = t;
    Destino.First();
}

// The static is built on the first call, so it is ready whenever start-up code sets it. Returning
// a reference lets the setter and the loading function share the one object.
TCarregarListaClientesPedido& ListaClientes() {
    static TCarregarListaClientesPedido carregar;
    return carregar;
}

}  // namespace

TDadosPedido CarregarPedido(int Codigo, const QString& Definicao) {
    auto conexao = framework::CriarConexaoFireDAC(Definicao);
    platform::db::TransactionOptions o;
    // Header, items and grade lines come from three selects. The snapshot makes them see the same
    // committed state, so a save by another user in between cannot mix old items with new grades.
    o.isolation = platform::db::Isolation::Snapshot;
    o.readOnly = true;
    conexao->StartTransaction(o);
    TDadosPedido p;
    {
        Query q(*conexao);
        q.SetSQL(QStringLiteral(
            "select ID_PEDIDO, ID_CLIENTE, ID_USUARIO, ID_TERCEIRO, DT_CADASTRO, OBSERVACAO\r\n"
            "from TB_PEDIDO where ID_PEDIDO = :CODIGO"));
        q.ParamByName("CODIGO").SetAsInteger(Codigo);
        q.Open();
        // Only a missing header row means that the order does not exist; an order without items is
        // returned with Itens empty.
        if (q.Eof())
            throw DbError(msg::kNaoEncontrado.arg(Codigo));
        p.Codigo = q.FieldByName("ID_PEDIDO").AsInteger();
        p.Cliente = q.FieldByName("ID_CLIENTE").AsInteger();
        p.Vendedor = q.FieldByName("ID_USUARIO").AsInteger();
        // No third party is held as 0, which the draft turns back into null for its header table.
        p.Terceiro =
            q.FieldByName("ID_TERCEIRO").IsNull() ? 0 : q.FieldByName("ID_TERCEIRO").AsInteger();
        // A null date becomes an invalid QDateTime, the state the draft tests with isValid.
        p.Cadastro = q.FieldByName("DT_CADASTRO").IsNull()
                         ? QDateTime()
                         : q.FieldByName("DT_CADASTRO").AsDateTime();
        p.Observacao = q.FieldByName("OBSERVACAO").AsString();
        q.Close();

        // The order by is needed by the grade step below, which relies on p.Itens rising by
        // Codigo.
        q.SetSQL(QStringLiteral(
            "select ID_PEDIDOITEM, ID_PRODUTO, ID_UNIDADE, IMPOSTO_TIPO, IMPOSTO_ALIQUOTA,\r\n"
            "  QT_PEDIDA, DESCRICAO_COMPLEMENTAR, VL_UNITARIO, VL_DESCONTO, CANCELADO,\r\n"
            "  TIPO_DESCONTO, TAXA_DESCONTO\r\n"
            "from TB_PEDIDOITEM where ID_PEDIDO = :CODIGO order by ID_PEDIDOITEM"));
        q.ParamByName("CODIGO").SetAsInteger(Codigo);
        q.Open();
        while (!q.Eof()) {
            TItemPedido i;
            i.Codigo = q.FieldByName("ID_PEDIDOITEM").AsInteger();
            i.Produto = q.FieldByName("ID_PRODUTO").AsInteger();
            i.Unidade = q.FieldByName("ID_UNIDADE").AsString();
            i.Imposto = q.FieldByName("IMPOSTO_TIPO").AsString();
            i.Aliquota = q.FieldByName("IMPOSTO_ALIQUOTA").AsCurrency();
            i.Quantidade = q.FieldByName("QT_PEDIDA").AsCurrency();
            i.Complemento = q.FieldByName("DESCRICAO_COMPLEMENTAR").AsString();
            i.ValorUnitario = q.FieldByName("VL_UNITARIO").AsCurrency();
            i.Desconto = q.FieldByName("VL_DESCONTO").AsCurrency();
            i.Cancelado = q.FieldByName("CANCELADO").AsString() == QLatin1String("S");
            i.TipoDesconto = q.FieldByName("TIPO_DESCONTO").AsString();
            i.TaxaDesconto = q.FieldByName("TAXA_DESCONTO").AsCurrency();
            p.Itens.append(i);
            q.Next();
        }
        q.Close();

        // Both lists are ordered by item number: walk them together; a grade row whose item
        // is missing is skipped.
        q.SetSQL(
            QStringLiteral("select ID_PEDIDO_ITEM, ID_GRADE, ID_PRODUTO, QUANTIDADE\r\n"
                           "from TB_PEDIDOITEM_GRADE where ID_PEDIDO = :CODIGO\r\n"
                           "order by ID_PEDIDO_ITEM, ID_GRADE"));
        q.ParamByName("CODIGO").SetAsInteger(Codigo);
        q.Open();
        // n only moves forward. With items 10, 12 and 15 and grade rows for 10, 10, 12 and 13, it
        // stays at 0 for both rows of 10, goes to 1 for 12, and to 2 for 13, where 15 does not
        // match and the row is passed over. A following row for 15 still finds its item at 2.
        int n = 0;
        while (!q.Eof()) {
            const int item = q.FieldByName("ID_PEDIDO_ITEM").AsInteger();
            while (n < p.Itens.size() && p.Itens[n].Codigo < item)
                ++n;
            if (n < p.Itens.size() && p.Itens[n].Codigo == item) {
                TGradeItemPedido g;
                g.Codigo = q.FieldByName("ID_GRADE").AsLargeInt();
                g.Produto = q.FieldByName("ID_PRODUTO").AsInteger();
                g.Quantidade = q.FieldByName("QUANTIDADE").AsCurrency();
                p.Itens[n].Grade.append(g);
            }
            q.Next();
        }
        q.Close();
    }
    conexao->Commit();
    conexao->Close();
    return p;
}

// A later call replaces the earlier loader, and handing over an empty function makes the list
// unavailable again.
void DefinirListaClientesPedido(TCarregarListaClientesPedido Carregar) {
    ListaClientes() = std::move(Carregar);
}

void CarregarListaClientesPedido(MemoryTable& Destino) {
    if (!ListaClientes())
        throw framework::EInvalidOpException(
            QString::fromUtf8("A lista de clientes não está disponível."));
    ListaClientes()(Destino);
}

// The join keeps only products that the search view also returns, and the view supplies the active
// flag. The coalesce keeps products whose PROD_CONSUMO is null: a bare comparison with null is not
// true in SQL and would drop them.
void CarregarListaProdutosPedido(MemoryTable& Destino, const QString& Definicao) {
    // PROD_CONSUMO "S" marks an item for internal consumption.
    PreencherTabela(
        Definicao,
        QStringLiteral("select P.PROD_IDPRODUTO, P.PROD_QTENTRADAS - P.PROD_QTSAIDAS as "
                       "PROD_QTESTOQUE,\r\n"
                       "  P.PROD_DESCRICAO, P.PROD_IDUNIDADE, P.PROD_VLRUNITARIO, "
                       "P.PROD_IDSITTRIBUTARIA,\r\n"
                       "  P.PROD_ICMS, P.PROD_PESADO, P.PROD_BALANCA\r\n"
                       "from TBPRODUTO P\r\n"
                       "join VW_PRODUTO_BUSCA B on B.PROD_IDPRODUTO = P.PROD_IDPRODUTO\r\n"
                       "where B.PROD_ATIVO = 'S' and coalesce(P.PROD_CONSUMO, 'N') <> 'S'\r\n"
                       "order by P.PROD_DESCRICAO"),
        {}, Destino);
    // What the product selector's drop-down shows: code, description and stock.
    platform::db::MemoryField lista;
    lista.name = QStringLiteral("PROD_LISTA");
    Destino.AddField(lista);
    // The column is added after the rows were copied, so it has to be filled row by row. Code 42
    // is padded to 000042 at the start of the text.
    for (int n = 0; n < Destino.RecordCount(); ++n) {
        Destino.MoveTo(n);
        // The difference is null when entries or exits are null. The text then shows zero stock,
        // while PROD_QTESTOQUE itself stays null.
        const QVariant estoque = Destino.Value("PROD_QTESTOQUE");
        Destino.SetValue("PROD_LISTA",
                         QStringLiteral("%1 - %2 (estoque %3)")
                             .arg(Destino.Value("PROD_IDPRODUTO").toInt(), 6, 10, QLatin1Char('0'))
                             .arg(Destino.Value("PROD_DESCRICAO").toString())
                             .arg((estoque.isNull() ? Currency() : estoque.value<Currency>())
                                      .ToString(3, QLatin1Char(','))));
    }
    // The loop leaves the table on its last row; callers get it on the first, as with the other
    // lists.
    Destino.First();
}

// Inactive users are left out, so a third party named by an older order may be absent from this
// list.
void CarregarListaTerceirosPedido(MemoryTable& Destino, const QString& Definicao) {
    PreencherTabela(Definicao,
                    QStringLiteral("select USU_IDUSUARIO, USU_APELIDO, USU_NOME from TBUSUARIO\r\n"
                                   "where USU_ATIVO = 'S' and USU_TIPO = 'O'\r\n"
                                   "order by USU_NOME"),
                    {}, Destino);
}

// There is no filter on USU_ATIVO, unlike the third parties, so the seller of an old order is
// still found after being deactivated.
void CarregarListaVendedoresPedido(MemoryTable& Destino, const QString& Definicao) {
    PreencherTabela(
        Definicao,
        QStringLiteral("select USU_IDUSUARIO, USU_APELIDO from TBUSUARIO order by USU_APELIDO"), {},
        Destino);
}

// The lists load one after the other on separate connections, not in one snapshot. If a later one
// fails, the earlier tables already hold their new rows.
void CarregarListasPedido(MemoryTable& Vendedores, MemoryTable& Terceiros, MemoryTable& Produtos,
                          const QString& Definicao) {
    CarregarListaVendedoresPedido(Vendedores, Definicao);
    CarregarListaTerceirosPedido(Terceiros, Definicao);
    CarregarListaProdutosPedido(Produtos, Definicao);
}

// QT_VENDA is not stored data: the cast gives the table a decimal column of zeros into which the
// item editor writes the quantities sold per grade.
void CarregarGradeProdutoPedido(MemoryTable& Destino, int Produto, const QString& Definicao) {
    PreencherTabela(Definicao,
                    QStringLiteral("select ID_GRADE, ID_PRODUTO, COR, TAMANHO, QT_ESTOQUE as "
                                   "EST_ATUAL,\r\n"
                                   "  cast(0 as numeric(18, 4)) as QT_VENDA\r\n"
                                   "from TB_PRODUTO_GRADE where ID_PRODUTO = ?\r\n"
                                   "order by COR, TAMANHO, ID_GRADE"),
                    {Produto}, Destino);
}

bool ClienteLiberado(int Cliente, const QString& Definicao) {
    auto conexao = framework::CriarConexaoFireDAC(Definicao);
    bool achou = false, liberado = false;
    {
        Query q(*conexao);
        q.Open(QStringLiteral("select CLI_SITUACAO from TBCLIENTE where CLI_IDCLIENTE = ?"),
               {Cliente});
        achou = !q.Eof();
        // The && keeps the field from being read when no row came back.
        liberado = achou && q.Fields(0).AsString() == QLatin1String("L");
        q.Close();
    }
    conexao->Close();
    // A missing customer throws instead of returning false, so the save does not ask a supervisor
    // to release a customer that does not exist.
    if (!achou)
        throw DbError(msg::kClienteNaoEncontrado);
    return liberado;
}

void ValidarSaldoItemPedido(int Produto, Currency Quantidade, const QString& Definicao) {
    auto conexao = framework::CriarConexaoFireDAC(Definicao);
    bool passa = false;
    {
        Query q(*conexao);
        // RDB$DATABASE has exactly one row in Firebird, so the select returns one row even for an
        // unknown product, with SALDO null. That is why Eof is not tested. The pre-sales flag is
        // read from company 1 only.
        q.Open(
            QStringLiteral("select (select P.PROD_QTENTRADAS - P.PROD_QTSAIDAS from TBPRODUTO P\r\n"
                           "          where P.PROD_IDPRODUTO = ?) as SALDO,\r\n"
                           "  (select E.EMP_VENDESEMESTOQUE_PREVENDA from TBEMPRESA E\r\n"
                           "    where E.EMP_IDEMPRESA = 1) as PREVENDA\r\n"
                           "from RDB$DATABASE"),
            {Produto});
        const platform::db::Field& saldo = q.FieldByName("SALDO");
        // With a balance of 5, a quantity of 5 passes and 6 does not. When the flag is "S" the
        // balance is not looked at, so a null one passes too. Nothing is reserved: the balance can
        // change after this check.
        passa = q.FieldByName("PREVENDA").AsString() == QLatin1String("S") ||
                (!saldo.IsNull() && saldo.AsCurrency() >= Quantidade);
        q.Close();
    }
    conexao->Close();
    if (!passa)
        throw DbError(msg::kSemSaldo);
}

}  // namespace sales
