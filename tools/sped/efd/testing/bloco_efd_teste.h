/*
 * Prepares a block writer in a known state, fills it with fixed records and turns its output into
 * lines that a test can compare. A test builds a BlocoDeTeste, passes its b to one or more of the
 * filling functions, calls Escrever, then picks lines with LinhasDe and compares them with those
 * built by LinhaDe. The New operations take no parent argument, so the order of the calls shapes
 * the tree: a parent must be created before its children, and moving a call can attach a record
 * elsewhere or raise the missing-parent error.
 */
#pragma once

#include <QDate>
#include <QStringList>

#include "tools/sped/efd/core/bloco_0.h"
#include "tools/sped/efd/core/bloco_1.h"
#include "tools/sped/efd/core/bloco_b.h"
#include "tools/sped/efd/core/bloco_c.h"
#include "tools/sped/efd/core/bloco_d.h"
#include "tools/sped/efd/core/bloco_e.h"
#include "tools/sped/efd/core/bloco_efd.h"
#include "tools/sped/efd/core/efd_conversoes.h"

// A block writer set up as the file component sets it: linked to a block 0 with the state and
// layout version given, the file's period, "|", "#0.00", trimming, and its messages collected.
namespace tools::sped::efd {

// Keep an object where it was built: b is given the address of bloco0 and its error handler
// captures this, so a copy would still refer to the first object. Bloco can be any writer with the
// setters and write methods used here.
template <class Bloco>
struct BlocoDeTeste {
    BlocoDeTeste(const QString& uf, TFxVersaoLeiauteSPEDFiscal versao, TDateTime ini,
                 TDateTime fin) {
        // State and layout version are stored in record 0000 of block 0, not in b; the link made
        // below is the only way they are offered to the writer.
        bloco0.Registro0000().UF = uf;
        bloco0.Registro0000().COD_VER = versao;
        b.SetBloco_0(&bloco0);
        b.SetDelimitador(QStringLiteral("|"));
        b.SetTrimString(true);
        b.SetCurMascara(QStringLiteral("#0.00"));
        b.SetDT_INI(ini);
        b.SetDT_FIN(fin);
        // Errors reported through the handler end up in mensagens and do not stop the test by
        // themselves, so a test that expects none should check that the list is empty.
        b.SetOnError([this](const QString& m) { mensagens << m; });
    }
    // The block's lines: opening (with the tree) and closing.
    QStringList Escrever() {
        // Fill the block before this point. The closing is written after the opening and its tree,
        // and the text is read only once both are there.
        b.WriteAbertura();
        b.WriteFechamento();
        return b.Conteudo();
    }
    // Declared before b, so it is constructed first and destroyed last, and the address given to b
    // stays valid for the whole life of b.
    TBloco_0 bloco0;
    Bloco b;
    QStringList mensagens;
};

// Lets the fillers give amounts as plain numbers, such as M(2.5) or M(0.2), with the rounding of
// halves left to the bankers' rule, to the even neighbour.
inline Currency M(double v) {
    return Currency::FromDoubleBankers(v);
}

// One expected line from its fields: |a|b|...|.
inline QString LinhaDe(const QStringList& campos) {
    // The fields 0190, UN, UNIDADE give |0190|UN|UNIDADE|, and an empty field leaves two bars side
    // by side. The bar is fixed here and must match the delimiter set in BlocoDeTeste.
    return "|" + campos.join('|') + "|";
}

// The lines of one record code, in file order.
inline QStringList LinhasDe(const QStringList& linhas, const QString& codigo) {
    // Matching the bar on both sides compares the whole code at the start of the line: "C50" does
    // not pick |C500|..., nor does a code that turns up in a later field. With no match the list
    // is empty.
    QStringList r;
    for (const QString& l : linhas) {
        if (l.startsWith("|" + codigo + "|")) {
            r << l;
        }
    }
    return r;
}

// Block C: one electricity bill with one record of each of its types, one daily consolidation
// and one master-file consolidation, through the New operations.
inline void ContasC(TBloco_C& b) {
    // Set explicitly because most opening records start as imSemDados, and this block does have
    // data.
    b.RegistroC001New()->IND_MOV = imComDados;
    TRegistroC500& c = *b.RegistroC500New();
    c.IND_EMIT = edTerceiros;
    c.COD_PART = "P1";
    c.COD_MOD = "06";
    c.COD_CONS = "01";
    c.NUM_DOC = "123";
    c.DT_DOC = Data(2024, 3, 5);
    c.VL_DOC = M(200);
    // From here to C597 the records hang under the C500 above. C597 comes straight after C595
    // because the adjustment belongs to an observation.
    b.RegistroC510New()->COD_ITEM = "KWH";
    b.RegistroC590New()->CFOP = "1253";
    b.RegistroC591New()->VL_FCP_OP = M(1);
    b.RegistroC595New()->COD_OBS = "O1";
    b.RegistroC597New()->COD_AJ = "SP10090718";
    // Starts the second tree; C601, C610 and C690 go under this record, so they must stay below it
    // and above the C700.
    TRegistroC600& d = *b.RegistroC600New();
    d.COD_MOD = "06";
    d.COD_MUN = "3550308";
    b.RegistroC601New()->NUM_DOC_CANC = "7";
    b.RegistroC610New()->COD_ITEM = "KWH";
    b.RegistroC690New()->CFOP = "5258";
    b.RegistroC700New()->COD_MOD = "06";
    b.RegistroC790New()->CFOP = "5253";
    // This operation starts with a lower-case r, unlike the other New calls here, and has to be
    // called as spelled.
    b.registroC791New()->UF = "MG";
}

// Block D: one record of every communication type (D500 to D761), through the New operations.
inline void ComunicacaoD(TBloco_D& b) {
    b.RegistroD001New()->IND_MOV = imComDados;
    TRegistroD500& d = *b.RegistroD500New();
    d.COD_PART = "P1";
    d.COD_MOD = "22";
    d.NUM_DOC = "456";
    b.RegistroD510New()->COD_ITEM = "TEL";
    b.RegistroD530New()->TERMINAL = "999998888";
    b.RegistroD590New()->CFOP = "1303";
    b.RegistroD600New()->COD_MOD = "22";
    b.RegistroD610New()->COD_ITEM = "TEL";
    b.RegistroD690New()->CFOP = "5303";
    // A chain three levels deep: D696 needs this D695, and D697 needs the D696.
    b.RegistroD695New()->COD_MOD = "22";
    b.RegistroD696New()->CFOP = "5303";
    b.RegistroD697New()->UF = "MG";
    TRegistroD700& f = *b.RegistroD700New();
    f.COD_MOD = "62";
    f.NUM_DOC = "1";
    b.RegistroD730New()->CFOP = "5303";
    b.RegistroD731New()->VL_FCP_OP = M(1);
    b.RegistroD735New()->COD_OBS = "O1";
    b.RegistroD737New()->COD_AJ = "AJ";
    // Another chain of three, D750, D760 and D761, independent of the D700 above it.
    b.RegistroD750New()->COD_MOD = "62";
    b.RegistroD760New()->CFOP = "5303";
    b.RegistroD761New()->VL_FCP_OP = M(1);
}

// Block B: a service document with two services and a consolidated document with one.
inline void DocumentosB(TBloco_B& b) {
    b.RegistroB001New()->IND_MOV = imComDados;
    TRegistroB020& doc = *b.RegistroB020New();
    doc.COD_PART = "P1";
    doc.COD_MOD = "01";
    // A cancelled status together with non-zero values, so the output shows how the writer treats
    // that pair.
    doc.COD_SIT = sdCancelado;
    doc.SER = "1";
    doc.NUM_DOC = "123";
    doc.DT_DOC = Data(2024, 3, 15);
    doc.COD_MUN_SERV = "5300108";
    // The totals equal the sum of the two services below: 60 + 40 = 100 for the value and 3 + 2 =
    // 5 for the tax. Change both sides together.
    doc.VL_CONT = M(100);
    doc.VL_BC_ISS = M(100);
    doc.VL_ISS = M(5);
    TRegistroB025& s1 = *b.RegistroB025New();
    // The chained assignment gives value and tax base the same amount; at 5% a base of 60 yields
    // the tax of 3.
    s1.VL_CONT_P = s1.VL_BC_ISS_P = M(60);
    s1.ALIQ_ISS = M(5);
    s1.VL_ISS_P = M(3);
    s1.COD_SERV = "0107";
    TRegistroB025& s2 = *b.RegistroB025New();
    s2.VL_CONT_P = s2.VL_BC_ISS_P = M(40);
    s2.ALIQ_ISS = M(5);
    s2.VL_ISS_P = M(2);
    // Six digits here against four in the first service, so that both lengths of COD_SERV pass
    // through the writer.
    s2.COD_SERV = "010701";
    TRegistroB030& cons = *b.RegistroB030New();
    cons.COD_MOD = "03";
    cons.SER = "A";
    cons.NUM_DOC_INI = "1";
    cons.NUM_DOC_FIN = "10";
    cons.DT_DOC = Data(2024, 3, 15);
    cons.VL_BC_ISS = M(50);
    cons.VL_ISS = M(2.5);
    // Belongs to the B030 just made, whose base of 50 and tax of 2.5 it repeats as its only
    // service.
    TRegistroB035& s3 = *b.RegistroB035New();
    s3.VL_CONT_P = s3.VL_BC_ISS_P = M(50);
    s3.ALIQ_ISS = M(5);
    s3.VL_ISS_P = M(2.5);
    s3.COD_SERV = "0107";
}

// Block B: the records that stay in the tree after writing.
inline void ApuracaoB(TBloco_B& b) {
    // No B001 is created in this function; the opening record has to exist already, as it does
    // after DocumentosB.
    TRegistroB350& c = *b.RegistroB350New();
    c.COD_CTD = "1";
    c.CTA_ISS = "7.1.1";
    c.CTA_COSIF = "123";
    // A count, but the field takes a Currency, so it goes through M like an amount; QTD_PROF below
    // is the same.
    c.QTD_OCOR = M(2);
    c.COD_SERV = "010701";
    c.VL_CONT = c.VL_BC_ISS = M(10);
    c.ALIQ_ISS = M(2);
    c.VL_ISS = M(0.2);
    TRegistroB420& t = *b.RegistroB420New();
    t.VL_CONT = t.VL_BC_ISS = M(10);
    t.ALIQ_ISS = M(2);
    t.VL_ISS = M(0.2);
    t.COD_SERV = "010701";
    TRegistroB440& rt = *b.RegistroB440New();
    rt.IND_OPER = tpSaidaPrestacao;
    rt.COD_PART = "P2";
    rt.VL_CONT_RT = rt.VL_BC_ISS_RT = M(10);
    rt.VL_ISS_RT = M(0.2);
    TRegistroB460& d = *b.RegistroB460New();
    d.IND_DED = tidOutros;
    d.VL_DED = M(1.5);
    d.NUM_PROC = "123";
    d.IND_PROC = tipOutros;
    d.PROC = "PROC";
    d.IND_OBR = tioISSUniprofissionais;
    TRegistroB470& a = *b.RegistroB470New();
    // These totals are typed in, not computed from the other records, so they do not follow when
    // an amount elsewhere changes.
    a.VL_CONT = M(110);
    a.VL_ISS = M(5.2);
    TRegistroB500& u = *b.RegistroB500New();
    u.VL_REC = M(1000);
    u.QTD_PROF = M(2);
    TRegistroB510& p = *b.RegistroB510New();
    p.IND_PROF = "1";
    p.IND_ESC = "0";
    p.IND_SOC = "1";
    p.CPF = "12345678909";
    p.NOME = "FULANO";
}

// Block D: a CT-e taken (D100 of model "57") with one record of every transport complement,
// and one record of every passenger transport type, through the New operations.
inline void TransportesD(TBloco_D& b) {
    // ComunicacaoD creates a D001 too, so each of the two functions is meant to open a block of
    // its own.
    b.RegistroD001New()->IND_MOV = imComDados;
    TRegistroD100& d = *b.RegistroD100New();
    d.IND_OPER = tpEntradaAquisicao;
    d.IND_EMIT = edTerceiros;
    d.COD_PART = "P1";
    d.COD_MOD = "57";
    d.SER = "1";
    d.NUM_DOC = "123";
    // The 44-digit key repeats other fields of the record: 2403 for March 2024, model 57, series
    // 001 and number 000000123. Keep them in agreement when changing any of them.
    d.CHV_CTE = "35240311222333000181570010000001231000001234";
    d.DT_DOC = Data(2024, 3, 10);
    d.DT_A_P = Data(2024, 3, 11);
    d.TP_CT_e = "0";
    d.VL_DOC = d.VL_SERV = d.VL_BC_ICMS = M(100);
    d.VL_ICMS = M(12);
    d.IND_FRT = tfPorContaDestinatario;
    d.COD_MUN_ORIG = "3550308";
    d.COD_MUN_DEST = "3304557";
    b.RegistroD101New()->VL_ICMS_UF_DEST = M(1);
    TRegistroD110& i = *b.RegistroD110New();
    i.NUN_ITEM = 1;
    i.COD_ITEM = "FRETE";
    i.VL_SERV = M(100);
    b.RegistroD120New()->COD_MUN_ORIG = "3550308";
    b.RegistroD130New()->COD_PART_CONSG = "P1";
    b.RegistroD140New()->VIAGEM = "V1";
    b.RegistroD150New()->VIAGEM = "V2";
    b.RegistroD160New()->DESPACHO = "DSP1";
    // D161 and D162 complement this D160 and must follow it.
    b.RegistroD161New()->CNPJ_COL = "11222333000181";
    b.RegistroD162New()->NUM_DOC = "55";
    b.RegistroD170New()->OTM = "OTM1";
    b.RegistroD180New()->NUM_SEQ = "1";
    TRegistroD190& a = *b.RegistroD190New();
    a.CST_ICMS = "000";
    // The one CFOP in these fillers typed with a dot, so that a formatted code also reaches the
    // writer.
    a.CFOP = "2.353";
    a.ALIQ_ICMS = M(12);
    a.VL_OPR = a.VL_BC_ICMS = M(100);
    // 12% of the base of 100, the same 12 that the D100 carries as its VL_ICMS.
    a.VL_ICMS = M(12);
    b.RegistroD195New()->COD_OBS = "OBS1";
    b.RegistroD197New()->COD_AJ = "SP10090718";
    // The passenger records start here and no longer depend on the D100.
    TRegistroD300& p = *b.RegistroD300New();
    p.COD_MOD = "13";
    p.DT_DOC = Data(2024, 3, 12);
    b.RegistroD301New()->NUM_DOC_CANC = "7";
    b.RegistroD310New()->COD_MUN_ORIG = "3550308";
    b.RegistroD350New()->COD_MOD = "2E";
    b.RegistroD355New()->CRZ = 1;
    b.RegistroD360New()->VL_PIS = M(1);
    b.RegistroD365New()->COD_TOT_PAR = "T1200";
    b.RegistroD370New()->QTD_BILH = 2;
    b.RegistroD390New()->CFOP = "5357";
    TRegistroD400& g = *b.RegistroD400New();
    g.COD_PART = "P1";
    g.COD_MOD = "13";
    b.RegistroD410New()->NUM_DOC_INI = "1";
    b.RegistroD411New()->NUM_DOC_CANC = "2";
    b.RegistroD420New()->COD_MUN_ORIG = "3550308";
}

// Also called with the records returned by RegistroE240New and RegistroE531New, which therefore
// must be TRegistroE113 or derive from it. E313 names its key CHV_DOCe and is filled by hand.
inline void ItemAjusteE(TRegistroE113& i) {
    i.COD_PART = "P1";
    i.COD_MOD = "55";
    i.SER = "1";
    i.NUM_DOC = "10";
    i.DT_DOC = Data(2017, 1, 5);
    i.CHV_NFE = "K";
    i.COD_ITEM = "I1";
    i.VL_AJ_ITEM = M(1.5);
}

// Shared by E116, E250 and E316 in the same way. The reference month is fixed at January 2017, the
// period of the trees in ArvoreE, while the due dates passed in fall in February.
inline void ObrigacaoE(TRegistroE116& o, const char* cod, double valor, TDateTime vcto,
                       const char* rec) {
    o.COD_OR = cod;
    o.VL_OR = M(valor);
    o.DT_VCTO = vcto;
    o.COD_REC = rec;
    o.IND_PROC = opNenhum;
    o.MES_REF = "012017";
}

// Block E: one record of every type (two E510), through the New operations.
inline void ArvoreE(TBloco_E& b) {
    b.RegistroE001New()->IND_MOV = imComDados;
    TRegistroE100& e100 = *b.RegistroE100New();
    e100.DT_INI = Data(2017, 1, 1);
    e100.DT_FIN = Data(2017, 1, 31);
    TRegistroE110& e110 = *b.RegistroE110New();
    e110.VL_TOT_DEBITOS = M(1000);
    e110.VL_TOT_CREDITOS = M(400);
    // 1000 of debits less 400 of credits leaves 600, which is also the amount to pay.
    e110.VL_SLD_APURADO = M(600);
    e110.VL_ICMS_RECOLHER = M(600);
    TRegistroE111& e111 = *b.RegistroE111New();
    e111.COD_AJ_APUR = "SP000207";
    e111.DESCR_COMPL_AJ = "AJUSTE";
    e111.VL_AJ_APUR = M(12.34);
    TRegistroE112& e112 = *b.RegistroE112New();
    e112.NUM_DA = "DA1";
    e112.NUM_PROC = "P9";
    e112.IND_PROC = opNenhum;
    ItemAjusteE(*b.RegistroE113New());
    TRegistroE115& e115 = *b.RegistroE115New();
    e115.COD_INF_ADIC = "SP01";
    e115.VL_INF_ADIC = M(5);
    e115.DESCR_COMPL_AJ = "INF";
    ObrigacaoE(*b.RegistroE116New(), "000", 10, Data(2017, 2, 10), "REC");

    TRegistroE200& e200 = *b.RegistroE200New();
    e200.UF = "RJ";
    e200.DT_INI = Data(2017, 1, 1);
    e200.DT_FIN = Data(2017, 1, 31);
    TRegistroE210& e210 = *b.RegistroE210New();
    e210.IND_MOV_ST = mstComOperacaoST;
    e210.VL_RETENCAO_ST = M(50);
    e210.VL_ICMS_RECOL_ST = M(50);
    TRegistroE220& e220 = *b.RegistroE220New();
    e220.COD_AJ_APUR = "RJ100001";
    e220.DESCR_COMPL_AJ = "ST";
    e220.VL_AJ_APUR = M(1);
    TRegistroE230& e230 = *b.RegistroE230New();
    e230.NUM_DA = "DA2";
    e230.IND_PROC = opNenhum;
    ItemAjusteE(*b.RegistroE240New());
    ObrigacaoE(*b.RegistroE250New(), "999", 50, Data(2017, 2, 9), "R2");

    TRegistroE300& e300 = *b.RegistroE300New();
    e300.UF = "MG";
    e300.DT_INI = Data(2017, 1, 1);
    e300.DT_FIN = Data(2017, 1, 31);
    TRegistroE310& e310 = *b.RegistroE310New();
    e310.IND_MOV_DIFAL = mDifalComOperacaoICMS;
    e310.VL_TOT_DEBITOS_DIFAL = M(20);
    e310.VL_TOT_DEB_FCP = M(2);
    // 99 and 88 differ from every other amount in this record, so if either shows up in the line
    // it is clear which member was written, for instance VL_RECOL instead of VL_RECOL_DIFAL with
    // its 20.
    e310.VL_RECOL = M(99);
    e310.VL_SLD_CRED_TRANSPORTAR = M(88);
    e310.VL_RECOL_DIFAL = M(20);
    e310.VL_RECOL_FCP = M(2);
    e310.DEB_ESP_FCP = M(0.5);
    TRegistroE311& e311 = *b.RegistroE311New();
    e311.COD_AJ_APUR = "MG020001";
    e311.DESCR_COMPL_AJ = "DIFAL";
    e311.VL_AJ_APUR = M(3);
    TRegistroE312& e312 = *b.RegistroE312New();
    e312.NUM_DA = "DA3";
    e312.IND_PROC = opNenhum;
    TRegistroE313& e313 = *b.RegistroE313New();
    e313.COD_PART = "P1";
    e313.COD_MOD = "55";
    e313.SER = "1";
    e313.NUM_DOC = "10";
    e313.CHV_DOCe = "K";
    e313.DT_DOC = Data(2017, 1, 5);
    e313.COD_ITEM = "I1";
    e313.VL_AJ_ITEM = M(1.5);
    ObrigacaoE(*b.RegistroE316New(), "000", 20, Data(2017, 2, 9), "R3");

    TRegistroE500& e500 = *b.RegistroE500New();
    e500.IND_APUR = iaMensal;
    e500.DT_INI = Data(2017, 1, 1);
    e500.DT_FIN = Data(2017, 1, 31);
    TRegistroE510& cortado = *b.RegistroE510New();
    // Five characters, and three in the second E510: one code longer and one shorter than the
    // usual four digits, to exercise the width of the CFOP column at both sides.
    cortado.CFOP = "51021";
    cortado.CST_IPI = "50";
    cortado.VL_CONT_IPI = cortado.VL_BC_IPI = M(100);
    cortado.VL_IPI = M(10);
    TRegistroE510& curto = *b.RegistroE510New();
    curto.CFOP = "102";
    curto.CST_IPI = "99";
    TRegistroE520& e520 = *b.RegistroE520New();
    e520.VL_DEB_IPI = M(10);
    e520.VL_SD_IPI = M(10);
    TRegistroE530& e530 = *b.RegistroE530New();
    e530.IND_AJ = ajCredito;
    e530.VL_AJ = M(1);
    e530.COD_AJ = "001";
    e530.IND_DOC = odOutros;
    e530.NUM_DOC = "N1";
    e530.DESCR_AJ = "D";
    ItemAjusteE(*b.RegistroE531New());
}

// Block 1: what the generator's main window fills (1001 with data, 1010 with every indicator
// "N", 1960, 1970 and 1980 with "N" and zero values).
inline void ConteudoUsual1(TBloco_1& b) {
    b.Registro1001New()->IND_MOV = imComDados;
    TRegistro1010& i = *b.Registro1010New();
    // Goes through pointers to the members, so one assignment sets each of them to "N". An
    // indicator added to TRegistro1010 must be added to this list too, or it keeps its initial
    // value.
    for (QString* c : {&i.IND_EXP, &i.IND_CCRF, &i.IND_COMB, &i.IND_USINA, &i.IND_VA, &i.IND_EE,
                       &i.IND_CART, &i.IND_FORM, &i.IND_AER, &i.IND_GIAF1, &i.IND_GIAF3,
                       &i.IND_GIAF4, &i.IND_REST_RESSARC_COMPL_ICMS}) {
        *c = "N";
    }
    b.Registro1960New()->IND_AP = "N";
    b.Registro1970New()->IND_AP = "N";
    b.Registro1980New()->IND_AP = "N";
}

// Block 1: one record of every other type, through the New operations.
inline void Arvore1(TBloco_1& b) {
    // Creates no 1001, so run ConteudoUsual1 on the same block first.
    b.Registro1100New()->NRO_DE = "DE1";
    b.Registro1105New()->NUM_DOC = "1";
    b.Registro1110New()->UNID = "UN";
    b.Registro1200New()->COD_AJ_APUR = "SP000001";
    b.Registro1210New()->TIPO_UTIL = "SP01";
    // The returned record is dropped and keeps its initial values; it is here to be the parent of
    // the 1255 that follows. The bare 1800, 1920 and 1975 calls also leave their records as
    // created.
    b.Registro1250New();
    b.Registro1255New()->COD_MOT_REST_COMPL = "SP1";
    b.Registro1300New()->COD_ITEM = "GAS";
    b.Registro1310New()->NUM_TANQUE = "T1";
    b.Registro1320New()->NUM_BICO = "B1";
    b.Registro1350New()->SERIE = "S1";
    b.Registro1360New()->NUM_LACRE = "L1";
    b.Registro1370New()->NUM_BICO = "B1";
    b.Registro1390New()->COD_PROD = "01";
    b.Registro1391New()->OBS = "OBS";
    b.Registro1400New()->COD_ITEM = "I1";
    b.Registro1500New()->NUM_DOC = "1";
    b.Registro1510New()->NUM_ITEM = "1";
    b.Registro1600New()->COD_PART = "P1";
    b.Registro1601New()->COD_PART_IP = "P1";
    TRegistro1700& f = *b.Registro1700New();
    f.NUM_DOC_INI = "1";
    f.NUM_DOC_FIN = "10";
    f.NUM_AUT = "1";
    TRegistro1710& c = *b.Registro1710New();
    // The range 2 to 3 lies within the 1 to 10 of the 1700 above.
    c.NUM_DOC_INI = "2";
    c.NUM_DOC_FIN = "3";
    b.Registro1800New();
    b.Registro1900New()->IND_APUR_ICMS = "3";
    b.Registro1910New()->DT_INI = Data(2024, 3, 1);
    b.Registro1920New();
    // 1922 and 1923 detail this adjustment, while 1925 and 1926 go back to the 1920.
    b.Registro1921New()->COD_AJ_APUR = "SP000002";
    b.Registro1922New()->NUM_DA = "DA";
    b.Registro1923New()->COD_ITEM = "I1";
    b.Registro1925New()->COD_INF_ADIC = "SP01";
    b.Registro1926New()->COD_OR = "000";
    // Its parent 1970 is not made in this function but in ConteudoUsual1, another reason to call
    // that one first.
    b.Registro1975New();
}

}  // namespace tools::sped::efd
