#pragma once

#include "framework/cadastro/store/repositorio_gravacao_firedac.h"
#include "registrations/registries/core/conta_contabil.h"
#include "registrations/registries/core/finalizadora.h"
#include "registrations/registries/core/operador.h"
#include "registrations/registries/core/parcelamento.h"
#include "registrations/registries/store/repositorio_codigo_descricao.h"

namespace registrations {

// Payment methods: kind, nature, NFC-e payment type and the nine option columns; the list
// also carries the kind's caption (TIPO_NOME) and the NFC-e type's name (NFCE_NOME).
class TRepositorioFinalizadoraRegistro
    : public TRepositorioCodigoDescricaoValor<TRegistroFinalizadora> {
public:
    explicit TRepositorioFinalizadoraRegistro(platform::db::Connection& Conexao);
    bool Iguais(const TRegistroFinalizadora& A, const TRegistroFinalizadora& B) const override;
    QString ColunasAdicionais(bool Listagem) const override;
    void AjustarComandos(QString& Colunas, QString& Parametros, QString& Atribuicoes) override;
    void AjustarParametros(platform::db::Query& Consulta, framework::TAcaoCadastroSimples Acao,
                           const TRegistroFinalizadora& Dados) override;
    TRegistroFinalizadora Ler(const framework::TLinhaCadastro& Linha) override;
};

// The NFC-e payment types (CODIGO, DESCRICAO) in code order; the connection is closed after.
void CarregarPagamentosNFCe(platform::db::Connection& Conexao, platform::db::MemoryTable& Destino);

// Installment plans; the list also carries the nature's name (NATUREZA_NOME).
class TRepositorioParcelamentoRegistro
    : public TRepositorioCodigoDescricaoValor<TRegistroParcelamento> {
public:
    explicit TRepositorioParcelamentoRegistro(platform::db::Connection& Conexao);
    bool Iguais(const TRegistroParcelamento& A, const TRegistroParcelamento& B) const override;
    QString ColunasAdicionais(bool Listagem) const override;
    void AjustarComandos(QString& Colunas, QString& Parametros, QString& Atribuicoes) override;
    void AjustarParametros(platform::db::Query& Consulta, framework::TAcaoCadastroSimples Acao,
                           const TRegistroParcelamento& Dados) override;
    TRegistroParcelamento Ler(const framework::TLinhaCadastro& Linha) override;
};

// Operators. The list has no password; a record opened for editing is read again by its
// key with the password, and refused when the row changed since the list was loaded.
class TRepositorioOperadorRegistro : public TRepositorioCodigoDescricao<TRegistroOperador> {
public:
    explicit TRepositorioOperadorRegistro(platform::db::Connection& Conexao);
    bool Iguais(const TRegistroOperador& A, const TRegistroOperador& B) const override;
    QString ColunasAdicionais(bool Listagem) const override;
    void AjustarComandos(QString& Colunas, QString& Parametros, QString& Atribuicoes) override;
    void AjustarParametros(platform::db::Query& Consulta, framework::TAcaoCadastroSimples Acao,
                           const TRegistroOperador& Dados) override;
    TRegistroOperador Ler(const framework::TLinhaCadastro& Linha) override;
    TRegistroOperador LerParaAlteracao(const framework::TLinhaCadastro& Linha) override;
};

// Waiters, in the operators' pattern.
class TRepositorioGarcomRegistro : public TRepositorioCodigoDescricao<TRegistroGarcom> {
public:
    explicit TRepositorioGarcomRegistro(platform::db::Connection& Conexao);
    bool Iguais(const TRegistroGarcom& A, const TRegistroGarcom& B) const override;
    QString ColunasAdicionais(bool Listagem) const override;
    void AjustarComandos(QString& Colunas, QString& Parametros, QString& Atribuicoes) override;
    void AjustarParametros(platform::db::Query& Consulta, framework::TAcaoCadastroSimples Acao,
                           const TRegistroGarcom& Dados) override;
    TRegistroGarcom Ler(const framework::TLinhaCadastro& Linha) override;
    TRegistroGarcom LerParaAlteracao(const framework::TLinhaCadastro& Linha) override;
};

// The chart of accounts; DATA_ALTERACAO takes the clock's time at every save and is only
// listed. The list also carries TIPO_NOME and NATUREZA_NOME.
class TRepositorioContaContabilRegistro
    : public TRepositorioCodigoDescricao<TRegistroContaContabil> {
public:
    explicit TRepositorioContaContabilRegistro(platform::db::Connection& Conexao);
    bool Iguais(const TRegistroContaContabil& A, const TRegistroContaContabil& B) const override;
    QString ColunasAdicionais(bool Listagem) const override;
    void AjustarComandos(QString& Colunas, QString& Parametros, QString& Atribuicoes) override;
    void AjustarParametros(platform::db::Query& Consulta, framework::TAcaoCadastroSimples Acao,
                           const TRegistroContaContabil& Dados) override;
    TRegistroContaContabil Ler(const framework::TLinhaCadastro& Linha) override;
};

}  // namespace registrations
