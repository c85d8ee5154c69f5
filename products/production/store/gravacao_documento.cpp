/*
 * Stores and reads documents made of a header table and an item table, whichever tables
 * TTabelasDocumento names. Table and column names are placed into the SQL text, while values
 * travel as parameters. Nothing here commits: the writing functions run in the caller's
 * transaction, and a DbError thrown halfway relies on the caller's rollback to undo the earlier
 * steps.
 */
#include "products/production/store/gravacao_documento.h"

#include "platform/db/query.h"
#include "products/production/store/movimento_documento.h"

namespace products {

using platform::db::Connection;
using platform::db::DbError;

namespace {

QDateTime DataHora(const platform::db::Field& f) {
    return f.IsNull() ? QDateTime() : f.AsDateTime();
}

}  // namespace

std::optional<bool> DocumentoFechado(Connection& c, const TTabelasDocumento& t, int Codigo) {
    platform::db::Query q(c);
    // The lock keeps the state just read true until the transaction ends. No row leaves the result
    // empty, a null closing date gives false and a filled one true, so callers must tell empty
    // from false.
    q.Open(QStringLiteral("select DT_FECHAMENTO from %1 where %2 = :Codigo with lock")
               .arg(t.Cabecalho, t.Chave),
           {Codigo});
    std::optional<bool> fechado;
    if (!q.Eof())
        fechado = !q.Fields(0).IsNull();
    q.Close();
    return fechado;
}

int GravarDocumento(Connection& c, const TTabelasDocumento& t, int Codigo,
                    const TRegrasGravacao& Regras, const TCabecalhoGravado& Cabecalho,
                    const QVector<TItemDocumento>& Lidos, const QVector<TItemDocumento>& Itens) {
    int codigo = Codigo;
    if (codigo != 0) {
        Regras.Verificar(c, codigo);
        // The caller's update repeats the values read earlier in its where clause, so zero changed
        // rows means that the header is no longer the one the user saw.
        if (c.ExecSQL(Cabecalho.Atualizar, Cabecalho.ValoresAtualizar) != 1)
            throw DbError(Regras.Alterado);
        // The total is compared first because the loop below looks up just the items that were
        // read. If 7 was read and 7 and 8 are stored, each lookup succeeds, and the count of 2
        // against 1 alone reveals the added item.
        bool iguais =
            c.ExecScalar(
                 QStringLiteral("select count(*) from %1 where %2 = :Codigo").arg(t.Itens, t.Chave),
                 {codigo})
                .toInt() == Lidos.size();
        for (const TItemDocumento& i : Lidos) {
            if (!iguais)
                break;
            iguais = c.ExecScalar(QStringLiteral("select count(*) from %1 where %2 = :Codigo and "
                                                 "ID_PRODUTO = :Produto and QUANTIDADE = "
                                                 ":Quantidade")
                                      .arg(t.Itens, t.Chave),
                                  {codigo, i.Produto, QVariant::fromValue(i.Quantidade)})
                         .toInt() == 1;
        }
        if (!iguais)
            throw DbError(Regras.ItensAlterados);
        c.ExecSQL(QStringLiteral("delete from %1 where %2 = :Codigo").arg(t.Itens, t.Chave),
                  {codigo});
    } else {
        // An empty table gives coalesce 0 and therefore number 1.
        codigo = c.ExecScalar(QStringLiteral("select coalesce(max(%1), 0) + 1 from %2")
                                  .arg(t.Chave, t.Cabecalho))
                     .toInt();
        // The new number goes in front because it is the first placeholder of the insert.
        c.ExecSQL(Cabecalho.Inserir, QVariantList{codigo} + Cabecalho.ValoresInserir);
    }
    for (const TItemDocumento& i : Itens) {
        // For an existing document the old items are already deleted here, so a refused fraction
        // must end in a rollback.
        VerificarFracionamento(c, i.Produto, i.Quantidade);
        c.ExecSQL(QStringLiteral("insert into %1 (%2, ID_PRODUTO, QUANTIDADE) values (:Codigo, "
                                 ":Produto, :Quantidade)")
                      .arg(t.Itens, t.Chave),
                  {codigo, i.Produto, QVariant::fromValue(i.Quantidade)});
    }
    return codigo;
}

QVector<TItemDocumento> LerItens(platform::db::Query& q) {
    QVector<TItemDocumento> itens;
    while (!q.Eof()) {
        itens.append({q.Fields(0).AsInteger(), q.Fields(1).AsCurrency()});
        q.Next();
    }
    q.Close();
    return itens;
}

QVector<TItemDocumento> LerItensDocumento(Connection& c, const TTabelasDocumento& t, int Codigo) {
    platform::db::Query q(c);
    q.Open(QStringLiteral("select ID_PRODUTO, QUANTIDADE from %1 where %2 = :Codigo order by "
                          "ID_PRODUTO")
               .arg(t.Itens, t.Chave),
           {Codigo});
    return LerItens(q);
}

bool LerCabecalhoDocumento(platform::db::Query& q, const QString& Selecao, int Codigo,
                           TCabecalhoDocumento& c, QDateTime& Fabricacao) {
    // On false the query stays open and both outputs are untouched; on true the caller closes it
    // after reading its own columns.
    q.Open(Selecao, {Codigo});
    if (q.Eof())
        return false;
    c.Codigo = q.Fields(0).AsInteger();
    c.Cadastro = DataHora(q.Fields(1));
    Fabricacao = DataHora(q.Fields(2));
    c.Fechamento = DataHora(q.Fields(3));
    c.Produto = q.Fields(4).AsInteger();
    return true;
}

void ExcluirCabecalhoDocumento(Connection& c, const TTabelasDocumento& t, int Codigo) {
    c.ExecSQL(QStringLiteral("delete from %1 where %2 = :Codigo").arg(t.Cabecalho, t.Chave),
              {Codigo});
}

}  // namespace products
