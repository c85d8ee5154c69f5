/*
 * Builds the filter column of the cancelled sales tab and turns what it holds into a report. The
 * constructor stacks the ordering box, the two dates and a closing stretch; CriarRelatorio later
 * reads those editors into criteria, runs the query held in FConsulta and passes the rows to
 * FRelatorios for layout.
 */
#include "analytics/reports/ui/frm_rel_venda_estornos.h"

#include "analytics/reports/store/consulta_vendas_canceladas_firedac.h"
#include "analytics/reports/ui/filtros_relatorio_vendas.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/ui/editor_data.h"

#include <QComboBox>
#include <QVBoxLayout>

namespace analytics {

TfrmRelVendaEstornos::TfrmRelVendaEstornos(
    QWidget* parent, std::shared_ptr<IConsultaRelatorioVendasCanceladas> Consulta)
    : TfrmRelatorioPeriodo(parent, QStringLiteral("frmRelVendaEstornos"),
                           QStringLiteral("Vendas Canceladas")),
      FConsulta(ConsultaOuPadrao<TConsultaRelatorioVendasCanceladasFireDAC>(std::move(Consulta))) {
    cbOrdem = new QComboBox(CamposFiltros);
    cbOrdem->setObjectName(QStringLiteral("cbOrdem"));
    cbOrdem->addItems({QString::fromUtf8("Número do cupom"), QString::fromUtf8("Data de emissão"),
                       QString::fromUtf8("Código do produto"),
                       QString::fromUtf8("Descrição do produto")});
    // The combo index goes into the criteria as it is, so the captions must stay in the order of
    // the ordering constants: kOrdemEmissao has to be 1, the position of "Data de emissão".
    cbOrdem->setCurrentIndex(kOrdemEmissao);
    relatorios::Rotulo(CamposFiltros, FFiltros, QStringLiteral("Ordenar por"), cbOrdem);
    Periodo(QDate::currentDate(), QDate::currentDate());
    FFiltros->addStretch();
}

bool TfrmRelVendaEstornos::FocarCampos() {
    cbOrdem->setFocus(Qt::OtherFocusReason);
    return true;
}

framework::TRelatorioPtr TfrmRelVendaEstornos::CriarRelatorio() {
    // No ordering chosen reads as -1, which the checks refuse.
    const TCriteriosVendasCanceladas criterios{edDataIni->Data(), edDataFim->Data(),
                                               cbOrdem->currentIndex()};
    TDadosRelatorioVendasCanceladas dados;
    ExecutarConsulta(*FConsulta, criterios, dados);
    // An empty result leaves by exception, so no report is built without rows.
    if (dados.Linhas.isEmpty())
        throw framework::ERelatorio(kMsgSemVendasCanceladas);
    return FRelatorios.Carregar(dados, TituloVendasCanceladas(criterios));
}

}  // namespace analytics
