/*
 * Runs the payment reports: sales per payment form, daily receipts, card sales and the sellers'
 * margin. Each ExecutarConsulta checks the period and then calls the query object; the margin
 * report also raises when nothing was found. Each Consultar opens its own connection, reads the
 * company heading, runs a view or stored procedure and replaces the list in Dados once the rows
 * are read. The lists for the filters, card brands and products, come from separate calls that
 * need no period.
 */
#include "analytics/reports/store/consulta_formas_pagamento_firedac.h"

#include "analytics/reports/core/periodo_relatorio_vendas.h"
#include "framework/common/store/cabecalho_empresa.h"
#include "framework/forms/core/periodo_relatorio.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"

namespace analytics {

namespace {

// Takes the heading already read, so each report chooses for itself between LerCabecalhoEmpresa
// and LerCabecalhoEmpresaObrigatorio, the one that raises when the company row is missing.
template <class Dados>
void Cabecalho(const framework::TCabecalhoEmpresaRelatorio& e, Dados& d) {
    d.RazaoSocial = e.RazaoSocial;
    d.Endereco = e.Endereco;
    d.Numero = e.Numero;
    d.Complemento = e.Complemento;
}

// Keeps a null column as a null QVariant instead of a zero amount, so the report can tell "no
// value" from 0.00.
QVariant Moeda(const platform::db::Query& q, const char* coluna) {
    const auto& f = q.FieldByName(QString::fromLatin1(coluna));
    return f.IsNull() ? QVariant() : QVariant::fromValue(f.AsCurrency());
}

}  // namespace

void ExecutarConsulta(IConsultaFormaPagamento& Consulta, const TPeriodoFormaPagamento& Filtro,
                      TDadosFormaPagamento& Dados) {
    VerificarPeriodoRelatorio(Filtro.Inicio, Filtro.Fim);
    Consulta.Consultar(Filtro, Dados);
}

void ExecutarConsulta(IConsultaRecebimentoCupom& Consulta, const TPeriodoFormaPagamento& Filtro,
                      TDadosRecebimentoCupom& Dados) {
    VerificarPeriodoRelatorio(Filtro.Inicio, Filtro.Fim);
    Consulta.Consultar(Filtro, Dados);
}

void ExecutarConsulta(IConsultaVendaCartao& Consulta, const TPeriodoVendaCartao& Filtro,
                      TDadosVendaCartao& Dados) {
    VerificarPeriodoRelatorio(Filtro.Inicio, Filtro.Fim);
    Consulta.Consultar(Filtro, Dados);
}

void ExecutarConsulta(IConsultaMargemVendedor& Consulta, const TFiltroMargemVendedor& Filtro,
                      TDadosMargemVendedor& Dados) {
    VerificarPeriodoRelatorio(Filtro.Periodo.Inicio, Filtro.Periodo.Fim);
    Consulta.Consultar(Filtro, Dados);
    // Only this report treats an empty result as an error; the three above return with an empty
    // list.
    if (Dados.Itens.isEmpty())
        throw framework::ERelatorio(framework::kMsgNenhumRegistro);
}

void TConsultaFormaPagamentoFireDAC::Consultar(const TPeriodoFormaPagamento& Filtro,
                                               TDadosFormaPagamento& Dados) {
    auto conexao = framework::CriarConexaoFireDAC(FDefinicao);
    auto q = framework::CriarConsultaFireDAC(*conexao);
    // The heading is read before the statement is prepared, so a missing company ends the call
    // without running the procedure.
    Cabecalho(framework::LerCabecalhoEmpresaObrigatorio(*conexao), Dados);
    q->SetSQL(QStringLiteral("select * from SP_VENDA_POR_FINALIZADORA(:DATAI, :DATAF)"));
    q->ParamByName(QStringLiteral("DATAI")).SetAsDateTime(Filtro.Inicio.startOfDay());
    q->ParamByName(QStringLiteral("DATAF")).SetAsDateTime(Filtro.Fim.startOfDay());
    q->Open();
    QVector<TItemFormaPagamento> itens;
    while (!q->Eof()) {
        // The values are given by position, so their order must follow the member order of
        // TItemFormaPagamento; a swap of members there would change the meaning here.
        itens.append({q->FieldByName(QStringLiteral("ID_FINALIZADORA")).Value(),
                      q->FieldByName(QStringLiteral("DESCRICAO")).AsString(),
                      Moeda(*q, "VALOR_TOTAL")});
        q->Next();
    }
    q->Close();
    Dados.Itens = std::move(itens);
}

void TConsultaRecebimentoCupomFireDAC::Consultar(const TPeriodoFormaPagamento& Filtro,
                                                 TDadosRecebimentoCupom& Dados) {
    auto conexao = framework::CriarConexaoFireDAC(FDefinicao);
    auto q = framework::CriarConsultaFireDAC(*conexao);
    Cabecalho(framework::LerCabecalhoEmpresa(*conexao), Dados);
    // Returns the receipts as the view lists them, with no sum here; several rows can share a day
    // and a form. MontarTabelaRecebimentos takes this row type and does the adding up, along with
    // its own sorting of days and forms.
    q->SetSQL(QStringLiteral(
        "select DT_EMISSAO, FINALIZADORA, VALOR from VW_FORMAS_PAGAMENTO_DATA where DT_EMISSAO "
        "between :DataInicial and :DataFinal order by DT_EMISSAO"));
    q->ParamByName(QStringLiteral("DataInicial")).SetAsDate(Filtro.Inicio);
    q->ParamByName(QStringLiteral("DataFinal")).SetAsDate(Filtro.Fim);
    q->Open();
    QVector<TRecebimentoDiarioCupom> r;
    while (!q->Eof()) {
        // Also filled by position: date, payment form, amount. The amount is a plain Currency
        // here, not the nullable value that Moeda gives.
        r.append({q->FieldByName(QStringLiteral("DT_EMISSAO")).AsDate(),
                  q->FieldByName(QStringLiteral("FINALIZADORA")).AsString(),
                  q->FieldByName(QStringLiteral("VALOR")).AsCurrency()});
        q->Next();
    }
    q->Close();
    Dados.Recebimentos = std::move(r);
}

// Lists the distinct card names in order for the brand filter. Names are trimmed as Consultar
// trims CTC_CARTAO, so padding does not make equal names differ.
QStringList TConsultaVendaCartaoFireDAC::ConsultarBandeiras() {
    auto conexao = framework::CriarConexaoFireDAC(FDefinicao);
    auto q = framework::CriarConsultaFireDAC(*conexao);
    q->SetSQL(QStringLiteral("select distinct CRT_DESCRICAO from TBCARTAO order by CRT_DESCRICAO"));
    q->Open();
    QStringList r;
    while (!q->Eof()) {
        r << q->FieldByName(QStringLiteral("CRT_DESCRICAO")).AsString().trimmed();
        q->Next();
    }
    q->Close();
    return r;
}

void TConsultaVendaCartaoFireDAC::Consultar(const TPeriodoVendaCartao& Filtro,
                                            TDadosVendaCartao& Dados) {
    auto conexao = framework::CriarConexaoFireDAC(FDefinicao);
    auto q = framework::CriarConsultaFireDAC(*conexao);
    Cabecalho(framework::LerCabecalhoEmpresaObrigatorio(*conexao), Dados);
    QString sql = QStringLiteral("select * from PR_VENDACARTAO(:DT_INICIAL, :DT_FINAL)");
    // An empty brand means all cards: the condition and its placeholder are left out. The binding
    // below tests the same thing, because setting :BANDEIRA without the placeholder in the text
    // would have no parameter to go to.
    if (!Filtro.Bandeira.isEmpty())
        sql += QStringLiteral("\nwhere CTC_CARTAO = :BANDEIRA");
    q->SetSQL(sql);
    q->ParamByName(QStringLiteral("DT_INICIAL")).SetAsDate(Filtro.Inicio);
    q->ParamByName(QStringLiteral("DT_FINAL")).SetAsDate(Filtro.Fim);
    if (!Filtro.Bandeira.isEmpty())
        q->ParamByName(QStringLiteral("BANDEIRA")).SetAsString(Filtro.Bandeira);
    q->Open();
    QVector<TItemVendaCartao> itens;
    // Unlike Moeda, this gives a plain Currency without a null check; the card amounts are not
    // kept as nullable values.
    auto moeda = [&q](const char* c) {
        return q->FieldByName(QString::fromLatin1(c)).AsCurrency();
    };
    while (!q->Eof()) {
        TItemVendaCartao i;
        // Trimmed so that rows of one brand compare equal when they are grouped or matched by
        // name.
        i.Bandeira = q->FieldByName(QStringLiteral("CTC_CARTAO")).AsString().trimmed();
        i.Financeira = q->FieldByName(QStringLiteral("CTC_FINANCEIRA")).AsString();
        i.Tipo = q->FieldByName(QStringLiteral("CTC_CARTIPO")).AsString();
        i.Transacao = q->FieldByName(QStringLiteral("CTC_DTTRANSACAO")).AsDate();
        i.Valor = moeda("CTC_VALOR");
        i.TaxaAdministrativa = moeda("CTC_CARVLRTXADMINISTRATIVA");
        i.TaxaMensal = moeda("CTC_CARVLRTXMENSAL");
        i.OutrasTaxas = moeda("CTC_CARVLRTXOUTRAS");
        i.Liquido = moeda("CTC_VLRLIQUIDO");
        itens.append(i);
        q->Next();
    }
    q->Close();
    Dados.Itens = std::move(itens);
}

QVector<TProdutoFiltroRelatorio> TConsultaMargemVendedorFireDAC::ListarProdutos() {
    return ListarProdutosFiltroRelatorio(FDefinicao);
}

void TConsultaMargemVendedorFireDAC::Consultar(const TFiltroMargemVendedor& Filtro,
                                               TDadosMargemVendedor& Dados) {
    auto conexao = framework::CriarConexaoFireDAC(FDefinicao);
    auto q = framework::CriarConsultaFireDAC(*conexao);
    Cabecalho(framework::LerCabecalhoEmpresa(*conexao), Dados);
    // The product is an argument of the procedure, not an added condition, so the statement is
    // fixed and :Produto is bound in every case, also when no product was chosen.
    q->SetSQL(QStringLiteral("select * from SP_VENDA_MARGEM_VENDEDOR(:Inicio, :Fim, :Produto)"));
    q->ParamByName(QStringLiteral("Inicio")).SetAsDate(Filtro.Periodo.Inicio);
    q->ParamByName(QStringLiteral("Fim")).SetAsDate(Filtro.Periodo.Fim);
    q->ParamByName(QStringLiteral("Produto")).SetAsInteger(Filtro.Produto);
    q->Open();
    QVector<TItemMargemVendedor> itens;
    while (!q->Eof()) {
        // Filled by position as well. Both amounts pass through Moeda, so a seller without a value
        // keeps a null instead of 0.00, and the seller's code stays the raw field value.
        itens.append({q->FieldByName(QStringLiteral("VENDEDOR")).Value(),
                      q->FieldByName(QStringLiteral("VENDEDOR_NOME")).AsString(),
                      Moeda(*q, "VALOR_VENDA"), Moeda(*q, "VALOR_PERCENTAGEM")});
        q->Next();
    }
    q->Close();
    // The list is handed over after the cursor is closed; an error while reading leaves the former
    // items of Dados in place, though the heading has already changed.
    Dados.Itens = std::move(itens);
}

}  // namespace analytics
