#pragma once

#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "framework/forms/ui/frm_basica_manutencao.h"
#include "platform/db/memory_table.h"
#include "tax/tabelapiscofins/core/tabela_pis_cofins.h"

#include <memory>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;

namespace platform::db {
class Connection;
}

namespace tax {

// The register tab of a PIS or COFINS setting: the nature of revenue is open, required and
// filtered to the natures of the CST only for the CSTs that use one.
class TfrmTabelaPisCofinsCadastroAba : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmTabelaPisCofinsCadastroAba(QWidget* parent = nullptr);
    void Abrir(const TRegistroTabelaPisCofins& Registro, const platform::db::MemoryTable& TiposCST,
               const platform::db::MemoryTable& Naturezas);
    TRegistroTabelaPisCofins Ler() const;
    void CSTAlterado();
    void FiltrarNatureza();

    QLineEdit* edCodigo = nullptr;
    QLineEdit* edDescricao = nullptr;
    QComboBox* cbCST = nullptr;
    QLabel* lbNatureza = nullptr;
    QComboBox* cbNatureza = nullptr;
    QDoubleSpinBox* edBaseCalculo = nullptr;
    QDoubleSpinBox* edAliquota = nullptr;
    // The tab's own copy of the natures (ID, classification, description, CST list).
    platform::db::MemoryTable NaturezasFiltradas;

private:
    QString FCST;
};

// The PIS or the COFINS list, by the tax it is opened with.
class TfrmTabelaPisCofinsManutencaoAba : public framework::TfrmBasicaManutencao {
    Q_OBJECT
public:
    explicit TfrmTabelaPisCofinsManutencaoAba(QWidget* parent = nullptr);
    ~TfrmTabelaPisCofinsManutencaoAba() override;

    void Abrir(TTributoPisCofins Tributo, framework::TPermissoesCadastroSimples Permissoes,
               bool PodeExportar);
    void Abrir(framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar) override;
    // From the main menu: the item's rights, then the open-tab choice among the windows of the
    // same tax only.
    static TfrmTabelaPisCofinsManutencaoAba* AbrirPeloMenu(QWidget* AOwner, const QString& Menu,
                                                           TTributoPisCofins Tributo);
    TTributoPisCofins Tributo() const { return FTributo; }

    platform::db::MemoryTable TiposCST;
    platform::db::MemoryTable Naturezas;

private:
    TTributoPisCofins FTributo = TTributoPisCofins::tpcPis;
    std::unique_ptr<platform::db::Connection> Conexao;
};

}  // namespace tax
