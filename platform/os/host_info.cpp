/*
 * Asks the operating system for the machine's name and its first usable IPv4 address, with an
 * empty string standing for failure or nothing found.
 */
#include "platform/os/host_info.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <unistd.h>

#include <array>

namespace platform::os {

QString ComputerName() {
    std::array<char, 256> buffer{};
    // The last byte of the zeroed buffer is held back, so the text stays terminated even when the
    // name is cut.
    if (::gethostname(buffer.data(), buffer.size() - 1) != 0) {
        return {};
    }
    return QString::fromLocal8Bit(buffer.data());
}

QString FirstIPv4Address() {
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) {
        return {};
    }
    QString found;
    for (const ifaddrs* item = list; item != nullptr && found.isEmpty(); item = item->ifa_next) {
        // An interface may have no address at all, so the null test must come before the family is
        // read.
        if (item->ifa_addr == nullptr || item->ifa_addr->sa_family != AF_INET ||
            (item->ifa_flags & IFF_UP) == 0 || (item->ifa_flags & IFF_LOOPBACK) != 0) {
            continue;
        }
        const auto* address = reinterpret_cast<const sockaddr_in*>(item->ifa_addr);
        const auto* bytes = reinterpret_cast<const unsigned char*>(&address->sin_addr.s_addr);
        if (bytes[0] == 127) {
            continue;
        }
        found =
            QStringLiteral("%1.%2.%3.%4").arg(bytes[0]).arg(bytes[1]).arg(bytes[2]).arg(bytes[3]);
    }
    ::freeifaddrs(list);
    return found;
}

}  // namespace platform::os
