#pragma once

#include "framework/forms/ui/frm_basico.h"
#include "tools/utilities/cargabal/core/carga_bal.h"
#include "tools/utilities/scaleload/store/bd_balanca.h"

#include <QStringList>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace platform::base {
class TIniFile;
}

namespace tools::scaleload {

// scaleload's window: the scale model, the nutrition box and the folder; "Gerar" stores the
// three [BALANCA] settings, checks the folder, asks, reads the products and writes the
// model's files with their progress.
class TfrmPrincipal : public framework::TfrmBasicaBranco {
    Q_OBJECT
public:
    TfrmPrincipal(TBD& bd, platform::base::TIniFile& config, QWidget* parent = nullptr);

    QGroupBox* rgpModelo = nullptr;
    QButtonGroup* grupoModelo = nullptr;
    QCheckBox* ckInfNutricional = nullptr;
    QLineEdit* edtLocalArquivo = nullptr;
    QPushButton* btnProcurarDiretorio = nullptr;
    QLabel* lblInformacao = nullptr;
    QProgressBar* Gauge1 = nullptr;

    cargabal::TFxCargaBal& FxCargaBal() { return FxCargaBal_; }
    // The folder browser: the chosen folder, empty when cancelled.
    std::function<QString(const QString& inicial)> EscolherPasta;

    // The model choice's captions, in index order.
    static QStringList Modelos();
    static cargabal::TFxCargaBalModelo ModeloDoIndice(int indice);

    void btnProcurarDiretorioClick();

protected:
    void btConfirmaClick() override;

private:
    void FxCargaBalProgresso(const QString& mensagem, int atual, int total);
    void Gerar();

    TBD& FBD;
    platform::base::TIniFile& FConfig;
    cargabal::TFxCargaBal FxCargaBal_;
};

}  // namespace tools::scaleload
