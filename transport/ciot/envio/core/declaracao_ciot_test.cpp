// Which CIOT actions the screens offer, and which closings send the final weight.
#include "transport/ciot/envio/core/declaracao_ciot.h"

#include <gtest/gtest.h>

#include <vector>

namespace transport {
namespace {

// One row of the availability table: the arguments of AcaoCIOTDisponivel plus the expected answer.
// The text fields are plain literals, and nome only labels a failing row.
struct TCasoAcao {
    const char* nome;
    TAcaoEnvioCIOT acao;
    const char* canal;
    const char* ambiente;
    bool pendente;
    // Must hold something other than blanks: the row with three spaces expects the action to be
    // refused.
    const char* credencial;
    const char* situacao;
    const char* modalidade;
    bool disponivel;
};

// The first four rows are accepted combinations over the three channels. The refused rows each
// break a condition, such as a lower-case channel, environment "P", a pending attempt or a
// situation that does not fit the action, so a failure points at the condition that changed.
TEST(AcaoCIOTDisponivel, CadaCondicao) {
    const auto D = TAcaoEnvioCIOT::aeDeclarar;
    const auto C = TAcaoEnvioCIOT::aeCancelar;
    const auto E = TAcaoEnvioCIOT::aeEncerrar;
    const std::vector<TCasoAcao> casos = {
        {"ANTT declara rascunho", D, "ANTT", "H", false, "SERIE", "RASCUNHO", "LOTACAO", true},
        {"e-Frete declara", D, "EFRETE", "H", false, "login", "RASCUNHO", "FRACIONADA", true},
        {"Pamcard cancela", C, "PAMCARD", "H", false, "SERIE", "CONFIRMADO", "LOTACAO", true},
        {"ANTT encerra", E, "ANTT", "H", false, "SERIE", "CONFIRMADO", "FRACIONADA", true},
        {"canal em minúsculas", D, "antt", "H", false, "SERIE", "RASCUNHO", "LOTACAO", false},
        {"canal desconhecido", D, "OUTRO", "H", false, "SERIE", "RASCUNHO", "LOTACAO", false},
        {"produção", D, "ANTT", "P", false, "SERIE", "RASCUNHO", "LOTACAO", false},
        {"e-Frete em produção", C, "EFRETE", "P", false, "l", "CONFIRMADO", "LOTACAO", false},
        {"tentativa pendente", D, "EFRETE", "H", true, "login", "RASCUNHO", "LOTACAO", false},
        {"credencial em branco", D, "PAMCARD", "H", false, "   ", "RASCUNHO", "LOTACAO", false},
        {"declarar confirmado", D, "ANTT", "H", false, "SERIE", "CONFIRMADO", "LOTACAO", false},
        {"cancelar rascunho", C, "ANTT", "H", false, "SERIE", "RASCUNHO", "LOTACAO", false},
        {"encerrar cancelado", E, "PAMCARD", "H", false, "S", "CANCELADO", "LOTACAO", false},
        {"TAC agregado", D, "PAMCARD", "H", false, "SERIE", "RASCUNHO", "TAC_AGREGADO", false},
        {"modalidade vazia", D, "ANTT", "H", false, "SERIE", "RASCUNHO", "", false},
    };
    for (const TCasoAcao& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(AcaoCIOTDisponivel(c.acao, c.canal, c.ambiente, c.pendente, c.credencial,
                                     c.situacao, c.modalidade),
                  c.disponivel);
        // For the ANTT rows AcaoANTTDisponivel must give the same answer as the general function,
        // so a rule changed in one has to hold in the other.
        if (QString(c.canal) == "ANTT") {
            EXPECT_EQ(AcaoANTTDisponivel(c.acao, c.canal, c.ambiente, c.pendente, c.credencial,
                                         c.situacao, c.modalidade),
                      c.disponivel);
        }
    }
}

// LOTACAO expects the final weight even on the unknown channel "OUTRO", while FRACIONADA depends
// on the channel: EFRETE and PAMCARD need it, ANTT and "OUTRO" do not. Both TAC_AGREGADO rows
// expect false.
TEST(ExigePesoFinalCIOT, PorCanalEModalidade) {
    struct {
        const char* canal;
        const char* modalidade;
        bool exige;
    } casos[] = {
        {"ANTT", "LOTACAO", true},       {"EFRETE", "LOTACAO", true},
        {"PAMCARD", "LOTACAO", true},    {"ANTT", "FRACIONADA", false},
        {"EFRETE", "FRACIONADA", true},  {"PAMCARD", "FRACIONADA", true},
        {"ANTT", "TAC_AGREGADO", false}, {"PAMCARD", "TAC_AGREGADO", false},
        {"OUTRO", "FRACIONADA", false},  {"OUTRO", "LOTACAO", true},
    };
    for (const auto& c : casos) {
        // The rows have no name, so channel and modality together identify a failure.
        SCOPED_TRACE(std::string(c.canal) + " " + c.modalidade);
        EXPECT_EQ(ExigePesoFinalCIOT(c.canal, c.modalidade), c.exige);
    }
}

}  // namespace
}  // namespace transport
