/*
 * Runs two sales reports over a period: the coupon items, optionally narrowed by product and kind
 * of sale, and the profit per product. ExecutarConsulta checks the period before the database is
 * touched, and for the item report also turns an empty result into an error. SQLApuracaoPDV
 * decides which conditions and parameters the item statement has, and Consultar has to bind to
 * match. Each Consultar opens its own connection, fills the company heading and then replaces the
 * item list.
 */
#include "analytics/reports/store/consulta_apuracao_pdv_firedac.h"

#include "analytics/reports/core/periodo_relatorio_vendas.h"
#include "framework/common/store/cabecalho_empresa.h"
#include "framework/forms/core/periodo_relatorio.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"

namespace analytics {

namespace {

// Copies the company heading into either report's data; a template because the two data types are
// separate but have the same four fields.
template <class Dados>
void Cabecalho(platform::db::Connection& c, Dados& d) {
    const framework::TCabecalhoEmpresaRelatorio e = framework::LerCabecalhoEmpresa(c);
    d.RazaoSocial = e.RazaoSocial;
    d.Endereco = e.Endereco;
    d.Numero = e.Numero;
    d.Complemento = e.Complemento;
}

}  // namespace

void ExecutarConsulta(IConsultaApuracaoPDV& Consulta, const TFiltroApuracaoPDV& Filtro,
                      TDadosApuracaoPDV& Dados) {
    VerificarPeriodoRelatorio(Filtro.Periodo.Inicio, Filtro.Periodo.Fim);
    Consulta.Consultar(Filtro, Dados);
    // The test follows the query, so when this raises, Dados already holds the heading and an
    // empty list.
    if (Dados.Itens.isEmpty())
        throw framework::ERelatorio(framework::kMsgNenhumRegistro);
}

void ExecutarConsulta(IConsultaApuracaoLucro& Consulta, const TPeriodoFormaPagamento& Filtro,
                      TDadosApuracaoLucro& Dados) {
    VerificarPeriodoRelatorio(Filtro.Inicio, Filtro.Fim);
    Consulta.Consultar(Filtro, Dados);
}

QString SQLApuracaoPDV(const TFiltroApuracaoPDV& Filtro) {
    QString sql = QStringLiteral(
        "select TIPO, CUF_DTEMISSAO, DFE_NUMERO, DFE_SERIE, DFE_CHAVE, PROD_DESCRICAO, "
        "CFI_QUANTIDADE, CFI_VLRUNITARIO, CFI_VLRDESCONTO, CFI_VLRTOTAL\n"
        "from VWCONSOLIDACUPOM\n"
        "where CUF_DTEMISSAO between :Inicio and :Fim\n");
    // The :Produto placeholder exists just for a product above zero; zero or less means no product
    // filter. Consultar repeats this condition when it binds, and the two must change together.
    if (Filtro.Produto > 0)
        sql += QStringLiteral("and CFI_IDPRODUTO = :Produto\n");
    // A condition is added when exactly one of the flags is set. Both set, or neither, reads
    // fiscal and extra sales alike. A null document number is treated as 0, so it falls on the
    // extra side.
    if (Filtro.VendaFiscal && !Filtro.VendaExtra)
        sql += QStringLiteral("and coalesce(DFE_NUMERO, 0) <> 0\n");
    else if (Filtro.VendaExtra && !Filtro.VendaFiscal)
        sql += QStringLiteral("and coalesce(DFE_NUMERO, 0) = 0\n");
    // CUF_IDCPFISCAL is not selected; it comes last to keep the items of one coupon together when
    // the other columns are equal, as with extra sales that have no number.
    return sql + QStringLiteral(
                     "order by TIPO, CUF_DTEMISSAO, DFE_NUMERO, DFE_SERIE, DFE_CHAVE, "
                     "CUF_IDCPFISCAL");
}

QVector<TProdutoFiltroRelatorio> TConsultaApuracaoPDVFireDAC::ListarProdutos() {
    return ListarProdutosFiltroRelatorio(FDefinicao);
}

void TConsultaApuracaoPDVFireDAC::Consultar(const TFiltroApuracaoPDV& Filtro,
                                            TDadosApuracaoPDV& Dados) {
    auto conexao = framework::CriarConexaoFireDAC(FDefinicao);
    auto q = framework::CriarConsultaFireDAC(*conexao);
    Cabecalho(*conexao, Dados);
    q->SetSQL(SQLApuracaoPDV(Filtro));
    q->ParamByName(QStringLiteral("Inicio")).SetAsDate(Filtro.Periodo.Inicio);
    q->ParamByName(QStringLiteral("Fim")).SetAsDate(Filtro.Periodo.Fim);
    if (Filtro.Produto > 0)
        q->ParamByName(QStringLiteral("Produto")).SetAsInteger(Filtro.Produto);
    q->Open();
    QVector<TItemApuracaoPDV> itens;
    // Captures the query by reference, so each call reads the row the cursor is on at that moment.
    auto moeda = [&q](const char* c) {
        return q->FieldByName(QString::fromLatin1(c)).AsCurrency();
    };
    while (!q->Eof()) {
        TItemApuracaoPDV i;
        i.Origem = q->FieldByName(QStringLiteral("TIPO")).AsString();
        i.Emissao = q->FieldByName(QStringLiteral("CUF_DTEMISSAO")).AsDate();
        i.Numero = q->FieldByName(QStringLiteral("DFE_NUMERO")).Value();
        i.Serie = q->FieldByName(QStringLiteral("DFE_SERIE")).Value();
        i.Chave = q->FieldByName(QStringLiteral("DFE_CHAVE")).AsString();
        i.Produto = q->FieldByName(QStringLiteral("PROD_DESCRICAO")).AsString();
        i.Quantidade = moeda("CFI_QUANTIDADE");
        i.Unitario = moeda("CFI_VLRUNITARIO");
        i.Desconto = moeda("CFI_VLRDESCONTO");
        i.Total = moeda("CFI_VLRTOTAL");
        itens.append(i);
        q->Next();
    }
    q->Close();
    Dados.Itens = std::move(itens);
}

void TConsultaApuracaoLucroFireDAC::Consultar(const TPeriodoFormaPagamento& Filtro,
                                              TDadosApuracaoLucro& Dados) {
    auto conexao = framework::CriarConexaoFireDAC(FDefinicao);
    auto q = framework::CriarConsultaFireDAC(*conexao);
    Cabecalho(*conexao, Dados);
    // Prices come from the product table as they are now, not from the sale. Products with the
    // same description and both prices merge into one row, and the inner join drops sales whose
    // product is not in TBPRODUTO. LUCRO is per unit: a cost of 6 and a price of 10 give 4,
    // whatever the quantity.
    q->SetSQL(QStringLiteral(
        "select P.PROD_DESCRICAO PRODUTO, sum(G.QUANTIDADE) QUANTIDADE, sum(G.VL_TOTAL_ITEM) "
        "VALOR_TOTAL, P.PROD_VLRCOMPRA VLRCOMNPRA, P.PROD_VLRUNITARIO VLRVENDA, "
        "P.PROD_VLRUNITARIO - P.PROD_VLRCOMPRA LUCRO\n"
        "from VW_VENDA_GERAL G\n"
        "inner join TBPRODUTO P on P.PROD_IDPRODUTO = G.PRODUTO\n"
        "where G.DATA_EMISSAO between :DataInicial and :DataFinal\n"
        "group by P.PROD_DESCRICAO, P.PROD_VLRCOMPRA, P.PROD_VLRUNITARIO"));
    q->ParamByName(QStringLiteral("DataInicial")).SetAsDateTime(Filtro.Inicio.startOfDay());
    q->ParamByName(QStringLiteral("DataFinal")).SetAsDateTime(Filtro.Fim.startOfDay());
    q->Open();
    QVector<TItemApuracaoLucro> itens;
    auto moeda = [&q](const char* c) {
        return q->FieldByName(QString::fromLatin1(c)).AsCurrency();
    };
    while (!q->Eof()) {
        TItemApuracaoLucro i;
        i.Produto = q->FieldByName(QStringLiteral("PRODUTO")).AsString();
        i.Quantidade = moeda("QUANTIDADE");
        i.ValorTotal = moeda("VALOR_TOTAL");
        // The name has to match the alias as spelled in the select above.
        i.CustoUnitario = moeda("VLRCOMNPRA");
        i.PrecoUnitario = moeda("VLRVENDA");
        i.LucroUnitario = moeda("LUCRO");
        // Comes after the fields are read, because it works from the values already in the item.
        CalcularLucro(i);
        itens.append(i);
        q->Next();
    }
    q->Close();
    Dados.Itens = std::move(itens);
}

}  // namespace analytics
