#include "framework/startup/core/app_info.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// The terminal name and address the session records, read from the operating system.
TEST(NomeTerminal, NameAndAddressOfThisComputer) {
    char name[256] = {};
    ASSERT_EQ(::gethostname(name, sizeof name - 1), 0);
    EXPECT_EQ(framework::NomeTerminal(), QString::fromLocal8Bit(name));
    const QString ip = framework::EnderecoIPLocal();
    EXPECT_FALSE(ip.startsWith(QStringLiteral("127.")));  // never the host name's 127.0.1.1
    if (!ip.isEmpty()) {
        EXPECT_EQ(ip.count(QLatin1Char('.')), 3);
    }
}

}  // namespace
