#pragma once

#include "framework/forms/ui/frm_basico.h"
#include "tools/utilities/labels/store/bd_etiqueta.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace platform::ui {
class TEditorData;
class TGradeDados;
}  // namespace platform::ui

namespace tools::labels {

class TModeloEtiquetas;

// The product search of the label list: by description, barcode or code (the text searched
// on Enter) or by change date; "Adicionar [F12]" (or a double click) adds the focused product
// with quantity 1 and the window stays open until "Terminar [Esc]".
class TfrmProdutoAdicionar : public framework::TfrmBasicaBranco {
    Q_OBJECT
public:
    TfrmProdutoAdicionar(TBD& bd, TModeloEtiquetas& etiquetas, QWidget* parent = nullptr);
    ~TfrmProdutoAdicionar() override;

    QGroupBox* gbProcurar = nullptr;
    QTabWidget* cxPageControl1 = nullptr;
    QLineEdit* edtPesquisa = nullptr;
    QLabel* lblDica = nullptr;
    platform::ui::TEditorData* edtData = nullptr;
    platform::ui::TGradeDados* gridProdutos = nullptr;

    // Runs the search of the tab shown.
    void PesquisarProdutos();
    // The text of the first tab takes the focus.
    bool FocarCampos() override;

protected:
    bool FormKeyDown(QKeyEvent& tecla) override;
    void btConfirmaClick() override;
    void btCancelaClick() override;

private:
    void DtsProdutoUpdateData();

    TBD& FBD;
    TModeloEtiquetas& FEtiquetas;
    QString FTermoPesquisado;
};

}  // namespace tools::labels
