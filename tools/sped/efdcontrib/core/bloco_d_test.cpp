/*
 * Compares the lines written for block D with literal expected ones. Each case fills a block
 * through the creation methods, calls Escreve and looks at the returned lines, at the messages
 * gathered in erros or at the exception raised. The start date given to a block selects the rules
 * of the period.
 */
#include "tools/sped/efdcontrib/core/bloco_d.h"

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

using BlocoD = teste::BlocoConfigurado<TBloco_D>;

// imSemDados prevails over the content: the D010 created here does not appear. D990 counts itself,
// so a block of two lines ends in 2. In the second case IND_MOV keeps its default, and D001 says 0
// although there are no records.
TEST(EpcBlocoD, OpeningAndEmptyBlocks) {
    BlocoD sem;
    sem.b.RegistroD001New()->IND_MOV = imSemDados;
    sem.b.RegistroD010New();
    EXPECT_EQ(sem.Escreve(), QStringList({L({"D001", "1"}), L({"D990", "2"})}));
    BlocoD vazio;
    EXPECT_EQ(vazio.Escreve(), QStringList({L({"D001", "0"}), L({"D990", "2"})}));
}

// A transport document: cancelled documents keep their amounts only when not zero; the freight
// codes change in July 2012; the model check only reports.
TEST(EpcBlocoD, TransportDocumentsGolden) {
    struct Caso {
        TDateTime inicio;
        TFxIndFrt frete;
        TFxCodSit situacao;
        const char* codigoFrete;
        bool vazios;
    };
    // The first two rows differ in the date alone and stand on either side of the change: the same
    // freight value gives 0, then 2. The third shows the recipient's own transport taking code 2
    // in the older table. The last joins tfNenhum, which gives an empty code, with a cancelled
    // document.
    for (const Caso& c :
         {Caso{D(2012, 6, 1), tfPorContaTerceiros, sdfRegular, "0", false},
          Caso{D(2012, 7, 1), tfPorContaTerceiros, sdfRegular, "2", false},
          Caso{D(2012, 6, 1), tfProprioPorContaDestinatario, sdfRegular, "2", false},
          Caso{D(2024, 1, 1), tfNenhum, sdfCancelado, "", true}}) {
        BlocoD x(c.inicio);
        x.b.RegistroD010New()->CNPJ = "11222333000181";
        TRegistroD100& d = *x.b.RegistroD100New();
        d.IND_OPER = "0";
        d.IND_EMIT = iedfTerceiro;
        d.COD_MOD = "57";
        d.COD_SIT = c.situacao;
        d.NUM_DOC = "123";
        d.IND_FRT = c.frete;
        d.VL_SERV = Currency::FromInt(50);
        const QStringList l = x.Escreve();
        const QString zero = c.vazios ? QString() : QStringLiteral("0,00");
        EXPECT_EQ(
            l.value(2),
            L({"D100", "0", "1", "",   "57", c.vazios ? "02" : "00", "",      "",   "123", "",   "",
               "",     "",  "",  zero, zero, c.codigoFrete,          "50,00", zero, zero,  zero, "",
               ""}));
        // D001, D010, D100 and D990 itself make 4.
        EXPECT_EQ(l.last(), L({"D990", "4"}));
        EXPECT_TRUE(x.erros.isEmpty());
        EXPECT_EQ(x.b.LinhasDoRegistro("D101"), 0);
    }
    BlocoD modelo;
    modelo.b.RegistroD010New()->CNPJ = "1234";
    // "7" is found inside the 07 of the list, so no message is expected for it. The next D100 has
    // no model and does cause one, and both D101 records go under it.
    modelo.b.RegistroD100New()->COD_MOD = "7";
    modelo.b.RegistroD100New();
    TRegistroD101& a = *modelo.b.RegistroD101New();
    a.NAT_BC_CRED = bccAqBensRevenda;
    // The raw value counts ten-thousandths, so 16500 is 1.65 and is written as 1,6500.
    a.ALIQ_PIS = Currency::FromRaw(16500);
    modelo.b.RegistroD101New();
    const QStringList l = modelo.Escreve();
    EXPECT_EQ(l.value(1), L({"D010", "00000000001234"}));
    EXPECT_EQ(l.filter("|D101|"),
              QStringList({L({"D101", "0", "0,00", "01", "01", "0,00", "1,6500", "0,00", ""}),
                           L({"D101", "0", "0,00", "01", "", "0,00", "0,0000", "0,00", ""})}));
    // Messages follow the order of writing, D010 before its documents.
    EXPECT_EQ(modelo.erros,
              QStringList({"(D-010) ESTABELECIMENTO: O CNPJ \"1234\" digitado é inválido!",
                           "(D-100) O Modelo do Documento \"\" é inválido!"}));
}

// D300, D500 and D600 with their integer widths; D500 gains the key in April 2025.
TEST(EpcBlocoD, PassengerAndCommunicationGolden) {
    // March and April 2025 must give the same lines except for the extra empty field at the end of
    // D500.
    for (const auto inicio : {D(2025, 3, 1), D(2025, 4, 1)}) {
        BlocoD x(inicio);
        x.b.RegistroD010New()->CNPJ = "11222333000181";
        TRegistroD300& p = *x.b.RegistroD300New();
        p.COD_MOD = "13";
        p.SUB = 3;
        p.NUM_DOC_INI = 1;
        p.CFOP = 5357;
        TRegistroD500& c = *x.b.RegistroD500New();
        c.COD_MOD = "22";
        c.COD_SIT = sdfInutilizado;
        c.NUM_DOC = 45;
        // Goes under the D500 created just above; opNenhum is written as an empty field.
        x.b.RegistroD509New()->IND_PROC = opNenhum;
        TRegistroD600& g = *x.b.RegistroD600New();
        g.COD_MOD = "21";
        g.COD_MUN = 3550308;
        g.IND_REC = irOutras;
        g.QTD_CONS = 7;
        TRegistroD601& i = *x.b.RegistroD601New();
        i.COD_CLASS = 101;
        i.ALIQ_PIS = 0.65;
        const QStringList l = x.Escreve();
        EXPECT_EQ(
            l.filter("|D300|"),
            QStringList({L({"D300", "13", "", "003", "000001", "000000", "5357", "", "0,00", "0,00",
                            "01", "0,00", "0,0000", "0,00", "01", "0,00", "0,0000", "0,00", ""})}));
        QStringList d500{"D500", "0", "0", "", "22", "08", "", "000", "000000045", "", ""};
        // Eight amounts, VL_DOC to VL_ICMS, written as zeros even though the document is
        // sdfInutilizado.
        for (int k = 0; k < 8; ++k) {
            d500 << "0,00";
        }
        d500 << ""
             << "0,00"
             << "0,00";
        if (inicio >= D(2025, 4, 1)) {
            d500 << "";
        }
        EXPECT_EQ(l.filter("|D500|"), QStringList({L(d500)}));
        EXPECT_EQ(l.filter("|D509|"), QStringList({L({"D509", "", ""})}));
        QStringList d600{"D600", "21", "3550308", "", "000", "9", "0000000007", "", ""};
        // Ten amounts, from VL_DOC to VL_COFINS.
        for (int k = 0; k < 10; ++k) {
            d600 << "0,00";
        }
        EXPECT_EQ(l.filter("|D600|"), QStringList({L(d600)}));
        EXPECT_EQ(l.filter("|D601|"),
                  QStringList({L({"D601", "0101", "", "", "01", "", "0,6500", "0,00", ""})}));
    }
    BlocoD nulo;
    nulo.b.RegistroD010New();
    nulo.b.RegistroD600New()->COD_MOD = "21";
    // Null is not the same as unassigned: the D601 above left VL_PIS alone and wrote 0,00, while
    // this one must stop the write.
    nulo.b.RegistroD601New()->VL_PIS = NumeroOpcional::Nulo();
    EXPECT_THROW(nulo.Escreve(), EFxSPEDPisCofinsException);
    // Fails at the first missing level, since a new block has no D010.
    EXPECT_THROW(TBloco_D().RegistroD101New(), EFxSPEDPisCofinsException);
}

}  // namespace
}  // namespace tools::sped::efdcontrib
