/*
 * Checks postal codes against the state ranges, then the state and IBGE code tables, then the
 * SUFRAMA number validator. The postal codes run as a parameterised table, one case per row. The
 * SUFRAMA cases build their valid number with a local helper, so the expected digit does not come
 * from the code under test.
 */
#include "platform/fxutil/cep_uf.h"

#include <gtest/gtest.h>

#include "platform/fxutil/ibge_uf.h"
#include "platform/fxutil/suframa.h"

using namespace platform::fxutil;

namespace {

struct CasoCep {
    const char* cep;
    const char* uf;
    bool valido;
};
class CepPorUF : public ::testing::TestWithParam<CasoCep> {};
TEST_P(CepPorUF, Faixas) {
    EXPECT_EQ(CEPPertenceUF(GetParam().cep, GetParam().uf), GetParam().valido)
        << GetParam().cep << " " << GetParam().uf;
}
// Rows such as 72800000 (GO, not DF) pin which state owns a code. 3013001 has seven digits and
// 30130-0100 has nine, so both fail on length. "12345" passes only because EX is not checked, and
// the unknown state XX is refused.
INSTANTIATE_TEST_SUITE_P(
    Tabela, CepPorUF,
    ::testing::Values(CasoCep{"01310-100", "SP", true}, CasoCep{"01.310-100", "SP", true},
                      CasoCep{"19999999", "SP", true}, CasoCep{"20040-020", "SP", false},
                      CasoCep{"30130010", "MG", true}, CasoCep{"69300000", "RR", true},
                      CasoCep{"69400000", "AM", true}, CasoCep{"69900000", "AC", true},
                      CasoCep{"73000000", "DF", true}, CasoCep{"72800000", "GO", true},
                      CasoCep{"72800000", "DF", false}, CasoCep{"76800000", "RO", true},
                      CasoCep{"68900000", "AP", true}, CasoCep{"99999999", "RS", true},
                      CasoCep{"00999999", "SP", false}, CasoCep{"3013001", "MG", false},
                      CasoCep{"30130-0100", "MG", false}, CasoCep{"3013A010", "MG", false},
                      CasoCep{"12345", "EX", true}, CasoCep{"30130010", "XX", false}));

TEST(Cep, MensagensEUFDoCep) {
    EXPECT_EQ(ValidarCEPUF("123", "MG"), QString("CEP deve ter 8 dígitos."));
    EXPECT_EQ(ValidarCEPUF("01310100", "MG"), QString("CEP não pertence à UF MG."));
    EXPECT_EQ(UFDoCEP("88010-000"), QString("SC"));
    EXPECT_EQ(UFDoCEP("00000000"), QString());
}

TEST(UFIBGE, Tabelas) {
    EXPECT_EQ(SiglasUF().size(), 27);
    EXPECT_EQ(CodigoIBGEDaUF("SP"), 35);
    EXPECT_EQ(CodigoIBGEDaUF("MG"), 31);
    // The lookup is case-sensitive and answers 0 for a state it does not know.
    EXPECT_EQ(CodigoIBGEDaUF("sp"), 0);
    EXPECT_EQ(UFDoCodigoIBGE(53), QString("DF"));
    EXPECT_EQ(UFDoCodigoIBGE(91), QString());
    EXPECT_EQ(UFDoCodigoIBGE(91, true), QString("DF"));
    EXPECT_TRUE(UFValida("TO"));
    EXPECT_FALSE(UFValida("EX"));
    EXPECT_TRUE(UFValida("EX", true));
    EXPECT_EQ(NomeDaUF("PA"), QString::fromUtf8("Pará"));
    // Round trip: each state's code must lead back to the same state, so no two states may share
    // one.
    for (const QString& uf : SiglasUF()) {
        EXPECT_EQ(UFDoCodigoIBGE(CodigoIBGEDaUF(uf)), uf);
    }
}

// Check digit computed here: modulo 11 of the first eight digits, weights 9 down to 2.
QString Suframa(const QString& base8) {
    int s = 0;
    for (int i = 0; i < 8; ++i)
        s += (base8[i].unicode() - '0') * (9 - i);
    // For "10012345" the sum is 9+6+10+12+12+10 = 59, remainder 4, digit 7. Remainders 0 and 1
    // would give 11 or 10, which do not fit one digit, so they become 0.
    int r = s % 11;
    return base8 + QString::number(r < 2 ? 0 : 11 - r);
}

TEST(Suframa, Validacao) {
    QString valida = Suframa("10012345");
    EXPECT_TRUE(SUFRAMAValida(valida));
    EXPECT_TRUE(SUFRAMAValida(valida.left(2) + "." + valida.mid(2, 4) + "." + valida.mid(6)));
    EXPECT_TRUE(SUFRAMAValida(Suframa("01234567").mid(1)));  // leading zero left out
    QString errada = valida;
    // The modulo 10 keeps the altered digit a single digit: 7 becomes 8, and a 9 would become 0.
    errada[8] = QChar('0' + (errada[8].unicode() - '0' + 1) % 10);
    EXPECT_FALSE(SUFRAMAValida(errada));
    // All zeros satisfy the check digit (sum 0 gives 0), so a separate rule has to refuse them.
    EXPECT_FALSE(SUFRAMAValida("000000000"));
    EXPECT_FALSE(SUFRAMAValida("1234567"));
    EXPECT_FALSE(SUFRAMAValida("1001234AB"));
    EXPECT_EQ(ValidarSUFRAMA(""), QString("Inscrição SUFRAMA não informada."));
}

}  // namespace
