/*
 * Checks block P from record creation to the finished text lines. Most cases fill a TBloco_P
 * through its New methods inside a configured wrapper, let Escreve produce the lines, then compare
 * them with literal rows and look at the collected errors and the counts per record type. The
 * others call the opening directly for a 2025 period, or use a bare block to see that children
 * without parents are refused.
 */
#include "tools/sped/efdcontrib/core/bloco_p.h"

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

using BlocoP = teste::BlocoConfigurado<TBloco_P>;

// The P010 is created on purpose: with imSemDados it must stay out of the output. P990 carries 2
// because it counts the opening and itself.
TEST(EpcBlocoP, WithoutDataTwoLines) {
    BlocoP x;
    x.b.RegistroP001New()->IND_MOV = imSemDados;
    x.b.RegistroP010New()->CNPJ = "11222333000181";
    EXPECT_EQ(x.Escreve(), QStringList({L({"P001", "1"}), L({"P990", "2"})}));
    // The counts follow the written lines, so the P010 that was held back still counts as 0.
    for (const auto& [registro, quantidade] : x.b.Contagens()) {
        EXPECT_EQ(quantidade, 0) << registro.toStdString();
    }
}

// Two establishments, the first with two activities: depth first, with the counts of each type;
// ALIQ_CONT goes with two decimals whatever it holds; an empty CNPJ is fourteen zeros.
TEST(EpcBlocoP, TreeDepthFirstGolden) {
    BlocoP x;
    TBloco_P& b = x.b;
    b.RegistroP001New()->IND_MOV = imComDados;
    b.RegistroP010New()->CNPJ = "11222333000181";
    TRegistroP100& a = *b.RegistroP100New();
    a.DT_INI = D(2024, 1, 1);
    a.DT_FIM = D(2024, 1, 31);
    a.VL_REC_TOT_EST = Currency::FromInt(10000);
    a.COD_ATIV_ECON = "62015000";
    a.VL_REC_ATIV_ESTAB = Currency::FromInt(8000);
    a.VL_BC_CONT = Currency::FromInt(8000);
    // A raw unit is one ten-thousandth, so 45000 is 4.5 and must appear as 4,50.
    a.ALIQ_CONT = Currency::FromRaw(45000);
    a.VL_CONT_APU = Currency::FromInt(360);
    TRegistroP110& d = *b.RegistroP110New();
    d.NUM_CAMPO = "06";
    d.COD_DET = "D1";
    // Raw 12345 is 1.2345; with two decimals the line shows 1,23.
    d.DET_VALOR = Currency::FromRaw(12345);
    TRegistroP199& proc = *b.RegistroP199New();
    proc.NUM_PROC = "123";
    proc.IND_PROC = "1";
    TRegistroP100& c = *b.RegistroP100New();
    c.ALIQ_CONT = Currency::FromRaw(12345);
    // The second P100 is now the last one, so this P110 must appear under it and not beside the
    // first P110.
    b.RegistroP110New()->NUM_CAMPO = "07";
    b.RegistroP010New();  // an establishment whose CNPJ was not filled
    // Goes under the establishment created just before, and leaves all its fields at their
    // defaults to show what an untouched P100 looks like: empty dates and texts, 0,00 in the
    // numbers.
    b.RegistroP100New();
    TRegistroP200& tot = *b.RegistroP200New();
    tot.PER_REF = "012024";
    tot.VL_TOT_CONT_APU = Currency::FromInt(360);
    tot.VL_TOT_CONT_DEV = Currency::FromInt(360);
    tot.COD_REC = "298504";
    TRegistroP210& aj = *b.RegistroP210New();
    aj.IND_AJ = "0";
    aj.VL_AJ = Currency::FromInt(10);
    aj.COD_AJ = "01";
    aj.DT_REF = D(2024, 1, 15);

    // The P990 total of 12 is the eleven lines above it plus its own. Any record added to this
    // test changes it, as well as the counts below.
    const QStringList esperado{
        L({"P001", "0"}),
        L({"P010", "11222333000181"}),
        L({"P100", "01012024", "31012024", "10000,00", "62015000", "8000,00", "0,00", "8000,00",
           "4,50", "360,00", "", ""}),
        L({"P110", "06", "D1", "1,23", ""}),
        L({"P199", "123", "1"}),
        L({"P100", "", "", "0,00", "", "0,00", "0,00", "0,00", "1,23", "0,00", "", ""}),
        L({"P110", "07", "", "0,00", ""}),
        L({"P010", "00000000000000"}),
        L({"P100", "", "", "0,00", "", "0,00", "0,00", "0,00", "0,00", "0,00", "", ""}),
        L({"P200", "012024", "360,00", "0,00", "0,00", "360,00", "298504"}),
        L({"P210", "0", "10,00", "01", "", "", "15012024"}),
        L({"P990", "12"}),
    };
    EXPECT_EQ(x.Escreve(), esperado);
    // The unfilled CNPJ of the second establishment must not be reported as invalid.
    EXPECT_TRUE(x.erros.isEmpty()) << x.erros.join("\n").toStdString();
    const QList<QPair<QString, int>> contagens{{"P010", 2}, {"P100", 3}, {"P110", 2},
                                               {"P199", 1}, {"P200", 1}, {"P210", 1}};
    EXPECT_EQ(b.Contagens(), contagens);
}

TEST(EpcBlocoP, InvalidCnpjIsReportedAndWritten) {
    BlocoP x;
    x.b.RegistroP001New()->IND_MOV = imComDados;
    // The same number as the valid one used in the other tests, but ending in 00 instead of 81, so
    // only the check digits are wrong.
    x.b.RegistroP010New()->CNPJ = "11222333000100";
    // The three lines are P001, P010 and P990: the bad establishment is reported yet still
    // written.
    EXPECT_EQ(x.Escreve().size(), 3);
    EXPECT_EQ(x.erros, QStringList({"(P-010) ESTABELECIMENTO: O CNPJ \"11222333000100\" "
                                    "digitado é inválido!"}));
}

// From 2025 the layout has no block P: its opening writes nothing.
TEST(EpcBlocoP, NoOpeningFrom2025) {
    // The first day of 2025 is the exact boundary, so a comparison changed from "on or after" to
    // "after" would fail here.
    BlocoP x(D(2025, 1, 1));
    x.b.RegistroP001New()->IND_MOV = imComDados;
    x.b.RegistroP010New()->CNPJ = "11222333000181";
    x.b.WriteAbertura();
    EXPECT_TRUE(x.b.Conteudo().isEmpty());
}

TEST(EpcBlocoP, ChildWithoutParentIsRefused) {
    // No wrapper is needed, since the New methods look only at the lists in memory and write
    // nothing.
    TBloco_P b;
    EXPECT_THROW(b.RegistroP100New(), EFxSPEDPisCofinsException);
    EXPECT_THROW(b.RegistroP110New(), EFxSPEDPisCofinsException);
    EXPECT_THROW(b.RegistroP210New(), EFxSPEDPisCofinsException);
    // With a P010 present but no P100, the error must name P100 as the missing parent, not P010.
    b.RegistroP010New();
    try {
        b.RegistroP199New();
        // Reached only if nothing was thrown, which would otherwise let the test pass without
        // checking the message.
        ADD_FAILURE();
    } catch (const EFxSPEDPisCofinsException& e) {
        EXPECT_EQ(e.Mensagem(), QString::fromUtf8("O registro P199 deve ser filho do registro "
                                                  "P100, e não existe nenhum P100 pai!"));
    }
}

}  // namespace
}  // namespace tools::sped::efdcontrib
