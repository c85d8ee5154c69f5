#pragma once

#include "framework/cadastro/store/repositorio_gravacao_firedac.h"
#include "tax/tabelaipi/core/tabela_ipi.h"

namespace tax {

// The IPI settings on the generic registration repository: PC_BC beside the framework's
// columns, the CST written padded with spaces to two characters ("5 "; none: two spaces).
class TRepositorioTabelaIPIRegistro
    : public framework::TRepositorioGravacaoFireDAC<TRegistroTabelaIPI> {
public:
    explicit TRepositorioTabelaIPIRegistro(platform::db::Connection& Conexao);

    framework::TCamposCadastro CamposDe(const TRegistroTabelaIPI& Dados) const override;
    void RegistroDe(TRegistroTabelaIPI& Dados,
                    const framework::TCamposCadastro& Campos) const override;
    bool Iguais(const TRegistroTabelaIPI& A, const TRegistroTabelaIPI& B) const override;
    QString ColunasAdicionais(bool Listagem) const override;
    TRegistroTabelaIPI Ler(const framework::TLinhaCadastro& Linha) override;
    void AjustarComandos(QString& Colunas, QString& Parametros, QString& Atribuicoes) override;
    void AjustarParametros(platform::db::Query& Consulta, framework::TAcaoCadastroSimples Acao,
                           const TRegistroTabelaIPI& Dados) override;
    void Carregar(platform::db::MemoryTable& Destino) override;
};

}  // namespace tax
