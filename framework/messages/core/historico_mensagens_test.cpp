/*
 * Checks that the history drops its oldest entries first, that limit zero stores nothing, and that
 * a refused limit changes nothing.
 */
#include "framework/messages/core/historico_mensagens.h"

#include <gtest/gtest.h>

namespace {

using namespace framework;

// The number goes into the text so that a test can tell which entries survived.
TRegistroMensagem Entrada(int n) {
    TRegistroMensagem r;
    r.Texto = QString::number(n);
    r.Resposta = n;
    return r;
}

TEST(HistoricoMensagens, KeepsTheNewestUpToTheLimit) {
    THistoricoMensagens h;
    EXPECT_EQ(h.Limite(), 100);
    h.SetLimite(200);
    // One more than the limit, so only entry 1 is pushed out.
    for (int i = 1; i <= 201; ++i) {
        h.Registrar(Entrada(i));
    }
    QList<TRegistroMensagem> itens = h.Itens();
    ASSERT_EQ(itens.size(), 200);
    EXPECT_EQ(itens.first().Texto, "2");
    EXPECT_EQ(itens.last().Texto, "201");

    h.SetLimite(50);
    itens = h.Itens();
    ASSERT_EQ(itens.size(), 50);
    // The newest 50 of 201 start at 201 - 50 + 1 = 152.
    EXPECT_EQ(itens.first().Texto, "152");
    EXPECT_EQ(itens.last().Texto, "201");
}

TEST(HistoricoMensagens, LimitZeroStoresNothingAndOutOfRangeKeepsTheOldLimit) {
    THistoricoMensagens h;
    h.Registrar(Entrada(1));
    h.SetLimite(0);
    EXPECT_TRUE(h.Itens().isEmpty());
    h.Registrar(Entrada(2));
    EXPECT_TRUE(h.Itens().isEmpty());
    // The nearest values outside 0..10000 on either side.
    for (int ruim : {-1, 10001}) {
        try {
            h.SetLimite(ruim);
            FAIL();
        } catch (const EArgumentOutOfRangeException& e) {
            EXPECT_STREQ(e.what(), "Limite deve estar entre zero e 10000.");
        }
    }
    EXPECT_EQ(h.Limite(), 0);
    h.SetLimite(10000);
    h.Registrar(Entrada(3));
    h.Limpar();
    EXPECT_TRUE(h.Itens().isEmpty());
}

}  // namespace
