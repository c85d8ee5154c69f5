#pragma once

#include "tools/utilities/labels/store/bd_etiqueta.h"

#include <QAbstractTableModel>

namespace tools::labels {

// The label list as the main window's grid shows it: "Código" (000.000), "Descrição da
// Mercadoria", "Valor de Venda" (read-only) and "Quantidade" (editable). Every change of the
// list goes through here, so the grid and the buttons follow it.
class TModeloEtiquetas : public QAbstractTableModel {
    Q_OBJECT
public:
    enum TColuna { colCodigo, colDescricao, colValorVenda, colQuantidade, colTotal };

    explicit TModeloEtiquetas(TBD& bd, QObject* parent = nullptr);

    TBD& BD() const { return FBD; }

    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;
    // A quantity below 1 is not stored: quantidadeRecusada carries the text.
    bool setData(const QModelIndex& indice, const QVariant& valor, int papel) override;

    // Adds the product (EEtiqueta when it is already in the list); answers its row.
    int Adicionar(const TProdutoEtiqueta& produto);
    void Remover(int linha);
    void Limpar();

signals:
    void quantidadeRecusada(int linha, const QString& mensagem);

private:
    TBD& FBD;
};

}  // namespace tools::labels
