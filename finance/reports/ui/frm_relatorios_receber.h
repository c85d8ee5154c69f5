#pragma once

#include "finance/reports/store/relatorios_receber.h"
#include "framework/forms/ui/frm_basica_relatorio_aba.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform::ui {
class TEditorData;
}

namespace finance {

// "RELAÇÃO DE BOLETOS EMITIDOS" over DBEmpresa and BDBoletosEmitidos.
class TdmRelatorioBoletosEmitidos {
public:
    static platform::report::ReportDefinition Relatorio();
    framework::TRelatorioPtr Carregar(const TDadosBoletosEmitidos& Dados,
                                      const QString& Titulo) const;
};

// "Relação de Boletos Emitidos": the titles whose bank slip was issued, by issue day and
// customer (the receivables window opens it under the rights of btnFinReceber).
class TfrmBoletoRelatorio : public framework::TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    explicit TfrmBoletoRelatorio(QWidget* parent = nullptr);
    void DefinirConsulta(std::shared_ptr<IConsultaBoletosEmitidos> Consulta);

    QCheckBox* ckPeriodo = nullptr;
    platform::ui::TEditorData* edDataIni = nullptr;
    platform::ui::TEditorData* edDataFim = nullptr;
    QComboBox* cbCliente = nullptr;

protected:
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    std::shared_ptr<IConsultaBoletosEmitidos> FConsulta;
    TdmRelatorioBoletosEmitidos FRelatorio;
};

// "RELATÓRIO TARIFA SOBRE TITULOS COMPENSADOS" over DBEmpresa and DBTarifaComp; its
// "Totalização" divides the total charges by the total quantity.
class TdmRelatorioTarifasTitulos {
public:
    static platform::report::ReportDefinition Relatorio();
    framework::TRelatorioPtr Carregar(const TDadosTarifasTitulos& Dados) const;
};

// "Tarifas de Títulos" (menu btnRelContaReceberTarifaComp).
class TfrmRelContaReceberTarifaComp : public framework::TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    explicit TfrmRelContaReceberTarifaComp(QWidget* parent = nullptr);
    void DefinirConsulta(std::shared_ptr<IConsultaTarifasTitulos> Consulta);

    platform::ui::TEditorData* edDataIni = nullptr;
    platform::ui::TEditorData* edDataFim = nullptr;

protected:
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    std::shared_ptr<IConsultaTarifasTitulos> FConsulta;
    TdmRelatorioTarifasTitulos FRelatorio;
};

// "Detalhado" (DBCONTARpagamento) and "Diario" (DBContarPagamentoDiario).
class TdmRelatoriosPagamentosReceber {
public:
    static platform::report::ReportDefinition Detalhado();
    static platform::report::ReportDefinition Diario();
    framework::TRelatorioPtr Carregar(const TDadosRelatorioPagamentosReceber& Dados, bool PorDia,
                                      const QString& Titulo) const;
};

// "Liquidações e Amortizações" (menu dxBarButton3): what came in for receivable titles.
class TfrmRelContaReceberPagamentos : public framework::TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    explicit TfrmRelContaReceberPagamentos(QWidget* parent = nullptr);
    // Where the payments are read (tests replace it); the availability label is read again.
    void DefinirConsulta(std::shared_ptr<IConsultaRelatorioPagamentosReceber> Consulta,
                         const QString& Definicao = {});
    void SelecionarCliente();
    void AtualizarAgrupamento();

    platform::ui::TEditorData* edDataIni = nullptr;
    platform::ui::TEditorData* edDataFim = nullptr;
    QCheckBox* ckTotalPorDia = nullptr;
    QLineEdit* edCliente = nullptr;
    QPushButton* btProcCliente = nullptr;
    QLabel* lbDisponibilidade = nullptr;

protected:
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    std::shared_ptr<IConsultaRelatorioPagamentosReceber> FConsulta;
    QString FDefinicao;
    TdmRelatoriosPagamentosReceber FRelatorio;
};

}  // namespace finance
