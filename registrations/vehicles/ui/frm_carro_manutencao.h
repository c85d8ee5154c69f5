#pragma once

#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "framework/forms/ui/frm_basica_manutencao.h"
#include "platform/db/memory_table.h"
#include "registrations/vehicles/core/carro.h"

#include <functional>
#include <memory>

class QLineEdit;
class QSpinBox;

namespace framework {
class TfraAcoesSeletor;
}

namespace platform::db {
class Connection;
}

namespace registrations {

class TLookupCodigo;
class TPainelNavegacao;

// The tab of one vehicle: plate, chassis, brand, model (among the brand's models), colour,
// fuel and years, with the buttons that open the brand, model and colour registers.
class TfrmCarroCadastroAba : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmCarroCadastroAba(QWidget* parent = nullptr);

    QLineEdit* edPlaca = nullptr;
    QLineEdit* edChassi = nullptr;
    TLookupCodigo* cbMarca = nullptr;
    TLookupCodigo* cbModelo = nullptr;
    TLookupCodigo* cbCor = nullptr;
    TLookupCodigo* cbCombustivel = nullptr;
    QSpinBox* edAnoFabricacao = nullptr;
    QSpinBox* edAnoModelo = nullptr;
    framework::TfraAcoesSeletor* AcoesMarca = nullptr;
    framework::TfraAcoesSeletor* AcoesModelo = nullptr;
    framework::TfraAcoesSeletor* AcoesCor = nullptr;
    // The list's models filtered by the chosen brand (what cbModelo offers).
    platform::db::MemoryTable ModelosFiltrados;

    // The catalogue tables stay the list's: a reload there shows here when the tab becomes
    // active again.
    void Abrir(const TRegistroCarro& Registro, const platform::db::MemoryTable& Marcas,
               const platform::db::MemoryTable& Modelos, const platform::db::MemoryTable& Cores,
               const platform::db::MemoryTable& Combustiveis, int MarcaInicial,
               std::function<void()> RecarregarCatalogos);
    TRegistroCarro Ler() const;
    int Marca() const { return FMarca; }

    void AtualizarAoAtivarAba() override;

private:
    void MarcaAlterada();
    void ModeloAlterado();
    void CarregarModelos();
    void Buscar(TLookupCodigo* Lista);

    const platform::db::MemoryTable* FMarcas = nullptr;
    const platform::db::MemoryTable* FModelos = nullptr;
    const platform::db::MemoryTable* FCores = nullptr;
    const platform::db::MemoryTable* FCombustiveis = nullptr;
    std::function<void()> FRecarregarCatalogos;
    int FMarca = 0;
    bool FAtualizandoCatalogos = false;
};

// "Veículos": the vehicles of the brand selected on the left.
class TfrmCarroManutencaoAba : public framework::TfrmBasicaManutencao {
    Q_OBJECT
public:
    explicit TfrmCarroManutencaoAba(QWidget* parent = nullptr);
    ~TfrmCarroManutencaoAba() override;
    void Abrir(framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar) override;
    static TfrmCarroManutencaoAba* AbrirPeloMenu(QWidget* AOwner);
    // Opens the register on the vehicle of the plate (a new one when empty) with its brand
    // selected, so that the vehicle is listed.
    static TfrmCarroManutencaoAba* AbrirPeloSeletor(QWidget* Janela, const QString& Placa);

    TPainelNavegacao* Marcas = nullptr;
    platform::db::MemoryTable Modelos;
    platform::db::MemoryTable Cores;
    platform::db::MemoryTable Combustiveis;

    // The code of the selected brand; 0 when none.
    int MarcaSelecionada() const;
    // Reloads brands, models, colours and fuels, keeping the selected brand.
    void RecarregarCatalogos();

protected:
    bool RegistroNoPeriodo(const platform::db::MemoryRow& Linha) const override;

private:
    void MarcaAlterada();
    std::unique_ptr<platform::db::Connection> Conexao;
};

}  // namespace registrations
