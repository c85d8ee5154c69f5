#pragma once

#include "framework/forms/ui/frm_basico.h"
#include "tools/utilities/labels/store/bd_etiqueta.h"

namespace framework {
class TConfigINI;
}

namespace tools::labels {

// The print dialog of the label list: "Imprimir etiquetas" with "Imprimir [F12]" and
// "Cancelar". It ends with OK when the labels were sent.
class TfrmImprimir : public framework::TfrmBasicaBranco {
    Q_OBJECT
public:
    TfrmImprimir(TBD& bd, framework::TConfigINI& config, QWidget* parent = nullptr);

private:
    TBD& FBD;
    framework::TConfigINI& FConfig;
};

// Opens the print dialog modally over the list; true when it ended with OK.
bool ImprimirEtiquetas(TBD& bd, framework::TConfigINI& config, QWidget* parent);

}  // namespace tools::labels
