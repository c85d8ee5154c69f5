/*
 * Fills block F record by record, has the fixture write it, and compares the lines, per-record
 * counts and collected errors with golden text. Parents are created before their children, because
 * records hang under what came before. Where a line is split at the bars, index 0 is the empty
 * piece before the first bar, index 1 the record code and index n field n. The tests vary the
 * start date and block 0's incidence to see records come and go.
 */
#include "tools/sped/efdcontrib/core/bloco_f.h"

#include <gtest/gtest.h>

#include <QDate>

#include "tools/sped/efdcontrib/core/bloco_0.h"
#include "tools/sped/efdcontrib/core/epc_conversoes.h"
#include "tools/sped/efdcontrib/testing/bloco_teste.h"
#include "tools/sped/testing/impressao_qt.h"

namespace tools::sped::efdcontrib {
namespace {

using teste::D;
using teste::L;

using platform::base::DateToTDateTime;

// Block F reads the incidence of block 0's 0110.
struct BlocoF : teste::BlocoConfigurado<TBloco_F> {
    // Held by the fixture because the block is given its address and needs it while writing; a
    // local of the constructor would leave that pointer dangling.
    TBloco_0 b0;
    explicit BlocoF(TDateTime inicio = D(2024, 1, 1),
                    TFxCodIncTrib incidencia = codEscrOpIncNaoCumulativo)
        : BlocoConfigurado(inicio) {
        b0.Registro0110New()->COD_INC_TRIB = incidencia;
        b.SetBloco_0(&b0);
    }
};

TEST(EpcBlocoF, OpeningRealEstateAndRegime) {
    BlocoF sem;
    sem.b.RegistroF001New()->IND_MOV = imSemDados;
    sem.b.RegistroF010New();
    // With IND_MOV marked as no data the F010 is left out although it was created, and F990 counts
    // two lines, F001 and itself.
    EXPECT_EQ(sem.Escreve(), QStringList({L({"F001", "1"}), L({"F990", "2"})}));
    for (const auto incidencia : {codEscrOpIncNaoCumulativo, codEscrOpIncCumulativo}) {
        BlocoF x(D(2024, 1, 1), incidencia);
        x.b.RegistroF010New()->CNPJ = "11222333000181";
        x.b.RegistroF200New()->IND_OPER = "01";
        const QStringList l = x.Escreve();
        const bool comF205 = incidencia != codEscrOpIncCumulativo;
        // Non-cumulative gives F001, F010, F200, F205 and F990, so 5; cumulative drops the F205,
        // so 4.
        EXPECT_EQ(l.last(), L({"F990", comF205 ? "5" : "4"}));
        EXPECT_EQ(x.b.LinhasDoRegistro("F205"), comF205 ? 1 : 0);
        if (comF205) {
            // The test never fills an F205, yet one follows the F200 with its amounts at zero.
            EXPECT_EQ(l.value(3),
                      L({"F205", "0,00", "0,00", "0,00", "0,00", "0,00", "01", "0,0000", "0,00",
                         "0,00", "0,00", "0,00", "01", "0,0000", "0,00", "0,00", "0,00", "0,00"}));
        }
    }
}

// The presumed-profit records from 2012; F560 always; the CFOP and quantity forms of each.
TEST(EpcBlocoF, RevenuesByPeriodGolden) {
    for (const auto inicio : {D(2011, 12, 1), D(2012, 1, 1)}) {
        BlocoF x(inicio);
        x.b.RegistroF010New()->CNPJ = "11222333000181";
        x.b.RegistroF500New();
        x.b.RegistroF509New()->NUM_PROC = "P";
        TRegistroF510& q = *x.b.RegistroF510New();
        // Raw values carry four decimals, so 123450 is 12.345.
        q.QUANT_BC_PIS = Currency::FromRaw(123450);
        x.b.RegistroF525New()->IND_REC = crOutros;
        x.b.RegistroF550New()->CFOP = 5102;
        TRegistroF559& p1 = *x.b.RegistroF559New();
        p1.NUM_PROC = "123";
        p1.IND_PROC = opJusticaFederal;
        x.b.RegistroF559New()->IND_PROC = opNenhum;
        x.b.RegistroF560New()->QUANT_BC_PIS = Currency::FromRaw(123450);
        const QStringList l = x.Escreve();
        // The same records are created for both dates; the December 2011 start must drop F500 and
        // F559 while F560 stays.
        const bool de2012 = inicio >= D(2012, 1, 1);
        EXPECT_EQ(l.filter("|F500|").size(), de2012 ? 1 : 0);
        EXPECT_EQ(x.b.LinhasDoRegistro("F559"), de2012 ? 2 : 0);
        EXPECT_EQ(l.filter("|F560|"),
                  QStringList({L({"F560", "0,00", "01", "0,00", "12,345", "0,0000", "0,00", "01",
                                  "0,00", "0,000", "0,0000", "0,00", "", "", "", ""})}));
        if (de2012) {
            // An unset CFOP is blank in F500 but "0000" in F510.
            EXPECT_EQ(l.filter("|F500|").value(0).split('|').value(14), "");
            EXPECT_EQ(l.filter("|F509|"), QStringList({L({"F509", "P", "1"})}));
            // The same 12.345 is rounded to two places here, while F560 keeps three.
            EXPECT_EQ(l.filter("|F510|").value(0).split('|').value(5), "12,35");
            EXPECT_EQ(l.filter("|F510|").value(0).split('|').value(14), "0000");
            EXPECT_EQ(l.filter("|F525|").value(0).split('|').value(3), "99");
            EXPECT_EQ(l.filter("|F550|").value(0).split('|').value(14), "5102");
            // F559 pads the process number with zeros to 20 digits, even an empty one; F509 leaves
            // its "P" as it is.
            EXPECT_EQ(l.filter("|F559|"), QStringList({L({"F559", "00000000000000000123", "1"}),
                                                       L({"F559", "00000000000000000000", "0"})}));
        }
    }
}

TEST(EpcBlocoF, OperationsAndWithholdingsGolden) {
    BlocoF x;
    x.b.RegistroF010New()->CNPJ = "1234";
    TRegistroF100& o = *x.b.RegistroF100New();
    o.IND_OPER = indRepReceitaAuferida;
    o.VL_BC_PIS = Currency::FromInt(1000);
    // Raw 16500 is 1.65, written "1,6500".
    o.ALIQ_PIS = Currency::FromRaw(16500);
    x.b.RegistroF111New()->IND_PROC = opOutros;
    TRegistroF120& b = *x.b.RegistroF120New();
    b.IDENT_BEM_IMOB = iocMaquinas;
    b.IND_UTIL_BEM_IMOB = ubiOutros;
    b.ALIQ_PIS = Currency::FromRaw(16500);
    x.b.RegistroF600New()->IND_NAT_REC = 9;
    x.b.RegistroF700New()->IND_ORI_DED = indOutrasDeducoes;
    x.b.RegistroF800New()->COD_CRED = ccREOutros;
    const QStringList l = x.Escreve();
    // The short CNPJ is padded to 14 digits and still written; the error checked further down
    // quotes it as typed, so a failed check doesn't hold the line back.
    EXPECT_EQ(l.value(1), L({"F010", "00000000001234"}));
    EXPECT_EQ(l.value(2), L({"F100", "1", "", "", "", "0,00", "01", "1000,0000", "1,6500", "0,00",
                             "01", "0,0000", "0,0000", "0,00", "", "0", "", "", ""}));
    EXPECT_EQ(l.value(3), L({"F111", "", "9"}));
    EXPECT_EQ(l.value(4).split('|').mid(1, 5), QStringList({"F120", "", "04", "0", "9"}));
    EXPECT_EQ(l.value(4).split('|').value(10), "1,6500");
    EXPECT_EQ(l.filter("|F600|").value(0).split('|').value(6), "");
    EXPECT_EQ(l.filter("|F700|").value(0).split('|').value(2), "99");
    EXPECT_EQ(l.filter("|F800|").value(0).split('|').value(6), "399");
    EXPECT_EQ(x.erros, QStringList({"(F-010) ESTABELECIMENTO: O CNPJ \"1234\" digitado é "
                                    "inválido!"}));
    // A fresh block holds no parent record, so the call must raise.
    EXPECT_THROW(TBloco_F().RegistroF205New(), EFxSPEDPisCofinsException);
    // Clearing must also reset the line counts left by the Escreve above.
    x.b.LimpaRegistros();
    for (const auto& [registro, quantidade] : x.b.Contagens()) {
        EXPECT_EQ(quantidade, 0) << registro.toStdString();
    }
}

}  // namespace
}  // namespace tools::sped::efdcontrib
