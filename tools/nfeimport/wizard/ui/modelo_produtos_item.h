#pragma once

#include "platform/db/memory_table.h"

#include <QAbstractListModel>

namespace tools::nfeimport {

// The item dialog's product list straight over the data module's lookup (key, description):
// no copy of its rows, so that a list of many products shows and refreshes at once.
class TModeloProdutosItem : public QAbstractListModel {
public:
    explicit TModeloProdutosItem(const platform::db::MemoryTable& produtos,
                                 QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // The lookup was read again.
    void Recarregar();

private:
    const platform::db::MemoryTable& produtos_;
    int chave_ = -1;
    int descricao_ = -1;
};

}  // namespace tools::nfeimport
