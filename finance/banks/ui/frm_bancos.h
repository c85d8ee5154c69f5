/*
 * Declares the bank and account registry windows, their editor tabs and the helper that fills a
 * pick list from a memory table. A window hands a record to its editor, and Ler gives the edited
 * record back for saving. The account window owns the catalogue tables of banks and natures, and
 * its editor only points at them. The editor can ask for a refill through the callback it receives
 * on opening.
 */
#pragma once

#include "finance/banks/core/banco.h"
#include "finance/banks/core/conta_bancaria.h"
#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "framework/forms/ui/frm_basica_manutencao.h"

#include <functional>
#include <memory>

class QComboBox;
class QLineEdit;
class QToolButton;

namespace platform::db {
// Being incomplete here, the type can sit in a unique_ptr only because the windows' destructors
// are defined in the source file, where it is complete.
class Connection;
}
namespace registrations {
class TGrupoOpcoes;
class TLookupCodigo;
}  // namespace registrations

namespace finance {

// Fills a pick list from two columns of a memory table (the empty choice first).
void PreencherLista(QComboBox& Lista, const platform::db::MemoryTable& Origem,
                    const QString& CampoCodigo, const QString& CampoTexto);

// The editor tab of one bank. Its fields are public, so tests can fill them directly.
class TfrmBancoCadastroAba : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmBancoCadastroAba(QWidget* parent = nullptr);
    QLineEdit* edCodigo = nullptr;
    QLineEdit* edDescricao = nullptr;
    QLineEdit* edApelido = nullptr;
    // Fills the tab; the code can be edited only when the record comes without one.
    void AbrirRegistro(const TDadosBanco& Registro);
    TDadosBanco Ler() const;
};

// "Bancos": the bank registry.
class TfrmBancoManutencaoAba : public framework::TfrmBasicaManutencao {
    Q_OBJECT
public:
    explicit TfrmBancoManutencaoAba(QWidget* parent = nullptr);
    ~TfrmBancoManutencaoAba() override;
    void Abrir(framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar) override;
    static TfrmBancoManutencaoAba* AbrirPeloMenu(QWidget* AOwner);

private:
    // Must outlive the registry control working on it, which the destructor drops first.
    std::unique_ptr<platform::db::Connection> Conexao;
};

// The editor tab of one account, with shortcuts into the bank registry. Abrir has to run before
// the lists hold anything.
class TfrmBancoContaCadastroAba : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmBancoContaCadastroAba(QWidget* parent = nullptr);
    QLineEdit* edCodigo = nullptr;
    registrations::TLookupCodigo* edBanco = nullptr;
    QToolButton* btBuscarBanco = nullptr;
    QToolButton* btEditarBanco = nullptr;
    QToolButton* btAdicionarBanco = nullptr;
    QLineEdit* edAgencia = nullptr;
    QLineEdit* edNumero = nullptr;
    QLineEdit* edTelefone = nullptr;
    QLineEdit* edGerente = nullptr;
    registrations::TLookupCodigo* edNatureza = nullptr;
    QToolButton* btBuscarNatureza = nullptr;
    registrations::TGrupoOpcoes* rgTipo = nullptr;

    // Both tables are borrowed and must stay alive, at the same address, as long as the tab.
    void Abrir(const TRegistroBancoConta& Registro, const platform::db::MemoryTable& Bancos,
               const platform::db::MemoryTable& Naturezas,
               std::function<void()> RecarregarCatalogos);
    TRegistroBancoConta Ler() const;
    // Back on the tab: the banks and natures are reloaded, the picked ones kept.
    void AtualizarAoAtivarAba() override;
    // Drops the list open; does nothing for a disabled or hidden one.
    void BuscarCatalogo(QComboBox* Lista);
    void AbrirCadastroCatalogo(bool Novo);
    // Called on opening, on each change of bank and after a reload, so the buttons match both the
    // rights and the choice.
    void AtualizarAcoesCatalogo();

    // The rights on the bank registry (the session user's by default; tests answer them).
    static void DefinirPermissoesCatalogo(
        std::function<bool(framework::TPermissoesCadastroSimples&)> Permissoes);

private:
    void CarregarCatalogos();
    // Null until Abrir, and never owned here.
    const platform::db::MemoryTable* FBancos = nullptr;
    const platform::db::MemoryTable* FNaturezas = nullptr;
    // Refills the borrowed tables; empty until Abrir, which makes activating the tab skip the
    // reload.
    std::function<void()> FRecarregarCatalogos;
};

// "Contas": the company's bank accounts with their current balance.
class TfrmBancoContaManutencaoAba : public framework::TfrmBasicaManutencao {
    Q_OBJECT
public:
    explicit TfrmBancoContaManutencaoAba(QWidget* parent = nullptr);
    ~TfrmBancoContaManutencaoAba() override;
    void Abrir(framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar) override;
    static TfrmBancoContaManutencaoAba* AbrirPeloMenu(QWidget* AOwner);
    // Valid only after Abrir has made the connection.
    void RecarregarCatalogos();
    static QString ExibirTipo(const QString& Tipo) { return ExibirTipoConta(Tipo); }

    // The catalogues behind the editors' pick lists, refilled in place so that pointers to them
    // stay good.
    platform::db::MemoryTable Bancos;
    platform::db::MemoryTable Naturezas;

private:
    std::unique_ptr<platform::db::Connection> Conexao;
};

}  // namespace finance
