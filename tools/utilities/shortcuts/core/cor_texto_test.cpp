/*
 * Checks the reading of colour texts and the building of button captions. Both are pure functions
 * of their arguments, so the tests run tables of input and expected result, and a failing row
 * prints its input text.
 */
#include "tools/utilities/shortcuts/core/cor_texto.h"

#include "tools/utilities/shortcuts/core/legenda_atalho.h"

#include <gtest/gtest.h>

namespace tools::shortcuts {
namespace {

// Colour texts as other programs store them, read back to the same Windows colour.
TEST(CorDeTexto, NomesENumeros) {
    // An empty optional marks texts that must be refused. "$00BBGGRR" is among them since G and R
    // are not hexadecimal digits, and "4294967296" because it is one more than 32 bits can hold.
    const struct {
        const char* texto;
        std::optional<std::uint32_t> cor;
    } casos[] = {
        {"clBtnFace", 0xFF00000Fu},   {"CLBTNFACE", 0xFF00000Fu},   {" clBlack ", 0u},
        {"clRed", 0x0000FFu},         {"clBlue", 0xFF0000u},        {"clWindowText", 0xFF000008u},
        {"clDefault", kCorPadrao},    {"clNone", kCorNenhuma},      {"255", 255u},
        {"16744448", 16744448u},      {"-16777201", 0xFF00000Fu},   {"$00BBGGRR", std::nullopt},
        {"$0080FF00", 0x0080FF00u},   {"$FF00000F", 0xFF00000Fu},   {"0x10", 16u},
        {"", std::nullopt},           {"azul", std::nullopt},       {"clAzul", std::nullopt},
        {"$", std::nullopt},          {"$123456789", std::nullopt}, {"12a", std::nullopt},
        {"4294967296", std::nullopt},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(CorDeTexto(QString::fromUtf8(c.texto)), c.cor) << c.texto;
    }
}

TEST(CorDeTexto, TodosOsNomesDaListaSeLeem) {
    // Stops the test on a wrong size, since first() must not be called on an empty list.
    ASSERT_EQ(NomesCores().size(), 52);
    EXPECT_EQ(NomesCores().first(), QStringLiteral("clBlack"));
    for (const QString& nome : NomesCores()) {
        EXPECT_TRUE(CorDeTexto(nome).has_value()) << nome.toStdString();
    }
}

TEST(LegendaAtalho, PadroesDaLegenda) {
    // The description keeps its small letters while the pattern's own text turns to capitals:
    // "promo" becomes "PROMO", but "torrado" stays. The repeated markers show that only the first
    // of each is replaced.
    const struct {
        const char* padrao;
        const char* legenda;
    } casos[] = {
        {"%descricao%", "CAFE torrado"},
        {"%CODIGO% - %DESCRICAO%", "42 - CAFE torrado"},
        {"  promo %descricao%  ", "PROMO CAFE torrado"},
        {"%DESCRICAO% %DESCRICAO% %CODIGO% %CODIGO%", "CAFE torrado %DESCRICAO% 42 %CODIGO%"},
        {"sem marca", "SEM MARCA"},
        {"   ", ""},
        {"", ""},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(LegendaAtalho(QString::fromUtf8(c.padrao), QStringLiteral("42"),
                                QStringLiteral("CAFE torrado")),
                  QString::fromUtf8(c.legenda))
            << c.padrao;
    }
}

}  // namespace
}  // namespace tools::shortcuts
