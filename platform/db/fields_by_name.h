#pragma once

#include <QString>
#include <utility>
#include <vector>

#include "platform/db/query.h"

namespace platform::db {

// The fields of a query's current row by the callers' literal names, for readings that ask
// for some thirty columns of every row: each name is searched once (without regard to case)
// and then found by its position, a known literal by its address. An unknown name gives the
// query's own error.
class FieldsByName {
public:
    explicit FieldsByName(const Query& q) : q_(q) {}

    const Field& operator()(const char* name) const {
        for (const auto& [known, index] : indices_) {
            if (known == name) {
                return q_.Fields(index);
            }
        }
        const QString wanted = QLatin1String(name);
        for (int i = 0; i < q_.FieldCount(); ++i) {
            if (q_.Fields(i).Name().compare(wanted, Qt::CaseInsensitive) == 0) {
                indices_.emplace_back(name, i);
                return q_.Fields(i);
            }
        }
        return q_.FieldByName(wanted);
    }

private:
    const Query& q_;
    mutable std::vector<std::pair<const char*, int>> indices_;
};

}  // namespace platform::db
