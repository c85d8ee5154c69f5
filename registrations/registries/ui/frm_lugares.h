#pragma once

#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "framework/forms/ui/frm_basica_manutencao.h"
#include "registrations/registries/core/cidade.h"
#include "registrations/registries/core/uf.h"

#include <memory>

class QLineEdit;

namespace platform::db {
class Connection;
}

namespace registrations {

class TEditorMoeda;
class TLookupCodigo;
class TPainelNavegacao;

// A state: letters and IBGE code read only, the name and the three rates.
class TfrmUFCadastroAba : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmUFCadastroAba(QWidget* parent = nullptr);

    QLineEdit* edCodigo = nullptr;
    QLineEdit* edDescricao = nullptr;
    QLineEdit* edIBGE = nullptr;
    TEditorMoeda* edICMSInterestadual = nullptr;
    TEditorMoeda* edICMSInterno = nullptr;
    TEditorMoeda* edFCP = nullptr;

    void AbrirRegistro(const TRegistroUF& Registro);
    TRegistroUF Ler() const;
};

// The states: edited only (no "Novo", no "Excluir").
class TfrmUFManutencaoAba : public framework::TfrmBasicaManutencao {
    Q_OBJECT
public:
    explicit TfrmUFManutencaoAba(QWidget* parent = nullptr);
    ~TfrmUFManutencaoAba() override;
    void Abrir(framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar) override;
    static TfrmUFManutencaoAba* AbrirPeloMenu(QWidget* AOwner);

private:
    std::unique_ptr<platform::db::Connection> Conexao;
};

// A city: IBGE code and name typed, the state and the country chosen from the lists of the
// list tab.
class TfrmCidadeCadastroAba : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmCidadeCadastroAba(QWidget* parent = nullptr);

    QLineEdit* edCodigo = nullptr;
    QLineEdit* edDescricao = nullptr;
    TLookupCodigo* cbUF = nullptr;
    TLookupCodigo* cbPais = nullptr;

    void Abrir(const TRegistroCidade& Registro, const platform::db::MemoryTable& OrigemUFs,
               const platform::db::MemoryTable& OrigemPaises);
    // The code trimmed (a number rewritten without leading zeros), the state letters and
    // the country's code (0 when none).
    TRegistroCidade Ler() const;
};

// The cities of the state selected on the left.
class TfrmCidadeManutencaoAba : public framework::TfrmBasicaManutencao {
    Q_OBJECT
public:
    explicit TfrmCidadeManutencaoAba(QWidget* parent = nullptr);
    ~TfrmCidadeManutencaoAba() override;
    void Abrir(framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar) override;
    static TfrmCidadeManutencaoAba* AbrirPeloMenu(QWidget* AOwner);

    TPainelNavegacao* UFs = nullptr;
    platform::db::MemoryTable Paises;
    // The letters of the selected state; empty when none.
    QString UFSelecionada() const;

protected:
    bool RegistroNoPeriodo(const platform::db::MemoryRow& Linha) const override;

private:
    void AntesAtualizar();
    void UFAlterado();
    std::unique_ptr<platform::db::Connection> Conexao;
};

}  // namespace registrations
