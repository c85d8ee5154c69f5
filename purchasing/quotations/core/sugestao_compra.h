/*
 * Carries a purchase suggestion request and its result between the caller and the query behind an
 * interface. The caller fills the filter, the period check passes it on, and the query fills the
 * company fields and the products. Purchases and sales are nested in the product they belong to.
 */
#pragma once

#include "platform/base/currency.h"

#include <QDate>
#include <QList>
#include <QString>

namespace purchasing {

struct TFiltroSugestaoCompra {
    int Meses = 1;  // 1 to 12
    bool MostrarCompras = false;
    bool MostrarVendas = false;
};

// The database reader fills this struct by position in braces, so its member order must match the
// order of the values there.
struct TCompraSugestao {
    QDate Entrada;
    int FornecedorCodigo = 0;
    QString FornecedorNome;
    QString Unidade;
    double Quantidade = 0;
    double Embalagem = 0;
    platform::base::Currency Valor;
};

struct TVendaSugestao {
    QDate Emissao;
    double Quantidade = 0;
    platform::base::Currency ValorUnitario;
};

struct TProdutoSugestao {
    int Codigo = 0;
    QString Descricao;
    QDate UltimaCompra;  // invalid when never bought
    double Estoque = 0;
    double Minimo = 0;
    double Maximo = 0;
    // Empty when the filter did not ask for purchases and also when the product has none.
    QList<TCompraSugestao> Compras;
    QList<TVendaSugestao> Vendas;
};

struct TDadosSugestaoCompra {
    QString EmpresaNome;
    QString EmpresaEndereco;
    QString EmpresaNumero;
    QString EmpresaComplemento;
    QList<TProdutoSugestao> Produtos;
};

class IConsultaSugestaoCompra {
public:
    virtual ~IConsultaSugestaoCompra() = default;
    virtual void Consultar(const TFiltroSugestaoCompra& Filtro, TDadosSugestaoCompra& Dados) = 0;
};

// EArgumentException "Informe um período de análise entre 1 e 12 meses." for a month count
// outside 1 to 12 (before any query), else Consultar.
void ValidarPeriodoSugestaoCompra(IConsultaSugestaoCompra& Consulta,
                                  const TFiltroSugestaoCompra& Filtro, TDadosSugestaoCompra& Dados);

namespace mensagens_sugestao_compra {
inline const QString kPeriodo =
    QString::fromUtf8("Informe um período de análise entre 1 e 12 meses.");
}  // namespace mensagens_sugestao_compra

}  // namespace purchasing
