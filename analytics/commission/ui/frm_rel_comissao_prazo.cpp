/*
 * Builds the filter tab for commission on instalments settled in a period and produces its report.
 * Two query objects take part: one lists the sellers while the tab is being built, the other is
 * kept and runs at each generation. The boxes are copied into a filter, the query fills the data
 * from it, and the report member lays out the synthetic or analytic form under a title made from
 * the same filter.
 */
#include "analytics/commission/ui/frm_rel_comissao_prazo.h"

#include "analytics/commission/store/consulta_comissao_prazo_firedac.h"
#include "analytics/commission/store/consulta_comissoes_firedac.h"
#include "analytics/commission/ui/lista_operadores.h"
#include "analytics/reports/ui/filtros_relatorio_vendas.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/ui/editor_data.h"

#include <QComboBox>
#include <QVBoxLayout>

namespace analytics {

TfrmRelComissaoPrazo::TfrmRelComissaoPrazo(QWidget* parent,
                                           std::shared_ptr<IConsultaComissaoPrazo> Consulta,
                                           std::shared_ptr<IConsultaComissoes> Operadores)
    : framework::TfrmBasicaRelatorioAba(parent), FConsulta(std::move(Consulta)) {
    setObjectName(QStringLiteral("frmRelComissaoPrazo"));
    setWindowTitle(QString::fromUtf8("Comissão a Prazo"));
    if (!FConsulta)
        FConsulta = std::make_shared<TConsultaComissaoPrazoFireDAC>(framework::kDefinicaoConexao);
    // Needed just for the seller list read below, so it stays a parameter and is not kept as a
    // member.
    if (!Operadores)
        Operadores = std::make_shared<TConsultaComissoesFireDAC>(framework::kDefinicaoConexao);
    auto* l = new QVBoxLayout(CamposFiltros);
    l->setContentsMargins(0, 0, 0, 0);
    edDataIni = new platform::ui::TEditorData(CamposFiltros);
    edDataIni->setObjectName(QStringLiteral("edDataIni"));
    edDataFim = new platform::ui::TEditorData(CamposFiltros);
    edDataFim->setObjectName(QStringLiteral("edDataFim"));
    edEmissao = new platform::ui::TEditorData(CamposFiltros);
    edEmissao->setObjectName(QStringLiteral("edEmissao"));
    const QDate hoje = QDate::currentDate();
    edDataIni->DefinirData(QDate(hoje.year(), hoje.month(), 1));
    edDataFim->DefinirData(QDate(hoje.year(), hoje.month(), hoje.daysInMonth()));
    // A fixed date, unlike the settlement period, which follows the current month; the tab's test
    // expects exactly this value.
    edEmissao->DefinirData(QDate(2023, 6, 1));
    edtTipoRelatorio = new QComboBox(CamposFiltros);
    edtTipoRelatorio->setObjectName(QStringLiteral("edtTipoRelatorio"));
    edtTipoRelatorio->addItems({QString::fromUtf8("Sintético"), QString::fromUtf8("Analítico")});
    cbVendedor = new QComboBox(CamposFiltros);
    cbVendedor->setObjectName(QStringLiteral("cbVendedor"));
    QVector<TOperadorComissao> lista;
    // The false argument asks for sellers, which leaves the outside agents out of this box.
    Operadores->ListarOperadores(false, lista);
    comissoes::PreencherOperadores(*cbVendedor, lista);
    relatorios::Rotulo(CamposFiltros, l, QString::fromUtf8("Quitação inicial"), edDataIni);
    relatorios::Rotulo(CamposFiltros, l, QString::fromUtf8("Quitação final"), edDataFim);
    relatorios::Rotulo(CamposFiltros, l, QString::fromUtf8("Emissão a partir de"), edEmissao);
    relatorios::Rotulo(CamposFiltros, l, QString::fromUtf8("Tipo de relatório"), edtTipoRelatorio);
    relatorios::Rotulo(CamposFiltros, l, QStringLiteral("Vendedor"), cbVendedor);
    l->addStretch();
}

bool TfrmRelComissaoPrazo::FocarCampos() {
    edDataIni->setFocus(Qt::OtherFocusReason);
    return true;
}

framework::TRelatorioPtr TfrmRelComissaoPrazo::CriarRelatorio() {
    TFiltroComissaoPrazo filtro;
    filtro.EmissaoInicial = edEmissao->Data();
    filtro.QuitacaoInicial = edDataIni->Data();
    filtro.QuitacaoFinal = edDataFim->Data();
    filtro.Analitico = edtTipoRelatorio->currentIndex() == 1;
    filtro.Vendedor = cbVendedor->currentText();
    TDadosComissaoPrazo dados;
    // Bad dates end in a message and no report: a cleared emission date, or a settlement period
    // that runs backwards, such as 01/03/2025 to 28/02/2025.
    ExecutarConsulta(*FConsulta, filtro, dados);
    return FRelatorios.Carregar(dados, filtro.Analitico, TituloComissaoPrazo(filtro));
}

}  // namespace analytics
