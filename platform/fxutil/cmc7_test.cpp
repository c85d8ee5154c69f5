// The CMC-7 line: its three check digits and fields, as a table of lines.
#include "platform/fxutil/cmc7.h"

#include <gtest/gtest.h>

using namespace platform::fxutil;

namespace {

// Bank 237, branch 1234, clearing 018, cheque 004567, type 5, account 0000987654. By hand:
// digits 9-18 "0180045675" weighted 1,2,...: 0+2+8+0+0+8+5+3+7+1 = 34, digit 8 = 6;
// digits 1-7 "2371234" weighted 2,1,...: 4+3+5+1+4+3+8 = 28, digit 19 = 2;
// digits 20-29 "0000987654" weighted 1,2,...: 9+7+7+3+5+8 = 39, digit 30 = 1.
const char* const kValida = "237123460180045675200009876541";

TEST(CMC7Test, LinesAsTyped) {
    const struct {
        const char* texto;
        TResultadoCMC7 resultado;
    } casos[] = {
        {kValida, TResultadoCMC7::Valido},
        {"<23712346<0180045675>200009876541:", TResultadoCMC7::Valido},         // the band itself
        {"237123470180045675200009876541", TResultadoCMC7::DigitoInvalido},     // digit 8
        {"237123460180045675300009876541", TResultadoCMC7::DigitoInvalido},     // digit 19
        {"237123460180045675200009876542", TResultadoCMC7::DigitoInvalido},     // digit 30
        {"237123460180045685200009876541", TResultadoCMC7::DigitoInvalido},     // the number
        {"337123460180045675200009876541", TResultadoCMC7::DigitoInvalido},     // the bank
        {"237123460180045675200019876541", TResultadoCMC7::DigitoInvalido},     // the account
        {"23712346018004567520000987654", TResultadoCMC7::QuantidadeInvalida},  // 29 digits
        {"2371234601800456752000098765411", TResultadoCMC7::QuantidadeInvalida},
        {"", TResultadoCMC7::QuantidadeInvalida},
    };
    for (const auto& c : casos)
        EXPECT_EQ(LerCMC7(QString::fromLatin1(c.texto)), c.resultado) << c.texto;
}

TEST(CMC7Test, FieldsOfTheBand) {
    TCMC7 c;
    ASSERT_EQ(LerCMC7(QString::fromLatin1(kValida), &c), TResultadoCMC7::Valido);
    EXPECT_EQ(c.Banda, "<23712346<0180045675>200009876541:");
    EXPECT_EQ(c.Banda.size(), 34);
    EXPECT_EQ(c.Banco, "237");
    EXPECT_EQ(c.Agencia, "1234");
    EXPECT_EQ(c.Numero, "004567");
    EXPECT_EQ(c.Conta, "0000987654");
}

TEST(CMC7Test, CheckDigitOfAGroup) {
    EXPECT_EQ(DigitoCMC7("0180045675", false), 6);
    EXPECT_EQ(DigitoCMC7("2371234", true), 2);
    EXPECT_EQ(DigitoCMC7("0000000000", false), 0) << "a sum of 0 gives 0, not 10";
    EXPECT_EQ(DigitoCMC7("9", true), 1) << "18 counts as 1 + 8";
}

}  // namespace
