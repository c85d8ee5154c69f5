#pragma once

#include "finance/banks/core/banco.h"
#include "finance/banks/core/conta_bancaria.h"
#include "framework/cadastro/store/repositorio_gravacao_firedac.h"

namespace finance {

// The banks on the registration framework: the number typed by hand is the key.
class TRepositorioBancoTipado : public framework::TRepositorioGravacaoFireDAC<TDadosBanco> {
public:
    explicit TRepositorioBancoTipado(platform::db::Connection& Conexao);
    framework::TCamposCadastro CamposDe(const TDadosBanco& Dados) const override;
    void RegistroDe(TDadosBanco& Dados, const framework::TCamposCadastro& Campos) const override;
    bool Iguais(const TDadosBanco& A, const TDadosBanco& B) const override;
};

// The company's bank accounts: the account's data in extra columns; the list also carries
// the bank's nickname (BANCO) and the current balance (SALDO_ATUAL: every movement due up to
// today, credits added and debits subtracted, reconciled or not).
class TRepositorioBancoContaRegistro
    : public framework::TRepositorioGravacaoFireDAC<TRegistroBancoConta> {
public:
    explicit TRepositorioBancoContaRegistro(platform::db::Connection& Conexao);
    framework::TCamposCadastro CamposDe(const TRegistroBancoConta& Dados) const override;
    void RegistroDe(TRegistroBancoConta& Dados,
                    const framework::TCamposCadastro& Campos) const override;
    bool Iguais(const TRegistroBancoConta& A, const TRegistroBancoConta& B) const override;
    QString ColunasAdicionais(bool Listagem) const override;
    void AjustarComandos(QString& Colunas, QString& Parametros, QString& Atribuicoes) override;
    void AjustarParametros(platform::db::Query& Consulta, framework::TAcaoCadastroSimples Acao,
                           const TRegistroBancoConta& Dados) override;
    TRegistroBancoConta Ler(const framework::TLinhaCadastro& Linha) override;
};

// Every bank (CODIGO, DESCRICAO and OBSERVACAO, the nickname) and every posting nature
// (CODIGO, DESCRICAO), for the account's pick lists.
void CarregarBancos(platform::db::Connection& Conexao, platform::db::MemoryTable& Destino);
void CarregarNaturezasConta(platform::db::Connection& Conexao, platform::db::MemoryTable& Destino);

}  // namespace finance
