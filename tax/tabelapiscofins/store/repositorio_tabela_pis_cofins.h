#pragma once

#include "framework/cadastro/store/repositorio_gravacao_firedac.h"
#include "tax/tabelapiscofins/core/tabela_pis_cofins.h"

namespace tax {

// The PIS or COFINS settings (by the tax it is created with) on the generic registration
// repository; inside the write, a nature of revenue must apply to the row's CST.
class TRepositorioTabelaPisCofinsRegistro
    : public framework::TRepositorioGravacaoFireDAC<TRegistroTabelaPisCofins> {
public:
    TRepositorioTabelaPisCofinsRegistro(platform::db::Connection& Conexao,
                                        TTributoPisCofins Tributo);

    framework::TCamposCadastro CamposDe(const TRegistroTabelaPisCofins& Dados) const override;
    void RegistroDe(TRegistroTabelaPisCofins& Dados,
                    const framework::TCamposCadastro& Campos) const override;
    bool Iguais(const TRegistroTabelaPisCofins& A,
                const TRegistroTabelaPisCofins& B) const override;
    QString ColunasAdicionais(bool Listagem) const override;
    TRegistroTabelaPisCofins Ler(const framework::TLinhaCadastro& Linha) override;
    void AjustarComandos(QString& Colunas, QString& Parametros, QString& Atribuicoes) override;
    void AjustarParametros(platform::db::Query& Consulta, framework::TAcaoCadastroSimples Acao,
                           const TRegistroTabelaPisCofins& Dados) override;
    void Carregar(platform::db::MemoryTable& Destino) override;
    // The framework's own check, then VerificarNaturezaReceita.
    void VerificarDescricaoUnica(platform::db::Query& Consulta,
                                 framework::TAcaoCadastroSimples Acao,
                                 const TRegistroTabelaPisCofins& Original,
                                 const TRegistroTabelaPisCofins& Dados) override;
    void VerificarNaturezaReceita(platform::db::Query& Consulta,
                                  framework::TAcaoCadastroSimples Acao,
                                  const TRegistroTabelaPisCofins& Dados);

    TTributoPisCofins Tributo() const { return FTributo; }

private:
    TTributoPisCofins FTributo;
};

}  // namespace tax
