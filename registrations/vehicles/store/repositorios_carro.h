#pragma once

#include "framework/cadastro/store/repositorio_gravacao_firedac.h"
#include "registrations/vehicles/core/carro.h"
#include "registrations/vehicles/core/carro_modelo.h"

namespace registrations {

// Vehicles: the plate and the chassis through the framework, the brand, model, colour, fuel
// and years as columns of their own, and for the list the names of brand, model and colour.
class TRepositorioCarroRegistro : public framework::TRepositorioGravacaoFireDAC<TRegistroCarro> {
public:
    explicit TRepositorioCarroRegistro(platform::db::Connection& Conexao);
    framework::TCamposCadastro CamposDe(const TRegistroCarro& Dados) const override;
    void RegistroDe(TRegistroCarro& Dados, const framework::TCamposCadastro& Campos) const override;
    bool Iguais(const TRegistroCarro& A, const TRegistroCarro& B) const override;
    QString ColunasAdicionais(bool Listagem) const override;
    void AjustarComandos(QString& Colunas, QString& Parametros, QString& Atribuicoes) override;
    void AjustarParametros(platform::db::Query& Consulta, framework::TAcaoCadastroSimples Acao,
                           const TRegistroCarro& Dados) override;
    TRegistroCarro Ler(const framework::TLinhaCadastro& Linha) override;
};

// Vehicle models, numbered from 1 within each brand (the brand's highest number plus one,
// under the table reservation), the name unique across every brand.
class TRepositorioCarroModeloRegistro
    : public framework::TRepositorioGravacaoFireDAC<TRegistroCarroModelo> {
public:
    explicit TRepositorioCarroModeloRegistro(platform::db::Connection& Conexao);
    framework::TCamposCadastro CamposDe(const TRegistroCarroModelo& Dados) const override;
    void RegistroDe(TRegistroCarroModelo& Dados,
                    const framework::TCamposCadastro& Campos) const override;
    bool Iguais(const TRegistroCarroModelo& A, const TRegistroCarroModelo& B) const override;
    QString ProximoCodigo(int CodigoPai) override;
    // The name may not be used by any other model of any brand; an edit leaves out only the
    // model itself (its brand and number), since numbers repeat across brands.
    void VerificarDescricaoUnica(platform::db::Query& Consulta,
                                 framework::TAcaoCadastroSimples Acao,
                                 const TRegistroCarroModelo& Original,
                                 const TRegistroCarroModelo& Dados) override;
};

}  // namespace registrations
