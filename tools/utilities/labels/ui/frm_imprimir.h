#pragma once

#include "framework/forms/ui/frm_basico.h"
#include "tools/utilities/labels/core/impressora.h"
#include "tools/utilities/labels/store/bd_etiqueta.h"
#include "tools/utilities/labels/store/impressao_etiquetas.h"

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;

namespace framework {
class TConfigINI;
}

namespace tools::labels {

inline const QString kMensagemInformeImpressora =
    QStringLiteral("Informe em qual impressora deseja imprimir.");
inline const QString kMensagemInformeModelo =
    QStringLiteral("Informe o modelo da etiqueta que deseja imprimir.");
inline const QString kMensagemLeiauteNaoEncontrado =
    QString::fromUtf8("Arquivo de etiqueta para o modelo informado não encontrado.");

// The print dialog of the label list. Raw mode (the box unticked) sends the template of the
// model, filled per product, to a port of the device layer; report mode (ticked) fills the
// report layout of the model with one row per label and prints it on a system printer. The
// printer, the model and the mode are stored in [CODIGO_BARRA] whenever the dialog closes.
class TfrmImprimir : public framework::TfrmBasicaBranco {
    Q_OBJECT
public:
    TfrmImprimir(TBD& bd, framework::TConfigINI& config, TCongelarLista congelar = {},
                 QWidget* parent = nullptr);
    ~TfrmImprimir() override;

    QComboBox* cbxImpressora = nullptr;
    QComboBox* cbxModeloEtiqueta = nullptr;
    QCheckBox* ckTipoEmpressora = nullptr;

    // What the dialog works with; set before Iniciar (a test points them elsewhere).
    QString PastaModelos;
    std::function<std::shared_ptr<IImpressora>()> CriarImpressora;
    std::function<QStringList()> ImpressorasSistema;
    // Prints the report layout file on the system printer (the report engine by default).
    std::function<void(const QString& leiaute, const QString& impressora)> ImprimirRelatorio;

    // FormCreate: the mode from the settings, both lists, the stored printer and model.
    void Iniciar();

protected:
    void btConfirmaClick() override;
    void showEvent(QShowEvent* evento) override;

private:
    IImpressora& ObterImpressora();
    void CarregarModelos();
    void CarregarImpressoras();
    void Imprimir();
    void FormClose();

    TBD& FBD;
    framework::TConfigINI& FConfig;
    TCongelarLista FCongelar;
    std::shared_ptr<IImpressora> FImpressora;
    bool FIniciado = false;
};

// Opens the print dialog modally over the list; true when it ended with OK (the labels were
// sent or handed to the report engine).
bool ImprimirEtiquetas(TBD& bd, framework::TConfigINI& config, QWidget* parent,
                       const TCongelarLista& congelar = {});

}  // namespace tools::labels
