#pragma once

#include "framework/cadastro/core/identificacao_cadastro.h"
#include "framework/cadastro/store/repositorio_gravacao_firedac.h"

namespace framework {

// The repository of a code-and-description registry.
class TRepositorioIdentificacaoCadastro
    : public TRepositorioGravacaoFireDAC<TIdentificacaoCadastro> {
public:
    using TRepositorioGravacaoFireDAC::TRepositorioGravacaoFireDAC;
    TCamposCadastro CamposDe(const TIdentificacaoCadastro& Dados) const override;
    void RegistroDe(TIdentificacaoCadastro& Dados, const TCamposCadastro& Campos) const override;
    // Exact, case-sensitive texts.
    bool Iguais(const TIdentificacaoCadastro& A, const TIdentificacaoCadastro& B) const override;
};

// Fills Destino with CODIGO and DESCRICAO of every row of the registry, in key order.
void CarregarIdentificacoesCadastro(platform::db::Connection& Conexao,
                                    const TConfiguracaoGravacaoFireDAC& Definicao,
                                    platform::db::MemoryTable& Destino);

// The brands' definition and validation.
TConfiguracaoGravacaoFireDAC DefinicaoCadastroMarcas();
QString ValidarMarca(TIdentificacaoCadastro& Dados);

}  // namespace framework
