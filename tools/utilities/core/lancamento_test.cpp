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

TEST(Lancamento, TextoDaRecusaComOCodigoDoPrograma) {
    EXPECT_EQ(MensagemLancamentoRecusado(QStringLiteral("TCP_001")),
              QString::fromUtf8("Não foi possível abrir o aplicativo. Contate o suporte "
                                "Técnico, Código do Erro: TCP_001"));
    EXPECT_TRUE(kMensagemLancamentoRecusado.endsWith(QLatin1String("Erro: FISCAL_001")));
}

}  // namespace
}  // namespace tools::utilities
