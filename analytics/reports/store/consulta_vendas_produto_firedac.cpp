/*
 * Reads two product reports: the sales by product, item by item or summed per product, and the
 * purchases against sales of each product. For the first, SQLVendasProduto puts together the
 * common expressions, one of two selects, the restrictions in use, the grouping and the ordering;
 * Consultar then binds just the parameters that text contains. The second has one fixed statement
 * over a stored procedure, whose restrictions are switched off by negative values. The
 * ExecutarConsulta functions wrap both: they check the filter before the database is touched and
 * raise an error when nothing was found.
 */
#include "analytics/reports/store/consulta_vendas_produto_firedac.h"

#include "analytics/reports/core/filtro_vendas_produto.h"
#include "analytics/reports/core/periodo_relatorio_vendas.h"
#include "framework/common/store/cabecalho_empresa.h"
#include "framework/forms/core/periodo_relatorio.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"

namespace analytics {

namespace {

// The items of the three kinds, the document discount spread over them in proportion to their
// totals, and each item with its customer and product.
const char* const kItens =
    "with Itens (TIPO, DATA_EMISSAO, DOCUMENTO, CLIENTE, PRODUTO, QUANTIDADE, VALOR_VENDA, "
    "FINALIZADORA, ID_VENDEDOR, TOTAL_ITEM, DESCONTO_ITEM, DESCONTO_DOCUMENTO, BASE_RATEIO) as (\n"
    "  select cast('VD' as varchar(2)), cast(V.VEN_DATA as date), cast(V.VEN_IDVENDA as bigint), "
    "V.VEN_IDCLIENTE, I.VENI_IDPRODUTO, I.VENI_QUANTIDADE, I.VENI_VLRVENDA, V.VEN_IDFINALIZADORA, "
    "V.VEN_IDUSUARIO, I.VENI_VLRTOTAL, coalesce(I.VENI_VLRDESCONTO, 0),\n"
    "    (select coalesce(sum(P.VALOR_DESCONTO), 0) from TBVENDAPAGAMENTO P where P.ID_VENDA = "
    "V.VEN_IDVENDA and P.VALOR_DESCONTO > 0),\n"
    "    (select coalesce(sum(J.VENI_VLRTOTAL), 0) from TBVENDAITEM J where J.VENI_IDVENDA = "
    "V.VEN_IDVENDA and J.VENI_CANCELADO = 'N')\n"
    "  from TBVENDA V\n"
    "  inner join TBVENDAITEM I on I.VENI_IDVENDA = V.VEN_IDVENDA\n"
    "  where V.VEN_SITUACAO = 'F' and I.VENI_CANCELADO = 'N' and V.VEN_DATA >= :Inicio and "
    "V.VEN_DATA < :FimExclusivo\n"
    "  union all\n"
    // The coupon's payment form is its payment line with the lowest number.
    "  select 'CP', cast(C.CUF_DTEMISSAO as date), C.CUF_IDCPFISCAL, C.CUF_IDCLIENTE, "
    "I.CFI_IDPRODUTO, I.CFI_QUANTIDADE, I.CFI_VLRUNITARIO,\n"
    "    (select first 1 F.CFF_IDFINALIZADORA from TBCUPOMFISCALFINALIZADORA F where "
    "F.CFF_IDCPFISCAL = C.CUF_IDCPFISCAL order by F.CFF_ITEM),\n"
    "    C.CUF_IDVENDEDOR, I.CFI_VLRTOTAL, coalesce(I.CFI_VLRDESCONTO, 0),\n"
    "    maxvalue(coalesce(C.CUF_VLRDESCONTO, 0) - (select coalesce(sum(J.CFI_VLRDESCONTO), 0) "
    "from TBCUPOMFISCALITEM J where J.CFI_IDCPFISCAL = C.CUF_IDCPFISCAL and J.CFI_CANCELADO = "
    "'N'), 0),\n"
    "    C.CUF_VLRTOTAL\n"
    "  from TBCUPOMFISCAL C\n"
    "  inner join TBCUPOMFISCALITEM I on I.CFI_IDCPFISCAL = C.CUF_IDCPFISCAL\n"
    "  where C.CUF_CANCELADO = 'N' and I.CFI_CANCELADO = 'N' and C.CUF_DTEMISSAO >= :Inicio and "
    "C.CUF_DTEMISSAO < :FimExclusivo\n"
    "  union all\n"
    "  select 'NF', N.NFS_DTSAIDA, N.NFS_IDNFSAIDA, N.NFS_IDCLIENTE, I.NFSI_IDPRODUTO, "
    "I.NFSI_QUANTIDADE, I.NFSI_VLRUNITARIO, 0, N.NFS_IDVENDEDOR, I.NFSI_VLRTOTAL, "
    "coalesce(I.NFSI_VLRDESCONTO, 0), 0, 0\n"
    "  from TBNFSAIDA N\n"
    "  inner join TBNFSAIDAITEM I on I.NFSI_SERIE = N.NFS_SERIE and I.NFSI_IDNFSAIDA = "
    "N.NFS_IDNFSAIDA\n"
    "  inner join TBCFOP F on F.CFOP_IDCFOP = I.NFSI_IDCFOP\n"
    "  where N.NFS_TIPO = 'S' and N.NFS_SITUACAO = 'E' and N.NFS_FINALIDADE = 'N' and "
    "F.CFOP_CONSIDERA_VENDA = 'S' and N.NFS_DTSAIDA >= :Inicio and N.NFS_DTSAIDA < "
    ":FimExclusivo\n"
    "),\n"
    "Rateio as (\n"
    "  select R.*, cast(case when coalesce(R.BASE_RATEIO, 0) = 0 or R.TOTAL_ITEM is null or "
    "R.DESCONTO_DOCUMENTO is null then 0 else cast(R.TOTAL_ITEM as double precision) / "
    "R.BASE_RATEIO * R.DESCONTO_DOCUMENTO end as numeric(18, 4)) DESCONTO_RATEADO\n"
    "  from Itens R\n"
    "),\n"
    "Vendas as (\n"
    "  select R.TIPO, R.DATA_EMISSAO, R.DOCUMENTO, R.CLIENTE, C.CLI_RAZAOSOCIAL CLIENTE_NOME, "
    "R.PRODUTO, P.PROD_DESCRICAO PRODUTO_DESCRICAO, P.PROD_IDMARCA PRODUTO_MARCA, "
    "P.PROD_IDDEPARTAMENTO PRODUTO_DEPARTAMENTO, P.PROD_IDSECAO PRODUTO_SECAO, R.QUANTIDADE, "
    "P.PROD_VLRCOMPRA VALOR_COMPRA, R.VALOR_VENDA, R.FINALIZADORA, R.ID_VENDEDOR,\n"
    "    cast(R.QUANTIDADE * R.VALOR_VENDA as numeric(18, 4)) VL_PRODUTO,\n"
    "    R.TOTAL_ITEM - R.DESCONTO_RATEADO VL_TOTAL_ITEM,\n"
    "    R.DESCONTO_ITEM + R.DESCONTO_RATEADO VL_DESCONTO\n"
    "  from Rateio R\n"
    "  left join TBCLIENTE C on C.CLI_IDCLIENTE = R.CLIENTE\n"
    "  left join TBPRODUTO P on P.PROD_IDPRODUTO = R.PRODUTO\n"
    ")\n";

// The condition that is true for every row lets each restriction be appended as a line starting
// with "and", whichever of them comes first.
const char* const kAnalitico =
    "select TIPO, DATA_EMISSAO, DOCUMENTO, CLIENTE, CLIENTE_NOME, PRODUTO, PRODUTO_DESCRICAO, "
    "QUANTIDADE, VALOR_COMPRA, VALOR_VENDA, VL_PRODUTO, VL_TOTAL_ITEM, VL_DESCONTO\n"
    "from Vendas\n"
    "where 1 = 1\n";

// Holds sums beside plain columns, so it is valid only with the group by that SQLVendasProduto
// adds after the restrictions. VL_DESCONTO keeps the name it has in the detailed select, because
// Consultar reads it in both modes.
const char* const kSintetico =
    "select PRODUTO, PRODUTO_DESCRICAO DESCRICAO, sum(QUANTIDADE) QUANTIDADE, sum(VL_PRODUTO) "
    "VLR_PRODUTO, sum(VL_TOTAL_ITEM) VLR_TOTAL_ITEM, sum(VL_DESCONTO) VL_DESCONTO\n"
    "from Vendas\n"
    "where 1 = 1\n";

// The restrictions in their order: the column and its parameter.
struct TCondicao {
    // A column of the Vendas expression; the restriction is applied there, after the discounts
    // have been spread, so filtering by product does not change an item's share.
    const char* coluna;
    // The parameter's name without its colon, used both in the text and when binding.
    const char* parametro;
    // The filter's field with the wanted key. A negative value means no restriction, while 0 is a
    // key like any other.
    int TFiltroVendasProduto::*campo;
};
// Both SQLVendasProduto and Consultar walk this table with the same test, which keeps the
// parameters in the text and the bound ones in step. A further restriction on a column of Vendas
// needs only a row here. Invoices ('NF') carry payment form 0, so a restriction to any other
// payment form leaves them out.
const TCondicao kCondicoes[] = {
    {"PRODUTO", "Produto", &TFiltroVendasProduto::Produto},
    {"FINALIZADORA", "Finalizadora", &TFiltroVendasProduto::Finalizadora},
    {"PRODUTO_DEPARTAMENTO", "Departamento", &TFiltroVendasProduto::Departamento},
    {"PRODUTO_SECAO", "Secao", &TFiltroVendasProduto::Secao},
    {"PRODUTO_MARCA", "Marca", &TFiltroVendasProduto::Marca},
    {"CLIENTE", "Cliente", &TFiltroVendasProduto::Cliente},
    {"ID_VENDEDOR", "Vendedor", &TFiltroVendasProduto::Vendedor},
};

// The range counts only when both ends are at least 1: 5 to 0 restricts nothing, while 10 to 5 is
// applied and matches no document. The text and the binding both ask here, so they cannot
// disagree.
bool FaixaDocumentos(const TFiltroVendasProduto& f) {
    return f.DocumentoInicial >= 1 && f.DocumentoFinal >= 1;
}

// The ordering's column, then the document and product so that equal keys keep one order.
QString Ordem(const TFiltroVendasProduto& f) {
    // Indexed by the ordering's own value, so the names must stay in the sequence of the ovp
    // constants.
    static const char* const colunas[] = {"PRODUTO", "PRODUTO_DESCRICAO", "QUANTIDADE",
                                          "DOCUMENTO"};
    // A value outside the known orderings falls back to the description instead of reading past
    // the array.
    const int o = f.Ordem >= ovpCodigo && f.Ordem <= ovpDocumento ? f.Ordem : ovpDescricao;
    QString r = QStringLiteral("order by ") + QString::fromLatin1(colunas[o]);
    // The summed select is grouped by product, so TIPO and DOCUMENTO are not available to it and
    // the product alone settles ties.
    r += f.Analitico ? QStringLiteral(", TIPO, DOCUMENTO, PRODUTO") : QStringLiteral(", PRODUTO");
    return r;
}

// Takes the four strings one by one so that the data types of both reports can be filled by the
// same code.
void Cabecalho(platform::db::Connection& c, QString& Razao, QString& Endereco, QString& Numero,
               QString& Complemento) {
    const framework::TCabecalhoEmpresaRelatorio e = framework::LerCabecalhoEmpresa(c);
    Razao = e.RazaoSocial;
    Endereco = e.Endereco;
    Numero = e.Numero;
    Complemento = e.Complemento;
}

}  // namespace

// A filter that fails the check never reaches the database. Consultar fills only the list of the
// chosen mode and empties the other, so there are no records only when both are empty. The error
// is raised after the query, when Dados already holds the company data.
void ExecutarConsulta(IConsultaVendasProduto& Consulta, const TFiltroVendasProduto& Filtro,
                      TDadosVendasProduto& Dados) {
    VerificarFiltroVendasProduto(Filtro);
    Consulta.Consultar(Filtro, Dados);
    if (Dados.Analiticos.isEmpty() && Dados.Sinteticos.isEmpty())
        throw framework::ERelatorio(framework::kMsgNenhumRegistro);
}

// Only the period is checked here; the product, department, section and brand go to the query as
// they are.
void ExecutarConsulta(IConsultaComprasVendasProduto& Consulta,
                      const TFiltroComprasVendasProduto& Filtro,
                      TDadosComprasVendasProduto& Dados) {
    VerificarPeriodoRelatorio(Filtro.Periodo.Inicio, Filtro.Periodo.Fim);
    Consulta.Consultar(Filtro, Dados);
    if (Dados.Itens.isEmpty())
        throw framework::ERelatorio(framework::kMsgNenhumRegistro);
}

// The common expressions spread a document's discount by item total: with 10.00 over items of
// 60.00 and 40.00 and a base of 100.00, they get 6.00 and 4.00, leaving 54.00 and 36.00. A coupon
// spreads only what its items do not already account for: 12.00 on the coupon with 5.00 on its
// items leaves 7.00, and never less than 0. Invoices spread nothing, and a null or zero base gives
// a share of 0. An item's own discount is added to VL_DESCONTO but not taken from VL_TOTAL_ITEM.
QString SQLVendasProduto(const TFiltroVendasProduto& Filtro) {
    QString sql = QString::fromLatin1(kItens) +
                  QString::fromLatin1(Filtro.Analitico ? kAnalitico : kSintetico);
    // With Produto 15 and the other fields negative, the one line added is "and PRODUTO =
    // :Produto". Only names from the table enter the text; the values travel as parameters.
    for (const TCondicao& c : kCondicoes)
        if (Filtro.*c.campo >= 0)
            sql += QStringLiteral("and %1 = :%2\n")
                       .arg(QString::fromLatin1(c.coluna), QString::fromLatin1(c.parametro));
    if (FaixaDocumentos(Filtro))
        sql += QStringLiteral("and DOCUMENTO between :DocumentoInicial and :DocumentoFinal\n");
    // With neither flag set no line is added, which gives the same three kinds as setting both.
    // Coupons and sales go together under IncluirVendas.
    if (Filtro.IncluirNFe && Filtro.IncluirVendas)
        sql += QStringLiteral("and TIPO in ('NF', 'VD', 'CP')\n");
    else if (Filtro.IncluirNFe)
        sql += QStringLiteral("and TIPO = 'NF'\n");
    else if (Filtro.IncluirVendas)
        sql += QStringLiteral("and TIPO in ('CP', 'VD')\n");
    // The grouping has to come after the last restriction and before the ordering, so this step
    // cannot move.
    if (!Filtro.Analitico)
        sql += QStringLiteral("group by PRODUTO, PRODUTO_DESCRICAO\n");
    return sql + Ordem(Filtro);
}

QVector<TOpcaoFiltroVendasProduto> TConsultaVendasProdutoFireDAC::ListarOpcoes(
    TTipoFiltroVendasProduto Tipo, int Departamento) {
    return ListarOpcoesFiltroVendasProduto(FDefinicao, Tipo, Departamento);
}

// The text is built before the connection is opened, and every condition that added a parameter to
// it is repeated below to bind that parameter. Changing a condition in one place only would leave
// a parameter unbound or bind one the text lacks.
void TConsultaVendasProdutoFireDAC::Consultar(const TFiltroVendasProduto& Filtro,
                                              TDadosVendasProduto& Dados) {
    const QString sql = SQLVendasProduto(Filtro);
    auto conexao = framework::CriarConexaoFireDAC(FDefinicao);
    auto q = framework::CriarConsultaFireDAC(*conexao);
    Cabecalho(*conexao, Dados.RazaoSocial, Dados.Endereco, Dados.Numero, Dados.Complemento);
    q->SetSQL(sql);
    q->ParamByName(QStringLiteral("Inicio")).SetAsDate(Filtro.Periodo.Inicio);
    // The day after the last one, since the expressions compare with "less than"; documents of the
    // whole last day are thus included.
    q->ParamByName(QStringLiteral("FimExclusivo")).SetAsDate(Filtro.Periodo.Fim.addDays(1));
    for (const TCondicao& c : kCondicoes)
        if (Filtro.*c.campo >= 0)
            q->ParamByName(QString::fromLatin1(c.parametro)).SetAsInteger(Filtro.*c.campo);
    if (FaixaDocumentos(Filtro)) {
        q->ParamByName(QStringLiteral("DocumentoInicial")).SetAsInteger(Filtro.DocumentoInicial);
        q->ParamByName(QStringLiteral("DocumentoFinal")).SetAsInteger(Filtro.DocumentoFinal);
    }
    q->Open();
    // The loop adds to this total, so a Dados used for an earlier query must start again from
    // zero.
    Dados.DescontoPeriodo = {};
    QVector<TItemVendasProdutoAnalitico> analiticos;
    QVector<TItemVendasProdutoSintetico> sinteticos;
    auto moeda = [&q](const char* coluna) {
        return q->FieldByName(QString::fromLatin1(coluna)).AsCurrency();
    };
    while (!q->Eof()) {
        // Summed in both modes: over items in the detailed one, over the products' sums in the
        // other. An item with 1.00 of its own discount and a 6.00 share of the document's adds
        // 7.00.
        Dados.DescontoPeriodo += moeda("VL_DESCONTO");
        if (Filtro.Analitico) {
            TItemVendasProdutoAnalitico i;
            i.Tipo = q->FieldByName(QStringLiteral("TIPO")).AsString();
            i.Emissao = q->FieldByName(QStringLiteral("DATA_EMISSAO")).AsDate();
            // DOCUMENTO is a bigint in the statement, so it is taken as the field's own value and
            // not read as an integer like the product code.
            i.Documento = q->FieldByName(QStringLiteral("DOCUMENTO")).Value();
            i.Cliente = q->FieldByName(QStringLiteral("CLIENTE")).Value();
            i.NomeCliente = q->FieldByName(QStringLiteral("CLIENTE_NOME")).AsString();
            i.CodigoProduto = q->FieldByName(QStringLiteral("PRODUTO")).AsInteger();
            i.DescricaoProduto = q->FieldByName(QStringLiteral("PRODUTO_DESCRICAO")).AsString();
            i.Quantidade = moeda("QUANTIDADE");
            i.ValorCompra = moeda("VALOR_COMPRA");
            i.ValorVenda = moeda("VALOR_VENDA");
            i.ValorProduto = moeda("VL_PRODUTO");
            i.TotalItem = moeda("VL_TOTAL_ITEM");
            analiticos.append(i);
        } else {
            TItemVendasProdutoSintetico i;
            i.CodigoProduto = q->FieldByName(QStringLiteral("PRODUTO")).AsInteger();
            // The summed select renames PRODUTO_DESCRICAO to DESCRICAO, and its value columns
            // begin with VLR, so the names differ from those of the detailed branch.
            i.DescricaoProduto = q->FieldByName(QStringLiteral("DESCRICAO")).AsString();
            i.Quantidade = moeda("QUANTIDADE");
            i.ValorProduto = moeda("VLR_PRODUTO");
            i.TotalItem = moeda("VLR_TOTAL_ITEM");
            sinteticos.append(i);
        }
        q->Next();
    }
    q->Close();
    // Both lists are assigned whatever the mode: the unused one is empty and clears what an
    // earlier query left, which the test for no records in ExecutarConsulta depends on.
    Dados.Analiticos = std::move(analiticos);
    Dados.Sinteticos = std::move(sinteticos);
}

QVector<TOpcaoFiltroVendasProduto> TConsultaComprasVendasProdutoFireDAC::ListarOpcoes(
    TTipoFiltroVendasProduto Tipo, int Departamento) {
    return ListarOpcoesFiltroVendasProduto(FDefinicao, Tipo, Departamento);
}

// Unlike the sales by product, the text is the same for every filter, so all six parameters are
// bound on each call, including those whose restriction is off.
void TConsultaComprasVendasProdutoFireDAC::Consultar(const TFiltroComprasVendasProduto& Filtro,
                                                     TDadosComprasVendasProduto& Dados) {
    auto conexao = framework::CriarConexaoFireDAC(FDefinicao);
    auto q = framework::CriarConsultaFireDAC(*conexao);
    Cabecalho(*conexao, Dados.RazaoSocial, Dados.Endereco, Dados.Numero, Dados.Complemento);
    // A negative key makes the first half of its condition true and so lifts the restriction. The
    // section has no switch of its own: with Departamento 3 and Secao 2 both must match, and with
    // Departamento -1 the section is ignored.
    q->SetSQL(QStringLiteral(
        "select ID_PRODUTO, DESCRICAO, QUANT_COMPRA, QUANT_VENDA, VALOR_CUSTO, VALOR_VENDA, "
        "EST_ATUAL from PR_ENTRADAS_X_VENDAS(:Inicio, :Fim)\n"
        "where (:Produto < 0 or ID_PRODUTO = :Produto)\n"
        "  and (:Departamento < 0 or (ID_DEPARTAMENTO = :Departamento and ID_SECAO = :Secao))\n"
        "  and (:Marca < 0 or ID_MARCA = :Marca)"));
    q->ParamByName(QStringLiteral("Inicio")).SetAsDate(Filtro.Periodo.Inicio);
    // The procedure receives the last day itself, not the day after it as in the sales by product.
    q->ParamByName(QStringLiteral("Fim")).SetAsDate(Filtro.Periodo.Fim);
    q->ParamByName(QStringLiteral("Produto")).SetAsInteger(Filtro.Produto);
    q->ParamByName(QStringLiteral("Departamento")).SetAsInteger(Filtro.Departamento);
    q->ParamByName(QStringLiteral("Secao")).SetAsInteger(Filtro.Secao);
    q->ParamByName(QStringLiteral("Marca")).SetAsInteger(Filtro.Marca);
    q->Open();
    QVector<TItemComprasVendasProduto> itens;
    while (!q->Eof()) {
        TItemComprasVendasProduto i;
        i.Codigo = q->FieldByName(QStringLiteral("ID_PRODUTO")).AsInteger();
        i.Descricao = q->FieldByName(QStringLiteral("DESCRICAO")).AsString();
        i.QuantidadeCompra = q->FieldByName(QStringLiteral("QUANT_COMPRA")).AsCurrency();
        i.QuantidadeVenda = q->FieldByName(QStringLiteral("QUANT_VENDA")).AsCurrency();
        i.Custo = q->FieldByName(QStringLiteral("VALOR_CUSTO")).AsCurrency();
        i.Venda = q->FieldByName(QStringLiteral("VALOR_VENDA")).AsCurrency();
        i.Estoque = q->FieldByName(QStringLiteral("EST_ATUAL")).AsCurrency();
        itens.append(i);
        q->Next();
    }
    q->Close();
    Dados.Itens = std::move(itens);
}

}  // namespace analytics
