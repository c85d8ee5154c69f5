/*
 * Builds the filter tab of the commission report and turns its boxes into a printable report. The
 * constructor creates the period, form and person boxes and fills both person lists through one
 * query object. The chosen form decides which person box is shown and which filter field is set.
 * On generation the filter goes through the query into a data set, and the report member lays that
 * out for the base tab to preview.
 */
#include "analytics/commission/ui/frm_rel_comissao_geral.h"

#include "analytics/commission/store/consulta_comissoes_firedac.h"
#include "analytics/commission/ui/lista_operadores.h"
#include "analytics/reports/ui/filtros_relatorio_vendas.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/ui/editor_data.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

namespace analytics {

TfrmRelComissaoGeral::TfrmRelComissaoGeral(QWidget* parent,
                                           std::shared_ptr<IConsultaComissoes> Consulta)
    : framework::TfrmBasicaRelatorioAba(parent), FConsulta(std::move(Consulta)) {
    setObjectName(QStringLiteral("frmRelComissaoGeral"));
    setWindowTitle(QString::fromUtf8("Comissões"));
    // Tests the member because the parameter has already been moved from; a caller that injects no
    // query gets the database one.
    if (!FConsulta)
        FConsulta = std::make_shared<TConsultaComissoesFireDAC>(framework::kDefinicaoConexao);
    auto* l = new QVBoxLayout(CamposFiltros);
    l->setContentsMargins(0, 0, 0, 0);
    edDataIni = new platform::ui::TEditorData(CamposFiltros);
    edDataIni->setObjectName(QStringLiteral("edDataIni"));
    edDataFim = new platform::ui::TEditorData(CamposFiltros);
    edDataFim->setObjectName(QStringLiteral("edDataFim"));
    const QDate hoje = QDate::currentDate();
    edDataIni->DefinirData(QDate(hoje.year(), hoje.month(), 1));
    edDataFim->DefinirData(QDate(hoje.year(), hoje.month(), hoje.daysInMonth()));
    edtTipoRelatorio = new QComboBox(CamposFiltros);
    edtTipoRelatorio->setObjectName(QStringLiteral("edtTipoRelatorio"));
    // The line's index becomes the form number in AlterarTipo and CriarRelatorio, so this order
    // must match the tc constants.
    edtTipoRelatorio->addItems({QString::fromUtf8("Sintético"), QString::fromUtf8("Analítico"),
                                QStringLiteral("Terceiros")});
    cbVendedor = new QComboBox(CamposFiltros);
    cbVendedor->setObjectName(QStringLiteral("cbVendedor"));
    cbTerceiro = new QComboBox(CamposFiltros);
    cbTerceiro->setObjectName(QStringLiteral("cbTerceiro"));
    QVector<TOperadorComissao> lista;
    FConsulta->ListarOperadores(false, lista);
    comissoes::PreencherOperadores(*cbVendedor, lista);
    FConsulta->ListarOperadores(true, lista);
    comissoes::PreencherOperadores(*cbTerceiro, lista);
    relatorios::Rotulo(CamposFiltros, l, QStringLiteral("Data inicial"), edDataIni);
    relatorios::Rotulo(CamposFiltros, l, QStringLiteral("Data final"), edDataFim);
    relatorios::Rotulo(CamposFiltros, l, QString::fromUtf8("Tipo de relatório"), edtTipoRelatorio);
    lbVendedor = relatorios::Rotulo(CamposFiltros, l, QStringLiteral("Vendedor"), cbVendedor);
    lbTerceiro = relatorios::Rotulo(CamposFiltros, l, QStringLiteral("Terceiro"), cbTerceiro);
    l->addStretch();
    connect(edtTipoRelatorio, &QComboBox::currentIndexChanged, this, [this] { AlterarTipo(); });
    AlterarTipo();
}

void TfrmRelComissaoGeral::AlterarTipo() {
    const bool terceiros = edtTipoRelatorio->currentIndex() == tcTerceiros;
    lbTerceiro->setVisible(terceiros);
    cbTerceiro->setVisible(terceiros);
    lbVendedor->setVisible(!terceiros);
    cbVendedor->setVisible(!terceiros);
}

bool TfrmRelComissaoGeral::FocarCampos() {
    edDataIni->setFocus(Qt::OtherFocusReason);
    return true;
}

framework::TRelatorioPtr TfrmRelComissaoGeral::CriarRelatorio() {
    TFiltroComissoes filtro;
    filtro.Inicio = edDataIni->Data();
    filtro.Fim = edDataFim->Data();
    filtro.Tipo = edtTipoRelatorio->currentIndex();
    // One person field is set per form: the agent by the id stored with his line, the seller by
    // the text shown. Generating for "Terceiros" with no agent picked ends in a message instead of
    // a report.
    if (filtro.Tipo == tcTerceiros)
        filtro.IdTerceiro = cbTerceiro->currentData().toInt();
    else
        filtro.Vendedor = cbVendedor->currentText();
    TDadosComissoes dados;
    ExecutarConsulta(*FConsulta, filtro, dados);
    return FRelatorios.Carregar(dados, filtro.Tipo,
                                TituloComissoes(filtro, cbTerceiro->currentText()));
}

}  // namespace analytics
