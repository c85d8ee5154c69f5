// The contingency key of the DACTE: every part and the check digit, against keys worked by hand.

#include "transport/cte/library/core/chave_contingencia_cte.h"

#include <gtest/gtest.h>

#include <QDate>

#include "platform/base/date_time.h"

namespace transport::cte {
namespace {

// A CT-e of model 57 whose sender is the taker; each case changes only what it is about. Sender in
// state 35, value 1234.50, own ICMS and day 2 give the parts 35, 2, 11222333000181,
// 00000000123450, 1, 2 and 02.
void Base(TCTe& c) {
    c.ide().modelo = 57;
    c.ide().tpEmis = dfe::TFxTipoEmissao::teContingencia;
    c.ide().dhEmi = platform::base::DateTimeToTDateTime(QDate(2026, 3, 2), QTime(9, 30));
    c.ide().toma03().Toma = TTomador::tmRemetente;
    c.rem().CNPJCPF = "11222333000181";
    c.rem().enderReme().cMun = 3550308;
    c.rem().enderReme().UF = "SP";
    c.vPrest().vTPrest = Currency::FromDoubleBankers(1234.5);
    c.imp().ICMS().ICMS00().vICMS = Currency::FromInt(100);
}

// A function pointer is enough for the change to the base CT-e because the lambdas in the table
// capture nothing.
struct Caso {
    const char* nome;
    void (*ajustar)(TCTe&);
    const char* chave;
};

// In the first case the weighted sum is 279, remainder 4, digit 7. Normal emission only turns the
// third character from 2 to 0, which takes 4 off: 275 leaves 0 and gives digit 0. The last case
// reaches 254, remainder 1, which gives 0 as well.
const Caso kCasos[] = {
    {"remetente em contingencia", [](TCTe&) {}, "352112223330001810000000012345012027"},
    {"tomador no exterior",
     [](TCTe& c) {
         // A document in toma4 is enough to win over the sender that toma03 still names. The city
         // code set below must leave no trace in the key.
         c.ide().toma4().CNPJCPF = "99999999000191";
         c.ide().toma4().enderToma().UF = "EX";
         c.ide().toma4().enderToma().cMun = 9999999;
     },
     "992000000000000000000000012345012022"},
    {"emissao normal", [](TCTe& c) { c.ide().tpEmis = dfe::TFxTipoEmissao::teNormal; },
     "350112223330001810000000012345012020"},
    {"resto 1 da digito 0",
     [](TCTe& c) {
         c.vPrest().vTPrest = Currency::FromDoubleBankers(1234.02);
         c.ide().dhEmi = platform::base::DateTimeToTDateTime(QDate(2026, 3, 1), QTime(8, 0));
     },
     "352112223330001810000000012340212010"},
};

class ChaveContingencia : public ::testing::TestWithParam<Caso> {};

TEST_P(ChaveContingencia, Parts) {
    TCTe c;
    Base(c);
    GetParam().ajustar(c);
    const QString chave = GerarChaveContingenciaCTe(c);
    // Stops here on a wrong length, as comparing the parts of a shifted key would tell little.
    ASSERT_EQ(chave.size(), 36) << chave.toStdString();
    EXPECT_EQ(chave, QString::fromLatin1(GetParam().chave));
}

INSTANTIATE_TEST_SUITE_P(Casos, ChaveContingencia, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::to_string(info.index); });

// The taker of a CT-e OS, a recipient with a CPF, a taker of another kind without document.
TEST(ChaveContingenciaPartes, TakerChoiceAndFlags) {
    TCTe c;
    Base(c);
    // Covers the emission digit 5 and both ICMS flags reversed: no own ICMS gives 2, ICMS due to
    // another state gives 1.
    c.ide().tpEmis = dfe::TFxTipoEmissao::teFSDA;
    c.ide().toma03().Toma = TTomador::tmDestinatario;
    c.dest().CNPJCPF = " 12345678909 ";
    c.dest().enderDest().cMun = 4106902;
    c.imp().ICMS().ICMS00().vICMS = Currency();
    c.imp().ICMS().ICMSOutraUF().vICMSOutraUF = Currency::FromInt(5);
    EXPECT_EQ(GerarChaveContingenciaCTe(c).left(35),
              "415000123456789090000000012345021"
              "02");

    TCTe os;
    Base(os);
    os.ide().modelo = 67;
    os.ide().tpEmis = dfe::TFxTipoEmissao::teDPEC;
    // The same document as the sender's, so it is the state, 41 instead of 35, that shows the
    // taker came from toma.
    os.toma().CNPJCPF = "11222333000181";
    os.toma().enderToma().cMun = 4106902;
    EXPECT_EQ(GerarChaveContingenciaCTe(os).left(17), "41211222333000181");

    TCTe outro;
    Base(outro);
    outro.ide().toma03().Toma = TTomador::tmOutros;
    outro.ide().toma4().enderToma().cMun = 3304557;
    EXPECT_EQ(GerarChaveContingenciaCTe(outro).left(17), "33200000000000000");

    // A taker of another kind without address: "00" for its state, the key still 36 long.
    TCTe semEndereco;
    Base(semEndereco);
    semEndereco.ide().toma03().Toma = TTomador::tmOutros;
    const QString chave = GerarChaveContingenciaCTe(semEndereco);
    EXPECT_EQ(chave.size(), 36) << chave.toStdString();
    EXPECT_EQ(chave.left(17), "00200000000000000");
}

}  // namespace
}  // namespace transport::cte
