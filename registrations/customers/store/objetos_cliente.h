#pragma once

#include "framework/cadastro/store/repositorio_gravacao_firedac.h"
#include "registrations/customers/core/objeto_cliente.h"
#include "registrations/customers/store/relatorio_armas_cliente.h"

#include <QDate>
#include <QVector>

namespace platform::db {
class MemoryTable;
}

namespace registrations {

// The customer objects on the generic registration framework; the registration date is written
// on insert only and every committed write raises the objects' list version.
class TRepositorioClienteObjetoRegistro
    : public framework::TRepositorioGravacaoFireDAC<TRegistroClienteObjeto> {
public:
    explicit TRepositorioClienteObjetoRegistro(platform::db::Connection& Conexao);
    framework::TCamposCadastro CamposDe(const TRegistroClienteObjeto& Dados) const override;
    void RegistroDe(TRegistroClienteObjeto& Dados,
                    const framework::TCamposCadastro& Campos) const override;
    bool Iguais(const TRegistroClienteObjeto& A, const TRegistroClienteObjeto& B) const override;
    QString ColunasAdicionais(bool Listagem) const override;
    TRegistroClienteObjeto Ler(const framework::TLinhaCadastro& Linha) override;
    void AjustarComandos(QString& Colunas, QString& Parametros, QString& Atribuicoes) override;
    void AjustarParametros(platform::db::Query& Consulta, framework::TAcaoCadastroSimples Acao,
                           const TRegistroClienteObjeto& Dados) override;
    void Confirmar() override;
};

// The active objects offered for a customer: its own and those without customer
// (ID_CLIENTE_OBJETO, DESCRICAO, MODELO, NU_SERIE, OBSERVACAO); the table's content is replaced.
void CarregarObjetosCliente(platform::db::Connection& Conexao, platform::db::MemoryTable& Tabela,
                            int Cliente);

// The objects report.
struct TCriteriosObjetosCliente {
    QDate Inicio, Fim;
    int Cliente = 0;   // 0: all
    int Situacao = 0;  // 0 all, 1 active, 2 inactive
    int Ordem = 0;     // 0 code, 1 description, 2 customer, 3 registration
    bool FiltrarPeriodo = false;
};

struct TLinhaRelatorioObjetosCliente {
    int Codigo = 0;
    QString Situacao, Descricao, Modelo, Serie;
    QDate Cadastro;
    QString Cliente;
};

struct TClienteRelatorioObjetosCliente {
    int Codigo = 0;
    QString Nome;
};

struct TDadosRelatorioObjetosCliente {
    QString RazaoSocial, Endereco, Numero, Complemento;
    QVector<TLinhaRelatorioObjetosCliente> Linhas;
};

class IConsultaRelatorioObjetosCliente {
public:
    virtual ~IConsultaRelatorioObjetosCliente() = default;
    virtual TDadosRelatorioObjetosCliente Consultar(const TCriteriosObjetosCliente& Criterios) = 0;
    virtual QVector<TClienteRelatorioObjetosCliente> ConsultarClientes() = 0;
};

// Objects with their customer (an object without customer is left out); a connection of its
// own for every call.
class TConsultaRelatorioObjetosClienteFireDAC : public IConsultaRelatorioObjetosCliente {
public:
    explicit TConsultaRelatorioObjetosClienteFireDAC(QString Definicao)
        : FDefinicao(std::move(Definicao)) {}
    TDadosRelatorioObjetosCliente Consultar(const TCriteriosObjetosCliente& Criterios) override;
    QVector<TClienteRelatorioObjetosCliente> ConsultarClientes() override;

private:
    QString FDefinicao;
};

// Checks the criteria, queries, and refuses an empty result.
TDadosRelatorioObjetosCliente ConsultarRelatorioObjetos(IConsultaRelatorioObjetosCliente& Consulta,
                                                        const TCriteriosObjetosCliente& Criterios);

}  // namespace registrations
