/*
 * Reads what the inventory screens show: the list of counts, one count with its items, and the
 * choices of the item editor. The list runs on the caller's connection and fills the caller's
 * table; the other two reads open a connection from the definition name and return values that no
 * longer depend on it. Codes of units and tax situations are trimmed in items and lists alike, so
 * a padded code in an item still equals its entry in a list.
 */
#include "products/inventory/store/consultas_telas_inventario.h"

#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/memory_table.h"
#include "platform/db/query.h"

namespace products {

using platform::db::Query;

// The total is a subquery per count, so a count without items keeps its row, with a null total.
// The reference has no padding: a numeric month 3 and year 2025 give "3/2025". A null month or
// year makes the whole reference null.
void ListarInventarios(platform::db::Connection& Conexao, platform::db::MemoryTable& Destino) {
    Query q(Conexao);
    q.Open(QStringLiteral(
        "select I.INV_IDINVENTARIO, I.INV_SITUACAO, I.INV_DESCRICAO, I.INV_DTINVENTARIO, "
        "I.INV_DTIMPRESSAO, cast(I.INV_REFMES as varchar(2)) || '/' || cast(I.INV_REFANO as "
        "varchar(4)) as INV_REFERENCIA, (select sum(T.INVI_VLRTOTAL) from TBINVENTARIOITEM T "
        "where T.INVI_IDINVENTARIO = I.INV_IDINVENTARIO) as INV_VLRTOTAL from TBINVENTARIO I "
        "order by I.INV_IDINVENTARIO"));
    Destino.CopyFrom(q);
    q.Close();
}

// The returned draft and Itens are filled in the same loop, so the same index means the same item
// in both. For a missing count Itens is already empty when DbError is raised, while Situacao keeps
// its earlier value.
TRascunhoInventario CarregarInventario(const QString& Definicao, int Codigo, QString& Situacao,
                                       QVector<TLinhaItemInventario>& Itens) {
    auto conexao = framework::CriarConexaoFireDAC(Definicao);
    TRascunhoInventario r;
    Itens.clear();
    Query c(*conexao);
    c.Open(QStringLiteral("select INV_IDINVENTARIO, INV_SITUACAO, INV_DESCRICAO, "
                          "INV_DTINVENTARIO, INV_DTIMPRESSAO from TBINVENTARIO where "
                          "INV_IDINVENTARIO = :CODIGO"),
           {Codigo});
    if (c.Eof())
        throw platform::db::DbError(QString::fromUtf8("Inventário %1 não localizado.").arg(Codigo));
    r.Codigo = c.Fields(0).AsInteger();
    Situacao = c.Fields(1).AsString().trimmed();
    r.Descricao = c.Fields(2).AsString();
    r.DataInventario = c.Fields(3).AsDate();
    r.DataImpressao = c.Fields(4).AsDate();
    c.Close();
    Query q(*conexao);
    // Both joins are inner, so an item is listed only when its product and tax situation rows
    // exist.
    q.Open(QStringLiteral(
               "select I.INVI_IDINVENTARIOITEM, I.INVI_IDPRODUTO, P.PROD_DESCRICAO, "
               "I.INVI_IDUNIDADE, I.INVI_IDSITTRIBUTARIA, S.SIT_DESCRICAO, I.INVI_VLRICMS, "
               "I.INVI_QUANTIDADE, I.INVI_VLRUNITARIO from TBINVENTARIOITEM I join TBPRODUTO P "
               "on P.PROD_IDPRODUTO = I.INVI_IDPRODUTO join TBSITTRIBUTARIA S on "
               "S.SIT_IDSITTRIBUTARIA = I.INVI_IDSITTRIBUTARIA where I.INVI_IDINVENTARIO = "
               ":CODIGO order by I.INVI_IDINVENTARIOITEM"),
           {Codigo});
    while (!q.Eof()) {
        TLinhaItemInventario l;
        l.Item.Codigo = q.Fields(0).AsInteger();
        l.Item.Produto = q.Fields(1).AsInteger();
        l.DescricaoProduto = q.Fields(2).AsString();
        l.Item.Unidade = q.Fields(3).AsString().trimmed();
        l.Item.Tributacao = q.Fields(4).AsString().trimmed();
        l.DescricaoTributacao = q.Fields(5).AsString().trimmed();
        // Null is kept apart from zero because TRepositorioInventario::Gravar compares the
        // original rate with the stored one; a null turned into 0 here would make an untouched
        // item look changed.
        l.Item.ICMSNulo = q.Fields(6).IsNull();
        if (!l.Item.ICMSNulo)
            l.Item.ICMS = q.Fields(6).AsCurrency();
        l.Item.Quantidade = q.Fields(7).AsCurrency().ToDouble();
        l.Item.ValorUnitario = q.Fields(8).AsCurrency();
        r.Itens.append(l.Item);
        Itens.append(l);
        q.Next();
    }
    q.Close();
    return r;
}

// Rows go into the structs by position, so the select list and the member order must change
// together. The product code breaks ties between equal descriptions.
TListasItemInventario CarregarListasItemInventario(const QString& Definicao) {
    auto conexao = framework::CriarConexaoFireDAC(Definicao);
    TListasItemInventario r;
    Query p(*conexao);
    p.Open(
        QStringLiteral("select PROD_IDPRODUTO, PROD_DESCRICAO, PROD_IDUNIDADE, "
                       "PROD_IDSITTRIBUTARIA, PROD_VLRCOMPRA, PROD_ICMS from TBPRODUTO order "
                       "by PROD_DESCRICAO, PROD_IDPRODUTO"));
    while (!p.Eof()) {
        r.Produtos.append({p.Fields(0).AsInteger(), p.Fields(1).AsString(),
                           p.Fields(2).AsString().trimmed(), p.Fields(3).AsString().trimmed(),
                           p.Fields(4).AsCurrency(), p.Fields(5).AsCurrency()});
        p.Next();
    }
    p.Close();
    Query t(*conexao);
    t.Open(
        QStringLiteral("select SIT_IDSITTRIBUTARIA, SIT_DESCRICAO, SIT_TRIBUTA from "
                       "TBSITTRIBUTARIA order by SIT_DESCRICAO"));
    while (!t.Eof()) {
        // After trimming, a text other than a capital S leaves Tributa false.
        r.Tributacoes.append({t.Fields(0).AsString().trimmed(), t.Fields(1).AsString().trimmed(),
                              t.Fields(2).AsString().trimmed() == QLatin1String("S")});
        t.Next();
    }
    t.Close();
    Query u(*conexao);
    u.Open(QStringLiteral(
        "select UNI_IDUNIDADE, UNI_DESCRICAO from TBUNIDADE order by UNI_DESCRICAO"));
    while (!u.Eof()) {
        r.Unidades.append({u.Fields(0).AsString().trimmed(), u.Fields(1).AsString().trimmed()});
        u.Next();
    }
    u.Close();
    return r;
}

}  // namespace products
