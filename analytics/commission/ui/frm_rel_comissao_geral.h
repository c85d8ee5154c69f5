#pragma once

#include "analytics/commission/core/consultar_comissoes.h"
#include "analytics/commission/ui/relatorios_comissoes.h"
#include "framework/forms/ui/frm_basica_relatorio_aba.h"

#include <memory>

class QComboBox;
class QLabel;

namespace platform::ui {
class TEditorData;
}

namespace analytics {

// "Comissões" (menu "Comissão  sobre Vendas"): the sales staff's commission of the period,
// synthetic or analytic, or an outside agent's over his finished orders and consignments.
// The period starts as the current month; the seller and agent lists are read on creation.
class TfrmRelComissaoGeral : public framework::TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    explicit TfrmRelComissaoGeral(QWidget* parent = nullptr,
                                  std::shared_ptr<IConsultaComissoes> Consulta = nullptr);

    platform::ui::TEditorData* edDataIni = nullptr;
    platform::ui::TEditorData* edDataFim = nullptr;
    QComboBox* edtTipoRelatorio = nullptr;
    QLabel* lbVendedor = nullptr;
    QComboBox* cbVendedor = nullptr;  // an empty first line: everybody
    QLabel* lbTerceiro = nullptr;
    QComboBox* cbTerceiro = nullptr;  // an empty first line: none chosen

    // Shows the agent's box for "Terceiros" and the seller's otherwise.
    void AlterarTipo();
    bool FocarCampos() override;

protected:
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    TdmRelatorioComissoes FRelatorios;
    std::shared_ptr<IConsultaComissoes> FConsulta;
};

}  // namespace analytics
