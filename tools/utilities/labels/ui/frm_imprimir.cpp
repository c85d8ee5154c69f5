#include "tools/utilities/labels/ui/frm_imprimir.h"

#include "framework/startup/core/config_ini.h"

#include <QLabel>
#include <QPushButton>

namespace tools::labels {

TfrmImprimir::TfrmImprimir(TBD& bd, framework::TConfigINI& config, QWidget* parent)
    : TfrmBasicaBranco(parent), FBD(bd), FConfig(config) {
    setObjectName(QStringLiteral("frmImprimir"));
    setWindowTitle(QStringLiteral("Imprimir"));
    lbDescTela->setText(QStringLiteral("Imprimir etiquetas"));
    btConfirma->setText(QStringLiteral("Imprimir [F12]"));
}

bool ImprimirEtiquetas(TBD& bd, framework::TConfigINI& config, QWidget* parent) {
    TfrmImprimir janela(bd, config, parent);
    return janela.exec() == QDialog::Accepted;
}

}  // namespace tools::labels
