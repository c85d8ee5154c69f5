/*
 * Declares the typed repository that lets the generic base read and write customer groups, with
 * overrides that convert records to and from its generic fields and compare them.
 */
#pragma once

#include "framework/cadastro/store/repositorio_gravacao_firedac.h"
#include "registrations/customergroups/core/cliente_grupo.h"

namespace registrations {

// The customer groups' repository on the generic registration framework.
class TRepositorioClienteGrupoTipado
    : public framework::TRepositorioGravacaoFireDAC<TDadosClienteGrupo> {
public:
    // The caller owns the connection and must keep it alive as long as the repository.
    explicit TRepositorioClienteGrupoTipado(platform::db::Connection& Conexao);
    framework::TCamposCadastro CamposDe(const TDadosClienteGrupo& Dados) const override;
    void RegistroDe(TDadosClienteGrupo& Dados,
                    const framework::TCamposCadastro& Campos) const override;
    bool Iguais(const TDadosClienteGrupo& A, const TDadosClienteGrupo& B) const override;
};

}  // namespace registrations
