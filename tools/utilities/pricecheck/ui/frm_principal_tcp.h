#pragma once

#include "framework/forms/ui/frm_basico.h"
#include "tools/utilities/pricecheck/store/bd_tcp.h"

#include <QElapsedTimer>

class QGroupBox;
class QProgressBar;
class QPushButton;

namespace framework {
class TConfigINI;
}

namespace tools::pricecheck {

// pricecheck's window: "Gerar arquivo [f12]" checks the [TERMINAL_CONSULTA] settings and
// writes the terminal file with its progress; "Cancelar [Esc]" stops a run (the old file
// stays) and closes; "Configurar" opens the settings.
class TfrmPrincipal : public framework::TfrmBasicaBranco {
    Q_OBJECT
public:
    TfrmPrincipal(TBD& bd, framework::TConfigINI& config, QWidget* parent = nullptr);

    QGroupBox* gbAndamento = nullptr;
    QProgressBar* pgbTotal = nullptr;
    QPushButton* btnConfigurar = nullptr;

    // Opens the settings window (a test replaces it).
    std::function<void()> AbrirConfiguracao;

    void btnConfigurarClick();

protected:
    void btConfirmaClick() override;
    void btCancelaClick() override;

private:
    bool Progresso(int registro, int total);

    TBD& FBD;
    framework::TConfigINI& FConfig;
    bool FGerando = false;
    bool FCancelar = false;
    QElapsedTimer FPintura;
    QElapsedTimer FEventos;
};

}  // namespace tools::pricecheck
