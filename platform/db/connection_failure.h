#pragma once

// Internal to platform/db: what a user reads when attaching fails.

#include "platform/db/connection_params.h"

#include <firebird/Interface.h>

#include <QString>

namespace platform::db::detail {

// The reason of a failed attachment in Portuguese, for the screen (callers put their own
// "could not connect" in front): the server's address when there is one, never a file path,
// a password or Firebird's own text.
QString ConnectionFailureText(const intptr_t* statusVector, const ConnectionParams& params);

}  // namespace platform::db::detail
