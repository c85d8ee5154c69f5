#include "analytics/reports/ui/frm_rel_apuracao_vendas.h"

#include "analytics/reports/core/periodo_relatorio_vendas.h"
#include "analytics/reports/ui/caixa_opcoes.h"
#include "analytics/reports/ui/filtros_relatorio_vendas.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/ui/editor_data.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace analytics {

namespace {

QVBoxLayout* Periodo(QWidget* Campos, platform::ui::TEditorData*& Ini,
                     platform::ui::TEditorData*& Fim) {
    auto* l = new QVBoxLayout(Campos);
    l->setContentsMargins(0, 0, 0, 0);
    const QDate hoje = QDate::currentDate();
    Ini = new platform::ui::TEditorData(Campos);
    Ini->setObjectName(QStringLiteral("edDataIni"));
    Ini->DefinirData(QDate(hoje.year(), hoje.month(), 1));
    Fim = new platform::ui::TEditorData(Campos);
    Fim->setObjectName(QStringLiteral("edDataFim"));
    Fim->DefinirData(QDate(hoje.year(), hoje.month(), hoje.daysInMonth()));
    relatorios::Rotulo(Campos, l, QStringLiteral("Data inicial"), Ini);
    relatorios::Rotulo(Campos, l, QStringLiteral("Data final"), Fim);
    return l;
}

QString Texto(const platform::ui::TEditorData* e) {
    return e->Data().toString(QStringLiteral("dd/MM/yyyy"));
}

}  // namespace

TfrmRelApuracaoVendas::TfrmRelApuracaoVendas(QWidget* parent,
                                             std::shared_ptr<IConsultaApuracaoPDV> Consulta)
    : framework::TfrmBasicaRelatorioAba(parent), FConsulta(std::move(Consulta)) {
    setObjectName(QStringLiteral("frmRelApuracaoVendas"));
    setWindowTitle(QString::fromUtf8("Apuração de Vendas do PDV"));
    if (!FConsulta)
        FConsulta = std::make_shared<TConsultaApuracaoPDVFireDAC>(framework::kDefinicaoConexao);
    auto* l = Periodo(CamposFiltros, edDataIni, edDataFim);
    cbProduto = new relatorios::TCaixaOpcoes(CamposFiltros);
    cbProduto->setObjectName(QStringLiteral("cbProduto"));
    QVector<TOpcaoFiltroVendasProduto> produtos;
    for (const TProdutoFiltroRelatorio& p : FConsulta->ListarProdutos())
        produtos.append({p.Codigo, p.Descricao});
    cbProduto->Preencher(produtos);
    relatorios::Rotulo(CamposFiltros, l, QStringLiteral("Produto"), cbProduto);
    ckVendaFiscal = new QCheckBox(QStringLiteral("Venda PDV"), CamposFiltros);
    ckVendaFiscal->setObjectName(QStringLiteral("ckVendaFiscal"));
    ckVendaFiscal->setChecked(true);
    ckVendaExtra = new QCheckBox(QStringLiteral("Venda PDV Extra"), CamposFiltros);
    ckVendaExtra->setObjectName(QStringLiteral("ckVendaExtra"));
    ckVendaExtra->setChecked(true);
    l->addWidget(ckVendaFiscal);
    l->addWidget(ckVendaExtra);
    l->addStretch();
}

TFiltroApuracaoPDV TfrmRelApuracaoVendas::Filtro() const {
    TFiltroApuracaoPDV f;
    f.Periodo = {edDataIni->Data(), edDataFim->Data()};
    f.Produto = std::max(cbProduto->Codigo(), 0);
    f.VendaFiscal = ckVendaFiscal->isChecked();
    f.VendaExtra = ckVendaExtra->isChecked();
    return f;
}

bool TfrmRelApuracaoVendas::FocarCampos() {
    edDataIni->setFocus(Qt::OtherFocusReason);
    return true;
}

framework::TRelatorioPtr TfrmRelApuracaoVendas::CriarRelatorio() {
    const TFiltroApuracaoPDV f = Filtro();
    TDadosApuracaoPDV dados;
    ExecutarConsulta(*FConsulta, f, dados);
    return FRelatorios.Carregar(dados, TituloApuracaoPDV(f, Texto(edDataIni), Texto(edDataFim)));
}

TfrmApuracupom::TfrmApuracupom(QWidget* parent, std::shared_ptr<IConsultaApuracaoLucro> Consulta)
    : framework::TfrmBasicaRelatorioAba(parent), FConsulta(std::move(Consulta)) {
    setObjectName(QStringLiteral("frmApuracupom"));
    setWindowTitle(QString::fromUtf8("Apuração de Lucro"));
    if (!FConsulta)
        FConsulta = std::make_shared<TConsultaApuracaoLucroFireDAC>(framework::kDefinicaoConexao);
    Periodo(CamposFiltros, edDataIni, edDataFim)->addStretch();
}

bool TfrmApuracupom::FocarCampos() {
    edDataIni->setFocus(Qt::OtherFocusReason);
    return true;
}

framework::TRelatorioPtr TfrmApuracupom::CriarRelatorio() {
    const TPeriodoFormaPagamento f{edDataIni->Data(), edDataFim->Data()};
    TDadosApuracaoLucro dados;
    ExecutarConsulta(*FConsulta, f, dados);
    return FRelatorios.Carregar(dados, f);
}

TfrmRelApuracaoPisCofins::TfrmRelApuracaoPisCofins(
    QWidget* parent, std::shared_ptr<IConsultaApuracaoPisCofins> Consulta)
    : framework::TfrmBasicaRelatorioAba(parent), FConsulta(std::move(Consulta)) {
    setObjectName(QStringLiteral("frmRelApuracaoPisCofins"));
    setWindowTitle(QString::fromUtf8("Apuração de PIS/Cofins"));
    if (!FConsulta)
        FConsulta =
            std::make_shared<TConsultaApuracaoPisCofinsFireDAC>(framework::kDefinicaoConexao);
    auto* l = Periodo(CamposFiltros, edDataIni, edDataFim);
    edDataIni->DefinirData(PrimeiroDiaMesAnterior(QDate::currentDate()));
    edDataFim->DefinirData(UltimoDiaMesAnterior(QDate::currentDate()));
    ckTotalPorDia = new QCheckBox(QStringLiteral("Total por dia"), CamposFiltros);
    ckTotalPorDia->setObjectName(QStringLiteral("ckTotalPorDia"));
    ckMonofasicos = new QCheckBox(QString::fromUtf8("Produtos monofásicos"), CamposFiltros);
    ckMonofasicos->setObjectName(QStringLiteral("ckMonofasicos"));
    l->addWidget(ckTotalPorDia);
    l->addWidget(ckMonofasicos);
    l->addStretch();
}

bool TfrmRelApuracaoPisCofins::FocarCampos() {
    edDataIni->setFocus(Qt::OtherFocusReason);
    return true;
}

framework::TRelatorioPtr TfrmRelApuracaoPisCofins::CriarRelatorio() {
    const TPeriodoApuracaoPisCofins f{edDataIni->Data(), edDataFim->Data(),
                                      ckTotalPorDia->isChecked(), ckMonofasicos->isChecked()};
    TDadosApuracaoPisCofins dados;
    ExecutarConsulta(*FConsulta, f, dados);
    if (dados.Itens.isEmpty())
        throw framework::ERelatorio(kMsgSemPisCofins);
    return FRelatorios.Carregar(dados, f);
}

TfrmRelApuracaoICMS::TfrmRelApuracaoICMS(QWidget* parent,
                                         std::shared_ptr<IConsultaApuracaoICMS> Consulta)
    : framework::TfrmBasicaRelatorioAba(parent), FConsulta(std::move(Consulta)) {
    setObjectName(QStringLiteral("frmRelApuracaoICMS"));
    setWindowTitle(QString::fromUtf8("Apuração de ICMS"));
    if (!FConsulta)
        FConsulta = std::make_shared<TConsultaApuracaoICMSFireDAC>(framework::kDefinicaoConexao);
    Periodo(CamposFiltros, edDataIni, edDataFim)->addStretch();
}

bool TfrmRelApuracaoICMS::FocarCampos() {
    edDataIni->setFocus(Qt::OtherFocusReason);
    return true;
}

framework::TRelatorioPtr TfrmRelApuracaoICMS::CriarRelatorio() {
    const TPeriodoApuracaoICMS f{edDataIni->Data(), edDataFim->Data()};
    TDadosApuracaoICMS dados;
    ExecutarConsulta(*FConsulta, f, dados);
    if (dados.Itens.isEmpty())
        throw framework::ERelatorio(kMsgSemICMS);
    return FRelatorios.Carregar(dados, f);
}

}  // namespace analytics
