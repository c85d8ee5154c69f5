/*
 * Declares registers that share the base's save cycle and differ in their controls, titles and the
 * store call made by Gravar. TfrmCadastroDescricao holds the single text field and leaves Gravar
 * pure, so its department and brand descendants add little more than that call. TfrmSecaoCadastro
 * derives straight from the base because it needs a department combo as well.
 */
#pragma once

#include "tools/nfeimport/dialogs/ui/frm_basica_cadastro.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace platform::db {
class Connection;
}

// The quick registers the product screen opens: a department or a brand (a description) and a
// section (a department, with a button registering a new one, and a description).
namespace tools::nfeimport {

namespace textos_cadastros_rapidos {
inline const QString kDepartamento = QStringLiteral("Cadastro de Departamento");
inline const QString kMarca = QStringLiteral("Cadastro de Marca");
inline const QString kSecao = QStringLiteral("Cadastro de Seção");
inline const QString kRotuloDescricao = QStringLiteral("Descrição *");
inline const QString kRotuloDepartamento = QStringLiteral("Departamento *");
inline const QString kNovoDepartamento =
    QStringLiteral("Clique para cadastrar um novo departamento");
}  // namespace textos_cadastros_rapidos

// A register of one description.
class TfrmCadastroDescricao : public TfrmBasicaCadastro {
    Q_OBJECT
public:
    // Created in the constructor and owned by pgDados through Qt's parent link, so nobody else
    // deletes it.
    QLineEdit* edDescricao = nullptr;

protected:
    // Protected, as the class is still abstract and only serves descendants.
    TfrmCadastroDescricao(const QString& titulo, platform::db::Connection& conexao, QWidget* parent,
                          bool cadRapido, bool cadNovo);
    void NovoRegistro() override;

    // Held by reference: the connection has to outlive the dialog.
    platform::db::Connection& conexao_;
};

class TfrmDepartamentoCadastro : public TfrmCadastroDescricao {
    Q_OBJECT
public:
    TfrmDepartamentoCadastro(platform::db::Connection& conexao, QWidget* parent, bool cadRapido,
                             bool cadNovo);

protected:
    int Gravar() override;
};

class TfrmMarcaCadastro : public TfrmCadastroDescricao {
    Q_OBJECT
public:
    TfrmMarcaCadastro(platform::db::Connection& conexao, QWidget* parent, bool cadRapido,
                      bool cadNovo);

protected:
    int Gravar() override;
};

class TfrmSecaoCadastro : public TfrmBasicaCadastro {
    Q_OBJECT
public:
    // A departamento above 0 is preselected if the list has it; 0 opens the dialog with none
    // chosen.
    TfrmSecaoCadastro(platform::db::Connection& conexao, QWidget* parent, bool cadRapido,
                      bool cadNovo, int departamento = 0);

    QComboBox* cbDepartamento = nullptr;
    QPushButton* btNovoDepartamento = nullptr;
    QLineEdit* edDescricao = nullptr;
    // The department chosen (0: none).
    int Departamento() const;
    // An id missing from the list clears the choice.
    void SelecionarDepartamento(int departamento);

protected:
    int Gravar() override;
    void NovoRegistro() override;
    void showEvent(QShowEvent* evento) override;

private:
    // Refills the combo from the database; callers select a department afterwards.
    void CarregarDepartamentos();
    void NovoDepartamento();

    platform::db::Connection& conexao_;
};

}  // namespace tools::nfeimport
