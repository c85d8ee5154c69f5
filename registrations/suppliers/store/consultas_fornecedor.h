#pragma once

#include "platform/db/memory_table.h"

#include <QString>
#include <QVector>

namespace platform::db {
class Connection;
class Query;
}  // namespace platform::db

namespace registrations {

// The supplier list: code, names, document, address, number, contact and the first phone, by
// legal name.
void CarregarListaFornecedores(platform::db::Connection& Conexao,
                               platform::db::MemoryTable& Destino);

// Reopens the query of the supplier search for the term: every supplier for an empty term,
// else the one with that code, those whose legal name contains it and those whose document
// is the term without ".", "/" and "-".
void FiltrarFornecedores(platform::db::Query& Consulta, const QString& Termo);

struct TCabecalhoRelatorioFornecedor {
    QString RazaoSocial;
    QString Endereco;
    QString Numero;
    QString Complemento;
};

struct TLinhaRelatorioFornecedor {
    int Codigo = 0;
    QString RazaoSocial;
    QString Cidade;
    QString UnidadeFederativa;
    QString Telefone;
};

struct TDadosRelatorioFornecedor {
    TCabecalhoRelatorioFornecedor Empresa;
    QVector<TLinhaRelatorioFornecedor> Fornecedores;
};

inline const QString kRelatorioFornecedorVazio =
    QStringLiteral("Nenhum fornecedor cadastrado para gerar o relatório.");
inline const QString kEmpresaNaoEncontrada =
    QStringLiteral("Empresa não encontrada para o cabeçalho do relatório.");

class IConsultaRelatorioFornecedor {
public:
    virtual ~IConsultaRelatorioFornecedor() = default;
    virtual TDadosRelatorioFornecedor Consultar() = 0;
};

// The data of the supplier report, on a connection of its own for each query.
class TConsultaRelatorioFornecedorFireDAC : public IConsultaRelatorioFornecedor {
public:
    explicit TConsultaRelatorioFornecedorFireDAC(const QString& Definicao);
    // The company row ("Empresa não encontrada para o cabeçalho do relatório.") and every
    // supplier with its first phone.
    TDadosRelatorioFornecedor Consultar() override;

private:
    QString FDefinicao;
};

// The report's data, refused with "Nenhum fornecedor cadastrado para gerar o relatório."
// when there is no supplier.
TDadosRelatorioFornecedor DadosRelatorioFornecedor(IConsultaRelatorioFornecedor& Consulta);

}  // namespace registrations
