#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "platform/base/currency.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVector>

namespace products {

// Products whose sale price changed in a period, with the price in force today.
struct TPeriodoPrecoAlterado {
    QDate Inicio, Fim;
};

struct TItemPrecoAlterado {
    int Codigo = 0;
    QString EAN;
    QString Descricao;
    platform::base::Currency ValorVenda;  // the promotion in force, else the unit price
    platform::base::Currency ValorAnterior;
    QDateTime AlteradoEm;
};

struct TDadosPrecoAlterado {
    QString RazaoSocial, Endereco, Numero, Complemento;
    QVector<TItemPrecoAlterado> Itens;
};

// The checks of the period, then the products by description; the company row is required.
class TConsultaPrecoAlteradoFireDAC {
public:
    explicit TConsultaPrecoAlteradoFireDAC(QString Definicao = framework::kDefinicaoConexao)
        : FDefinicao(std::move(Definicao)) {}
    TDadosPrecoAlterado Consultar(const TPeriodoPrecoAlterado& Periodo);

private:
    QString FDefinicao;
};

// The kit products with their components.
struct TComponenteRelatorioKit {
    int Codigo = 0;
    QString Descricao, Unidade;
    double Quantidade = 0;
    platform::base::Currency Custo, Venda;
};

struct TProdutoRelatorioKit {
    int Codigo = 0;
    QString Descricao;
    platform::base::Currency Preco;
    int TotalRegistros = 0;
    platform::base::Currency TotalVenda;
    platform::base::Currency Diferenca;
    QVector<TComponenteRelatorioKit> Componentes;
};

struct TDadosRelatorioKits {
    QString EmpresaNome, EmpresaEndereco, EmpresaNumero, EmpresaComplemento;
    QVector<TProdutoRelatorioKit> Kits;
};

class TConsultaRelatorioKitsFireDAC {
public:
    explicit TConsultaRelatorioKitsFireDAC(QString Definicao = framework::kDefinicaoConexao)
        : FDefinicao(std::move(Definicao)) {}
    // Analitico: the component rows too, attached to their kit.
    TDadosRelatorioKits Consultar(bool Analitico);

private:
    QString FDefinicao;
};

// Batches of purchase entries expiring in a period, of products that still have stock.
struct TPeriodoVencimento {
    QDate Inicio, Fim;
};

struct TItemVencimento {
    int Codigo = 0;
    QString Descricao;
    QDateTime Entrada;
    QDateTime Vencimento;
    qint64 Dias = 0;  // expiry minus today: negative for an expired batch
    platform::base::Currency Estoque;
};

struct TDadosVencimento {
    QString RazaoSocial, Endereco, Numero, Complemento;
    QVector<TItemVencimento> Itens;
};

inline const QString kNenhumVencimento =
    QString::fromUtf8("Nenhum produto com estoque e vencimento no período informado.");

// The checks of the period, then the batches by expiry date; the company row is required.
class TConsultaVencimentoFireDAC {
public:
    explicit TConsultaVencimentoFireDAC(QString Definicao = framework::kDefinicaoConexao)
        : FDefinicao(std::move(Definicao)) {}
    TDadosVencimento Consultar(const TPeriodoVencimento& Periodo);

private:
    QString FDefinicao;
};

// The product list, or the products that incur PIS or COFINS.
struct TCriteriosListagemProduto {
    int Ordem = 1;  // 0 code, 1 description, 2 sale value
    int Marca = 0;  // 0: any (likewise below)
    int Departamento = 0;
    int Secao = 0;
    QString Descricao;  // description starting with
    bool SomenteAtivos = true;
    bool SomenteBalanca = false;
    bool ComEstoque = false;
    bool PisCofins = false;
};

struct TLinhaListagemProduto {
    int Codigo = 0;
    QString Descricao, Ativo, EAN, Marca, IncidePis, IncideCofins;
    platform::base::Currency Estoque, Minimo, Maximo, Compra, Venda;
};

struct TDadosListagemProduto {
    QString RazaoSocial, Endereco, Numero, Complemento;
    QVector<TLinhaListagemProduto> Linhas;
};

struct TOpcaoListagemProduto {
    int Codigo = 0;
    QString Nome;
};

struct TOpcoesListagemProduto {
    QVector<TOpcaoListagemProduto> Marcas, Departamentos, Secoes;
};

inline const QString kSelecioneOrdenacao = QString::fromUtf8("Selecione a ordenação.");
inline const QString kNenhumProdutoListagem =
    QString::fromUtf8("Nenhum produto encontrado para os critérios informados.");

class TConsultaListagemProdutoFireDAC {
public:
    explicit TConsultaListagemProdutoFireDAC(QString Definicao = framework::kDefinicaoConexao)
        : FDefinicao(std::move(Definicao)) {}
    // Brands, departments and sections, each by description.
    TOpcoesListagemProduto ConsultarOpcoes();
    // The order checked first; products without brand are never listed (the brand is joined).
    TDadosListagemProduto Consultar(const TCriteriosListagemProduto& Criterios);

private:
    QString FDefinicao;
};

// The contribution margin of the products, for every department or one.
struct TItemMargemContribuicao {
    int Codigo = 0;
    QString Descricao;
    QVariant Compra, Unitario, Reposicao, Margem;  // null kept
};

struct TDadosMargemContribuicao {
    QString RazaoSocial, Endereco, Numero, Complemento;
    QVector<TItemMargemContribuicao> Itens;
};

struct TDepartamentoMargemContribuicao {
    int Codigo = 0;
    QString Descricao;
};

inline const QString kNenhumProdutoDepartamento =
    QString::fromUtf8("Nenhum produto encontrado para o departamento selecionado.");

class TConsultaMargemContribuicaoFireDAC {
public:
    explicit TConsultaMargemContribuicaoFireDAC(QString Definicao = framework::kDefinicaoConexao)
        : FDefinicao(std::move(Definicao)) {}
    // Department 0: all. The company header is left empty when its row is missing.
    TDadosMargemContribuicao Consultar(int Departamento);
    // The departments by description.
    QVector<TDepartamentoMargemContribuicao> ListarDepartamentos();

private:
    QString FDefinicao;
};

}  // namespace products
