/*
 * Builds four sales report tabs: totals per payment form, daily receipts, card sales and seller
 * shares. The constructors propose a period and read the brand or product choices from the query
 * object, so FConsulta must be set before their bodies run. CriarRelatorio reads the fields when
 * the report is asked for, has ExecutarConsulta fill a data object and passes it to FRelatorios.
 * Two tabs throw ERelatorio when there are no items, while the daily receipts and the seller
 * shares go straight to Carregar.
 */
#include "analytics/reports/ui/frm_rel_formas_pagamento.h"

#include "analytics/reports/core/periodo_relatorio_vendas.h"
#include "analytics/reports/ui/caixa_opcoes.h"
#include "analytics/reports/ui/filtros_relatorio_vendas.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/ui/editor_data.h"

#include <QComboBox>
#include <QVBoxLayout>

namespace analytics {

TfrmRelResumoVendaFormaPagamento::TfrmRelResumoVendaFormaPagamento(
    QWidget* parent, std::shared_ptr<IConsultaFormaPagamento> Consulta)
    : TfrmRelatorioPeriodo(parent, QStringLiteral("frmRelResumoVendaFormaPagamento"),
                           QStringLiteral("Resumo de Vendas por Forma de Pagamento")),
      FConsulta(ConsultaOuPadrao<TConsultaFormaPagamentoFireDAC>(std::move(Consulta))) {
    // The week is the one that contains today: on Wednesday 5 March 2025 the period becomes 3 to 9
    // March. Both ends come from the same Monday, so they are six days apart.
    const QDate segunda = SegundaDaSemana(QDate::currentDate());
    Periodo(segunda, segunda.addDays(6));
    FFiltros->addStretch();
}

framework::TRelatorioPtr TfrmRelResumoVendaFormaPagamento::CriarRelatorio() {
    const TPeriodoFormaPagamento filtro{edDataIni->Data(), edDataFim->Data()};
    TDadosFormaPagamento dados;
    ExecutarConsulta(*FConsulta, filtro, dados);
    // Refused here so that the user reads that the period had no sales, and not a general preview
    // failure.
    if (dados.Itens.isEmpty())
        throw framework::ERelatorio(kMsgSemVendasFormaPagamento);
    return FRelatorios.Carregar(dados, filtro);
}

TFrmRelFormaRecebimentoCupom::TFrmRelFormaRecebimentoCupom(
    QWidget* parent, std::shared_ptr<IConsultaRecebimentoCupom> Consulta)
    : TfrmRelatorioPeriodo(parent, QStringLiteral("FrmRelFormaRecebimentoCupom"),
                           QStringLiteral("Forma de Recebimento por Cupom")),
      FConsulta(ConsultaOuPadrao<TConsultaRecebimentoCupomFireDAC>(std::move(Consulta))) {
    Periodo(PrimeiroDoMes(), UltimoDoMes());
    FFiltros->addStretch();
}

framework::TRelatorioPtr TFrmRelFormaRecebimentoCupom::CriarRelatorio() {
    const TPeriodoFormaPagamento filtro{edDataIni->Data(), edDataFim->Data()};
    TDadosRecebimentoCupom dados;
    ExecutarConsulta(*FConsulta, filtro, dados);
    // Carregar answers a null report when there are no receipts, so an empty period is not tested
    // before it.
    return FRelatorios.Carregar(dados, filtro);
}

TfrmRelVendaCartao::TfrmRelVendaCartao(QWidget* parent,
                                       std::shared_ptr<IConsultaVendaCartao> Consulta)
    : TfrmRelatorioPeriodo(parent, QStringLiteral("frmRelVendaCartao"),
                           QString::fromUtf8("Vendas por Cartão")),
      FConsulta(ConsultaOuPadrao<TConsultaVendaCartaoFireDAC>(std::move(Consulta))) {
    Periodo(PrimeiroDiaMesAnterior(QDate::currentDate()),
            UltimoDiaMesAnterior(QDate::currentDate()));
    auto* l = FFiltros;
    cbBandeira = new QComboBox(CamposFiltros);
    cbBandeira->setObjectName(QStringLiteral("cbBandeira"));
    // This line must stay at index 0, because Filtro takes any higher index as a brand name.
    cbBandeira->addItem(QStringLiteral("Todas as bandeiras"));
    // The brands are read once, when the tab is built; one registered later appears in the next
    // tab opened.
    cbBandeira->addItems(FConsulta->ConsultarBandeiras());
    cbBandeira->setCurrentIndex(0);
    relatorios::Rotulo(CamposFiltros, l, QStringLiteral("Bandeira"), cbBandeira);
    l->addStretch();
}

TPeriodoVendaCartao TfrmRelVendaCartao::Filtro() const {
    // The index decides, not the text, so the caption "Todas as bandeiras" never reaches the
    // query. Index 0, or -1 with nothing chosen, gives an empty brand, which stands for no
    // restriction; index 1 gives the first brand's name.
    return {edDataIni->Data(), edDataFim->Data(),
            cbBandeira->currentIndex() > 0 ? cbBandeira->currentText() : QString()};
}

framework::TRelatorioPtr TfrmRelVendaCartao::CriarRelatorio() {
    const TPeriodoVendaCartao filtro = Filtro();
    TDadosVendaCartao dados;
    ExecutarConsulta(*FConsulta, filtro, dados);
    if (dados.Itens.isEmpty())
        throw framework::ERelatorio(kMsgSemVendasCartao);
    return FRelatorios.Carregar(dados, filtro);
}

TfrmRelProdutoVendasMargemVendedor::TfrmRelProdutoVendasMargemVendedor(
    QWidget* parent, std::shared_ptr<IConsultaMargemVendedor> Consulta)
    : TfrmRelatorioPeriodo(parent, QStringLiteral("frmRelProdutoVendasMargemVendedor"),
                           QStringLiteral("Margem de Venda por Vendedor")),
      FConsulta(ConsultaOuPadrao<TConsultaMargemVendedorFireDAC>(std::move(Consulta))) {
    Periodo(PrimeiroDoMes(), UltimoDoMes());
    auto* l = FFiltros;
    cbProduto = FiltroProduto(FConsulta->ListarProdutos());
    l->addStretch();
}

TFiltroMargemVendedor TfrmRelProdutoVendasMargemVendedor::Filtro() const {
    // With no product Codigo gives -1 and the filter carries 0. The inner braces fill the period,
    // the second value the product.
    return {{edDataIni->Data(), edDataFim->Data()}, std::max(cbProduto->Codigo(), 0)};
}

framework::TRelatorioPtr TfrmRelProdutoVendasMargemVendedor::CriarRelatorio() {
    const TFiltroMargemVendedor filtro = Filtro();
    TDadosMargemVendedor dados;
    ExecutarConsulta(*FConsulta, filtro, dados);
    // The filter holds only the product's code, so its description is passed apart for the title.
    // With nothing chosen the text is empty and the title has no product part.
    const QString titulo = TituloMargemVendedor(
        filtro, edDataIni->Data().toString(QStringLiteral("dd/MM/yyyy")),
        edDataFim->Data().toString(QStringLiteral("dd/MM/yyyy")), cbProduto->currentText());
    return FRelatorios.Carregar(dados, titulo);
}

}  // namespace analytics
