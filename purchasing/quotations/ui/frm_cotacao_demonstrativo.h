#pragma once

#include "framework/forms/ui/frm_basico.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/memory_table.h"

#include <QAbstractTableModel>

class QTableView;

namespace purchasing {

// The pivot of a quotation's prices: the products (rows, by description) against the
// suppliers (columns, by name), each cell the price typed; read-only, without totals, moving,
// sorting or filtering.
class TModeloDemonstrativoCotacao : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TModeloDemonstrativoCotacao(QObject* parent = nullptr);
    // The rows of VW_COTACAO_ITEM (PRODUTO_DESCRICAO, FORNECEDOR_RAZAOSOCIAL,
    // VL_COTADO_DIGITADO) in their order.
    void Carregar(const platform::db::MemoryTable& Itens);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QStringList FProdutos;
    QStringList FFornecedores;
    QHash<QPair<int, int>, QVariant> FValores;
};

// "Demonstrativo da cotação %d": the pivot window of one quotation.
class TfrmCotacaoDemonstrativo : public framework::TfrmBasico {
    Q_OBJECT
public:
    explicit TfrmCotacaoDemonstrativo(QWidget* parent = nullptr,
                                      const QString& Definicao = framework::kDefinicaoConexao);
    void Carregar(int Codigo);
    int CodigoCotacao() const { return FCodigoCotacao; }
    // An open pivot of the same quotation is offered first; at the tab limit the warning;
    // otherwise a new window owned by the main window, loaded (a failure frees it) and shown.
    static TfrmCotacaoDemonstrativo* Exibir(
        int Codigo, const QString& Definicao = framework::kDefinicaoConexao);

    QTableView* gridDemonstrativo = nullptr;
    TModeloDemonstrativoCotacao* Modelo = nullptr;
    platform::db::MemoryTable qryDemonstrativo;

private:
    QString FDefinicao;
    int FCodigoCotacao = 0;
};

}  // namespace purchasing
