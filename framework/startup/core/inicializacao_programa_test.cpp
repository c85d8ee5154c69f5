#include "framework/startup/core/inicializacao_programa.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace framework {
namespace {

struct Piloto {
    QStringList argumentos;
    bool piloto;
};
class PedePilotoTest : public ::testing::TestWithParam<Piloto> {};

TEST_P(PedePilotoTest, RecognisesTheSwitch) {
    EXPECT_EQ(PedePiloto(GetParam().argumentos), GetParam().piloto);
}

INSTANTIATE_TEST_SUITE_P(Casos, PedePilotoTest,
                         ::testing::Values(Piloto{{"backoffice", "/PILOTO"}, true},
                                           Piloto{{"backoffice", "-piloto"}, true},
                                           Piloto{{"backoffice", "x", "-PiLoTo"}, true},
                                           Piloto{{"backoffice", "piloto"}, false},
                                           Piloto{{"backoffice", "--piloto"}, false},
                                           Piloto{{"backoffice", "-pilotos"}, false},
                                           Piloto{{"/piloto"}, false},  // the program itself
                                           Piloto{{"backoffice"}, false}));

TEST(AvaliarVerificacoesIniciaisTest, GivesThePositionOfTheFirstFailureAndStopsThere) {
    int avaliadas = 0;
    const auto passa = [&] {
        ++avaliadas;
        return true;
    };
    const auto falha = [&] {
        ++avaliadas;
        return false;
    };
    EXPECT_EQ(AvaliarVerificacoesIniciais({}), 0);
    EXPECT_EQ(AvaliarVerificacoesIniciais({passa, passa}), 0);
    EXPECT_EQ(avaliadas, 2);
    avaliadas = 0;
    EXPECT_EQ(AvaliarVerificacoesIniciais({passa, falha, falha, passa}), 2);
    EXPECT_EQ(avaliadas, 2);
    EXPECT_EQ(AvaliarVerificacoesIniciais({falha}), 1);
}

TEST(ExecutarEtapasSaidaTest, EveryStepRunsAndTheFirstErrorGoesOn) {
    QStringList feitas;
    try {
        ExecutarEtapasSaida({[&] {
                                 feitas << "sessao";
                                 throw std::runtime_error("primeiro");
                             },
                             [&] {
                                 feitas << "mensagens";
                                 throw std::logic_error("segundo");
                             },
                             [&] { feitas << "termino"; }});
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "primeiro");
    }
    EXPECT_EQ(feitas, (QStringList{"sessao", "mensagens", "termino"}));
}

TEST(ExecutarProgramaTest, ARefusedLoginCreatesNothingAndStillExits) {
    QStringList feitas;
    const bool logado = ExecutarPrograma({[] { return false; },
                                          [&] { feitas << "mensagens"; },
                                          {[&] { feitas << "nfe"; }},
                                          [&] { feitas << "laco"; },
                                          {[&] { feitas << "saida"; }}});
    EXPECT_FALSE(logado);
    EXPECT_EQ(feitas, QStringList{"saida"});
}

TEST(LegendaEtapaTest, StepCaptionsEndWithOneEllipsisButTheLast) {
    EXPECT_EQ(LegendaEtapa(TEtapaInicializacao::eiConfiguracao),
              QString::fromUtf8("Carregando configurações…"));
    EXPECT_EQ(LegendaEtapa(TEtapaInicializacao::eiSessao),
              QString::fromUtf8("Iniciando a sessão…"));
    EXPECT_EQ(LegendaEtapa(TEtapaInicializacao::eiPronto), "Sistema pronto");
}

}  // namespace
}  // namespace framework
