/*
 * Shows a report tab filtered by period alone: the base form supplies the date fields, and
 * CriarRelatorio queries with them and passes data and period to FRelatorios.
 */
#include "analytics/reports/ui/frm_rel_resumo_venda.h"

#include "analytics/reports/store/consulta_resumo_vendas_firedac.h"
#include "analytics/reports/ui/filtros_relatorio_vendas.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/ui/editor_data.h"

#include <QVBoxLayout>

namespace analytics {

TfrmRelResumoVenda::TfrmRelResumoVenda(QWidget* parent,
                                       std::shared_ptr<IConsultaResumoVendas> Consulta)
    : TfrmRelatorioPeriodo(parent, QStringLiteral("frmRelResumoVenda"),
                           QStringLiteral("Resumo de Vendas")),
      FConsulta(ConsultaOuPadrao<TConsultaResumoVendasFireDAC>(std::move(Consulta))) {
    // Both ends get the current date, so the form opens on a period of one day.
    Periodo(QDate::currentDate(), QDate::currentDate());
    FFiltros->addStretch();
}

framework::TRelatorioPtr TfrmRelResumoVenda::CriarRelatorio() {
    // One copy of the dates serves both the query and the report, so the period passed on is the
    // one queried.
    const TPeriodoFormaPagamento filtro{edDataIni->Data(), edDataFim->Data()};
    TDadosResumoVendas dados;
    ExecutarConsulta(*FConsulta, filtro, dados);
    return FRelatorios.Carregar(dados, filtro);
}

}  // namespace analytics
