/*
 * Builds and runs the three statements behind the sales summary: the documents, their items and
 * their payment lines. All three start from the same Vendas expression, so one selection rule
 * decides which coupons and sales count in each list. Consultar opens a connection, copies the
 * company data, then runs the statements in turn through one query object. The rows stay in three
 * flat lists, and IDVENDA together with TIPO ties an item or a payment line to its document.
 */
#include "analytics/reports/store/consulta_resumo_vendas_firedac.h"

#include "analytics/reports/store/venda_contada_cupom.h"
#include "framework/common/store/cabecalho_empresa.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"

namespace analytics {

namespace {

// The coupons not cancelled and the finished sales of the period; a sale already counted
// through its coupon is left out. A sale's discount is that of its earliest payment row, or
// the sale's own without payment rows.
QString SQLVendas() {
    // Coupons and sales have keys of their own tables, so coupon 10 and sale 10 can both appear;
    // TIPO ('CF' or 'VD') tells them apart, and later joins must test it too. The exists test
    // separates a sale without payment rows from one whose earliest row has a null discount: the
    // first takes VEN_VLDESCONTO, the second stays null. A sale shows its own key as COOCUPOM and
    // 0 as ECF. The text ends after the closing parenthesis, so a select must follow it directly.
    return QStringLiteral(
               "with Vendas (IDVENDA, TIPO, COOCUPOM, DATA, ECF, RAZAO_SOCIAL, USU_APELIDO, "
               "VLRDESCONTO, SITUACAO) as (\n"
               "  select C.CUF_IDCPFISCAL, cast('CF' as varchar(2)), C.CUF_COOCUPOM, "
               "C.CUF_DTEMISSAO, C.CUF_ECF, CL.CLI_RAZAOSOCIAL, cast(null as varchar(10)), "
               "C.CUF_VLRDESCONTO, cast(C.CUF_CANCELADO as varchar(1))\n"
               "  from TBCUPOMFISCAL C\n"
               "  left join TBCLIENTE CL on CL.CLI_IDCLIENTE = C.CUF_IDCLIENTE\n"
               "  where C.CUF_CANCELADO = 'N' and C.CUF_DTEMISSAO >= :Inicio and "
               "C.CUF_DTEMISSAO < :FimExclusivo\n"
               "  union all\n"
               "  select V.VEN_IDVENDA, cast('VD' as varchar(2)), V.VEN_IDVENDA, V.VEN_DATA, 0, "
               "CL.CLI_RAZAOSOCIAL, U.USU_APELIDO,\n"
               "    iif(exists (select 1 from TBVENDAPAGAMENTO P where P.ID_VENDA = "
               "V.VEN_IDVENDA), (select first 1 P.VALOR_DESCONTO from TBVENDAPAGAMENTO P where "
               "P.ID_VENDA = V.VEN_IDVENDA order by P.DATA_HORA, P.VALOR_DESCONTO), "
               "V.VEN_VLDESCONTO), cast(V.VEN_SITUACAO as varchar(1))\n"
               "  from TBVENDA V\n"
               "  left join TBCLIENTE CL on CL.CLI_IDCLIENTE = V.VEN_IDCLIENTE\n"
               "  left join TBUSUARIO U on U.USU_IDUSUARIO = V.VEN_IDUSUARIO\n"
               "  where V.VEN_SITUACAO = 'F' and V.VEN_DATA >= :Inicio and V.VEN_DATA < "
               ":FimExclusivo\n"
               "    and not ") +
           SQLVendaContadaPeloCupom(QStringLiteral("V")) + QStringLiteral("\n)\n");
}

}  // namespace

// A coupon and a sale with the same key come out next to each other, the coupon first, since 'CF'
// sorts before 'VD'.
QString SQLResumoVendasDocumentos() {
    return SQLVendas() +
           QStringLiteral(
               "select IDVENDA, TIPO, COOCUPOM, DATA, ECF, RAZAO_SOCIAL, USU_APELIDO, "
               "VLRDESCONTO, SITUACAO from Vendas order by IDVENDA, TIPO");
}

// Each branch joins one item table and keeps only its own TIPO; without that test, the items of
// sale 10 would also be attached to coupon 10. Cancelled items are left out, so a document whose
// items are all cancelled has no row here although it stays in the documents list. The left join
// keeps an item whose product row is missing, with a null description. The union is ordered by
// position: 1, 2, 9 are IDVENDA, TIPO and ITEM.
QString SQLResumoVendasItens() {
    return SQLVendas() +
           QStringLiteral(
               "select V.IDVENDA, V.TIPO, I.CFI_IDPRODUTO IDPRODUTO, P.PROD_DESCRICAO, "
               "I.CFI_QUANTIDADE QUANTIDADE, I.CFI_VLRDESCONTO VLRDESCONTO, I.CFI_VLRTOTAL "
               "VLRTOTAL, I.CFI_VLRUNITARIO VLRUNITARIO, I.CFI_IDITEM ITEM\n"
               "from Vendas V\n"
               "inner join TBCUPOMFISCALITEM I on I.CFI_IDCPFISCAL = V.IDVENDA\n"
               "left join TBPRODUTO P on P.PROD_IDPRODUTO = I.CFI_IDPRODUTO\n"
               "where V.TIPO = 'CF' and I.CFI_CANCELADO = 'N'\n"
               "union all\n"
               "select V.IDVENDA, V.TIPO, I.VENI_IDPRODUTO, P.PROD_DESCRICAO, I.VENI_QUANTIDADE, "
               "I.VENI_VLRDESCONTO, I.VENI_VLRTOTAL, I.VENI_VLRVENDA, I.VENI_ITEM\n"
               "from Vendas V\n"
               "inner join TBVENDAITEM I on I.VENI_IDVENDA = V.IDVENDA\n"
               "left join TBPRODUTO P on P.PROD_IDPRODUTO = I.VENI_IDPRODUTO\n"
               "where V.TIPO = 'VD' and I.VENI_CANCELADO = 'N'\n"
               "order by 1, 2, 9");
}

// A line of 50.00 with 8.00 of change counts as 42.00, and a null amount or change counts as 0.
// Being a union all, it keeps two equal payments of one document as two rows. ORDEM is the line
// number for coupons but the payment form's key for sales; description and value then settle ties,
// so the order by reads 5, 3, 4 after the document.
QString SQLResumoVendasFinalizadoras() {
    // What a payment line paid: the amount less the change given back from it.
    return SQLVendas() +
           QStringLiteral(
               "select V.IDVENDA, V.TIPO, F.FIN_DESCRICAO DESCRICAO, coalesce(P.CFF_VALOR, 0) - "
               "coalesce(P.CFF_TROCO, 0) VALOR, P.CFF_ITEM ORDEM\n"
               "from Vendas V\n"
               "inner join TBCUPOMFISCALFINALIZADORA P on P.CFF_IDCPFISCAL = V.IDVENDA\n"
               "left join TBFINALIZADORA F on F.FIN_IDFINALIZADORA = P.CFF_IDFINALIZADORA\n"
               "where V.TIPO = 'CF'\n"
               "union all\n"
               "select V.IDVENDA, V.TIPO, F.FIN_DESCRICAO, coalesce(P.VALOR_PAGTO, 0) - "
               "coalesce(P.VALOR_TROCO, 0), P.ID_FINALIZADORA\n"
               "from Vendas V\n"
               "inner join TBVENDAPAGAMENTO_FINALIZADORA P on P.ID_VENDA = V.IDVENDA\n"
               "left join TBFINALIZADORA F on F.FIN_IDFINALIZADORA = P.ID_FINALIZADORA\n"
               "where V.TIPO = 'VD'\n"
               "order by 1, 2, 5, 3, 4");
}

// Each list is collected in a local vector and moved into Dados only once its loop has ended. When
// a statement throws, Dados therefore keeps the company data and the lists already finished, but
// no half-read list. A period without documents is no error here: the lists just come out empty.
void TConsultaResumoVendasFireDAC::Consultar(const TPeriodoFormaPagamento& Filtro,
                                             TDadosResumoVendas& Dados) {
    auto conexao = framework::CriarConexaoFireDAC(FDefinicao);
    auto q = framework::CriarConsultaFireDAC(*conexao);
    const framework::TCabecalhoEmpresaRelatorio e = framework::LerCabecalhoEmpresa(*conexao);
    Dados.RazaoSocial = e.RazaoSocial;
    Dados.Endereco = e.Endereco;
    Dados.Numero = e.Numero;
    Dados.Complemento = e.Complemento;
    // Whole days: from the first day's start to the start of the day after the last.
    auto abrir = [&](const QString& sql) {
        // One query object serves the three statements, so the previous result is closed before
        // its text is replaced, and both parameters are bound again for each text.
        q->Close();
        q->SetSQL(sql);
        q->ParamByName(QStringLiteral("Inicio")).SetAsDate(Filtro.Inicio);
        // For 1 to 31 March the bounds are 1 March and 1 April: a sale on 31 March at 23:59 is in,
        // one on 1 April at 00:00 is out. The columns are compared with their time, so binding Fim
        // itself would lose nearly all of the last day.
        q->ParamByName(QStringLiteral("FimExclusivo")).SetAsDate(Filtro.Fim.addDays(1));
        q->Open();
    };

    abrir(SQLResumoVendasDocumentos());
    QVector<TVendaResumo> vendas;
    while (!q->Eof()) {
        TVendaResumo v;
        v.Codigo = q->FieldByName(QStringLiteral("IDVENDA")).AsLargeInt();
        v.Tipo = q->FieldByName(QStringLiteral("TIPO")).AsString();
        // For a sale this repeats IDVENDA, as the statement has no coupon number to give.
        v.Cupom = q->FieldByName(QStringLiteral("COOCUPOM")).AsLargeInt();
        v.Emissao = q->FieldByName(QStringLiteral("DATA")).AsDateTime();
        v.ECF = q->FieldByName(QStringLiteral("ECF")).AsInteger();
        v.Cliente = q->FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString();
        // Only sales carry a user's name; the coupon branch selects null here.
        v.Operador = q->FieldByName(QStringLiteral("USU_APELIDO")).AsString();
        v.Desconto = q->FieldByName(QStringLiteral("VLRDESCONTO")).AsCurrency();
        v.Situacao = q->FieldByName(QStringLiteral("SITUACAO")).AsString();
        vendas.append(v);
        q->Next();
    }
    Dados.Vendas = std::move(vendas);

    // The ITEM column serves the ordering alone and is not copied, so the item sequence survives
    // only as the order of the list.
    abrir(SQLResumoVendasItens());
    QVector<TItemVendaResumo> itens;
    while (!q->Eof()) {
        TItemVendaResumo i;
        i.Venda = q->FieldByName(QStringLiteral("IDVENDA")).AsLargeInt();
        i.Tipo = q->FieldByName(QStringLiteral("TIPO")).AsString();
        i.Produto = q->FieldByName(QStringLiteral("IDPRODUTO")).AsInteger();
        i.Descricao = q->FieldByName(QStringLiteral("PROD_DESCRICAO")).AsString();
        i.Quantidade = q->FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
        i.Desconto = q->FieldByName(QStringLiteral("VLRDESCONTO")).AsCurrency();
        i.Total = q->FieldByName(QStringLiteral("VLRTOTAL")).AsCurrency();
        i.Unitario = q->FieldByName(QStringLiteral("VLRUNITARIO")).AsCurrency();
        itens.append(i);
        q->Next();
    }
    Dados.Itens = std::move(itens);

    // ORDEM is likewise not copied; the order of the list carries it.
    abrir(SQLResumoVendasFinalizadoras());
    QVector<TFinalizadoraVendaResumo> finalizadoras;
    while (!q->Eof()) {
        TFinalizadoraVendaResumo f;
        f.Venda = q->FieldByName(QStringLiteral("IDVENDA")).AsLargeInt();
        f.Tipo = q->FieldByName(QStringLiteral("TIPO")).AsString();
        f.Descricao = q->FieldByName(QStringLiteral("DESCRICAO")).AsString();
        f.Valor = q->FieldByName(QStringLiteral("VALOR")).AsCurrency();
        finalizadoras.append(f);
        q->Next();
    }
    q->Close();
    Dados.Finalizadoras = std::move(finalizadoras);
}

}  // namespace analytics
