/*
 * Table-driven checks of the ICMS group that TNFeXmlWriter builds for one item of an invoice. Each
 * row of the table fills the tax data of a fresh item and gives the exact XML expected for its tax
 * regime, layout version and state code, and one parameterised test runs them all. The separate
 * tests at the end cover the alerts raised while the group is built and the case in which no group
 * is returned. In each test GerarXml runs before GerarGrupoICMS; where alerts are checked, the
 * list is cleared in between, so that what remains comes from the group alone.
 */
#include <gtest/gtest.h>

#include <functional>

#include "dfe/nfe/xml/core/nfe_xml_writer.h"

namespace dfe::nfe {
namespace {

// The text uses a decimal comma, so "7,2" becomes 7.20. The parse result is dereferenced directly,
// so every literal passed here has to be one that Parse accepts.
Currency C(const char* t) {
    return *Currency::Parse(QString::fromLatin1(t));
}

// Rows are aggregate-initialised by position, so the order of the fields matters. The last three
// have defaults, and a row that needs alertaCST must also spell out the two before it.
struct CasoICMS {
    const char* nome;
    TCRT crt;
    double versao;
    int cUF;
    // Runs on the ICMS data of a newly added item. Whatever it leaves unset keeps its default,
    // which is how the rows show which zero fields are still written.
    std::function<void(TICMS&)> preencher;
    const char* esperado;  // the inner group, written by hand from the layout's tables; "" none
    // Goes to just one of two writer options: the 906 one when consumidorFinal is true, the 938
    // one otherwise.
    TForcarGeracaoTag forcar = TForcarGeracaoTag::fgtNunca;
    bool consumidorFinal = false;
    bool alertaCST = false;  // the situation has no group of the layout
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name in failure
// messages instead of a dump of the struct's bytes.
void PrintTo(const CasoICMS& c, std::ostream* os) {
    *os << c.nome;
}

using R = TCRT;
using S = TCSTIcms;
using N = TCSOSNIcms;
// Only a short form of fgtSempre. The cst60_906 row uses it too, because consumidorFinal and not
// this constant decides which option is forced.
constexpr auto F938 = TForcarGeracaoTag::fgtSempre;

// Own-operation tax: 18% of 100.00 is 18.00. TRIB is the XML of these same values, so the two must
// change together.
void Tributado(TICMS& i) {
    i.modBC = TDeterminacaoBaseIcms::dbiValorOperacao;
    i.vBC = C("100");
    i.pICMS = C("18");
    i.vICMS = C("18");
}
// Substitution tax with consistent numbers: 140.00 is 100.00 plus a 40% margin, 18% of it is
// 25.20, and less the 18.00 of Tributado that leaves 7.20. BLOCO_ST is the matching XML.
void ST(TICMS& i) {
    i.modBCST = TDeterminacaoBaseIcmsST::dbisMargemValorAgregado;
    i.vBCST = C("140");
    i.pICMSST = C("18");
    i.vICMSST = C("7,2");
}
// Leaves the CST element open; each row goes on with its code and the closing tag, as in OC
// "00</CST>".
#define OC "<orig>0</orig><CST>"
// Holds the percentage with four decimals, as layout 4.0 gives it, so the 2.0 row has to write its
// XML out in full.
#define TRIB "<modBC>3</modBC><vBC>100.00</vBC><pICMS>18.0000</pICMS><vICMS>18.00</vICMS>"
#define BLOCO_ST \
    "<modBCST>4</modBCST><vBCST>140.00</vBCST><pICMSST>18.0000</pICMSST><vICMSST>7.20</vICMSST>"

// The names become GoogleTest parameter names, so they must be unique and use only letters, digits
// and underscores.
const CasoICMS kCasos[] = {
    {"cst00", R::crtRegimeNormal, 4.0, 35,
     [](TICMS& i) {
         i.CST = S::cst00;
         Tributado(i);
     },
     "<ICMS00>" OC "00</CST>" TRIB "</ICMS00>"},
    {"cst00_200", R::crtRegimeNormal, 2.0, 35,
     [](TICMS& i) {
         // Same data as the row above, but under layout 2.0 the rate has two decimals, 18.00
         // instead of 18.0000.
         i.CST = S::cst00;
         Tributado(i);
     },
     "<ICMS00>" OC
     "00</CST><modBC>3</modBC><vBC>100.00</vBC><pICMS>18.00</pICMS><vICMS>18.00</vICMS></ICMS00>"},
    {"cst00_fcp", R::crtSimplesExcessoReceita, 4.0, 35,
     [](TICMS& i) {
         // This regime is written by CST, like the normal one. The FCP pair follows the tax fields
         // only because it was filled; the plain cst00 row shows it left out.
         i.CST = S::cst00;
         Tributado(i);
         i.pFCP = C("2");
         i.vFCP = C("2");
     },
     "<ICMS00>" OC "00</CST>" TRIB "<pFCP>2.0000</pFCP><vFCP>2.00</vFCP></ICMS00>"},
    {"cst10", R::crtRegimeNormal, 4.0, 35,
     [](TICMS& i) {
         i.CST = S::cst10;
         Tributado(i);
         ST(i);
     },
     "<ICMS10>" OC "10</CST>" TRIB BLOCO_ST "</ICMS10>"},
    {"cstPart10", R::crtRegimeNormal, 4.0, 35,
     [](TICMS& i) {
         // Shares code 10 with cst10 but goes into ICMSPart, which ends with the pBCOp and UFST
         // elements.
         i.CST = S::cstPart10;
         Tributado(i);
         ST(i);
         i.pBCOp = C("100");
         i.UFST = "RJ";
     },
     "<ICMSPart>" OC "10</CST>" TRIB BLOCO_ST "<pBCOp>100.0000</pBCOp><UFST>RJ</UFST></ICMSPart>"},
    {"cst20", R::crtRegimeNormal, 4.0, 35,
     [](TICMS& i) {
         // TRIB can't be used here because pRedBC comes between modBC and vBC.
         i.CST = S::cst20;
         Tributado(i);
         i.pRedBC = C("10");
         i.vICMSDeson = C("1");
         i.motDesICMS = TMotivoDesoneracaoICMS::mdiOutros;
         i.indDeduzDeson = TIndicadorEx::tieSim;
     },
     "<ICMS20>" OC "20</CST><modBC>3</modBC><pRedBC>10.0000</pRedBC><vBC>100.00</vBC>"
     "<pICMS>18.0000</pICMS><vICMS>18.00</vICMS><vICMSDeson>1.00</vICMSDeson><motDesICMS>9"
     "</motDesICMS><indDeduzDeson>1</indDeduzDeson></ICMS20>"},
    {"cst30", R::crtRegimeNormal, 4.0, 35,
     [](TICMS& i) {
         i.CST = S::cst30;
         ST(i);
     },
     "<ICMS30>" OC "30</CST>" BLOCO_ST "</ICMS30>"},
    {"cst40", R::crtRegimeNormal, 4.0, 35, [](TICMS& i) { i.CST = S::cst40; },
     "<ICMS40>" OC "40</CST></ICMS40>"},
    {"cst41_deson", R::crtRegimeNormal, 4.0, 35,
     [](TICMS& i) {
         // Codes 40, 41 and 50 all share the ICMS40 element; only the CST inside tells them apart.
         // The relief fields appear here because they have values.
         i.CST = S::cst41;
         i.vICMSDeson = C("10");
         i.motDesICMS = TMotivoDesoneracaoICMS::mdiOutros;
     },
     "<ICMS40>" OC "41</CST><vICMSDeson>10.00</vICMSDeson><motDesICMS>9</motDesICMS></ICMS40>"},
    {"cst50", R::crtRegimeNormal, 4.0, 35, [](TICMS& i) { i.CST = S::cst50; },
     "<ICMS40>" OC "50</CST></ICMS40>"},
    {"cst51_SP", R::crtRegimeNormal, 4.0, 35, [](TICMS& i) { i.CST = S::cst51; },
     "<ICMS51>" OC "51</CST><modBC>0</modBC><pRedBC>0.0000</pRedBC><vBC>0.00</vBC><pICMS>0.0000"
     "</pICMS><vICMSOp>0.00</vICMSOp><pDif>0.0000</pDif><vICMSDif>0.00</vICMSDif><vICMS>0.00"
     "</vICMS></ICMS51>"},
    {"cst51_RJ", R::crtRegimeNormal, 4.0, 33,
     [](TICMS& i) {
         // With dbiNenhum the modBC element disappears while the zero amounts stay. The row above
         // leaves modBC at its default and gets a 0.
         i.CST = S::cst51;
         i.modBC = TDeterminacaoBaseIcms::dbiNenhum;
     },
     "<ICMS51>" OC "51</CST><pRedBC>0.0000</pRedBC><vBC>0.00</vBC><pICMS>0.0000</pICMS>"
     "<vICMSOp>0.00</vICMSOp><pDif>0.0000</pDif><vICMSDif>0.00</vICMSDif><vICMS>0.00</vICMS>"
     "</ICMS51>"},
    {"cst51_PR_diferido", R::crtRegimeNormal, 4.0, 41,
     [](TICMS& i) {
         // The writer copies the amounts and derives none: vICMSOp was not filled and stays 0.00,
         // and vICMS stays 18.00 even with 100% deferred. Compare the next row, where state code
         // 43 with nothing filled gives modBC alone, while code 35 writes every zero.
         i.CST = S::cst51;
         Tributado(i);
         i.pDif = C("100");
         i.vICMSDif = C("18");
     },
     "<ICMS51>" OC "51</CST><modBC>3</modBC><pRedBC>0.0000</pRedBC><vBC>100.00</vBC><pICMS>"
     "18.0000</pICMS><vICMSOp>0.00</vICMSOp><pDif>100.0000</pDif><vICMSDif>18.00</vICMSDif>"
     "<vICMS>18.00</vICMS></ICMS51>"},
    {"cst51_RS", R::crtRegimeNormal, 4.0, 43, [](TICMS& i) { i.CST = S::cst51; },
     "<ICMS51>" OC "51</CST><modBC>0</modBC></ICMS51>"},
    {"cst60", R::crtRegimeNormal, 4.0, 35, [](TICMS& i) { i.CST = S::cst60; },
     "<ICMS60>" OC "60</CST></ICMS60>"},
    {"cst60_938", R::crtRegimeNormal, 4.0, 35, [](TICMS& i) { i.CST = S::cst60; },
     "<ICMS60>" OC "60</CST><vBCSTRet>0.00</vBCSTRet><pST>0.0000</pST><vICMSSubstituto>0.00"
     "</vICMSSubstituto><vICMSSTRet>0.00</vICMSSTRet></ICMS60>",
     F938},
    {"cst60_906", R::crtRegimeNormal, 4.0, 35, [](TICMS& i) { i.CST = S::cst60; },
     "<ICMS60>" OC "60</CST><pRedBCEfet>0.0000</pRedBCEfet><vBCEfet>0.00</vBCEfet><pICMSEfet>"
     "0.0000</pICMSEfet><vICMSEfet>0.00</vICMSEfet></ICMS60>",
     F938, true},
    {"cst70", R::crtRegimeNormal, 4.0, 35,
     [](TICMS& i) {
         i.CST = S::cst70;
         Tributado(i);
         i.pRedBC = C("10");
         ST(i);
     },
     "<ICMS70>" OC "70</CST><modBC>3</modBC><pRedBC>10.0000</pRedBC><vBC>100.00</vBC><pICMS>"
     "18.0000</pICMS><vICMS>18.00</vICMS>" BLOCO_ST "</ICMS70>"},
    {"cst80", R::crtRegimeNormal, 4.0, 35, [](TICMS& i) { i.CST = S::cst80; },
     "<ICMS80>" OC "80</CST></ICMS80>"},
    {"cst81", R::crtRegimeNormal, 4.0, 35, [](TICMS& i) { i.CST = S::cst81; },
     "<ICMS81>" OC "81</CST></ICMS81>"},
    {"cst90", R::crtRegimeNormal, 4.0, 35, [](TICMS& i) { i.CST = S::cst90; },
     "<ICMS90>" OC "90</CST></ICMS90>"},
    {"cst90_tributado", R::crtRegimeNormal, 4.0, 35,
     [](TICMS& i) {
         // The row above shows that CST 90 with nothing filled carries no tax blocks. Here both
         // appear, and pMVAST sits between modBCST and vBCST with two decimals, which is why
         // BLOCO_ST is not used.
         i.CST = S::cst90;
         Tributado(i);
         ST(i);
         i.pMVAST = C("40");
     },
     "<ICMS90>" OC "90</CST>" TRIB "<modBCST>4</modBCST><pMVAST>40.00</pMVAST><vBCST>140.00"
     "</vBCST><pICMSST>18.0000</pICMSST><vICMSST>7.20</vICMSST></ICMS90>"},
    {"cstPart90", R::crtRegimeNormal, 4.0, 35,
     [](TICMS& i) {
         // Unlike the tax blocks, which are left out when empty, pBCOp is written even at zero.
         i.CST = S::cstPart90;
         i.UFST = "MG";
     },
     "<ICMSPart>" OC "90</CST><pBCOp>0.0000</pBCOp><UFST>MG</UFST></ICMSPart>"},
    {"cstRep41", R::crtRegimeNormal, 4.0, 35, [](TICMS& i) { i.CST = S::cstRep41; },
     "<ICMSST>" OC "41</CST><vBCSTRet>0.00</vBCSTRet><vICMSSTRet>0.00</vICMSSTRet><vBCSTDest>"
     "0.00</vBCSTDest><vICMSSTDest>0.00</vICMSSTDest></ICMSST>"},
    {"cstRep60_938", R::crtRegimeNormal, 4.0, 35, [](TICMS& i) { i.CST = S::cstRep60; },
     "<ICMSST>" OC "60</CST><vBCSTRet>0.00</vBCSTRet><pST>0.0000</pST><vICMSSubstituto>0.00"
     "</vICMSSubstituto><vICMSSTRet>0.00</vICMSSTRet><vBCSTDest>0.00</vBCSTDest><vICMSSTDest>"
     "0.00</vICMSSTDest></ICMSST>",
     F938},
    {"cstRep60_310", R::crtRegimeNormal, 3.1, 35, [](TICMS& i) { i.CST = S::cstRep60; },
     "<ICMS60>" OC "60</CST><vBCSTRet>0.00</vBCSTRet><vICMSSTRet>0.00</vICMSSTRet><vBCSTDest>"
     "0.00</vBCSTDest><vICMSSTDest>0.00</vICMSSTDest></ICMS60>",
     F938},
    {"cst02", R::crtRegimeNormal, 4.0, 35,
     [](TICMS& i) {
         // 10 units at 1.20 each give 12.00.
         i.CST = S::cst02;
         i.qBCMono = C("10");
         i.adRemICMS = C("1,2");
         i.vICMSMono = C("12");
     },
     "<ICMS02>" OC "02</CST><qBCMono>10.0000</qBCMono><adRemICMS>1.2000</adRemICMS><vICMSMono>"
     "12.00</vICMSMono></ICMS02>"},
    {"cst15_reducao", R::crtRegimeNormal, 4.0, 35,
     [](TICMS& i) {
         // The quantity brings in the reduction fields: pRedAdRem was never set, yet it is written
         // as 0.00 together with motRedAdRem.
         i.CST = S::cst15;
         i.qBCMono = C("10");
     },
     "<ICMS15>" OC "15</CST><qBCMono>10.0000</qBCMono><adRemICMS>0.0000</adRemICMS><vICMSMono>"
     "0.00</vICMSMono><qBCMonoReten>0.0000</qBCMonoReten><adRemICMSReten>0.0000</adRemICMSReten>"
     "<vICMSMonoReten>0.00</vICMSMonoReten><pRedAdRem>0.00</pRedAdRem><motRedAdRem>1"
     "</motRedAdRem></ICMS15>"},
    {"cst15_sem_quantidade", R::crtRegimeNormal, 4.0, 35,
     [](TICMS& i) {
         // The reverse of the row above: a reduction of 5 is given, but with a zero quantity
         // neither reduction field is written.
         i.CST = S::cst15;
         i.pRedAdRem = C("5");
     },
     "<ICMS15>" OC "15</CST><qBCMono>0.0000</qBCMono><adRemICMS>0.0000</adRemICMS><vICMSMono>"
     "0.00</vICMSMono><qBCMonoReten>0.0000</qBCMonoReten><adRemICMSReten>0.0000</adRemICMSReten>"
     "<vICMSMonoReten>0.00</vICMSMonoReten></ICMS15>"},
    {"cst53_100", R::crtRegimeNormal, 4.0, 35,
     [](TICMS& i) {
         // A pDif of exactly 100 is written with two decimals, while the 12.5 of the next row gets
         // four, 12.5000.
         i.CST = S::cst53;
         i.pDif = C("100");
     },
     "<ICMS53>" OC "53</CST><qBCMono>0.0000</qBCMono><pDif>100.00</pDif></ICMS53>"},
    {"cst53_12_5", R::crtRegimeNormal, 4.0, 35,
     [](TICMS& i) {
         i.CST = S::cst53;
         i.pDif = C("12,5");
     },
     "<ICMS53>" OC "53</CST><qBCMono>0.0000</qBCMono><pDif>12.5000</pDif></ICMS53>"},
    {"cst61_MEI", R::crtMEI, 4.0, 35, [](TICMS& i) { i.CST = S::cst61; },
     "<ICMS61>" OC "61</CST><qBCMonoRet>0.0000</qBCMonoRet><adRemICMSRet>0.0000</adRemICMSRet>"
     "<vICMSMonoRet>0.00</vICMSMonoRet></ICMS61>"},
    {"previsto", R::crtRegimeNormal, 4.0, 35,
     [](TICMS& i) {
         // This situation has neither orig nor CST in its group, so OC is not used.
         i.CST = S::cstICMSPrevisto;
         i.vICMSPrevisto = C("3");
     },
     "<ICMSPrevistoPagtoAntecip><vICMSPrevisto>3.00</vICMSPrevisto></ICMSPrevistoPagtoAntecip>"},
    {"previsto_MEI", R::crtMEI, 4.0, 35, [](TICMS& i) { i.CST = S::cstICMSPrevisto; },
     "<ICMSPrevistoPagtoAntecip><vICMSPrevisto>0.00</vICMSPrevisto></ICMSPrevistoPagtoAntecip>"},
    {"vazio_normal", R::crtRegimeNormal, 4.0, 35, [](TICMS&) {}, ""},
    {"cst45", R::crtRegimeNormal, 4.0, 35, [](TICMS& i) { i.CST = S::cst45; },
     "<ICMS>" OC "45</CST></ICMS>", TForcarGeracaoTag::fgtNunca, false, true},
    {"cstICMSOutraUF", R::crtRegimeNormal, 4.0, 35, [](TICMS& i) { i.CST = S::cstICMSOutraUF; },
     "<ICMS>" OC "90</CST></ICMS>", TForcarGeracaoTag::fgtNunca, false, true},
    {"cstICMSSN", R::crtSimplesExcessoReceita, 4.0, 35, [](TICMS& i) { i.CST = S::cstICMSSN; },
     "<ICMS>" OC "SN</CST></ICMS>", TForcarGeracaoTag::fgtNunca, false, true},
    {"cst01", R::crtRegimeNormal, 4.0, 35, [](TICMS& i) { i.CST = S::cst01; },
     "<ICMS>" OC "01</CST></ICMS>", TForcarGeracaoTag::fgtNunca, false, true},
    {"cstPart20", R::crtRegimeNormal, 4.0, 35,
     [](TICMS& i) {
         // Without a group of its own, the situation falls back to a plain ICMS element inside the
         // outer ICMS. The filled fields are still written, and the CST alert is expected.
         i.CST = S::cstPart20;
         Tributado(i);
         i.pRedBC = C("10");
     },
     "<ICMS>" OC "20</CST><modBC>3</modBC><pRedBC>10.0000</pRedBC><vBC>100.00</vBC><pICMS>"
     "18.0000</pICMS><vICMS>18.00</vICMS></ICMS>",
     TForcarGeracaoTag::fgtNunca, false, true},
    // Simples Nacional.
    {"sn101", R::crtSimplesNacional, 4.0, 35,
     [](TICMS& i) {
         i.CSOSN = N::csosn101;
         i.pCredSN = C("1,25");
         i.vCredICMSSN = C("0,5");
     },
     "<ICMSSN101><orig>0</orig><CSOSN>101</CSOSN><pCredSN>1.2500</pCredSN><vCredICMSSN>0.50"
     "</vCredICMSSN></ICMSSN101>"},
    {"sn101_sem_origem", R::crtSimplesNacional, 4.0, 35,
     [](TICMS& i) {
         // A missing origin still leaves an empty orig element in this group; for CSOSN 400 below,
         // the element is dropped.
         i.CSOSN = N::csosn101;
         i.orig = TOrigemMercadoria::oeVazio;
     },
     "<ICMSSN101><orig></orig><CSOSN>101</CSOSN><pCredSN>0.0000</pCredSN><vCredICMSSN>0.00"
     "</vCredICMSSN></ICMSSN101>"},
    {"sn102", R::crtSimplesNacional, 4.0, 35, [](TICMS& i) { i.CSOSN = N::csosn102; },
     "<ICMSSN102><orig>0</orig><CSOSN>102</CSOSN></ICMSSN102>"},
    {"sn400_sem_origem", R::crtSimplesNacional, 4.0, 35,
     [](TICMS& i) {
         // CSOSN 400 goes into the ICMSSN102 element and keeps its own code inside.
         i.CSOSN = N::csosn400;
         i.orig = TOrigemMercadoria::oeVazio;
     },
     "<ICMSSN102><CSOSN>400</CSOSN></ICMSSN102>"},
    {"sn201", R::crtSimplesNacional, 4.0, 35,
     [](TICMS& i) {
         i.CSOSN = N::csosn201;
         ST(i);
         i.pCredSN = C("2");
         i.vCredICMSSN = C("1");
     },
     "<ICMSSN201><orig>0</orig><CSOSN>201</CSOSN>" BLOCO_ST "<pCredSN>2.0000</pCredSN>"
     "<vCredICMSSN>1.00</vCredICMSSN></ICMSSN201>"},
    {"sn201_310_fcpst", R::crtSimplesNacional, 3.1, 35,
     [](TICMS& i) {
         // Under layout 3.1 the filled vFCPST leaves no trace in the XML. vCredICMSSN was not set
         // but is written as 0.00 beside pCredSN.
         i.CSOSN = N::csosn201;
         ST(i);
         i.vFCPST = C("1");
         i.pCredSN = C("2");
     },
     "<ICMSSN201><orig>0</orig><CSOSN>201</CSOSN>" BLOCO_ST "<pCredSN>2.0000</pCredSN>"
     "<vCredICMSSN>0.00</vCredICMSSN></ICMSSN201>"},
    {"sn203", R::crtSimplesNacional, 4.0, 35,
     [](TICMS& i) {
         // CSOSN 203 is written in the ICMSSN202 element.
         i.CSOSN = N::csosn203;
         ST(i);
     },
     "<ICMSSN202><orig>0</orig><CSOSN>203</CSOSN>" BLOCO_ST "</ICMSSN202>"},
    {"sn500_cst60", R::crtSimplesNacional, 4.0, 35,
     [](TICMS& i) {
         // Both codes are filled, and the regime decides: under Simples Nacional the CSOSN is used
         // and the CST ignored.
         i.CST = S::cst60;
         i.CSOSN = N::csosn500;
     },
     "<ICMSSN500><orig>0</orig><CSOSN>500</CSOSN></ICMSSN500>"},
    {"sn500_938", R::crtSimplesNacional, 4.0, 35, [](TICMS& i) { i.CSOSN = N::csosn500; },
     "<ICMSSN500><orig>0</orig><CSOSN>500</CSOSN><vBCSTRet>0.00</vBCSTRet><pST>0.0000</pST>"
     "<vICMSSubstituto>0.00</vICMSSubstituto><vICMSSTRet>0.00</vICMSSTRet></ICMSSN500>",
     F938},
    {"sn900", R::crtSimplesNacional, 4.0, 35, [](TICMS& i) { i.CSOSN = N::csosn900; },
     "<ICMSSN900><orig>0</orig><CSOSN>900</CSOSN></ICMSSN900>"},
    {"sn900_credito", R::crtMEI, 4.0, 35,
     [](TICMS& i) {
         // With crtMEI this item is written by CSOSN, whereas the cst61_MEI and previsto_MEI rows
         // under the same regime are written by CST. One non-zero credit field is enough to bring
         // in both.
         i.CSOSN = N::csosn900;
         i.pCredSN = C("1,25");
     },
     "<ICMSSN900><orig>0</orig><CSOSN>900</CSOSN><pCredSN>1.2500</pCredSN><vCredICMSSN>0.00"
     "</vCredICMSSN></ICMSSN900>"},
    {"sn_vazio", R::crtSimplesNacional, 4.0, 35, [](TICMS&) {},
     "<ICMSSN><orig>0</orig><CSOSN></CSOSN></ICMSSN>"},
};

class GrupoICMS : public ::testing::TestWithParam<CasoICMS> {};

// Builds a small invoice around the row, asks the writer for the group of its single item, and
// compares the whole XML text, so element order and number of decimals count as well.
TEST_P(GrupoICMS, SituationGroupAsTheLayoutGivesIt) {
    const CasoICMS& c = GetParam();
    TNFe n;
    n.infNFe.Versao = c.versao;
    n.Ide.cUF = c.cUF;
    n.Ide.modelo = 55;
    n.Ide.dEmi = 46000;
    n.Ide.indFinal =
        c.consumidorFinal ? TConsumidorFinal::cfConsumidorFinal : TConsumidorFinal::cfNao;
    n.Emit.CNPJCPF = "11222333000181";
    // Needed for a group to appear: IssuerWithoutRegistrationWritesNoIcms leaves the issuer's data
    // empty and gets null.
    n.Emit.IE = "111111111119";
    n.Emit.CRT = c.crt;
    c.preencher(n.Det.New().Imposto.ICMS);
    TNFeXmlWriter w(n);
    // At most one of the two options is forced, so a CST 60 row shows either the retained fields
    // or the effective ones.
    w.Opcoes().ForcarGerarTagRejeicao938 =
        c.consumidorFinal ? TForcarGeracaoTag::fgtNunca : c.forcar;
    w.Opcoes().ForcarGerarTagRejeicao906 =
        c.consumidorFinal ? c.forcar : TForcarGeracaoTag::fgtNunca;
    // Fixes the shape of the alert text, because the checks below look for whole strings in the
    // list.
    w.Opcoes().FormatoAlerta = "%ID%|%TAG%|%MSG%";
    w.GerarXml();
    // Drops the alerts of the full document, which is mostly unfilled, before the group is
    // generated on its own.
    w.ListaDeAlertas().clear();
    auto icms = w.GerarGrupoICMS(0);
    // An empty expectation means no element at all, not an empty ICMS element. The alert check is
    // skipped for such rows.
    if (QString(c.esperado).isEmpty()) {
        EXPECT_EQ(icms, nullptr);
        return;
    }
    // Must be an ASSERT: it ends the test before the next line dereferences a null pointer.
    ASSERT_NE(icms, nullptr);
    EXPECT_EQ(icms->OuterXml(), "<ICMS>" + QString::fromUtf8(c.esperado) + "</ICMS>");
    // Compares in both directions, so rows with alertaCST false also prove that the alert is
    // absent. Other alerts don't matter.
    EXPECT_EQ(w.ListaDeAlertas().contains("N12|CST|Conteúdo inválido"), c.alertaCST)
        << w.ListaDeAlertas().join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Nfe, GrupoICMS, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<CasoICMS>& info) {
                             return std::string(info.param.nome);
                         });

// Two items, each lacking one thing: the first has a CSOSN but no origin, the second has no CSOSN.
// Each must raise an alert with its own field ID.
TEST(GrupoICMSAlertas, MissingOriginAndCsosnAreNamed) {
    TNFe n;
    n.infNFe.Versao = 4.0;
    n.Ide.modelo = 55;
    n.Emit.IE = "111111111119";
    n.Emit.CRT = TCRT::crtSimplesNacional;
    n.Det.New().Imposto.ICMS.orig = TOrigemMercadoria::oeVazio;
    n.Det.Items(0).Imposto.ICMS.CSOSN = TCSOSNIcms::csosn101;
    n.Det.New();  // no CSOSN
    TNFeXmlWriter w(n);
    w.Opcoes().FormatoAlerta = "%ID%|%TAG%|%MSG%";
    w.GerarXml();
    w.ListaDeAlertas().clear();
    w.GerarGrupoICMS(0);
    EXPECT_TRUE(w.ListaDeAlertas().contains("N11|orig|Nenhum valor informado"))
        << w.ListaDeAlertas().join("\n").toStdString();
    // Cleared again so that the second check sees only the alerts of item 1.
    w.ListaDeAlertas().clear();
    w.GerarGrupoICMS(1);
    EXPECT_TRUE(w.ListaDeAlertas().contains("N12a|CSOSN|Nenhum valor informado"));
}

// The item has a valid CST, so the null result cannot come from an empty situation as in the
// vazio_normal row; it comes from the issuer, whose IE and CRT are not set.
TEST(GrupoICMSAlertas, IssuerWithoutRegistrationWritesNoIcms) {
    TNFe n;
    n.infNFe.Versao = 4.0;
    n.Ide.modelo = 55;
    n.Det.New().Imposto.ICMS.CST = TCSTIcms::cst00;
    TNFeXmlWriter w(n);
    w.GerarXml();
    EXPECT_EQ(w.GerarGrupoICMS(0), nullptr);
}

// The retained ST base of the ST-transfer group has its own description; the same element
// of the other groups keeps the table's.
TEST(GrupoICMSAlertas, RetainedStBaseIsNamedPerGroup) {
    // Each case gets its own invoice and writer, so no alert carries over from one to the next.
    const struct {
        TCSTIcms cst;
        const char* descricao;
    } casos[] = {{S::cstRep41, "BC do ICMS ST retido"},
                 {S::cstRep60, "BC do ICMS ST retido"},
                 {S::cst60, "Valor da BC do ICMS ST Retido"}};
    for (const auto& c : casos) {
        TNFe n;
        n.infNFe.Versao = 4.0;
        n.Ide.modelo = 55;
        n.Emit.IE = "111111111119";
        n.Emit.CRT = TCRT::crtRegimeNormal;
        TICMS& icms = n.Det.New().Imposto.ICMS;
        icms.CST = c.cst;
        // The description is read from an alert, so the amount has to be one the writer complains
        // about; an accepted value would leave nothing to compare.
        icms.vBCSTRet = C("900000000000000");
        TNFeXmlWriter w(n);
        // Puts the description into the alert instead of the ID and message, since that is the
        // part that differs between the groups.
        w.Opcoes().FormatoAlerta = "%TAG%|%DESCRICAO%";
        w.GerarXml();
        w.ListaDeAlertas().clear();
        w.GerarGrupoICMS(0);
        const QString esperado = QStringLiteral("vBCSTRet|") + QString::fromUtf8(c.descricao);
        EXPECT_TRUE(w.ListaDeAlertas().contains(esperado))
            << c.descricao << ": " << w.ListaDeAlertas().join("\n").toStdString();
    }
}

}  // namespace
}  // namespace dfe::nfe
