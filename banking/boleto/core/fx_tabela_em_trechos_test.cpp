/*
 * Checks that runs cut from a shared table with `Trecho` and joined by `JuntarTrechos` read as one
 * table in the order given. `Linhas` flattens a table to text, so that one compare covers codes,
 * texts and order. A run whose ends are unknown or reversed must come out empty, and joining it
 * must throw.
 */
#include "banking/boleto/core/fx_tabela_em_trechos.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "banking/cnab/core/tabela_codigos.h"

namespace banking {
namespace {

const CodigoTexto kComum[] = {{1, "um"}, {4, "quatro"}, {5, "cinco"}, {9, "nove"}};
// Code 4 is in both tables with different texts, so a lookup in the joined table shows which row
// wins.
const CodigoTexto kProprios[] = {{2, "dois"}, {4, "quatro do banco"}};

std::string Linhas(std::span<const CodigoTexto> tabela) {
    std::string s;
    for (const CodigoTexto& l : tabela) {
        s += std::to_string(l.codigo) + '=' + l.texto + ';';
    }
    return s;
}

TEST(TabelaEmTrechos, TrechoVaiDoPrimeiroAoUltimoCodigoNaOrdemDaTabela) {
    EXPECT_EQ(Linhas(Trecho(kComum, 4, 9)), "4=quatro;5=cinco;9=nove;");
    EXPECT_EQ(Linhas(Trecho(kComum, 5, 5)), "5=cinco;");
    EXPECT_EQ(Linhas(Trecho(kComum, 1, 9)), "1=um;4=quatro;5=cinco;9=nove;");
}

TEST(TabelaEmTrechos, CodigoQueATabelaNaoTemEUmaFalhaDaDefinicao) {
    for (const auto trecho : {Trecho(kComum, 2, 9),     // no 2
                              Trecho(kComum, 1, 7),     // no 7
                              Trecho(kComum, 9, 4)}) {  // 4 before 9
        EXPECT_TRUE(trecho.empty());
        // `kProprios` has rows, so the throw can only come from the empty run beside it.
        EXPECT_THROW(JuntarTrechos<CodigoTexto>({kProprios, trecho}), std::logic_error);
    }
}

// The parts follow one another, so the first row of a repeated code is that of the earlier part.
TEST(TabelaEmTrechos, JuntarMantemAOrdemDasPartes) {
    const std::vector<CodigoTexto> tabela =
        JuntarTrechos<CodigoTexto>({Trecho(kComum, 1, 1), kProprios, Trecho(kComum, 4, 9)});
    EXPECT_EQ(Linhas(tabela), "1=um;2=dois;4=quatro do banco;4=quatro;5=cinco;9=nove;");
    EXPECT_EQ(TextoDoCodigo({tabela}, 4), QStringLiteral("quatro do banco"));
    // No part holds code 3, so the fallback text is expected, with the code padded to two digits.
    EXPECT_EQ(TextoMotivoOuOutros(tabela, 3), QStringLiteral("03 - Outros Motivos"));
}

}  // namespace
}  // namespace banking
