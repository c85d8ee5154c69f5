/*
 * Runs pairs of entry and typed text through the accent-blind search, then checks one key
 * directly.
 */
#include "platform/fxutil/chave_sem_acentos.h"

#include <gtest/gtest.h>

using namespace platform::fxutil;

namespace {

TEST(ChaveSemAcentos, AccentsAndCaseAreIgnoredAndNothingElse) {
    // The last rows show that symbols are literal: "5% SOBRE" is not in "50% sobre", because a 0
    // stands between the 5 and the sign, while "0% SOBRE" is.
    const struct {
        const char* entrada;
        const char* texto;
        bool contem;
    } casos[] = {
        {"Análise e desenvolvimento de sistemas", "desenvolvimento de sistemas", true},
        {"Análise e desenvolvimento de sistemas", "ANÁLISE E DESENVOLVIMENTO", true},
        {"Análise e desenvolvimento de sistemas", "analise e", true},
        {"AÇÃO CONJUNTA", "acao", true},
        {"São Paulo", "SAO P", true},
        {"Análise", "", true},
        {"Análise", "analise de", false},
        {"Análise", "anal1se", false},
        {"Serviços", "servi_os", false},  // no wildcard
        {"50% sobre", "5% SOBRE", false},
        {"50% sobre", "0% SOBRE", true},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ContemSemAcentos(QString::fromUtf8(c.entrada), QString::fromUtf8(c.texto)),
                  c.contem)
            << c.entrada << " / " << c.texto;
    // Blanks stay in the key, so words remain separated.
    EXPECT_EQ(ChaveSemAcentos(QString::fromUtf8("ÁÉÍÓÚ ÂÊÔ ÃÕ Ç àü")),
              QString::fromUtf8("aeiou aeo ao c au"));
}

}  // namespace
