/*
 * Reads production orders, recipes, product lists and print data from the database into plain
 * structures. ListarOrdensProducao works on the caller's connection, while the other readers open
 * one of their own from Definicao. Columns are taken by position, so a change to a select list
 * must be matched in the Fields indexes that read it. The stored order and the recipe share the
 * item reader of the document module, which expects product and quantity in that order.
 */
#include "products/production/store/consultas_producao.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "platform/db/connection.h"
#include "platform/db/memory_table.h"
#include "platform/db/query.h"
#include "products/production/store/gravacao_documento.h"
#include "products/production/store/repositorio_producao.h"

namespace products {

using platform::base::Currency;
using platform::db::Query;

namespace {

// A null column becomes an invalid QDateTime, which is how the rest of the module recognises an
// absent date, such as the closing date of an open order.
QDateTime DataHora(const platform::db::Field& f) {
    return f.IsNull() ? QDateTime() : f.AsDateTime();
}

}  // namespace

TOrdemProducao CarregarOrdemProducao(int Codigo, const QString& Definicao) {
    // The first five columns must keep this order because LerCabecalhoDocumento reads them by
    // position. Columns 5 and 6 belong to the order alone and are read by the lambda while the
    // query still stands on the row.
    return CarregarDocumento<TOrdemProducao>(
        Definicao, kTabelasOrdem,
        QStringLiteral("select ID_PRODUCAO, DT_CADASTRO, DT_FABRICACAO, DT_FECHAMENTO, ID_PRODUTO, "
                       "QUANT_PRODUZIDA, OBSERVACAO from TB_PRODUCAO where ID_PRODUCAO = :Codigo"),
        Codigo, &TOrdemProducao::Fabricacao, &TOrdemProducao::Insumos,
        [](const Query& q, TOrdemProducao& o) {
            // The order holds whole units, so decimals in the column are cut, not rounded: 12.75
            // loads as 12.
            o.Quantidade = static_cast<qint64>(q.Fields(5).AsCurrency().Truncate(0).ToDouble());
            o.Observacao = q.Fields(6).IsNull() ? QString() : q.Fields(6).AsString();
        });
}

QVector<TInsumoProducao> CarregarReceitaProducao(int Produto, qint64 Quantidade,
                                                 const QString& Definicao) {
    auto conexao = framework::CriarConexaoFireDAC(Definicao);
    Query q(*conexao);
    // ID_PRODUTO_RECEITA is the finished product and ID_PRODUTO the input. With 0.2500 of an input
    // per unit and an order of 10, the row reads 2.5000. A product without a recipe gives an empty
    // list, not an error. The two columns are in the order LerItens needs.
    q.Open(
        "select ID_PRODUTO, cast(QUANTIDADE * cast(:Quantidade as bigint) as numeric(18, 4)) "
        "from "
        "TB_PRODUTO_RECEITA where ID_PRODUTO_RECEITA = :Produto order by ID_PRODUTO",
        {Quantidade, Produto});
    return LerItens(q);
}

TDadosImpressaoProducao TConsultaImpressaoProducaoFireDAC::Consultar(int Codigo) {
    auto conexao = framework::CriarConexaoFireDAC(FDefinicao);
    TDadosImpressaoProducao d;
    Query q(*conexao);
    // The company comes by a left join, so an order still prints when company 1 is absent. The
    // product is an inner join, and without its row the order counts as not found.
    q.Open(
        "select O.ID_PRODUCAO, O.DT_CADASTRO, O.DT_FABRICACAO, O.DT_FECHAMENTO, O.ID_PRODUTO, "
        "P.PROD_DESCRICAO, O.QUANT_PRODUZIDA, P.PROD_VLRUNITARIO, cast(O.QUANT_PRODUZIDA * "
        "P.PROD_VLRUNITARIO as numeric(18, 4)), E.EMP_RAZAOSOCIAL, E.EMP_ENDERECO, E.EMP_NUMERO, "
        "E.EMP_COMPLEMENTO from TB_PRODUCAO O inner join TBPRODUTO P on P.PROD_IDPRODUTO = "
        "O.ID_PRODUTO left join TBEMPRESA E on E.EMP_IDEMPRESA = 1 where O.ID_PRODUCAO = :Codigo",
        {Codigo});
    // Codigo is still 0 here, which is how a caller tells a missing order from a stored one.
    if (q.Eof())
        return d;
    d.Codigo = q.Fields(0).AsInteger();
    d.Cadastro = DataHora(q.Fields(1));
    d.Fabricacao = DataHora(q.Fields(2));
    d.Fechamento = DataHora(q.Fields(3));
    d.Produto = q.Fields(4).AsInteger();
    d.Descricao = q.Fields(5).AsString();
    d.Quantidade = q.Fields(6).AsFloat();
    d.ValorVenda = q.Fields(7).AsCurrency();
    d.TotalVenda = q.Fields(8).AsCurrency();
    d.EmpresaNome = q.Fields(9).AsString();
    d.EmpresaEndereco = q.Fields(10).AsString();
    d.EmpresaNumero = q.Fields(11).AsString();
    d.EmpresaComplemento = q.Fields(12).AsString();
    // The same query object serves the components next, so the header's result is closed first,
    // after its last field has been copied.
    q.Close();
    q.Open(
        "select I.ID_PRODUTO, I.QUANTIDADE, P.PROD_DESCRICAO, P.PROD_IDUNIDADE, P.PROD_VLRCOMPRA, "
        "cast(P.PROD_VLRCOMPRA * I.QUANTIDADE as numeric(18, 4)), P.PROD_VLRUNITARIO, "
        "cast(P.PROD_VLRUNITARIO * I.QUANTIDADE as numeric(18, 4)) from TB_PRODUCAO_ITEM I inner "
        "join TBPRODUTO P on P.PROD_IDPRODUTO = I.ID_PRODUTO where I.ID_PRODUCAO = :Codigo order "
        "by I.ID_PRODUTO",
        {Codigo});
    while (!q.Eof()) {
        // The values follow the field order of TItemImpressaoProducao, not that of the select: the
        // description (column 2) goes before the quantity (column 1). Swapping fields in the
        // struct means reordering this list too.
        d.Itens.append({q.Fields(0).AsInteger(), q.Fields(2).AsString(), q.Fields(1).AsFloat(),
                        q.Fields(3).AsString().trimmed(), q.Fields(4).AsCurrency(),
                        q.Fields(5).AsCurrency(), q.Fields(6).AsCurrency(),
                        q.Fields(7).AsCurrency()});
        q.Next();
    }
    return d;
}

TDadosImpressaoProducao ConsultarImpressaoProducao(IConsultaImpressaoProducao& Consulta,
                                                   int Codigo) {
    return ConsultarDocumentoGravado<TDadosImpressaoProducao>(
        Codigo, [&Consulta](int c) { return Consulta.Consultar(c); },
        QString::fromUtf8("Selecione uma produção gravada."),
        QString::fromUtf8("Produção não encontrada."));
}

QString SQLListaOrdensProducao() {
    // The situation is derived from DT_FECHAMENTO, the same column the write operations test, so
    // the list and those checks agree on what is open. The varchar(7) is the length of Fechada,
    // the longer of the two words.
    return QStringLiteral(
        "select O.ID_PRODUCAO, O.DT_CADASTRO, O.DT_FABRICACAO, O.DT_FECHAMENTO, O.ID_PRODUTO, "
        "O.QUANT_PRODUZIDA, O.OBSERVACAO, P.PROD_DESCRICAO, cast(case when O.DT_FECHAMENTO is "
        "null then 'Aberta' else 'Fechada' end as varchar(7)) as SITUACAO from TB_PRODUCAO O "
        "inner join TBPRODUTO P on P.PROD_IDPRODUTO = O.ID_PRODUTO order by O.ID_PRODUCAO desc");
}

QString SQLProdutosProducao() {
    // PERMITE_FRACAO is Sim just for PROD_PESADO equal to S, the same test VerificarFracionamento
    // applies when saving; a null there reads Nao. The varchar(9) fits Terceiros, the longest
    // production word.
    return QStringLiteral(
        "select PROD_IDPRODUTO, PROD_DESCRICAO, PROD_IDUNIDADE, PROD_VLRCOMPRA, cast(case "
        "PROD_IPPT when 'P' then 'Propria' when 'T' then 'Terceiros' else '' end as varchar(9)) "
        "as PRODUCAO, cast(case PROD_PESADO when 'S' then 'Sim' else 'Nao' end as varchar(3)) as "
        "PERMITE_FRACAO from TBPRODUTO where PROD_ATIVO = 'S' and PROD_IPPT = :Tipo order by "
        "PROD_DESCRICAO");
}

QVector<TProdutoProducao> ListarProdutosProducao(const QString& Tipo, const QString& Definicao) {
    auto conexao = framework::CriarConexaoFireDAC(Definicao);
    Query q(*conexao);
    q.Open(SQLProdutosProducao(), {Tipo});
    QVector<TProdutoProducao> r;
    while (!q.Eof()) {
        // Positions follow SQLProdutosProducao. The unit and the two derived words are trimmed so
        // that padding from the database does not reach comparisons or the screen.
        r.append({q.Fields(0).AsInteger(), q.Fields(1).AsString(), q.Fields(2).AsString().trimmed(),
                  q.Fields(3).AsCurrency(), q.Fields(4).AsString().trimmed(),
                  q.Fields(5).AsString().trimmed()});
        q.Next();
    }
    return r;
}

// The rows are copied while the query is open, and the connection remains the caller's to manage.
void ListarOrdensProducao(platform::db::Connection& Conexao, platform::db::MemoryTable& Destino) {
    Query q(Conexao);
    q.Open(SQLListaOrdensProducao());
    Destino.CopyFrom(q);
    q.Close();
}

QVector<int> ProcurarCodigosProduto(const QString& Texto, const QString& Definicao) {
    QVector<int> r;
    const QString texto = Texto.trimmed();
    // Blank text names no product, and returning here also avoids opening a connection for it.
    if (texto.isEmpty())
        return r;
    auto conexao = framework::CriarConexaoFireDAC(Definicao);
    Query q(*conexao);
    // The text is cut to 60 characters after trimming, so a longer entry is searched by its
    // beginning. The procedure's result is joined back to the product table to drop inactive
    // products.
    q.Open(
        "select B.PROD_IDPRODUTO from SP_TBPRODUTO_PROCURA(:Texto, null) B inner join TBPRODUTO "
        "P on P.PROD_IDPRODUTO = B.PROD_IDPRODUTO where P.PROD_ATIVO = 'S'",
        {texto.left(60)});
    while (!q.Eof()) {
        const int codigo = q.Fields(0).AsInteger();
        // The same product may come back more than once; its first position is kept, so 5, 3, 5
        // gives 5, 3.
        if (!r.contains(codigo))
            r.append(codigo);
        q.Next();
    }
    return r;
}

}  // namespace products
