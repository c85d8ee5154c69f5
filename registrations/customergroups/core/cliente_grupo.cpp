/*
 * Supplies the customer group rules that the generic registration framework takes as plain
 * functions: the table definition, the blank record, the check that a record designates a row, its
 * display text and the validation before a write.
 */
#include "registrations/customergroups/core/cliente_grupo.h"

#include "framework/cadastro/core/identificacao_cadastro.h"

namespace registrations {

framework::TConfiguracaoGravacaoFireDAC DefinicaoClienteGrupo() {
    framework::TConfiguracaoGravacaoFireDAC d;
    d.Titulo = "Grupos de clientes";
    d.Tabela = "TB_CLIENTE_GRUPO";
    d.Chave = "ID";
    d.Descricao = "DESCRICAO";
    d.Gerador = "GEN_TB_CLIENTE_GRUPO_ID";
    d.Observacao = "OBSERVACAO";
    return d;
}

TDadosClienteGrupo NovoClienteGrupo() {
    return {};
}

bool IdentificarClienteGrupo(const TDadosClienteGrupo& Dados) {
    return !Dados.Codigo.isEmpty();
}

QString DescreverClienteGrupo(const TDadosClienteGrupo& Dados) {
    return Dados.Descricao;
}

QString PrepararClienteGrupo(framework::TAcaoCadastroSimples Acao, const TDadosClienteGrupo&,
                             TDadosClienteGrupo& Dados) {
    // A delete skips the description rule, so a row whose stored description breaks it can still
    // be removed.
    if (Acao == framework::TAcaoCadastroSimples::csExcluir)
        return {};
    framework::TIdentificacaoCadastro id{Dados.Codigo, Dados.Descricao};
    return framework::ValidarIdentificacao(id, false, kLimiteDescricaoClienteGrupo);
}

}  // namespace registrations
