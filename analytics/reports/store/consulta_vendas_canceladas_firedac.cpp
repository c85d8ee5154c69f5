/*
 * Lists the items of cancelled coupons and cancelled sales in one of four orderings.
 * SQLVendasCanceladas completes a fixed statement with the ordering's column, and Consultar runs
 * it for the period after copying the company data, turning each row into one line of the report.
 * Document data is repeated on every line, since a row stands for an item and not for a document.
 */
#include "analytics/reports/store/consulta_vendas_canceladas_firedac.h"

#include "framework/common/store/cabecalho_empresa.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"

#include <stdexcept>

namespace analytics {

namespace {

// Every item of the cancelled documents, whether the item itself was cancelled or not; dates
// compared without their time. Both branches carry the coupon's column names.
const char* const kVendasCanceladas =
    "select TIPO, CUF_IDCPFISCAL, CUF_COOCUPOM, CUF_DTEMISSAO, CFI_IDPRODUTO, CFI_QUANTIDADE, "
    "CFI_VLRTOTAL, PROD_DESCRICAO from (\n"
    "  select cast('CP' as varchar(2)) TIPO, C.CUF_IDCPFISCAL, C.CUF_COOCUPOM, C.CUF_DTEMISSAO, "
    "I.CFI_IDPRODUTO, I.CFI_QUANTIDADE, I.CFI_VLRTOTAL, P.PROD_DESCRICAO, I.CFI_IDITEM ITEM\n"
    "  from TBCUPOMFISCAL C\n"
    "  inner join TBCUPOMFISCALITEM I on I.CFI_IDCPFISCAL = C.CUF_IDCPFISCAL\n"
    "  left join TBPRODUTO P on P.PROD_IDPRODUTO = I.CFI_IDPRODUTO\n"
    "  where C.CUF_CANCELADO = 'S' and cast(C.CUF_DTEMISSAO as date) between :DATA_INICIAL and "
    ":DATA_FINAL\n"
    "  union all\n"
    "  select cast('VD' as varchar(2)), V.VEN_IDVENDA, V.VEN_IDVENDA, V.VEN_DATA, "
    "I.VENI_IDPRODUTO, I.VENI_QUANTIDADE, I.VENI_VLRTOTAL, P.PROD_DESCRICAO, I.VENI_ITEM\n"
    "  from TBVENDA V\n"
    "  inner join TBVENDAITEM I on I.VENI_IDVENDA = V.VEN_IDVENDA\n"
    "  left join TBPRODUTO P on P.PROD_IDPRODUTO = I.VENI_IDPRODUTO\n"
    "  where V.VEN_SITUACAO = 'C' and cast(V.VEN_DATA as date) between :DATA_INICIAL and "
    ":DATA_FINAL\n"
    ") TMP\n"
    "order by ";

// The ordering's column, then the document and its item, so that equal keys keep one order.
const char* const kOrdens[] = {"CUF_COOCUPOM", "CUF_DTEMISSAO", "CFI_IDPRODUTO", "PROD_DESCRICAO"};

}  // namespace

// Ordem indexes kOrdens directly, so the range test must come first, and the array must keep the
// sequence of the kOrdem constants. A new ordering needs an entry there and a wider test here.
QString SQLVendasCanceladas(int Ordem) {
    if (Ordem < kOrdemCupom || Ordem > kOrdemDescricaoProduto)
        throw std::out_of_range("SQLVendasCanceladas: ordering outside 0 to 3");
    // Ordem 1 gives "order by CUF_DTEMISSAO, TIPO, CUF_IDCPFISCAL, ITEM". ITEM is not among the
    // selected columns, but the inner TMP supplies it for sorting.
    return QString::fromLatin1(kVendasCanceladas) + QString::fromLatin1(kOrdens[Ordem]) +
           QStringLiteral(", TIPO, CUF_IDCPFISCAL, ITEM");
}

// The company data is read before the statement is built, so an ordering out of range throws when
// Dados already holds the company fields; Linhas is replaced only after every row has been read.
void TConsultaRelatorioVendasCanceladasFireDAC::Consultar(
    const TCriteriosVendasCanceladas& Criterios, TDadosRelatorioVendasCanceladas& Dados) {
    auto conexao = framework::CriarConexaoFireDAC(FDefinicao);
    auto q = framework::CriarConsultaFireDAC(*conexao);
    const framework::TCabecalhoEmpresaRelatorio e =
        framework::LerCabecalhoEmpresaObrigatorio(*conexao);
    Dados.RazaoSocial = e.RazaoSocial;
    Dados.Endereco = e.Endereco;
    Dados.Numero = e.Numero;
    Dados.Complemento = e.Complemento;
    q->SetSQL(SQLVendasCanceladas(Criterios.Ordem));
    q->ParamByName(QStringLiteral("DATA_INICIAL")).SetAsDate(Criterios.Inicio);
    // The last day is bound as it is, without adding a day: the statement casts the document's
    // moment to a date and between includes both ends.
    q->ParamByName(QStringLiteral("DATA_FINAL")).SetAsDate(Criterios.Fim);
    q->Open();
    QVector<TLinhaRelatorioVendasCanceladas> linhas;
    while (!q->Eof()) {
        TLinhaRelatorioVendasCanceladas l;
        l.Tipo = q->FieldByName(QStringLiteral("TIPO")).AsString();
        // For sales this column holds VEN_IDVENDA, because the union takes its column names from
        // the coupon branch.
        l.Cupom = q->FieldByName(QStringLiteral("CUF_COOCUPOM")).AsLargeInt();
        l.Emissao = q->FieldByName(QStringLiteral("CUF_DTEMISSAO")).AsDateTime();
        l.Produto = q->FieldByName(QStringLiteral("CFI_IDPRODUTO")).AsInteger();
        l.Quantidade = q->FieldByName(QStringLiteral("CFI_QUANTIDADE")).AsCurrency();
        l.ValorTotal = q->FieldByName(QStringLiteral("CFI_VLRTOTAL")).AsCurrency();
        l.Descricao = q->FieldByName(QStringLiteral("PROD_DESCRICAO")).AsString();
        linhas.append(l);
        q->Next();
    }
    q->Close();
    Dados.Linhas = std::move(linhas);
}

}  // namespace analytics
