#pragma once

#include <QString>

namespace platform::os {

// Full path of the running executable, read from /proc/self/exe; empty when unreadable.
QString ExecutablePath();

// Folder of the running executable, with a trailing '/'.
QString ProgramFolder();

// Base name of the running executable without its extension ("backoffice").
QString ProgramName();

}  // namespace platform::os
