#pragma once

#include "registrations/customers/store/relatorio_armas_cliente.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace registrations {

// The customer list and birthday report.
enum class TOrdemRelatorioCliente { ocCodigo, ocNome, ocCadastro, ocUltimaCompra };
enum class TDataRelatorioCliente { dcCadastro, dcUltimaCompra };

struct TFiltroRelatorioCliente {
    bool Aniversariantes = false;
    bool Agrupar = false;
    int MesInicial = 0;  // 1 to 12
    int MesFinal = 0;
    QDate DataInicial;  // invalid: empty
    QDate DataFinal;
    TDataRelatorioCliente TipoData = TDataRelatorioCliente::dcUltimaCompra;
    TOrdemRelatorioCliente Ordem = TOrdemRelatorioCliente::ocNome;
    QString Grupo;       // empty: every group
    QString Observacao;  // empty: no filter
};

struct TCabecalhoRelatorioCliente {
    QString RazaoSocial, Endereco, Numero, Complemento;
};

struct TLinhaRelatorioCliente {
    int Codigo = 0;
    QString Nome, Documento, Telefone, Grupo;
    QDate Nascimento, Cadastro, UltimaCompra;  // invalid: empty
};

struct TDadosRelatorioCliente {
    TCabecalhoRelatorioCliente Empresa;
    QVector<TLinhaRelatorioCliente> Clientes;
};

class IConsultaRelatorioCliente {
public:
    virtual ~IConsultaRelatorioCliente() = default;
    virtual TDadosRelatorioCliente Consultar(const TFiltroRelatorioCliente& Filtro) = 0;
    virtual QStringList ListarGrupos() = 0;
};

// Reads on a connection of its own for every call; every value is a bound parameter.
class TConsultaRelatorioClienteFireDAC : public IConsultaRelatorioCliente {
public:
    explicit TConsultaRelatorioClienteFireDAC(QString Definicao)
        : FDefinicao(std::move(Definicao)) {}
    TDadosRelatorioCliente Consultar(const TFiltroRelatorioCliente& Filtro) override;
    QStringList ListarGrupos() override;

private:
    QString FDefinicao;
};

// Checks the filter (months of the birthday report, the period) and queries; nothing found is
// an error too. Each failure is an ERelatorioCliente with the report's text.
TDadosRelatorioCliente ConsultarRelatorioClientes(IConsultaRelatorioCliente& Consulta,
                                                  const TFiltroRelatorioCliente& Filtro);
QString TituloRelatorioClientes(const TFiltroRelatorioCliente& Filtro);

// The record cards.
struct TFiltroRelatorioFichaCliente {
    bool UsarIntervalo = false;
    int CodigoInicial = 0;
    int CodigoFinal = 0;
};

struct TEnderecoRelatorioFichaCliente {
    QString Logradouro, Numero, Complemento, Bairro, Cidade, UnidadeFederativa, CEP;
};

// Variants stay null when the column is null.
struct TItemRelatorioFichaCliente {
    QVariant Codigo, Nome, CPFouCNPJ;
    QString DocumentoFormatado, InscricaoFormatada, Situacao, EstadoCivil;
    TEnderecoRelatorioFichaCliente Endereco;
    QVariant Telefone, Email, Pai, Mae, Conjuge, Nascimento, NascimentoConjuge, Cadastro, Empresa;
    TEnderecoRelatorioFichaCliente EnderecoEmpresa;
    QVariant Salario, Limite;
    QString Observacao;
};

struct TDadosRelatorioFichaCliente {
    QString RazaoSocial, Endereco, Numero, Complemento;
    QVector<TItemRelatorioFichaCliente> Clientes;
};

class IConsultaRelatorioFichaCliente {
public:
    virtual ~IConsultaRelatorioFichaCliente() = default;
    virtual TDadosRelatorioFichaCliente Consultar(const TFiltroRelatorioFichaCliente& Filtro) = 0;
};

class TConsultaRelatorioFichaClienteFireDAC : public IConsultaRelatorioFichaCliente {
public:
    explicit TConsultaRelatorioFichaClienteFireDAC(QString Definicao)
        : FDefinicao(std::move(Definicao)) {}
    TDadosRelatorioFichaCliente Consultar(const TFiltroRelatorioFichaCliente& Filtro) override;

private:
    QString FDefinicao;
};

// Checks the interval of codes, then queries (an empty result is an empty report).
TDadosRelatorioFichaCliente ConsultarRelatorioFicha(IConsultaRelatorioFichaCliente& Consulta,
                                                    const TFiltroRelatorioFichaCliente& Filtro);
// "B" "Bloqueado", "L" "Liberado", anything else empty (the first character counts).
QString DescricaoSituacaoCliente(const QString& Codigo);
// "S" "Solteiro", "C" "Casado", "D" "Desquitado", "V" "Viúvo", "O" "Outros", else empty.
QString DescricaoEstadoCivil(const QString& Codigo);

}  // namespace registrations
