#pragma once

#include <QString>

namespace framework {

// The computer's name; empty when it cannot be read.
QString NomeComputador();

// The computer's first IPv4 address on a network interface other than loopback, as
// "%d.%d.%d.%d"; empty when there is none.
QString IPLocal();

}  // namespace framework
