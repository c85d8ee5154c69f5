#pragma once

#include "framework/cadastro/store/repositorio_gravacao_firedac.h"
#include "registrations/registries/core/cidade.h"
#include "registrations/registries/core/uf.h"
#include "registrations/registries/store/repositorio_codigo_descricao.h"

namespace registrations {

// The states: the IBGE code and the three rates read with every row; only the rates and the
// name are written, and no row is ever inserted.
class TRepositorioUFRegistro : public TRepositorioCodigoDescricao<TRegistroUF> {
public:
    explicit TRepositorioUFRegistro(platform::db::Connection& Conexao);
    bool Iguais(const TRegistroUF& A, const TRegistroUF& B) const override;
    QString ColunasAdicionais(bool Listagem) const override;
    void AjustarComandos(QString& Colunas, QString& Parametros, QString& Atribuicoes) override;
    void AjustarParametros(platform::db::Query& Consulta, framework::TAcaoCadastroSimples Acao,
                           const TRegistroUF& Dados) override;
    TRegistroUF Ler(const framework::TLinhaCadastro& Linha) override;
};

// The cities: state letters and country code beside the IBGE code and name; the list also
// carries the country's name (PAIS_NOME; the code itself when no country has it).
class TRepositorioCidadeRegistro : public TRepositorioCodigoDescricao<TRegistroCidade> {
public:
    explicit TRepositorioCidadeRegistro(platform::db::Connection& Conexao);
    bool Iguais(const TRegistroCidade& A, const TRegistroCidade& B) const override;
    QString ColunasAdicionais(bool Listagem) const override;
    void AjustarComandos(QString& Colunas, QString& Parametros, QString& Atribuicoes) override;
    void AjustarParametros(platform::db::Query& Consulta, framework::TAcaoCadastroSimples Acao,
                           const TRegistroCidade& Dados) override;
    TRegistroCidade Ler(const framework::TLinhaCadastro& Linha) override;
};

}  // namespace registrations
