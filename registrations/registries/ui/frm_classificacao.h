#pragma once

#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "framework/forms/ui/frm_basica_manutencao.h"
#include "registrations/registries/core/natureza_lancamento.h"
#include "registrations/registries/core/secao.h"

#include <memory>

class QLineEdit;
class QPlainTextEdit;

namespace platform::db {
class Connection;
}

namespace registrations {

class TGrupoOpcoes;
class TLookupCodigo;
class TPainelNavegacao;

class TfrmNatLancamentoCadastroAba : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmNatLancamentoCadastroAba(QWidget* parent = nullptr);
    QLineEdit* edCodigo = nullptr;
    QLineEdit* edDescricao = nullptr;
    TGrupoOpcoes* rgTipo = nullptr;           // "Tipo de lançamento"
    TGrupoOpcoes* rgClassificacao = nullptr;  // "Classificação"
    void AbrirRegistro(const TDadosNatLancamento& Registro);
    TDadosNatLancamento Ler() const;
};

class TfrmNatLancamentoManutencaoAba : public framework::TfrmBasicaManutencao {
    Q_OBJECT
public:
    explicit TfrmNatLancamentoManutencaoAba(QWidget* parent = nullptr);
    ~TfrmNatLancamentoManutencaoAba() override;
    void Abrir(framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar) override;
    static TfrmNatLancamentoManutencaoAba* AbrirPeloMenu(QWidget* AOwner);

private:
    std::unique_ptr<platform::db::Connection> Conexao;
};

class TfrmTipoMovimentoCadastroAba : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmTipoMovimentoCadastroAba(QWidget* parent = nullptr);
    QLineEdit* edCodigo = nullptr;
    QLineEdit* edDescricao = nullptr;
    TGrupoOpcoes* rgTipo = nullptr;  // "Tipo de movimento"
    void AbrirRegistro(const TDadosTipoMovimento& Registro);
    TDadosTipoMovimento Ler() const;
};

class TfrmTipoMovimentoManutencaoAba : public framework::TfrmBasicaManutencao {
    Q_OBJECT
public:
    explicit TfrmTipoMovimentoManutencaoAba(QWidget* parent = nullptr);
    ~TfrmTipoMovimentoManutencaoAba() override;
    void Abrir(framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar) override;
    static TfrmTipoMovimentoManutencaoAba* AbrirPeloMenu(QWidget* AOwner);

private:
    std::unique_ptr<platform::db::Connection> Conexao;
};

// A section: the department chosen only while the section is new.
class TfrmSecaoCadastroAba : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmSecaoCadastroAba(QWidget* parent = nullptr);
    QLineEdit* edCodigo = nullptr;
    QLineEdit* edDescricao = nullptr;
    QPlainTextEdit* edMensagem = nullptr;  // "Mensagem para documento fiscal"
    TLookupCodigo* cbDepartamento = nullptr;
    void Abrir(const TRegistroSecao& Registro, const platform::db::MemoryTable& Origem);
    TRegistroSecao Ler() const;
};

// The sections of the department selected on the left.
class TfrmSecaoManutencaoAba : public framework::TfrmBasicaManutencao {
    Q_OBJECT
public:
    explicit TfrmSecaoManutencaoAba(QWidget* parent = nullptr);
    ~TfrmSecaoManutencaoAba() override;
    void Abrir(framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar) override;
    static TfrmSecaoManutencaoAba* AbrirPeloMenu(QWidget* AOwner);

    TPainelNavegacao* Departamentos = nullptr;
    // The code of the selected department; 0 when none.
    int DepartamentoSelecionado() const;

protected:
    bool RegistroNoPeriodo(const platform::db::MemoryRow& Linha) const override;

private:
    void AntesAtualizar();
    void DepartamentoAlterado();
    std::unique_ptr<platform::db::Connection> Conexao;
};

}  // namespace registrations
