/*
 * Builds four report tabs on the same period base class. Each constructor proposes a period and
 * adds its own filters, if it has some, to FFiltros. CriarRelatorio then copies the fields into a
 * filter, has ExecutarConsulta fill an empty data object through FConsulta, and passes that data
 * to FRelatorios, which makes the report. The PIS/Cofins and ICMS tabs refuse an empty result by
 * throwing ERelatorio; the other two leave it to Carregar.
 */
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

// The format is fixed, so the titles do not change with the system's locale; an invalid date gives
// an empty text.
QString Texto(const platform::ui::TEditorData* e) {
    return e->Data().toString(QStringLiteral("dd/MM/yyyy"));
}

}  // namespace

TfrmRelApuracaoVendas::TfrmRelApuracaoVendas(QWidget* parent,
                                             std::shared_ptr<IConsultaApuracaoPDV> Consulta)
    : TfrmRelatorioPeriodo(parent, QStringLiteral("frmRelApuracaoVendas"),
                           QString::fromUtf8("Apuração de Vendas do PDV")),
      FConsulta(ConsultaOuPadrao<TConsultaApuracaoPDVFireDAC>(std::move(Consulta))) {
    Periodo(PrimeiroDoMes(), UltimoDoMes());
    auto* l = FFiltros;
    // FConsulta was set in the initialiser list, so the product list can already be read from it
    // here, and it is read once, when the tab is built.
    cbProduto = FiltroProduto(FConsulta->ListarProdutos());
    ckVendaFiscal = new QCheckBox(QStringLiteral("Venda PDV"), CamposFiltros);
    ckVendaFiscal->setObjectName(QStringLiteral("ckVendaFiscal"));
    ckVendaFiscal->setChecked(true);
    ckVendaExtra = new QCheckBox(QStringLiteral("Venda PDV Extra"), CamposFiltros);
    ckVendaExtra->setObjectName(QStringLiteral("ckVendaExtra"));
    ckVendaExtra->setChecked(true);
    l->addWidget(ckVendaFiscal);
    l->addWidget(ckVendaExtra);
    // The stretch comes last so that it takes the spare height and keeps the filters together at
    // the top.
    l->addStretch();
}

TFiltroApuracaoPDV TfrmRelApuracaoVendas::Filtro() const {
    TFiltroApuracaoPDV f;
    f.Periodo = {edDataIni->Data(), edDataFim->Data()};
    // No product gives -1, which the filter carries as 0: max(-1, 0) is 0, while a code such as 42
    // passes unchanged.
    f.Produto = std::max(cbProduto->Codigo(), 0);
    // Both kinds switched off is not refused here; the two flags go to the query as they stand.
    f.VendaFiscal = ckVendaFiscal->isChecked();
    f.VendaExtra = ckVendaExtra->isChecked();
    return f;
}

framework::TRelatorioPtr TfrmRelApuracaoVendas::CriarRelatorio() {
    const TFiltroApuracaoPDV f = Filtro();
    TDadosApuracaoPDV dados;
    ExecutarConsulta(*FConsulta, f, dados);
    return FRelatorios.Carregar(dados, TituloApuracaoPDV(f, Texto(edDataIni), Texto(edDataFim)));
}

TfrmApuracupom::TfrmApuracupom(QWidget* parent, std::shared_ptr<IConsultaApuracaoLucro> Consulta)
    : TfrmRelatorioPeriodo(parent, QStringLiteral("frmApuracupom"),
                           QString::fromUtf8("Apuração de Lucro")),
      FConsulta(ConsultaOuPadrao<TConsultaApuracaoLucroFireDAC>(std::move(Consulta))) {
    Periodo(PrimeiroDoMes(), UltimoDoMes());
    FFiltros->addStretch();
}

framework::TRelatorioPtr TfrmApuracupom::CriarRelatorio() {
    // The payment-form period type serves here as a plain pair of first and last day.
    const TPeriodoFormaPagamento f{edDataIni->Data(), edDataFim->Data()};
    TDadosApuracaoLucro dados;
    ExecutarConsulta(*FConsulta, f, dados);
    // An empty result is not refused before this call, unlike in the two tax tabs below.
    return FRelatorios.Carregar(dados, f);
}

TfrmRelApuracaoPisCofins::TfrmRelApuracaoPisCofins(
    QWidget* parent, std::shared_ptr<IConsultaApuracaoPisCofins> Consulta)
    : TfrmRelatorioPeriodo(parent, QStringLiteral("frmRelApuracaoPisCofins"),
                           QString::fromUtf8("Apuração de PIS/Cofins")),
      FConsulta(ConsultaOuPadrao<TConsultaApuracaoPisCofinsFireDAC>(std::move(Consulta))) {
    // On 15 March 2025 this proposes 1 to 28 February 2025.
    Periodo(PrimeiroDiaMesAnterior(QDate::currentDate()),
            UltimoDiaMesAnterior(QDate::currentDate()));
    auto* l = FFiltros;
    ckTotalPorDia = new QCheckBox(QStringLiteral("Total por dia"), CamposFiltros);
    ckTotalPorDia->setObjectName(QStringLiteral("ckTotalPorDia"));
    ckMonofasicos = new QCheckBox(QString::fromUtf8("Produtos monofásicos"), CamposFiltros);
    ckMonofasicos->setObjectName(QStringLiteral("ckMonofasicos"));
    l->addWidget(ckTotalPorDia);
    l->addWidget(ckMonofasicos);
    l->addStretch();
}

framework::TRelatorioPtr TfrmRelApuracaoPisCofins::CriarRelatorio() {
    // The values are matched to the fields by position. The last two are both bool, so swapping
    // them would still compile and would exchange the daily total with the single-phase products.
    const TPeriodoApuracaoPisCofins f{edDataIni->Data(), edDataFim->Data(),
                                      ckTotalPorDia->isChecked(), ckMonofasicos->isChecked()};
    TDadosApuracaoPisCofins dados;
    ExecutarConsulta(*FConsulta, f, dados);
    // Throwing before Carregar tells the user that the period has no movement, in place of a
    // report without lines.
    if (dados.Itens.isEmpty())
        throw framework::ERelatorio(kMsgSemPisCofins);
    return FRelatorios.Carregar(dados, f);
}

TfrmRelApuracaoICMS::TfrmRelApuracaoICMS(QWidget* parent,
                                         std::shared_ptr<IConsultaApuracaoICMS> Consulta)
    : TfrmRelatorioPeriodo(parent, QStringLiteral("frmRelApuracaoICMS"),
                           QString::fromUtf8("Apuração de ICMS")),
      FConsulta(ConsultaOuPadrao<TConsultaApuracaoICMSFireDAC>(std::move(Consulta))) {
    Periodo(PrimeiroDoMes(), UltimoDoMes());
    FFiltros->addStretch();
}

framework::TRelatorioPtr TfrmRelApuracaoICMS::CriarRelatorio() {
    const TPeriodoApuracaoICMS f{edDataIni->Data(), edDataFim->Data()};
    TDadosApuracaoICMS dados;
    ExecutarConsulta(*FConsulta, f, dados);
    // The test is on the items the query brought, so a period with entries but no exits still
    // prints.
    if (dados.Itens.isEmpty())
        throw framework::ERelatorio(kMsgSemICMS);
    return FRelatorios.Carregar(dados, f);
}

}  // namespace analytics
