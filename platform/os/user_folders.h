#pragma once

#include <QString>

namespace platform::os {

// The suite's folder inside the user's configuration folder: $XDG_CONFIG_HOME/backoffice or
// ~/.config/backoffice, without a trailing '/'. Not created here.
QString UserConfigFolder();
// The suite's folder inside the user's data folder: $XDG_DATA_HOME/backoffice or
// ~/.local/share/backoffice, without a trailing '/'. Not created here.
QString UserDataFolder();

}  // namespace platform::os
