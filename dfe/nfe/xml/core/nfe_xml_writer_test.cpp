/*
 * Fills small notes by hand, runs TNFeXmlWriter on them and compares the XML, the values written
 * back to the note and the alert list with literal expectations. The writer works on the caller's
 * note, not on a copy, so several tests change the note or the options and call GerarXml again on
 * the same writer. Tests read the key, the check digit or the recipient's name from the note after
 * the run, because generation sets them. Those for an NFC-e usually set both Ide.modelo and the
 * writer's ModeloDF, since different rules read one or the other.
 */
#include "dfe/nfe/xml/core/nfe_xml_writer.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QRegularExpression>

#include "dfe/util/core/dfe_util.h"
#include "platform/base/date_time.h"
#include "platform/fxutil/fuso_horario.h"
#include "platform/fxutil/testing/fuso_horario_pcn.h"

namespace dfe::nfe {
namespace {

using platform::base::DateToTDateTime;

// A TDateTime counts days, so the time is added as a fraction of 1440 minutes: 10:30 is 630 / 1440
// = 0.4375 of a day.
TDateTime Momento(int a, int m, int d, int h, int min) {
    return DateToTDateTime(QDate(a, m, d)) + (h * 60 + min) / 1440.0;
}

// The state's own zone, as the documents of this test expect.
class EscritorNFe : public ::testing::Test {
protected:
    // Gives a note just enough for a key and an ide group: São Paulo, model 55, series 1, number
    // 123. Addresses and the recipient stay empty and may raise alerts of their own, so tests look
    // for particular alerts and don't expect an empty list.
    static void Basica(TNFe& n, double versao = 4.0) {
        n.infNFe.Versao = versao;
        n.Ide.cUF = 35;
        n.Ide.cNF = 12345678;
        n.Ide.natOp = "VENDA";
        n.Ide.modelo = 55;
        n.Ide.serie = 1;
        n.Ide.nNF = 123;
        // The year and month also go into the access key, as 2603.
        n.Ide.dEmi = Momento(2026, 3, 2, 10, 30);
        n.Ide.tpNF = TTipoNFe::tnSaida;
        n.Ide.cMunFG = 3550308;
        n.Ide.tpImp = TFxTipoImpressao::tiRetrato;
        // Homologation makes the writer replace the recipient's name, so tests that expect their
        // own name in the XML switch to production.
        n.Ide.tpAmb = TFxTipoAmbiente::taHomologacao;
        n.Ide.verProc = "BO 1.0";
        n.Emit.CNPJCPF = "11222333000181";
        // A filled registration keeps the ICMS groups switched on; without it the writer turns
        // them off and adds an alert.
        n.Emit.IE = "111111111111";
    }

    // Reads the document of the latest GerarXml, so it has to be called again after another run.
    static QString Xml(TNFeXmlWriter& w) { return QString::fromUtf8(w.Document().Xml()); }

    // GoogleTest builds a new fixture for each test, so this member is set up before the body runs
    // and released after it.
    platform::fxutil::testing::FusoHorarioPCN fuso_;
};

// With cNF at 0 the writer has to choose the numeric code itself. It stores the code in the note,
// and that is what makes a second run produce the same key.
TEST_F(EscritorNFe, KeyAndIdAreWrittenBackAndStableOverRuns) {
    TNFe n;
    Basica(n);
    n.Ide.cNF = 0;
    TNFeXmlWriter w(n);
    w.GerarXml();
    const QString chave = util::ExtrairChaveDoId(n.infNFe.ID);
    // The slices below rely on the full 44 characters, so a wrong length stops the test here.
    ASSERT_EQ(chave.size(), 44);
    EXPECT_TRUE(n.infNFe.ID.startsWith("NFe"));
    EXPECT_EQ(w.pChaveNFe, chave);
    EXPECT_TRUE(util::ValidarChaveAcesso(chave));
    // State 35, year and month 2603, then the 14 characters of the CNPJ: 2 + 4 + 14 = 20.
    EXPECT_EQ(chave.left(20), "35260311222333000181");
    // Model 55, series 001 and number 000000123 fill positions 20 to 33, counted from zero.
    EXPECT_EQ(chave.mid(20, 14), "55001000000123");
    // Position 34 holds the emission type, 1 for normal emission.
    EXPECT_EQ(chave.mid(34, 1), "1");
    EXPECT_NE(n.Ide.cNF, 0);
    // The code takes positions 35 to 42, padded with zeros to eight digits; the last character is
    // the check digit kept in cDV.
    EXPECT_EQ(QStringLiteral("%1").arg(n.Ide.cNF, 8, 10, QLatin1Char('0')), chave.mid(35, 8));
    EXPECT_EQ(QString::number(n.Ide.cDV), chave.right(1));
    const QString id = n.infNFe.ID;
    // Nothing was changed in between, so a different ID would mean that a new code had been drawn.
    w.GerarXml();
    EXPECT_EQ(n.infNFe.ID, id);
    EXPECT_EQ(w.ObterNomeArquivo(), chave + "-nfe.xml");

    // A code below -1 gives eight zeros, and the model keeps the code the key carries.
    n.Ide.cNF = -2;
    w.GerarXml();
    EXPECT_EQ(util::ExtrairChaveDoId(n.infNFe.ID).mid(35, 8), "00000000");
    EXPECT_EQ(n.Ide.cNF, 0);
}

// A filled Avulsa.CNPJ takes the place of the issuer's CNPJ in the key. The slice starts at 6,
// after two digits of state and four of year and month.
TEST_F(EscritorNFe, KeyOfAStandAloneNoteCarriesTheTaxOfficesCNPJ) {
    TNFe n;
    Basica(n);
    n.Avulsa.CNPJ = "46377222000129";
    TNFeXmlWriter w(n);
    w.GerarXml();
    EXPECT_EQ(util::ExtrairChaveDoId(n.infNFe.ID).mid(6, 14), "46377222000129");
}

// Cleaning the CNPJ for the key has to drop the punctuation but keep the letters, and the check
// digit has to be valid for a key with letters in it.
TEST_F(EscritorNFe, KeyWithAnAlphanumericCNPJ) {
    TNFe n;
    Basica(n);
    n.Emit.CNPJCPF = "12.ABC.345/01DE-35";
    TNFeXmlWriter w(n);
    w.GerarXml();
    const QString chave = util::ExtrairChaveDoId(n.infNFe.ID);
    EXPECT_EQ(chave.mid(6, 14), "12ABC34501DE35");
    EXPECT_TRUE(util::ValidarChaveAcesso(chave));
}

// The protocol number decides the root: without it the document is a plain NFe, with it the NFe
// becomes a child of nfeProc.
TEST_F(EscritorNFe, RootIsNFeOrTheProcessedDocument) {
    TNFe n;
    Basica(n);
    TNFeXmlWriter w(n);
    w.GerarXml();
    EXPECT_EQ(w.Document().Root()->LocalName(), "NFe");
    const QString xml = Xml(w);
    EXPECT_TRUE(xml.startsWith("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe Id=\"" +
                               n.infNFe.ID + "\" versao=\"4.00\"><ide>"))
        << xml.toStdString();

    // The same writer runs again after the note changed, so the root is fetched anew and not
    // reused from the first document.
    n.procNFe.nProt = "135260000000001";
    w.GerarXml();
    TFxXmlNode* raiz = w.Document().Root();
    EXPECT_EQ(raiz->LocalName(), "nfeProc");
    // The pointer is dereferenced on the next line, so a missing attribute has to end the test
    // here.
    ASSERT_NE(raiz->Attributes().Item("versao"), nullptr);
    EXPECT_EQ(raiz->Attributes().Item("versao")->Content(), "4.00");
    ASSERT_GE(raiz->Childrens().Count(), 1);
    EXPECT_EQ(raiz->Childrens().ItemAt(0)->LocalName(), "NFe");
}

// Checks two independent choices: the form of the QR address decides on CDATA, and the layout
// version decides whether urlChave is written.
TEST_F(EscritorNFe, QrCodeAndConsultationAddress) {
    struct Caso {
        double versao;
        const char* qr;
        bool cdata;
        bool urlChave;
    };
    // This older form has separate parameters joined by "&", which would need escaping outside a
    // CDATA section.
    const QString semP = "https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode/" +
                         QString(30, QLatin1Char('x')) + "&a=1";
    // The "?p=" form joins its values with "|", which needs no escaping, so it is expected as
    // plain text.
    const QString comP =
        "https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode?p=" + QString(44, '1') + "|2|2|1";
    // The third case repeats the first address under 3.10: the CDATA stays and urlChave
    // disappears.
    for (const auto& [versao, qr, cdata, url] :
         {Caso{4.0, "semP", true, true}, Caso{4.0, "comP", false, true},
          Caso{3.1, "semP", true, false}}) {
        TNFe n;
        Basica(n, versao);
        n.Ide.modelo = 65;
        n.infNFeSupl.qrCode = QString(qr) == "semP" ? semP : comP;
        n.infNFeSupl.urlChave = "https://www.nfce.fazenda.sp.gov.br/consulta";
        TNFeXmlWriter w(n);
        w.ModeloDF = TModeloDF::moNFCe;
        w.GerarXml();
        const QString xml = Xml(w);
        if (cdata)
            EXPECT_TRUE(xml.contains("<qrCode><![CDATA[" + semP + "]]></qrCode>"))
                << xml.toStdString();
        else
            EXPECT_TRUE(xml.contains("<qrCode>" + comP + "</qrCode>")) << xml.toStdString();
        // Compares presence with the expected flag, so an unwanted element fails as well as a
        // missing one.
        EXPECT_EQ(xml.contains("<urlChave>https://www.nfce.fazenda.sp.gov.br/consulta</urlChave>"),
                  url);
        // The supplement follows infNFe inside NFe.
        EXPECT_TRUE(xml.contains("</infNFe><infNFeSupl>"));
    }
}

// Runs the four options over signed, partly signed and unsigned notes. The URI in the note has to
// be renewed exactly when the block is written.
TEST_F(EscritorNFe, SignatureBlockFollowsTheOption) {
    struct Caso {
        TFxTagAssinatura opcao;
        bool digest, valor, certificado;
        bool escrito;
    };
    using A = TFxTagAssinatura;
    // "Only if signed" needs digest, value and certificate together: without the certificate
    // nothing is written. "Only if unsigned" is not its plain opposite, because a digest alone is
    // enough to suppress the block.
    const Caso casos[] = {
        {A::taSempre, false, false, false, true},
        {A::taNunca, true, true, true, false},
        {A::taSomenteSeAssinada, true, true, true, true},
        {A::taSomenteSeAssinada, true, true, false, false},
        {A::taSomenteParaNaoAssinada, false, false, false, true},
        {A::taSomenteParaNaoAssinada, true, false, false, false},
    };
    for (const Caso& c : casos) {
        TNFe n;
        Basica(n);
        n.signature.DigestValue = c.digest ? "ZGln" : "";
        n.signature.SignatureValue = c.valor ? "c2ln" : "";
        n.signature.X509Certificate = c.certificado ? "Y2VydA==" : "";
        // A recognisable old value shows whether the writer touched the field: it becomes "#" plus
        // the ID when the block is written and stays unchanged otherwise.
        n.signature.URI = "#velho";
        TNFeXmlWriter w(n);
        w.Opcoes().GerarTagAssinatura = c.opcao;
        w.GerarXml();
        const QString xml = Xml(w);
        EXPECT_EQ(xml.contains("<Signature"), c.escrito) << static_cast<int>(c.opcao);
        if (c.escrito) {
            EXPECT_EQ(n.signature.URI, "#" + n.infNFe.ID);
            EXPECT_TRUE(xml.contains("URI=\"#" + n.infNFe.ID + "\""));
        } else {
            EXPECT_EQ(n.signature.URI, "#velho");
        }
    }
}

// The alert and the two flags go together: when the ICMS groups are dropped there is exactly one
// alert, and when they are kept there is none.
TEST_F(EscritorNFe, IssuerWithoutRegistrationLosesTheIcmsGroupsWithOneAlert) {
    struct Caso {
        const char* ie;
        TFinalidadeNFe fin;
        TtpNFCredito credito;
        TModeloDF modelo;
        bool icms;
    };
    using F = TFinalidadeNFe;
    // ISENTO counts as a registration even with spaces around it, while "ABC", which has no
    // digits, counts as none. A return, a credit note of type tcRetorno and an NFC-e keep the
    // groups without a registration.
    const Caso casos[] = {
        {"111111111111", F::fnNormal, TtpNFCredito::tcNenhum, TModeloDF::moNFe, true},
        {" ISENTO ", F::fnNormal, TtpNFCredito::tcNenhum, TModeloDF::moNFe, true},
        {"", F::fnNormal, TtpNFCredito::tcNenhum, TModeloDF::moNFe, false},
        {"ABC", F::fnNormal, TtpNFCredito::tcNenhum, TModeloDF::moNFe, false},
        {"", F::fnDevolucao, TtpNFCredito::tcNenhum, TModeloDF::moNFe, true},
        {"", F::fnCredito, TtpNFCredito::tcRetorno, TModeloDF::moNFe, true},
        {"", F::fnNormal, TtpNFCredito::tcNenhum, TModeloDF::moNFCe, true},
    };
    for (const Caso& c : casos) {
        TNFe n;
        Basica(n);
        n.Emit.IE = c.ie;
        n.Ide.finNFe = c.fin;
        n.Ide.tpNFCredito = c.credito;
        TNFeXmlWriter w(n);
        // Ide.modelo stays 55 here, so the NFC-e case shows that this rule looks at the writer's
        // ModeloDF.
        w.ModeloDF = c.modelo;
        w.GerarXml();
        EXPECT_EQ(w.pGerarGrupoICMS, c.icms) << c.ie;
        EXPECT_EQ(w.pGerarGrupoICMSUFDest, c.icms) << c.ie;
        // The expected text follows the default alert format, since this test sets none.
        EXPECT_EQ(w.ListaDeAlertas()
                      .filter("ID:C17/IE(Inscrição Estadual) - Nenhum valor "
                              "informado.")
                      .size(),
                  c.icms ? 0 : 1)
            << w.ListaDeAlertas().join("\n").toStdString();
    }
}

// Checks which of the three groups each option allows, and that the two obsolete options still
// work but add a fixed warning.
TEST_F(EscritorNFe, TaxReformGroupSelectionAndTheObsoleteOptions) {
    using G = TGerargIBSCBSEgTribSN;
    const QString obsoleta =
        "GerargIBSCBSEgTribSN: os valores fggNunca e fggSempre estão obsoletos. Use "
        "fggPelasRegrasNT ou fggSomentegIBSCBS";
    struct Caso {
        G opcao;
        TCRT crt;
        TtpRegimeIBSCBS regime;
        bool ibscbs, ibssn, cbssn, alerta;
    };
    using R = TtpRegimeIBSCBS;
    // The first three rows show options that fix the result. Under fggPelasRegrasNT it depends on
    // the issuer: crtSimplesNacional gives the two SN groups, crtSimplesExcessoReceita gives
    // gIBSCBS and gCBSSN, and the normal regime gives gIBSCBS alone unless a pending regime adds
    // SN groups.
    const Caso casos[] = {
        {G::fggNunca, TCRT::crtRegimeNormal, R::trNenhum, false, false, false, true},
        {G::fggSempre, TCRT::crtRegimeNormal, R::trNenhum, true, true, true, true},
        {G::fggSomentegIBSCBS, TCRT::crtSimplesNacional, R::trNenhum, true, false, false, false},
        {G::fggPelasRegrasNT, TCRT::crtSimplesNacional, R::trNenhum, false, true, true, false},
        {G::fggPelasRegrasNT, TCRT::crtSimplesExcessoReceita, R::trNenhum, true, false, true,
         false},
        {G::fggPelasRegrasNT, TCRT::crtRegimeNormal, R::trNormalPendenteCRT1SemRegimeRegular, true,
         true, true, false},
        {G::fggPelasRegrasNT, TCRT::crtRegimeNormal, R::trNormalPendenteCRT2SemRegimeRegular, true,
         false, true, false},
        {G::fggPelasRegrasNT, TCRT::crtRegimeNormal, R::trNenhum, true, false, false, false},
    };
    for (const Caso& c : casos) {
        TNFe n;
        Basica(n);
        n.Emit.CRT = c.crt;
        n.Emit.tpRegimeIBSCBS = c.regime;
        TNFeXmlWriter w(n);
        w.Opcoes().GerargIBSCBSEgTribSN = c.opcao;
        // Set to a different format on purpose: the obsolete-option warning has to appear in the
        // list in its own words all the same.
        w.Opcoes().FormatoAlerta = "%ID%|%TAG%|%MSG%";
        w.GerarXml();
        EXPECT_EQ(w.GerargIBSCBS, c.ibscbs);
        EXPECT_EQ(w.GerargIBSSN, c.ibssn);
        EXPECT_EQ(w.GerargCBSSN, c.cbssn);
        // Written as it is, not through the alert format.
        EXPECT_EQ(w.ListaDeAlertas().contains(obsoleta), c.alerta);
    }
}

// These methods are called without GerarXml: they answer from the current options and note, so a
// change to the note shows in the next call.
TEST_F(EscritorNFe, ForcingRulesAndIcmsGroupNames) {
    using F = TForcarGeracaoTag;
    // Each rule is paired with its expected answer in production and in homologation, and the
    // inner loop tries both environments.
    for (const auto& [regra, producao, homologacao] :
         {std::tuple{F::fgtNunca, false, false}, std::tuple{F::fgtSempre, true, true},
          std::tuple{F::fgtSomenteProducao, true, false},
          std::tuple{F::fgtSomenteHomologacao, false, true}}) {
        for (const bool emProducao : {true, false}) {
            TNFe n;
            n.Ide.tpAmb = emProducao ? TFxTipoAmbiente::taProducao : TFxTipoAmbiente::taHomologacao;
            TNFeXmlWriter w(n);
            w.Opcoes().ForcarGerarTagRejeicao938 = regra;
            w.Opcoes().ForcarGerarTagRejeicao906 = regra;
            const bool esperado = emProducao ? producao : homologacao;
            EXPECT_EQ(w.ForcarRejeicao938(), esperado);
            EXPECT_FALSE(w.ForcarRejeicao906());  // only for a final consumer
            // The writer already exists at this point, so the changed answer shows that it reads
            // the note and not a copy.
            n.Ide.indFinal = TConsumidorFinal::cfConsumidorFinal;
            EXPECT_EQ(w.ForcarRejeicao906(), esperado);
        }
    }
    TNFe n;
    n.infNFe.Versao = 4.0;
    TNFeXmlWriter w(n);
    using C = TCSTIcms;
    // Several codes share a group: 40, 41 and 50 all give "40", and the two Part codes give
    // "Part". An empty text means that the code has no group of its own here.
    const std::pair<C, const char*> nomes[] = {
        {C::cst00, "00"},           {C::cst10, "10"},       {C::cst20, "20"},
        {C::cst30, "30"},           {C::cst40, "40"},       {C::cst41, "40"},
        {C::cst50, "40"},           {C::cst51, "51"},       {C::cst60, "60"},
        {C::cst70, "70"},           {C::cst80, "80"},       {C::cst81, "81"},
        {C::cst90, "90"},           {C::cstPart10, "Part"}, {C::cstPart90, "Part"},
        {C::cstRep41, "ST"},        {C::cstRep60, "ST"},    {C::cst02, "02"},
        {C::cst15, "15"},           {C::cst53, "53"},       {C::cst61, "61"},
        {C::cstICMSPrevisto, "IP"}, {C::cst45, ""},         {C::cstICMSOutraUF, ""},
        {C::cstICMSSN, ""},         {C::cst01, ""},         {C::cstPart20, ""},
        {C::cstVazio, ""}};
    for (const auto& [cst, sufixo] : nomes)
        EXPECT_EQ(w.GrupoICMS(cst), sufixo) << CSTIcmsToStr(cst).toStdString();
    // The version is read at the time of the call: cstRep60 gives "ST" under 4.00 and "60" under
    // 3.10 with the same writer.
    n.infNFe.Versao = 3.1;
    EXPECT_EQ(w.GrupoICMS(C::cstRep60), "60");
}

// ide of layout 4.00, written by hand from the layout's table.
TEST_F(EscritorNFe, IdentificationOfLayout400) {
    TNFe n;
    Basica(n);
    n.Ide.dSaiEnt = Momento(2026, 3, 3, 8, 0);
    n.Ide.dPrevEntrega = DateToTDateTime(QDate(2026, 3, 20));
    n.Ide.idDest = TDestinoOperacao::doInterestadual;
    n.Ide.cMunFGIBS = 3304557;
    n.Ide.tpEmis = TFxTipoEmissao::teSVCAN;
    n.Ide.finNFe = TFinalidadeNFe::fnDebito;
    // Both the debit and the credit type are filled, but the purpose is debit, so just tpNFDebito
    // is expected, as 02.
    n.Ide.tpNFDebito = TtpNFDebito::tdAnulacao;
    n.Ide.tpNFCredito = TtpNFCredito::tcRetorno;
    n.Ide.indFinal = TConsumidorFinal::cfConsumidorFinal;
    n.Ide.indPres = TPresencaComprador::pcInternet;
    n.Ide.indIntermed = TindIntermed::iiOperacaoSemIntermediador;
    // Short codes are padded: 101 is expected as 000101.
    n.Ide.cIndOp = "101";
    n.Ide.dhCont = Momento(2026, 3, 2, 9, 0);
    n.Ide.xJust = "SEFAZ FORA DO AR HA MAIS DE UMA HORA";
    // Built by the library so that its check digit is right; an invalid reference would raise an
    // alert and break the last check of this test.
    const QString chaveRef =
        util::GerarChaveAcesso(35, "11222333000181", 1, -1, 55, 10000001, 1, 1, QDate(2026, 3, 1));
    ASSERT_TRUE(util::ValidarChaveAcesso(chaveRef));
    // The ID form with its "NFe" prefix is accepted; the XML carries the 44 characters alone.
    n.Ide.NFref.New().refNFe = "NFe" + chaveRef;
    // One item with two kinds of reference filled gives two NFref elements, first refNFeSig and
    // then refNF. The four items of this test become six elements that way.
    TNFrefCollectionItem& papel = n.Ide.NFref.New();
    papel.refNFeSig = chaveRef;
    papel.RefNF.cUF = 35;
    papel.RefNF.AAMM = "2512";
    papel.RefNF.CNPJ = "11222333000181";
    papel.RefNF.modelo = 1;
    papel.RefNF.serie = 2;
    papel.RefNF.nNF = 30;
    TNFrefCollectionItem& produtor = n.Ide.NFref.New();
    produtor.RefNFP.cUF = 41;
    produtor.RefNFP.AAMM = "2511";
    // The punctuation goes and the 11 remaining digits choose a CPF element instead of a CNPJ.
    produtor.RefNFP.CNPJCPF = "123.456.789-09";
    produtor.RefNFP.IE = "ISENTO";
    produtor.RefNFP.modelo = "4";
    produtor.RefNFP.serie = 0;
    produtor.RefNFP.nNF = 77;
    // Another item with two references, refCTe and refECF. The counters are padded: "5" becomes
    // 005 and "123" becomes 000123.
    TNFrefCollectionItem& cupom = n.Ide.NFref.New();
    cupom.refCTe = chaveRef;
    cupom.RefECF.modelo = TECFModRef::ECFModRef2D;
    cupom.RefECF.nECF = "5";
    cupom.RefECF.nCOO = "123";
    n.Ide.gCompraGov.tpEnteGov = TtpEnteGov::tcgMunicipios;
    // Parse takes a decimal comma, and the rate is written with four decimals: 10,5 becomes
    // 10.5000.
    n.Ide.gCompraGov.pRedutor = *Currency::Parse("10,5");
    n.Ide.gCompraGov.tpOperGov = TtpOperGov::togFornecimento;

    TNFeXmlWriter w(n);
    w.GerarXml();
    // cNF and cDV are taken from the note after the run, since the check digit is computed during
    // it.
    const QString esperado =
        "<ide><cUF>35</cUF><cNF>" + QStringLiteral("%1").arg(n.Ide.cNF, 8, 10, QLatin1Char('0')) +
        "</cNF><natOp>VENDA</natOp><mod>55</mod><serie>1</serie><nNF>123</nNF>"
        "<dhEmi>2026-03-02T10:30:00-03:00</dhEmi><dhSaiEnt>2026-03-03T08:00:00-03:00</dhSaiEnt>"
        "<dPrevEntrega>2026-03-20</dPrevEntrega><tpNF>1</tpNF><idDest>2</idDest>"
        "<cMunFG>3550308</cMunFG><cMunFGIBS>3304557</cMunFGIBS><tpImp>1</tpImp>"
        "<tpEmis>6</tpEmis><cDV>" +
        QString::number(n.Ide.cDV) +
        "</cDV><tpAmb>2</tpAmb><finNFe>6</finNFe><tpNFDebito>02</tpNFDebito>"
        "<indFinal>1</indFinal><indPres>2</indPres><indIntermed>0</indIntermed>"
        "<cIndOp>000101</cIndOp><procEmi>0</procEmi><verProc>BO 1.0</verProc>"
        "<dhCont>2026-03-02T09:00:00-03:00</dhCont>"
        "<xJust>SEFAZ FORA DO AR HA MAIS DE UMA HORA</xJust>"
        "<NFref><refNFe>" +
        chaveRef +
        "</refNFe></NFref>"
        "<NFref><refNFeSig>" +
        chaveRef +
        "</refNFeSig></NFref><NFref><refNF><cUF>35</cUF><AAMM>2512</AAMM><CNPJ>11222333000181</"
        "CNPJ>"
        "<mod>01</mod><serie>2</serie><nNF>30</nNF></refNF></NFref>"
        "<NFref><refNFP><cUF>41</cUF><AAMM>2511</AAMM><CPF>12345678909</CPF><IE>ISENTO</IE>"
        "<mod>04</mod><serie>0</serie><nNF>77</nNF></refNFP></NFref>"
        "<NFref><refCTe>" +
        chaveRef +
        "</refCTe></NFref><NFref><refECF><mod>2D</mod><nECF>005</nECF><nCOO>000123</nCOO></"
        "refECF></NFref>"
        "<gCompraGov><tpEnteGov>4</tpEnteGov><pRedutor>10.5000</pRedutor>"
        "<tpOperGov>1</tpOperGov></gCompraGov></ide>";
    const QString xml = Xml(w);
    EXPECT_TRUE(xml.contains(esperado)) << xml.toStdString();
    // Nothing to say about the identification (the parties are left empty here).
    EXPECT_TRUE(w.ListaDeAlertas().filter(" ID:B").isEmpty())
        << w.ListaDeAlertas().join("\n").toStdString();
}

// ide of layout 2.00: dates without offset, no destination or consumer indicators, the
// referenced documents before tpImp.
TEST_F(EscritorNFe, IdentificationOfLayout200) {
    TNFe n;
    Basica(n, 2.0);
    n.Ide.indPag = TIndicadorPagamento::ipPrazo;
    n.Ide.dSaiEnt = DateToTDateTime(QDate(2026, 3, 3));
    // The exit time is a separate field without a date: 14 * 60 + 5 = 845 minutes, expected as
    // 14:05:00.
    n.Ide.hSaiEnt = (14 * 60 + 5) / 1440.0;
    n.Ide.NFref.New().refNFe = "35260311222333000181550010000000011000000016";
    TNFeXmlWriter w(n);
    w.GerarXml();
    // The exit date and time are two elements in this layout, and the text runs from the opening
    // to the closing tag, so an extra element inside ide would fail.
    const QString esperado =
        "<ide><cUF>35</cUF><cNF>12345678</cNF><natOp>VENDA</natOp><indPag>1</indPag>"
        "<mod>55</mod><serie>1</serie><nNF>123</nNF><dEmi>2026-03-02</dEmi>"
        "<dSaiEnt>2026-03-03</dSaiEnt><hSaiEnt>14:05:00</hSaiEnt><tpNF>1</tpNF>"
        "<cMunFG>3550308</cMunFG><NFref><refNFe>35260311222333000181550010000000011000000016"
        "</refNFe></NFref><tpImp>1</tpImp><tpEmis>1</tpEmis><cDV>" +
        QString::number(n.Ide.cDV) +
        "</cDV><tpAmb>2</tpAmb><finNFe>1</finNFe><procEmi>0</procEmi><verProc>BO 1.0</verProc>"
        "</ide>";
    const QString xml = Xml(w);
    EXPECT_TRUE(xml.contains(esperado)) << xml.toStdString();
}

// Wrong identification data has to be reported without being dropped: the invalid values and the
// surplus references are all expected in the XML.
TEST_F(EscritorNFe, IdentificationChecksGiveAlertsAndStillWrite) {
    TNFe n;
    Basica(n);
    n.Ide.modelo = 65;
    n.Ide.dSaiEnt = Momento(2026, 3, 3, 8, 0);  // an NFC-e has no exit date
    // One more than the valid 3550308, so its last digit no longer fits.
    n.Ide.cMunFG = 3550309;
    n.Ide.cMunFGIBS = 1234567;
    // The right length for a key but not a valid one, so the check can't rest on the length alone.
    n.Ide.NFref.New().refNFe = QString(44, QLatin1Char('1'));
    // Together with the reference above this makes 1001, two over the limit of 999, yet a single
    // alert is expected.
    for (int i = 0; i < 1000; ++i)
        n.Ide.NFref.New().refNFeSig = "35260311222333000181550010000000011000000016";
    TNFeXmlWriter w(n);
    w.ModeloDF = TModeloDF::moNFCe;
    // A short format with fixed separators lets the test look for complete alert texts.
    w.Opcoes().FormatoAlerta = "%ID%|%TAG%|%MSG%";
    w.GerarXml();
    const QString xml = Xml(w);
    EXPECT_FALSE(xml.contains("dhSaiEnt"));
    EXPECT_EQ(xml.count("<NFref>"), 1001);
    EXPECT_TRUE(xml.contains("<refNFe>" + QString(44, QLatin1Char('1')) + "</refNFe>"));
    const QStringList& a = w.ListaDeAlertas();
    EXPECT_TRUE(a.contains("B12|cMunFG|Conteúdo inválido")) << a.join("\n").toStdString();
    EXPECT_TRUE(a.contains("B12a|cMunFGIBS|Conteúdo inválido"));
    EXPECT_TRUE(a.contains("B13|refNFe|Conteúdo inválido"));
    EXPECT_EQ(a.filter("B12a|NFref|Número de ocorrências maior que o máximo permitido - "
                       "Máximo 999")
                  .size(),
              1);
}

// Issuer and recipient as the layout's tables give them, written by hand.
TEST_F(EscritorNFe, IssuerRecipientAndPlaces) {
    TNFe n;
    Basica(n);
    TEmit& e = n.Emit;
    e.xNome = "EMPRESA TESTE LTDA";
    e.xFant = "TESTE";
    e.EnderEmit.xLgr = "RUA A";
    e.EnderEmit.nro = "7";
    e.EnderEmit.xBairro = "CENTRO";
    e.EnderEmit.cMun = 3550308;
    e.EnderEmit.xMun = "SAO PAULO";
    e.EnderEmit.UF = "SP";
    e.EnderEmit.CEP = 1001000;
    e.EnderEmit.fone = "(11) 3333-4444";
    e.IE = "111.111.111.119";
    e.CNAE = "4711302";  // without IM: not written
    e.CRT = TCRT::crtRegimeNormal;
    TDest& d = n.Dest;
    d.CNPJCPF = "123.456.789-09";
    d.xNome = "FULANO";
    d.EnderDest.xLgr = "AV B";
    d.EnderDest.nro = "S/N";
    d.EnderDest.xBairro = "BAIRRO";
    d.EnderDest.cMun = 3304557;
    d.EnderDest.xMun = "RIO DE JANEIRO";
    d.EnderDest.UF = "RJ";
    d.EnderDest.CEP = 20000000;
    d.indIEDest = TindIEDest::inNaoContribuinte;
    d.Email = "fulano@example.com";
    n.Entrega.CNPJCPF = "11222333000181";
    n.Entrega.xLgr = "RUA E";
    n.Entrega.nro = "1234";
    n.Entrega.xBairro = "CENTRO";
    n.Entrega.cMun = 3550308;
    n.Entrega.xMun = "SAO PAULO";
    n.Entrega.UF = "SP";
    n.Entrega.IE = "111.111.111.119";
    // One entry over the limit of ten: all eleven are written and one alert is given.
    for (int i = 0; i < 11; ++i)
        n.autXML.New().CNPJCPF = "11222333000181";
    n.agropecuario.guiaTransito.tpGuia = TtpGuia::tpgGTA;
    n.agropecuario.guiaTransito.UFGuia = "MT";
    n.agropecuario.guiaTransito.nGuia = "123";
    TNFeXmlWriter w(n);
    // Changes just short numeric house numbers: "7" becomes 007, while "1234" and "S/N" stay the
    // same.
    w.Opcoes().AjustarTagNro = true;
    w.Opcoes().FormatoAlerta = "%ID%|%TAG%|%MSG%";
    w.GerarXml();
    const QString xml = Xml(w);
    const QString homologacao = "NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL";
    // Country code and name are expected although the test doesn't set them, and the punctuation
    // of phone and registrations is gone.
    const QString esperado =
        "</ide><emit><CNPJ>11222333000181</CNPJ><xNome>EMPRESA TESTE LTDA</xNome>"
        "<xFant>TESTE</xFant><enderEmit><xLgr>RUA A</xLgr><nro>007</nro><xBairro>CENTRO"
        "</xBairro><cMun>3550308</cMun><xMun>SAO PAULO</xMun><UF>SP</UF><CEP>01001000</CEP>"
        "<cPais>1058</cPais><xPais>BRASIL</xPais><fone>1133334444</fone></enderEmit>"
        "<IE>111111111119</IE><CRT>3</CRT></emit>"
        "<dest><CPF>12345678909</CPF><xNome>" +
        homologacao +
        "</xNome><enderDest><xLgr>AV B</xLgr><nro>S/N</nro><xBairro>BAIRRO</xBairro>"
        "<cMun>3304557</cMun><xMun>RIO DE JANEIRO</xMun><UF>RJ</UF><CEP>20000000</CEP>"
        "<cPais>1058</cPais><xPais>BRASIL</xPais></enderDest><indIEDest>9</indIEDest>"
        "<email>fulano@example.com</email></dest>"
        "<entrega><CNPJ>11222333000181</CNPJ><xLgr>RUA E</xLgr><nro>1234</nro>"
        "<xBairro>CENTRO</xBairro><cMun>3550308</cMun><xMun>SAO PAULO</xMun><UF>SP</UF>"
        "<IE>111111111119</IE></entrega>";
    EXPECT_TRUE(xml.contains(esperado)) << xml.toStdString();
    EXPECT_EQ(n.Dest.xNome, homologacao);  // the model keeps the homologation name
    EXPECT_EQ(xml.count("<autXML><CNPJ>11222333000181</CNPJ></autXML>"), 11);
    // Checking the end of the document pins agropecuario as the last group of infNFe, directly
    // after pag.
    EXPECT_TRUE(
        xml.trimmed().endsWith("</pag><agropecuario><guiaTransito><tpGuia>1</tpGuia>"
                               "<UFGuia>MT</UFGuia><nGuia>123</nGuia></guiaTransito></agropecuario>"
                               "</infNFe></NFe>"))
        << xml.toStdString();
    EXPECT_EQ(w.ListaDeAlertas()
                  .filter("G50|autXML|Número de ocorrências maior que o máximo "
                          "permitido - Máximo 10")
                  .size(),
              1);
}

TEST_F(EscritorNFe, RecipientVariants) {
    {
        // A foreign recipient: empty idEstrangeiro, the address abroad.
        TNFe n;
        Basica(n);
        n.Dest.xNome = "BUYER";
        n.Dest.EnderDest.xLgr = "MAIN STREET";
        n.Dest.EnderDest.nro = "1";
        n.Dest.EnderDest.xBairro = "DOWNTOWN";
        n.Dest.EnderDest.xMun = "NEW YORK";
        // The country alone makes the recipient foreign: idEstrangeiro is written empty, NEW YORK
        // gives way to EXTERIOR, and code and state get their fixed foreign values.
        n.Dest.EnderDest.cPais = 2496;
        n.Dest.EnderDest.xPais = "ESTADOS UNIDOS";
        n.Dest.indIEDest = TindIEDest::inNaoContribuinte;
        // In homologation the name BUYER would be replaced.
        n.Ide.tpAmb = TFxTipoAmbiente::taProducao;
        TNFeXmlWriter w(n);
        w.GerarXml();
        const QString xml = Xml(w);
        EXPECT_TRUE(
            xml.contains("<dest><idEstrangeiro></idEstrangeiro><xNome>BUYER</xNome>"
                         "<enderDest><xLgr>MAIN STREET</xLgr><nro>1</nro><xBairro>"
                         "DOWNTOWN</xBairro><cMun>9999999</cMun><xMun>EXTERIOR</xMun>"
                         "<UF>EX</UF><cPais>2496</cPais><xPais>ESTADOS UNIDOS</xPais>"
                         "</enderDest><indIEDest>9</indIEDest></dest>"))
            << xml.toStdString();
    }
    {
        // An NFC-e without a recipient has no dest; with a CPF only, no name and no address.
        TNFe n;
        Basica(n);
        n.Ide.modelo = 65;
        TNFeXmlWriter w(n);
        w.ModeloDF = TModeloDF::moNFCe;
        w.Opcoes().FormatoAlerta = "%ID%|%TAG%|%MSG%";
        w.GerarXml();
        EXPECT_FALSE(Xml(w).contains("<dest>"));
        // Filling the CPF is enough for dest to appear on the next run of the same writer.
        n.Dest.CNPJCPF = "12345678909";
        n.Ide.tpAmb = TFxTipoAmbiente::taProducao;
        w.GerarXml();
        EXPECT_TRUE(Xml(w).contains("<dest><CPF>12345678909</CPF><indIEDest>1</indIEDest></dest>"))
            << Xml(w).toStdString();
        // The format begins with the ID, so the pattern finds alerts on fields E01 to E09. The
        // missing name and address must not raise one for an NFC-e.
        EXPECT_TRUE(w.ListaDeAlertas().filter(QRegularExpression("^E0")).isEmpty())
            << w.ListaDeAlertas().join("\n").toStdString();
    }
    {
        // Layout 3.00: no indIEDest and the model's indicator is reset; an exempt recipient
        // never writes IE.
        TNFe n;
        Basica(n, 3.0);
        n.Dest.CNPJCPF = "11222333000181";
        n.Dest.IE = "ISENTO";
        n.Dest.indIEDest = TindIEDest::inNaoContribuinte;
        TNFeXmlWriter w(n);
        w.GerarXml();
        EXPECT_FALSE(Xml(w).contains("indIEDest"));
        EXPECT_EQ(n.Dest.indIEDest, TindIEDest::inContribuinte);
        EXPECT_TRUE(Xml(w).contains("</enderDest><IE>ISENTO</IE></dest>")) << Xml(w).toStdString();
        // The same note is now written as 4.00 with an exempt recipient. Its IE still holds
        // ISENTO, but the indicator suppresses the element.
        n.infNFe.Versao = 4.0;
        n.Dest.indIEDest = TindIEDest::inIsento;
        w.GerarXml();
        EXPECT_TRUE(Xml(w).contains("<indIEDest>2</indIEDest></dest>")) << Xml(w).toStdString();
    }
}

// The first run covers what follows the registration inside emit; the later ones switch on
// validation and try an empty and a wrong registration.
TEST_F(EscritorNFe, IssuerRegistrationAndAdditionalIdentification) {
    TNFe n;
    Basica(n);
    n.Emit.IE = "ISENTO";
    n.Emit.IM = "123";
    n.Emit.CNAE = "4711302";
    // Both documents are filled to show that the CPF wins and the clash gives an alert.
    n.Emit.gIdentificacaoAdicional.CPFAdicional = "123.456.789-09";
    n.Emit.gIdentificacaoAdicional.CNPJAdicional = "11.222.333/0001-81";
    n.Emit.gContranotaPR.cIndOpCN = TcIndOpCN::iocnContraNotaSimples;
    TNFeXmlWriter w(n);
    w.Opcoes().FormatoAlerta = "%ID%|%TAG%|%MSG%";
    w.GerarXml();
    QString xml = Xml(w);
    EXPECT_TRUE(
        xml.contains("<IE>ISENTO</IE><IM>123</IM><CNAE>4711302</CNAE><CRT>3</CRT>"
                     "<gIdentificacaoAdicional><CPFAdicional>12345678909</CPFAdicional>"
                     "</gIdentificacaoAdicional><gContranotaPR><cIndOpCN>2</cIndOpCN>"
                     "</gContranotaPR></emit>"))
        << xml.toStdString();
    EXPECT_TRUE(w.ListaDeAlertas().contains("C24|CPFAdicional e CNPJ Adicional|Conteúdo inválido"));

    n.Emit.IE = "";
    w.Opcoes().ValidarInscricoes = true;
    w.GerarXml();
    xml = Xml(w);
    EXPECT_FALSE(xml.contains("<IE>"));
    // Two alerts share this text: one from the validation just switched on, the other from the
    // rule that drops the ICMS groups when the issuer has no registration.
    EXPECT_EQ(w.ListaDeAlertas().filter("C17|IE|Nenhum valor informado").size(), 2);
    // Filled but not valid for São Paulo, so the message changes from missing to invalid.
    n.Emit.IE = "123";
    w.GerarXml();
    EXPECT_TRUE(w.ListaDeAlertas().contains("C17|IE|Conteúdo inválido"));
}

// Date-times take the offset of the document's state; the national codes 90 and 91 count as DF.
TEST_F(EscritorNFe, DateTimesCarryTheStatesOffset) {
    const TDateTime inverno = Momento(2026, 7, 1, 12, 0);
    // The clock time stays the same for every state and just the offset differs: -03:00 for 35,
    // -04:00 for 13 and -05:00 for 12.
    EXPECT_EQ(TNFeXmlWriter::DataHoraComOffset(inverno, 35), "2026-07-01T12:00:00-03:00");
    EXPECT_EQ(TNFeXmlWriter::DataHoraComOffset(inverno, 13), "2026-07-01T12:00:00-04:00");
    EXPECT_EQ(TNFeXmlWriter::DataHoraComOffset(inverno, 12), "2026-07-01T12:00:00-05:00");
    for (int codigo : {53, 90, 91})
        EXPECT_EQ(TNFeXmlWriter::DataHoraComOffset(inverno, codigo), "2026-07-01T12:00:00-03:00");
}

// Calls CompletarMunicipio directly with variables of its own and then checks its effect inside a
// generated document.
TEST_F(EscritorNFe, MunicipalityCompletion) {
    TNFe n;
    Basica(n);
    TNFeXmlWriter w(n);
    int cMun = 0;
    QString xMun = "Campinas", uf = "SP";
    w.CompletarMunicipio(cMun, xMun, uf, 1058);
    EXPECT_EQ(cMun, 0);  // nothing is looked up while the option is off
    w.Opcoes().NormatizarMunicipios = true;
    // Country 0 is treated as Brazil, so Campinas in SP is looked up and gives 3509502.
    w.CompletarMunicipio(cMun, xMun, uf, 0);
    EXPECT_EQ(cMun, 3509502);
    // The opposite direction: code given, name and state empty. Both are filled from the code.
    cMun = 3304557;
    xMun.clear();
    uf.clear();
    w.CompletarMunicipio(cMun, xMun, uf, 1058);
    EXPECT_EQ(uf, "RJ");
    EXPECT_EQ(xMun, "Rio de Janeiro");
    cMun = 0;
    xMun = "Paris";
    uf = "";
    // Country 2755 is not Brazil, so the fixed foreign values are used and Paris is not looked up.
    w.CompletarMunicipio(cMun, xMun, uf, 2755);
    EXPECT_EQ(cMun, 9999999);
    EXPECT_EQ(xMun, "EXTERIOR");
    EXPECT_EQ(uf, "EX");

    // In the document: the issuer's municipality from its name.
    n.Emit.EnderEmit.xMun = "São Paulo";
    n.Emit.EnderEmit.UF = "SP";
    n.Emit.EnderEmit.cMun = 0;
    // The name is written without its accent, as Sao Paulo, beside the code found for it.
    w.GerarXml();
    EXPECT_TRUE(QString::fromUtf8(w.Document().Xml())
                    .contains("<cMun>3550308</cMun><xMun>Sao Paulo</xMun><UF>SP</UF>"))
        << QString::fromUtf8(w.Document().Xml()).toStdString();
}

// Layout 2.00: no indIEDest (the model's indicator is reset), an empty IE is an empty element.
TEST_F(EscritorNFe, RecipientOfLayout200) {
    TNFe n;
    Basica(n, 2.0);
    n.Ide.tpAmb = TFxTipoAmbiente::taProducao;
    n.Dest.CNPJCPF = "11222333000181";
    n.Dest.xNome = "CLIENTE";
    n.Dest.EnderDest.xLgr = "RUA";
    n.Dest.EnderDest.nro = "1";
    n.Dest.EnderDest.xBairro = "B";
    n.Dest.EnderDest.cMun = 3550308;
    n.Dest.EnderDest.xMun = "SAO PAULO";
    n.Dest.EnderDest.UF = "SP";
    // Set to a value other than the expected one, so the check at the end proves that the writer
    // reset it.
    n.Dest.indIEDest = TindIEDest::inNaoContribuinte;
    TNFeXmlWriter w(n);
    w.GerarXml();
    EXPECT_TRUE(
        Xml(w).contains("<dest><CNPJ>11222333000181</CNPJ><xNome>CLIENTE</xNome>"
                        "<enderDest><xLgr>RUA</xLgr><nro>1</nro><xBairro>B</xBairro>"
                        "<cMun>3550308</cMun><xMun>SAO PAULO</xMun><UF>SP</UF><cPais>1058"
                        "</cPais><xPais>BRASIL</xPais></enderDest><IE></IE></dest>"))
        << Xml(w).toStdString();
    EXPECT_EQ(n.Dest.indIEDest, TindIEDest::inContribuinte);
}

// The payment group: one pag from 4.00 (even empty), one per payment before it for NFC-e and
// from 3.00, none for a model-55 document before 4.00.
TEST_F(EscritorNFe, PaymentGroupsByVersionAndModel) {
    struct Caso {
        double versao;
        int modelo;
        int pagamentos;
        const char* esperado;  // what stands between </transp> and </infNFe>
    };
    // The two payments and the change are the same for 4.00 and 3.10: the newer layout gathers
    // them in one pag with vTroco, the older writes two pag elements and no change. An empty text
    // means that no group may appear.
    const Caso casos[] = {
        {4.0, 55, 0, "<pag></pag>"},
        {4.0, 65, 2,
         "<pag><detPag><indPag>0</indPag><tPag>01</tPag><vPag>10.00</vPag></detPag>"
         "<detPag><indPag>0</indPag><tPag>03</tPag><vPag>20.50</vPag></detPag>"
         "<vTroco>1.50</vTroco></pag>"},
        {3.1, 65, 2,
         "<pag><tPag>01</tPag><vPag>10.00</vPag></pag>"
         "<pag><tPag>03</tPag><vPag>20.50</vPag></pag>"},
        {3.0, 65, 1, "<pag><tPag>01</tPag><vPag>10.00</vPag></pag>"},
        {3.1, 65, 0, ""},
        {3.1, 55, 2, ""},
        {3.0, 55, 1, ""},
        {2.0, 65, 1, ""},
    };
    for (const Caso& c : casos) {
        TNFe n;
        Basica(n, c.versao);
        n.Ide.modelo = c.modelo;
        for (int i = 0; i < c.pagamentos; ++i) {
            TpagCollectionItem& p = n.pag.New();
            p.indPag = TIndicadorPagamento::ipVista;
            p.tPag = i == 0 ? TTipoPagamento::fpDinheiro : TTipoPagamento::fpCartaoCredito;
            // The amounts are given with a decimal comma and expected with a point and two
            // decimals: 20,5 becomes 20.50.
            p.vPag = *Currency::Parse(i == 0 ? "10" : "20,5");
        }
        if (c.pagamentos > 0)
            n.pag.vTroco = *Currency::Parse("1,5");
        TNFeXmlWriter w(n);
        w.ModeloDF = c.modelo == 65 ? TModeloDF::moNFCe : TModeloDF::moNFe;
        w.GerarXml();
        const QString xml = Xml(w);
        // The closing tag </transp> has nine characters, so ini is the first position after it.
        const int ini = xml.indexOf("</transp>") + 9;
        // Compares everything up to </infNFe>, so a group that shouldn't be there fails the test
        // too.
        EXPECT_EQ(xml.mid(ini, xml.indexOf("</infNFe>") - ini), c.esperado)
            << c.versao << " " << c.modelo << "\n"
            << xml.toStdString();
    }
}

// Runs at the limit and one above it: 990 items give no alert, 991 give one, and all items are
// written in both cases.
TEST_F(EscritorNFe, ItemLimitGivesOneAlertAndEveryItemIsWritten) {
    for (const int itens : {990, 991}) {
        TNFe n;
        Basica(n);
        for (int i = 1; i <= itens; ++i)
            n.Det.New().Prod.nItem = i;
        TNFeXmlWriter w(n);
        // Adds the description to the format so that the filter can match the whole alert of
        // nItem.
        w.Opcoes().FormatoAlerta = "%ID%|%TAG%|%MSG%|%DESCRICAO%";
        w.GerarXml();
        const QString xml = Xml(w);
        EXPECT_EQ(xml.count("<det nItem="), itens);
        // Looks for the last number, 990 or 991, to show that the list isn't cut off at the limit.
        EXPECT_TRUE(xml.contains(QStringLiteral("<det nItem=\"%1\">").arg(itens)));
        EXPECT_EQ(w.ListaDeAlertas()
                      .filter("H02|nItem|Número de ocorrências maior que o máximo permitido - "
                              "Máximo 990|Numero do item")
                      .size(),
                  itens > 990 ? 1 : 0)
            << itens;
    }
}

// The protocol of a processed document, as received: every child, empty ones included; the
// receipt time carries the state's offset from 3.10 on. NFe keeps its own namespace
// declaration, as the signed document had it.
TEST_F(EscritorNFe, ProtocolOfAProcessedDocument) {
    struct Caso {
        double versao;
        int cUF;
        const char* versaoTexto;
        const char* recebimento;
    };
    // The receipt time is the same in all four cases: state 13 changes its offset to -04:00, and
    // layout 2.00 has none.
    for (const Caso& c : {Caso{4.0, 35, "4.00", "2026-03-02T10:31:05-03:00"},
                          Caso{4.0, 13, "4.00", "2026-03-02T10:31:05-04:00"},
                          Caso{3.1, 35, "3.10", "2026-03-02T10:31:05-03:00"},
                          Caso{2.0, 35, "2.00", "2026-03-02T10:31:05"}}) {
        TNFe n;
        Basica(n, c.versao);
        n.Ide.cUF = c.cUF;
        n.procNFe.tpAmb = TFxTipoAmbiente::taHomologacao;
        n.procNFe.verAplic = "SP_NFE_PL009_V4";
        n.procNFe.chDFe = "35260311222333000181550010000001231123456780";
        n.procNFe.dhRecbto = QDateTime(QDate(2026, 3, 2), QTime(10, 31, 5));
        // The filled protocol number is what makes the writer wrap the note in nfeProc and add
        // protNFe.
        n.procNFe.nProt = "135260000000001";
        n.procNFe.cStat = "100";
        n.procNFe.xMotivo = "Autorizado o uso da NF-e";
        TNFeXmlWriter w(n);
        w.GerarXml();
        const QString xml = Xml(w);
        EXPECT_TRUE(xml.startsWith(
            QStringLiteral("<nfeProc xmlns=\"http://www.portalfiscal.inf.br/"
                           "nfe\" versao=\"%1\"><NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\">")
                .arg(c.versaoTexto)))
            << xml.toStdString();
        // digVal was left empty and is still expected as an empty element.
        const QString esperado =
            QStringLiteral(
                "</NFe><protNFe versao=\"%1\"><infProt><tpAmb>2</tpAmb><verAplic>"
                "SP_NFE_PL009_V4</verAplic><chNFe>"
                "35260311222333000181550010000001231123456780</chNFe><dhRecbto>%2"
                "</dhRecbto><nProt>135260000000001</nProt><digVal></digVal>"
                "<cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo>"
                "</infProt></protNFe></nfeProc>")
                .arg(c.versaoTexto, c.recebimento);
        EXPECT_TRUE(xml.trimmed().endsWith(esperado)) << xml.toStdString();
    }
}

// ide and a foreign recipient of layout 3.10, from the layout's tables: payment indicator,
// date-times with offset, no debit/credit types, intermediary or operation-place code, the
// referenced documents after the contingency justification.
TEST_F(EscritorNFe, IdentificationAndForeignRecipientOfLayout310) {
    TNFe n;
    Basica(n, 3.1);
    n.Ide.indPag = TIndicadorPagamento::ipPrazo;
    n.Ide.dSaiEnt = Momento(2026, 3, 3, 8, 0);
    n.Ide.idDest = TDestinoOperacao::doExterior;
    n.Ide.finNFe = TFinalidadeNFe::fnDebito;  // no debit type before 4.00
    n.Ide.tpNFDebito = TtpNFDebito::tdAnulacao;
    n.Ide.indFinal = TConsumidorFinal::cfNao;
    n.Ide.indPres = TPresencaComprador::pcPresencial;
    n.Ide.indIntermed = TindIntermed::iiOperacaoSemIntermediador;
    n.Ide.cIndOp = "101";
    n.Ide.tpEmis = TFxTipoEmissao::teSVCRS;
    n.Ide.dhCont = Momento(2026, 3, 2, 9, 0);
    n.Ide.xJust = "SEFAZ FORA DO AR HA MAIS DE UMA HORA";
    TNFrefCollectionItem& papel = n.Ide.NFref.New();
    papel.RefNF.cUF = 35;
    papel.RefNF.AAMM = "2512";
    papel.RefNF.CNPJ = "11222333000181";
    papel.RefNF.modelo = 2;
    papel.RefNF.serie = 1;
    papel.RefNF.nNF = 9;
    // The "CTe" prefix is removed as it is for an NF-e reference, leaving the 44 digits.
    n.Ide.NFref.New().refCTe = "CTe35260311222333000181570010000000011000000010";
    n.Dest.idEstrangeiro = "AB12345";
    n.Dest.xNome = "FOREIGN BUYER INC";
    n.Dest.EnderDest.xLgr = "MAIN STREET";
    n.Dest.EnderDest.nro = "10";
    n.Dest.EnderDest.xBairro = "DOWNTOWN";
    // No municipality or state is set: the foreign country alone supplies 9999999, EXTERIOR and
    // EX.
    n.Dest.EnderDest.cPais = 2496;
    n.Dest.EnderDest.xPais = "ESTADOS UNIDOS";
    n.Dest.indIEDest = TindIEDest::inNaoContribuinte;
    n.Dest.Email = "buyer@example.com";
    TNFeXmlWriter w(n);
    w.GerarXml();
    const QString esperado =
        "<ide><cUF>35</cUF><cNF>12345678</cNF><natOp>VENDA</natOp><indPag>1</indPag>"
        "<mod>55</mod><serie>1</serie><nNF>123</nNF><dhEmi>2026-03-02T10:30:00-03:00</dhEmi>"
        "<dhSaiEnt>2026-03-03T08:00:00-03:00</dhSaiEnt><tpNF>1</tpNF><idDest>3</idDest>"
        "<cMunFG>3550308</cMunFG><tpImp>1</tpImp><tpEmis>7</tpEmis><cDV>" +
        QString::number(n.Ide.cDV) +
        "</cDV><tpAmb>2</tpAmb><finNFe>6</finNFe><indFinal>0</indFinal><indPres>1</indPres>"
        "<procEmi>0</procEmi><verProc>BO 1.0</verProc>"
        "<dhCont>2026-03-02T09:00:00-03:00</dhCont>"
        "<xJust>SEFAZ FORA DO AR HA MAIS DE UMA HORA</xJust>"
        "<NFref><refNF><cUF>35</cUF><AAMM>2512</AAMM><CNPJ>11222333000181</CNPJ><mod>02</mod>"
        "<serie>1</serie><nNF>9</nNF></refNF></NFref>"
        "<NFref><refCTe>35260311222333000181570010000000011000000010</refCTe></NFref></ide>";
    const QString xml = Xml(w);
    EXPECT_TRUE(xml.contains(esperado)) << xml.toStdString();
    // The note stays in homologation, so FOREIGN BUYER INC is replaced while the foreign
    // identifier AB12345 is kept.
    const QString dest =
        "<dest><idEstrangeiro>AB12345</idEstrangeiro><xNome>NF-E EMITIDA EM AMBIENTE DE "
        "HOMOLOGACAO - SEM VALOR FISCAL</xNome><enderDest><xLgr>MAIN STREET</xLgr><nro>10</nro>"
        "<xBairro>DOWNTOWN</xBairro><cMun>9999999</cMun><xMun>EXTERIOR</xMun><UF>EX</UF>"
        "<cPais>2496</cPais><xPais>ESTADOS UNIDOS</xPais></enderDest><indIEDest>9</indIEDest>"
        "<email>buyer@example.com</email></dest>";
    EXPECT_TRUE(xml.contains(dest)) << xml.toStdString();
}

}  // namespace
}  // namespace dfe::nfe
