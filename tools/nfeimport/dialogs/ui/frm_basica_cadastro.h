#pragma once

#include "framework/forms/ui/frm_basico.h"

class QLabel;

namespace tools::nfeimport {

namespace textos_cadastro {
inline const QString kNovoCadastro = QStringLiteral(" [Novo Cadastro]");
inline const QString kAlteracao = QStringLiteral(" [Alteração]");
inline const QString kObrigatorios = QStringLiteral("* Campos obrigatórios");
}  // namespace textos_cadastro

// nfeimport's register dialog: the screen title with " [Novo Cadastro]" or " [Alteração]", the
// record's code, one data page and "* Campos obrigatórios". Confirmar saves the record: a
// failure keeps the dialog open with the error shown (an "OPERATION ABORTED" one silently);
// a save's key becomes the result; a new-record dialog that is not a quick register then
// offers a fresh record, any other closes with OK.
class TfrmBasicaCadastro : public framework::TfrmBasicaBranco {
    Q_OBJECT
public:
    TfrmBasicaCadastro(const QString& tituloTela, QWidget* parent, bool cadRapido, bool cadNovo,
                       const QVariant& chave = {});

    bool CadNovo() const { return FCadNovo; }
    bool CadRapido() const { return FCadRapido; }
    bool HouveCadastro() const { return FHouveCadastro; }
    QLabel* lbCodigo = nullptr;
    QLabel* lbObrigatorios = nullptr;
    QWidget* pgDados = nullptr;  // the data page: the descendants' controls go here

protected:
    // Writes the record shown and returns its key; raises on failure.
    virtual int Gravar() = 0;
    // Empties the controls for a new record.
    virtual void NovoRegistro() = 0;
    // After a successful save.
    virtual void AtualizarControles() {}

    void showEvent(QShowEvent* evento) override;
    void btConfirmaClick() override;

private:
    QString FTituloTela;
    bool FCadNovo = false;
    bool FCadRapido = false;
    QVariant FChave;  // kept as given
    bool FHouveCadastro = false;
    bool FMostrado = false;
};

}  // namespace tools::nfeimport
