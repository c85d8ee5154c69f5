/*
 * Declares the two tabs for professions: AbrirProfissao puts a record into the edit tab,
 * LerProfissao takes it out, and the list tab owns the connection.
 */
#pragma once

#include "framework/forms/ui/frm_identificacao_cadastro.h"
#include "registrations/registries/core/profissao.h"

#include <memory>

namespace registrations {

class TfrmProfissaoCadastroAba : public framework::TfrmIdentificacaoCadastroAba {
    Q_OBJECT
public:
    explicit TfrmProfissaoCadastroAba(QWidget* parent = nullptr);
    void AbrirProfissao(const TDadosProfissao& Registro);
    TDadosProfissao LerProfissao() const;
};

class TfrmProfissaoManutencaoAba : public framework::TfrmBasicaManutencao {
    Q_OBJECT
public:
    explicit TfrmProfissaoManutencaoAba(QWidget* parent = nullptr);
    // Drops the controller before Conexao is destroyed.
    ~TfrmProfissaoManutencaoAba() override;
    void Abrir(framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar) override;
    static TfrmProfissaoManutencaoAba* AbrirPeloMenu(QWidget* AOwner);

private:
    // Created anew by each call to Abrir.
    std::unique_ptr<platform::db::Connection> Conexao;
};

}  // namespace registrations
