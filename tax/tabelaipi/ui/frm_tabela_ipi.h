/*
 * Declares the editor tab, which turns an IPI record into widgets and back, and the list tab,
 * which owns the connection and the CST types the editors are filled from.
 */
#pragma once

#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "framework/forms/ui/frm_basica_manutencao.h"
#include "platform/db/memory_table.h"
#include "tax/tabelaipi/core/tabela_ipi.h"

#include <memory>

class QComboBox;
class QDoubleSpinBox;
class QLineEdit;

namespace platform::db {
class Connection;
}

namespace tax {

class TfrmTabelaIPICadastroAba : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmTabelaIPICadastroAba(QWidget* parent = nullptr);
    void Abrir(const TRegistroTabelaIPI& Registro, const platform::db::MemoryTable& TiposIPI);
    TRegistroTabelaIPI Ler() const;

    // The widgets belong to their Qt parent; these pointers only give access to them.
    QLineEdit* edCodigo = nullptr;
    QLineEdit* edDescricao = nullptr;
    QComboBox* cbCST = nullptr;
    QDoubleSpinBox* edBaseCalculo = nullptr;
    QDoubleSpinBox* edAliquota = nullptr;
};

class TfrmTabelaIPIManutencaoAba : public framework::TfrmBasicaManutencao {
    Q_OBJECT
public:
    explicit TfrmTabelaIPIManutencaoAba(QWidget* parent = nullptr);
    // Defined in the source file, where Connection is a complete type, as deleting through the
    // unique_ptr requires.
    ~TfrmTabelaIPIManutencaoAba() override;
    void Abrir(framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar) override;
    static TfrmTabelaIPIManutencaoAba* AbrirPeloMenu(QWidget* AOwner);

    // Shared by the editors opened from this tab, which fill their CST combo from it.
    platform::db::MemoryTable TiposIPI;

private:
    std::unique_ptr<platform::db::Connection> Conexao;
};

}  // namespace tax
