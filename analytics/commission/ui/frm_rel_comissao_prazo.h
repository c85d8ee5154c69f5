#pragma once

#include "analytics/commission/core/consultar_comissao_prazo.h"
#include "analytics/commission/core/consultar_comissoes.h"
#include "analytics/commission/ui/relatorios_comissao_prazo.h"
#include "framework/forms/ui/frm_basica_relatorio_aba.h"

#include <memory>

class QComboBox;

namespace platform::ui {
class TEditorData;
}

namespace analytics {

// "Comissão a Prazo" (menu "Comissão sobre Vendas a Prazo"): the sellers' commission on the
// term sales' instalments settled in the period. Settlement dates start as the current month,
// "Emissão a partir de" as 1 June 2023; the sellers are the active people who are not outside
// agents.
class TfrmRelComissaoPrazo : public framework::TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    explicit TfrmRelComissaoPrazo(QWidget* parent = nullptr,
                                  std::shared_ptr<IConsultaComissaoPrazo> Consulta = nullptr,
                                  std::shared_ptr<IConsultaComissoes> Operadores = nullptr);

    platform::ui::TEditorData* edDataIni = nullptr;
    platform::ui::TEditorData* edDataFim = nullptr;
    platform::ui::TEditorData* edEmissao = nullptr;
    QComboBox* edtTipoRelatorio = nullptr;
    QComboBox* cbVendedor = nullptr;  // an empty first line: every seller

    bool FocarCampos() override;

protected:
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    TdmRelatorioComissaoPrazo FRelatorios;
    std::shared_ptr<IConsultaComissaoPrazo> FConsulta;
};

}  // namespace analytics
