/*
 * Checks the text that block 1 produces, from records filled through the New methods to the
 * finished lines. Each test builds a Bloco1, sets only the fields it cares about in its member b,
 * calls Escreve and compares whole lines or single fields. Fields left alone therefore matter too,
 * since their defaults show up in the expected text. Parents are created before their children, as
 * the block requires, and missing parents are tested as exceptions.
 */
#include "tools/sped/efdcontrib/core/bloco_1.h"

#include <gtest/gtest.h>

#include <QDate>

#include "tools/sped/efdcontrib/core/epc_conversoes.h"
#include "tools/sped/efdcontrib/testing/bloco_teste.h"
#include "tools/sped/testing/impressao_qt.h"

namespace tools::sped::efdcontrib {
namespace {

using teste::D;
using teste::L;

using platform::base::DateToTDateTime;

using Bloco1 = teste::BlocoConfigurado<TBloco_1>;

TEST(EpcBloco1, OpeningAndEmpty) {
    Bloco1 sem;
    sem.b.Registro1001New()->IND_MOV = imSemDados;
    // This record must not appear in the output: imSemDados wins over the contents of the lists.
    sem.b.Registro1010New();
    EXPECT_EQ(sem.Escreve(), QStringList({L({"1001", "1"}), L({"1990", "2"})}));
    // Without any setting the opening line says "0", even though there are no records. The closing
    // count is 2 because 1990 counts itself along with 1001.
    Bloco1 vazio;
    EXPECT_EQ(vazio.Escreve(), QStringList({L({"1001", "0"}), L({"1990", "2"})}));
}

// The credit detail follows 1101 only for the situations 53 to 56 and 63 to 66.
TEST(EpcBloco1, CreditDetailBySituation) {
    struct Caso {
        int cst;
        bool detalhe;
    };
    // The values are the edges of both ranges and their outside neighbours, so an off-by-one at
    // either end fails.
    for (const Caso& c : {Caso{52, false}, Caso{53, true}, Caso{56, true}, Caso{57, false},
                          Caso{62, false}, Caso{63, true}, Caso{66, true}, Caso{67, false}}) {
        Bloco1 x;
        x.b.Registro1100New()->COD_CRED = 101;
        x.b.Registro1101New()->CST_PIS = c.cst;
        x.b.Registro1500New();
        x.b.Registro1501New()->CST_COFINS = c.cst;
        const QStringList l = x.Escreve();
        EXPECT_EQ(l.filter("|1102|").size(), c.detalhe ? 1 : 0) << c.cst;
        EXPECT_EQ(l.filter("|1502|").size(), c.detalhe ? 1 : 0) << c.cst;
        // With detail the lines are 1001, 1100, 1101, 1102, 1500, 1501, 1502 and 1990, which makes
        // 8; without 1102 and 1502 there are 6.
        EXPECT_EQ(l.last(), L({"1990", c.detalhe ? "8" : "6"})) << c.cst;
        if (c.detalhe) {
            EXPECT_EQ(l.filter("|1102|"), QStringList({L({"1102", "", "", ""})}));
        }
    }
}

TEST(EpcBloco1, RecordsGolden) {
    Bloco1 x;
    x.b.Registro1010New()->NUM_PROC = "P1";
    TRegistro1011& d = *x.b.Registro1011New();
    d.VL_BC_PIS = 100.0;
    d.VL_PIS = 1.65;
    d.VL_BC_COFINS = NumeroOpcional::Nulo();
    x.b.Registro1050New()->IND_APROP = iaaRefUnicaCofins;
    TRegistro1200& a = *x.b.Registro1200New();
    a.PER_APUR_ANT = 122023;
    TRegistro1220& c = *x.b.Registro1220New();
    c.ORIG_CRED = 1;
    c.COD_CRED = 101;
    // A second record left at its defaults, to pin the zero padding of the codes.
    x.b.Registro1220New();
    TRegistro1900& doc = *x.b.Registro1900New();
    doc.COD_SIT = csfOutros;
    doc.CFOP = 5102;
    x.b.Registro1900New();
    x.b.Registro1800New();
    x.b.Registro1809New()->IND_PROC = opSecexRFB;
    const QStringList l = x.Escreve();
    const QStringList d1011 = l.filter("|1011|").value(0).split('|');
    // A line starts with a bar, so item 0 of the split is empty, item 1 is the record code and the
    // first field is item 2. VL_BC_PIS is the eighth field of 1011 and so lands at 9.
    EXPECT_EQ(d1011.value(9), "100,0000");
    EXPECT_EQ(d1011.value(11), "1,65");
    EXPECT_EQ(d1011.value(13), "");
    EXPECT_EQ(d1011.value(8), "00");
    // An empty CNPJ is filled up with 14 zeros in 1050, while in 1900 below it stays an empty
    // field.
    EXPECT_EQ(l.filter("|1050|").value(0).split('|').value(4), "00000000000000");
    EXPECT_EQ(l.filter("|1050|").value(0).split('|').value(17), "03");
    EXPECT_EQ(l.filter("|1220|"), QStringList({L({"1220", "000000", "01", "101", "0,00"}),
                                               L({"1220", "000000", "00", "000", "0,00"})}));
    EXPECT_EQ(l.filter("|1200|").value(0).split('|').value(2), "122023");
    EXPECT_EQ(
        l.filter("|1900|"),
        QStringList({L({"1900", "", "", "", "", "99", "0,00", "0", "01", "01", "5102", "", ""}),
                     L({"1900", "", "", "", "", "00", "0,00", "0", "01", "01", "", "", ""})}));
    EXPECT_EQ(l.filter("|1809|"), QStringList({L({"1809", "", "3"})}));
    const auto contagens = x.b.Contagens();
    EXPECT_TRUE(contagens.contains({QStringLiteral("1011"), 1}));
    EXPECT_TRUE(contagens.contains({QStringLiteral("1900"), 2}));
    // A fresh block has no 1100 and no 1800, so neither call has a parent to attach to.
    EXPECT_THROW(TBloco_1().Registro1102New(), EFxSPEDPisCofinsException);
    EXPECT_THROW(TBloco_1().Registro1809New(), EFxSPEDPisCofinsException);
}

// 1210 and 1610 come from one layout; 1210 keeps the base and the rate with 2 decimals while
// 1610 writes them with 3 and 4, as each has always been written.
TEST(EpcBloco1, LateContributionOperationsKeepTheirOwnDecimals) {
    Bloco1 x;
    x.b.Registro1200New();
    using platform::base::Currency;
    const QString cnpj = "11222333000181";
    const Currency bc = Currency::FromInt(100);
    const Currency op = Currency::FromInt(200);
    const Currency ap = Currency::FromDoubleBankers(1.65);
    const Currency ac = Currency::FromDoubleBankers(7.6);
    *x.b.Registro1210New() = {cnpj, stpisValorAliquotaNormal, "", 0, op, bc, ap, ap, "C1", ""};
    x.b.Registro1600New();
    *x.b.Registro1610New() = {cnpj, stcofinsValorAliquotaNormal, "", 0, op, bc, ac, ac, "C1", ""};
    const QStringList l = x.Escreve();
    const QStringList pis = l.filter("|1210|").value(0).split('|');
    const QStringList cofins = l.filter("|1610|").value(0).split('|');
    // Ten fields, the record code and the empty items outside the first and last bars make 13.
    ASSERT_EQ(pis.size(), 13);
    ASSERT_EQ(cofins.size(), 13);
    // Item 5 is the date, taken from the line itself, so the text of a zero date is not fixed
    // here. The last check only requires both records to write it alike.
    EXPECT_EQ(pis.mid(2, 10), QStringList({"11222333000181", "01", "", pis.value(5), "200,00",
                                           "100,00", "1,65", "1,65", "C1", ""}));
    EXPECT_EQ(cofins.mid(2, 10), QStringList({"11222333000181", "01", "", cofins.value(5), "200,00",
                                              "100,000", "7,6000", "7,60", "C1", ""}));
    EXPECT_EQ(pis.value(5), cofins.value(5));
}

}  // namespace
}  // namespace tools::sped::efdcontrib
