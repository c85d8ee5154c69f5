/*
 * Feeds Qt views from a product table held by reference, which must outlive the model; Recarregar
 * has to run after the table is read again.
 */
#include "tools/nfeimport/wizard/ui/modelo_produtos_item.h"

namespace tools::nfeimport {

TModeloProdutosItem::TModeloProdutosItem(const platform::db::MemoryTable& produtos, QObject* parent)
    : QAbstractListModel(parent), produtos_(produtos) {
    Recarregar();
}

void TModeloProdutosItem::Recarregar() {
    // The reset makes views drop old indexes and ask for the rows again.
    beginResetModel();
    chave_ = produtos_.FieldIndex(QStringLiteral("PROD_IDPRODUTO"));
    descricao_ = produtos_.FieldIndex(QStringLiteral("PROD_DESCRICAO"));
    endResetModel();
}

int TModeloProdutosItem::rowCount(const QModelIndex& parent) const {
    // A negative column position empties the list, which also stops data() from reading with it.
    if (parent.isValid() || chave_ < 0 || descricao_ < 0)
        return 0;
    return produtos_.RecordCount();
}

QVariant TModeloProdutosItem::data(const QModelIndex& index, int role) const {
    // With 3 records, row 3 gives an empty QVariant.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return produtos_.ValueAt(index.row(), descricao_).toString().trimmed();
    // A key that cannot convert to an integer comes out as 0.
    if (role == Qt::UserRole)
        return produtos_.ValueAt(index.row(), chave_).toInt();
    return {};
}

}  // namespace tools::nfeimport
