/*
 * Checks the path, folder and name of the running test binary against each other.
 */
#include "platform/os/program_info.h"

#include <gtest/gtest.h>

#include <QFileInfo>

namespace {

TEST(ProgramInfo, DescribesTheRunningTestExecutable) {
    const QString exe = platform::os::ExecutablePath();
    ASSERT_FALSE(exe.isEmpty());
    EXPECT_TRUE(QFileInfo(exe).isAbsolute());
    EXPECT_TRUE(QFileInfo(exe).isExecutable());
    EXPECT_EQ(platform::os::ProgramName(), QStringLiteral("platform_os_tests"));
    const QString folder = platform::os::ProgramFolder();
    EXPECT_TRUE(folder.endsWith('/'));
    // Holds because the test binary has no extension; ProgramName would drop one.
    EXPECT_EQ(folder + platform::os::ProgramName(), exe);
}

}  // namespace
