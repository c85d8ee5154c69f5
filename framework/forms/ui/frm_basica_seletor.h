#pragma once

#include "framework/forms/ui/frm_basico.h"

class QAbstractButton;

namespace framework {

// The base of the modal pick dialogs: a dialog with the system menu only and flat buttons.
class TfrmBasicaSeletor : public TfrmBasicaBranco {
    Q_OBJECT
public:
    explicit TfrmBasicaSeletor(QWidget* parent = nullptr);

    // Shows a drop-down panel under the button: the panel's right edge at the button's
    // bottom-right corner (in the panel parent's coordinates), its left never below 2, its
    // top at that corner; the panel is raised and shown.
    static void MostrarPainelFiltros(QWidget* Painel, QAbstractButton* Botao);

protected:
    void showEvent(QShowEvent* evento) override;
};

}  // namespace framework
