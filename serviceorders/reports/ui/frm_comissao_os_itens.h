#pragma once

#include "framework/forms/ui/frm_basica_relatorio_aba.h"
#include "framework/session/store/usuario.h"
#include "framework/startup/store/dtm_conn.h"
#include "serviceorders/reports/core/comissao_os.h"

class QComboBox;

namespace platform::ui {
class TEditorData;
}

namespace serviceorders {

// The commission layouts: relItens (A4 landscape, a group per person with its sums and
// "TOTAL GERAL R$") and relTotal (A4 portrait, one line per person with the sums).
class TdmRelatorioComissaoOSItens {
public:
    static platform::report::ReportDefinition relItens();
    static platform::report::ReportDefinition relTotal();
    framework::TRelatorioPtr Carregar(const TDadosComissaoOS& Dados, const QString& Titulo,
                                      bool TotalPorTecnico);
};

// "Comissão de OS por Item" (or, per person, "Comissão total de ordem de serviço"): the current
// month, the incidence and an optional technician.
class TfrmComissaoOSItens : public framework::TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    explicit TfrmComissaoOSItens(QWidget* parent = nullptr,
                                 const QString& Definicao = framework::kDefinicaoConexao);
    // Opens the form asked under the right of "btnOrdemServicos"; an open tab counts only when
    // it shows the same form. The tab, or null.
    static TfrmComissaoOSItens* AbrirComissao(QWidget* Dono, const framework::TUsuario& Usuario,
                                              bool TotalPorTecnico);
    static TfrmComissaoOSItens* AbrirTotal(QWidget* Dono, const framework::TUsuario& Usuario);
    void DefinirTotalPorTecnico(bool Valor);
    bool TotalPorTecnico() const { return FTotalPorTecnico; }
    TFiltroComissaoOS Filtro() const;
    QString Titulo() const;

    platform::ui::TEditorData* edDataIni = nullptr;
    platform::ui::TEditorData* edDataFim = nullptr;
    QComboBox* edtTipoRelatorio = nullptr;
    QComboBox* cbTecnico = nullptr;

protected:
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    QString FDefinicao;
    bool FTotalPorTecnico = false;
    TdmRelatorioComissaoOSItens FRelatorio;
};

}  // namespace serviceorders
