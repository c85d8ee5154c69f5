#pragma once

#include "finance/cards/core/cadastros_cartao.h"
#include "framework/cadastro/store/repositorio_gravacao_firedac.h"

namespace finance {

// The cards on the registration framework: terminal, financial company, type and the two other
// rates in extra columns; the list also carries the terminal's and the company's names
// (TERMINAL_NOME, FINANCEIRA_NOME).
class TRepositorioCartaoRegistro : public framework::TRepositorioGravacaoFireDAC<TRegistroCartao> {
public:
    explicit TRepositorioCartaoRegistro(platform::db::Connection& Conexao);
    framework::TCamposCadastro CamposDe(const TRegistroCartao& Dados) const override;
    void RegistroDe(TRegistroCartao& Dados,
                    const framework::TCamposCadastro& Campos) const override;
    bool Iguais(const TRegistroCartao& A, const TRegistroCartao& B) const override;
    QString ColunasAdicionais(bool Listagem) const override;
    void AjustarComandos(QString& Colunas, QString& Parametros, QString& Atribuicoes) override;
    void AjustarParametros(platform::db::Query& Consulta, framework::TAcaoCadastroSimples Acao,
                           const TRegistroCartao& Dados) override;
    TRegistroCartao Ler(const framework::TLinhaCadastro& Linha) override;
};

// The card terminals: code, description and the monthly rent. A terminal a card names is not
// deleted (kMsgTerminalEmUso).
class TRepositorioCartaoTerminalTipado
    : public framework::TRepositorioGravacaoFireDAC<TDadosCartaoTerminal> {
public:
    explicit TRepositorioCartaoTerminalTipado(platform::db::Connection& Conexao);
    framework::TCamposCadastro CamposDe(const TDadosCartaoTerminal& Dados) const override;
    void RegistroDe(TDadosCartaoTerminal& Dados,
                    const framework::TCamposCadastro& Campos) const override;
    bool Iguais(const TDadosCartaoTerminal& A, const TDadosCartaoTerminal& B) const override;
    framework::TConfirmacaoCadastro Gravar(framework::TAcaoCadastroSimples Acao,
                                           const TDadosCartaoTerminal& Original,
                                           TDadosCartaoTerminal& Dados, QString& Mensagem) override;
};

// The card financial companies: the code is the highest plus one; the fiscal identification
// and the address in extra columns. A company a card names is not deleted
// (kMsgFinanceiraEmUso).
class TRepositorioCartaoFinanceiraRegistro
    : public framework::TRepositorioGravacaoFireDAC<TRegistroCartaoFinanceira> {
public:
    explicit TRepositorioCartaoFinanceiraRegistro(platform::db::Connection& Conexao);
    framework::TCamposCadastro CamposDe(const TRegistroCartaoFinanceira& Dados) const override;
    void RegistroDe(TRegistroCartaoFinanceira& Dados,
                    const framework::TCamposCadastro& Campos) const override;
    bool Iguais(const TRegistroCartaoFinanceira& A,
                const TRegistroCartaoFinanceira& B) const override;
    QString ColunasAdicionais(bool Listagem) const override;
    void AjustarComandos(QString& Colunas, QString& Parametros, QString& Atribuicoes) override;
    void AjustarParametros(platform::db::Query& Consulta, framework::TAcaoCadastroSimples Acao,
                           const TRegistroCartaoFinanceira& Dados) override;
    TRegistroCartaoFinanceira Ler(const framework::TLinhaCadastro& Linha) override;
    framework::TConfirmacaoCadastro Gravar(framework::TAcaoCadastroSimples Acao,
                                           const TRegistroCartaoFinanceira& Original,
                                           TRegistroCartaoFinanceira& Dados,
                                           QString& Mensagem) override;
};

// The company's UF and, when exactly one registered city of that UF has the company's city
// name, its IBGE code (else 0); empty and 0 without a company 1.
struct TLocalizacaoEmpresa {
    QString UF;
    int CodigoMunicipio = 0;
};
TLocalizacaoEmpresa LocalizacaoEmpresa(platform::db::Connection& Conexao);

}  // namespace finance
