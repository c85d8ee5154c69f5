#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "products/production/core/ordem_producao.h"

#include <QString>
#include <QVector>

namespace platform::db {
class Connection;
class MemoryTable;
}  // namespace platform::db

namespace products {

// The stored order with its components by product code (Codigo 0 when it does not exist). A
// null observation reads empty.
TOrdemProducao CarregarOrdemProducao(int Codigo,
                                     const QString& Definicao = framework::kDefinicaoConexao);

// The recipe of a product made in-house for Quantidade units: each input's quantity times the
// order quantity, four decimals, by input code.
QVector<TInsumoProducao> CarregarReceitaProducao(
    int Produto, qint64 Quantidade, const QString& Definicao = framework::kDefinicaoConexao);

// The print data of an order: the header with its product and the company, and the components
// with their values; all zero when the order does not exist.
struct TItemImpressaoProducao {
    int Produto = 0;
    QString Descricao;
    double Quantidade = 0;
    QString Unidade;
    platform::base::Currency ValorCompra, TotalCompra, ValorVenda, TotalVenda;
};

struct TDadosImpressaoProducao {
    int Codigo = 0;
    QDateTime Cadastro, Fabricacao, Fechamento;
    int Produto = 0;
    QString Descricao;
    double Quantidade = 0;
    platform::base::Currency ValorVenda, TotalVenda;
    QString EmpresaNome, EmpresaEndereco, EmpresaNumero, EmpresaComplemento;
    QVector<TItemImpressaoProducao> Itens;
};

class IConsultaImpressaoProducao {
public:
    virtual ~IConsultaImpressaoProducao() = default;
    virtual TDadosImpressaoProducao Consultar(int Codigo) = 0;
};

class TConsultaImpressaoProducaoFireDAC : public IConsultaImpressaoProducao {
public:
    explicit TConsultaImpressaoProducaoFireDAC(QString Definicao = framework::kDefinicaoConexao)
        : FDefinicao(std::move(Definicao)) {}
    TDadosImpressaoProducao Consultar(int Codigo) override;

private:
    QString FDefinicao;
};

// "Selecione uma produção gravada." for a number below 1, "Produção não encontrada." when the
// order is missing.
TDadosImpressaoProducao ConsultarImpressaoProducao(IConsultaImpressaoProducao& Consulta,
                                                   int Codigo);

// The list's statement: every order with its product's description and "Aberta" or "Fechada",
// highest number first.
QString SQLListaOrdensProducao();

// The products of the edit tab: active ones of own production ("P") or of the components' kind
// ("T"), by description, with unit, purchase value, "Propria"/"Terceiros" and "Sim"/"Nao" for
// fractions.
QString SQLProdutosProducao();

// A product the edit tab offers: the finished product or a component.
struct TProdutoProducao {
    int Codigo = 0;
    QString Descricao;
    QString Unidade;
    platform::base::Currency ValorCompra;
    QString Producao;       // "Propria" / "Terceiros"
    QString PermiteFracao;  // "Sim" / "Nao"
};

// The active products of own production (Tipo "P") or of the components' kind ("T").
QVector<TProdutoProducao> ListarProdutosProducao(
    const QString& Tipo, const QString& Definicao = framework::kDefinicaoConexao);

// The list's rows (SQLListaOrdensProducao) copied into the table.
void ListarOrdensProducao(platform::db::Connection& Conexao, platform::db::MemoryTable& Destino);

// The active products a typed text names (code, barcode, reference or part of the
// description, as SP_TBPRODUTO_PROCURA finds them), once each, in the procedure's order.
QVector<int> ProcurarCodigosProduto(const QString& Texto,
                                    const QString& Definicao = framework::kDefinicaoConexao);

}  // namespace products
