#include "banking/cnab/core/tabela_codigos.h"

#include <gtest/gtest.h>

namespace banking {
namespace {

enum class Kind { A, B, C };

constexpr CodigoTexto kComum[] = {{1, "01-Um"}, {2, "02-Dois"}, {3, "03-Tres"}, {4, "04-Quatro"}};
constexpr CodigoTexto kProprio[] = {{3, "03-Terceiro"}};

// A bank's table put together from its own rows and runs of a shared one: its rows win, the
// runs leave out the codes the bank lacks, and a code none lists is the table's "Outros".
constexpr std::span<const CodigoTexto> kComposta[] = {kProprio, Trecho(kComum, 1, 1),
                                                      Trecho(kComum, 3, 4)};

TEST(TabelaComposta, PrimeiroOsProprios_OsTrechosSemOsCodigosQueOBancoNaoTem) {
    static_assert(Trecho(kComum, 2, 3).size() == 2);
    static_assert(Trecho(kComum, 3, 9).empty());
    static_assert(Trecho(kComum, 9, 1).empty());
    EXPECT_EQ(TextoDoCodigo(kComposta, 1), QStringLiteral("01-Um"));
    EXPECT_EQ(TextoDoCodigo(kComposta, 2), QString());
    EXPECT_EQ(TextoDoCodigo(kComposta, 3), QStringLiteral("03-Terceiro"));
    EXPECT_EQ(TextoDoCodigo(kComposta, 4), QStringLiteral("04-Quatro"));
    EXPECT_EQ(TextoMotivoOuOutros(kComposta, 2), QStringLiteral("02 - Outros Motivos"));
    EXPECT_EQ(TextoMotivoOuOutros(kComposta, 4), QStringLiteral("04-Quatro"));
}

TEST(TabelaComposta, OsTiposNaOrdemDosTrechos) {
    static constexpr CodigoTipo<Kind> comum[] = {{2, Kind::A}, {6, Kind::B}, {9, Kind::B}};
    static constexpr CodigoTipo<Kind> proprio[] = {{7, Kind::C}, {8, Kind::B}};
    static constexpr std::span<const CodigoTipo<Kind>> tabela[] = {Trecho(comum, 2, 2), proprio,
                                                                   Trecho(comum, 6, 9)};
    EXPECT_EQ(TipoDoCodigo<Kind>(tabela, 9), Kind::B);
    EXPECT_FALSE(TipoDoCodigo<Kind>(tabela, 3).has_value());
    EXPECT_EQ(CodigoDoTipo<Kind>(tabela, Kind::B), 8);
    EXPECT_EQ(CodigoDoTipo<Kind>(tabela, Kind::C), 7);
    // A table that lists another whole after a row of its own.
    static constexpr CodigoTipo<Kind> antes[] = {{9, Kind::A}};
    static constexpr std::span<const CodigoTipo<Kind>> primeira[] = {antes};
    static constexpr auto junta = Juntar(primeira, tabela);
    static_assert(junta.size() == 4);
    EXPECT_EQ(TipoDoCodigo<Kind>(junta, 9), Kind::A);
    EXPECT_EQ(CodigoDoTipo<Kind>(junta, Kind::B), 8);
    EXPECT_EQ(CodigoDoTipo<Kind>(junta, Kind::C), 7);
}

}  // namespace
}  // namespace banking
