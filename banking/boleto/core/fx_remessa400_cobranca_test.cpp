// The shared CNAB 400 frame pieces: a bank's fields take the place of the frame's they overlap,
// a gap they leave is refused, and the message record lays out as many lines as asked.
#include "banking/boleto/core/fx_remessa400_cobranca.h"

#include <gtest/gtest.h>

#include "banking/boleto/core/fx_layout_comum.h"
#include "banking/cnab/core/fx_boleto_erro.h"

namespace banking {
namespace {

using enum TipoCampoCnab;

const std::vector<CampoCnab> kQuadro = {
    {1, 1, Fixo, "1", "tipo"},
    {2, 4, Fixo, "AAAA", "a"},
    {6, 3, Fixo, "BBB", "b"},
    {9, 2, Fixo, "CC", "c"},
};

TEST(Remessa400Cobranca, DiferencasNoLugarDoQuadro) {
    const RegistroCnab registro(10, QStringLiteral("teste"));
    // Without differences the frame as it stands.
    EXPECT_EQ(MontarSobreBase(registro, kQuadro, {}), QStringLiteral("1AAAABBBCC"));
    // One field of the bank over two of the frame, given out of order with another.
    EXPECT_EQ(
        MontarSobreBase(registro, kQuadro, {{9, 2, Fixo, "zz", "z"}, {2, 7, Fixo, "xxxxxxx", "x"}}),
        QStringLiteral("1xxxxxxxzz"));
    // A bank field that covers part of a frame field drops it whole: the gap is refused.
    EXPECT_THROW(MontarSobreBase(registro, kQuadro, {{7, 2, Fixo, "yy", "y"}}), EFxBoleto);
}

TEST(Remessa400Cobranca, RegistroDeLinhas) {
    const RegistroCnab registro(400, QStringLiteral("de mensagem (tipo 2)"));
    const QStringList linhas = {QStringLiteral("um"), QStringLiteral("dois"),
                                QStringLiteral("tres"), QStringLiteral("quatro"),
                                QStringLiteral("cinco")};
    const QString cinco = RegistroLinhas400(registro, linhas, 7);
    const QString quatro = RegistroLinhas400(registro, linhas, 7, 4);
    ASSERT_EQ(cinco.size(), 400);
    ASSERT_EQ(quatro.size(), 400);
    EXPECT_EQ(cinco.left(2), QStringLiteral("20"));
    EXPECT_EQ(cinco.mid(278, 5), QStringLiteral("CINCO"));
    EXPECT_EQ(quatro.mid(209, 6), QStringLiteral("QUATRO"));
    // Four lines leave 279-394 blank.
    EXPECT_EQ(quatro.mid(278, 116).trimmed(), QString());
    EXPECT_EQ(quatro.right(6), QStringLiteral("000007"));
    EXPECT_EQ(cinco.left(278), quatro.left(278));
}

TEST(Remessa400Cobranca, MovimentosEEspecies) {
    EXPECT_EQ(CodigoMovimentoRemessa400(toRemessaBaixar, {}), QStringLiteral("02"));
    EXPECT_EQ(CodigoMovimentoRemessa400(toRemessaSustarProtesto, {}), QStringLiteral("01"));
    EXPECT_EQ(CodigoMovimentoRemessa400(toRemessaSustarProtesto, {{toRemessaSustarProtesto, "18"}}),
              QStringLiteral("18"));
    EXPECT_EQ(CodigoEspecie400(QStringLiteral("CHQ"), EspeciesCobranca400()), QStringLiteral("03"));
    EXPECT_EQ(CodigoEspecie400(QStringLiteral("XY"), EspeciesCobranca400()), QStringLiteral("XY"));
    EXPECT_THROW(CodigoEspecie400(QStringLiteral("XYZ"), EspeciesCobranca400()), EFxBoleto);
    EXPECT_FALSE(CodigoDaEspecie400(QStringLiteral("dm"), EspeciesCobranca400()).has_value());
    EXPECT_EQ(CodigoDaEspecie400(QStringLiteral("dm"), EspeciesCobranca400(), Qt::CaseInsensitive),
              QStringLiteral("01"));
}

}  // namespace
}  // namespace banking
