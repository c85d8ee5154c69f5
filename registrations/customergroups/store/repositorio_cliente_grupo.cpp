/*
 * Binds the customer group record to the generic repository: the constructor hands over the table
 * definition, and the overrides copy the three fields each way and compare them.
 */
#include "registrations/customergroups/store/repositorio_cliente_grupo.h"

namespace registrations {

TRepositorioClienteGrupoTipado::TRepositorioClienteGrupoTipado(platform::db::Connection& Conexao)
    : TRepositorioGravacaoFireDAC(Conexao, DefinicaoClienteGrupo()) {}

framework::TCamposCadastro TRepositorioClienteGrupoTipado::CamposDe(
    const TDadosClienteGrupo& Dados) const {
    framework::TCamposCadastro c;
    c.Codigo = Dados.Codigo;
    c.Descricao = Dados.Descricao;
    c.Observacao = Dados.Observacao;
    return c;
}

void TRepositorioClienteGrupoTipado::RegistroDe(TDadosClienteGrupo& Dados,
                                                const framework::TCamposCadastro& Campos) const {
    Dados.Codigo = Campos.Codigo;
    Dados.Descricao = Campos.Descricao;
    Dados.Observacao = Campos.Observacao;
}

bool TRepositorioClienteGrupoTipado::Iguais(const TDadosClienteGrupo& A,
                                            const TDadosClienteGrupo& B) const {
    // All three fields count, so a change in the observation alone makes two records differ. A
    // field added to the record belongs here and in both copies above.
    return A.Codigo == B.Codigo && A.Descricao == B.Descricao && A.Observacao == B.Observacao;
}

}  // namespace registrations
