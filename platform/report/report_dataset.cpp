/*
 * Stores rows by position and finds fields through an index of upper-case names. Lookups by key go
 * through a second index per field, which RowsWhere builds when needed and AppendRow discards.
 * Unknown fields and rows of the wrong size raise ReportError.
 */
#include "platform/report/report_dataset.h"

namespace platform::report {
namespace {

// Makes keys of different types comparable: the number 5 matches the text "5", and a null key
// matches null or empty values.
QString KeyText(const QVariant& key) {
    return key.isNull() ? QString() : key.toString();
}

}  // namespace

ReportDataset::ReportDataset(QString name, QStringList fields)
    : name_(std::move(name)), fields_(std::move(fields)) {
    for (int i = 0; i < fields_.size(); ++i) {
        // If two names differ just in case, the later column wins.
        index_.insert(fields_.at(i).toUpper(), i);
    }
}

int ReportDataset::FieldIndex(const QString& field) const {
    return index_.value(field.toUpper(), -1);
}

void ReportDataset::AppendRow(QVector<QVariant> row) {
    if (row.size() != fields_.size()) {
        throw ReportError(QString("Linha com %1 valores para %2 campos no conjunto \"%3\".")
                              .arg(row.size())
                              .arg(fields_.size())
                              .arg(name_));
    }
    rows_.push_back(std::move(row));
    // The indexes lack the new row, so they are dropped; this also ends the life of references
    // RowsWhere returned.
    keyIndexes_.clear();
}

QVariant ReportDataset::Value(int row, const QString& field) const {
    const int i = FieldIndex(field);
    if (i < 0) {
        throw ReportError(QString("Campo \"%1\" ausente do conjunto \"%2\".").arg(field, name_));
    }
    return rows_[row][i];
}

// Rows come back in dataset order: values 7, 8, 7 give rows 0 and 2 for key 7. Although const, it
// fills a cache, so threads sharing a dataset need a lock.
const QVector<int>& ReportDataset::RowsWhere(const QString& field, const QVariant& key) const {
    static const QVector<int> kNone;
    const int f = FieldIndex(field);
    if (f < 0) {
        throw ReportError(QString("Campo \"%1\" ausente do conjunto \"%2\".").arg(field, name_));
    }
    auto it = keyIndexes_.find(f);
    if (it == keyIndexes_.end()) {
        QHash<QString, QVector<int>> index;
        for (int r = 0; r < rows_.size(); ++r) {
            index[KeyText(rows_[r][f])].push_back(r);
        }
        it = keyIndexes_.insert(f, std::move(index));
    }
    const auto found = it->constFind(KeyText(key));
    return found == it->constEnd() ? kNone : *found;
}

}  // namespace platform::report
