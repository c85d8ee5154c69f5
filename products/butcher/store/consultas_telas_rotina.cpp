/*
 * Supplies the routine screens with their rows. The product choices are read over a connection
 * opened here and returned by value, while the list of routines is copied into a memory table over
 * a connection the caller owns. The list's statement has a function of its own, so its text can be
 * had without running it.
 */
#include "products/butcher/store/consultas_telas_rotina.h"

#include "platform/db/connection.h"
#include "platform/db/memory_table.h"
#include "platform/db/query.h"

namespace products {

using platform::db::Query;

QVector<TProdutoDesmembramento> ListarProdutosDesmembramento(bool Membros,
                                                             const QString& Definicao) {
    auto conexao = framework::CriarConexaoFireDAC(Definicao);
    Query q(*conexao);
    const int membros = Membros ? 1 : 0;
    // The flag is bound twice because the two names are separate parameters. With 1 just the
    // member branch can hold, with 0 just the branch of products that can be cut up.
    q.Open(
        "select P.PROD_IDPRODUTO, P.PROD_DESCRICAO, P.PROD_IDUNIDADE, P.PROD_VLRCOMPRA, cast(case "
        "P.PROD_IPPT when 'P' then 'PROPRIA' when 'T' then 'TERCEIROS' else '' end as varchar(9)) "
        "as PRODUCAO, cast(case P.PROD_PESADO when 'S' then 'SIM' else 'NAO' end as varchar(3)) "
        "as PERMITE_FRACAO, (select count(*) from TB_PRODUTO_DESMEMBRAVEL_RECEITA R where "
        "R.ID_PRODUTO_DESMEMBRAVEL_RECEITA = P.PROD_IDPRODUTO) as ITENS_RECEITA from TBPRODUTO P "
        "where P.PROD_ATIVO = 'S' and ((:Membros = 1 and P.PROD_MEMBRO = 'S') or (:Produtos = 0 "
        "and P.PROD_DESMEMBRAVEL = 'S')) order by P.PROD_DESCRICAO",
        {membros, membros});
    QVector<TProdutoDesmembramento> r;
    while (!q.Eof()) {
        // Trimming drops padding blanks, so texts such as "SIM" can be compared directly. The
        // order of the values must match the members of TProdutoDesmembramento.
        r.append({q.Fields(0).AsInteger(), q.Fields(1).AsString(), q.Fields(2).AsString().trimmed(),
                  q.Fields(3).AsCurrency(), q.Fields(4).AsString().trimmed(),
                  q.Fields(5).AsString().trimmed(), q.Fields(6).AsInteger()});
        q.Next();
    }
    return r;
}

// The situation is derived from the closing date on each read; no status column has to be kept in
// step with it.
QString SQLListaRotinasAcougue() {
    return QStringLiteral(
        "select R.ID_PRODUTO_DESMEMBRAVEL, R.DT_CADASTRO, R.DT_FABRICACAO, R.DT_FECHAMENTO, "
        "R.ID_PRODUTO, R.QUANT_PRODUZIDA, R.QUANT_PERCA, R.QUANT_TOTAL, R.CUSTO_TOTAL, "
        "R.CUSTO_UNIT, R.OBSERVACAO, P.PROD_DESCRICAO, cast(case when R.DT_FECHAMENTO is null "
        "then 'Aberta' else 'Fechada' end as varchar(7)) as SITUACAO from TB_PRODUTO_DESMEMBRAVEL "
        "R inner join TBPRODUTO P on P.PROD_IDPRODUTO = R.ID_PRODUTO order by "
        "R.ID_PRODUTO_DESMEMBRAVEL desc");
}

void ListarRotinasAcougue(platform::db::Connection& Conexao, platform::db::MemoryTable& Destino) {
    Query q(Conexao);
    q.Open(SQLListaRotinasAcougue());
    // The rows must be taken over while the query is still open.
    Destino.CopyFrom(q);
    q.Close();
}

}  // namespace products
