#include "analytics/reports/ui/frm_rel_formas_pagamento.h"

#include "analytics/reports/core/periodo_relatorio_vendas.h"
#include "analytics/reports/ui/caixa_opcoes.h"
#include "analytics/reports/ui/filtros_relatorio_vendas.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/ui/editor_data.h"

#include <QComboBox>
#include <QVBoxLayout>

namespace analytics {

namespace {

// The two date editors "Data inicial" and "Data final" with their first values.
QVBoxLayout* Periodo(QWidget* Campos, platform::ui::TEditorData*& Ini,
                     platform::ui::TEditorData*& Fim, const QDate& Inicio, const QDate& Final) {
    auto* l = new QVBoxLayout(Campos);
    l->setContentsMargins(0, 0, 0, 0);
    Ini = new platform::ui::TEditorData(Campos);
    Ini->setObjectName(QStringLiteral("edDataIni"));
    Ini->DefinirData(Inicio);
    Fim = new platform::ui::TEditorData(Campos);
    Fim->setObjectName(QStringLiteral("edDataFim"));
    Fim->DefinirData(Final);
    relatorios::Rotulo(Campos, l, QStringLiteral("Data inicial"), Ini);
    relatorios::Rotulo(Campos, l, QStringLiteral("Data final"), Fim);
    return l;
}

QDate Hoje() {
    return QDate::currentDate();
}

QDate PrimeiroDoMes() {
    return QDate(Hoje().year(), Hoje().month(), 1);
}

QDate UltimoDoMes() {
    return QDate(Hoje().year(), Hoje().month(), Hoje().daysInMonth());
}

}  // namespace

TfrmRelResumoVendaFormaPagamento::TfrmRelResumoVendaFormaPagamento(
    QWidget* parent, std::shared_ptr<IConsultaFormaPagamento> Consulta)
    : framework::TfrmBasicaRelatorioAba(parent), FConsulta(std::move(Consulta)) {
    setObjectName(QStringLiteral("frmRelResumoVendaFormaPagamento"));
    setWindowTitle(QStringLiteral("Resumo de Vendas por Forma de Pagamento"));
    if (!FConsulta)
        FConsulta = std::make_shared<TConsultaFormaPagamentoFireDAC>(framework::kDefinicaoConexao);
    const QDate segunda = SegundaDaSemana(Hoje());
    Periodo(CamposFiltros, edDataIni, edDataFim, segunda, segunda.addDays(6))->addStretch();
}

bool TfrmRelResumoVendaFormaPagamento::FocarCampos() {
    edDataIni->setFocus(Qt::OtherFocusReason);
    return true;
}

framework::TRelatorioPtr TfrmRelResumoVendaFormaPagamento::CriarRelatorio() {
    const TPeriodoFormaPagamento filtro{edDataIni->Data(), edDataFim->Data()};
    TDadosFormaPagamento dados;
    ExecutarConsulta(*FConsulta, filtro, dados);
    if (dados.Itens.isEmpty())
        throw framework::ERelatorio(kMsgSemVendasFormaPagamento);
    return FRelatorios.Carregar(dados, filtro);
}

TFrmRelFormaRecebimentoCupom::TFrmRelFormaRecebimentoCupom(
    QWidget* parent, std::shared_ptr<IConsultaRecebimentoCupom> Consulta)
    : framework::TfrmBasicaRelatorioAba(parent), FConsulta(std::move(Consulta)) {
    setObjectName(QStringLiteral("FrmRelFormaRecebimentoCupom"));
    setWindowTitle(QStringLiteral("Forma de Recebimento por Cupom"));
    if (!FConsulta)
        FConsulta =
            std::make_shared<TConsultaRecebimentoCupomFireDAC>(framework::kDefinicaoConexao);
    Periodo(CamposFiltros, edDataIni, edDataFim, PrimeiroDoMes(), UltimoDoMes())->addStretch();
}

bool TFrmRelFormaRecebimentoCupom::FocarCampos() {
    edDataIni->setFocus(Qt::OtherFocusReason);
    return true;
}

framework::TRelatorioPtr TFrmRelFormaRecebimentoCupom::CriarRelatorio() {
    const TPeriodoFormaPagamento filtro{edDataIni->Data(), edDataFim->Data()};
    TDadosRecebimentoCupom dados;
    ExecutarConsulta(*FConsulta, filtro, dados);
    return FRelatorios.Carregar(dados, filtro);
}

TfrmRelVendaCartao::TfrmRelVendaCartao(QWidget* parent,
                                       std::shared_ptr<IConsultaVendaCartao> Consulta)
    : framework::TfrmBasicaRelatorioAba(parent), FConsulta(std::move(Consulta)) {
    setObjectName(QStringLiteral("frmRelVendaCartao"));
    setWindowTitle(QString::fromUtf8("Vendas por Cartão"));
    if (!FConsulta)
        FConsulta = std::make_shared<TConsultaVendaCartaoFireDAC>(framework::kDefinicaoConexao);
    auto* l = Periodo(CamposFiltros, edDataIni, edDataFim, PrimeiroDiaMesAnterior(Hoje()),
                      UltimoDiaMesAnterior(Hoje()));
    cbBandeira = new QComboBox(CamposFiltros);
    cbBandeira->setObjectName(QStringLiteral("cbBandeira"));
    cbBandeira->addItem(QStringLiteral("Todas as bandeiras"));
    cbBandeira->addItems(FConsulta->ConsultarBandeiras());
    cbBandeira->setCurrentIndex(0);
    relatorios::Rotulo(CamposFiltros, l, QStringLiteral("Bandeira"), cbBandeira);
    l->addStretch();
}

TPeriodoVendaCartao TfrmRelVendaCartao::Filtro() const {
    return {edDataIni->Data(), edDataFim->Data(),
            cbBandeira->currentIndex() > 0 ? cbBandeira->currentText() : QString()};
}

bool TfrmRelVendaCartao::FocarCampos() {
    edDataIni->setFocus(Qt::OtherFocusReason);
    return true;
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
    : framework::TfrmBasicaRelatorioAba(parent), FConsulta(std::move(Consulta)) {
    setObjectName(QStringLiteral("frmRelProdutoVendasMargemVendedor"));
    setWindowTitle(QStringLiteral("Margem de Venda por Vendedor"));
    if (!FConsulta)
        FConsulta = std::make_shared<TConsultaMargemVendedorFireDAC>(framework::kDefinicaoConexao);
    auto* l = Periodo(CamposFiltros, edDataIni, edDataFim, PrimeiroDoMes(), UltimoDoMes());
    cbProduto = new relatorios::TCaixaOpcoes(CamposFiltros);
    cbProduto->setObjectName(QStringLiteral("cbProduto"));
    QVector<TOpcaoFiltroVendasProduto> produtos;
    for (const TProdutoFiltroRelatorio& p : FConsulta->ListarProdutos())
        produtos.append({p.Codigo, p.Descricao});
    cbProduto->Preencher(produtos);
    relatorios::Rotulo(CamposFiltros, l, QStringLiteral("Produto"), cbProduto);
    l->addStretch();
}

TFiltroMargemVendedor TfrmRelProdutoVendasMargemVendedor::Filtro() const {
    return {{edDataIni->Data(), edDataFim->Data()}, std::max(cbProduto->Codigo(), 0)};
}

bool TfrmRelProdutoVendasMargemVendedor::FocarCampos() {
    edDataIni->setFocus(Qt::OtherFocusReason);
    return true;
}

framework::TRelatorioPtr TfrmRelProdutoVendasMargemVendedor::CriarRelatorio() {
    const TFiltroMargemVendedor filtro = Filtro();
    TDadosMargemVendedor dados;
    ExecutarConsulta(*FConsulta, filtro, dados);
    const QString titulo = TituloMargemVendedor(
        filtro, edDataIni->Data().toString(QStringLiteral("dd/MM/yyyy")),
        edDataFim->Data().toString(QStringLiteral("dd/MM/yyyy")), cbProduto->currentText());
    return FRelatorios.Carregar(dados, titulo);
}

}  // namespace analytics
