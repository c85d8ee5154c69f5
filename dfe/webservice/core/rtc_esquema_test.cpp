// The IBS/CBS groups the writer makes, inside a signed NF-e (or NFC-e) item, against the newest
// official package (PL_010b): the schema is what the authority validates.

#include <gtest/gtest.h>

#include "bo_caminhos.h"

#include "dfe/rtc/core/rtc_xml_writer.h"
#include "dfe/rtc/core/testing/casos_rtc.h"
#include "dfe/security/core/dfe_ssl.h"
#include "dfe/security/core/testing/certificados_teste.h"
#include "dfe/security/core/testing/nfe_exemplo.h"

namespace dfe {
namespace {

using testing::C;
using testing::Caso;

// The tests call the group builders one by one, so the whole-document entry point only has to be
// overridden with a plain success.
class Escritor : public TDFeRTCXmlWriter {
public:
    bool GerarXml() override { return true; }
};

// Built on first use and then shared by the tests of this program, so its certificates stay in
// existence between them.
testing::FabricaCertificados& Fabrica() {
    static testing::FabricaCertificados f;
    return f;
}

// Each test gets its own fixture object and so its own ssl_, configured in SetUp. The TEST_F tests
// here must not call GetParam(), which has a value only inside a TEST_P.
class RTCEsquema : public ::testing::TestWithParam<Caso> {
protected:
    void SetUp() override {
        ssl_.SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
        ssl_.SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
        // Generated once and reused, as only the first SetUp runs the initialiser. The password
        // passed here must match the one given to SetSenha below.
        static const QByteArray pfx = Fabrica().Gerar({}, "1234").pfx;
        ssl_.SetDadosPFX(pfx);
        ssl_.SetSenha("1234");
    }
    // The item's group after COFINS and the totals after ICMSTot of the example NF-e, signed
    // and validated; the refusal comes back as the failure message.
    ::testing::AssertionResult Valida(const QString& grupoItem, const QString& grupoTotal,
                                      bool nfce, const QString& grupoIde = QString(),
                                      const QString& grupoDet = QString()) {
        QString xml = testing::NFeExemplo();
        // Each group is inserted just before a closing tag and so becomes the last child of that
        // element; an empty group leaves the text unchanged. The replacement acts on every
        // occurrence, so an example with several items would get the group in each of them.
        xml.replace(QStringLiteral("</ide>"), grupoIde + QStringLiteral("</ide>"));
        xml.replace(QStringLiteral("</imposto>"), grupoItem + QStringLiteral("</imposto>"));
        xml.replace(QStringLiteral("</det>"), grupoDet + QStringLiteral("</det>"));
        xml.replace(QStringLiteral("</ICMSTot>"), QStringLiteral("</ICMSTot>") + grupoTotal);
        if (nfce)
            xml.replace(QStringLiteral("<mod>55</mod>"), QStringLiteral("<mod>65</mod>"));
        // Signing follows all the edits, the change of model included, because the signature's
        // digest covers the content of infNFe and a later change would no longer match it.
        const QString assinado = ssl_.Assinar(xml, QStringLiteral("NFe"), QStringLiteral("infNFe"));
        QString erro;
        if (ssl_.Validar(
                assinado,
                bo_caminhos::DFE_SCHEMAS_DIR() + QStringLiteral("/NFe-PL010b/nfe_v4.00.xsd"), erro))
            return ::testing::AssertionSuccess();
        // The message shows the item and total groups only; the ide and det groups have to be
        // looked up in the test when they are the cause.
        return ::testing::AssertionFailure() << erro.toStdString() << "\n"
                                             << grupoItem.toStdString() << "\n"
                                             << grupoTotal.toStdString();
    }
    TDFeSSL ssl_;
};

// Runs once for each case that CasosNFe() lets through. The case fills the group and picks the
// model and the Simples Nacional switches, while the class code and the totals stay the same for
// all.
TEST_P(RTCEsquema, ItemGroupValidatesAgainstTheNewestPackage) {
    const Caso& caso = GetParam();
    TIBSCBS g;
    g.cClassTrib = QStringLiteral("000001");
    caso.preencher(g);
    Escritor w;
    w.ModelosDFe = caso.modelo;
    w.GerargIBSSN = w.GerargCBSSN = caso.simplesNacional;
    auto item = w.Gerar_IBSCBS(g);
    // A fatal assertion, because the node is dereferenced below; the total may be null instead,
    // and then an empty text is inserted.
    ASSERT_TRUE(item);
    TIBSCBSTot tot;
    tot.vBCIBSCBS = C("100");
    tot.gIBS.vIBS = C("0,1");
    tot.gCBS.vCBS = C("0,9");
    auto total = w.Gerar_IBSCBSTot(tot);
    EXPECT_TRUE(Valida(item->OuterXml(), total ? total->OuterXml() : QString(),
                       caso.modelo == TModelosDFe::mdfNFCe));
}

// The totals with every group they may carry (IBS, CBS, single phase, credit reversal).
TEST_F(RTCEsquema, TotalsWithEveryGroupValidate) {
    Escritor w;
    // Set by hand before the totals are built, since this test generates a single item and no
    // whole document.
    w.NrOcorrgIBSTot = w.NrOcorrgCBSTot = w.NrOcorrgMonoTot = 1;
    TIBSCBS g;
    g.cClassTrib = QStringLiteral("000001");
    testing::CasosIBSCBS().front().preencher(g);
    auto item = w.Gerar_IBSCBS(g);
    ASSERT_TRUE(item);
    TIBSCBSTot tot;
    tot.vBCIBSCBS = C("100");
    tot.gIBS.vIBS = C("0,1");
    tot.gIBS.vCredPres = C("1");
    tot.gCBS.vCBS = C("0,9");
    tot.gMono.vIBSMono = C("3");
    tot.gMono.vCBSMonoRet = C("2");
    tot.gEstornoCred.vIBSEstCred = C("1");
    tot.gEstornoCred.vCBSEstCred = C("1");
    auto total = w.Gerar_IBSCBSTot(tot);
    ASSERT_TRUE(total);
    // Checked apart from the schema, which accepts a document without an optional group and so
    // would not show that it was left out.
    EXPECT_TRUE(total->OuterXml().contains(QStringLiteral("<gMono>")));
    EXPECT_TRUE(Valida(item->OuterXml(), total->OuterXml(), false));
}

// The NF-e and NFC-e cases (the other models have their own layouts).
std::vector<Caso> CasosNFe() {
    std::vector<Caso> casos;
    for (const Caso& c : testing::CasosIBSCBS())
        if (c.modelo == TModelosDFe::mdfNFe || c.modelo == TModelosDFe::mdfNFCe)
            casos.push_back(c);
    return casos;
}

// The document groups of the reform around one item: government purchase and advance payment
// in ide, the selective tax and the IBS/CBS of the item (with the purchase's reduced rates),
// the referenced item and the totals.
TEST_F(RTCEsquema, GovernmentPurchaseSelectiveTaxAndReferencesValidate) {
    Escritor w;
    TgCompraGov gov;
    gov.tpEnteGov = TtpEnteGov::tcgMunicipios;
    gov.pRedutor = C("10");
    gov.tpOperGov = TtpOperGov::togFornecimento;
    gov.refDFeAnt.New().refDFeChave =
        QStringLiteral("35250311222333000181550010000000101000000107");
    auto ide = w.Gerar_gCompraGov(gov);
    ASSERT_TRUE(ide);
    TgPagAntecipado ant;
    ant.refNFe.New().refDFEChave = QStringLiteral("35250311222333000181550010000000101000000107");
    auto antecipado = w.Gerar_gPagAntecipado(ant);
    ASSERT_TRUE(antecipado);

    // The amounts agree with each other: 1 percent of the base 10 is 0,1, and one unit at 0,5 adds
    // 0,5, which gives the vIS of 0,6 repeated in isTot below.
    TgIS is;
    is.CSTIS = QStringLiteral("000");
    is.cClassTribIS = QStringLiteral("000001");
    is.vBCIS = C("10");
    is.pIS = C("1");
    is.adRemIS = C("0,5");
    is.uTrib = QStringLiteral("UN");
    is.qTrib = C("1");
    is.vIS = C("0,6");
    auto isNo = w.Gerar_ISel(is);
    TIBSCBS g;
    g.cClassTrib = QStringLiteral("000001");
    testing::CasosIBSCBS().front().preencher(g);
    // Filled by position, so the values must follow the order in which the struct declares its
    // fields. The reduction of 10 set in gov turns 0,1 into 0,09 and 0,9 into 0,81.
    g.gIBSCBS.gTribCompraGov = {{}, C("0,09"), C("0,09"), C("0"), C("0"), C("0,81"), C("0,81")};
    auto item = w.Gerar_IBSCBS(g);
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->OuterXml().contains(QStringLiteral("<gTribCompraGov>")));
    TDFeReferenciado ref;
    ref.chaveAcesso = QStringLiteral("35250311222333000181550010000000101000000107");
    ref.nItem = 1;
    auto refNo = w.Gerar_DFeReferenciado(ref);

    TISTot isTot;
    isTot.vIS = C("0,6");
    TIBSCBSTot tot;
    tot.vBCIBSCBS = C("100");
    // The schema fixes the order of sibling elements, so the selective tax comes before IBS/CBS
    // here, and likewise in the item groups passed to Valida.
    const QString totais = w.Gerar_ISTot(isTot)->OuterXml() + w.Gerar_IBSCBSTot(tot)->OuterXml();
    EXPECT_TRUE(Valida(isNo->OuterXml() + item->OuterXml(), totais, false,
                       ide->OuterXml() + antecipado->OuterXml(), refNo->OuterXml()));
}

// The case's nome becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores, or GoogleTest refuses the suite.
INSTANTIATE_TEST_SUITE_P(PorCST, RTCEsquema, ::testing::ValuesIn(CasosNFe()),
                         [](const auto& i) { return std::string(i.param.nome); });

}  // namespace
}  // namespace dfe
