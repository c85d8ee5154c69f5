/*
 * Maps three record types, posting natures, movement types and sections, to the framework's common
 * field set and back. Each repository hands its table configuration to the base on construction;
 * CamposDe carries a record out, RegistroDe brings it in, and Iguais compares two records over the
 * same fields. The three methods of a repository must cover the same fields, or a value could be
 * saved without being read back or compared.
 */
#include "registrations/registries/store/repositorios_classificacao.h"

namespace registrations {

using framework::TCamposCadastro;

TRepositorioNatLancamentoTipado::TRepositorioNatLancamentoTipado(platform::db::Connection& Conexao)
    : TRepositorioGravacaoFireDAC(Conexao, ConfiguracaoCadastroNaturezas()) {}

// The parent code keeps its default in the result, as a nature does not set it.
TCamposCadastro TRepositorioNatLancamentoTipado::CamposDe(const TDadosNatLancamento& Dados) const {
    TCamposCadastro c;
    c.Codigo = Dados.Codigo;
    c.Descricao = Dados.Descricao;
    c.Observacao = Dados.Observacao;
    c.Classificacao = Dados.Classificacao;
    return c;
}

void TRepositorioNatLancamentoTipado::RegistroDe(TDadosNatLancamento& Dados,
                                                 const TCamposCadastro& Campos) const {
    Dados.Codigo = Campos.Codigo;
    Dados.Descricao = Campos.Descricao;
    Dados.Observacao = Campos.Observacao;
    Dados.Classificacao = Campos.Classificacao;
}

bool TRepositorioNatLancamentoTipado::Iguais(const TDadosNatLancamento& A,
                                             const TDadosNatLancamento& B) const {
    return A.Codigo == B.Codigo && A.Descricao == B.Descricao && A.Observacao == B.Observacao &&
           A.Classificacao == B.Classificacao;
}

TRepositorioTipoMovimentoTipado::TRepositorioTipoMovimentoTipado(platform::db::Connection& Conexao)
    : TRepositorioGravacaoFireDAC(Conexao, ConfiguracaoCadastroTiposMovimento()) {}

// Unlike a nature, a movement type sets no classification, so that common field keeps its default.
TCamposCadastro TRepositorioTipoMovimentoTipado::CamposDe(const TDadosTipoMovimento& Dados) const {
    TCamposCadastro c;
    c.Codigo = Dados.Codigo;
    c.Descricao = Dados.Descricao;
    c.Observacao = Dados.Observacao;
    return c;
}

// Overwrites only these three fields; whatever else the record may hold stays as the caller left
// it.
void TRepositorioTipoMovimentoTipado::RegistroDe(TDadosTipoMovimento& Dados,
                                                 const TCamposCadastro& Campos) const {
    Dados.Codigo = Campos.Codigo;
    Dados.Descricao = Campos.Descricao;
    Dados.Observacao = Campos.Observacao;
}

bool TRepositorioTipoMovimentoTipado::Iguais(const TDadosTipoMovimento& A,
                                             const TDadosTipoMovimento& B) const {
    return A.Codigo == B.Codigo && A.Descricao == B.Descricao && A.Observacao == B.Observacao;
}

// The configuration is derived from DefinicaoCadastroSecoes, so the repository works from the same
// table, column names and limits that the register's definition states.
TRepositorioSecaoRegistro::TRepositorioSecaoRegistro(platform::db::Connection& Conexao)
    : TRepositorioGravacaoFireDAC(
          Conexao, framework::ConfiguracaoDaDefinicaoCadastro(DefinicaoCadastroSecoes())) {}

TCamposCadastro TRepositorioSecaoRegistro::CamposDe(const TRegistroSecao& Dados) const {
    TCamposCadastro c;
    c.Codigo = Dados.Codigo;
    c.Descricao = Dados.Descricao;
    c.Observacao = Dados.Observacao;
    // The department travels as the parent code, whose column the definition names as
    // SEC_IDDEPARTAMENTO. Dropping this line would send the default instead of the section's
    // department.
    c.CodigoPai = Dados.CodigoPai;
    return c;
}

void TRepositorioSecaoRegistro::RegistroDe(TRegistroSecao& Dados,
                                           const TCamposCadastro& Campos) const {
    Dados.Codigo = Campos.Codigo;
    Dados.Descricao = Campos.Descricao;
    Dados.Observacao = Campos.Observacao;
    Dados.CodigoPai = Campos.CodigoPai;
}

// Covers all four fields of the record, so two sections with the same code and texts but
// departments 3 and 4 count as different.
bool TRepositorioSecaoRegistro::Iguais(const TRegistroSecao& A, const TRegistroSecao& B) const {
    return A.Observacao == B.Observacao && A.Codigo == B.Codigo && A.Descricao == B.Descricao &&
           A.CodigoPai == B.CodigoPai;
}

}  // namespace registrations
