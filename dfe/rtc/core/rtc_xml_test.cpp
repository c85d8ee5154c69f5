/*
 * Checks that the tax groups survive a trip from object to XML text and back, and that the writer
 * puts tags, decimals and optional groups where the layout wants them. Most tests fill a
 * structure, let an Escritor build the node and compare either its text or the structure a Leitor
 * reads from it. IdaEVolta joins the two halves by serializing and parsing again, so a comparison
 * covers the text and not just the node tree. The remaining tests feed hand-written XML to the
 * reader to pin when it raises and when it leaves a field alone.
 */
#include <gtest/gtest.h>

#include <functional>

#include "dfe/base/core/dfe_exception.h"
#include "dfe/rtc/core/rtc_xml_reader.h"
#include "dfe/rtc/core/rtc_xml_writer.h"
#include "dfe/rtc/core/testing/casos_rtc.h"
#include "platform/base/date_time.h"

namespace dfe {
namespace {

using platform::base::Currency;

using testing::C;
using testing::Caso;
using testing::Dia;
using testing::ValoresPlenos;

// The tests call the group methods one by one, so the whole-document entry point has nothing to do
// and just reports success. The same holds for Leitor.
class Escritor : public TDFeRTCXmlWriter {
public:
    bool GerarXml() override { return true; }
};

class Leitor : public TDFeRTCXmlReader {
public:
    bool LerXml() override { return true; }
};

// Writes the node, parses its text again and hands the root to the reader.
template <typename G, typename F>
G IdaEVolta(std::unique_ptr<TFxXmlNode> no, F ler) {
    G lido;
    // A null node means the writer left the group out; the result is then a default G. A test that
    // must tell "absent" from "empty" has to check the node before calling this.
    if (!no)
        return lido;
    // The document stays alive until the read is over, because the reader walks nodes reached
    // through doc.Root(). The result is filled separately and returned by value.
    TFxXmlDocument doc;
    doc.LoadFromXml(no->OuterXml());
    Leitor leitor;
    ler(leitor, doc.Root(), lido);
    return lido;
}

class IBSCBSIdaEVolta : public ::testing::TestWithParam<Caso> {};

TEST_P(IBSCBSIdaEVolta, WhatIsWrittenReadsBackTheSame) {
    const Caso& caso = GetParam();
    TIBSCBS original;
    // Set before the case fills the item, so a case may replace the code. Without any code
    // Gerar_IBSCBS would return null.
    original.cClassTrib = QStringLiteral("000001");
    caso.preencher(original);
    Escritor w;
    w.ModelosDFe = caso.modelo;
    w.GerargIBSSN = w.GerargCBSSN = caso.simplesNacional;
    // Gerar_IBSCBS takes a non-const reference and may fill xDecPag, so it works on a copy. The
    // comparison below uses that copy as it stands after writing.
    TIBSCBS copia = original;
    auto no = w.Gerar_IBSCBS(copia);
    // IdaEVolta would turn a null node into a default item, so the test stops here if nothing was
    // written.
    ASSERT_TRUE(no);
    const TIBSCBS lido = IdaEVolta<TIBSCBS>(
        std::move(no), [](Leitor& l, const TFxXmlNode* n, TIBSCBS& g) { l.Ler_IBSCBS(n, g); });
    EXPECT_TRUE(lido == copia) << caso.nome;
    // Nothing of what the writer left out is invented by the reader.
    EXPECT_EQ(lido.gIBSCBSMono.Vazio(), copia.gIBSCBSMono.Vazio());
}

INSTANTIATE_TEST_SUITE_P(PorCST, IBSCBSIdaEVolta, ::testing::ValuesIn(testing::CasosIBSCBS()),
                         [](const ::testing::TestParamInfo<Caso>& i) {
                             // The case name becomes part of the test name, so googletest needs it
                             // to be unique and made of letters, digits and underscores.
                             return std::string(i.param.nome);
                         });

TEST(RTCXmlWriter, NFe000WritesTheGroupsInLayoutOrder) {
    TIBSCBS g;
    g.CST = TCSTIBSCBS::cst000;
    g.cClassTrib = QStringLiteral("000001");
    g.gIBSCBS.vBC = C("100");
    g.gIBSCBS.gIBSUF.pIBSUF = C("0,1");
    g.gIBSCBS.gIBSUF.vIBSUF = C("0,1");
    g.gIBSCBS.vIBS = C("0,1");
    g.gIBSCBS.gCBS.pCBS = C("0,9");
    g.gIBSCBS.gCBS.vCBS = C("0,9");
    Escritor w;
    // gIBSMun was not filled, yet its rate and value appear as 0.0000 and 0.00 because both are
    // required fields. Rates carry four decimals and amounts two, so 0,1 is written as 0.1000 in
    // pIBSUF and as 0.10 in vIBSUF. Groups such as gDif and gRed stay out at zero.
    EXPECT_EQ(w.Gerar_IBSCBS(g)->OuterXml(),
              QStringLiteral("<IBSCBS><CST>000</CST><cClassTrib>000001</cClassTrib><gIBSCBS>"
                             "<vBC>100.00</vBC><gIBSUF><pIBSUF>0.1000</pIBSUF><vIBSUF>0.10</vIBSUF>"
                             "</gIBSUF><gIBSMun><pIBSMun>0.0000</pIBSMun><vIBSMun>0.00</vIBSMun>"
                             "</gIBSMun><vIBS>0.10</vIBS><gCBS><pCBS>0.9000</pCBS><vCBS>0.90"
                             "</vCBS></gCBS></gIBSCBS></IBSCBS>"));
}

TEST(RTCXmlWriter, WithoutCSTNothingIsWrittenNotEvenTheTotals) {
    Escritor w;
    TIBSCBS g;
    g.cClassTrib = QStringLiteral("000001");
    // The class code alone is not enough. Gerar_IBSCBS returns before it sets the flag that
    // records a written item, and the totals of the same writer then come back null.
    EXPECT_FALSE(w.Gerar_IBSCBS(g));
    EXPECT_FALSE(w.Gerar_IBSCBSTot(TIBSCBSTot{}));
}

TEST(RTCXmlWriter, CredPresDeclarationIsFilledAndTotalsRoundTrip) {
    Escritor w;
    w.NrOcorrgIBSTot = 1;
    w.NrOcorrgMonoTot = 2;
    w.GerargIBSSN = true;
    TIBSCBS item;
    item.CST = TCSTIBSCBS::cst000;
    item.cClassTrib = QStringLiteral("000001");
    item.gCredPresOper.cCredPres = TcCredPres::cp03;
    // The rate is 1, the normal credit 7 and the suspended credit 5. The suspended one is above
    // zero, so it is written in place of the normal one, which the checks below confirm.
    // gIBSCredPres keeps a zero rate and is left out.
    item.gCredPresOper.gCBSCredPres = {{}, C("1"), C("7"), C("5")};
    const QString xml = w.Gerar_IBSCBS(item)->OuterXml();
    EXPECT_EQ(item.gCredPresOper.xDecPag, TDFeRTCXmlWriter::DeclaracaoCreditoPresumido());
    // The line above compares the text with its own source, so the length is what reveals an
    // accidental change of wording.
    EXPECT_EQ(item.gCredPresOper.xDecPag.size(), 529);
    EXPECT_TRUE(xml.contains(QStringLiteral("<vCredPresCondSus>5.00</vCredPresCondSus>")));
    // Kept in the group, but the NF-e layout in force has no element for it.
    EXPECT_FALSE(xml.contains(QStringLiteral("xDecPag")));
    EXPECT_FALSE(xml.contains(QStringLiteral("<vCredPres>")));

    TIBSCBSTot tot;
    tot.vBCIBSCBS = C("1000");
    tot.gCBS.vCBS = C("9");
    tot.gMono.vIBSMono = C("1");  // counter 2: never written
    tot.gEstornoCred.vIBSEstCred = C("2");
    auto no = w.Gerar_IBSCBSTot(tot);
    ASSERT_TRUE(no);
    const QString t = no->OuterXml();
    EXPECT_TRUE(t.contains(QStringLiteral("<gIBS><gIBSUF><vDif>0.00</vDif>")));  // counter 1
    EXPECT_FALSE(t.contains(QStringLiteral("gMono")));
    EXPECT_TRUE(t.endsWith(QStringLiteral("</gEstornoCred></IBSCBSTot>")));
    const TIBSCBSTot lido = IdaEVolta<TIBSCBSTot>(
        std::move(no),
        [](Leitor& l, const TFxXmlNode* n, TIBSCBSTot& g) { l.Ler_IBSCBSTot(n, g); });
    TIBSCBSTot esperado = tot;
    // gMono was filled but not written, so the reader cannot return it. The expected object drops
    // it before the comparison.
    esperado.gMono = TgMono{};
    EXPECT_TRUE(lido == esperado);
}

// Groups and fields the NF-e package in force (PL_010b) has no place for are not written,
// whatever the model holds; the single-phase ad valorem groups are reported.
TEST(RTCXmlWriter, WhatTheNFeLayoutInForceLacksIsNotWritten) {
    Escritor w;
    // Both Simples Nacional switches are on and gTribSN is filled below, so its absence from the
    // XML comes from the model and not from a switch.
    w.GerargIBSSN = w.GerargCBSSN = true;
    TIBSCBS g;
    g.CST = TCSTIBSCBS::cst000;
    g.cClassTrib = QStringLiteral("000001");
    ValoresPlenos(g.gIBSCBS, TModelosDFe::mdfCTe);  // with pDevTrib
    g.gIBSCBS.gRedBC.vRedBCIBS = C("1");
    g.gIBSCBS.gCBS.indTransicao408 = TIndicadorEx::tieSim;
    g.gIBSCBS.gCBS.gALCZFMCBS.pAliqEfetRegCBS = C("0,9");
    g.gTribSN.gIBSSN = {{}, C("0,5"), C("5")};
    g.gEstornoCred = {{}, C("3"), C("4"), Dia(2026, 1, 15)};
    const QString xml = w.Gerar_IBSCBS(g)->OuterXml();
    for (const char* nome :
         {"gRedBC", "pDevTrib", "indTransicao408", "gALCZFMCBS", "gTribSN", "dPerda"})
        EXPECT_FALSE(xml.contains(QString::fromLatin1(nome))) << nome;
    EXPECT_TRUE(xml.contains(QStringLiteral("<gDevTrib><vDevTrib>0.02</vDevTrib></gDevTrib>")));
    EXPECT_TRUE(
        xml.contains(QStringLiteral("<gEstornoCred><vIBSEstCred>3.00</vIBSEstCred>"
                                    "<vCBSEstCred>4.00</vCBSEstCred></gEstornoCred>")));

    TIBSCBS t;
    // CST 800 is what selects gTransfCred for the NF-e. The period is filled, so its absence from
    // the text shows that the writer skips it.
    t.CST = TCSTIBSCBS::cst800;
    t.cClassTrib = QStringLiteral("000001");
    t.gTransfCred = {{}, C("1"), C("2"), Dia(2026, 3, 1)};
    EXPECT_FALSE(w.Gerar_IBSCBS(t)->OuterXml().contains(QStringLiteral("competApur")));

    TIBSCBS m;
    m.CST = TCSTIBSCBS::cst620;
    m.cClassTrib = QStringLiteral("000001");
    // Only an ad valorem base is filled, so none of the four ad rem subgroups qualifies. The whole
    // gIBSCBSMono is omitted, and one alert is left as the trace of the dropped value.
    m.gIBSCBSMono.gIBSMonoAdValorem.gMonoPadrao.vBCMono = C("200");
    EXPECT_FALSE(w.Gerar_IBSCBS(m)->OuterXml().contains(QStringLiteral("gIBSCBSMono")));
    EXPECT_EQ(w.ListaDeAlertas().filter(QStringLiteral("sem lugar no leiaute")).size(), 1);
}

TEST(RTCXmlWriter, GovernmentPurchaseAndPaymentsRoundTrip) {
    Escritor w;
    TgCompraGov gov;
    gov.tpEnteGov = TtpEnteGov::tcgMunicipios;
    gov.pRedutor = C("10");
    gov.tpOperGov = TtpOperGov::togFornecimento;
    gov.refDFeAnt.New().refDFeChave =
        QStringLiteral("35250311222333000181550010000000101000000107");
    // The earlier-document keys travel in the layouts that have them (not the NF-e's).
    EXPECT_FALSE(w.Gerar_gCompraGov(gov)->OuterXml().contains(QStringLiteral("refDFeAnt")));
    // A second writer set to another model is needed, since the NF-e text just checked drops the
    // references and could not read back equal.
    Escritor nf3e;
    nf3e.ModelosDFe = TModelosDFe::mdfNF3e;
    const TgCompraGov govLido = IdaEVolta<TgCompraGov>(
        nf3e.Gerar_gCompraGov(gov),
        [](Leitor& l, const TFxXmlNode* n, TgCompraGov& g) { l.Ler_gCompraGov(n, g); });
    EXPECT_TRUE(govLido == gov);

    TpgtoVinc pg;
    auto& p = pg.pgto.New();
    p.nPag = 1;
    p.idTransacao = QStringLiteral("TX1");
    p.tpMeioPgto = QStringLiteral("17");
    // Given with punctuation and expected back as bare digits, so this payment is compared field
    // by field and not as a whole object.
    p.CNPJReceb = QStringLiteral("11.222.333/0001-81");
    p.CNPJBasePSP = QStringLiteral("12345678");
    const TpgtoVinc pgLido = IdaEVolta<TpgtoVinc>(
        w.Gerar_pgtoVinc(pg, QStringLiteral("gPgtoVinc"), QStringLiteral("gPgto")),
        [](Leitor& l, const TFxXmlNode* n, TpgtoVinc& g) { l.Ler_pgtoVinc(n, g); });
    ASSERT_EQ(pgLido.pgto.Count(), 1);
    EXPECT_EQ(pgLido.pgto[0].CNPJReceb, QStringLiteral("11222333000181"));
    EXPECT_EQ(pgLido.pgto[0].idTransacao, QStringLiteral("TX1"));
    EXPECT_EQ(pgLido.pgto[0].nPag, 1);

    TgPagAntecipado ant;
    // One reference more than the limit of 99. The writer still emits all 100 and adds a single
    // alert: the limit is reported, not enforced by cutting the list.
    for (int i = 0; i < 100; ++i)
        ant.refNFe.New().refDFEChave =
            QStringLiteral("35250311222333000181550010000000101000000107");
    auto noAnt = w.Gerar_gPagAntecipadoIde(ant);
    EXPECT_EQ(noAnt->Childrens().Count(), 100);
    EXPECT_EQ(w.ListaDeAlertas().filter(QStringLiteral("Máximo 99")).size(), 1);
}

TEST(RTCXmlReader, UnknownCodeAndBadPeriodRaise) {
    Leitor l;
    TFxXmlDocument doc;
    // 999 is not a known CST, so the reader raises and does not fall back to the empty value.
    doc.LoadFromXml(
        QStringLiteral("<IBSCBS><CST>999</CST><cClassTrib>000001</cClassTrib></IBSCBS>"));
    TIBSCBS g;
    EXPECT_THROW(l.Ler_IBSCBS(doc.Root(), g), EFxException);

    TFxXmlDocument semPeriodo;
    semPeriodo.LoadFromXml(QStringLiteral("<gTransfCred><vIBS>1.00</vIBS></gTransfCred>"));
    TIBSCBS t;
    t.CST = TCSTIBSCBS::cst800;
    // A value set beforehand tells "left alone" from "reset to the zero date", which a fresh
    // object could not show.
    t.gTransfCred.competApur = Dia(2025, 1, 1);
    TFxXmlDocument item;
    item.LoadFromXml(
        QStringLiteral("<IBSCBS><CST>800</CST><cClassTrib>000001</cClassTrib>"
                       "<gTransfCred><vIBS>1.00</vIBS></gTransfCred></IBSCBS>"));
    l.Ler_IBSCBS(item.Root(), t);
    EXPECT_EQ(t.gTransfCred.competApur, Dia(2025, 1, 1));  // absent period left as it was

    TFxXmlDocument ajuste;
    ajuste.LoadFromXml(
        QStringLiteral("<IBSCBS><CST>811</CST><cClassTrib>000001</cClassTrib>"
                       "<gAjusteCompet><vIBS>1.00</vIBS></gAjusteCompet></IBSCBS>"));
    TIBSCBS a;
    // The same missing period raises here, unlike in gTransfCred, because this group requires it.
    EXPECT_THROW(l.Ler_IBSCBS(ajuste.Root(), a), EFxException);
}

// The groups written from a table of what differs between IBS of the state, IBS of the
// municipality and CBS, or between the retention groups: every tag, in order, with its decimals.
class EscritorGrupos : public Escritor {
public:
    using TDFeRTCXmlWriter::Gerar_gIBSCBSMono;
    using TDFeRTCXmlWriter::Gerar_gTribRegular;
};

TEST(RTCXmlWriterTabelas, RegularTaxationAndRetentionGroupsKeepTheirTagsAndOrder) {
    EscritorGrupos w;
    w.ModelosDFe = TModelosDFe::mdfNFe;
    // Six different numbers in field order, so two swapped fields would change the text: 1 and 2
    // belong to the state, 3 and 4 to the municipality, 5 and 6 to CBS.
    const TgTribRegular r = {
        {}, TCSTIBSCBS::cst000, "000001", C("1"), C("2"), C("3"), C("4"), C("5"), C("6")};
    EXPECT_EQ(
        w.Gerar_gTribRegular(r)->OuterXml(),
        QStringLiteral("<gTribRegular><CSTReg>000</CSTReg><cClassTribReg>000001</cClassTribReg>"
                       "<pAliqEfetRegIBSUF>1.0000</pAliqEfetRegIBSUF>"
                       "<vTribRegIBSUF>2.00</vTribRegIBSUF>"
                       "<pAliqEfetRegIBSMun>3.0000</pAliqEfetRegIBSMun>"
                       "<vTribRegIBSMun>4.00</vTribRegIBSMun>"
                       "<pAliqEfetRegCBS>5.0000</pAliqEfetRegCBS>"
                       "<vTribRegCBS>6.00</vTribRegCBS></gTribRegular>"));

    TgIBSCBSMono m;
    m.gIBSMonoAdRem.gMonoReten = {{}, C("1"), C("2"), C("3")};
    // The CBS quantity is left at zero. The group has a single quantity element, which takes the 1
    // of the IBS side, while 4 and 5 fill the CBS rate and value.
    m.gCBSMonoAdRem.gMonoReten = {{}, {}, C("4"), C("5")};
    m.gIBSMonoAdRem.gMonoRet = {{}, C("6"), C("7"), C("8")};
    m.gCBSMonoAdRem.gMonoRet = {{}, C("9"), C("10")};
    m.vTotIBSMonoItem = C("11");
    m.vTotCBSMonoItem = C("12");
    // gMonoPadrao and gMonoDif are absent because their quantities and rates are zero. The totals
    // 11 and 12 are copied from the item: the CBS values above are 5 and 10, so 12 is not a sum.
    EXPECT_EQ(w.Gerar_gIBSCBSMono(m)->OuterXml(),
              QStringLiteral("<gIBSCBSMono><gMonoReten><qBCMonoReten>1.0000</qBCMonoReten>"
                             "<adRemIBSReten>2.0000</adRemIBSReten>"
                             "<vIBSMonoReten>3.00</vIBSMonoReten>"
                             "<adRemCBSReten>4.0000</adRemCBSReten>"
                             "<vCBSMonoReten>5.00</vCBSMonoReten></gMonoReten>"
                             "<gMonoRet><qBCMonoRet>6.0000</qBCMonoRet>"
                             "<adRemIBSRet>7.0000</adRemIBSRet><vIBSMonoRet>8.00</vIBSMonoRet>"
                             "<adRemCBSRet>9.0000</adRemCBSRet><vCBSMonoRet>10.00</vCBSMonoRet>"
                             "</gMonoRet><vTotIBSMonoItem>11.00</vTotIBSMonoItem>"
                             "<vTotCBSMonoItem>12.00</vTotCBSMonoItem></gIBSCBSMono>"));
}

}  // namespace
}  // namespace dfe
