/*
 * Ties the code-and-description record to the generic FireDAC repository and holds the brands'
 * definition and validation. CamposDe and RegistroDe carry the same two values in opposite
 * directions and Iguais compares them, so a field added to one of the three belongs in the others
 * too, or its changes go unseen.
 */
#include "framework/cadastro/store/repositorio_identificacao_cadastro.h"

namespace framework {

TCamposCadastro TRepositorioIdentificacaoCadastro::CamposDe(
    const TIdentificacaoCadastro& Dados) const {
    TCamposCadastro c;
    c.Codigo = Dados.Codigo;
    c.Descricao = Dados.Descricao;
    return c;
}

void TRepositorioIdentificacaoCadastro::RegistroDe(TIdentificacaoCadastro& Dados,
                                                   const TCamposCadastro& Campos) const {
    Dados.Codigo = Campos.Codigo;
    Dados.Descricao = Campos.Descricao;
}

bool TRepositorioIdentificacaoCadastro::Iguais(const TIdentificacaoCadastro& A,
                                               const TIdentificacaoCadastro& B) const {
    return A.Codigo == B.Codigo && A.Descricao == B.Descricao;
}

void CarregarIdentificacoesCadastro(platform::db::Connection& Conexao,
                                    const TConfiguracaoGravacaoFireDAC& Definicao,
                                    platform::db::MemoryTable& Destino) {
    // The repository lives for this call alone; the rows stay in Destino, which belongs to the
    // caller.
    TRepositorioIdentificacaoCadastro repositorio(Conexao, Definicao);
    repositorio.Carregar(Destino);
}

TConfiguracaoGravacaoFireDAC DefinicaoCadastroMarcas() {
    TConfiguracaoGravacaoFireDAC d;
    d.Titulo = "Marcas";
    d.Tabela = "TBMARCA";
    d.Chave = "MAR_IDMARCA";
    d.Descricao = "MAR_DESCRICAO";
    d.Gerador = "GEN_TBMARCA_ID";
    return d;
}

QString ValidarMarca(TIdentificacaoCadastro& Dados) {
    // Brands differ from other registries just in these arguments; the shared check does the work.
    return ValidarIdentificacao(Dados, false, 50);
}

}  // namespace framework
