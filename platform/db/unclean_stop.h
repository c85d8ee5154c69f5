#pragma once

// What a program does about a database file the last program left without closing it (killed,
// or the machine stopped): while a program has an embedded database open, a marker of its own
// lies beside the file ("<arquivo>.em-uso.<pid>", locked while the program lives) and goes
// when the program ends. The first attachment of a program to the file looks for markers whose
// program is gone; only then, and only when no other program has the file open (the engine's
// validation would wait on it; the markers stay for the next program that opens it alone), it
// has the engine validate the file, rebuilds every damaged index and validates again. A file
// that stays damaged is refused with the advice to restore the last backup. A clean start reads
// one folder and nothing more.

#include "platform/db/connection_params.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace platform::db {

// What the check after an unclean stop did.
struct RecoveryReport {
    QString database;
    QStringList rebuiltIndexes;
    // The user's text: what was repaired ("" when nothing was damaged).
    QString notice;
};

// Who tells the user: called on the thread that attached, once per repaired database; a
// report made before the receiver is set is handed to it when it is set.
void SetRecoveryReceiver(std::function<void(const RecoveryReport&)> receiver);

// Rebuilds an index from the table's rows in transactions of its own: deactivated and
// activated again; an index that enforces a constraint, which cannot be deactivated, is
// activated again, which rebuilds it as well.
void RebuildIndex(const ConnectionParams& params, const QString& index);

// The text of a database the check could not repair (raised to the program that opened it).
QString UnrepairableDatabaseText(const QString& database);

namespace detail {

// Done by every embedded attachment before it attaches: the check above, once per file and
// process, then this program's marker. Raises ConnectionFailedError for a file that stays
// damaged.
void CheckAfterUncleanStop(const ConnectionParams& params);

}  // namespace detail

}  // namespace platform::db
