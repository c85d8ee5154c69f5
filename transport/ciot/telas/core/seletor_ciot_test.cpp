/*
 * Checks the selector's search in its two steps, building the pattern from typed text and matching
 * it against a code. The functions keep no state, so the cases can run in any order.
 */
#include "transport/ciot/telas/core/seletor_ciot.h"

#include <gtest/gtest.h>

namespace transport {
namespace {

TEST(SeletorCIOT, PadraoDaBuscaContemOTextoAparado) {
    EXPECT_EQ(PadraoBuscaCIOT(""), "");
    EXPECT_EQ(PadraoBuscaCIOT("   "), "");
    EXPECT_EQ(PadraoBuscaCIOT(" 0012 "), "%0012%");
    // Typed wildcards are not escaped: the "_" stays and matches any one character.
    EXPECT_EQ(PadraoBuscaCIOT("00_2"), "%00_2%");
}

TEST(SeletorCIOT, LikeComCuringas) {
    struct Caso {
        const char* texto;
        const char* padrao;
        bool esperado;
    };
    // In "aaab" against "%aab" the first try matches "aa" and then fails on the third "a"; the
    // match succeeds only because "%" can give up one more character and start again at position
    // 1.
    const Caso casos[] = {
        {"000000000010", "%0010%", true},
        {"000000000010", "%0011%", false},
        {"000000000010", "%", true},
        {"", "%", true},
        {"", "%%", true},
        {"", "_", false},
        {"000000000010", "%00%10%", true},
        {"000000000010", "%1_%", true},    // "10" at the end
        {"000000000010", "%0_1%", true},   // "001" ending in "1"
        {"000000000010", "%1__%", false},  // nothing after "10" but one character
        {"123456789012", "%9_1%", true},
        {"123456789012", "%9_2%", false},
        {"123456789012", "123456789012", true},
        {"123456789012", "12345678901", false},  // the whole text must match
        {"123456789012", "_23456789012", true},
        {"AB12", "%ab%", false},  // case counts
        {"aaab", "%aab", true},   // back-tracking after a partial match
        {"abcabd", "%abd%", true},
        {"abcabd", "%ab_d%", false},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(CorrespondeLike(QString::fromLatin1(c.texto), QString::fromLatin1(c.padrao)),
                  c.esperado)
            << c.texto << " LIKE " << c.padrao;
    }
}

}  // namespace
}  // namespace transport
