#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "platform/base/currency.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace sales {

// The check report of open consignments: one customer's, or every customer's (Geral).
struct TCriteriosCondicionalPorCliente {
    int Cliente = 0;
    bool Geral = false;
};

struct TLinhaCondicionalPorCliente {
    int Codigo = 0, Cliente = 0;
    QString Nome, Documento, Endereco, Numero, Bairro, Cidade, UnidadeFederativa, Telefone;
    QVariant Cadastro, Validade;  // null stays null
    platform::base::Currency Total;
};

struct TDadosCondicionalPorCliente {
    QString RazaoSocial, Endereco, Numero, Documento, Bairro, Cidade, UnidadeFederativa, Telefone;
    QList<TLinhaCondicionalPorCliente> Linhas;
};

struct TOpcaoCondicionalPorCliente {
    int Codigo = 0;
    QString Nome;
};

class IConsultaCondicionalPorCliente {
public:
    virtual ~IConsultaCondicionalPorCliente() = default;
    virtual void Consultar(const TCriteriosCondicionalPorCliente& Criterios,
                           TDadosCondicionalPorCliente& Dados) = 0;
    virtual QList<TOpcaoCondicionalPorCliente> ConsultarOpcoes() = 0;
};

// The company row (an error "Empresa não encontrada para o cabeçalho do relatório." without
// it) and the open consignments of VW_CONDICIONAL: every customer's by name and entry, or one
// customer's by entry. The options are every customer by name, then code.
class TConsultaCondicionalPorClienteFireDAC : public IConsultaCondicionalPorCliente {
public:
    explicit TConsultaCondicionalPorClienteFireDAC(
        const QString& Definicao = framework::kDefinicaoConexao);
    void Consultar(const TCriteriosCondicionalPorCliente& Criterios,
                   TDadosCondicionalPorCliente& Dados) override;
    QList<TOpcaoCondicionalPorCliente> ConsultarOpcoes() override;

private:
    QString definicao_;
};

// EArgumentException "Selecione o cliente ou marque Relatório geral." without a customer and
// without Geral; then the query.
TDadosCondicionalPorCliente ConsultarCondicionaisPorCliente(
    IConsultaCondicionalPorCliente& Consulta, const TCriteriosCondicionalPorCliente& Criterios);

// The products held in open consignments against their stock.
struct TLinhaCondicionalAberto {
    int CodigoProduto = 0;
    QString DescricaoProduto;
    platform::base::Currency Estoque, QuantidadeCondicional;
};

struct TDadosRelatorioCondicionalAberto {
    QString RazaoSocial, Endereco, Numero, Complemento;
    QList<TLinhaCondicionalAberto> Linhas;
};

class IConsultaRelatorioCondicionalAberto {
public:
    virtual ~IConsultaRelatorioCondicionalAberto() = default;
    virtual void Consultar(TDadosRelatorioCondicionalAberto& Dados) = 0;
};

// The company row (the same error without it) and TBPRODUTO joined with VW_CONDICIONALABERTO.
class TConsultaRelatorioCondicionalAbertoFireDAC : public IConsultaRelatorioCondicionalAberto {
public:
    explicit TConsultaRelatorioCondicionalAbertoFireDAC(
        const QString& Definicao = framework::kDefinicaoConexao);
    void Consultar(TDadosRelatorioCondicionalAberto& Dados) override;

private:
    QString definicao_;
};

inline const QString kMsgEmpresaRelatorioCondicional =
    QString::fromUtf8("Empresa não encontrada para o cabeçalho do relatório.");
inline const QString kMsgSelecioneClienteCondicional =
    QString::fromUtf8("Selecione o cliente ou marque Relatório geral.");

}  // namespace sales
