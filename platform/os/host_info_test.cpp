/*
 * Compares the functions with the machine the tests run on, using the system's own answer or a
 * general shape instead of fixed values.
 */
#include "platform/os/host_info.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QRegularExpression>

namespace {

TEST(HostInfo, ComputerNameIsTheHostName) {
    char name[256] = {};
    ASSERT_EQ(::gethostname(name, sizeof name - 1), 0);
    EXPECT_EQ(platform::os::ComputerName(), QString::fromLocal8Bit(name));
    EXPECT_FALSE(platform::os::ComputerName().isEmpty());
}

TEST(HostInfo, FirstAddressIsADottedNonLoopbackIPv4OrEmpty) {
    const QString address = platform::os::FirstIPv4Address();
    // Empty is a legitimate answer on a machine with only loopback, so the test is skipped, not
    // failed.
    if (address.isEmpty()) {
        GTEST_SKIP() << "no network interface other than loopback";
    }
    // Only the shape is checked; a part such as 999 would also match.
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral(R"(^\d{1,3}(\.\d{1,3}){3}$)")).match(address).hasMatch());
    EXPECT_FALSE(address.startsWith(QStringLiteral("127.")));
}

}  // namespace
