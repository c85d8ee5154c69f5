#pragma once

#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "framework/forms/ui/frm_basica_manutencao.h"
#include "registrations/customergroups/core/cliente_grupo.h"

#include <memory>

class QLineEdit;
class QPlainTextEdit;

namespace platform::db {
class Connection;
}

namespace registrations {

class TRepositorioClienteGrupoTipado;

// The register tab of a customer group: code (read only), description (required, at most
// 100 characters) and observation.
class TfrmClienteGrupoCadastroAba : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmClienteGrupoCadastroAba(QWidget* parent = nullptr);

    QLineEdit* edCodigo = nullptr;
    QLineEdit* edDescricao = nullptr;
    QPlainTextEdit* edObservacao = nullptr;

    void AbrirRegistro(const TDadosClienteGrupo& Registro);
    // The trimmed code, the description and the observation as typed.
    TDadosClienteGrupo Ler() const;
};

// The list of customer groups: "Código" and "Descrição", on its own connection to the
// "DtmConn_Firebird" definition.
class TfrmClienteGrupoManutencaoAba : public framework::TfrmBasicaManutencao {
    Q_OBJECT
public:
    explicit TfrmClienteGrupoManutencaoAba(QWidget* parent = nullptr);
    ~TfrmClienteGrupoManutencaoAba() override;

    void Abrir(framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar) override;

    // From the main menu (rights key "btnCadClienteGrupo").
    static TfrmClienteGrupoManutencaoAba* AbrirPeloMenu(QWidget* AOwner);

protected:
    // The repository on the window's connection (a test may watch its commit).
    virtual std::shared_ptr<TRepositorioClienteGrupoTipado> CriarRepositorio(
        platform::db::Connection& Conexao);

private:
    std::unique_ptr<platform::db::Connection> Conexao;
};

}  // namespace registrations
