// The rules of the CT-e writer's value, tax, content, modal and closing groups, case by case.

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "dfe/util/core/dfe_util.h"
#include "transport/cte/library/xml/core/cte_xml_writer.h"
#include "transport/testing/cte_escrita_teste.h"
#include "transport/testing/cte_exemplo.h"

namespace transport::cte {
namespace {

using teste::Dia;
using teste::V;
using Conteudo = teste::EscritaCTeTeste;
using C = dfe::TCSTIcms;

// Exercises the CT-e writer by filling a sample document, changing the fields that one rule
// depends on, writing it through the fixture's Escrever and matching exact fragments of the XML.
// Problems do not stop the writing: they are read back from the fixture's alerts, whose text joins
// a group id, a tag, a description and a message with bars. Several tests write one TCTe again and
// again, so a step starts from the fields the step before it left, and reordering steps changes
// what they prove. The string here is the shared start of the message for too many occurrences, to
// which a test appends its own limit.
const QString kOcorrencias = QStringLiteral(
    "Número de ocorrências maior que o máximo permitido - "
    "Máximo ");

TEST_F(Conteudo, ComponentsWithoutNameOrValueAreSkipped) {
    TCTe c;
    teste::PreencherCTe(c);
    // Has a value but no name, so it must not be written: the count stays at the two complete
    // components of the sample.
    TCompCollectionItem& semNome = c.vPrest().Comp().New();
    semNome.vComp = V("10");
    QString xml = Escrever(c);
    EXPECT_EQ(xml.count("<Comp>"), 2);
    EXPECT_FALSE(xml.contains("SEGURO"));
    // The 988 complete components bring the written ones to 2 + 988 = 990, exactly the limit, yet
    // the alert is still expected. The unnamed item above also sits in the collection, so the
    // limit is measured on the collection's items and not on the Comp elements that reach the XML.
    for (int i = 0; i < 988; ++i) {
        TCompCollectionItem& k = c.vPrest().Comp().New();
        k.xNome = "K";
        k.vComp = V("1");
    }
    xml = Escrever(c);
    EXPECT_EQ(xml.count("<Comp>"), 990);
    EXPECT_TRUE(TemAlerta("#211|Comp||" + kOcorrencias + "990"));
}

// Every group of ICMS is filled for every case, so SituTrib alone can decide which one appears.
// Because the expected text runs from the opening to the closing ICMS tag, a second group written
// beside the right one would fail the match as well.
TEST_F(Conteudo, EachIcmsSituationToItsGroup) {
    struct Caso {
        C situacao;
        const char* esperado;
    };
    // Situations 40, 41 and 51 share the group ICMS45 and differ only in the CST inside it, while
    // the other-state and Simples Nacional situations both come out as CST 90 in groups of their
    // own. In ICMS60 the rate follows the tax, unlike in the other groups. Situation 10 and the
    // empty one have no group and leave an empty ICMS element.
    const Caso casos[] = {
        {C::cst00,
         "<ICMS><ICMS00><CST>00</CST><vBC>100.00</vBC><pICMS>12.00</pICMS><vICMS>12.00"
         "</vICMS></ICMS00></ICMS>"},
        {C::cst20,
         "<ICMS><ICMS20><CST>20</CST><pRedBC>10.00</pRedBC><vBC>100.00</vBC><pICMS>12.00"
         "</pICMS><vICMS>12.00</vICMS></ICMS20></ICMS>"},
        {C::cst40, "<ICMS><ICMS45><CST>40</CST></ICMS45></ICMS>"},
        {C::cst41, "<ICMS><ICMS45><CST>41</CST></ICMS45></ICMS>"},
        {C::cst51, "<ICMS><ICMS45><CST>51</CST></ICMS45></ICMS>"},
        {C::cst60,
         "<ICMS><ICMS60><CST>60</CST><vBCSTRet>100.00</vBCSTRet><vICMSSTRet>12.00"
         "</vICMSSTRet><pICMSSTRet>12.00</pICMSSTRet></ICMS60></ICMS>"},
        {C::cst90,
         "<ICMS><ICMS90><CST>90</CST><pRedBC>10.00</pRedBC><vBC>100.00</vBC><pICMS>12.00"
         "</pICMS><vICMS>12.00</vICMS><vCred>1.00</vCred></ICMS90></ICMS>"},
        {C::cstICMSOutraUF,
         "<ICMS><ICMSOutraUF><CST>90</CST><vBCOutraUF>100.00</vBCOutraUF><pICMSOutraUF>12.00"
         "</pICMSOutraUF><vICMSOutraUF>12.00</vICMSOutraUF></ICMSOutraUF></ICMS>"},
        {C::cstICMSSN, "<ICMS><ICMSSN><CST>90</CST><indSN>1</indSN></ICMSSN></ICMS>"},
        {C::cstICMSPrevisto,
         "<ICMS><gICMSPrevistoPagtoAntecip><vICMSPrevisto>7.50</vICMSPrevisto>"
         "</gICMSPrevistoPagtoAntecip></ICMS>"},
        {C::cst10, "<ICMS></ICMS>"},
        {C::cstVazio, "<ICMS></ICMS>"},
    };
    for (const Caso& k : casos) {
        TCTe c;
        teste::PreencherCTe(c);
        TICMS& i = c.imp().ICMS();
        // Drops what the sample filled in, so that a fragment can contain nothing but the values
        // set below.
        i = TICMS();
        i.SituTrib = k.situacao;
        // The values are positional: CST, base, rate, tax. A base of 100 at 12 percent gives the
        // tax of 12.
        i.ICMS00() = {C::cst00, V("100"), V("12"), V("12")};
        // Both groups of a reduced base carry the same base, rate and tax.
        const auto reduzida = [](auto& g, C cst) {
            g.CST = cst;
            g.pRedBC = V("10");
            g.vBC = V("100");
            g.pICMS = V("12");
            g.vICMS = V("12");
        };
        reduzida(i.ICMS20(), C::cst20);
        // One group serves three situations, so its CST has to follow the case instead of being
        // fixed like those of the other groups.
        i.ICMS45().CST = k.situacao;
        i.ICMS60().CST = C::cst60;
        i.ICMS60().vBCSTRet = V("100");
        i.ICMS60().vICMSSTRet = V("12");
        i.ICMS60().pICMSSTRet = V("12");
        reduzida(i.ICMS90(), C::cst90);
        i.ICMS90().vCred = V("1");
        i.ICMSOutraUF().CST = C::cstICMSOutraUF;
        i.ICMSOutraUF().vBCOutraUF = V("100");
        i.ICMSOutraUF().pICMSOutraUF = V("12");
        i.ICMSOutraUF().vICMSOutraUF = V("12");
        i.ICMSSN().indSN = 1;
        // A plain double, unlike the values made with V, but it is still written with two
        // decimals, 7.5 becoming 7.50.
        i.gICMSPrevistoPagtoAntecip().vICMSPrevisto = 7.5;
        const QString xml = Escrever(c);
        EXPECT_TRUE(xml.contains(QString::fromUtf8(k.esperado))) << k.esperado;
        // An unnamed situation is not reported.
        for (const QString& a : Alertas())
            EXPECT_FALSE(a.contains("ICMS")) << a.toStdString();
    }
}

// The benefit code depends on the relieved value: cBenef alone leaves just the CST in ICMS45, and
// once vICMSDeson is 15.5 both are written, value first.
TEST_F(Conteudo, ReliefPairOnlyWithARelievedValueAndSimpleNationalByVersion) {
    TCTe c;
    teste::PreencherCTe(c);
    TICMS& i = c.imp().ICMS();
    i.SituTrib = C::cst41;
    i.ICMS45().CST = C::cst41;
    i.ICMS45().cBenef = "SP123456";
    EXPECT_TRUE(Escrever(c).contains("<ICMS45><CST>41</CST></ICMS45>"));
    i.ICMS45().vICMSDeson = 15.5;
    EXPECT_TRUE(
        Escrever(c).contains("<ICMS45><CST>41</CST><vICMSDeson>15.50</vICMSDeson><cBenef>"
                             "SP123456</cBenef></ICMS45>"));

    i.SituTrib = C::cstICMSSN;
    i.ICMSSN().indSN = 1;
    // The CST of ICMSSN starts with layout 3.00: version 2.0 writes only indSN, while 3.0 and 4.0
    // put CST 90 before it. The boundary value 3.0 itself belongs to the newer form.
    for (const double versao : {2.0, 3.0, 4.0}) {
        c.infCTe().versao = versao;
        const QString xml = Escrever(c);
        EXPECT_TRUE(xml.contains(versao < 3 ? "<ICMSSN><indSN>1</indSN></ICMSSN>"
                                            : "<ICMSSN><CST>90</CST><indSN>1</indSN></ICMSSN>"))
            << versao;
    }
}

// The share of the destination state can be written for two reasons: the operation calls for it,
// even if all its values are zero, or one of its values is filled.
TEST_F(Conteudo, DestinationStateShare) {
    TCTe c;
    teste::PreencherCTe(c);
    // A taker who does not pay ICMS is what calls for the group here, and it is written in full
    // with zeros and not skipped as empty.
    c.ide().indIEToma = dfe::TindIEDest::inNaoContribuinte;
    EXPECT_TRUE(Escrever(c).contains(
        "</vTotTrib><ICMSUFFim><vBCUFFim>0.00</vBCUFFim><pFCPUFFim>0.00</pFCPUFFim><pICMSUFFim>0.00"
        "</pICMSUFFim><pICMSInter>0.00</pICMSInter><vFCPUFFim>0.00</vFCPUFFim><vICMSUFFim>0.00"
        "</vICMSUFFim><vICMSUFIni>0.00</vICMSUFIni></ICMSUFFim><vTotDFe>"));
    // With the journey ending in SP the operation no longer calls for the group, and its zero
    // values do not bring it in.
    c.ide().UFFim = "SP";
    EXPECT_FALSE(Escrever(c).contains("<ICMSUFFim>"));
    // The filled tax alone brings the group back, although UFFim is still SP.
    c.imp().ICMSUFFim().vICMSUFFim = V("9");
    EXPECT_TRUE(Escrever(c).contains("<vICMSUFFim>9.00</vICMSUFFim>"));
}

// Two rules meet here. For passengers and excess baggage the kind of taker decides, and vINSS is
// written even at zero; for valuables the group appears only when some tax has a value.
TEST_F(Conteudo, FederalTaxesOfTheCTeOS) {
    struct Caso {
        TTipoServico servico;
        const char* documento;
        int cPais;
        const char* pis;
        const char* esperado;  // null: no group
    };
    // The 14-digit taker gets the group with a zero vINSS. The 11-digit one loses it when cPais is
    // 1058 and gets it again with 639, so the length of the document alone does not settle the
    // matter. For valuables a vPIS of 3 gives just vPIS, without a zero vINSS beside it.
    const Caso casos[] = {
        {TTipoServico::tsTranspPessoas, "46377222000129", 1058, "0",
         "<infTribFed><vINSS>0.00</vINSS></infTribFed>"},
        {TTipoServico::tsExcessoBagagem, "46377222000129", 1058, "0",
         "<infTribFed><vINSS>0.00</vINSS></infTribFed>"},
        {TTipoServico::tsTranspPessoas, "12345678909", 1058, "0", nullptr},
        {TTipoServico::tsTranspPessoas, "12345678909", 639, "0",
         "<infTribFed><vINSS>0.00</vINSS></infTribFed>"},
        {TTipoServico::tsTranspValores, "46377222000129", 1058, "0", nullptr},
        {TTipoServico::tsTranspValores, "46377222000129", 1058, "3",
         "<infTribFed><vPIS>3.00</vPIS></infTribFed>"},
    };
    for (const Caso& k : casos) {
        TCTe c;
        teste::PreencherCTeOS(c);
        c.ide().tpServ = k.servico;
        c.toma().CNPJCPF = k.documento;
        c.toma().enderToma().cPais = k.cPais;
        c.imp().infTribFed().vPIS = V(k.pis);
        const QString xml = Escrever(c);
        // A null expectation means the element must be absent altogether, so the opening tag is
        // searched for instead of a fragment.
        if (k.esperado)
            EXPECT_TRUE(xml.contains(QString::fromUtf8(k.esperado))) << k.documento;
        else
            EXPECT_FALSE(xml.contains("<infTribFed>")) << k.documento;
    }
    // Only the CT-e OS of 3.00 and 4.00 has the group.
    TCTe c;
    teste::PreencherCTe(c);
    c.imp().infTribFed().vPIS = V("1");
    EXPECT_FALSE(Escrever(c).contains("<infTribFed>"));
}

// The place of the IBS/CBS group depends on the model and the version: inside imp for a 4.00 CT-e,
// in the entries and the totals for the simplified one, and nowhere in 3.00.
TEST_F(Conteudo, IbsCbsAndDocumentTotalOnlyWhereTheLayoutHasThem) {
    TCTe c;
    teste::PreencherCTe(c);
    teste::IbsCbs(c.imp().IBSCBS());
    QString xml = Escrever(c);
    EXPECT_TRUE(xml.contains("</vTotTrib><IBSCBS><CST>000</CST><cClassTrib>000001</cClassTrib>"));
    EXPECT_TRUE(xml.contains("</IBSCBS><vTotDFe>1500.00</vTotDFe></imp>"));
    // Without a classification no group.
    c.imp().IBSCBS().cClassTrib.clear();
    EXPECT_FALSE(Escrever(c).contains("<IBSCBS>"));
    c.infCTe().versao = 3.0;
    // The classification was cleared just before, and that alone would suppress the group. Filling
    // it again makes version 3.0 the only possible cause of its absence.
    teste::IbsCbs(c.imp().IBSCBS());
    xml = Escrever(c);
    EXPECT_FALSE(xml.contains("<IBSCBS>"));
    EXPECT_FALSE(xml.contains("<vTotDFe>"));

    // The simplified CT-e: per entry and in the totals, never in imp.
    TCTe s;
    teste::PreencherCTeSimp(s);
    // Filling the group in imp must have no effect on a simplified CT-e: neither IBSCBS nor the
    // total IBSCBSTot may follow from it.
    teste::IbsCbs(s.imp().IBSCBS());
    xml = Escrever(s);
    EXPECT_TRUE(xml.contains("</ICMS></imp>"));
    EXPECT_FALSE(xml.contains("<IBSCBS>"));
    EXPECT_FALSE(xml.contains("<IBSCBSTot>"));
    EXPECT_TRUE(xml.contains("<vTRec>500.00</vTRec><vTotDFe>500.00</vTotDFe></total>"));
    // One classified entry is enough to bring in the total group, right after vTRec. The count of
    // one is exact because the searched tag ends in its bracket and so does not match IBSCBSTot.
    teste::IbsCbs(s.det().Items(1).IBSCBS());
    xml = Escrever(s);
    EXPECT_EQ(xml.count("<IBSCBS>"), 1);
    EXPECT_TRUE(xml.contains("<vTRec>500.00</vTRec><IBSCBSTot>"));
}

TEST_F(Conteudo, NormalContentByKindAndService) {
    struct Caso {
        TTipoCTe tipo;
        bool normal;
    };
    // Normal and substitute documents carry infCTeNorm, complement and annulment ones do not. The
    // substitute needs both, since infCteSub appears for that kind alone.
    for (const Caso& k :
         {Caso{TTipoCTe::tcNormal, true}, Caso{TTipoCTe::tcSubstituto, true},
          Caso{TTipoCTe::tcComplemento, false}, Caso{TTipoCTe::tcAnulacao, false}}) {
        TCTe c;
        teste::PreencherCTe(c);
        c.ide().tpCTe = k.tipo;
        const QString xml = Escrever(c);
        EXPECT_EQ(xml.contains("<infCTeNorm>"), k.normal);
        EXPECT_EQ(xml.contains("<infCteSub>"), k.tipo == TTipoCTe::tcSubstituto);
    }
    // For these two services the previous documents follow infCarga directly: infDoc is left out
    // although the sample has documents filled for it.
    for (const TTipoServico s : {TTipoServico::tsIntermediario, TTipoServico::tsMultimodal}) {
        TCTe c;
        teste::PreencherCTe(c);
        c.ide().tpServ = s;
        const QString xml = Escrever(c);
        EXPECT_TRUE(xml.contains("</infCarga><docAnt>"));
        EXPECT_FALSE(xml.contains("<infDoc>"));
    }
}

// The key of a referenced NF-e is tagged chave in the CT-e and chNFe in the simplified one. The
// rated quantity has three decimals in 4.00 and two in 3.00, so 1.500 becomes 1.50.
TEST_F(Conteudo, KeysAndRatedQuantitiesByModelAndVersion) {
    TCTe c;
    teste::PreencherCTe(c);
    QString xml = Escrever(c);
    EXPECT_TRUE(
        xml.contains("<infNFe><chave>35260211222333000181550010000000011123456780</chave>"));
    EXPECT_TRUE(xml.contains("<qtdRat>1.500</qtdRat>"));
    c.infCTe().versao = 3.0;
    xml = Escrever(c);
    EXPECT_TRUE(xml.contains("<qtdRat>1.50</qtdRat>"));
    EXPECT_TRUE(xml.contains("<qtdRat>1.00</qtdRat>"));

    TCTe s;
    teste::PreencherCTeSimp(s);
    EXPECT_TRUE(Escrever(s).contains(
        "<infNFe><chNFe>35260211222333000181550010000000011123456780</chNFe></infNFe>"));

    // A key that fails its check is written and reported.
    c.infCTeNorm().infDoc().infNFe().Items(0).chave =
        "35260211222333000181550010000000011123456781";
    Escrever(c);
    // The key differs from the one accepted above only in its last digit, the check digit, which
    // is 1 where the other 43 digits require 0.
    EXPECT_TRUE(TemAlerta("#298|chave|Chave de acesso das NF-e referenciadas|Conteúdo inválido"));
}

TEST_F(Conteudo, PreviousDocumentsAndTheirLimit) {
    TCTe c;
    teste::PreencherCTe(c);
    TEmiDocAntCollectionItem& e = c.infCTeNorm().docAnt().emiDocAnt().Items(0);
    // Each New appends an item and returns it, so this line adds one idDocAnt holding one paper
    // document. The electronic one below goes into an idDocAnt of its own.
    TIdDocAntPapCollectionItem& pap = e.idDocAnt().New().idDocAntPap().New();
    pap.tpDoc = TTipoDocumentoAnterior::daCTRC;
    pap.serie = "1";
    pap.nDoc = "55";
    pap.dEmi = Dia(2026, 2, 20);
    e.idDocAnt().New().idDocAntEle().New().chCTe = "35260246377222000129570010000000021123456783";
    const QString xml = Escrever(c);
    // One group from the sample and the two added here make three, over the limit of 2. The excess
    // group is still written and only the alert tells of it.
    EXPECT_EQ(xml.count("<idDocAnt>"), 3);
    EXPECT_TRUE(
        xml.contains("<idDocAnt><idDocAntPap><tpDoc>00</tpDoc><serie>1</serie><nDoc>55"
                     "</nDoc><dEmi>2026-02-20</dEmi></idDocAntPap></idDocAnt>"));
    EXPECT_TRUE(
        TemAlerta("#351|idDocAnt|Documentos de transporte anterior|" + kOcorrencias + "02"));
    // In 2.00 the electronic previous document's key is named chave.
    c.infCTe().versao = 2.0;
    // The two layouts read different fields, so the key is copied and not just expected under
    // another tag. The inner loop does nothing for the idDocAnt that holds only a paper document.
    for (int i = 0; i < e.idDocAnt().Count(); ++i)
        for (int j = 0; j < e.idDocAnt().Items(i).idDocAntEle().Count(); ++j) {
            TIdDocAntEleCollectionItem& ele = e.idDocAnt().Items(i).idDocAntEle().Items(j);
            ele.chave = ele.chCTe;
        }
    EXPECT_TRUE(Escrever(c).contains(
        "<idDocAntEle><chave>35260246377222000129570010000000011123456788</chave></idDocAntEle>"));
}

TEST_F(Conteudo, BillingAndSubstitution) {
    TCTe c;
    teste::PreencherCTe(c);
    // An empty invoice is skipped and the instalments then come first inside cobr. Once they are
    // cleared too, cobr itself must vanish and not stay as an empty element.
    c.infCTeNorm().cobr().fat() = TFat();
    QString xml = Escrever(c);
    EXPECT_TRUE(xml.contains("<cobr><dup><nDup>001</nDup>"));
    c.infCTeNorm().cobr().dup().Clear();
    EXPECT_FALSE(Escrever(c).contains("<cobr>"));

    c.ide().tpCTe = TTipoCTe::tcSubstituto;
    // The annulled reference and the taker's invoice are both filled from the start, so the
    // version alone picks between them: 4.0 writes neither, 3.0 prefers refCteAnu, and 2.0 writes
    // tomaICMS and leaves out refCteAnu and indAlteraToma.
    TInfCteSub& s = c.infCTeNorm().infCteSub();
    s.chCte = "35260211222333000181570010000000011123456781";
    s.indAlteraToma = dfe::TIndicador::tiSim;
    s.tomaICMS().refNFe = "35260211222333000181550010000000011123456780";
    s.refCteAnu = "35260211222333000181570010000000021123456786";
    struct Caso {
        double versao;
        const char* esperado;
    };
    const Caso casos[] = {
        {4.0,
         "<infCteSub><chCte>35260211222333000181570010000000011123456781</chCte>"
         "<indAlteraToma>1</indAlteraToma></infCteSub>"},
        {3.0,
         "<infCteSub><chCte>35260211222333000181570010000000011123456781</chCte><refCteAnu>"
         "35260211222333000181570010000000021123456786</refCteAnu><indAlteraToma>1"
         "</indAlteraToma></infCteSub>"},
        {2.0,
         "<infCteSub><chCte>35260211222333000181570010000000011123456781</chCte><tomaICMS>"
         "<refNFe>35260211222333000181550010000000011123456780</refNFe></tomaICMS>"
         "</infCteSub>"},
    };
    for (const Caso& k : casos) {
        c.infCTe().versao = k.versao;
        xml = Escrever(c);
        EXPECT_TRUE(xml.contains(QString::fromUtf8(k.esperado))) << k.versao;
    }
    // 3.00 without an annulled reference: the taker's ICMS document, here a paper invoice.
    c.infCTe().versao = 3.0;
    s.refCteAnu.clear();
    // Both higher choices have to be empty before the paper invoice can be reached: refCteAnu
    // would take the place of tomaICMS, and an electronic reference would fill it instead of
    // refNF.
    s.tomaICMS().refNFe.clear();
    TRefNF& nf = s.tomaICMS().refNF();
    nf.CNPJCPF = "46377222000129";
    nf.modelo = "01";
    nf.serie = 1;
    nf.nro = 77;
    nf.valor = V("100");
    nf.dEmi = Dia(2026, 2, 1);
    EXPECT_TRUE(Escrever(c).contains(
        "<tomaICMS><refNF><CNPJ>46377222000129</CNPJ><mod>01</mod><serie>1</serie><nro>77</nro>"
        "<valor>100.00</valor><dEmi>2026-02-01</dEmi></refNF></tomaICMS>"));
}

TEST_F(Conteudo, RoadModalByVersion) {
    TCTe c;
    teste::PreencherCTe(c);
    TRodo& r = c.infCTeNorm().rodo();
    r.RNTRC = "ISENTO";
    EXPECT_TRUE(Escrever(c).contains("<rodo><RNTRC>ISENTO</RNTRC><occ>"));

    c.infCTe().versao = 2.0;
    r.RNTRC = "12345678";
    r.dPrev = Dia(2026, 3, 6);
    TVeicCollectionItem& v = r.veic().New();
    v.RENAVAM = "123456789";
    v.placa = "ABC1234";
    v.tara = 5000;
    v.capKG = 20000;
    v.capM3 = 80;
    v.UF = "SP";
    TMotoCollectionItem& m = r.moto().New();
    m.xNome = "MOTORISTA";
    m.CPF = "12345678909";
    r.lacRodo().New().nLacre = "LAC1";
    QString xml = Escrever(c);
    EXPECT_TRUE(
        xml.contains("<rodo><RNTRC>12345678</RNTRC><dPrev>2026-03-06</dPrev><lota>0</lota>"
                     "<occ>"));
    // Vehicles and drivers were filled above but belong to a full load only, and lota is still 0.
    // The seals do not depend on it and are written either way.
    EXPECT_FALSE(xml.contains("<veic>"));
    EXPECT_FALSE(xml.contains("<moto>"));
    EXPECT_TRUE(xml.contains("</occ><lacRodo><nLacre>LAC1</nLacre></lacRodo></rodo>"));
    // The flag alone releases both groups, and they are not adjacent: vehicles come before the
    // seals and drivers after them. tpProp P and tpVeic 0 are defaults, since nothing here sets
    // them.
    r.lota = TLotacao::ltSim;
    xml = Escrever(c);
    EXPECT_TRUE(
        xml.contains("</occ><veic><RENAVAM>123456789</RENAVAM><placa>ABC1234</placa><tara>"
                     "5000</tara><capKG>20000</capKG><capM3>80</capM3><tpProp>P</tpProp>"
                     "<tpVeic>0</tpVeic>"));
    EXPECT_TRUE(
        xml.contains("</lacRodo><moto><xNome>MOTORISTA</xNome><CPF>12345678909</CPF></moto>"
                     "</rodo>"));
}

TEST_F(Conteudo, RoadModalOfTheCTeOS) {
    TCTe c;
    teste::PreencherCTeOS(c);
    TRodoOS& r = c.infCTeNorm().rodoOS();
    // With TAF empty the state registration opens the group in its place.
    r.TAF.clear();
    r.NroRegEstadual = "1234567890123456789012345";
    // A plate of one space counts as empty, so no vehicle group stands between the registration
    // and the charter data.
    r.veic().placa = " ";
    r.infFretamento().tpFretamento = TtpFretamento::tpContinuo;
    const QString xml = Escrever(c);
    EXPECT_TRUE(
        xml.contains("<rodoOS><NroRegEstadual>1234567890123456789012345</NroRegEstadual>"
                     "<infFretamento><tpFretamento>2</tpFretamento></infFretamento>"
                     "</rodoOS>"));
    // Valuables and other modes of a CT-e OS have no modal group.
    c.ide().tpServ = TTipoServico::tsTranspValores;
    EXPECT_FALSE(Escrever(c).contains("<infModal"));
    // The service goes back to passengers so that the air mode is the only reason left for the
    // group to be absent.
    c.ide().tpServ = TTipoServico::tsTranspPessoas;
    c.ide().modal = dfe::TModal::mdAereo;
    EXPECT_FALSE(Escrever(c).contains("<infModal"));
}

// Version 3.0 puts natCarga before tarifa and writes no cIMP. Version 2.0 reverses the two and
// ends natCarga with cIMP, so the same data must be placed differently and not merely filtered.
TEST_F(Conteudo, AirRailAndMultimodalByVersionAndOptions) {
    TCTe c;
    teste::PreencherCTeModal(c, dfe::TModal::mdAereo);
    c.infCTe().versao = 3.0;
    EXPECT_TRUE(
        Escrever(c).contains("</dPrevAereo><natCarga><xDime>0100X0200X0300</xDime>"
                             "<cInfManu>01</cInfManu></natCarga><tarifa>"));
    c.infCTe().versao = 2.0;
    EXPECT_TRUE(
        Escrever(c).contains("</dPrevAereo><tarifa><CL>G</CL><cTar>1234</cTar><vTar>"
                             "1500.00</vTar></tarifa><natCarga><xDime>0100X0200X0300"
                             "</xDime><cInfManu>01</cInfManu><cIMP>ABC</cIMP></natCarga>"
                             "</aereo>"));

    TCTe f;
    teste::PreencherCTeModal(f, dfe::TModal::mdFerroviario);
    // With its own traffic the railway group shrinks to tpTraf and fluxo.
    f.infCTeNorm().ferrov().tpTraf = TTipoTrafego::ttProprio;
    EXPECT_TRUE(Escrever(f).contains("<ferrov><tpTraf>0</tpTraf><fluxo>FLX1</fluxo></ferrov>"));

    TCTe m;
    teste::PreencherCTeModal(m, dfe::TModal::mdMultimodal);
    // A blank insurer removes the whole insurance part, and nothing follows indNegociavel.
    m.infCTeNorm().multimodal().xSeg = " ";
    EXPECT_TRUE(Escrever(m).contains(
        "<multimodal><COTM>COTM123</COTM><indNegociavel>1</indNegociavel></multimodal>"));
}

TEST_F(Conteudo, SimplifiedEntriesAreNumberedInOrder) {
    TCTe s;
    teste::PreencherCTeSimp(s);
    TdetCollectionItem& d3 = s.det().New();
    d3.cMunIni = 3550308;
    d3.xMunIni = "SAO PAULO";
    d3.cMunFim = 3304557;
    d3.xMunFim = "RIO DE JANEIRO";
    const QString xml = Escrever(s);
    const QRegularExpression item(QStringLiteral("<det nItem=\"(\\d+)\">"));
    QStringList numeros;
    // Collects every nItem in document order, so that a gap, a repeat or a wrong order fails the
    // comparison. The sample's two entries are followed by the one added above, which has no
    // number of its own set.
    for (auto it = item.globalMatch(xml); it.hasNext();)
        numeros << it.next().captured(1);
    EXPECT_EQ(numeros, QStringList({"1", "2", "3"}));
}

TEST_F(Conteudo, ComplementAndAnnulmentReferences) {
    TCTe c;
    teste::PreencherCTe(c);
    c.ide().tpCTe = TTipoCTe::tcComplemento;
    // Eleven references, one over the limit of 10: all eleven are written and the excess is
    // reported.
    for (int i = 0; i < 11; ++i)
        c.infCteComp10().New().chCTe = "35260211222333000181570010000000011123456781";
    QString xml = Escrever(c);
    EXPECT_EQ(xml.count("<infCteComp><chCTe>35260211222333000181570010000000011123456781</chCTe>"
                        "</infCteComp>"),
              11);
    EXPECT_TRUE(TemAlerta("#382|infCteComp||" + kOcorrencias + "10"));
    c.infCTe().versao = 3.0;
    // Version 3.0 takes its single reference from infCteComp and ignores the eleven in
    // infCteComp10, hence the count of one. The CTe prefix is stripped, leaving the 44 digits.
    c.infCteComp().chave = "CTe35260211222333000181570010000000011123456781";
    xml = Escrever(c);
    EXPECT_EQ(xml.count("<infCteComp>"), 1);
    EXPECT_TRUE(xml.contains(
        "<infCteComp><chCTe>35260211222333000181570010000000011123456781</chCTe></infCteComp>"));
    c.infCTe().versao = 2.0;
    EXPECT_TRUE(Escrever(c).contains(
        "<infCteComp><chave>35260211222333000181570010000000011123456781</chave></infCteComp>"));

    // The annulment exists in 3.00 but not in 4.00, where the same filled fields produce nothing.
    // The child tag is spelled chCte although the field is chCTe.
    c.ide().tpCTe = TTipoCTe::tcAnulacao;
    c.infCteAnu().chCTe = "35260211222333000181570010000000011123456781";
    c.infCteAnu().dEmi = Dia(2026, 3, 1);
    c.infCTe().versao = 3.0;
    EXPECT_TRUE(Escrever(c).contains(
        "<infCteAnu><chCte>35260211222333000181570010000000011123456781</chCte><dEmi>2026-03-01"
        "</dEmi></infCteAnu>"));
    c.infCTe().versao = 4.0;
    EXPECT_FALSE(Escrever(c).contains("<infCteAnu>"));
}

TEST_F(Conteudo, TechnicalResponsibleWithAndWithoutItsSecurityCode) {
    TCTe c;
    teste::PreencherCTe(c);
    const QString csrt = QStringLiteral("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO");
    QString xml = Escrever(c, [&](TCTeXmlWriter& w) {
        w.IdCSRT = 1;
        w.CSRT = csrt;
    });
    // The hash depends on the access key, which the writer has only after writing, so it is
    // computed here and not before Escrever. Its 28 characters are the Base64 length of a 20-byte
    // digest.
    const QString hash = dfe::util::CalcularHashCSRT(csrt, writer_->ChaveCTe);
    ASSERT_EQ(hash.size(), 28);
    EXPECT_TRUE(xml.contains("<fone>1133334444</fone><idCSRT>001</idCSRT><hashCSRT>" + hash +
                             "</hashCSRT></infRespTec>"));
    // The code itself must never reach the XML, only its hash.
    EXPECT_FALSE(xml.contains(csrt));
    // Without IdCSRT the code has no effect: neither the id nor the hash is written, and the group
    // closes after the phone.
    xml = Escrever(c, [&](TCTeXmlWriter& w) { w.CSRT = csrt; });
    EXPECT_TRUE(xml.contains("<fone>1133334444</fone></infRespTec>"));
    // The 2.00 layout has no technical responsible; the authorised downloaders keep their limit.
    for (int i = 0; i < 9; ++i)
        c.autXML().New().CNPJCPF = "46377222000129";
    c.infCTe().versao = 2.0;
    xml = Escrever(c);
    EXPECT_FALSE(xml.contains("<infRespTec>"));
    // The nine added here and the two of the sample make 11, one over the limit of 10, and all of
    // them are written.
    EXPECT_EQ(xml.count("<autXML>"), 11);
    EXPECT_TRUE(TemAlerta("F01|autXML||" + kOcorrencias + "10"));
}

// Emptying the street drops destino as a whole, whereas a municipality code of 0 in origem is
// padded to seven zeros, written and reported.
TEST_F(Conteudo, GtveOriginAndDestination) {
    TCTe g;
    teste::PreencherGTVe(g);
    g.destino().xLgr.clear();
    g.origem().cMun = 0;
    const QString xml = Escrever(g);
    EXPECT_FALSE(xml.contains("<destino>"));
    EXPECT_TRUE(
        xml.contains("<origem><xLgr>RUA DO BANCO</xLgr><nro>1</nro><xBairro>CENTRO"
                     "</xBairro><cMun>0000000</cMun>"));
    EXPECT_TRUE(TemAlerta("C09|cMun|Código IBGE do município|Conteúdo inválido"));
}

}  // namespace
}  // namespace transport::cte
