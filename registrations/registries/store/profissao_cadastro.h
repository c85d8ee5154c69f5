/*
 * Declares the three pieces that put professions on the generic register framework: the repository
 * maps and compares records, the flow checks them before a write, and the controller drives both
 * from the list window. They share the one record type, TDadosProfissao, as template argument, so
 * the pieces fit together at compile time.
 */
#pragma once

#include "framework/cadastro/store/controle_gravacao_cadastro.h"
#include "framework/cadastro/store/repositorio_gravacao_firedac.h"
#include "registrations/registries/core/profissao.h"
#include "registrations/registries/store/repositorio_codigo_descricao.h"

namespace registrations {

// Professions: code and description.
class TRepositorioProfissao : public TRepositorioCodigoDescricao<TDadosProfissao> {
public:
    // Needs only the connection, since the table description comes from DefinicaoProfissoes.
    explicit TRepositorioProfissao(platform::db::Connection& Conexao);
    bool Iguais(const TDadosProfissao& A, const TDadosProfissao& B) const override;
};

// Identified by a non-empty code; ValidarProfissao except on a delete.
class TFluxoGravacaoProfissao : public framework::TFluxoGravacaoCadastro<TDadosProfissao> {
public:
    using TFluxoGravacaoCadastro::TFluxoGravacaoCadastro;
    bool Identificar(const TDadosProfissao& Dados) override;
    QString Preparar(framework::TAcaoCadastroSimples Acao, const TDadosProfissao& Original,
                     TDadosProfissao& Dados) override;
};

// List controller for professions. The protected overrides are the points where the framework's
// generic steps ask for something specific to this record.
class TControleProfissao : public framework::TControleGravacaoCadastro<TDadosProfissao> {
public:
    TControleProfissao(
        framework::IJanelaListaCadastro& Form, platform::db::MemoryTable& Lista,
        std::shared_ptr<framework::IRepositorioListaCadastro<TDadosProfissao>> Repositorio,
        bool PodeExportar, framework::TCriarEditorCadastro<TDadosProfissao> Criar,
        framework::TLerEditorCadastro<TDadosProfissao> Ler);

protected:
    // The caller owns the returned flow, while the repository is shared with it.
    std::unique_ptr<framework::TFluxoGravacaoCadastro<TDadosProfissao>> CriarFluxo(
        std::shared_ptr<framework::IRepositorioGravacaoCadastro<TDadosProfissao>> Repositorio,
        framework::TPermissoesCadastroSimples Permissoes) override;
    TDadosProfissao NovoRegistro() override;
    TDadosProfissao LerEditor(framework::IEditorCadastro& Editor) override;
    QString DescreverRegistro(const TDadosProfissao& Dados) override;

private:
    // Held here because the base constructor receives only the function that creates the editor;
    // LerEditor calls this one to turn an editor into a record.
    framework::TLerEditorCadastro<TDadosProfissao> FLer;
};

}  // namespace registrations
