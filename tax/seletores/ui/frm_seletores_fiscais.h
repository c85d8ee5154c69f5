#pragma once

#include "framework/forms/ui/frm_basica_busca.h"
#include "framework/forms/ui/frm_basica_seletor.h"
#include "platform/db/connection.h"
#include "platform/db/memory_table.h"

#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace tax {

// "Códigos NCM": the NCM tree of a section, with only the branches that lead to a code of the
// IBPT table; a chapter or a full code found in the IBPT table may be chosen.
class TfrmNCMBusca : public framework::TfrmBasicaSeletor {
    Q_OBJECT
public:
    explicit TfrmNCMBusca(QWidget* parent = nullptr,
                          const QString& Definicao = QStringLiteral("DtmConn_Firebird"));
    ~TfrmNCMBusca() override;

    // Shows the dialog modally: the chosen code, empty when nothing was chosen.
    static QString Buscar();

    QComboBox* cbSecao = nullptr;
    QTreeWidget* tvNCM = nullptr;
    QPushButton* btExpandirTudo = nullptr;
    QPushButton* btContrairTudo = nullptr;
    platform::db::MemoryTable Secoes;
    platform::db::MemoryTable Arvore;

    void SecaoChange();
    void AtualizarConfirma();

protected:
    void btConfirmaClick() override;

private:
    std::unique_ptr<platform::db::Connection> FConexao;
};

// "Procurar por código CEST...": the CEST list of the framework's pick-list dialog.
class TfrmCESTBusca : public framework::TfrmBasicaBusca {
    Q_OBJECT
public:
    explicit TfrmCESTBusca(QWidget* parent = nullptr);
    ~TfrmCESTBusca() override;

    // True with the chosen CEST (7 digits, no points) when the user confirmed; false when
    // cancelled or when the list could not be loaded (the error is shown).
    static bool Selecionar(QWidget* Owner, const QString& Definicao, QString& Codigo);

    // Loads the list on a connection of the definition; false (error shown) on a failure.
    bool Carregar(const QString& Definicao);

private:
    std::unique_ptr<platform::db::Connection> FConexao;
};

// "Classificação de serviço": the LC 116 service tree, filtered by description; only a subitem
// may be chosen. The return value is its code (1401 for 14.01).
class TfrmTipoServicoBusca : public framework::TfrmBasicaSeletor {
    Q_OBJECT
public:
    explicit TfrmTipoServicoBusca(QWidget* parent = nullptr,
                                  const QString& Definicao = QStringLiteral("DtmConn_Firebird"));
    ~TfrmTipoServicoBusca() override;

    QLineEdit* edFiltro = nullptr;
    QTreeWidget* tvServicos = nullptr;
    platform::db::MemoryTable Dados;

    void Carregar(const QString& Filtro);
    void AtualizarConfirma();
    // Draws groups navy and subitems blue (the importer's product screen), instead of groups
    // in bold; the rows shown are redrawn.
    void UsarCoresPorTipo();

protected:
    void btConfirmaClick() override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void Colorir();

    std::unique_ptr<platform::db::Connection> FConexao;
    bool FCoresPorTipo = false;
};

}  // namespace tax
