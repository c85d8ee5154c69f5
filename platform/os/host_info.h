#pragma once

#include <QString>

namespace platform::os {

// The computer's name (gethostname); empty when it cannot be read.
QString ComputerName();

// The first IPv4 address of an interface that is up and not a loopback, as "a.b.c.d";
// empty when there is none. The host name is not resolved: on Debian it maps to 127.0.1.1.
QString FirstIPv4Address();

}  // namespace platform::os
