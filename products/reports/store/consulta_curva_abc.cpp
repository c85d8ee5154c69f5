/*
 * Ranks the products sold in a period and gives each a class A, B or C, with totals, order and
 * classes worked out by the database in one Firebird execute block. The block's text is joined
 * from a head with inputs and outputs, the shared sales table and a body that groups, sorts and
 * classifies. PrepararConsultaCurvaABC joins the pieces, sets the values and opens the query;
 * Consultar then copies the rows in rank order. A change to an output column has to be made in the
 * head, in the body and in that reading loop.
 */
#include "products/reports/store/consulta_curva_abc.h"

#include "framework/common/store/cabecalho_empresa.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"

namespace products {

using platform::db::Query;

namespace {

// A sale turned into a note that refers, by access key or by an ECF and COO naming exactly
// one coupon, to a coupon not cancelled with an item not cancelled, was counted through
// the coupon. The note refers through its referenced documents and coupon lists, or through
// the reference it carries itself, as the product history reads it.
const char* const kVendasProduto =
    "with VendasProduto (DT_VENDA, HR_VENDA, ID_PRODUTO, QT_VENDIDA, VL_TOTAL) as (\r\n"
    "  select cast(C.CUF_DTEMISSAO as date), cast(null as time), I.CFI_IDPRODUTO, "
    "I.CFI_QUANTIDADE, I.CFI_VLRTOTAL\r\n"
    "  from TBCUPOMFISCAL C\r\n"
    "  inner join TBCUPOMFISCALITEM I on I.CFI_IDCPFISCAL = C.CUF_IDCPFISCAL\r\n"
    "  where C.CUF_CANCELADO = 'N' and I.CFI_CANCELADO = 'N'\r\n"
    "    and C.CUF_DTEMISSAO >= :Inicio and C.CUF_DTEMISSAO < :FimExclusivo\r\n"
    "  union all\r\n"
    "  select cast(V.VEN_DATA as date), cast(V.VEN_DATA as time), VI.VENI_IDPRODUTO, "
    "VI.VENI_QUANTIDADE, VI.VENI_VLRTOTAL\r\n"
    "  from TBVENDA V\r\n"
    "  inner join TBVENDAITEM VI on VI.VENI_IDVENDA = V.VEN_IDVENDA\r\n"
    "  where V.VEN_SITUACAO = 'F' and VI.VENI_CANCELADO = 'N'\r\n"
    "    and V.VEN_DATA >= :Inicio and V.VEN_DATA < :FimExclusivo\r\n"
    "    and not exists (select 1 from TBNFSAIDA NS where NS.NFS_MODULO_ORIGEM = 'VENDA' and "
    "NS.NFS_IDORIGEM = V.VEN_IDVENDA and (\r\n"
    "      exists (select 1 from TBNFSAIDA_NFEREFERENCIADA R inner join TBCUPOMFISCAL C1 on "
    "C1.DFE_CHAVE = R.CHAVE where R.ID_NFSAIDA = NS.NFS_IDNFSAIDA and R.SERIE = "
    "NS.NFS_SERIE and trim(R.CHAVE) <> '' and C1.CUF_CANCELADO = 'N' and exists "
    "(select 1 from TBCUPOMFISCALITEM I1 where I1.CFI_IDCPFISCAL = C1.CUF_IDCPFISCAL and "
    "I1.CFI_CANCELADO = 'N'))\r\n"
    "      or exists (select 1 from TBCUPOMFISCAL C1 where coalesce(trim(NS.NFS_REF_CHAVE), '') "
    "<> '' and C1.DFE_CHAVE = NS.NFS_REF_CHAVE and C1.CUF_CANCELADO = 'N' and exists (select 1 "
    "from TBCUPOMFISCALITEM I1 where I1.CFI_IDCPFISCAL = C1.CUF_IDCPFISCAL and I1.CFI_CANCELADO "
    "= 'N'))\r\n"
    "      or exists (select 1 from TBNFSAIDA_CUPOM R inner join TBCUPOMFISCAL C2 on C2.CUF_ECF = "
    "R.ECF and C2.CUF_COOCUPOM = R.COO where R.ID_NFSAIDA = NS.NFS_IDNFSAIDA and R.SERIE "
    "= NS.NFS_SERIE and R.ECF > 0 and R.COO > 0 and C2.CUF_CANCELADO = 'N' and "
    "(select count(*) from TBCUPOMFISCAL C3 where C3.CUF_ECF = R.ECF and C3.CUF_COOCUPOM = "
    "R.COO) = 1 and exists (select 1 from TBCUPOMFISCALITEM I2 where I2.CFI_IDCPFISCAL = "
    "C2.CUF_IDCPFISCAL and I2.CFI_CANCELADO = 'N'))\r\n"
    "      or exists (select 1 from TBCUPOMFISCAL C2 where NS.NFS_REF_ECF > 0 and NS.NFS_REF_COO "
    "> 0 and C2.CUF_ECF = NS.NFS_REF_ECF and C2.CUF_COOCUPOM = NS.NFS_REF_COO and "
    "C2.CUF_CANCELADO = 'N' and (select count(*) from TBCUPOMFISCAL C3 where C3.CUF_ECF = "
    "NS.NFS_REF_ECF and C3.CUF_COOCUPOM = NS.NFS_REF_COO) = 1 and exists (select 1 from "
    "TBCUPOMFISCALITEM I2 where I2.CFI_IDCPFISCAL = C2.CUF_IDCPFISCAL and I2.CFI_CANCELADO = "
    "'N'))))\r\n"
    ")";

// The three question marks are the statement's only outside parameters; after them, names with a
// colon are the block's own inputs and variables. ABC_IDCURCAABCVALOR doubles as the rank counter:
// it starts at 0 and the body adds 1 before classifying a row. LIMITEA and LIMITEB hold the last
// ranks of A and B: with 7 products, 0.20 * 7 = 1.4 becomes 1 and 1 + 2.1 = 3.1 becomes 3, giving
// one A, two B and four C.
const char* const kCabecaRanking =
    "execute block (Inicio date = ?, FimExclusivo date = ?, PorValor smallint = ?)\r\n"
    "returns (ABC_IDCURCAABCVALOR integer, ABC_CURVA char(1), ABC_IDPRODUTO integer, "
    "ABC_REFERENCIA varchar(51), ABC_PRODDESCRICAO varchar(100), ABC_ACUQUANTIDADE "
    "numeric(15, 2), ABC_ACUVALOR numeric(15, 2), ABC_PARTICIPACAO numeric(15, 2))\r\n"
    "as\r\n"
    "declare variable N integer;\r\n"
    "declare variable TOTAL numeric(18, 4);\r\n"
    "declare variable CRITERIO numeric(18, 4);\r\n"
    "declare variable LIMITEA integer;\r\n"
    "declare variable LIMITEB integer;\r\n"
    "begin\r\n"
    "  ABC_IDCURCAABCVALOR = 0;\r\n";

// The product totals (only products that exist), ranked by the criterion and then by code;
// the limits are exact numerics stored in integers, which rounds halves away from zero.
const char* const kCorpoRanking =
    ",\r\n"
    "Agrupado (ID_PRODUTO, QUANTIDADE, VALOR) as (\r\n"
    "  select ID_PRODUTO, sum(QT_VENDIDA), sum(VL_TOTAL) from VendasProduto group by ID_PRODUTO\r\n"
    "),\r\n"
    "TotaisProduto (ID_PRODUTO, QUANTIDADE, VALOR, CRITERIO) as (\r\n"
    "  select A.ID_PRODUTO, A.QUANTIDADE, A.VALOR, iif(:PorValor = 1, A.VALOR, A.QUANTIDADE)\r\n"
    "  from Agrupado A where exists (select 1 from TBPRODUTO P where P.PROD_IDPRODUTO = "
    "A.ID_PRODUTO)\r\n"
    ")\r\n"
    "  select T.ID_PRODUTO, T.QUANTIDADE, T.VALOR, T.CRITERIO, count(*) over (), sum(T.CRITERIO) "
    "over (), P.PROD_DESCRICAO,\r\n"
    "    (select substring(min(R.REFERENCIA) from 1 for 51) from TB_PRODUTO_REFERENCIA R where "
    "R.ID_PRODUTO = T.ID_PRODUTO)\r\n"
    "  from TotaisProduto T\r\n"
    "  inner join TBPRODUTO P on P.PROD_IDPRODUTO = T.ID_PRODUTO\r\n"
    "  order by T.CRITERIO desc, T.ID_PRODUTO\r\n"
    "  into :ABC_IDPRODUTO, :ABC_ACUQUANTIDADE, :ABC_ACUVALOR, :CRITERIO, :N, :TOTAL, "
    ":ABC_PRODDESCRICAO, :ABC_REFERENCIA do\r\n"
    "  begin\r\n"
    "    ABC_IDCURCAABCVALOR = ABC_IDCURCAABCVALOR + 1;\r\n"
    "    if (ABC_IDCURCAABCVALOR = 1) then\r\n"
    "    begin\r\n"
    "      LIMITEA = 0.20 * N;\r\n"
    "      LIMITEB = LIMITEA + 0.30 * N;\r\n"
    "    end\r\n"
    "    if (ABC_IDCURCAABCVALOR <= LIMITEA) then ABC_CURVA = 'A';\r\n"
    "    else if (ABC_IDCURCAABCVALOR <= LIMITEB) then ABC_CURVA = 'B';\r\n"
    "    else ABC_CURVA = 'C';\r\n"
    "    if (coalesce(TOTAL, 0) = 0) then ABC_PARTICIPACAO = 0;\r\n"
    "    else ABC_PARTICIPACAO = 100e0 * CRITERIO / TOTAL;\r\n"
    "    suspend;\r\n"
    "  end\r\n"
    "end";

}  // namespace

// The text ends without a comma or line break, so whatever is appended must bring its own, as
// kCorpoRanking does with its leading comma.
QString SQLVendasProduto() {
    return QString::fromUtf8(kVendasProduto);
}

// Leaves the query open for the caller to read and close. The dates are not checked here.
void PrepararConsultaCurvaABC(Query& Consulta, bool PorValor, const QDate& Inicio,
                              const QDate& Fim) {
    // The query may still be open from an earlier ranking, so it is closed before its text
    // changes.
    Consulta.Close();
    // The "for" goes between head and sales table because the body ends in "into ... do": together
    // they form the loop that returns one row per product. Inside the block, :Inicio and
    // :FimExclusivo of the sales table resolve to the block's inputs.
    Consulta.SetSQL(QString::fromUtf8(kCabecaRanking) + QStringLiteral("  for\r\n") +
                    SQLVendasProduto() + QString::fromUtf8(kCorpoRanking));
    // The values go by position, in the order the head declares them. The day after Fim is the
    // exclusive bound, so a period of 9 March alone sends 9 and 10 March and still counts a sale
    // at 23:59:59.
    Consulta.SetParamValues({Inicio, Fim.addDays(1), PorValor ? 1 : 0});
    Consulta.Open();
}

// A period without sales gives an empty Itens here, not an exception.
TDadosCurvaABC TConsultaCurvaABCFireDAC::Consultar(const TFiltroCurvaABC& Filtro) {
    // Declared before the query, so that on return or on an exception the query is destroyed first
    // and the connection after it.
    auto conexao = framework::CriarConexaoFireDAC(FDefinicao);
    TDadosCurvaABC dados;
    const framework::TCabecalhoEmpresaRelatorio empresa = framework::LerCabecalhoEmpresa(*conexao);
    dados.RazaoSocial = empresa.RazaoSocial;
    dados.Endereco = empresa.Endereco;
    dados.Numero = empresa.Numero;
    dados.Complemento = empresa.Complemento;
    Query q(*conexao);
    // Any classification other than abcPorValor ranks by quantity.
    PrepararConsultaCurvaABC(q, Filtro.Classificacao == TClassificacaoCurvaABC::abcPorValor,
                             Filtro.Inicio, Filtro.Fim);
    while (!q.Eof()) {
        TItemCurvaABC i;
        i.Curva = q.FieldByName("ABC_CURVA").AsString().trimmed();
        i.Codigo = q.FieldByName("ABC_IDPRODUTO").AsInteger();
        // The body takes the lowest of the product's references in text order; the column is null
        // when it has none.
        i.Referencia = q.FieldByName("ABC_REFERENCIA").AsString();
        i.Descricao = q.FieldByName("ABC_PRODDESCRICAO").AsString();
        i.Quantidade = q.FieldByName("ABC_ACUQUANTIDADE").AsCurrency();
        i.Valor = q.FieldByName("ABC_ACUVALOR").AsCurrency();
        // Each share is rounded to two decimals on its own, so the shares need not add up to 100:
        // three equal products give 33.33 each, 99.99 in all.
        i.Participacao = q.FieldByName("ABC_PARTICIPACAO").AsCurrency();
        dados.Itens.append(i);
        q.Next();
    }
    q.Close();
    return dados;
}

}  // namespace products
