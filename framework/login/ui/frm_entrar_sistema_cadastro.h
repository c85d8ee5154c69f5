#pragma once

#include "framework/forms/ui/frm_basico.h"
#include "framework/login/core/empresas_entrada.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QToolButton;

namespace framework {

// The connection list window: the further databases of empresas.xml, with adding and
// removing. Closing it saves the list.
class TfrmEntrarSistemaCadastro : public TfrmBasicaBranco {
    Q_OBJECT
public:
    // The file defaults to empresas.xml in the program's folder.
    explicit TfrmEntrarSistemaCadastro(const QString& arquivoEmpresas = {},
                                       QWidget* parent = nullptr);

    QTableWidget* DBGrid1 = nullptr;
    QGroupBox* gbConfiguracao = nullptr;
    QLineEdit* edtDescricao = nullptr;
    QLineEdit* edtServidor = nullptr;
    QSpinBox* edtPorta = nullptr;
    QLineEdit* edtCaminho = nullptr;
    QToolButton* btnProcurar = nullptr;
    QPushButton* btnAdicionar = nullptr;
    QPushButton* btnRemover = nullptr;

    const TdmEmpresasEntrada& Empresas() const { return FEmpresas; }

    void btnAdicionarClick();
    void btnRemoverClick();
    void btnProcurarClick();

protected:
    void btCancelaClick() override;

private:
    void AtualizarGrade();

    TdmEmpresasEntrada FEmpresas;
};

}  // namespace framework
