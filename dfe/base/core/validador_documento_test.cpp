#include <gtest/gtest.h>

#include "dfe/base/core/validador_documento.h"

namespace dfe {
namespace {

// What goes into a document number, a key or a file name: ASCII letters (upper-cased) and
// digits only; accented letters, other scripts' digits and letters whose capital is ASCII
// ("ı", "ſ") are dropped.
TEST(SomenteAlfanumericos, KeepsAsciiLettersAndDigitsUpperCased) {
    const struct {
        const char* entrada;
        const char* saida;
    } casos[] = {
        {"12.345.678/0001-95", "12345678000195"},
        {"12.abc.345/0001-x5", "12ABC3450001X5"},
        {"CTe35260112345678000195570010000000011000000015",
         "CTE35260112345678000195570010000000011000000015"},
        {"José ı ſ ١٢٣ ７", "JOS"},
        {"", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(SomenteAlfanumericos(QString::fromUtf8(c.entrada)), QString::fromUtf8(c.saida))
            << c.entrada;
}

}  // namespace
}  // namespace dfe
