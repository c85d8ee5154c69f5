/*
 * Builds small trees of block D communication records, writes them and compares the text lines,
 * record counters and messages with exact expected values. The usual route is that a helper fills
 * the block through its New methods, Escrever returns the finished lines, and the counters are
 * read afterwards. Tests of refused input call the block directly and inspect the exception. New
 * calls must run from parent to child, because a child joins the parent created last. Each case
 * gets a fresh block, so counters and leftover records do not carry over.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tools/sped/efd/core/bloco_d.h"
#include "tools/sped/efd/core/efd_excecoes.h"
#include "tools/sped/efd/testing/bloco_efd_teste.h"
#include "tools/sped/testing/impressao_qt.h"
#include "tools/sped/testing/verificador_sped.h"

namespace tools::sped::efd {
namespace {

using tools::sped::testing::CamposDaLinha;
// The block in March 2024 with the layout version and profile given.
struct BlocoD : BlocoDeTeste<TBloco_D> {
    // Profile B is the default because a D600 is refused in profile A; a test that wants the
    // refusal passes pfPerfilA itself.
    explicit BlocoD(TFxVersaoLeiauteSPEDFiscal versao, TFxIndPerfil perfil = pfPerfilB)
        : BlocoDeTeste("SP", versao, Data(2024, 3, 1), Data(2024, 3, 31)) {
        // The profile is a field of the 0000 record in block 0, yet it decides whether block D
        // accepts a D600. It is set in the body because bloco0 comes from the base class, which is
        // constructed first.
        bloco0.Registro0000().IND_PERFIL = perfil;
    }
};

// A telecommunication bill taken, with zero values.
TRegistroD500& Fatura(TBloco_D& b, TFxCodSit sit) {
    // Calling RegistroD001New again on the same block is fine: two calls of Fatura, or
    // Consolidacao followed by Volume, still give one D001 line with the records of both calls
    // below it. imComDados is written as 0.
    b.RegistroD001New()->IND_MOV = imComDados;
    TRegistroD500& d = *b.RegistroD500New();
    // Written as 1. IND_OPER is left at its default, tpEntradaAquisicao, which gives the 0 before
    // it in the expected lines.
    d.IND_EMIT = edTerceiros;
    d.COD_PART = "P1";
    d.COD_MOD = "22";
    d.COD_SIT = sit;
    d.SER = "1";
    d.NUM_DOC = "456";
    d.DT_DOC = Data(2024, 3, 5);
    d.DT_A_P = Data(2024, 3, 6);
    // The record stays in the block's tree, so a caller can still change it through this reference
    // until the block is written.
    return d;
}

// D500 void or regular: a void document leaves its zero values empty, PIS, COFINS and an
// unset subscriber type are always empty when zero.
TEST(BlocoDComunicacaoTest, D500VoidERegular) {
    const QStringList inicio{"D500", "0", "1", "P1", "22"};
    // The fields after the situation code: series, an empty SUB, the number and two dates as
    // ddmmyyyy. The D500 number is not padded: "456" stays "456", whereas a D700 pads its number
    // to nine digits.
    const QStringList documento{"1", "", "456", "05032024", "06032024"};
    // ajuste runs after Fatura has filled the bill and before it is written. campos is the
    // expected line as separate fields, and each case adds up to 24: 5 of inicio, the situation, 5
    // of documento, 8 amounts and 5 closing fields.
    struct Caso {
        TFxCodSit sit;
        std::function<void(TRegistroD500&)> ajuste;
        QStringList campos;
    } casos[] = {
        {sdCanceladoExtemp, [](TRegistroD500&) {},
         inicio + QStringList{"03"} + documento + QStringList(8, "") +
             QStringList{"", "", "", "", ""}},
        {sdRegular, [](TRegistroD500&) {},
         inicio + QStringList{"00"} + documento + QStringList(8, "0,00") +
             QStringList{"", "", "", "", ""}},
        {sdDoctoNumInutilizada,
         [](TRegistroD500& d) {
             // A void document hides zeros only: this 10 is still written as "10,00", while the
             // other seven amounts stay empty.
             d.VL_DOC = M(10);
             d.COD_CTA = "1.1";
         },
         inicio + QStringList{"05"} + documento + QStringList{"10,00"} + QStringList(7, "") +
             QStringList{"", "", "", "1.1", ""}},
        {sdRegular,
         [](TRegistroD500& d) {
             // One nonzero tax is enough to tell the two apart: PIS becomes "1,00" and COFINS,
             // still zero, stays empty.
             d.VL_PIS = M(1);
             d.TP_ASSINANTE = assResidencial;
         },
         inicio + QStringList{"00"} + documento + QStringList(8, "0,00") +
             QStringList{"", "1,00", "", "", "3"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sit);
        BlocoD t(vlVersao117);
        c.ajuste(Fatura(t.b, c.sit));
        // D990 counts itself, so one bill gives 3: D001, D500 and D990.
        EXPECT_EQ(t.Escrever(), (QStringList{"|D001|0|", LinhaDe(c.campos), "|D990|3|"}));
        EXPECT_EQ(t.b.RegistroD500Count, 1);
    }
}

// D510, D530 and D590 after their D500; the D510 events once per D500, also without items.
TEST(BlocoDComunicacaoTest, D510D530D590EEventos) {
    BlocoD t(vlVersao117);
    // A handler receives the line by reference and the text it leaves there is written. It leaves
    // out the final bar, which the writer adds: "|X|ANTES" comes out as "|X|ANTES|".
    t.b.OnBeforeWriteRegistroD510 = [](QString& l) { l = "|X|ANTES"; };
    t.b.OnAfterWriteRegistroD510 = [](QString& l) { l = "|X|DEPOIS"; };
    Fatura(t.b, sdRegular);
    TRegistroD510& i = *t.b.RegistroD510New();
    i.NUM_ITEM = "1";
    i.COD_ITEM = "TEL";
    i.COD_CLASS = "0101";
    i.QTD = M(1);
    i.UNID = "UN";
    i.VL_ITEM = M(50);
    // Short codes are filled with zeros on the left when written: CST "90" becomes "090" and CFOP
    // "530" becomes "0530".
    i.CST_ICMS = "90";
    i.CFOP = "530";
    i.IND_REC = recTerceiroOutras;
    // D530 and D590 are siblings of the D510, not its children: they join the same D500 and are
    // written after its items, outside the pair of event lines.
    TRegistroD530& s = *t.b.RegistroD530New();
    s.IND_SERV = spOutros;
    s.DT_INI_SERV = Data(2024, 3, 1);
    s.DT_FIN_SERV = Data(2024, 3, 31);
    s.PER_FISCAL = "032024";
    s.COD_AREA = "11";
    s.TERMINAL = "999998888";
    TRegistroD590& a = *t.b.RegistroD590New();
    a.CST_ICMS = "0";
    a.CFOP = "5303";
    a.ALIQ_ICMS = M(25);
    a.VL_OPR = a.VL_BC_ICMS = M(50);
    a.VL_ICMS = M(12.5);
    // The second bill has no children. It shows that the D510 events belong to the D500 and not to
    // the items, since both event lines must appear below it as well.
    Fatura(t.b, sdRegular);
    const QStringList linhas = t.Escrever();
    // The exact D500 text is checked by the test above, so it is taken from the output here. Both
    // bills hold the same values, which is why one string stands for both lines.
    const QString d500 = LinhasDe(linhas, "D500").value(0);
    // Event lines are left out of the closing total: ten lines come before D990, but it says 7,
    // for D001, two D500, D510, D530, D590 and itself.
    EXPECT_EQ(linhas,
              (QStringList{"|D001|0|", d500, "|X|ANTES|",
                           "|D510|1|TEL|0101|1,00|UN|50,00|0,00|090|0530|0,00|0,00|0,00|0,00|0,00|"
                           "9||0,00|0,00||",
                           "|X|DEPOIS|", "|D530|9|01032024|31032024|032024|11|999998888|",
                           "|D590|000|5303|25,00|50,00|50,00|12,50|0,00|0,00|0,00||", d500,
                           "|X|ANTES|", "|X|DEPOIS|", "|D990|7|"}));
    EXPECT_EQ(t.b.RegistroD500Count, 2);
    EXPECT_EQ(t.b.RegistroD510Count, 1);
    EXPECT_EQ(t.b.RegistroD530Count, 1);
    EXPECT_EQ(t.b.RegistroD590Count, 1);
}

// IND_REC of D510 and IND_SERV of D530: the members in order, the last one 9.
TEST(BlocoDComunicacaoTest, CodigosDeReceitaEServico) {
    const std::pair<TFxIndReceita, const char*> receitas[] = {
        {recServicoPrestado, "0"}, {recCobrancaDebitos, "1"}, {recVendaMerc, "2"},
        {recServicoPrePago, "3"},  {recOutrasProprias, "4"},  {recTerceiroCoFaturamento, "5"},
        {recTerceiroOutras, "9"}};
    for (const auto& [valor, codigo] : receitas) {
        BlocoD t(vlVersao117);
        Fatura(t.b, sdRegular);
        t.b.RegistroD510New()->IND_REC = valor;
        // Index 0 is the record name, so the fields count from 1 and IND_REC is the fifteenth
        // field after "D510".
        EXPECT_EQ(CamposDaLinha(LinhasDe(t.Escrever(), "D510").value(0)).value(15),
                  QString::fromLatin1(codigo));
    }
    const std::pair<TFxServicoPrestado, const char*> servicos[] = {
        {spTelefonia, "0"},      {spComunicacaoDados, "1"}, {spTVAssinatura, "2"},
        {spAcessoInternet, "3"}, {spMultimidia, "4"},       {spOutros, "9"}};
    for (const auto& [valor, codigo] : servicos) {
        BlocoD t(vlVersao117);
        Fatura(t.b, sdRegular);
        t.b.RegistroD530New()->IND_SERV = valor;
        // IND_SERV is the first field after the record name, hence index 1.
        EXPECT_EQ(CamposDaLinha(LinhasDe(t.Escrever(), "D530").value(0)).value(1),
                  QString::fromLatin1(codigo));
    }
}

void Consolidacao(TBloco_D& b) {
    b.RegistroD001New()->IND_MOV = imComDados;
    TRegistroD600& c = *b.RegistroD600New();
    c.COD_MOD = "22";
    c.COD_MUN = "3550308";
    c.SER = "1";
    // SUB and COD_CONS are numbers, padded on output to three and two digits: 2 becomes "002" and
    // 1 becomes "01". The text SER is padded too, from "1" to "0001", but QTD_CONS is not.
    c.SUB = 2;
    c.COD_CONS = 1;
    c.QTD_CONS = 100;
    c.DT_DOC = Data(2024, 3, 31);
    c.VL_DOC = c.VL_SERV = c.VL_BC_ICMS = M(1000);
    c.VL_ICMS = M(250);
    TRegistroD610& i = *b.RegistroD610New();
    // A number here, so no leading zero can survive: 101 is written as "101", while the D510 class
    // is text and keeps "0101".
    i.COD_CLASS = 101;
    i.COD_ITEM = "TEL";
    i.QTD = M(100);
    i.UNID = "UN";
    i.VL_ITEM = i.VL_BC_ICMS = M(1000);
    i.CST_ICMS = "0";
    i.CFOP = "5303";
    i.ALIQ_ICMS = M(25);
    i.VL_ICMS = M(250);
    TRegistroD690& a = *b.RegistroD690New();
    a.CST_ICMS = "0";
    a.CFOP = "5303";
    a.ALIQ_ICMS = M(25);
    a.VL_OPR = a.VL_BC_ICMS = M(1000);
    a.VL_ICMS = M(250);
}

void Volume(TBloco_D& b) {
    b.RegistroD001New()->IND_MOV = imComDados;
    TRegistroD695& v = *b.RegistroD695New();
    v.COD_MOD = "22";
    v.SER = "U";
    // Order numbers are written with nine digits, so 1 becomes "000000001" and 100 becomes
    // "000000100".
    v.NRO_ORD_INI = 1;
    v.NRO_ORD_FIN = 100;
    v.DT_DOC_INI = Data(2024, 3, 1);
    v.DT_DOC_FIN = Data(2024, 3, 31);
    v.NOM_MEST = "MESTRE";
    v.CHV_COD_DIG = "ABC";
    TRegistroD696& a = *b.RegistroD696New();
    a.CST_ICMS = "0";
    a.CFOP = "5303";
    a.ALIQ_ICMS = M(25);
    a.VL_OPR = a.VL_BC_ICMS = M(100);
    a.VL_ICMS = M(25);
    // Created after the D696 because it hangs from that record, not directly from the D695.
    TRegistroD697& u = *b.RegistroD697New();
    u.UF = "MGX";
    u.VL_BC_ICMS = M(100);
    u.VL_ICMS = M(25);
}

// D600 with D610 (the fields of the layout guide) and D690 in profile B; D695 with D696 and
// D697, whose state is cut to two letters.
TEST(BlocoDComunicacaoTest, ConsolidacoesD600ED695) {
    BlocoD t(vlVersao117);
    Consolidacao(t.b);
    Volume(t.b);
    // D600 with its children comes before D695, and zero PIS and COFINS of a D600 appear as
    // "0,00", unlike those of a D500. D990 counts eight lines: seven records and itself.
    EXPECT_EQ(t.Escrever(),
              (QStringList{"|D001|0|",
                           "|D600|22|3550308|0001|002|01|100|31032024|1000,00|0,00|1000,00|0,00|"
                           "0,00|0,00|1000,00|250,00|0,00|0,00|",
                           "|D610|101|TEL|100,00|UN|1000,00|0,00|000|5303|25,00|1000,00|250,00|"
                           "0,00|0,00|0,00|0,00|0,00||",
                           "|D690|000|5303|25,00|1000,00|1000,00|250,00|0,00|0,00|0,00||",
                           "|D695|22|U|000000001|000000100|01032024|31032024|MESTRE|ABC|",
                           "|D696|000|5303|25,00|100,00|100,00|25,00|0,00|0,00|0,00||",
                           "|D697|MG|100,00|25,00|", "|D990|8|"}));
    EXPECT_EQ(t.b.RegistroD600Count, 1);
    EXPECT_EQ(t.b.RegistroD610Count, 1);
    EXPECT_EQ(t.b.RegistroD690Count, 1);
    EXPECT_EQ(t.b.RegistroD695Count, 1);
    EXPECT_EQ(t.b.RegistroD696Count, 1);
    EXPECT_EQ(t.b.RegistroD697Count, 1);
}

// In profile A a D600 stops the block before any line of its group or of a later one; without
// D600 the other groups are written normally.
TEST(BlocoDComunicacaoTest, D600NoPerfilA) {
    {
        BlocoD t(vlVersao117, pfPerfilA);
        Fatura(t.b, sdRegular);
        Consolidacao(t.b);
        Volume(t.b);
        try {
            // Called directly instead of through Escrever, so that the test can catch the
            // exception and then read what the block had written up to that point.
            t.b.WriteRegistroD001();
            ADD_FAILURE() << "sem exceção";
        } catch (const EFxSPEDFiscalException& e) {
            EXPECT_EQ(e.Mensagem(),
                      QStringLiteral("O RegistroD600, não deve ser gerado em movimentações de "
                                     "entrada nem saída, no PerfilA"));
        }
        // Nothing is rolled back: the D500 comes before the refused D600, so its line is still in
        // the content after the exception.
        EXPECT_EQ(LinhasDe(t.b.Conteudo(), "D500").size(), 1);
        EXPECT_TRUE(LinhasDe(t.b.Conteudo(), "D600").isEmpty());
        EXPECT_TRUE(LinhasDe(t.b.Conteudo(), "D695").isEmpty());
        EXPECT_EQ(t.b.RegistroD600Count, 0);
    }
    {
        BlocoD t(vlVersao117, pfPerfilA);
        Volume(t.b);
        // Five lines: D001, D695, D696, D697 and D990. The profile alone does not stop the block;
        // it takes a D600 as well.
        EXPECT_EQ(t.Escrever().size(), 5);
        EXPECT_EQ(t.b.RegistroD695Count, 1);
    }
}

void FaturaEletronica(TBloco_D& b) {
    b.RegistroD001New()->IND_MOV = imComDados;
    TRegistroD700& f = *b.RegistroD700New();
    f.IND_OPER = tpSaidaPrestacao;
    f.IND_EMIT = edEmissaoPropria;
    f.COD_PART = "P1";
    f.COD_MOD = "62";
    f.SER = "1";
    f.NUM_DOC = "123";
    f.DT_DOC = f.DT_E_S = Data(2024, 3, 5);
    f.VL_DOC = f.VL_SERV = f.VL_BC_ICMS = M(100);
    f.VL_ICMS = M(25);
    f.CHV_DOCe = "K62";
    f.COD_MUN_DEST = "3550308";
    TRegistroD730& a = *b.RegistroD730New();
    a.CST_ICMS = "0";
    a.CFOP = "5303";
    a.ALIQ_ICMS = M(25);
    a.VL_OPR = a.VL_BC_ICMS = M(100);
    a.VL_ICMS = M(25);
    // Each detail record is created right after its own parent: D731 after D730 and D737 after
    // D735. Moving a parent down would make its child fail.
    b.RegistroD731New()->VL_FCP_OP = M(2);
    TRegistroD735& o = *b.RegistroD735New();
    o.COD_OBS = "O1";
    o.TXT_COMPL = "OBS";
    TRegistroD737& j = *b.RegistroD737New();
    j.COD_AJ = "AJ";
    j.VL_ICMS = M(1);
    TRegistroD750& c = *b.RegistroD750New();
    c.COD_MOD = "62";
    c.SER = "1";
    c.DT_DOC = Data(2024, 3, 31);
    c.QTD_CONS = M(10);
    c.IND_PREPAGO = fpgPosPago;
    c.VL_DOC = c.VL_SERV = c.VL_BC_ICMS = M(500);
    c.VL_ICMS = M(125);
    // Two analytic records of 250 make up the 500 of the D750, and their tax, 62.50 each, makes up
    // its 125.
    for (int i = 0; i < 2; ++i) {
        TRegistroD760& r = *b.RegistroD760New();
        r.CST_ICMS = "0";
        r.CFOP = "5303";
        r.ALIQ_ICMS = M(25);
        r.VL_OPR = r.VL_BC_ICMS = M(250);
        r.VL_ICMS = M(62.5);
        if (i == 0) {
            // Created inside the loop, while the first D760 is still the latest one, so the D761
            // is written between the two D760 lines.
            b.RegistroD761New()->VL_FCP_OP = M(5);
        }
    }
}

// D700 and D750 from version 116 (31 and 16 fields), with the version-118 forms (32 and 17
// fields), consumed by writing; below 116 kept unwritten and uncounted.
TEST(BlocoDComunicacaoTest, FaturasEletronicasPorVersao) {
    // The 22 leading fields common to the versions that write a D700. With two more codes and the
    // seven of refs they make 31; version 118 appends one, for 32.
    const QStringList d700{"D700",   "1",         "0",        "P1",       "62",     "00",
                           "1",      "000000123", "05032024", "05032024", "100,00", "0,00",
                           "100,00", "0,00",      "0,00",     "0,00",     "100,00", "25,00",
                           "",       "",          "",         "K62"};
    // Six empty reference fields and COD_MUN_DEST, the last of the seven.
    const QStringList refs{"", "", "", "", "", "", "3550308"};
    // The 14 leading fields. Up to version 117, PIS and COFINS follow as "0,00"; in 118 both are
    // empty when zero and an empty DED comes after them.
    const QStringList d750{"D750",   "62",   "1",    "31032024", "10,00", "1",      "500,00",
                           "500,00", "0,00", "0,00", "0,00",     "0,00",  "500,00", "125,00"};
    const QStringList filhos700{"|D730|000|5303|25,00|100,00|100,00|25,00|0,00||", "|D731|2,00|",
                                "|D735|O1|OBS|", "|D737|AJ|||0,00|0,00|1,00|0,00|"};
    const QStringList filhos750{"|D760|000|5303|25,00|250,00|250,00|62,50|0,00||", "|D761|5,00|",
                                "|D760|000|5303|25,00|250,00|250,00|62,50|0,00||"};
    // In version 115 the invoices leave no trace in the lines, and D001 still says 0 because
    // IND_MOV is written as the caller set it. From 116 on, D990 is 11: D001, five lines of the
    // D700 group, four of the D750 group and itself.
    struct Caso {
        TFxVersaoLeiauteSPEDFiscal versao;
        QStringList linhas;
    } casos[] = {
        {vlVersao115, {"|D001|0|", "|D990|2|"}},
        {vlVersao116, QStringList{"|D001|0|", LinhaDe(d700 + QStringList{"", "0"} + refs)} +
                          filhos700 + QStringList{LinhaDe(d750 + QStringList{"0,00", "0,00"})} +
                          filhos750 + QStringList{"|D990|11|"}},
        {vlVersao117, QStringList{"|D001|0|", LinhaDe(d700 + QStringList{"", "0"} + refs)} +
                          filhos700 + QStringList{LinhaDe(d750 + QStringList{"0,00", "0,00"})} +
                          filhos750 + QStringList{"|D990|11|"}},
        {vlVersao118,
         QStringList{"|D001|0|", LinhaDe(d700 + QStringList{"0", "0"} + refs + QStringList{""})} +
             filhos700 + QStringList{LinhaDe(d750 + QStringList{"", "", ""})} + filhos750 +
             QStringList{"|D990|11|"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.versao);
        BlocoD t(c.versao);
        FaturaEletronica(t.b);
        EXPECT_EQ(t.Escrever(), c.linhas);
        EXPECT_TRUE(t.mensagens.isEmpty());
        const bool escritas = c.versao >= vlVersao116;
        EXPECT_EQ(t.b.RegistroD700Count, escritas ? 1 : 0);
        EXPECT_EQ(t.b.RegistroD750Count, escritas ? 1 : 0);
        EXPECT_EQ(t.b.RegistroD760Count, escritas ? 2 : 0);
        // Writing empties the list, so a record in it has not been written: none is left from
        // version 116 on, one below it.
        EXPECT_EQ(t.b.RegistroD001().RegistroD700.Count(), escritas ? 0 : 1);
        EXPECT_EQ(t.b.RegistroD001().RegistroD750.Count(), escritas ? 0 : 1);
        // A second write of the same tree writes no invoice again.
        t.b.Conteudo().clear();
        // Only D001 is called, so no D990 line is expected. The D001 itself is not consumed and
        // appears again.
        t.b.WriteRegistroD001();
        EXPECT_EQ(t.b.Conteudo(), QStringList{"|D001|0|"});
    }
}

// The model and situation checks of D700 report and the line is still written.
TEST(BlocoDComunicacaoTest, MensagensDoD700) {
    BlocoD t(vlVersao118);
    FaturaEletronica(t.b);
    // The helper has already built a valid invoice. Ultimo gives access to the stored record, so
    // two fields can be spoiled without building the tree again.
    TRegistroD700& f = *t.b.RegistroD001().RegistroD700.Ultimo();
    f.COD_MOD = "21";
    f.COD_SIT = sdCancelado;
    const QStringList linhas = LinhasDe(t.Escrever(), "D700");
    // Both checks run even though the first one fails, and the model is reported before the
    // situation.
    EXPECT_EQ(t.mensagens,
              (QStringList{"Registro D700: O código do modelo \"21\" não está na lista de valores "
                           "válidos \"[62]\"!",
                           "Registro D700: O código da situação do documento fiscal \"02\" não "
                           "está na lista de valores válidos \"[00, 08]\"!"}));
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(CamposDaLinha(linhas[0]).value(4), "21");
    EXPECT_EQ(CamposDaLinha(linhas[0]).value(5), "02");
}

TEST(BlocoDComunicacaoTest, FilhoSemPai) {
    // antes prepares the tree without the direct parent and novo asks for the child. In the last
    // four cases a grandparent exists, which must not be accepted in its place: a D697 needs a
    // D696 even when a D695 is there.
    struct Caso {
        std::function<void(TBloco_D&)> antes;
        std::function<void(TBloco_D&)> novo;
        const char* filho;
        const char* pai;
    } casos[] = {
        {[](TBloco_D&) {}, [](TBloco_D& b) { b.RegistroD510New(); }, "D510", "D500"},
        {[](TBloco_D&) {}, [](TBloco_D& b) { b.RegistroD690New(); }, "D690", "D600"},
        {[](TBloco_D& b) { b.RegistroD695New(); }, [](TBloco_D& b) { b.RegistroD697New(); }, "D697",
         "D696"},
        {[](TBloco_D& b) { b.RegistroD700New(); }, [](TBloco_D& b) { b.RegistroD731New(); }, "D731",
         "D730"},
        {[](TBloco_D& b) { b.RegistroD700New(); }, [](TBloco_D& b) { b.RegistroD737New(); }, "D737",
         "D735"},
        {[](TBloco_D& b) { b.RegistroD750New(); }, [](TBloco_D& b) { b.RegistroD761New(); }, "D761",
         "D760"},
    };
    for (const Caso& c : casos) {
        TBloco_D b;
        // Outside the try block on purpose: these calls must succeed, so an exception from them
        // fails the test instead of passing for the expected one.
        c.antes(b);
        try {
            // The refusal comes when the child is created, not when the block is written.
            c.novo(b);
            ADD_FAILURE() << c.filho;
        } catch (const EFxSPEDFiscalException& e) {
            // The parent's name stands twice in the message; arg replaces both %2 marks with it.
            EXPECT_EQ(e.Mensagem(),
                      QStringLiteral("O registro %1 deve ser filho do registro %2, e não existe "
                                     "nenhum %2 pai!")
                          .arg(QLatin1String(c.filho), QLatin1String(c.pai)));
        }
    }
}

}  // namespace
}  // namespace tools::sped::efd
