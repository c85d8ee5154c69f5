#pragma once

#include "platform/base/currency.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVector>
#include <memory>

namespace platform::db {
class Connection;
class MemoryTable;
}  // namespace platform::db

namespace products {

using platform::base::Currency;

// The six history views of one product shown by the product list.
enum class TVisaoHistoricoProduto {
    vhMovimentos = 0,
    vhCompras = 1,
    vhVendas = 2,
    vhMovimentoValorizado = 3,
    vhNumerosSerie = 4,
    vhGrade = 5
};

// Fills Destino with the rows of the view for the product and period (Tipo "C" values the
// valued movement at the average purchase value, anything else at the average sale value),
// then takes the connection offline.
void ConsultarHistoricoProduto(platform::db::Connection& Conexao,
                               platform::db::MemoryTable& Destino, int Visao, int Produto,
                               const QString& Tipo, const QDate& Inicio, const QDate& Fim);
// The statement of a view (fixed texts; the parameters are bound by ConsultarHistoricoProduto).
QString SQLHistoricoProduto(int Visao);

struct TPeriodoMovimento {
    QDateTime Inicio;
    QDateTime Fim;
    int Produto = 0;  // 0: every product (likewise below)
    int Marca = 0;
    int Departamento = 0;
    int Secao = 0;
    int Ordem = 0;  // 0 by product code, 1 by description
};

struct TItemMovimento {
    int Codigo = 0;
    QString Descricao;
    Currency Entradas;
    Currency Saidas;
};

struct TDadosMovimento {
    QString RazaoSocial;
    QString Endereco;
    QString Numero;
    QString Complemento;
    QVector<TItemMovimento> Itens;
};

struct TOpcaoMovimento {
    int Codigo = 0;
    QString Nome;
};

struct TOpcoesMovimento {
    QVector<TOpcaoMovimento> Produtos;
    QVector<TOpcaoMovimento> Marcas;
    QVector<TOpcaoMovimento> Departamentos;
    QVector<TOpcaoMovimento> Secoes;
};

class IConsultaMovimento {
public:
    virtual ~IConsultaMovimento() = default;
    virtual TOpcoesMovimento ConsultarOpcoes() = 0;
    virtual TDadosMovimento Consultar(const TPeriodoMovimento& Periodo) = 0;
};

// The period report of entries and exits per product; each operation opens and frees a
// connection of its own on the definition.
class TConsultaMovimentoFireDAC : public IConsultaMovimento {
public:
    explicit TConsultaMovimentoFireDAC(const QString& Definicao);
    TOpcoesMovimento ConsultarOpcoes() override;
    TDadosMovimento Consultar(const TPeriodoMovimento& Periodo) override;

private:
    QString FDefinicao;
};

inline const QString kEmpresaNaoEncontrada =
    QStringLiteral("Empresa não encontrada para o cabeçalho do relatório.");

// Checks the period and the order (EArgumentException), then asks the query.
void ConsultarMovimentoValidado(IConsultaMovimento& Consulta, const TPeriodoMovimento& Periodo,
                                TDadosMovimento& Dados);

}  // namespace products
