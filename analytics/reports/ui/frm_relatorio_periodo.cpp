/*
 * Gives report tabs a shared filter column and the editors commonly placed in it. The constructor
 * creates the column; a derived constructor then calls Periodo and FiltroProduto in the order the
 * filters should appear. The date editors are null until Periodo has run, so FocarCampos and any
 * read of the dates depend on that call.
 */
#include "analytics/reports/ui/frm_relatorio_periodo.h"

#include "analytics/reports/ui/caixa_opcoes.h"
#include "analytics/reports/ui/filtros_relatorio_vendas.h"
#include "platform/ui/editor_data.h"

#include <QVBoxLayout>

namespace analytics {

TfrmRelatorioPeriodo::TfrmRelatorioPeriodo(QWidget* parent, const QString& Nome,
                                           const QString& Titulo)
    : framework::TfrmBasicaRelatorioAba(parent) {
    setObjectName(Nome);
    setWindowTitle(Titulo);
    FFiltros = new QVBoxLayout(CamposFiltros);
    FFiltros->setContentsMargins(0, 0, 0, 0);
}

void TfrmRelatorioPeriodo::Periodo(const QDate& Inicio, const QDate& Fim) {
    edDataIni = new platform::ui::TEditorData(CamposFiltros);
    edDataIni->setObjectName(QStringLiteral("edDataIni"));
    edDataIni->DefinirData(Inicio);
    edDataFim = new platform::ui::TEditorData(CamposFiltros);
    edDataFim->setObjectName(QStringLiteral("edDataFim"));
    edDataFim->DefinirData(Fim);
    relatorios::Rotulo(CamposFiltros, FFiltros, QStringLiteral("Data inicial"), edDataIni);
    relatorios::Rotulo(CamposFiltros, FFiltros, QStringLiteral("Data final"), edDataFim);
}

relatorios::TCaixaOpcoes* TfrmRelatorioPeriodo::FiltroProduto(
    const QVector<TProdutoFiltroRelatorio>& Produtos) {
    // The filter panel is the parent and owns the box, so the caller uses the returned pointer but
    // does not delete it.
    auto* combo = new relatorios::TCaixaOpcoes(CamposFiltros);
    combo->setObjectName(QStringLiteral("cbProduto"));
    QVector<TOpcaoFiltroVendasProduto> opcoes;
    for (const TProdutoFiltroRelatorio& p : Produtos)
        opcoes.append({p.Codigo, p.Descricao});
    combo->Preencher(opcoes);
    relatorios::Rotulo(CamposFiltros, FFiltros, QStringLiteral("Produto"), combo);
    return combo;
}

bool TfrmRelatorioPeriodo::FocarCampos() {
    edDataIni->setFocus(Qt::OtherFocusReason);
    return true;
}

QDate PrimeiroDoMes() {
    const QDate hoje = QDate::currentDate();
    return QDate(hoje.year(), hoje.month(), 1);
}

QDate UltimoDoMes() {
    const QDate hoje = QDate::currentDate();
    // daysInMonth follows the month and the leap year, as in 29 for February 2024; a single read
    // of the date keeps year, month and day count consistent.
    return QDate(hoje.year(), hoje.month(), hoje.daysInMonth());
}

}  // namespace analytics
