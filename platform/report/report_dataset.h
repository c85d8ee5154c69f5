#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>
#include <stdexcept>

namespace platform::report {

class ReportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    explicit ReportError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// The rows a report band walks: field names and rows of values (QVariant; money as
// platform::base::Currency, dates as QDate/QDateTime). Field names are matched ignoring case.
class ReportDataset {
public:
    ReportDataset(QString name, QStringList fields);

    const QString& Name() const { return name_; }
    const QStringList& Fields() const { return fields_; }
    // Index of a field, -1 when absent.
    int FieldIndex(const QString& field) const;
    // Appends a row; raises ReportError when its size differs from the field count.
    void AppendRow(QVector<QVariant> row);
    int RowCount() const { return static_cast<int>(rows_.size()); }
    const QVariant& Value(int row, int field) const { return rows_[row][field]; }
    QVariant Value(int row, const QString& field) const;
    void Clear() { rows_.clear(); }

    // The rows whose field holds the key (compared as text), for master-detail links; the
    // index is built on first use.
    const QVector<int>& RowsWhere(const QString& field, const QVariant& key) const;

    // A dataset from a list of records: one row per record from the row function.
    template <typename Record, typename Container>
    static std::shared_ptr<ReportDataset> FromRecords(
        QString name, QStringList fields, const Container& records,
        const std::function<QVector<QVariant>(const Record&)>& toRow) {
        auto dataset = std::make_shared<ReportDataset>(std::move(name), std::move(fields));
        for (const Record& record : records) {
            dataset->AppendRow(toRow(record));
        }
        return dataset;
    }

private:
    QString name_;
    QStringList fields_;
    QHash<QString, int> index_;
    QVector<QVector<QVariant>> rows_;
    mutable QHash<int, QHash<QString, QVector<int>>> keyIndexes_;
};

using DatasetPtr = std::shared_ptr<const ReportDataset>;

}  // namespace platform::report
