#pragma once

#include "framework/forms/ui/frm_basico.h"

class QCheckBox;
class QGroupBox;

namespace platform::db {
class CachedTable;
}

namespace purchasing {

// Which amounts of the entry enter the ICMS base: expenses, freight, IPI and insurance, bound
// to the header's flags ("S"/"N"), written back only when confirmed.
class TfrmNFEntradaICMS : public framework::TfrmBasicaBranco {
    Q_OBJECT
public:
    TfrmNFEntradaICMS(QWidget* AOwner, platform::db::CachedTable& Cabecalho);

    // Shows the window modally; true when confirmed (the header then holds the choices).
    static bool Editar(QWidget* AOwner, platform::db::CachedTable& Cabecalho);

    QGroupBox* grpComposicao = nullptr;
    QCheckBox* chkDespesas = nullptr;
    QCheckBox* chkFrete = nullptr;
    QCheckBox* chkIPI = nullptr;
    QCheckBox* chkSeguro = nullptr;

protected:
    void btConfirmaClick() override;

private:
    platform::db::CachedTable& FCabecalho;
};

}  // namespace purchasing
