#include "analytics/reports/ui/frm_rel_resumo_venda.h"

#include "analytics/reports/store/consulta_resumo_vendas_firedac.h"
#include "analytics/reports/ui/filtros_relatorio_vendas.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/ui/editor_data.h"

#include <QVBoxLayout>

namespace analytics {

TfrmRelResumoVenda::TfrmRelResumoVenda(QWidget* parent,
                                       std::shared_ptr<IConsultaResumoVendas> Consulta)
    : framework::TfrmBasicaRelatorioAba(parent), FConsulta(std::move(Consulta)) {
    setObjectName(QStringLiteral("frmRelResumoVenda"));
    setWindowTitle(QStringLiteral("Resumo de Vendas"));
    if (!FConsulta)
        FConsulta = std::make_shared<TConsultaResumoVendasFireDAC>(framework::kDefinicaoConexao);
    auto* l = new QVBoxLayout(CamposFiltros);
    l->setContentsMargins(0, 0, 0, 0);
    edDataIni = new platform::ui::TEditorData(CamposFiltros);
    edDataIni->setObjectName(QStringLiteral("edDataIni"));
    edDataFim = new platform::ui::TEditorData(CamposFiltros);
    edDataFim->setObjectName(QStringLiteral("edDataFim"));
    for (auto* e : {edDataIni, edDataFim})
        e->DefinirData(QDate::currentDate());
    relatorios::Rotulo(CamposFiltros, l, QStringLiteral("Data inicial"), edDataIni);
    relatorios::Rotulo(CamposFiltros, l, QStringLiteral("Data final"), edDataFim);
    l->addStretch();
}

bool TfrmRelResumoVenda::FocarCampos() {
    edDataIni->setFocus(Qt::OtherFocusReason);
    return true;
}

framework::TRelatorioPtr TfrmRelResumoVenda::CriarRelatorio() {
    const TPeriodoFormaPagamento filtro{edDataIni->Data(), edDataFim->Data()};
    TDadosResumoVendas dados;
    ExecutarConsulta(*FConsulta, filtro, dados);
    return FRelatorios.Carregar(dados, filtro);
}

}  // namespace analytics
