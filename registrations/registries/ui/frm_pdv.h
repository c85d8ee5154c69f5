/*
 * Declares the Qt tabs of the point-of-sale registries: payment methods, instalment plans,
 * operators, waiters and ledger accounts have an edit tab and a list tab. A record enters an edit
 * tab through Abrir or AbrirRegistro, which fill the widgets, and Ler builds a record back from
 * them. The list tabs share a base that owns the database connection, and two of them also hold
 * the lookup tables their edit tabs need. The widgets are public, so callers can set fields
 * directly before confirming.
 */
#pragma once

#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "framework/forms/ui/frm_basica_manutencao.h"
#include "registrations/registries/core/conta_contabil.h"
#include "registrations/registries/core/finalizadora.h"
#include "registrations/registries/core/operador.h"
#include "registrations/registries/core/parcelamento.h"

#include <QVector>
#include <memory>

class QCheckBox;
class QLineEdit;
class QSpinBox;

namespace platform::db {
class Connection;
}

namespace registrations {

// Only pointers to these editors appear below, so a forward declaration is enough; code that calls
// their methods must include editores_registro.h.
class TCampoSenhaGuardada;
class TEditorMoeda;
class TGrupoOpcoes;
class TLookupCodigo;

// A list tab of the point-of-sale registries: its own connection, the rows of the registry.
class TfrmListaRegistroPDV : public framework::TfrmBasicaManutencao {
    Q_OBJECT
public:
    explicit TfrmListaRegistroPDV(QWidget* parent);
    // Needs its body where Connection is a complete type, because unique_ptr cannot delete a type
    // that is only declared.
    ~TfrmListaRegistroPDV() override;

protected:
    platform::db::Connection& AbrirConexao();
    // Owned by the tab and destroyed with it, so nothing that keeps a reference to this connection
    // may outlive the tab.
    std::unique_ptr<platform::db::Connection> Conexao;
};

class TfrmFinalizadoraCadastroAba : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmFinalizadoraCadastroAba(QWidget* parent = nullptr);
    QLineEdit* edCodigo = nullptr;
    QLineEdit* edDescricao = nullptr;
    TEditorMoeda* edTrocoMaximo = nullptr;
    TGrupoOpcoes* rgTipo = nullptr;  // "Tipo de finalizadora *"
    QVector<QCheckBox*> chkOpcoes;   // in the order of the options
    TLookupCodigo* cbNatureza = nullptr;
    TLookupCodigo* cbPagamentoNFCe = nullptr;
    // The enum value is the index into chkOpcoes, so the boxes must be appended in enum order with
    // no gaps. An option added to the enum without its box shifts later lookups or runs past the
    // end, which at() does not allow.
    QCheckBox* Opcao(TOpcaoFinalizadora O) const { return chkOpcoes.at(static_cast<int>(O)); }

    void Abrir(const TRegistroFinalizadora& Registro, const platform::db::MemoryTable& Naturezas,
               const platform::db::MemoryTable& NFCe);
    // Const and by value: reading leaves the widgets as they are, so a refused confirmation can be
    // corrected and read again.
    TRegistroFinalizadora Ler() const;
    // "Integrar financeiro" enabled for the kinds "2", "3" and "5"; its check stays.
    void TipoAlterado();
};

class TfrmFinalizadoraManutencaoAba : public TfrmListaRegistroPDV {
    Q_OBJECT
public:
    explicit TfrmFinalizadoraManutencaoAba(QWidget* parent = nullptr);
    void Abrir(framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar) override;
    static TfrmFinalizadoraManutencaoAba* AbrirPeloMenu(QWidget* AOwner);
    // This table and the next are the two lookups that the edit tab's Abrir takes; they belong to
    // the list.
    platform::db::MemoryTable Naturezas;
    platform::db::MemoryTable PagamentosNFCe;
};

class TfrmParcelamentoCadastroAba : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmParcelamentoCadastroAba(QWidget* parent = nullptr);
    QLineEdit* edCodigo = nullptr;
    QLineEdit* edDescricao = nullptr;
    QSpinBox* edParcelas = nullptr;
    // A new plan starts at 1 instalment, interval 30 and periodicity "D".
    QSpinBox* edIntervalo = nullptr;
    TEditorMoeda* edJuros = nullptr;
    // Required: confirming without a choice is refused and the tab stays open.
    TLookupCodigo* cbNatureza = nullptr;
    TGrupoOpcoes* rgTipoJuro = nullptr;
    TGrupoOpcoes* rgPeriodicidade = nullptr;
    QCheckBox* chkPrimeiraAVista = nullptr;
    QCheckBox* chkDiferencaNaPrimeira = nullptr;
    void Abrir(const TRegistroParcelamento& Registro, const platform::db::MemoryTable& Naturezas);
    TRegistroParcelamento Ler() const;
};

class TfrmParcelamentoManutencaoAba : public TfrmListaRegistroPDV {
    Q_OBJECT
public:
    explicit TfrmParcelamentoManutencaoAba(QWidget* parent = nullptr);
    void Abrir(framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar) override;
    static TfrmParcelamentoManutencaoAba* AbrirPeloMenu(QWidget* AOwner);
    platform::db::MemoryTable Naturezas;
};

// An operator: the stored password loaded masked, never revealed.
class TfrmOperadorCadastroAba : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmOperadorCadastroAba(QWidget* parent = nullptr);
    QLineEdit* edCodigo = nullptr;
    QLineEdit* edDescricao = nullptr;
    // Until the field changes its reveal action is disabled; the first edit drops the whole stored
    // text, so only newly typed characters can be shown.
    TCampoSenhaGuardada* edSenha = nullptr;
    TGrupoOpcoes* rgTipo = nullptr;  // "Tipo de operador"
    void AbrirRegistro(const TRegistroOperador& Registro);
    TRegistroOperador Ler() const;
};

class TfrmOperadorManutencaoAba : public TfrmListaRegistroPDV {
    Q_OBJECT
public:
    explicit TfrmOperadorManutencaoAba(QWidget* parent = nullptr);
    void Abrir(framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar) override;
    static TfrmOperadorManutencaoAba* AbrirPeloMenu(QWidget* AOwner);
};

class TfrmGarcomCadastroAba : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmGarcomCadastroAba(QWidget* parent = nullptr);
    QLineEdit* edCodigo = nullptr;
    QLineEdit* edDescricao = nullptr;
    TCampoSenhaGuardada* edSenha = nullptr;
    // This permission and the two below start checked for a new waiter.
    QCheckBox* chkPodeCancelar = nullptr;
    QCheckBox* chkPodeTransferir = nullptr;
    QCheckBox* chkPodeReimprimir = nullptr;
    void AbrirRegistro(const TRegistroGarcom& Registro);
    TRegistroGarcom Ler() const;
};

class TfrmGarcomManutencaoAba : public TfrmListaRegistroPDV {
    Q_OBJECT
public:
    explicit TfrmGarcomManutencaoAba(QWidget* parent = nullptr);
    void Abrir(framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar) override;
    static TfrmGarcomManutencaoAba* AbrirPeloMenu(QWidget* AOwner);
};

class TfrmContaContabilCadastroAba : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmContaContabilCadastroAba(QWidget* parent = nullptr);
    QLineEdit* edCodigo = nullptr;
    QSpinBox* edNivel = nullptr;
    QLineEdit* edNome = nullptr;
    QLineEdit* edCodigoAnalitico = nullptr;
    QLineEdit* edCodigoRFB = nullptr;
    // Accepts punctuation and lower case; Ler strips and upper-cases, so "12.abc.345/01de-35" is
    // read as "12ABC34501DE35".
    QLineEdit* edCNPJ = nullptr;
    TGrupoOpcoes* rgTipo = nullptr;      // "Tipo da conta"
    // Values are text codes such as "09", the initial one, so the leading zero counts in
    // comparisons.
    TGrupoOpcoes* rgNatureza = nullptr;  // "Natureza da conta"
    void AbrirRegistro(const TRegistroContaContabil& Registro);
    TRegistroContaContabil Ler() const;
};

class TfrmContaContabilManutencaoAba : public TfrmListaRegistroPDV {
    Q_OBJECT
public:
    explicit TfrmContaContabilManutencaoAba(QWidget* parent = nullptr);
    void Abrir(framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar) override;
    static TfrmContaContabilManutencaoAba* AbrirPeloMenu(QWidget* AOwner);
};

}  // namespace registrations
