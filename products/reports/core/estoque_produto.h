#pragma once

#include "platform/base/currency.h"

#include <QDateTime>
#include <QString>
#include <QVector>

namespace products {

// The stock report: its filters, its lines and the layout model they choose.
enum class TFormatoEstoque { feSintetico, feAnalitico, feGrade };
enum class TSituacaoEstoque {
    seTodos,
    seNegativo,
    sePositivo,
    seZerado,
    seAbaixoMinimo,
    seAcimaMaximo,
    sePreVenda
};
enum class TOrdemEstoque { oeCodigo, oeDescricao, oeValor };

struct TFiltrosEstoqueProduto {
    TFormatoEstoque Formato = TFormatoEstoque::feSintetico;
    TSituacaoEstoque Situacao = TSituacaoEstoque::seTodos;
    TOrdemEstoque Ordem = TOrdemEstoque::oeDescricao;
    bool Agrupar = true;
    bool SomenteAtivos = true;
    int Marca = 0;  // 0: any (likewise below)
    int Departamento = 0;
    int Secao = 0;
};

struct TLinhaEstoqueProduto {
    int Codigo = 0;
    QString Descricao, Referencia, Unidade, Departamento, Secao, Cor, Tamanho;
    double Entradas = 0, Saidas = 0, Saldo = 0, EstoqueMinimo = 0, EstoqueMaximo = 0;
    double QuantidadePedidos = 0, QuantidadeCondicionais = 0, QuantidadeOrcamentos = 0;
    double EstoqueProjetado = 0;
    platform::base::Currency ValorCompra, ValorVenda, TotalCompra, TotalVenda;
    QDateTime UltimaCompra, UltimaVenda;  // invalid: never
    bool UsaTresDecimais = false;
};

struct TDadosEstoqueProduto {
    QString Empresa, Endereco, Numero, Complemento;
    QVector<TLinhaEstoqueProduto> Linhas;
};

// The seven layouts, numbered 0 to 6 in this order.
enum class TModeloEstoque {
    Sintetico,
    SinteticoAgrupado,
    Analitico,
    AnaliticoAgrupado,
    Grade,
    EstoqueMinimo,
    PreVenda
};

// The model of the filters: pre-sale first, then analytic, grade, minimum stock, synthetic.
TModeloEstoque ModeloEstoque(const TFiltrosEstoqueProduto& Filtros);

// Raises "Modelo de estoque inválido." (EInvalidOpException) for a value outside the seven.
void ValidarModeloEstoque(TModeloEstoque Modelo);

class IConsultaRelatorioEstoqueProduto {
public:
    virtual ~IConsultaRelatorioEstoqueProduto() = default;
    // The lines of the filters' model; raises "Nenhum produto encontrado para os filtros
    // informados." (EInvalidOpException) when there are none.
    virtual TDadosEstoqueProduto Consultar(const TFiltrosEstoqueProduto& Filtros) = 0;
};

namespace mensagens_estoque {
inline const QString kInformeConsulta = QStringLiteral("Informe a consulta de estoque.");
inline const QString kNenhumProduto =
    QStringLiteral("Nenhum produto encontrado para os filtros informados.");
inline const QString kModeloInvalido = QString::fromUtf8("Modelo de estoque inválido.");
}  // namespace mensagens_estoque

}  // namespace products
