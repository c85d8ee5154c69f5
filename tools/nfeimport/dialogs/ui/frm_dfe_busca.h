#pragma once

#include "framework/forms/ui/frm_basico.h"
#include "platform/db/memory_table.h"
#include "tools/nfeimport/dialogs/store/documentos_recebidos.h"

class QLineEdit;

namespace platform::db {
class Connection;
}
namespace platform::ui {
class TGradeDados;
}

namespace tools::nfeimport {

namespace textos_dfe_busca {
inline const QString kTitulo = QStringLiteral("Documentos fiscais recebidos");
inline const QString kSelecionar = QStringLiteral("Selecionar");
inline const QString kDicaFiltro =
    QStringLiteral("Clique na coluna para adicionar um filtro personalizado");
inline const QString kDicaBusca = QStringLiteral("Digite o texto que deseja buscar...");
}  // namespace textos_dfe_busca

// The received documents the wizard may import: a read-only grid with a filter row and a find
// panel, newest NSU first; "Selecionar" hands the current document's XML back.
class TfrmDFeBusca : public framework::TfrmBasicaBranco {
    Q_OBJECT
public:
    explicit TfrmDFeBusca(platform::db::Connection& conexao, QWidget* parent = nullptr);

    // Shows the dialog modally and returns what the user chose.
    static TXML_Result BuscarDFe(platform::db::Connection& conexao, QWidget* parent = nullptr);

    const TXML_Result& Resultado() const { return FXML_String; }
    platform::ui::TGradeDados* Grade() const { return grade_; }
    QLineEdit* Busca() const { return busca_; }
    platform::db::MemoryTable& Documentos() { return documentos_; }

protected:
    void showEvent(QShowEvent* evento) override;
    void btConfirmaClick() override;
    void btCancelaClick() override;

private:
    void Buscar(const QString& texto);

    platform::db::Connection& conexao_;
    platform::db::MemoryTable documentos_;
    platform::ui::TGradeDados* grade_ = nullptr;
    QLineEdit* busca_ = nullptr;
    TXML_Result FXML_String;
    bool aberto_ = false;
};

}  // namespace tools::nfeimport
