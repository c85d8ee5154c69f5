#pragma once

#include "finance/reports/store/conferencia_lancamentos.h"
#include "framework/forms/ui/frm_basica_relatorio_aba.h"

#include <memory>

class QGroupBox;
class QRadioButton;

namespace platform::ui {
class TEditorData;
}

namespace finance {

// "relEntradas" and "relSaidas" (portrait, DBLancamentos: a group per day with its cash,
// credit and general lines) and "relECF" (landscape, DBLancamentosECF), over DBEmpresa.
class TdmRelatorioConferenciaLancamentos {
public:
    static platform::report::ReportDefinition Notas(bool Saidas);
    static platform::report::ReportDefinition ECF();
    framework::TRelatorioPtr Carregar(const TDadosConferenciaLancamentos& Dados,
                                      TTipoConferenciaLancamentos Tipo,
                                      const QString& Titulo) const;
};

// "Conferência de Lançamentos" (menu btnRelConferenciaLancamento): the fiscal entries of a
// period before the bookkeeping files.
class TfrmRelConferenciaLancamento : public framework::TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    explicit TfrmRelConferenciaLancamento(QWidget* parent = nullptr);
    void DefinirConsulta(std::shared_ptr<IConsultaConferenciaLancamentos> Consulta);
    void AtualizarTributacao();
    TTipoConferenciaLancamentos Tipo() const;

    platform::ui::TEditorData* edDataIni = nullptr;
    platform::ui::TEditorData* edDataFim = nullptr;
    QGroupBox* edtTipoLancamento = nullptr;
    QRadioButton* rbTipo[3] = {};
    QGroupBox* edtTributacaoEntrada = nullptr;
    QRadioButton* rbEntradaServico = nullptr;
    QGroupBox* edtTributacaoSaida = nullptr;
    QRadioButton* rbSaidaServico = nullptr;

protected:
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    std::shared_ptr<IConsultaConferenciaLancamentos> FConsulta;
    TdmRelatorioConferenciaLancamentos FRelatorio;
};

}  // namespace finance
