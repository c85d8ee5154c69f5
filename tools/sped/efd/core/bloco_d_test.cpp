/*
 * Checks the transport records of block D by building a tree in memory and comparing the text it
 * produces. The tests add records through the New methods, set their fields, call Escrever and
 * compare the lines, the record counters and the D990 total. Because a New method attaches to the
 * last parent created, the order of the calls in a test decides where a record lands. Conhecimento
 * supplies the D100 that many tests start from, and Periodo fixes the layout version and the
 * month, on which the D100 line depends.
 */
#include "tools/sped/efd/core/bloco_d.h"

#include <gtest/gtest.h>

#include <functional>

#include "tools/sped/efd/core/efd_excecoes.h"
#include "tools/sped/efd/testing/bloco_efd_teste.h"
#include "tools/sped/testing/impressao_qt.h"
#include "tools/sped/testing/verificador_sped.h"

namespace tools::sped::efd {
namespace {

using tools::sped::testing::CamposDaLinha;
using BlocoD = BlocoDeTeste<TBloco_D>;

// Makes a block for SP with layout 117 that covers one month. ini must be the first day of that
// month: 01/03/2024 plus one month is 01/04/2024, and minus one day gives 31/03/2024, whatever the
// length of the month.
BlocoD Periodo(TDateTime ini) {
    return BlocoD("SP", vlVersao117, ini,
                  platform::base::DateToTDateTime(
                      platform::base::TDateTimeToDate(ini).addMonths(1).addDays(-1)));
}

// The period for tests that don't depend on the date. It is later than 2018, so D100 has its
// longer form here.
BlocoD Marco2024() {
    return Periodo(Data(2024, 3, 1));
}

// A CT-e taken from a carrier, regular, with its values.
TRegistroD100& Conhecimento(TBloco_D& b) {
    // May be called more than once on the same block: the D100 records already there stay in the
    // tree, and the new one becomes the parent of the records added next.
    b.RegistroD001New()->IND_MOV = imComDados;
    TRegistroD100& d = *b.RegistroD100New();
    d.IND_OPER = tpEntradaAquisicao;
    d.IND_EMIT = edTerceiros;
    d.COD_PART = "P1";
    d.COD_MOD = "57";
    d.SER = "1";
    d.NUM_DOC = "123";
    d.CHV_CTE = "K57";
    d.DT_DOC = Data(2024, 3, 10);
    d.DT_A_P = Data(2024, 3, 11);
    d.TP_CT_e = "0";
    // Amounts not set here keep their zero, which is how the tests see whether a zero is written
    // as 0,00 or left empty.
    d.VL_DOC = d.VL_SERV = d.VL_BC_ICMS = M(100);
    d.VL_ICMS = M(12);
    d.IND_FRT = tfPorContaDestinatario;
    d.COD_MUN_ORIG = "3550308";
    d.COD_MUN_DEST = "3304557";
    return d;
}

TEST(BlocoDTest, AberturaEFechamento) {
    {
        // A fresh block has no data by default, so D001 carries 1. The total in D990 includes the
        // D990 line itself: one opening plus one closing line makes 2.
        BlocoD t = Marco2024();
        EXPECT_EQ(t.Escrever(), (QStringList{"|D001|1|", "|D990|2|"}));
        EXPECT_EQ(t.b.RegistroD990().QTD_LIN_D, 2);
    }
    {
        // Without data nothing below D001 is written or counted, whatever the tree holds.
        BlocoD t = Marco2024();
        TransportesD(t.b);
        // Has to follow TransportesD, which marks the block as having data. In the other order the
        // records would be written.
        t.b.RegistroD001().IND_MOV = imSemDados;
        EXPECT_EQ(t.Escrever(), (QStringList{"|D001|1|", "|D990|2|"}));
        EXPECT_EQ(t.b.RegistroD100Count, 0);
        EXPECT_EQ(t.b.Contagem("D190"), 0);
    }
    {
        // With data and no record the D100 before and after handlers still run, their lines
        // counted nowhere.
        BlocoD t = Marco2024();
        t.b.RegistroD001New()->IND_MOV = imComDados;
        // The handlers leave out the closing delimiter and the block adds it, as the expected
        // lines show. D990 still reports 2, for D001 and itself, although four lines come out.
        t.b.OnBeforeWriteRegistroD100 = [](QString& l) { l = "|D100|ANTES"; };
        t.b.OnAfterWriteRegistroD100 = [](QString& l) { l = "|D100|DEPOIS"; };
        EXPECT_EQ(t.Escrever(),
                  (QStringList{"|D001|0|", "|D100|ANTES|", "|D100|DEPOIS|", "|D990|2|"}));
        EXPECT_EQ(t.b.RegistroD100Count, 0);
    }
}

// The D100 line by period and situation: 23 fields before 2018 and 25 from it, the freight
// codes before and from 07/2012, and the void documents whose values are empty when zero.
TEST(BlocoDTest, D100PorPeriodoESituacao) {
    // One D100 per case, with the period, situation and freight that shape its line. The freight
    // code depends on the month: tfPorContaEmitente gives 1 in 06/2012 and 0 in 07/2012, and
    // tfPorContaTerceiros gives 0 in 06/2012. In void documents only zeros go blank, so the
    // cancelled case with values keeps 100,00 and 12,00 but loses its 0,00 fields. The inutilizado
    // case also drops the key.
    struct Caso {
        const char* nome;
        // First day of the period. The document dates stay in March 2024 in every case, so the
        // layout and the freight codes follow the period of the block and not the date of the
        // document.
        TDateTime ini;
        TFxCodSit sit;
        TFxIndFrt frt;
        // Clears the four amounts that Conhecimento fills in, which tells a blank zero from a
        // written one.
        bool zerado;
        // The expected fields start with the record code. The count of 25 or 23 includes it, and
        // the two municipality codes at the end are what the shorter form lacks.
        QStringList campos;
    } casos[] = {
        {"regular 2018",
         Data(2018, 1, 1),
         sdRegular,
         tfPorContaDestinatario,
         false,
         {"D100",   "0",        "1",        "P1", "57", "00",      "1",      "",  "123",
          "K57",    "10032024", "11032024", "0",  "",   "100,00",  "0,00",   "1", "100,00",
          "100,00", "12,00",    "0,00",     "",   "",   "3550308", "3304557"}},
        {"regular 2017",
         Data(2017, 12, 1),
         sdRegular,
         tfPorContaDestinatario,
         false,
         {"D100", "0",      "1",        "P1",       "57",   "00", "1",      "",
          "123",  "K57",    "10032024", "11032024", "0",    "",   "100,00", "0,00",
          "1",    "100,00", "100,00",   "12,00",    "0,00", "",   ""}},
        {"emitente 06/2012",
         Data(2012, 6, 1),
         sdRegular,
         tfPorContaEmitente,
         false,
         {"D100", "0",      "1",        "P1",       "57",   "00", "1",      "",
          "123",  "K57",    "10032024", "11032024", "0",    "",   "100,00", "0,00",
          "1",    "100,00", "100,00",   "12,00",    "0,00", "",   ""}},
        {"emitente 07/2012",
         Data(2012, 7, 1),
         sdRegular,
         tfPorContaEmitente,
         false,
         {"D100", "0",      "1",        "P1",       "57",   "00", "1",      "",
          "123",  "K57",    "10032024", "11032024", "0",    "",   "100,00", "0,00",
          "0",    "100,00", "100,00",   "12,00",    "0,00", "",   ""}},
        {"terceiros 06/2012",
         Data(2012, 6, 1),
         sdRegular,
         tfPorContaTerceiros,
         false,
         {"D100", "0",      "1",        "P1",       "57",   "00", "1",      "",
          "123",  "K57",    "10032024", "11032024", "0",    "",   "100,00", "0,00",
          "0",    "100,00", "100,00",   "12,00",    "0,00", "",   ""}},
        {"sem frete 07/2012",
         Data(2012, 7, 1),
         sdRegular,
         tfSemCobrancaFrete,
         false,
         {"D100", "0",      "1",        "P1",       "57",   "00", "1",      "",
          "123",  "K57",    "10032024", "11032024", "0",    "",   "100,00", "0,00",
          "9",    "100,00", "100,00",   "12,00",    "0,00", "",   ""}},
        {"nenhum 06/2012",
         Data(2012, 6, 1),
         sdRegular,
         tfNenhum,
         false,
         {"D100", "0",      "1",        "P1",       "57",   "00", "1",      "",
          "123",  "K57",    "10032024", "11032024", "0",    "",   "100,00", "0,00",
          "",     "100,00", "100,00",   "12,00",    "0,00", "",   ""}},
        {"nenhum 07/2012",
         Data(2012, 7, 1),
         sdRegular,
         tfNenhum,
         false,
         {"D100", "0",      "1",        "P1",       "57",   "00", "1",      "",
          "123",  "K57",    "10032024", "11032024", "0",    "",   "100,00", "0,00",
          "",     "100,00", "100,00",   "12,00",    "0,00", "",   ""}},
        {"regular zerado",
         Data(2024, 3, 1),
         sdRegular,
         tfPorContaDestinatario,
         true,
         {"D100", "0",        "1",        "P1", "57", "00",      "1",      "",  "123",
          "K57",  "10032024", "11032024", "0",  "",   "0,00",    "0,00",   "1", "0,00",
          "0,00", "0,00",     "0,00",     "",   "",   "3550308", "3304557"}},
        {"inutilizado",
         Data(2024, 3, 1),
         sdDoctoNumInutilizada,
         tfPorContaDestinatario,
         true,
         {"D100", "0", "1", "P1", "57", "05", "1", "", "123", "", "10032024", "11032024", "0",
          "",     "",  "",  "1",  "",   "",   "",  "", "",    "", "3550308",  "3304557"}},
        {"cancelado zerado",
         Data(2024, 3, 1),
         sdCancelado,
         tfPorContaDestinatario,
         true,
         {"D100", "0", "1", "P1", "57", "02", "1", "", "123", "K57", "10032024", "11032024", "0",
          "",     "",  "",  "1",  "",   "",   "",  "", "",    "",    "3550308",  "3304557"}},
        {"cancelado com valores",
         Data(2024, 3, 1),
         sdCancelado,
         tfPorContaDestinatario,
         false,
         {"D100",   "0",        "1",        "P1", "57", "02",      "1",      "",  "123",
          "K57",    "10032024", "11032024", "0",  "",   "100,00",  "",       "1", "100,00",
          "100,00", "12,00",    "",         "",   "",   "3550308", "3304557"}},
        {"denegado",
         Data(2024, 3, 1),
         sdDoctoDenegado,
         tfPorContaDestinatario,
         true,
         {"D100", "0", "1", "P1", "57", "04", "1", "", "123", "K57", "10032024", "11032024", "0",
          "",     "",  "",  "1",  "",   "",   "",  "", "",    "",    "3550308",  "3304557"}},
        {"complementar zerado",
         Data(2024, 3, 1),
         sdFiscalCompl,
         tfPorContaDestinatario,
         true,
         {"D100", "0",        "1",        "P1", "57", "06",      "1",      "",  "123",
          "K57",  "10032024", "11032024", "0",  "",   "0,00",    "0,00",   "1", "0,00",
          "0,00", "0,00",     "0,00",     "",   "",   "3550308", "3304557"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        BlocoD t = Periodo(c.ini);
        TRegistroD100& d = Conhecimento(t.b);
        // Situation and freight are set after Conhecimento, which fills in a freight of its own.
        d.COD_SIT = c.sit;
        d.IND_FRT = c.frt;
        if (c.zerado) {
            d.VL_DOC = d.VL_SERV = d.VL_BC_ICMS = d.VL_ICMS = Currency();
        }
        // Three lines: D001, the D100 and D990. In the inutilizado case the key is absent from
        // this line, so the check that follows proves that the writer blanked it in the output
        // only.
        EXPECT_EQ(t.Escrever(), (QStringList{"|D001|0|", LinhaDe(c.campos), "|D990|3|"}));
        // The writer leaves the record as the caller set it.
        EXPECT_EQ(d.CHV_CTE, "K57");
        EXPECT_EQ(t.b.RegistroD100Count, 1);
    }
}

TEST(BlocoDTest, CfopDoD190SemPontuacao) {
    // Pairs of assigned and stored text. Everything but the digits is dropped, so " 1 (3)5-3/,."
    // becomes 1353, and an empty code stays empty.
    const std::pair<const char*, const char*> casos[] = {
        {"2.353", "2353"}, {" 1 (3)5-3/,.", "1353"}, {"5353", "5353"}, {"", ""}};
    for (const auto& [atribuido, guardado] : casos) {
        TRegistroD190 r;
        r.CFOP = atribuido;
        EXPECT_EQ(r.CFOP.Texto(), QString::fromLatin1(guardado)) << atribuido;
        // Assigns the cleaned text back through QString, the other way of setting the field, and
        // expects it to come out unchanged.
        r.CFOP = QString(r.CFOP);
        EXPECT_EQ(QString(r.CFOP), QString::fromLatin1(guardado)) << atribuido;
    }
}

// D101, D190 (CFOP assigned as "2.353"), D195 and D197 after their D100, in that order.
TEST(BlocoDTest, RegistrosDoDocumento) {
    BlocoD t = Marco2024();
    Conhecimento(t.b);
    // Only the middle one of the three amounts is set, so 1,50 between two 0,00 shows that the
    // value went to its own column.
    t.b.RegistroD101New()->VL_ICMS_UF_DEST = M(1.5);
    TRegistroD190& a = *t.b.RegistroD190New();
    a.CST_ICMS = "000";
    a.CFOP = "2.353";
    a.ALIQ_ICMS = M(12);
    a.VL_OPR = a.VL_BC_ICMS = M(100);
    a.VL_ICMS = M(12);
    TRegistroD195& o = *t.b.RegistroD195New();
    o.COD_OBS = "OBS1";
    o.TXT_COMPL = "TEXTO";
    // Needs the D195 created just above, because D197 belongs to the observation and not directly
    // to the D100.
    TRegistroD197& j = *t.b.RegistroD197New();
    j.COD_AJ = "SP10090718";
    j.DESCR_COMPL_AJ = "AJ";
    j.COD_ITEM = "I1";
    j.VL_BC_ICMS = M(100);
    j.ALIQ_ICMS = M(18);
    j.VL_ICMS = M(18);
    const QStringList linhas = t.Escrever();
    // Skips D001 and D100, which other tests cover. They still count in D990: D001, D100, D101,
    // D190, D195, D197 and D990 make 7.
    EXPECT_EQ(linhas.mid(2),
              (QStringList{"|D101|0,00|1,50|0,00|",
                           "|D190|000|2353|12,00|100,00|100,00|12,00|0,00||", "|D195|OBS1|TEXTO|",
                           "|D197|SP10090718|AJ|I1|100,00|18,00|18,00|0,00|", "|D990|7|"}));
    EXPECT_EQ(t.b.RegistroD101Count, 1);
    EXPECT_EQ(t.b.RegistroD190Count, 1);
    EXPECT_EQ(t.b.RegistroD195Count, 1);
    EXPECT_EQ(t.b.RegistroD197Count, 1);
}

TEST(BlocoDTest, DoisDocumentosComTresAnaliticosCada) {
    BlocoD t = Marco2024();
    for (const char* num : {"1", "2"}) {
        // The second call starts a new D100, so the three D190 created next belong to document 2.
        // This checks that children stay grouped under their own parent.
        Conhecimento(t.b).NUM_DOC = num;
        for (const char* cfop : {"1353", "2353", "1932"}) {
            t.b.RegistroD190New()->CFOP = cfop;
        }
    }
    QStringList codigos;
    for (const QString& l : t.Escrever()) {
        // Field 0 is the record code and field 8 of D100 is NUM_DOC. Joining the two gives D1001
        // and D1002, which tells the two documents apart in the expected order.
        codigos << CamposDaLinha(l).value(0) + (l.startsWith("|D100|") ? CamposDaLinha(l)[8] : "");
    }
    EXPECT_EQ(codigos, (QStringList{"D001", "D1001", "D190", "D190", "D190", "D1002", "D190",
                                    "D190", "D190", "D990"}));
    EXPECT_EQ(t.b.RegistroD100Count, 2);
    EXPECT_EQ(t.b.RegistroD190Count, 6);
    // One D001, two D100, six D190 and one D990 add up to 10.
    EXPECT_EQ(t.b.RegistroD990().QTD_LIN_D, 10);
}

// D110 with its item number cut or filled to three digits and D120; D130 to D180 in full.
TEST(BlocoDTest, ComplementosDoTransporte) {
    BlocoD t = Marco2024();
    Conhecimento(t.b);
    // One number below and one above three digits: 7 is filled to 007, and 1234 is cut to its
    // first three digits, 123.
    for (int item : {7, 1234}) {
        TRegistroD110& i = *t.b.RegistroD110New();
        i.NUN_ITEM = item;
        i.COD_ITEM = "FRETE";
        i.VL_SERV = M(100);
        // Attaches to the D110 created in the same pass, so each D120 must come out right after
        // its own D110.
        TRegistroD120& r = *t.b.RegistroD120New();
        r.COD_MUN_ORIG = "3550308";
        r.COD_MUN_DEST = "3304557";
        r.VEIC_ID = "ABC1234";
        r.UF_ID = "SP";
    }
    TRegistroD130& rod = *t.b.RegistroD130New();
    rod.COD_PART_CONSG = "P1";
    rod.COD_PART_RED = "P2";
    rod.IND_FRT_RED = frPorContaDestinatario;
    rod.COD_MUN_ORIG = "3550308";
    rod.COD_MUN_DEST = "3304557";
    rod.VEIC_ID = "ABC1234";
    rod.VL_LIQ_FRT = M(1);
    rod.VL_SEC_CAT = M(2);
    rod.VL_DESP = M(3);
    rod.VL_PEDG = M(4);
    rod.VL_OUT = M(5);
    rod.VL_FRT = M(15);
    rod.UF_ID = "SP";
    TRegistroD140& aq = *t.b.RegistroD140New();
    aq.COD_PART_CONSG = "P1";
    aq.COD_MUN_ORIG = "3550308";
    aq.COD_MUN_DEST = "3304557";
    aq.IND_VEIC = tvEmpuradorRebocador;
    aq.VEIC_ID = "BARCO";
    aq.IND_NAV = tnCabotagem;
    aq.VIAGEM = "V1";
    // The two amounts aren't neighbours in the line. Three untouched amounts separate them, so the
    // expected text has 1,00, three times 0,00, then 1,00 and a last 0,00.
    aq.VL_FRT_LIQ = aq.VL_FRT_BRT = M(1);
    TRegistroD150& ar = *t.b.RegistroD150New();
    ar.COD_MUN_ORIG = "3550308";
    ar.COD_MUN_DEST = "3304557";
    ar.VEIC_ID = "PR-ABC";
    ar.VIAGEM = "V2";
    ar.IND_TFA = tipCI;
    ar.VL_PESO_TX = M(1);
    TRegistroD160& ds = *t.b.RegistroD160New();
    ds.DESPACHO = "DSP1";
    ds.CNPJ_CPF_REM = "11222333000181";
    ds.IE_REM = "IE1";
    ds.COD_MUN_ORI = "3550308";
    ds.CNPJ_CPF_DEST = "12345678909";
    ds.IE_DEST = "ISENTO";
    ds.COD_MUN_DEST = "3304557";
    // D161 and D162 both hang from the D160 above. Created before it, they would raise the error
    // for a missing parent.
    TRegistroD161& lc = *t.b.RegistroD161New();
    lc.IND_CARGA = ttAereo;
    lc.CNPJ_COL = "11222333000181";
    lc.IE_COL = "IE1";
    lc.COD_MUN_COL = "3550308";
    lc.CNPJ_ENTG = "11222333000181";
    lc.IE_ENTG = "IE2";
    lc.COD_MUN_ENTG = "3304557";
    TRegistroD162& nf = *t.b.RegistroD162New();
    nf.COD_MOD = "55";
    nf.SER = "1";
    nf.NUM_DOC = "55";
    nf.DT_DOC = Data(2024, 3, 10);
    nf.VL_DOC = M(100);
    nf.VL_MERC = M(90);
    // A plain count, written as 3 without decimals, while the weights beside it have two, as in
    // 10,50.
    nf.QTD_VOL = 3;
    nf.PESO_BRT = M(10.5);
    nf.PESO_LIQ = M(10);
    TRegistroD170& mm = *t.b.RegistroD170New();
    mm.COD_PART_CONSG = "P1";
    mm.COD_PART_RED = "P2";
    mm.COD_MUN_ORIG = "3550308";
    mm.COD_MUN_DEST = "3304557";
    mm.OTM = "OTM1";
    mm.IND_NAT_FRT = nfNaoNegociavel;
    mm.VL_LIQ_FRT = M(1);
    mm.VL_GRIS = M(2);
    mm.VL_PDG = M(3);
    mm.VL_OUT = M(4);
    mm.VL_FRT = M(10);
    mm.VEIC_ID = "ABC1234";
    mm.UF_ID = "SP";
    // One field between SER and NUM_DOC isn't set and must still take its place in the line, which
    // gives the empty field in 57|1||123.
    TRegistroD180& tr = *t.b.RegistroD180New();
    tr.NUM_SEQ = "1";
    tr.IND_EMIT = edTerceiros;
    tr.CNPJ_EMIT = "11222333000181";
    tr.UF_EMIT = "SP";
    tr.IE_EMIT = "IE1";
    tr.COD_MUN_ORIG = "3550308";
    tr.CNPJ_CPF_TOM = "12345678909";
    tr.UF_TOM = "RJ";
    tr.IE_TOM = "ISENTO";
    tr.COD_MUN_DEST = "3304557";
    tr.COD_MOD = "57";
    tr.SER = "1";
    tr.NUM_DOC = "123";
    tr.DT_DOC = Data(2024, 3, 10);
    tr.VL_DOC = M(100);
    const QStringList linhas = t.Escrever();
    // The first two lines are skipped but counted. With D001, D100, two pairs of D110 and D120,
    // the eight records from D130 to D180 and D990, the total is 15.
    EXPECT_EQ(
        linhas.mid(2),
        (QStringList{"|D110|007|FRETE|100,00|0,00|", "|D120|3550308|3304557|ABC1234|SP|",
                     "|D110|123|FRETE|100,00|0,00|", "|D120|3550308|3304557|ABC1234|SP|",
                     "|D130|P1|P2|2|3550308|3304557|ABC1234|1,00|2,00|3,00|4,00|5,00|15,00|SP|",
                     "|D140|P1|3550308|3304557|1|BARCO|1|V1|1,00|0,00|0,00|0,00|1,00|0,00|",
                     "|D150|3550308|3304557|PR-ABC|V2|2|1,00|0,00|0,00|0,00|0,00|",
                     "|D160|DSP1|11222333000181|IE1|3550308|12345678909|ISENTO|3304557|",
                     "|D161|5|11222333000181|IE1|3550308|11222333000181|IE2|3304557|",
                     "|D162|55|1|55|10032024|100,00|90,00|3|10,50|10,00|",
                     "|D170|P1|P2|3550308|3304557|OTM1|1|1,00|2,00|3,00|4,00|10,00|ABC1234|SP|",
                     "|D180|1|1|11222333000181|SP|IE1|3550308|12345678909|RJ|ISENTO|3304557|57|1||"
                     "123|10032024|100,00|",
                     "|D990|15|"}));
    EXPECT_EQ(t.b.RegistroD110Count, 2);
    EXPECT_EQ(t.b.RegistroD120Count, 2);
    for (const char* r : {"D130", "D140", "D150", "D160", "D161", "D162", "D170", "D180"}) {
        EXPECT_EQ(t.b.Contagem(r), 1) << r;
    }
}

// The code tables of D130, D150 and D161 choose by member: the members without a code of
// their own write 9, frNenhum an empty field.
TEST(BlocoDTest, TabelasDeCodigosDosComplementos) {
    // preencher adds the record under test, and campo is the position of the code after the line
    // is split, with the record code at position 0.
    struct Caso {
        std::function<void(TBloco_D&)> preencher;
        const char* registro;
        int campo;
        const char* codigo;
    };
    // Returns a function that adds a D130 with the given member. The member is captured by value,
    // so the function can be stored in the table and run later on the block of its own case.
    const auto d130 = [](TFxTipoFreteRedespacho v) {
        return [v](TBloco_D& b) { b.RegistroD130New()->IND_FRT_RED = v; };
    };
    const auto d150 = [](TFxTipoTarifa v) {
        return [v](TBloco_D& b) { b.RegistroD150New()->IND_TFA = v; };
    };
    const auto d161 = [](TFxTipoTransporte v) {
        return [v](TBloco_D& b) {
            // The D160 is needed only as a parent for the D161, so its fields stay empty.
            b.RegistroD160New();
            b.RegistroD161New()->IND_CARGA = v;
        };
    };
    const Caso casos[] = {
        {d130(frSemRedespacho), "D130", 3, "0"},
        {d130(frPorContaEmitente), "D130", 3, "1"},
        {d130(frPorContaDestinatario), "D130", 3, "2"},
        {d130(frOutros), "D130", 3, "9"},
        {d130(frNenhum), "D130", 3, ""},
        {d150(tipExp), "D150", 5, "0"},
        {d150(tipEnc), "D150", 5, "1"},
        {d150(tipCI), "D150", 5, "2"},
        {d150(tipOutra), "D150", 5, "9"},
        {d161(ttRodoviario), "D161", 1, "0"},
        {d161(ttFerroviario), "D161", 1, "1"},
        {d161(ttRodoFerroviario), "D161", 1, "2"},
        {d161(ttAquaviario), "D161", 1, "3"},
        {d161(ttDutoviario), "D161", 1, "4"},
        {d161(ttAereo), "D161", 1, "5"},
        {d161(ttOutros), "D161", 1, "9"},
    };
    for (const Caso& c : casos) {
        BlocoD t = Marco2024();
        Conhecimento(t.b);
        c.preencher(t.b);
        const QStringList l = LinhasDe(t.Escrever(), c.registro);
        // Stops the test here if the record didn't come out exactly once, because the next step
        // reads l[0].
        ASSERT_EQ(l.size(), 1) << c.registro;
        EXPECT_EQ(CamposDaLinha(l[0]).value(c.campo), QString::fromLatin1(c.codigo))
            << c.registro << " " << c.codigo;
    }
}

// The events of D100 and D110: Before and After once per list (D110 once per D100, also
// without D110), their lines in the file but in no count; a line handler may change or empty
// the line, which is counted all the same.
TEST(BlocoDTest, EventosDeD100ED110) {
    // tratadores installs the handlers of the case. linhas lists the expected lines by record code
    // or, for lines made by a handler, by the tag the handler wrote.
    struct Caso {
        const char* nome;
        std::function<void(TBloco_D&)> tratadores;
        QStringList linhas;
    } casos[] = {
        {"sem tratadores",
         [](TBloco_D&) {},
         {"D001", "D100", "D110", "D120", "D110", "D120", "D190", "D100", "D990"}},
        {"antes e depois de D100",
         [](TBloco_D& b) {
             b.OnBeforeWriteRegistroD100 = [](QString& l) { l = "|X|ANTES_D100"; };
             b.OnAfterWriteRegistroD100 = [](QString& l) { l = "|X|DEPOIS_D100"; };
         },
         {"D001", "ANTES_D100", "D100", "D110", "D120", "D110", "D120", "D190", "D100",
          "DEPOIS_D100", "D990"}},
        {"antes e depois de D110 em cada D100",
         [](TBloco_D& b) {
             // These run for both documents. The second D100 has no D110, yet ANTES_D110 and
             // DEPOIS_D110 still appear below it.
             b.OnBeforeWriteRegistroD110 = [](QString& l) { l = "|X|ANTES_D110"; };
             b.OnAfterWriteRegistroD110 = [](QString& l) { l = "|X|DEPOIS_D110"; };
         },
         {"D001", "D100", "ANTES_D110", "D110", "D120", "D110", "D120", "DEPOIS_D110", "D190",
          "D100", "ANTES_D110", "DEPOIS_D110", "D990"}},
        {"linha de D100 esvaziada",
         [](TBloco_D& b) { b.OnWriteRegistroD100 = [](QString& l) { l.clear(); }; },
         {"D001", "D110", "D120", "D110", "D120", "D190", "D990"}},
        {"linha de D110 trocada",
         [](TBloco_D& b) { b.OnWriteRegistroD110 = [](QString& l) { l = "|X|TROCADA"; }; },
         {"D001", "D100", "TROCADA", "D120", "TROCADA", "D120", "D190", "D100", "D990"}},
        {"tratador vazio nao acrescenta linha",
         [](TBloco_D& b) {
             // A handler that leaves its text empty adds no line, so setting a handler doesn't by
             // itself change the file.
             b.OnBeforeWriteRegistroD100 = [](QString&) {};
             b.OnAfterWriteRegistroD110 = [](QString&) {};
         },
         {"D001", "D100", "D110", "D120", "D110", "D120", "D190", "D100", "D990"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        BlocoD t = Marco2024();
        c.tratadores(t.b);
        Conhecimento(t.b);
        // The first D100 gets two D110, each with its D120, and one D190. The second D100 stays
        // without children, which shows what the handlers do around an empty list.
        for (int i = 0; i < 2; ++i) {
            t.b.RegistroD110New()->NUN_ITEM = i + 1;
            t.b.RegistroD120New();
        }
        t.b.RegistroD190New();
        Conhecimento(t.b);
        QStringList codigos;
        for (const QString& l : t.Escrever()) {
            const QStringList campos = CamposDaLinha(l);
            // Lines written by a handler carry X as their record code, so their second field is
            // taken as the name. The other lines are named by their code.
            codigos << (campos.value(0) == "X" ? campos.value(1) : campos.value(0));
        }
        EXPECT_EQ(codigos, c.linhas);
        // The same total in every case: D001, two D100, two D110, two D120, one D190 and D990 make
        // 9. Lines added by the before and after handlers don't raise it, and lines emptied by a
        // handler don't lower it.
        EXPECT_EQ(t.b.RegistroD990().QTD_LIN_D, 9);
        EXPECT_EQ(t.b.RegistroD100Count, 2);
        EXPECT_EQ(t.b.RegistroD110Count, 2);
        EXPECT_EQ(t.b.RegistroD120Count, 2);
        EXPECT_EQ(t.b.RegistroD190Count, 1);
    }
}

TEST(BlocoDTest, BilhetesConsolidadosD300) {
    BlocoD t = Marco2024();
    t.b.RegistroD001New()->IND_MOV = imComDados;
    // One D300 stands for the tickets 1 to 50. The cancelled numbers 7 and 9 go below it as D301,
    // followed by the split by municipality in D310.
    TRegistroD300& p = *t.b.RegistroD300New();
    p.COD_MOD = "13";
    p.SER = "1";
    p.NUM_DOC_INI = "1";
    p.NUM_DOC_FIN = "50";
    p.CST_ICMS = "000";
    p.CFOP = "5357";
    p.ALIQ_ICMS = M(12);
    p.DT_DOC = Data(2024, 3, 12);
    p.VL_OPR = p.VL_SERV = p.VL_BC_ICMS = M(500);
    p.VL_ICMS = M(60);
    p.COD_CTA = "3.1";
    t.b.RegistroD301New()->NUM_DOC_CANC = "7";
    t.b.RegistroD301New()->NUM_DOC_CANC = "9";
    TRegistroD310& m = *t.b.RegistroD310New();
    m.COD_MUN_ORIG = "3550308";
    m.VL_SERV = m.VL_BC_ICMS = M(500);
    m.VL_ICMS = M(60);
    // Fields that the test doesn't set show as empty texts or as 0,00 and keep their place. The
    // six lines are D001, D300, two D301, D310 and D990.
    EXPECT_EQ(
        t.Escrever(),
        (QStringList{"|D001|0|",
                     "|D300|13|1||1|50|000|5357|12,00|12032024|500,00|0,00|500,00|0,00|0,00|"
                     "500,00|60,00|0,00||3.1|",
                     "|D301|7|", "|D301|9|", "|D310|3550308|500,00|500,00|60,00|", "|D990|6|"}));
    EXPECT_EQ(t.b.RegistroD300Count, 1);
    EXPECT_EQ(t.b.RegistroD301Count, 2);
    EXPECT_EQ(t.b.RegistroD310Count, 1);
}

// D350 with one D355 holding one D360, two D365 (the first with two D370) and one D390: eight
// lines in that order; CRO, CRZ and NUM_COO_FIN zero-filled to 3, 6 and 6.
TEST(BlocoDTest, ImpressoraDeBilhetesD350) {
    BlocoD t = Marco2024();
    t.b.RegistroD001New()->IND_MOV = imComDados;
    TRegistroD350& e = *t.b.RegistroD350New();
    e.COD_MOD = "2E";
    e.ECF_MOD = "ECF-X";
    e.ECF_FAB = "FAB123";
    e.ECF_CX = "001";
    // The daily record. D360, D365 and D390 below all attach to it, so it must exist before any of
    // them.
    TRegistroD355& z = *t.b.RegistroD355New();
    z.DT_DOC = Data(2024, 3, 12);
    // Each number is shorter than its column, so the filling shows: 5 becomes 005, 1234 becomes
    // 001234 and 98765 becomes 098765.
    z.CRO = 5;
    z.CRZ = 1234;
    z.NUM_COO_FIN = 98765;
    z.GT_FIN = M(1000);
    z.VL_BRT = M(200);
    TRegistroD360& pc = *t.b.RegistroD360New();
    pc.VL_PIS = M(1.3);
    pc.VL_COFINS = M(6);
    TRegistroD365& t1 = *t.b.RegistroD365New();
    t1.COD_TOT_PAR = "T1200";
    t1.VLR_ACUM_TOT = M(150);
    t1.NR_TOT = "01";
    t1.DESCR_NR_TOT = "TRIBUTADO 12%";
    // Runs while t1 is the newest D365, so both D370 go below it. If t2 were created before this
    // loop, they would end up below F1. The amounts 100 and 50 add up to the 150 of t1, and 12
    // percent of them gives 12,00 and 6,00.
    for (auto [mun, serv, qtd] : {std::tuple{"3550308", 100.0, 4}, {"3304557", 50.0, 2}}) {
        TRegistroD370& m = *t.b.RegistroD370New();
        m.COD_MUN_ORIG = mun;
        m.VL_SERV = m.VL_BC_ICMS = M(serv);
        m.QTD_BILH = qtd;
        m.VL_ICMS = M(serv * 0.12);
    }
    // NR_TOT isn't set, which leaves an empty field between the amount and the description in the
    // expected line. This totaliser has no D370.
    TRegistroD365& t2 = *t.b.RegistroD365New();
    t2.COD_TOT_PAR = "F1";
    t2.VLR_ACUM_TOT = M(50);
    t2.DESCR_NR_TOT = "ISENTO";
    // Belongs to the D355 and not to the last D365, so it comes out after both totalisers and
    // their children.
    TRegistroD390& a = *t.b.RegistroD390New();
    a.CST_ICMS = "000";
    a.CFOP = "5357";
    a.ALIQ_ICMS = M(12);
    a.VL_OPR = M(200);
    a.VL_BC_ICMS = M(150);
    a.VL_ICMS = M(18);
    EXPECT_EQ(
        t.Escrever(),
        (QStringList{"|D001|0|", "|D350|2E|ECF-X|FAB123|001|",
                     "|D355|12032024|005|001234|098765|1000,00|200,00|", "|D360|1,30|6,00|",
                     "|D365|T1200|150,00|01|TRIBUTADO 12%|", "|D370|3550308|100,00|4|100,00|12,00|",
                     "|D370|3304557|50,00|2|50,00|6,00|", "|D365|F1|50,00||ISENTO|",
                     "|D390|000|5357|12,00|200,00|0,00|0,00|0,00|150,00|18,00||", "|D990|10|"}));
    EXPECT_EQ(t.b.RegistroD355Count, 1);
    EXPECT_EQ(t.b.RegistroD365Count, 2);
    EXPECT_EQ(t.b.RegistroD370Count, 2);
}

// A cancelled D400 keeps its zero values (unlike D100).
TEST(BlocoDTest, AgenciaDeVendasD400) {
    BlocoD t = Marco2024();
    t.b.RegistroD001New()->IND_MOV = imComDados;
    TRegistroD400& g = *t.b.RegistroD400New();
    g.COD_PART = "P1";
    g.COD_MOD = "13";
    // The situation is written as 02, and the seven amounts, none of them set, still come out as
    // 0,00. On a D100 in the same situation they would be empty.
    g.COD_SIT = sdCancelado;
    g.SER = "1";
    g.NUM_DOC = "10";
    g.DT_DOC = Data(2024, 3, 12);
    TRegistroD410& d = *t.b.RegistroD410New();
    d.COD_MOD = "13";
    d.SER = "1";
    d.NUM_DOC_INI = "1";
    d.NUM_DOC_FIN = "10";
    d.DT_DOC = Data(2024, 3, 12);
    d.CST_ICMS = "000";
    d.CFOP = "5357";
    d.ALIQ_ICMS = M(12);
    d.VL_OPR = d.VL_SERV = d.VL_BC_ICMS = M(100);
    d.VL_ICMS = M(12);
    // Attaches to the D410 above, whereas the D420 created next attaches to the D400. The expected
    // order is therefore D410, its D411 and then D420.
    t.b.RegistroD411New()->NUM_DOC_CANC = "5";
    TRegistroD420& m = *t.b.RegistroD420New();
    m.COD_MUN_ORIG = "3550308";
    m.VL_SERV = m.VL_BC_ICMS = M(100);
    m.VL_ICMS = M(12);
    EXPECT_EQ(t.Escrever(),
              (QStringList{"|D001|0|",
                           "|D400|P1|13|02|1||10|12032024|0,00|0,00|0,00|0,00|0,00|0,00|0,00||",
                           "|D410|13|1||1|10|12032024|000|5357|12,00|100,00|0,00|100,00|100,00|"
                           "12,00|",
                           "|D411|5|", "|D420|3550308|100,00|100,00|12,00|", "|D990|6|"}));
    EXPECT_EQ(t.b.RegistroD400Count, 1);
    EXPECT_EQ(t.b.RegistroD410Count, 1);
    EXPECT_EQ(t.b.RegistroD411Count, 1);
    EXPECT_EQ(t.b.RegistroD420Count, 1);
}

// A New whose parent is missing raises the error naming both records and appends nothing.
TEST(BlocoDTest, FilhoSemPai) {
    // antes builds the ancestors that do exist, novo makes the call that has to fail, and the two
    // codes are those the message must name. For deeper records the message names the nearest
    // missing parent: D370 with a D350 and a D355 in place reports D365.
    struct Caso {
        std::function<void(TBloco_D&)> antes;
        std::function<void(TBloco_D&)> novo;
        const char* filho;
        const char* pai;
    } casos[] = {
        {[](TBloco_D&) {}, [](TBloco_D& b) { b.RegistroD101New(); }, "D101", "D100"},
        {[](TBloco_D&) {}, [](TBloco_D& b) { b.RegistroD110New(); }, "D110", "D100"},
        {[](TBloco_D&) {}, [](TBloco_D& b) { b.RegistroD190New(); }, "D190", "D100"},
        {[](TBloco_D& b) { b.RegistroD100New(); }, [](TBloco_D& b) { b.RegistroD120New(); }, "D120",
         "D110"},
        {[](TBloco_D& b) { b.RegistroD100New(); }, [](TBloco_D& b) { b.RegistroD162New(); }, "D162",
         "D160"},
        {[](TBloco_D& b) { b.RegistroD100New(); }, [](TBloco_D& b) { b.RegistroD161New(); }, "D161",
         "D160"},
        {[](TBloco_D& b) { b.RegistroD100New(); }, [](TBloco_D& b) { b.RegistroD197New(); }, "D197",
         "D195"},
        {[](TBloco_D&) {}, [](TBloco_D& b) { b.RegistroD310New(); }, "D310", "D300"},
        {[](TBloco_D&) {}, [](TBloco_D& b) { b.RegistroD355New(); }, "D355", "D350"},
        {[](TBloco_D& b) { b.RegistroD350New(); }, [](TBloco_D& b) { b.RegistroD360New(); }, "D360",
         "D355"},
        {[](TBloco_D& b) {
             b.RegistroD350New();
             b.RegistroD355New();
         },
         [](TBloco_D& b) { b.RegistroD370New(); }, "D370", "D365"},
        {[](TBloco_D& b) { b.RegistroD400New(); }, [](TBloco_D& b) { b.RegistroD411New(); }, "D411",
         "D410"},
        {[](TBloco_D&) {}, [](TBloco_D& b) { b.RegistroD420New(); }, "D420", "D400"},
    };
    for (const Caso& c : casos) {
        // Uses the block directly and not the test fixture, so a delimiter has to be set before
        // writing. The top-level New calls in antes work without RegistroD001New, which shows that
        // the D001 record exists from the start.
        TBloco_D b;
        c.antes(b);
        try {
            c.novo(b);
            // Reached only when the call didn't throw, which makes a missing error a failure of
            // the test.
            ADD_FAILURE() << c.filho;
        } catch (const EFxSPEDFiscalException& e) {
            // Both codes are put in by one arg call, and the parent appears twice in the text
            // because %2 is used twice.
            EXPECT_EQ(e.Mensagem(),
                      QStringLiteral("O registro %1 deve ser filho do registro %2, e não existe "
                                     "nenhum %2 pai!")
                          .arg(QLatin1String(c.filho), QLatin1String(c.pai)));
        }
        b.SetDelimitador("|");
        // Without this mark only D001 would be written, and the search below would find no child
        // line even if one had been appended by mistake.
        b.RegistroD001().IND_MOV = imComDados;
        b.WriteRegistroD001();
        for (const QString& l : b.Conteudo()) {
            EXPECT_FALSE(l.startsWith(QStringLiteral("|%1|").arg(QLatin1String(c.filho))))
                << c.filho;
        }
    }
}

// The counters grow with every write of the tree; LimpaRegistros starts the block anew.
TEST(BlocoDTest, SegundaEscritaELimpaRegistros) {
    BlocoD t = Marco2024();
    TransportesD(t.b);
    // Writes the same tree twice without closing the block. With one D100 in the tree the counter
    // reaches 2, while the tree still holds a single record, so writing adds to the counters and
    // leaves these records in place.
    t.b.WriteRegistroD001();
    t.b.WriteRegistroD001();
    EXPECT_EQ(t.b.RegistroD100Count, 2);
    EXPECT_EQ(t.b.RegistroD370Count, 2);
    EXPECT_EQ(t.b.RegistroD001().RegistroD100.Count(), 1);
    // Must reset everything that a write or a caller has touched: the text, the tree, the data
    // mark, the D990 total and the counters.
    t.b.LimpaRegistros();
    EXPECT_TRUE(t.b.Conteudo().isEmpty());
    EXPECT_TRUE(t.b.RegistroD001().RegistroD100.Vazia());
    EXPECT_TRUE(t.b.RegistroD001().RegistroD350.Vazia());
    EXPECT_EQ(t.b.RegistroD001().IND_MOV, imSemDados);
    EXPECT_EQ(t.b.RegistroD990().QTD_LIN_D, 0);
// Builds the name of a counter from its record code, so D100 becomes RegistroD100Count, and prints
// the code when the check fails. BO_EFD_BLOCO_D_CONTADORES applies it to the codes in its list, so
// a counter added there is covered by this test without a change here.
#define BO_EFD_ZERADO_D(c) EXPECT_EQ(t.b.Registro##c##Count, 0) << #c;
    BO_EFD_BLOCO_D_CONTADORES(BO_EFD_ZERADO_D)
#undef BO_EFD_ZERADO_D
    EXPECT_EQ(t.Escrever(), (QStringList{"|D001|1|", "|D990|2|"}));
}

}  // namespace
}  // namespace tools::sped::efd
