/*
 * Compares the host helpers with what the system itself reports.
 */
#include "framework/common/core/host_info.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

TEST(HostInfo, NameAndAddressOfThisComputer) {
    char name[256] = {};
    // The last byte stays zero, so a name cut to fit is still terminated.
    ASSERT_EQ(::gethostname(name, sizeof name - 1), 0);
    EXPECT_EQ(framework::NomeComputador(), QString::fromLocal8Bit(name));
    const QString ip = framework::IPLocal();
    EXPECT_FALSE(ip.startsWith(QStringLiteral("127.")));  // never the host name's 127.0.1.1
    if (!ip.isEmpty()) {
        EXPECT_EQ(ip.count(QLatin1Char('.')), 3);
    }
}

}  // namespace
