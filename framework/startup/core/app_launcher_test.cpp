/*
 * Checks the launcher without starting a program. Accepted and refused addresses are tested on the
 * plan from PlanoEnderecoWeb, which is not launched, and the calls that could launch something
 * receive only blank input.
 */
#include "framework/startup/core/app_launcher.h"

#include <gtest/gtest.h>

namespace {

using framework::PlanoEnderecoWeb;
using platform::os::LaunchError;

TEST(AbrirEnderecoWeb, PrefixesHttpAndOpensOnlyWebSchemes) {
    // Each pair holds the address as stored and the single argument expected in the plan. The last
    // one shows that an upper-case scheme gets no second prefix and comes out in lower case.
    const std::pair<const char*, const char*> opened[] = {
        {"www.morlan.com.br/suporte", "http://www.morlan.com.br/suporte"},
        {"  https://www.morlan.com.br ", "https://www.morlan.com.br"},
        {"HTTP://exemplo.com.br", "http://exemplo.com.br"},
    };
    for (const auto& [address, argument] : opened) {
        const auto plan = PlanoEnderecoWeb(QString::fromUtf8(address));
        ASSERT_TRUE(plan.has_value()) << address;
        EXPECT_EQ(plan->arguments, QStringList{QString::fromUtf8(argument)});
    }
    EXPECT_FALSE(PlanoEnderecoWeb("   ").has_value());
    EXPECT_FALSE(framework::AbrirEnderecoWeb("   "));

    // Stored texts that mention http but name another scheme never start anything.
    for (const char* refused : {"file:///usr/bin/xterm?http", "mailto:http@exemplo.com",
                                "javascript:alert('http')", "ftp://http.exemplo.com"}) {
        EXPECT_THROW(PlanoEnderecoWeb(QString::fromUtf8(refused)), LaunchError) << refused;
    }
    // EXPECT_THROW does not hand over the exception, so the message is read in a catch;
    // ADD_FAILURE reports the case where nothing is thrown.
    try {
        PlanoEnderecoWeb("smb://http/x");
        ADD_FAILURE() << "smb accepted";
    } catch (const LaunchError& e) {
        EXPECT_EQ(e.Mensagem(),
                  "Endereço não permitido: somente endereços http ou https podem ser abertos.");
    }
}

// The parameters of the first call are not blank: the file name alone decides.
TEST(ExecutarPrograma, BlankNamesStartNothing) {
    EXPECT_FALSE(framework::ExecutarPrograma("    ", "123456789"));
    EXPECT_FALSE(framework::ExecutarArquivo("", ""));
    EXPECT_FALSE(framework::AbrirEmail("  "));
}

}  // namespace
