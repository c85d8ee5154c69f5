#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "platform/base/currency.h"
#include "products/inventory/core/arquivo_inventario.h"

#include <QString>
#include <QVariant>
#include <QVector>

namespace products {

// Appends one product line per item of the count, as the database returns them.
void CarregarProdutosInventario(const QString& Definicao, int Codigo,
                                QVector<TProdutoInventario>& Produtos);

// One row of the collector load file: a product with one of its barcodes (its code when it
// has none).
struct TProdutoCargaLeitores {
    int Codigo = 0;
    QString CodigoBarras;
    QString Descricao;
    QVariant Estoque;
    QVariant CustoUnitario;
};

class IConsultaCargaLeitores {
public:
    virtual ~IConsultaCargaLeitores() = default;
    virtual QVector<TProdutoCargaLeitores> Listar() = 0;
};

// Every product (inactive ones too) with its barcodes, on a connection of its own.
class TConsultaCargaLeitoresFireDAC : public IConsultaCargaLeitores {
public:
    explicit TConsultaCargaLeitoresFireDAC(QString Definicao = framework::kDefinicaoConexao)
        : FDefinicao(std::move(Definicao)) {}
    QVector<TProdutoCargaLeitores> Listar() override;

private:
    QString FDefinicao;
};

// The legal inventory register of one count.
struct TItemRelatorioInventario {
    int Produto = 0;
    QString NCM, Descricao, Unidade;
    platform::base::Currency Quantidade;
    platform::base::Currency Unitario;
    QVariant Total;
};

struct TDadosRelatorioInventario {
    QString RazaoSocial, CNPJ, InscricaoEstadual;
    QVector<TItemRelatorioInventario> Itens;
};

class IConsultaRelatorioInventario {
public:
    virtual ~IConsultaRelatorioInventario() = default;
    virtual TDadosRelatorioInventario Consultar(int Codigo) = 0;
};

// The company (CNPJ and state registration formatted) and the count's items by description.
class TConsultaRelatorioInventarioFireDAC : public IConsultaRelatorioInventario {
public:
    explicit TConsultaRelatorioInventarioFireDAC(QString Definicao = framework::kDefinicaoConexao)
        : FDefinicao(std::move(Definicao)) {}
    TDadosRelatorioInventario Consultar(int Codigo) override;

private:
    QString FDefinicao;
};

}  // namespace products
