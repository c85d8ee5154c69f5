/*
 * Composes, as text only, the "with" tables that the dashboard's sales, document, cancellation and
 * return pages select from. The named sales base is the root: the document base appends a table to
 * it, the cancellation base rewrites some of its conditions, and the forms without names keep its
 * Itens and replace its Movimento. Because these work on the text itself, the exact spelling, the
 * line breaks and the aliases of the base are part of its contract. The returns have sources of
 * their own but share the filter text. Running the statements and binding their parameters is left
 * to the caller.
 */
#include "analytics/dashboard/store/sql_vendas_central.h"

#include "analytics/reports/store/venda_contada_cupom.h"

#include <stdexcept>

namespace analytics {

namespace {

// A note of sale pointed to by a finished sale with an item not cancelled, through either
// link the sales keep (each its own search, so that each finds its index).
const char* const kNotaDeVendaFinalizada =
    "(exists (select 1 from TBVENDA V_V1 where V_V1.VEN_IDNFSAIDA = N.NFS_IDNFSAIDA and "
    "V_V1.VEN_IDNFSAIDASERIE = N.NFS_SERIE and V_V1.VEN_SITUACAO = 'F' and exists (select 1 "
    "from TBVENDAITEM W_V1 where W_V1.VENI_IDVENDA = V_V1.VEN_IDVENDA and W_V1.VENI_CANCELADO "
    "= 'N'))\n"
    "    or exists (select 1 from TBVENDA V_V1 where N.NFS_MODULO_ORIGEM = 'VENDA' and "
    "V_V1.VEN_IDVENDA = N.NFS_IDORIGEM and V_V1.VEN_SITUACAO = 'F' and exists (select 1 from "
    "TBVENDAITEM W_V1 where W_V1.VENI_IDVENDA = V_V1.VEN_IDVENDA and W_V1.VENI_CANCELADO = "
    "'N')))";

// The filters every Movimento applies; P, CL and the item row I of the caller.
QString FiltrosMovimento(bool MarcaEGrupo) {
    // For seller and department only -1 means no filter, since -2 is a choice of its own: a null
    // column becomes -2, so :Vendedor = -2 picks the items without seller. That is why these two
    // compare with -1 while the filters below take any negative number as off.
    QString f = QStringLiteral(
        "  where (cast(:Vendedor as integer) = -1 or coalesce(I.VENDEDOR, -2) = :Vendedor)\n"
        "    and (cast(:Departamento as integer) = -1 or coalesce(P.PROD_IDDEPARTAMENTO, -2) = "
        ":Departamento)\n");
    // The returns base passes false, so its text has no :Marca or :GrupoCliente to bind.
    if (MarcaEGrupo)
        f += QStringLiteral(
            "    and (cast(:Marca as integer) < 0 or P.PROD_IDMARCA = :Marca)\n"
            "    and (cast(:GrupoCliente as integer) < 0 or CL.CLI_IDGRUPO = :GrupoCliente)\n");
    // The neutral values here are negative for product and customer, 0 for the document, empty or
    // null for the origin and null for the day. A document is matched together with its series,
    // because a note is identified by both. The day test drops the time of EMISSAO, so an item
    // sold at 15:00 matches its date. There is no line break at the end; the callers add it before
    // their closing parenthesis.
    f += QStringLiteral(
        "    and (cast(:Produto as integer) < 0 or I.PRODUTO = :Produto)\n"
        "    and (cast(:Cliente as integer) < 0 or I.CLIENTE = :Cliente)\n"
        "    and (cast(:Documento as bigint) = 0 or (I.DOCUMENTO = :Documento and I.SERIE = "
        "cast(:Serie as integer)))\n"
        "    and (coalesce(cast(:Origem as varchar(2)), '') = '' or I.ORIGEM = :Origem)\n"
        "    and (cast(:Dia as date) is null or cast(I.EMISSAO as date) = :Dia)");
    return f;
}

}  // namespace

QString SubstituirContado(const QString& Texto, const QString& De, const QString& Para,
                          int Esperado) {
    // The match is exact and case sensitive: a space or a letter changed in the base makes the
    // count 0 and raises the error instead of returning the text unchanged.
    const qsizetype achados = Texto.count(De);
    if (achados != Esperado)
        throw std::logic_error(QStringLiteral("\"%1\" found %2 times in the base, %3 expected")
                                   .arg(De)
                                   .arg(achados)
                                   .arg(Esperado)
                                   .toStdString());
    // replace edits in place, so it works on a copy of the constant argument.
    QString r = Texto;
    return r.replace(De, Para);
}

// Itens is a union of three sources, each with its own exclusion, so that one sale billed by
// several documents gives its items once: the coupon wins over the sale, and both win over the
// note. For example, a sale of 10 whose note refers to a coupon of 10 appears as "CP" alone. A
// note also needs an item whose CFOP counts as a sale, and the inner join to TBCFOP drops the item
// otherwise.
QString SQLItensVendasCentral() {
    // The union matches columns by position, so a column added to one select must be added to all
    // three and to the Itens list. Coupons and sales have no series and give 0. The period is half
    // open: for 7 March alone it runs from 7 March 00:00 to before 8 March 00:00, which keeps a
    // sale at 23:59. Movimento uses left joins, so an item whose product, customer or seller is
    // not registered stays in the totals under a substitute name, and CLIENTE_IDENTIFICADO is 0
    // when no customer is joined.
    return QStringLiteral(
               "with Itens (ORIGEM, SERIE, DOCUMENTO, EMISSAO, CLIENTE, VENDEDOR, PRODUTO, "
               "QUANTIDADE, VALOR, DESCONTO) as (\n"
               "  select cast('CP' as varchar(2)), 0, cast(C.CUF_IDCPFISCAL as bigint), "
               "C.CUF_DTEMISSAO, C.CUF_IDCLIENTE, C.CUF_IDVENDEDOR, I.CFI_IDPRODUTO, "
               "I.CFI_QUANTIDADE, I.CFI_VLRTOTAL, coalesce(I.CFI_VLRDESCONTO, 0)\n"
               "  from TBCUPOMFISCAL C\n"
               // "+ 0": the period's coupons lead through their date, never a scan of items.
               "  inner join TBCUPOMFISCALITEM I on I.CFI_IDCPFISCAL = C.CUF_IDCPFISCAL + 0\n"
               "  where C.CUF_CANCELADO = 'N' and I.CFI_CANCELADO = 'N'\n"
               "    and C.CUF_DTEMISSAO >= :Inicio and C.CUF_DTEMISSAO < :FimExclusivo\n"
               "  union all\n"
               "  select cast('VD' as varchar(2)), 0, cast(V.VEN_IDVENDA as bigint), V.VEN_DATA, "
               "V.VEN_IDCLIENTE, V.VEN_IDUSUARIO, I.VENI_IDPRODUTO, I.VENI_QUANTIDADE, "
               "I.VENI_VLRTOTAL, coalesce(I.VENI_VLRDESCONTO, 0)\n"
               "  from TBVENDA V\n"
               "  inner join TBVENDAITEM I on I.VENI_IDVENDA = V.VEN_IDVENDA\n"
               "  where V.VEN_SITUACAO = 'F' and I.VENI_CANCELADO = 'N'\n"
               "    and V.VEN_DATA >= :Inicio and V.VEN_DATA < :FimExclusivo\n"
               "    and not ") +
           SQLVendaContadaPeloCupom(QStringLiteral("V")) +
           QStringLiteral(
               "\n"
               "  union all\n"
               "  select cast('NF' as varchar(2)), N.NFS_SERIE, cast(N.NFS_IDNFSAIDA as bigint), "
               "cast(N.NFS_DTEMISSAO as timestamp), N.NFS_IDCLIENTE, N.NFS_IDVENDEDOR, "
               "I.NFSI_IDPRODUTO, I.NFSI_QUANTIDADE, I.NFSI_VLRTOTAL, "
               "coalesce(I.NFSI_VLRDESCONTO, 0)\n"
               "  from TBNFSAIDA N\n"
               "  inner join TBNFSAIDAITEM I on I.NFSI_SERIE = N.NFS_SERIE and I.NFSI_IDNFSAIDA = "
               "N.NFS_IDNFSAIDA\n"
               "  inner join TBCFOP F on F.CFOP_IDCFOP = I.NFSI_IDCFOP and "
               "F.CFOP_CONSIDERA_VENDA = 'S'\n"
               "  where N.NFS_TIPO = 'S' and N.NFS_SITUACAO = 'E' and N.NFS_FINALIDADE = 'N'\n"
               "    and N.NFS_DTEMISSAO >= :Inicio and N.NFS_DTEMISSAO < :FimExclusivo\n"
               "    and not ") +
           QString::fromLatin1(kNotaDeVendaFinalizada) + QStringLiteral("\n    and not ") +
           SQLNotaRefereCupomValido(QStringLiteral("N")) +
           QStringLiteral(
               "\n),\n"
               "Movimento (ORIGEM, SERIE, DOCUMENTO, EMISSAO, CLIENTE, VENDEDOR, PRODUTO, "
               "QUANTIDADE, VALOR, DESCONTO, PRODUTO_NOME, DEPARTAMENTO, DEPARTAMENTO_NOME, "
               "CLIENTE_NOME, CLIENTE_IDENTIFICADO, VENDEDOR_NOME) as (\n"
               "  select I.ORIGEM, I.SERIE, I.DOCUMENTO, I.EMISSAO, I.CLIENTE, I.VENDEDOR, "
               "I.PRODUTO, I.QUANTIDADE, I.VALOR, I.DESCONTO,\n"
               "    coalesce(P.PROD_DESCRICAO, 'Produto sem cadastro'), "
               "coalesce(P.PROD_IDDEPARTAMENTO, -2), coalesce(DP.DEP_DESCRICAO, 'Sem "
               "departamento'),\n"
               "    coalesce(CL.CLI_RAZAOSOCIAL, 'Sem identificação'), iif(CL.CLI_IDCLIENTE > 0, "
               "1, 0), coalesce(U.USU_APELIDO, 'Sem vendedor')\n"
               "  from Itens I\n"
               "  left join TBPRODUTO P on P.PROD_IDPRODUTO = I.PRODUTO\n"
               "  left join TBDEPARTAMENTO DP on DP.DEP_IDDEPARTAMENTO = P.PROD_IDDEPARTAMENTO\n"
               "  left join TBCLIENTE CL on CL.CLI_IDCLIENTE = I.CLIENTE\n"
               "  left join TBUSUARIO U on U.USU_IDUSUARIO = I.VENDEDOR\n") +
           FiltrosMovimento(true) + QStringLiteral("\n)\n");
}

namespace {

// The base up to its Itens, followed by a Movimento of the item columns only with the filter.
QString MovimentoSemNomes(const QString& Base, const char* Filtro) {
    // The mark starts at the parenthesis that closes Itens. The cut therefore removes that
    // parenthesis too, and the new text below puts it back.
    const QString corte = QStringLiteral("),\nMovimento (");
    // Without this check a base lacking the mark would be kept whole, as left(-1) returns the
    // entire string, and would then receive a second Movimento.
    if (Base.count(corte) != 1)
        throw std::logic_error("the sales base holds its Movimento table once");
    // The new Movimento reads from Itens, so the base's first table must have that name and the
    // same ten columns. Filtro has to be empty or end in a line break, since the closing
    // parenthesis follows it directly. The result ends like the named base, so callers append
    // their select in the same way.
    return Base.left(Base.indexOf(corte)) +
           QStringLiteral(
               "),\n"
               "Movimento (ORIGEM, SERIE, DOCUMENTO, EMISSAO, CLIENTE, VENDEDOR, PRODUTO, "
               "QUANTIDADE, VALOR, DESCONTO) as (\n"
               "  select I.ORIGEM, I.SERIE, I.DOCUMENTO, I.EMISSAO, I.CLIENTE, I.VENDEDOR, "
               "I.PRODUTO, I.QUANTIDADE, I.VALOR, I.DESCONTO\n"
               "  from Itens I\n") +
           QString::fromLatin1(Filtro) + QStringLiteral(")\n");
}

}  // namespace

// Repeats the conditions of FiltrosMovimento(true) with subqueries in place of the joined P and
// CL. The two texts must change together, or a page would show different items depending on the
// base it reads.
QString SQLItensSemNomesCentral(const QString& Base) {
    // A product that is missing or has no department makes the subquery null, which coalesce turns
    // into -2, the same value the left join gives in the named base. For brand and customer group
    // a missing row fails the exists, just as a null column fails the comparison there.
    return MovimentoSemNomes(
        Base,
        "  where (cast(:Vendedor as integer) = -1 or coalesce(I.VENDEDOR, -2) = :Vendedor)\n"
        "    and (cast(:Departamento as integer) = -1 or coalesce((select "
        "P.PROD_IDDEPARTAMENTO from TBPRODUTO P where P.PROD_IDPRODUTO = I.PRODUTO), -2) = "
        ":Departamento)\n"
        "    and (cast(:Marca as integer) < 0 or exists (select 1 from TBPRODUTO P where "
        "P.PROD_IDPRODUTO = I.PRODUTO and P.PROD_IDMARCA = :Marca))\n"
        "    and (cast(:GrupoCliente as integer) < 0 or exists (select 1 from TBCLIENTE CL "
        "where CL.CLI_IDCLIENTE = I.CLIENTE and CL.CLI_IDGRUPO = :GrupoCliente))\n"
        "    and (cast(:Produto as integer) < 0 or I.PRODUTO = :Produto)\n"
        "    and (cast(:Cliente as integer) < 0 or I.CLIENTE = :Cliente)\n"
        "    and (cast(:Documento as bigint) = 0 or (I.DOCUMENTO = :Documento and I.SERIE = "
        "cast(:Serie as integer)))\n"
        "    and (coalesce(cast(:Origem as varchar(2)), '') = '' or I.ORIGEM = :Origem)\n"
        "    and (cast(:Dia as date) is null or cast(I.EMISSAO as date) = :Dia)\n");
}

// With an empty filter the select of Movimento has no where clause, so callers must not expect the
// filter's parameters in the text.
QString SQLItensSemFiltrosCentral(const QString& Base) {
    return MovimentoSemNomes(Base, "");
}

QString SQLDocumentosVendasCentral() {
    QString base = SQLItensVendasCentral();
    base.chop(1);  // the closing line break, so that the next table follows the comma
    // EMISSAO, CLIENTE and the names come from the document's header and are equal on all its
    // items, so min and max only satisfy the grouping and do not choose between values. Items of
    // 10 and 7 in one document give one row with VALOR 17. Since the rows come from Movimento, a
    // product filter leaves only that product's items in a document's sum.
    return base + QStringLiteral(
                      ",\n"
                      "Documentos (ORIGEM, SERIE, DOCUMENTO, EMISSAO, CLIENTE, CLIENTE_NOME, "
                      "VENDEDOR_NOME, VALOR, DESCONTO) as (\n"
                      "  select ORIGEM, SERIE, DOCUMENTO, min(EMISSAO), max(CLIENTE), "
                      "max(CLIENTE_NOME), max(VENDEDOR_NOME), sum(VALOR), sum(DESCONTO)\n"
                      "  from Movimento group by ORIGEM, SERIE, DOCUMENTO\n"
                      ")\n");
}

QString SQLCancelamentosCentral() {
    // The searched texts include the alias, which keeps the replacements out of the exclusions:
    // "V.VEN_SITUACAO = 'F'" does not match "V_V1.VEN_SITUACAO = 'F'". A cancelled note that a
    // finished sale points to is therefore still left out.
    QString t = SQLItensVendasCentral();
    t = SubstituirContado(t, QStringLiteral("C.CUF_CANCELADO = 'N'"),
                          QStringLiteral("C.CUF_CANCELADO = 'S'"), 1);
    t = SubstituirContado(t, QStringLiteral("V.VEN_SITUACAO = 'F'"),
                          QStringLiteral("V.VEN_SITUACAO = 'C'"), 1);
    t = SubstituirContado(t, QStringLiteral("N.NFS_SITUACAO = 'E'"),
                          QStringLiteral("N.NFS_SITUACAO = 'C'"), 1);
    // The leading "and" is removed with the condition, so the where clause stays valid. The
    // document's own condition comes before it and must remain first.
    t = SubstituirContado(t, QStringLiteral("and I.CFI_CANCELADO = 'N'"), QString(), 1);
    t = SubstituirContado(t, QStringLiteral("and I.VENI_CANCELADO = 'N'"), QString(), 1);
    return t;
}

// ID_VENDA is joined to both the coupons and the sales, and the iif decides which of the two it
// means: any coupon or electronic document reference on the return selects the coupon's seller,
// otherwise the sale's user is taken. Both joins are left joins, so a return whose origin is not
// found is kept without a seller.
QString SQLDevolucoesCentral() {
    return QStringLiteral(
               "with Devolucoes (ORIGEM, SERIE, DOCUMENTO, EMISSAO, CLIENTE, VENDEDOR, PRODUTO, "
               "QUANTIDADE, VALOR) as (\n"
               "  select cast('DV' as varchar(2)), 0, cast(D.ID_DEVOLUCAO as bigint), "
               "cast(D.DT_DEVOLUCAO as timestamp), D.ID_CLIENTE,\n"
               "    iif(coalesce(D.ID_CUPOM, 0) > 0 or coalesce(D.ID_DFE, 0) > 0 or "
               "trim(coalesce(D.ID_DFE_CHAVE, '')) <> '', C.CUF_IDVENDEDOR, V.VEN_IDUSUARIO),\n"
               "    I.ID_PRODUTO, I.QUANTIDADE, I.VALOR_TOTAL\n"
               "  from TB_DEVOLUCAO_VENDA D\n"
               "  inner join TB_DEVOLUCAO_VENDA_ITEM I on I.ID_DEVOLUCAO = D.ID_DEVOLUCAO\n"
               "  left join TBCUPOMFISCAL C on C.CUF_IDCPFISCAL = D.ID_VENDA\n"
               "  left join TBVENDA V on V.VEN_IDVENDA = D.ID_VENDA\n"
               "  where D.SITUACAO = 'F' and I.DEVOLVER = 'S' and coalesce(I.CANCELADO, 'N') = "
               "'N'\n"
               "    and D.DT_DEVOLUCAO >= :Inicio and D.DT_DEVOLUCAO < :FimExclusivo\n"
               "  union all\n"
               "  select cast('ND' as varchar(2)), N.NFS_SERIE, cast(N.NFS_IDNFSAIDA as bigint), "
               "cast(N.NFS_DTEMISSAO as timestamp), N.NFS_IDCLIENTE, N.NFS_IDVENDEDOR, "
               "I.NFSI_IDPRODUTO, I.NFSI_QUANTIDADE, I.NFSI_VLRTOTAL\n"
               "  from TBNFSAIDA N\n"
               "  inner join TBNFSAIDAITEM I on I.NFSI_SERIE = N.NFS_SERIE and I.NFSI_IDNFSAIDA = "
               "N.NFS_IDNFSAIDA\n"
               "  where N.NFS_TIPO = 'E' and N.NFS_SITUACAO = 'E' and N.NFS_FINALIDADE = 'D'\n"
               "    and N.NFS_DTEMISSAO >= :Inicio and N.NFS_DTEMISSAO < :FimExclusivo\n"
               "    and not exists (select 1 from TB_DEVOLUCAO_VENDA D_V1 where D_V1.SITUACAO = "
               "'F' and D_V1.ID_NFSAIDASERIE = N.NFS_SERIE and D_V1.ID_NFSAIDA = "
               "N.NFS_IDNFSAIDA)\n"
               "),\n"
               "Movimento (ORIGEM, SERIE, DOCUMENTO, EMISSAO, CLIENTE, VENDEDOR, PRODUTO, "
               "QUANTIDADE, VALOR, PRODUTO_NOME, CLIENTE_NOME, VENDEDOR_NOME) as (\n"
               "  select I.ORIGEM, I.SERIE, I.DOCUMENTO, I.EMISSAO, I.CLIENTE, I.VENDEDOR, "
               "I.PRODUTO, I.QUANTIDADE, I.VALOR,\n"
               "    coalesce(P.PROD_DESCRICAO, 'Produto sem cadastro'), "
               "coalesce(CL.CLI_RAZAOSOCIAL, 'Sem identificação'), coalesce(U.USU_APELIDO, 'Sem "
               "vendedor')\n"
               "  from Devolucoes I\n"
               "  left join TBPRODUTO P on P.PROD_IDPRODUTO = I.PRODUTO\n"
               "  left join TBCLIENTE CL on CL.CLI_IDCLIENTE = I.CLIENTE\n"
               "  left join TBUSUARIO U on U.USU_IDUSUARIO = I.VENDEDOR\n") +
           FiltrosMovimento(false) + QStringLiteral("\n)\n");
}

}  // namespace analytics
