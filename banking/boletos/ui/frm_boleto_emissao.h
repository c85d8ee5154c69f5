#pragma once

#include <functional>

#include "banking/boletos/store/titulos_emissao.h"
#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "platform/db/memory_table.h"

class QPushButton;
class QTabWidget;

namespace platform::ui {
class TGradeDados;
}

namespace banking {

class TBoleto;
class TPainelPesquisaBoleto;

// "Emissão de Boletos": slips of chosen open receivables without a remittance. The user
// filters the open receivables by date and customer, ticks titles ("Emite") and previews
// their slips for the amount due today. Nothing is written. An edit tab of the receivables
// list: "Fechar" only, no confirmation.
class TfrmBoletoEmissao : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    TfrmBoletoEmissao(TValorAtualizadoTitulo ValorAtualizado, QWidget* parent = nullptr);
    ~TfrmBoletoEmissao() override;

    TPainelPesquisaBoleto* pnPesquisa = nullptr;
    QTabWidget* pgTitulos = nullptr;
    platform::ui::TGradeDados* gridTitulos = nullptr;
    QPushButton* btMarcaTudo = nullptr;
    QPushButton* btVisualizar = nullptr;

    platform::db::MemoryTable& DBTitulos() { return FTitulos; }
    // Runs on each private data module right after it was made (tests print to a file).
    std::function<void(TBoleto&)> PrepararBoleto;

    // "Mostrar Dados", "Marca Tudo" and "Visualizar"; errors are raised.
    void btProcuraClick();
    void btMarcaTudoClick();
    void btVisualizarClick();

    bool FocarCampos() override;

private:
    // An action of the tab: its error shown through the message service.
    void Executar(const std::function<void()>& Acao);

    TValorAtualizadoTitulo FValorAtualizado;
    platform::db::MemoryTable FClientes;
    platform::db::MemoryTable FTitulos;
};

}  // namespace banking
