#pragma once

#include "framework/forms/ui/frm_basico.h"

#include <functional>

class QComboBox;
class QLineEdit;
class QToolButton;

namespace framework {
class TConfigINITCP;
}

namespace tools::pricecheck {

// The [TERMINAL_CONSULTA] settings: folder, terminal model, file name and separator, stored
// as typed after the checks and a question.
class TfrmConfig : public framework::TfrmBasicaBranco {
    Q_OBJECT
public:
    explicit TfrmConfig(framework::TConfigINITCP& tcp, QWidget* parent = nullptr);

    QLineEdit* edtCaminhoArquivo = nullptr;
    QToolButton* btnProcurar = nullptr;
    QComboBox* cbxModelo = nullptr;
    QLineEdit* edtNomeArquivo = nullptr;
    QLineEdit* edtSeparador = nullptr;

    // The folder choice: the chosen folder, empty when cancelled (a test replaces it).
    std::function<QString()> EscolherPasta;

    void edtCaminhoArquivoPropertiesButtonClick();

protected:
    void btConfirmaClick() override;

private:
    framework::TConfigINITCP& FTCP;
};

}  // namespace tools::pricecheck
