#pragma once

#include "finance/cash/store/fluxo_caixa.h"
#include "framework/forms/ui/frm_basica_relatorio_aba.h"
#include "framework/forms/ui/frm_basico.h"
#include "platform/db/memory_table.h"

#include <QImage>
#include <memory>

class QLabel;
class QPushButton;
class QChartView;
class QPieSeries;

namespace platform::ui {
class TEditorData;
class TGradeDados;
}  // namespace platform::ui

namespace finance {

inline const QString kMenuFluxoCaixa = QStringLiteral("btnFinCaixaFluxo");

// "Fluxo de Caixa": the money available now (accounts and their pie) and, for a period, what
// falls due day by day with the running balance from that money; a double click on a day lists
// its titles; "Relatório" prints the flow.
class TfrmCaixaFluxo : public framework::TfrmBasico {
    Q_OBJECT
public:
    explicit TfrmCaixaFluxo(QWidget* parent = nullptr);
    ~TfrmCaixaFluxo() override;

    // Opens the window as a tab (asking about one already open, within the tab limit).
    static void AbrirPeloMenu(QWidget* Dono);

    void btProcuraClick();
    void btConfirmaClick();
    void cxGridDBTableView1DblClick();
    void dsFluxoDataChange();
    // The opening balance: the sum of every account's balance.
    platform::base::Currency SaldoAbertura() const;
    // The opening balances of the report: the accounts with a positive balance.
    QVector<TSaldoAberturaFluxo> SaldosRelatorio() const;

    platform::db::MemoryTable qryContas;
    platform::db::MemoryTable qryGrafico;
    platform::db::MemoryTable qryFluxo;
    platform::ui::TGradeDados* gridContas = nullptr;
    platform::ui::TGradeDados* gridFluxo = nullptr;
    QChartView* Grafico = nullptr;
    QPieSeries* SerieGrafico = nullptr;
    platform::ui::TEditorData* dtInicio = nullptr;
    platform::ui::TEditorData* dtFim = nullptr;
    QPushButton* btProcura = nullptr;
    QPushButton* btConfirma = nullptr;

    // Where the drill-down and the report open (tests replace them).
    static void DefinirAberturas(
        std::function<void(QWidget*, const QDate&)> Detalhes,
        std::function<void(const QDate&, const QDate&, const QVector<TSaldoAberturaFluxo>&)>
            Relatorio);

private:
    void CarregarContas();
};

// "Detalhes por data": the receivables and payables due on one day, whatever their situation.
class TfrmCaixaFluxoDetalhes : public framework::TfrmBasicaBranco {
    Q_OBJECT
public:
    explicit TfrmCaixaFluxoDetalhes(QWidget* parent = nullptr);
    void FormShow();

    QDate FData;
    platform::db::MemoryTable qryReceber;
    platform::db::MemoryTable qryPagar;
    platform::ui::TGradeDados* gridReceber = nullptr;
    platform::ui::TGradeDados* gridPagar = nullptr;
};

// The printed flow: the company, the chart of the opening balances, one line per day with the
// running balance from their sum, the totals and the summary of the accounts.
class TdmRelatorioFluxoCaixa {
public:
    static platform::report::ReportDefinition Relatorio(const QImage& Grafico);
    framework::TRelatorioPtr Carregar(const TDadosRelatorioFluxo& Dados,
                                      const QVector<TSaldoAberturaFluxo>& SaldosAbertura) const;
    // The pie of the balances (labels and values), drawn for the report.
    static QImage DesenharGrafico(const QVector<TSaldoAberturaFluxo>& Saldos);
};

// The report's preview tab: no filters, generated at once with the period and balances it was
// opened with.
class TfrmPreviaFluxoCaixa : public framework::TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    explicit TfrmPreviaFluxoCaixa(QWidget* parent = nullptr);
    static void Exibir(const QDate& Inicio, const QDate& Fim,
                       const QVector<TSaldoAberturaFluxo>& Saldos);
    void Configurar(const QDate& Inicio, const QDate& Fim,
                    const QVector<TSaldoAberturaFluxo>& Saldos);
    void DefinirConsulta(std::shared_ptr<IConsultaRelatorioFluxo> Consulta);

protected:
    bool PossuiFiltros() const override { return false; }
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    QDate FInicio, FFim;
    QVector<TSaldoAberturaFluxo> FSaldos;
    std::shared_ptr<IConsultaRelatorioFluxo> FConsulta;
    TdmRelatorioFluxoCaixa FRelatorio;
};

}  // namespace finance
