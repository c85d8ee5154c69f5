#pragma once

#include "framework/cadastro/store/repositorio_gravacao_firedac.h"
#include "tax/tipotributacao/core/tipo_tributacao.h"

namespace tax {

// The tax types on the generic registration repository: the treatment columns are read,
// written and bound beside code and description; the list also names the situation.
class TRepositorioTipoTributacaoRegistro
    : public framework::TRepositorioGravacaoFireDAC<TRegistroTipoTributacao> {
public:
    explicit TRepositorioTipoTributacaoRegistro(platform::db::Connection& Conexao);

    framework::TCamposCadastro CamposDe(const TRegistroTipoTributacao& Dados) const override;
    void RegistroDe(TRegistroTipoTributacao& Dados,
                    const framework::TCamposCadastro& Campos) const override;
    bool Iguais(const TRegistroTipoTributacao& A, const TRegistroTipoTributacao& B) const override;
    QString ColunasAdicionais(bool Listagem) const override;
    TRegistroTipoTributacao Ler(const framework::TLinhaCadastro& Linha) override;
    void AjustarComandos(QString& Colunas, QString& Parametros, QString& Atribuicoes) override;
    void AjustarParametros(platform::db::Query& Consulta, framework::TAcaoCadastroSimples Acao,
                           const TRegistroTipoTributacao& Dados) override;
    void Carregar(platform::db::MemoryTable& Destino) override;
};

// Fills the three lookups (CODIGO, DESCRICAO and, for the situations, CLASSIFICACAO).
void CarregarTabelasTipoTributacao(platform::db::Connection& Conexao,
                                   platform::db::MemoryTable& Situacoes,
                                   platform::db::MemoryTable& Origens,
                                   platform::db::MemoryTable& Tributacoes);

}  // namespace tax
