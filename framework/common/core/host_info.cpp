/*
 * Passes the computer's name and first IPv4 address on from the platform layer.
 */
#include "framework/common/core/host_info.h"

#include "platform/os/host_info.h"

namespace framework {

QString NomeComputador() {
    return platform::os::ComputerName();
}

QString IPLocal() {
    return platform::os::FirstIPv4Address();
}

}  // namespace framework
