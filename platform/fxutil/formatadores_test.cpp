/*
 * Checks that FormatarFone picks its mask by the number of digits, ignoring punctuation and
 * leading zeros in the input, and returns the bare digits for counts without a mask.
 */
#include "platform/fxutil/formatadores.h"

#include <gtest/gtest.h>

namespace platform::fxutil {
namespace {

TEST(FormatarFone, GroupsTheDigitsByTheirCount) {
    const struct {
        const char* entrada;
        const char* esperado;
    } casos[] = {
        {"", ""},
        {"33334444", "3333-4444"},
        {"933334444", "93333-4444"},
        {"(11) 3333-4444", "(11) 3333-4444"},
        {"011 3333 4444", "(11) 3333-4444"},
        {"11933334444", "(11) 93333-4444"},
        {"551133334444", "+55 (11) 3333-4444"},
        {"5511933334444", "+55 (11) 93333-4444"},
        {"1234", "1234"},
        {"12345678901234", "12345678901234"},
    };
    // The input is printed on failure, since the rows share one test.
    for (const auto& c : casos)
        EXPECT_EQ(FormatarFone(QString::fromUtf8(c.entrada)), QString::fromUtf8(c.esperado))
            << c.entrada;
}

}  // namespace
}  // namespace platform::fxutil
