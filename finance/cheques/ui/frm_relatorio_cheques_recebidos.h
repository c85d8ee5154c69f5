#pragma once

#include "finance/cheques/store/relatorio_cheques.h"
#include "framework/forms/ui/frm_basica_relatorio_aba.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace platform::ui {
class TEditorData;
}

namespace finance {

inline const QString kMenuRelatorioCheques = QStringLiteral("btnRelChequeRecebido");

// The two layouts of "Cheques Recebidos": the plain list with its grand total, and the
// analytic one grouped by customer and posting nature with their subtotals.
class TdmRelatorioChequesRecebidos {
public:
    static platform::report::ReportDefinition relChequesRecebidos();
    static platform::report::ReportDefinition relChequesRecebidosAnalitico();
    framework::TRelatorioPtr Carregar(const TDadosRelatorioCheques& Dados, const QString& Titulo,
                                      bool Analitico) const;
};

// "Cheques Recebidos": the report tab with its filter panel.
class TfrmRelatorioChequesRecebidos : public framework::TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    explicit TfrmRelatorioChequesRecebidos(QWidget* parent = nullptr);
    void DefinirConsulta(std::shared_ptr<IConsultaRelatorioCheques> Consulta);
    void BuscarCliente();
    // The filter and title of the panel (the customer looked up).
    TFiltroRelatorioCheques LerFiltro(QString& Titulo);

    platform::ui::TEditorData* edInicio = nullptr;
    platform::ui::TEditorData* edFim = nullptr;
    QComboBox* cbTipoData = nullptr;
    QComboBox* cbSituacao = nullptr;
    QComboBox* cbOrdem = nullptr;
    QLineEdit* edCliente = nullptr;
    QPushButton* btBuscar = nullptr;
    QCheckBox* ckAnalitico = nullptr;

protected:
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    std::shared_ptr<IConsultaRelatorioCheques> FConsulta;
    TdmRelatorioChequesRecebidos FRelatorios;
};

}  // namespace finance
