#pragma once

#include <QString>

namespace platform::os {

// The suite's folder inside the user's configuration folder: $XDG_CONFIG_HOME/backoffice or
// ~/.config/backoffice, without a trailing '/'. Not created here.
QString UserConfigFolder();

}  // namespace platform::os
