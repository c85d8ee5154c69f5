#include <gtest/gtest.h>

#include <QDate>

#include "tools/sped/efdcontrib/core/bloco_a.h"
#include "tools/sped/efdcontrib/core/bloco_i.h"
#include "tools/sped/efdcontrib/core/epc_conversoes.h"
#include "tools/sped/efdcontrib/testing/bloco_teste.h"
#include "tools/sped/testing/impressao_qt.h"

namespace tools::sped::efdcontrib {
namespace {

using teste::D;
using teste::L;

using platform::base::Currency;
using platform::base::DateToTDateTime;

// Shortens the harness name so that a test states just the block it drives; the same harness
// serves both blocks.
template <class B>
using Bloco = teste::BlocoConfigurado<B>;

// Reduces lines to their record codes for tests that care about order and not content. Skips one
// leading separator and takes four characters, so a line beginning |A010| gives A010.
QStringList Codigos(const QStringList& linhas) {
    QStringList c;
    for (const QString& l : linhas) {
        c << l.mid(1, 4);
    }
    return c;
}

TEST(EpcBlocoA, WithoutDataAndRepeatedPasses) {
    Bloco<TBloco_A> x;
    x.b.RegistroA001New()->IND_MOV = imSemDados;
    // The establishment is created although the block is marked as having no data; the expected
    // output has no A010, so the indicator wins over the records present.
    x.b.RegistroA010New();
    x.Passo();
    // A second pass with nothing new must leave the output alone: A001 still appears once and A990
    // still says 2.
    x.Passo();
    EXPECT_EQ(x.Fecha(), QStringList({L({"A001", "1"}), L({"A990", "2"})}));
    // With data and no establishment: the opening line alone, a consistent empty block.
    Bloco<TBloco_A> vazio;
    vazio.Passo();
    vazio.Passo();
    EXPECT_EQ(vazio.Fecha(), QStringList({L({"A001", "0"}), L({"A990", "2"})}));
}

TEST(EpcBlocoA, DocumentsGoldenAndPasses) {
    Bloco<TBloco_A> x;
    x.b.RegistroA010New()->CNPJ = "11222333000181";
    // The references are used up to the next Passo and not after it, since writing empties the
    // list that owns these records.
    TRegistroA100& n = *x.b.RegistroA100New();
    n.IND_OPER = itoPrestado;
    n.COD_PART = "C1";
    n.SER = "A";
    n.NUM_DOC = "10";
    n.CHV_NFSE = "ABC";
    n.DT_DOC = D(2024, 1, 5);
    n.DT_EXE_SERV = D(2024, 1, 4);
    n.VL_DOC = Currency::FromInt(500);
    n.IND_PGTO = tpSemPagamento;
    n.VL_ISS = Currency::FromInt(25);
    TRegistroA110& inf = *x.b.RegistroA110New();
    inf.COD_INF = "I1";
    inf.TXT_COMPL = "OBS";
    x.b.RegistroA111New()->IND_PROC = opOutros;
    TRegistroA120& imp = *x.b.RegistroA120New();
    imp.DT_PAG_PIS = D(2024, 1, 20);
    imp.LOC_EXE_SERV = lesExecutExterior;
    TRegistroA170& it = *x.b.RegistroA170New();
    it.NUM_ITEM = 1;
    it.COD_ITEM = "S1";
    it.VL_ITEM = Currency::FromInt(500);
    it.NAT_BC_CRED = bccVazio;
    it.IND_ORIG_CRED = opcVazio;
    // FromRaw takes ten-thousandths: 16500 is 1.65, which the A170 line shows with four decimals
    // as 1,6500.
    it.ALIQ_PIS = Currency::FromRaw(16500);
    x.Passo();
    // A cancelled document: no key, dates or payment code, zero amounts empty, others kept.
    TRegistroA100& c = *x.b.RegistroA100New();
    c.COD_SIT = sdfCancelado;
    // The participant survives cancellation here, whereas block C clears it for a cancelled C100.
    c.COD_PART = "C2";
    c.NUM_DOC = "11";
    c.CHV_NFSE = "DEF";
    c.DT_DOC = D(2024, 1, 6);
    c.IND_PGTO = tpPrazo;
    c.VL_DOC = Currency::FromInt(100);
    // The second document joins an establishment whose line is already out, so this pass adds one
    // A100 and no second A010. The total is 8 lines plus A990 itself, hence 9.
    x.Passo();
    const QStringList linhas = x.Fecha();
    EXPECT_EQ(linhas, QStringList({
                          L({"A001", "0"}),
                          L({"A010", "11222333000181"}),
                          L({"A100", "1",    "0",        "C1",       "00",     "A",    "",
                             "10",   "ABC",  "05012024", "04012024", "500,00", "9",    "0,00",
                             "0,00", "0,00", "0,00",     "0,00",     "0,00",   "0,00", "25,00"}),
                          L({"A110", "I1", "OBS"}),
                          L({"A111", "", "9"}),
                          L({"A120", "0,00", "0,00", "0,00", "20012024", "0,00", "0,00", "", "1"}),
                          L({"A170", "1", "S1", "", "500,00", "0,00", "", "", "01", "0,00",
                             "1,6500", "0,00", "01", "0,00", "0,0000", "0,00", "", ""}),
                          L({"A100",   "0", "0", "C2", "02", "", "", "11", "", "", "",
                             "100,00", "",  "",  "",   "",   "", "", "",   "", ""}),
                          L({"A990", "9"}),
                      }));
    // Counts add up across passes: the two A100 lines come from different ones. The opening and
    // closing lines are not among the counted types.
    EXPECT_EQ(x.b.Contagens(),
              (QList<QPair<QString, int>>{
                  {"A010", 1}, {"A100", 2}, {"A110", 1}, {"A111", 1}, {"A120", 1}, {"A170", 1}}));
    // Written documents are released while the establishment stays, ready to receive more.
    EXPECT_TRUE(x.b.RegistroA010()[0]->RegistroA100.Vazia());
}

TEST(EpcBlocoA, SecondEstablishmentAndBadCnpj) {
    Bloco<TBloco_A> x;
    x.b.RegistroA010New()->CNPJ = "11222333000181";
    x.b.RegistroA100New()->NUM_DOC = "1";
    x.Passo();
    // Too short for a CNPJ: it must be reported, yet the line is still written, padded with zeros
    // to 14 digits.
    x.b.RegistroA010New()->CNPJ = "1234";
    x.b.RegistroA100New()->NUM_DOC = "2";
    x.Passo();
    const QStringList linhas = x.Fecha();
    EXPECT_EQ(Codigos(linhas), QStringList({"A001", "A010", "A100", "A010", "A100", "A990"}));
    EXPECT_EQ(linhas[3], L({"A010", "00000000001234"}));
    // The message quotes the CNPJ as typed, not the padded form, and the valid first establishment
    // adds no message.
    EXPECT_EQ(x.erros, QStringList({"(A-010) ESTABELECIMENTO: O CNPJ \"1234\" digitado é "
                                    "inválido!"}));
    // On a fresh block there is no parent for an A170, so creation itself fails instead of leaving
    // an orphan for the writer.
    EXPECT_THROW(TBloco_A().RegistroA170New(), EFxSPEDPisCofinsException);
}

TEST(EpcBlocoI, InstitutionsGolden) {
    Bloco<TBloco_I> x;
    TRegistroI010& e = *x.b.RegistroI010New();
    e.CNPJ = "11222333000181";
    // Written with two digits, so 4 becomes 04; the value 123 used further down is cut to 12.
    e.IND_ATIV = 4;
    TRegistroI100& r = *x.b.RegistroI100New();
    r.VL_REC = 1000;
    r.CST_PIS_COFINS = stpiscofinsOperTribuAliqZero;
    r.ALIQ_PIS = 0.65;
    x.b.RegistroI199New()->IND_PROC = opNenhum;
    TRegistroI200& d1 = *x.b.RegistroI200New();
    // Short codes are padded with zeros: field 5 becomes 05 and detail 101 becomes 00101, while a
    // detail left empty becomes 00000.
    d1.NUM_CAMPO = "5";
    d1.COD_DET = "101";
    d1.DET_VALOR = 10;
    x.b.RegistroI300New()->COD_COMP = "X";
    x.b.RegistroI399New()->IND_PROC = opSecexRFB;
    // Added after the I300 and I399 of the first I200, so its line must follow theirs: children
    // stay next to their own parent.
    x.b.RegistroI200New()->NUM_CAMPO = "07";
    x.Passo();
    x.b.RegistroI010New()->IND_ATIV = 123;
    x.Passo();
    // Nothing is pending by now, so this third pass must add no line; I990 stays at 10.
    x.Passo();
    const QStringList linhas = x.Fecha();
    EXPECT_EQ(linhas, QStringList({
                          L({"I001", "0"}),
                          L({"I010", "11222333000181", "04", ""}),
                          L({"I100", "1000,00", "06", "0,00", "0,00", "0,00", "0,65", "0,00",
                             "0,00", "0,00", "0,00", ""}),
                          L({"I199", "", "0"}),
                          L({"I200", "05", "00101", "10,00", "", ""}),
                          L({"I300", "X", "0,00", "", ""}),
                          L({"I399", "", "3"}),
                          L({"I200", "07", "00000", "0,00", "", ""}),
                          L({"I010", "00000000000000", "12", ""}),
                          L({"I990", "10"}),
                      }));
    // Types without a line are still listed, as I299 with 0 shows.
    EXPECT_EQ(x.b.Contagens(), (QList<QPair<QString, int>>{{"I010", 2},
                                                           {"I100", 1},
                                                           {"I199", 1},
                                                           {"I200", 2},
                                                           {"I299", 0},
                                                           {"I300", 1},
                                                           {"I399", 1}}));
    EXPECT_TRUE(x.b.RegistroI010()[0]->RegistroI100.Vazia());
}

// Written in two passes or one, the block is the same.
TEST(EpcBlocoI, TwoPassesEqualOne) {
    // Fills the half-open range from de up to but excluding ate, so 0 to 2 followed by 2 to 4
    // gives the same records as 0 to 4, in the same order.
    const auto preencher = [](TBloco_I& b, int de, int ate) {
        for (int i = de; i < ate; ++i) {
            TRegistroI100& r = *b.RegistroI100New();
            r.VL_REC = i;
            b.RegistroI200New()->COD_DET = QString::number(i);
            b.RegistroI300New()->COD_COMP = QString::number(i);
        }
    };
    Bloco<TBloco_I> um;
    um.b.RegistroI010New()->CNPJ = "11222333000181";
    preencher(um.b, 0, 4);
    um.Passo();
    Bloco<TBloco_I> dois;
    dois.b.RegistroI010New()->CNPJ = "11222333000181";
    preencher(dois.b, 0, 2);
    dois.Passo();
    // The establishment was written in the previous pass, so these children must come out under it
    // without a second I010 line.
    preencher(dois.b, 2, 4);
    dois.Passo();
    EXPECT_EQ(dois.Fecha(), um.Fecha());
    EXPECT_EQ(dois.b.Contagens(), um.b.Contagens());
}

}  // namespace
}  // namespace tools::sped::efdcontrib
