#pragma once

#include <QList>
#include <QString>

namespace platform::db {

enum class Isolation { ReadCommitted, Snapshot, SnapshotTableStability };

// A table reserved when the transaction starts ("lock_write=" + table + "protected").
struct TableReservation {
    QString table;
    bool write = true;          // lock_write, else lock_read
    bool protectedMode = true;  // protected, else shared
};

struct TransactionOptions {
    Isolation isolation = Isolation::ReadCommitted;
    bool readOnly = false;
    bool wait = true;            // false = "nowait": a lock conflict fails at once
    int lockTimeoutSeconds = 0;  // with wait: 0 waits without limit
    QList<TableReservation> reservations;
};

}  // namespace platform::db
