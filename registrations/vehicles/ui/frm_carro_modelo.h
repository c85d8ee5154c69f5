#pragma once

#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "framework/forms/ui/frm_basica_manutencao.h"
#include "platform/db/memory_table.h"
#include "registrations/vehicles/core/carro_modelo.h"

#include <functional>
#include <memory>

class QLineEdit;

namespace framework {
class TfraAcoesSeletor;
}

namespace platform::db {
class Connection;
}

namespace registrations {

class TLookupCodigo;
class TPainelNavegacao;

// The tab of one vehicle model: its number (given on saving), name and brand (chosen only
// while the model is new).
class TfrmCarroModeloCadastroAba : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmCarroModeloCadastroAba(QWidget* parent = nullptr);

    QLineEdit* edCodigo = nullptr;
    QLineEdit* edDescricao = nullptr;
    TLookupCodigo* cbMarca = nullptr;  // "Marca do veículo"
    framework::TfraAcoesSeletor* AcoesMarca = nullptr;

    void Abrir(const TRegistroCarroModelo& Registro, const platform::db::MemoryTable& Origem,
               std::function<void()> RecarregarMarcas);
    TRegistroCarroModelo Ler() const;

    void AtualizarAoAtivarAba() override;

private:
    void AtualizarAcoesMarca();

    const platform::db::MemoryTable* FOrigem = nullptr;
    std::function<void()> FRecarregarMarcas;
};

// "Modelos de Veículo": the models of the brand selected on the left.
class TfrmCarroModeloManutencaoAba : public framework::TfrmBasicaManutencao {
    Q_OBJECT
public:
    explicit TfrmCarroModeloManutencaoAba(QWidget* parent = nullptr);
    ~TfrmCarroModeloManutencaoAba() override;
    void Abrir(framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar) override;
    static TfrmCarroModeloManutencaoAba* AbrirPeloMenu(QWidget* AOwner);
    // Nothing without a brand; otherwise the register on the brand's model (a new model of
    // the brand when Modelo is 0), the brand reloaded and selected.
    static TfrmCarroModeloManutencaoAba* AbrirPeloSeletor(QWidget* Janela, int Marca, int Modelo);

    TPainelNavegacao* Marcas = nullptr;
    int MarcaSelecionada() const;
    void RecarregarMarcas();

protected:
    bool RegistroNoPeriodo(const platform::db::MemoryRow& Linha) const override;

private:
    void MarcaAlterada();
    std::unique_ptr<platform::db::Connection> Conexao;
};

}  // namespace registrations
