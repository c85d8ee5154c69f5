#pragma once

#include "finance/cards/core/cadastros_cartao.h"
#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "framework/forms/ui/frm_basica_manutencao.h"

#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;

namespace platform::db {
class Connection;
}
namespace platform::ui {
class TGradeDados;
}
namespace registrations {
class TEditorMoeda;
class TGrupoOpcoes;
class TLookupCodigo;
}  // namespace registrations

namespace finance {

// ---- Cards ----

class TfrmCartaoCadastroAba : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmCartaoCadastroAba(QWidget* parent = nullptr);
    QLineEdit* edCodigo = nullptr;
    QLineEdit* edDescricao = nullptr;
    registrations::TLookupCodigo* edTerminal = nullptr;
    registrations::TLookupCodigo* edFinanceira = nullptr;
    registrations::TEditorMoeda* edTaxaAdministrativa = nullptr;
    registrations::TEditorMoeda* edMensalidade = nullptr;
    registrations::TEditorMoeda* edOutrasTaxas = nullptr;
    registrations::TGrupoOpcoes* rgTipo = nullptr;
    void Abrir(const TRegistroCartao& Registro, const platform::db::MemoryTable& Terminais,
               const platform::db::MemoryTable& Financeiras);
    TRegistroCartao Ler() const;
};

class TfrmCartaoRedePendente;

// "Cartões": the card registry, which also opens the link of the point of sale's pending
// networks.
class TfrmCartaoManutencaoAba : public framework::TfrmBasicaManutencao {
    Q_OBJECT
public:
    explicit TfrmCartaoManutencaoAba(QWidget* parent = nullptr);
    ~TfrmCartaoManutencaoAba() override;
    void Abrir(framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar) override;
    static TfrmCartaoManutencaoAba* AbrirPeloMenu(QWidget* AOwner);
    void CarregarCatalogos();
    // "Vincular rede do PDV": the pending networks' tab over the list.
    void VincularRede();

    platform::db::MemoryTable Terminais;
    platform::db::MemoryTable Financeiras;
    QAction* btnVincularRede = nullptr;
    TfrmCartaoRedePendente* FRedePendente = nullptr;

private:
    std::unique_ptr<platform::db::Connection> Conexao;
};

// ---- Terminals ----

class TfrmCartaoTerminalCadastroAba : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmCartaoTerminalCadastroAba(QWidget* parent = nullptr);
    QLineEdit* edCodigo = nullptr;
    QLineEdit* edDescricao = nullptr;
    registrations::TEditorMoeda* edValor = nullptr;
    void AbrirRegistro(const TDadosCartaoTerminal& Registro);
    TDadosCartaoTerminal Ler() const;
};

// "Terminais de Cartão".
class TfrmCartaoTerminalManutencaoAba : public framework::TfrmBasicaManutencao {
    Q_OBJECT
public:
    explicit TfrmCartaoTerminalManutencaoAba(QWidget* parent = nullptr);
    ~TfrmCartaoTerminalManutencaoAba() override;
    void Abrir(framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar) override;
    static TfrmCartaoTerminalManutencaoAba* AbrirPeloMenu(QWidget* AOwner);

private:
    std::unique_ptr<platform::db::Connection> Conexao;
};

// ---- Financial companies ----

class TfrmCartaoFinanceiraCadastroAba : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmCartaoFinanceiraCadastroAba(QWidget* parent = nullptr);
    QLineEdit* edCodigo = nullptr;
    QLineEdit* edRazaoSocial = nullptr;
    QLineEdit* edCNPJ = nullptr;
    QLineEdit* edIE = nullptr;
    QComboBox* edUF = nullptr;
    registrations::TLookupCodigo* edMunicipio = nullptr;
    QLineEdit* edEndereco = nullptr;
    QLineEdit* edNumero = nullptr;
    QLineEdit* edComplemento = nullptr;
    QLineEdit* edBairro = nullptr;
    void Abrir(const TRegistroCartaoFinanceira& Registro, const platform::db::MemoryTable& UFs,
               const platform::db::MemoryTable& Municipios);
    TRegistroCartaoFinanceira Ler() const;
    // The UF chosen: the city cleared, the cities of that UF offered (none without a UF).
    void UFAlterada();

    QString FSiglaUF;
    platform::db::MemoryTable MunicipiosFiltrados;

private:
    const platform::db::MemoryTable* FMunicipios = nullptr;
};

// "Financeiras de Cartão".
class TfrmCartaoFinanceiraManutencaoAba : public framework::TfrmBasicaManutencao {
    Q_OBJECT
public:
    explicit TfrmCartaoFinanceiraManutencaoAba(QWidget* parent = nullptr);
    ~TfrmCartaoFinanceiraManutencaoAba() override;
    void Abrir(framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar) override;
    static TfrmCartaoFinanceiraManutencaoAba* AbrirPeloMenu(QWidget* AOwner);

    platform::db::MemoryTable UFs;
    platform::db::MemoryTable Municipios;

private:
    std::unique_ptr<platform::db::Connection> Conexao;
};

// ---- Pending networks of the point of sale ----

// "Redes de pagamento pendentes": the pairs the point of sale could not link, and the link of
// the chosen one to a card.
class TfrmCartaoRedePendente : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmCartaoRedePendente(QWidget* parent = nullptr);
    void Abrir();
    void AtualizarPendencias();
    // The save command: links the current pair to the chosen card.
    void Vincular();

    platform::db::MemoryTable Pendencias;
    platform::db::MemoryTable Cartoes;
    platform::ui::TGradeDados* gridPendencias = nullptr;
    QComboBox* edCartao = nullptr;
    bool FVinculoIncerto = false;

private:
    void AtualizarVincular();
};

}  // namespace finance
