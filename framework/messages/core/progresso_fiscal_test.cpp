#include "framework/messages/core/progresso_fiscal.h"

#include <gtest/gtest.h>

#include "framework/testing/servico_teste.h"

namespace framework {
namespace {

using ProgressoFiscalTest = ServicoMensagensTest;

TEST_F(ProgressoFiscalTest, FeedsABlockingWaitAndRestoresTheCallback) {
    int chamadasAnteriores = 0;
    TAoProgressoFiscal aoProgresso = [&](const QString&) { ++chamadasAnteriores; };
    EXPECT_THROW(ExecutarComProgressoFiscal(aoProgresso,
                                            [&] {
                                                aoProgresso("Assinando");
                                                aoProgresso("Enviando lote");
                                                aoProgresso("Consultando recibo");
                                                throw std::runtime_error("rejeicao");
                                            }),
                 std::runtime_error);
    EXPECT_FALSE(janelas_->EsperaVisivel);
    EXPECT_TRUE(TMensagemControl::Esperas().isEmpty());
    ASSERT_EQ(janelas_->EsperasExibidas.size(), 3);
    EXPECT_TRUE(janelas_->EsperasExibidas[0].Bloquear);
    EXPECT_EQ(janelas_->EsperasExibidas[2].Mensagem, "Consultando recibo");
    aoProgresso("depois");
    EXPECT_EQ(chamadasAnteriores, 1);
}

TEST_F(ProgressoFiscalTest, EmptyTextEndsTheWaitAndANewTextStartsAnother) {
    TAoProgressoFiscal aoProgresso;
    ExecutarComProgressoFiscal(aoProgresso, [&] {
        aoProgresso("A");
        aoProgresso("");
        EXPECT_FALSE(janelas_->EsperaVisivel);
        aoProgresso("B");
        EXPECT_EQ(TMensagemControl::Esperas().size(), 1);
    });
    EXPECT_TRUE(TMensagemControl::Esperas().isEmpty());
    EXPECT_FALSE(aoProgresso);
    EXPECT_THROW(ExecutarComProgressoFiscal(aoProgresso, {}), EArgumentNilException);
}

}  // namespace
}  // namespace framework
