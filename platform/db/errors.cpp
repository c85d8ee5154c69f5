/*
 * Builds the base database error, storing Firebird's codes beside the message.
 */
#include "platform/db/errors.h"

namespace platform::db {

DbError::DbError(const QString& message, long gdsCode, int sqlCode)
    : EErro(message), gdsCode_(gdsCode), sqlCode_(sqlCode) {}

}  // namespace platform::db
