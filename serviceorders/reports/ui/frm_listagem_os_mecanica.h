#pragma once

#include "framework/forms/ui/frm_basica_relatorio_aba.h"
#include "serviceorders/reports/ui/relatorios_listagem_os_mecanica.h"

#include <memory>

class QButtonGroup;
class QCheckBox;

namespace platform::ui {
class TEditorData;
}
namespace registrations {
class TLookupCodigo;
}

namespace serviceorders {

// "Listagem de OS mecânicas": the period (the current month at first) of the entry, delivery or
// closing date, the situation, the customer and the mechanic (Esc clears either), and the item
// types to detail under "Detalhar itens" (none: the plain listing).
class TfrmListagemOSMecanica : public framework::TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    explicit TfrmListagemOSMecanica(QWidget* parent = nullptr,
                                    const QString& Definicao = framework::kDefinicaoConexao);

    TFiltroListagemOSMecanica Filtro() const;

    platform::ui::TEditorData* edDataIni = nullptr;
    platform::ui::TEditorData* edDataFim = nullptr;
    QButtonGroup* edtPeriodo = nullptr;
    QButtonGroup* edtSituacao = nullptr;
    registrations::TLookupCodigo* cbCliente = nullptr;
    registrations::TLookupCodigo* cbMecanico = nullptr;
    QCheckBox* ckMercadoria = nullptr;
    QCheckBox* ckMercadoriaTerceiro = nullptr;
    QCheckBox* ckServico = nullptr;
    QCheckBox* ckServicoTerceiro = nullptr;

protected:
    framework::TRelatorioPtr CriarRelatorio() override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    std::unique_ptr<TConsultaListagemOSMecanicaFireDAC> FConsulta;
    TdmRelatoriosListagemOSMecanica FRelatorios;
};

}  // namespace serviceorders
