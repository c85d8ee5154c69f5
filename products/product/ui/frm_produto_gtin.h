#pragma once

#include "framework/forms/ui/frm_basico.h"
#include "framework/startup/store/dtm_conn.h"

#include <QVector>

class QPushButton;
class QTableWidget;

namespace products {

class IModuloGTIN;

// One product whose GTIN is not validated yet.
struct TProdutoBuscaGTIN {
    int Codigo = 0;
    QString Descricao;
    QString GTIN;
};

class IConsultaBuscaGTIN {
public:
    virtual ~IConsultaBuscaGTIN() = default;
    virtual QVector<TProdutoBuscaGTIN> Listar() = 0;
};

// VW_PRODUTO_GTIN on a connection of its own, in the view's order.
class TConsultaBuscaGTINFireDAC : public IConsultaBuscaGTIN {
public:
    explicit TConsultaBuscaGTINFireDAC(const QString& Definicao = framework::kDefinicaoConexao);
    QVector<TProdutoBuscaGTIN> Listar() override;

private:
    QString FDefinicao;
};

// "Produtos sem validação de GTIN": the products whose GTIN waits for validation, checked one
// at a time against the centralised GTIN registry. Only the registry's success answer marks a
// product as validated (any other answer is shown and the row stays).
class TfrmProdutoGTIN : public framework::TfrmBasicaBranco {
    Q_OBJECT
public:
    explicit TfrmProdutoGTIN(QWidget* parent = nullptr,
                             const QString& Definicao = framework::kDefinicaoConexao);
    static void ShowGTIN(QWidget* Owner);

    // Reads the list again (sorted by description); false (error shown) on failure.
    bool Carregar();
    // Queries the selected row's GTIN.
    void Consultar();

    QTableWidget* gridGTIN = nullptr;
    QPushButton* btConsultar = nullptr;
    // The NF-e data module's GTIN client (the program's when not set).
    IModuloGTIN* Modulo = nullptr;

private:
    QString FDefinicao;
    QVector<TProdutoBuscaGTIN> FLinhas;
};

inline const QString kTituloProdutosSemGTIN = QStringLiteral("Produtos sem validação de GTIN");
inline const QString kErroConsultaGTINLista =
    QStringLiteral("Não foi possível consultar o GTIN na SEFAZ: ");

}  // namespace products
