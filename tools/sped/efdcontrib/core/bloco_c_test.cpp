/*
 * Exercises the writer of the C block by building records in memory, running one or more write
 * passes and comparing the resulting lines with literal expected ones. The create methods take no
 * parent: a child goes under the latest record of its parent type, so the order of the calls
 * shapes the tree. Passo writes what is pending, Conteudo shows the lines written so far, and
 * Fecha adds the closing C990 and returns the lines. The period start, the layout version and the
 * event handlers change how the same data is printed. The refused-parent cases use a bare block
 * instead of the shared fixture.
 */
#include "tools/sped/efdcontrib/core/bloco_c.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QRegularExpression>
#include <functional>

#include "tools/sped/efdcontrib/core/bloco_0.h"
#include "tools/sped/efdcontrib/core/epc_conversoes.h"
#include "tools/sped/efdcontrib/testing/bloco_teste.h"
#include "tools/sped/testing/impressao_qt.h"

namespace tools::sped::efdcontrib {
namespace {

using teste::D;
using teste::L;

using platform::base::DateToTDateTime;

// Marks the block as having data, so a test must create a C010 before calling Passo or set IND_MOV
// back to imSemDados. The default period start lies after both cutoffs tested here, July 2012 and
// May 2015; pass another date to reach the older rules.
struct BlocoC : teste::BlocoConfigurado<TBloco_C> {
    explicit BlocoC(TDateTime inicio = D(2024, 1, 1)) : BlocoConfigurado(inicio) {
        b.RegistroC001New()->IND_MOV = imComDados;
    }
    // Needs an existing C010 and adds one C100 with one C170 below it, two lines per call. The
    // number doubles as the item code. The returned reference is for adjustments before the next
    // Passo, since that pass empties the C100 list of the C010.
    TRegistroC100& Nota(const char* numero) {
        TRegistroC100& n = *b.RegistroC100New();
        n.IND_OPER = tpSaidaPrestacao;
        n.COD_PART = "P1";
        n.COD_MOD = "55";
        n.SER = "1";
        n.NUM_DOC = numero;
        n.DT_DOC = D(2024, 1, 10);
        n.DT_E_S = D(2024, 1, 10);
        n.VL_DOC = Currency::FromInt(100);
        n.VL_MERC = Currency::FromInt(100);
        TRegistroC170& i = *b.RegistroC170New();
        i.NUM_ITEM = "1";
        i.COD_ITEM = numero;
        i.QTD = 1.0;
        i.VL_ITEM = Currency::FromInt(100);
        i.CFOP = "5102";
        return n;
    }
};

TEST(EpcBlocoC, WithoutDataTwoLines) {
    BlocoC x;
    // Overrides the flag set by the fixture. The C010 created next must then be left out of the
    // output, and C990 counts itself: C001 plus C990 gives 2.
    x.b.RegistroC001New()->IND_MOV = imSemDados;
    x.b.RegistroC010New()->CNPJ = "11222333000181";
    x.Passo();
    EXPECT_EQ(x.Fecha(), QStringList({L({"C001", "1"}), L({"C990", "2"})}));
}

// One establishment with two notes: in one pass or in two, the same lines and counts, and what
// C010 held is freed once written.
TEST(EpcBlocoC, PassesWriteTheSameFile) {
    BlocoC um;
    um.b.RegistroC010New()->CNPJ = "11222333000181";
    um.Nota("10");
    um.Nota("11");
    um.Passo();
    const QStringList linhas = um.Fecha();
    // C001, C010, two notes of two lines each and C990: 1 + 1 + 4 + 1 = 7, the same number that
    // C990 has to carry.
    EXPECT_EQ(linhas.size(), 7);
    QStringList codigos;
    for (const QString& l : linhas) {
        // A line starts with the separator, so the four characters of the record code begin at
        // position 1.
        codigos << l.mid(1, 4);
    }
    EXPECT_EQ(codigos, QStringList({"C001", "C010", "C100", "C170", "C100", "C170", "C990"}));
    EXPECT_EQ(linhas.last(), L({"C990", "7"}));
    EXPECT_EQ(um.b.RegistroCount("C010"), 1);
    EXPECT_EQ(um.b.RegistroCount("C100"), 2);
    EXPECT_EQ(um.b.RegistroCount("C170"), 2);
    // The C010 object itself survives the pass and only its notes are gone; that is why a later
    // note can still be attached to it, as the two-pass half below does.
    EXPECT_EQ(um.b.RegistroC010()[0]->RegistroC100.Count(), 0);

    BlocoC dois;
    dois.b.RegistroC010New()->CNPJ = "11222333000181";
    dois.Nota("10");
    dois.Passo();
    // Goes under the C010 that the first pass already wrote. The second pass must add the new note
    // without repeating the C010 line, and the counts must carry over from one pass to the next.
    dois.Nota("11");
    dois.Passo();
    EXPECT_EQ(dois.Fecha(), linhas);
    EXPECT_EQ(dois.b.Contagens(), um.b.Contagens());
}

// A second establishment after a pass gets its C010 line; children added to the first one
// after the second was written never reach the file.
TEST(EpcBlocoC, EstablishmentsAcrossPasses) {
    BlocoC x;
    x.b.RegistroC010New()->CNPJ = "11222333000181";
    x.Nota("10");
    x.Passo();
    // Refers to the C010 object and not to its place in the list, so it stays usable after a
    // second establishment is added and after further passes.
    TRegistroC010& primeiro = *x.b.RegistroC010()[0];
    x.b.RegistroC010New()->CNPJ = "11444777000161";
    x.Nota("20");
    x.Passo();
    EXPECT_EQ(x.b.RegistroCount("C010"), 2);
    // Creates the note through the first C010 directly, because the block's own create method
    // would put it under the latest establishment.
    TRegistroC100& tardia = *primeiro.RegistroC100.New();
    tardia.NUM_DOC = "99";
    x.Passo();
    const QStringList linhas = x.Fecha();
    EXPECT_EQ(linhas.filter("|C100|").size(), 2);
    EXPECT_TRUE(linhas.filter("|99|").isEmpty());
    EXPECT_EQ(linhas.filter("|C010|"), QStringList({L({"C010", "11222333000181", "1"}),
                                                    L({"C010", "11444777000161", "1"})}));
}

TEST(EpcBlocoC, EstablishmentCnpj) {
    struct Caso {
        const char* cnpj;
        const char* escrito;
        bool relata;
    };
    // Three kinds of input: an empty value becomes 14 zeros; the punctuated one has 18 characters
    // and is cut to 14, not stripped of its punctuation; the last has 00 where the valid number
    // ends in 81, so it is reported. The report does not stop the line from being written.
    for (const Caso& c :
         {Caso{"", "00000000000000", false}, Caso{"11.222.333/0001-81", "11.222.333/000", false},
          Caso{"11222333000100", "11222333000100", true}}) {
        BlocoC x;
        x.b.RegistroC010New()->CNPJ = c.cnpj;
        x.Passo();
        // Entry 0 is C001, so entry 1 is the C010 line.
        EXPECT_EQ(x.b.Conteudo().value(1), L({"C010", c.escrito, "1"})) << c.cnpj;
        EXPECT_EQ(x.erros.size(), c.relata ? 1 : 0) << c.cnpj;
    }
}

// A cancelled, denied or voided document keeps its identification only; the payment code of
// "without payment" changes in July 2012.
TEST(EpcBlocoC, Registro100Golden) {
    // The first day on which the newer payment code applies. The notes are dated January 2024 here
    // and in the June 2012 block below, yet the codes differ, so the choice follows the period
    // start and not the document date.
    BlocoC x(D(2012, 7, 1));
    x.b.RegistroC010New()->CNPJ = "11222333000181";
    TRegistroC100& regular = x.Nota("1");
    regular.CHV_NFE = "35240111222333000181550010000000011000000010";
    regular.IND_PGTO = tpSemPagamento;
    regular.IND_FRT = tfSemCobrancaFrete;
    // Raw currency values count ten-thousandths: 16500 stands for 1.65 and is printed as 1,65 in
    // this record. The four-decimal rate fields of other records print the same raw value as
    // 1,6500.
    regular.VL_PIS = Currency::FromRaw(16500);
    // All three notes get the same access key and payment type, so the differences between their
    // lines come from the status alone.
    for (TFxCodSit s : {sdfCancelado, sdfDenegado, sdfInutilizado}) {
        TRegistroC100& n = x.Nota("2");
        n.COD_SIT = s;
        n.CHV_NFE = "35240111222333000181550010000000021000000020";
        n.IND_PGTO = tpPrazo;
    }
    x.Passo();
    const QStringList notas = x.b.Conteudo().filter("|C100|");
    ASSERT_EQ(notas.size(), 4);
    EXPECT_EQ(notas[0], L({"C100",     "1",        "0",
                           "P1",       "55",       "00",
                           "1",        "1",        "35240111222333000181550010000000011000000010",
                           "10012024", "10012024", "100,00",
                           "2",        "0,00",     "0,00",
                           "100,00",   "9",        "0,00",
                           "0,00",     "0,00",     "0,00",
                           "0,00",     "0,00",     "0,00",
                           "0,00",     "1,65",     "0,00",
                           "0,00",     "0,00"}));
    const QStringList vazios(19, QString());
    // Builds the line of a note without effect: 11 leading fields, then 2, 4 and 12 empty ones, 29
    // in total like the regular note. Participant, dates and amounts are blank although Nota
    // filled them; a dropped field would shift the rest of the line, so empty ones still have to
    // be present.
    const auto anulada = [&](const char* sit, const char* chave) {
        QStringList c{"C100", "1", "0", "", "55", sit, "1", "2", chave, "", ""};
        c << ""
          << "";  // VL_DOC, IND_PGTO
        c << ""
          << ""
          << ""
          << "";  // VL_DESC, VL_ABAT_NT, VL_MERC, IND_FRT
        for (int i = 0; i < 12; ++i) {
            c << "";
        }
        return L(c);
    };
    EXPECT_EQ(notas[1], anulada("02", "35240111222333000181550010000000021000000020"));
    EXPECT_EQ(notas[2], anulada("04", "35240111222333000181550010000000021000000020"));
    // Unlike the cancelled and denied notes, the voided one loses its access key too, even though
    // the loop above set it.
    EXPECT_EQ(notas[3], anulada("05", ""));
    // Before July 2012 "without payment" is 9.
    BlocoC antes(D(2012, 6, 1));
    antes.b.RegistroC010New();
    antes.Nota("1").IND_PGTO = tpSemPagamento;
    antes.Passo();
    // Splitting on the separator yields an empty piece before the first one, so piece 1 is the
    // record code and piece 13 is IND_PGTO.
    EXPECT_EQ(antes.b.Conteudo().filter("|C100|").value(0).split('|').value(13), "9");
}

TEST(EpcBlocoC, ItemsAndComplementsGolden) {
    BlocoC x;
    x.b.RegistroC010New()->CNPJ = "11222333000181";
    TRegistroC100& n = x.Nota("1");
    // Removes the item that Nota added, so that the two items built below are the only C170 lines.
    n.RegistroC170.Clear();
    TRegistroC110& inf = *x.b.RegistroC110New();
    inf.COD_INF = "I1";
    inf.TXT_COMPL = "COMPLEMENTO";
    TRegistroC111& proc = *x.b.RegistroC111New();
    proc.NUM_PROC = "P123";
    proc.IND_PROC = opSecexRFB;
    TRegistroC120& imp = *x.b.RegistroC120New();
    imp.COD_DOC_IMP = diSimplificadaImport;
    imp.NUM_DOC__IMP = "DI1";
    imp.PIS_IMP = Currency::FromInt(10);
    // Padded with zeros on the left to 20 digits in C120. The field of the same name in C199 is
    // written as given, which the consolidation test checks with the same 123.
    imp.NUM_ACDRAW = "123";
    TRegistroC170& i = *x.b.RegistroC170New();
    i.NUM_ITEM = "1";
    i.COD_ITEM = "A1";
    i.QTD = 1.5;
    i.UNID = "UN";
    i.VL_ITEM = Currency::FromInt(100);
    i.CST_ICMS = 1;
    i.CFOP = "5102";
    i.CST_IPI = stipiSaidaTributada;
    i.CST_PIS = stpisValorAliquotaNormal;
    i.VL_BC_PIS = 100.0;
    i.ALIQ_PIS_PERC = 1.65;
    // An explicit null prints as an empty field. The second item leaves VL_PIS untouched and gets
    // 0,00, so null and default are different states.
    i.VL_PIS = NumeroOpcional::Nulo();
    i.CST_COFINS = stcofinsValorAliquotaNormal;
    i.VL_BC_COFINS = 100.0;
    i.ALIQ_COFINS_PERC = 7.6;
    i.VL_COFINS = 7.6;
    TRegistroC170& semQtd = *x.b.RegistroC170New();
    semQtd.NUM_ITEM = "2";
    // A null quantity is printed empty, while the first item's 1.5 comes out with five decimals as
    // 1,50000.
    semQtd.QTD = NumeroOpcional::Nulo();
    semQtd.VL_BC_IPI = Currency::FromInt(5);
    TRegistroC175& nfce = *x.b.RegistroC175New();
    nfce.CFOP = "5405";
    nfce.VL_OPR = 50.0;
    // A zero that was assigned counts as a value and is printed as 0,00; the tax bases left unset
    // on this record come out empty.
    nfce.VL_DESC = 0.0;
    // Printed with two decimals here, 1,65, whereas the C170 rate has four, 1,6500. The precision
    // belongs to the record, so one format cannot be shared between them.
    nfce.ALIQ_PIS = 1.65;
    x.Passo();
    const QStringList l = x.b.Conteudo();
    EXPECT_EQ(l.filter("|C110|"), QStringList({L({"C110", "I1", "COMPLEMENTO"})}));
    EXPECT_EQ(l.filter("|C111|"), QStringList({L({"C111", "P123", "3"})}));
    EXPECT_EQ(l.filter("|C120|"),
              QStringList({L({"C120", "1", "DI1", "10,00", "0,00", "00000000000000000123"})}));
    const QStringList itens = l.filter("|C170|");
    ASSERT_EQ(itens.size(), 2);
    EXPECT_EQ(
        itens[0],
        L({"C170", "1",      "A1",     "",     "1,50000", "UN",     "100,00", "0,00", "0", "000",
           "5102", "",       "0,00",   "0,00", "0,00",    "0,00",   "0,00",   "0,00", "0", "50",
           "",     "",       "",       "",     "01",      "100,00", "1,6500", "",     "",  "",
           "01",   "100,00", "7,6000", "",     "",        "7,60",   ""}));
    EXPECT_EQ(itens[1],
              L({"C170", "2",    "",     "",     "",     "",     "0,00", "0,00", "0", "",
                 "0000", "",     "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0", "00",
                 "",     "5,00", "",     "",     "01",   "",     "",     "",     "",  "0,00",
                 "01",   "",     "",     "",     "",     "0,00", ""}));
    EXPECT_EQ(l.filter("|C175|"), QStringList({L({"C175", "5405", "50,00", "0,00", "01", "", "1,65",
                                                  "", "", "", "01", "", "", "", "", "", "", ""})}));
}

TEST(EpcBlocoC, ConsolidationsGolden) {
    BlocoC x;
    x.b.RegistroC010New()->CNPJ = "11222333000181";
    TRegistroC180& c180 = *x.b.RegistroC180New();
    c180.COD_MOD = "65";
    c180.DT_DOC_INI = D(2024, 1, 1);
    c180.DT_DOC_FIN = D(2024, 1, 31);
    c180.COD_ITEM = "A1";
    c180.VL_TOT_ITEM = Currency::FromInt(500);
    TRegistroC181& c181 = *x.b.RegistroC181New();
    c181.CFOP = "5102";
    c181.VL_ITEM = Currency::FromInt(500);
    c181.ALIQ_PIS = 0.65;
    c181.VL_PIS = 3.25;
    x.b.RegistroC185New()->CST_COFINS = stcofinsAliquotaZero;
    TRegistroC188& c188 = *x.b.RegistroC188New();
    c188.NUM_PROC = "X";
    // Prints an empty field, while the C198 and C489 records that leave IND_PROC alone print 1.
    c188.IND_PROC = opNenhum;
    TRegistroC190& c190 = *x.b.RegistroC190New();
    c190.COD_MOD = "55";
    c190.COD_ITEM = "B1";
    TRegistroC191& c191 = *x.b.RegistroC191New();
    c191.CNPJ_CPF_PART = "11444777000161";
    c191.CFOP = 5102;
    c191.VL_ITEM = Currency::FromInt(10);
    // A numeric CFOP of 0 is padded to 0000, like the empty text CFOP of C185. The untouched tax
    // amount is 0,00 here but empty in C191, so the defaults of the two sibling records differ.
    x.b.RegistroC195New();  // CFOP 0
    x.b.RegistroC198New()->NUM_PROC = "Y";
    TRegistroC199& c199 = *x.b.RegistroC199New();
    c199.NUM_ACDRAW = "123";
    x.Passo();
    const QStringList l = x.b.Conteudo();
    // Skips C001 and C010. C990 is absent because Fecha has not been called.
    EXPECT_EQ(l.mid(2),
              QStringList({
                  L({"C180", "65", "01012024", "31012024", "A1", "", "", "500,00"}),
                  L({"C181", "01", "5102", "500,00", "", "", "0,6500", "", "", "3,25", ""}),
                  L({"C185", "06", "0000", "0,00", "", "", "", "", "", "", ""}),
                  L({"C188", "X", ""}),
                  L({"C190", "55", "", "", "B1", "", "", "0,00"}),
                  L({"C191", "11444777000161", "01", "5102", "10,00", "", "", "", "", "", "", ""}),
                  L({"C195", "", "01", "0000", "0,00", "", "", "", "", "", "0,00", ""}),
                  L({"C198", "Y", "1"}),
                  L({"C199", "0", "", "0,00", "0,00", "123"}),
              }));
}

// Coupons and consumer notes: the groups in file order with their widths and codes.
TEST(EpcBlocoC, CouponAndPrinterGroupsGolden) {
    BlocoC x;
    x.b.RegistroC010New()->CNPJ = "11222333000181";
    TRegistroC380& c380 = *x.b.RegistroC380New();
    // A one-digit model is padded to 02, whereas the 2D of C400 and C490 stays as it is.
    c380.COD_MOD = "2";
    // Padded to six digits, 000015, while the initial number left unset stays empty and does not
    // become zeros.
    c380.NUM_DOC_FIN = 15;
    c380.VL_DOC = Currency::FromInt(30);
    TRegistroC381& c381 = *x.b.RegistroC381New();
    c381.COD_ITEM = "A1";
    c381.VL_BC_PIS = 30.0;
    c381.ALIQ_PIS = 0.65;
    x.b.RegistroC385New()->COD_ITEM = "A1";
    TRegistroC395& c395 = *x.b.RegistroC395New();
    c395.COD_MOD = "02";
    c395.NUM_DOC = "77";
    c395.DT_DOC = D(2024, 1, 5);
    TRegistroC396& a = *x.b.RegistroC396New();
    a.NAT_BC_CRED = bccAqBensRevenda;
    a.ALIQ_PIS = Currency::FromRaw(16500);
    x.b.RegistroC396New();  // NAT_BC_CRED empty
    TRegistroC400& ecf = *x.b.RegistroC400New();
    ecf.COD_MOD = "2D";
    ecf.ECF_MOD = "MP-4000";
    ecf.ECF_FAB = "BE0001";
    ecf.ECF_CX = 1;
    // Each C481 goes under the C405 just created, so the expected lines alternate C405, C481,
    // C405, C481. Creating both C405 records first would put both C481 lines under the second one.
    for (int z = 0; z < 2; ++z) {
        TRegistroC405& c405 = *x.b.RegistroC405New();
        c405.DT_DOC = D(2024, 1, 2 + z);
        c405.CRO = 2;
        c405.CRZ = 15 + z;
        c405.NUM_COO_FIN = 100;
        x.b.RegistroC481New()->COD_ITEM = "I" + QString::number(z);
    }
    // Belongs to the C400 and not to a C405, hence its line follows both daily groups.
    x.b.RegistroC489New()->NUM_PROC = "PR";
    TRegistroC490& c490 = *x.b.RegistroC490New();
    c490.COD_MOD = "2D";
    TRegistroC491& c491 = *x.b.RegistroC491New();
    c491.COD_ITEM = "A1";
    c491.CFOP = 5102;
    c491.VL_PIS = 3.456;
    x.b.RegistroC499New()->NUM_PROC = "PR2";
    x.Passo();
    EXPECT_EQ(x.b.Conteudo().mid(2),
              QStringList({
                  L({"C380", "02", "", "", "", "000015", "30,00", "0,00"}),
                  L({"C381", "01", "A1", "0,00", "30,00", "0,6500", "", "", "", ""}),
                  L({"C385", "01", "A1", "0,00", "", "", "", "", "", ""}),
                  L({"C395", "02", "", "", "", "77", "05012024", "0,00"}),
                  L({"C396", "", "0,00", "0,00", "01", "01", "0,00", "1,6500", "0,00", "01", "0,00",
                     "0,0000", "0,00", ""}),
                  L({"C396", "", "0,00", "0,00", "", "01", "0,00", "0,0000", "0,00", "01", "0,00",
                     "0,0000", "0,00", ""}),
                  L({"C400", "2D", "MP-4000", "BE0001", "001"}),
                  L({"C405", "02012024", "002", "000015", "000100", "0,00", "0,00"}),
                  L({"C481", "01", "0,00", "", "", "", "", "", "I0", ""}),
                  L({"C405", "03012024", "002", "000016", "000100", "0,00", "0,00"}),
                  L({"C481", "01", "0,00", "", "", "", "", "", "I1", ""}),
                  L({"C489", "PR", "1"}),
                  L({"C490", "", "", "2D"}),
                  L({"C491", "A1", "01", "5102", "0,00", "", "", "", "", "3,46", ""}),
                  L({"C499", "PR2", "1"}),
              }));
    EXPECT_EQ(x.b.RegistroCount("C405"), 2);
    EXPECT_EQ(x.b.RegistroCount("C481"), 2);
}

// The events of C481 to C495: with a handler the values are numbers and a flagged zero is
// empty; the flags start false once per list and keep what the handler left.
TEST(EpcBlocoC, EventsFlagZeroFields) {
    struct Caso {
        NumeroOpcional base;
        bool comEvento;
        bool flag;
        const char* esperado;
    };
    // Without a handler, zero prints 0,00 and an unset value prints empty. With one, an unset
    // value is read as zero, so it is empty under a raised flag just as 0.0 is; 12.5 is printed
    // even then, because the flag blanks only zeros.
    const Caso casos[] = {
        {0.0, false, false, "0,00"}, {NumeroOpcional(), false, false, ""},
        {0.0, true, false, "0,00"},  {0.0, true, true, ""},
        {12.5, true, true, "12,50"}, {NumeroOpcional(), true, true, ""},
    };
    for (const Caso& c : casos) {
        BlocoC x;
        x.b.RegistroC010New();
        x.b.RegistroC400New();
        x.b.RegistroC405New();
        TRegistroC481& r = *x.b.RegistroC481New();
        r.VL_BC_PIS = c.base;
        r.VL_PIS = 3.456;
        if (c.comEvento) {
            // The first flag governs VL_BC_PIS, which is piece 4 of the split line. VL_PIS, piece
            // 8, is not flagged and has to round to 3,46 on both paths.
            x.b.OnBeforeWriteRegistroC481 = [&c](TRegistroC481&, bool& vlBc, bool&, bool&, bool&,
                                                 bool&) { vlBc = c.flag; };
        }
        x.Passo();
        const QStringList campos = x.b.Conteudo().filter("|C481|").value(0).split('|');
        EXPECT_EQ(campos.value(4), QString::fromLatin1(c.esperado)) << c.comEvento << c.flag;
        EXPECT_EQ(campos.value(8), "3,46");
    }
    // A flag set for the first record of a list holds for the second.
    BlocoC x;
    x.b.RegistroC010New();
    x.b.RegistroC400New();
    x.b.RegistroC405New();
    x.b.RegistroC485New()->ALIQ_COFINS = 0.0;
    x.b.RegistroC485New()->ALIQ_COFINS = 0.0;
    int chamadas = 0;
    x.b.OnBeforeWriteRegistroC485 = [&](TRegistroC485&, bool&, bool& aliq, bool&, bool&, bool&) {
        // Raises the flag on the first call only. The second record's rate is empty as well, which
        // shows that the flags are not reset between records; a handler that wants a flag for one
        // record has to lower it again.
        if (chamadas++ == 0) {
            aliq = true;
        }
    };
    x.Passo();
    const QStringList linhas = x.b.Conteudo().filter("|C485|");
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas[0].split('|').value(5), "");
    EXPECT_EQ(linhas[1].split('|').value(5), "");
    // In the event path a null value cannot be read as a number.
    BlocoC nulo;
    nulo.b.RegistroC010New();
    nulo.b.RegistroC490New();
    nulo.b.RegistroC495New()->VL_COFINS = NumeroOpcional::Nulo();
    // The body is empty on purpose: having a handler at all is enough to select the path that
    // reads numbers, where the null raises the exception.
    nulo.b.OnBeforeWriteRegistroC495 = [](TRegistroC495&, bool&, bool&, bool&, bool&, bool&) {};
    EXPECT_THROW(nulo.Passo(), EFxSPEDPisCofinsException);
}

// Utility bills: C500 gains CHV_DOCe with layout version 006; the daily consolidation C600.
TEST(EpcBlocoC, UtilityBillsGolden) {
    for (const auto versao : {vlVersao310, vlVersao320}) {
        BlocoC x;
        TBloco_0 b0;
        b0.Registro0000New()->COD_VER = versao;
        // The layout version comes from this other block, handed over by address, so b0 has to be
        // alive and its 0000 record filled in when Passo runs.
        x.b.SetBloco_0(&b0);
        x.b.RegistroC010New()->CNPJ = "11222333000181";
        TRegistroC500& c500 = *x.b.RegistroC500New();
        c500.COD_PART = "F1";
        c500.COD_MOD = "6";
        // A cancelled bill keeps its participant, date and amount, unlike a cancelled C100; just
        // the status field shows 02.
        c500.COD_SIT = sdfCancelado;
        c500.SER = "U";
        c500.SUB = 1;
        c500.NUM_DOC = 123;
        c500.DT_DOC = D(2024, 1, 3);
        c500.VL_DOC = Currency::FromInt(80);
        TRegistroC501& c501 = *x.b.RegistroC501New();
        c501.NAT_BC_CRED = bccEnergiaEletricaTermica;
        c501.ALIQ_PIS = Currency::FromRaw(16500);
        x.b.RegistroC505New()->NAT_BC_CRED = bccAluguelPredios;
        x.b.RegistroC505New();
        x.b.RegistroC509New()->NUM_PROC = "9";
        TRegistroC600& c600 = *x.b.RegistroC600New();
        c600.COD_MOD = "06";
        c600.COD_MUN = 3550308;
        // Padded to 0001 in C600, while the series of C500 is written as given.
        c600.SER = "1";
        c600.COD_CONS = 1;
        c600.CONS = 250;
        x.b.RegistroC601New()->ALIQ_PIS = Currency::FromRaw(16500);
        x.b.RegistroC605New();
        x.b.RegistroC609New()->IND_PROC = opOutros;
        x.Passo();
        QStringList c500Campos{"C500",     "F1", "06",    "02",   "U", "001",  "000000123",
                               "03012024", "",   "80,00", "0,00", "",  "0,00", "0,00"};
        if (versao == vlVersao320) {
            // The newer layout has one more field at the end, empty here. Leaving it out would
            // make the line one separator short.
            c500Campos << "";
        }
        EXPECT_EQ(x.b.Conteudo().mid(2),
                  QStringList({
                      L(c500Campos),
                      L({"C501", "01", "0,00", "04", "0,00", "1,6500", "0,00", ""}),
                      L({"C505", "01", "0,00", "05", "0,00", "0,0000", "0,00", ""}),
                      L({"C505", "01", "0,00", "", "0,00", "0,0000", "0,00", ""}),
                      L({"C509", "9", "1"}),
                      L({"C600", "06",   "3550308", "0001", "000",  "01",   "0",    "0",
                         "",     "0,00", "0,00",    "250",  "0,00", "0,00", "0,00", "0,00",
                         "0,00", "0,00", "0,00",    "0,00", "0,00", "0,00"}),
                      L({"C601", "01", "0,00", "0,00", "1,6500", "0,00", ""}),
                      L({"C605", "01", "0,00", "0,00", "0,0000", "0,00", ""}),
                      L({"C609", "", "9"}),
                  }))
            << versao;
    }
}

// CF-e SAT: the consolidation from May 2015 only; the single coupons never leave a trace.
TEST(EpcBlocoC, SatCouponsByPeriod) {
    // The last period start without the consolidation and the first one with it; the same records
    // are built for both.
    for (const auto inicio : {D(2015, 4, 1), D(2015, 5, 1)}) {
        BlocoC x(inicio);
        x.b.RegistroC010New()->CNPJ = "11222333000181";
        TRegistroC800& c800 = *x.b.RegistroC800New();
        c800.NUM_CFE = 1;
        x.b.RegistroC810New()->COD_ITEM = "A";
        x.b.RegistroC830New()->NUM_PROC = "P";
        TRegistroC860& c860 = *x.b.RegistroC860New();
        c860.COD_MOD = "59";
        c860.NR_SAT = 12345;
        c860.DOC_INI = 1;
        c860.DOC_FIM = 250;
        TRegistroC870& st = *x.b.RegistroC870New();
        st.CFOP = "5405";
        st.CST_PIS = stpisValorAliquotaPorST;
        // This zero rate prints empty, while the COFINS rate, left at its default under
        // stcofinsValorAliquotaNormal, prints 0,0000.
        st.ALIQ_PIS = 0.0;
        st.CST_COFINS = stcofinsValorAliquotaNormal;
        TRegistroC880& q = *x.b.RegistroC880New();
        // Exactly halfway between two cents, and exact in binary too, so it pins the rounding:
        // halves go up, giving 10,13 and not 10,12.
        q.QUANT_BC_PIS = 10.125;
        x.Passo();
        const QStringList linhas = x.Fecha();
        if (inicio < D(2015, 5, 1)) {
            // C001, C010 and C990 remain: the consolidation is dropped without an error and is not
            // counted either.
            EXPECT_EQ(linhas.size(), 3) << linhas.join("\n").toStdString();
            EXPECT_EQ(x.b.RegistroCount("C860"), 0);
        } else {
            EXPECT_EQ(linhas.mid(2, 3),
                      QStringList({L({"C860", "59", "000012345", "", "000001", "000250"}),
                                   L({"C870", "", "5405", "0,00", "0,00", "05", "0,00", "", "0,00",
                                      "01", "0,00", "0,0000", "0,00", ""}),
                                   L({"C880", "", "0000", "0,00", "01", "10,13", "0,00", "0,00",
                                      "01", "0,00", "0,00", "0,00", ""})}));
            EXPECT_EQ(x.b.RegistroCount("C870"), 1);
        }
        // The pattern covers C800 to C839, so the C860, C870 and C880 lines of the second period
        // do not trip this check.
        EXPECT_TRUE(linhas.filter("|C8").filter(QRegularExpression("^\\|C8[0-3]")).isEmpty());
        EXPECT_EQ(x.b.RegistroCount("C800"), 0);
    }
    // A null value of the consolidation cannot be read as a number.
    BlocoC x(D(2024, 1, 1));
    x.b.RegistroC010New();
    x.b.RegistroC860New();
    // No handler is set here, yet the null is refused; C870 reads its amounts as numbers even
    // without an event.
    x.b.RegistroC870New()->VL_ITEM = NumeroOpcional::Nulo();
    EXPECT_THROW(x.Passo(), EFxSPEDPisCofinsException);
}

TEST(EpcBlocoC, MissingParentsAreRefused) {
    struct Caso {
        std::function<void(TBloco_C&)> criar;
        const char* mensagem;
    };
    const Caso casos[] = {
        {[](TBloco_C& b) { b.RegistroC100New(); },
         "O registro C100 deve ser filho do registro C010, e não existe nenhum C010 pai!"},
        {[](TBloco_C& b) {
             b.RegistroC010New();
             b.RegistroC170New();
         },
         "O registro C170 deve ser filho do registro C100, e não existe nenhum C100 pai!"},
        {[](TBloco_C& b) {
             b.RegistroC010New();
             b.RegistroC181New();
         },
         "O registro C181 deve ser filho do registro C180, e não existe nenhum C180 pai!"},
        {[](TBloco_C& b) {
             b.RegistroC010New();
             b.RegistroC199New();
         },
         "O registro C199 deve ser filho do registro C190, e não existe nenhum C190 pai!"},
    };
    // The create call itself must throw, before any pass. The message names the direct parent, so
    // a C199 asks for a C190 even though a C010 exists.
    for (const Caso& c : casos) {
        TBloco_C b;
        try {
            c.criar(b);
            // Reached only when nothing was thrown, which would otherwise let the case pass
            // unnoticed.
            ADD_FAILURE() << c.mensagem;
        } catch (const EFxSPEDPisCofinsException& e) {
            EXPECT_EQ(e.Mensagem(), QString::fromUtf8(c.mensagem));
        }
    }
    // With data and no establishment at all the block cannot be written.
    BlocoC x;
    // The fixture declares data but no C010 was created, so the pass throws; with imSemDados the
    // block is written without establishments.
    EXPECT_THROW(x.Passo(), EFxSPEDPisCofinsException);
}

}  // namespace
}  // namespace tools::sped::efdcontrib
