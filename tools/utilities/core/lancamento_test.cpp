#include "tools/utilities/core/lancamento.h"

#include <gtest/gtest.h>

namespace tools::utilities {
namespace {

TEST(Lancamento, SoOTokenExatoAbreOPrograma) {
    const struct {
        QStringList argumentos;
        QString token;
        bool aceito;
    } casos[] = {
        {{}, QStringLiteral("Abc123xyZ"), false},
        {{QStringLiteral("abc123xyz")}, QStringLiteral("Abc123xyZ"), false},
        {{QStringLiteral("Abc123xyZ")}, QString(), false},
        {{QString()}, QString(), false},
        {{QStringLiteral("Abc123xyZ ")}, QStringLiteral("Abc123xyZ"), false},
        {{QStringLiteral("Abc123xyZ")}, QStringLiteral("Abc123xyZ"), true},
        {{QStringLiteral("Abc123xyZ"), QStringLiteral("outro")}, QStringLiteral("Abc123xyZ"), true},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(LancamentoAutorizado(caso.argumentos, caso.token), caso.aceito)
            << caso.argumentos.join('|').toStdString() << " / " << caso.token.toStdString();
    }
}

}  // namespace
}  // namespace tools::utilities
