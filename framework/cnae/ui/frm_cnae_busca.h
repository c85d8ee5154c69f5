#pragma once

#include "framework/forms/ui/frm_basico.h"

#include <QtGlobal>
#include <memory>

class QGroupBox;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace platform::db {
class Connection;
class Query;
}  // namespace platform::db

namespace framework {

// Modal search of the CNAE: the tree of divisions and subclasses, filtered by description;
// confirming a subclass (a leaf) leaves its code in Retorno().
class TfrmCNAEBusca : public TfrmBasicaBranco {
    Q_OBJECT
public:
    // Item data of the tree's rows.
    static constexpr int kPapelCodigo = Qt::UserRole;
    static constexpr int kPapelImagem = Qt::UserRole + 1;

    explicit TfrmCNAEBusca(QWidget* parent = nullptr);
    ~TfrmCNAEBusca() override;

    QGroupBox* gbFiltro = nullptr;
    QLineEdit* edtDescricao = nullptr;
    QTreeWidget* trvCNAE = nullptr;

protected:
    void btConfirmaClick() override;

private:
    void edtDescricaoPropertiesChange();
    void trvCNAESelectionChanged();
    void trvCNAEDblClick(QTreeWidgetItem* item);
    void CarregarArvore();
    void FecharConsulta();
    bool FolhaAtual() const;

    std::unique_ptr<platform::db::Connection> FConexao;
    std::unique_ptr<platform::db::Query> qryCNAE;
};

// Opens the CNAE search over the parent and returns the chosen code; 0 when the user closed it
// without confirming.
qint64 PesquisarCNAE(QWidget* parent = nullptr);

}  // namespace framework
