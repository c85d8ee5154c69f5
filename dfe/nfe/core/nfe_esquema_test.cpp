// The groups the NF-e writer makes so far (identification, parties, places, authorised
// downloaders, agricultural group), put in place of the same groups of a complete NF-e, signed
// and validated against the newest official package (PL_010b): the schema is the gate.

#include <gtest/gtest.h>

#include <QDate>
#include <QRegularExpression>

#include "bo_caminhos.h"

#include "dfe/nfe/model/core/nfe.h"
#include "dfe/nfe/xml/core/nfe_xml_writer.h"
#include "dfe/security/core/dfe_ssl.h"
#include "dfe/security/core/testing/certificados_teste.h"
#include "dfe/security/core/testing/nfe_exemplo.h"
#include "dfe/util/core/dfe_util.h"
#include "platform/base/date_time.h"
#include "platform/fxutil/fuso_horario.h"
#include "platform/fxutil/testing/fuso_horario_pcn.h"

namespace dfe::nfe {
namespace {

using platform::base::DateToTDateTime;

// Built on first use and then shared by the tests in this program, so the factory is set up once.
dfe::testing::FabricaCertificados& Fabrica() {
    static dfe::testing::FabricaCertificados f;
    return f;
}

// The arguments are fixed, so each call gives the same key and the references built from it are
// repeatable.
QString Chave() {
    return util::GerarChaveAcesso(35, "11222333000181", 1, -1, 55, 10000001, 1, 1,
                                  QDate(2026, 3, 1));
}

// Fills as many of the groups before the items as one document can hold, so each test only removes
// or changes what its case does not allow. It adds no item: the ICMS tests append their own to
// Det.
void Preencher(TNFe& n) {
    n.infNFe.Versao = 4.0;
    n.Ide.cUF = 35;
    n.Ide.cNF = 12345678;
    n.Ide.natOp = "VENDA";
    n.Ide.modelo = 55;
    n.Ide.serie = 1;
    n.Ide.nNF = 10;
    // The fraction is the part of the day: 0.5 is noon, 0.25 below is 06:00 and the 0.4 of dhCont
    // is 09:36.
    n.Ide.dEmi = DateToTDateTime(QDate(2026, 3, 2)) + 0.5;
    n.Ide.dSaiEnt = DateToTDateTime(QDate(2026, 3, 3)) + 0.25;
    n.Ide.dPrevEntrega = DateToTDateTime(QDate(2026, 3, 20));
    n.Ide.tpNF = TTipoNFe::tnSaida;
    n.Ide.idDest = TDestinoOperacao::doInterestadual;
    n.Ide.cMunFG = 3550308;
    n.Ide.cMunFGIBS = 3304557;
    n.Ide.tpImp = TFxTipoImpressao::tiRetrato;
    n.Ide.tpEmis = TFxTipoEmissao::teSVCAN;
    n.Ide.tpAmb = TFxTipoAmbiente::taHomologacao;
    n.Ide.finNFe = TFinalidadeNFe::fnCredito;
    // Goes with the credit purpose set just above. Tests that switch finNFe to fnNormal leave this
    // value in place.
    n.Ide.tpNFCredito = TtpNFCredito::tcMultaJuros;
    n.Ide.indFinal = TConsumidorFinal::cfConsumidorFinal;
    n.Ide.indPres = TPresencaComprador::pcInternet;
    n.Ide.indIntermed = TindIntermed::iiOperacaoSemIntermediador;
    n.Ide.verProc = "BO 1.0";
    // Contingency time and justification accompany the SVCAN emission type chosen above.
    n.Ide.dhCont = DateToTDateTime(QDate(2026, 3, 2)) + 0.4;
    n.Ide.xJust = "SEFAZ FORA DO AR HA MAIS DE UMA HORA";
    // The prefix is deliberate input: the schema accepts only the 44 digits here, so validation
    // passes only if the writer removes it.
    n.Ide.NFref.New().refNFe = "NFe" + Chave();
    // Has to remain the second reference added, because the layout 3.10 test reaches it as
    // Items(1) to clear refNFeSig.
    TNFrefCollectionItem& papel = n.Ide.NFref.New();
    papel.refNFeSig = Chave();
    papel.RefNF.cUF = 35;
    papel.RefNF.AAMM = "2512";
    papel.RefNF.CNPJ = "11222333000181";
    papel.RefNF.modelo = 1;
    papel.RefNF.serie = 2;
    papel.RefNF.nNF = 30;
    TNFrefCollectionItem& produtor = n.Ide.NFref.New();
    produtor.RefNFP.cUF = 41;
    produtor.RefNFP.AAMM = "2511";
    produtor.RefNFP.CNPJCPF = "12345678909";
    produtor.RefNFP.IE = "ISENTO";
    produtor.RefNFP.modelo = "4";
    produtor.RefNFP.nNF = 77;
    TNFrefCollectionItem& outros = n.Ide.NFref.New();
    outros.refCTe = Chave();
    outros.RefECF.modelo = TECFModRef::ECFModRef2D;
    outros.RefECF.nECF = "5";
    outros.RefECF.nCOO = "123";
    n.Ide.gCompraGov.tpEnteGov = TtpEnteGov::tcgMunicipios;
    // Currency text uses a decimal comma, so this is ten and a half.
    n.Ide.gCompraGov.pRedutor = *Currency::Parse("10,5");
    n.Ide.gCompraGov.tpOperGov = TtpOperGov::togFornecimento;
    n.Ide.gPagAntecipado.refNFe.New().refDFEChave = Chave();

    TEmit& e = n.Emit;
    e.CNPJCPF = "11222333000181";
    e.xNome = "EMPRESA TESTE LTDA";
    e.xFant = "TESTE";
    e.EnderEmit.xLgr = "RUA A";
    e.EnderEmit.nro = "100";
    e.EnderEmit.xCpl = "SALA 1";
    e.EnderEmit.xBairro = "CENTRO";
    e.EnderEmit.cMun = 3550308;
    e.EnderEmit.xMun = "SAO PAULO";
    e.EnderEmit.UF = "SP";
    // Stored as a number, so the leading zero of 01001000 is lost. The schema wants eight digits,
    // which makes this value exercise the writer's padding.
    e.EnderEmit.CEP = 1001000;
    e.EnderEmit.fone = "1133334444";
    e.IE = "111111111119";
    e.IEST = "222222222222";
    e.IM = "12345";
    e.CNAE = "4711302";
    e.CRT = TCRT::crtSimplesNacional;

    TDest& d = n.Dest;
    d.CNPJCPF = "11222333000181";
    d.xNome = "CLIENTE";
    d.EnderDest.xLgr = "AV B";
    d.EnderDest.nro = "S/N";
    d.EnderDest.xBairro = "BAIRRO";
    d.EnderDest.cMun = 3304557;
    d.EnderDest.xMun = "RIO DE JANEIRO";
    d.EnderDest.UF = "RJ";
    d.EnderDest.CEP = 20000000;
    d.EnderDest.fone = "2122223333";
    d.indIEDest = TindIEDest::inContribuinte;
    d.IE = "12345678";
    d.ISUF = "123456789";
    d.IM = "999";
    d.Email = "cliente@example.com";

    // The pointer makes the assignments land in n itself. Retirada gets contact and country data
    // too, while Entrega below gets only the address core, so both a full and a short place are
    // written.
    for (TRetirada* l : {&n.Retirada}) {
        l->CNPJCPF = "12345678909";
        l->xNome = "RETIRADA";
        l->xLgr = "RUA R";
        l->nro = "5";
        l->xBairro = "CENTRO";
        l->cMun = 3550308;
        l->xMun = "SAO PAULO";
        l->UF = "SP";
        l->CEP = 1001000;
        l->cPais = 1058;
        l->xPais = "BRASIL";
        l->fone = "1133334444";
        l->Email = "r@example.com";
        l->IE = "111111111119";
    }
    n.Entrega.CNPJCPF = "11222333000181";
    n.Entrega.xLgr = "RUA E";
    n.Entrega.nro = "6";
    n.Entrega.xBairro = "CENTRO";
    n.Entrega.cMun = 3304557;
    n.Entrega.xMun = "RIO DE JANEIRO";
    n.Entrega.UF = "RJ";
    n.autXML.New().CNPJCPF = "11222333000181";
    n.autXML.New().CNPJCPF = "12345678909";
    // The foreign recipient test clears this list before filling the transit guide, so each form
    // of the agricultural group is tried separately.
    TdefensivoCollectionItem& def = n.agropecuario.defensivo.New();
    def.nReceituario = "REC1";
    def.CPFRespTec = "12345678909";
}

// Where the groups before the items end in a written document.
int FimDasPartes(const QString& escrito) {
    // Takes the earliest marker present, whatever the order of the list. With total at 3000,
    // transp at 3200 and the end of infNFe at 5000, the answer is 3000. Without a closing infNFe
    // the start value is -1, no marker can be smaller, and -1 is returned.
    int fim = escrito.indexOf("</infNFe>");
    // The space after det matches an item's opening tag with its attribute and keeps longer names
    // such as detPag out.
    for (const char* tag : {"<det ", "<total>", "<transp>"}) {
        const int i = escrito.indexOf(QLatin1String(tag));
        if (i >= 0 && i < fim)
            fim = i;
    }
    return fim;
}

// Gives each test its own signer, ready to sign and validate. GoogleTest builds a new fixture
// object per test, so settings made on ssl_ do not carry over, while the certificate bytes are
// shared.
class EsquemaNFe : public ::testing::Test {
protected:
    void SetUp() override {
        ssl_.SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
        ssl_.SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
        // SetUp runs before each test, but the static makes the certificate only the first time.
        // The password set below must equal the one given to Gerar, or the key cannot be opened.
        static const QByteArray pfx = Fabrica().Gerar({}, "1234").pfx;
        ssl_.SetDadosPFX(pfx);
        ssl_.SetSenha("1234");
    }

    // The writer's groups before the items stand in for ide and emit of the complete example;
    // its agricultural group goes last. The refusal comes back as the failure message.
    ::testing::AssertionResult Valida(TNFeXmlWriter& w) {
        // Reads the writer's document as it stands, so GerarXml must have run before this is
        // called.
        const QString escrito = QString::fromUtf8(w.Document().Xml());
        const int ini = escrito.indexOf("<ide>");
        const int agro = escrito.indexOf("<agropecuario>");
        const int fim = escrito.indexOf("</infNFe>");
        const QString partes = escrito.mid(ini, FimDasPartes(escrito) - ini);
        // With no agricultural group the text is empty and the replacement below changes nothing.
        // When there is one, it is taken up to the end of infNFe, which relies on it being the
        // last group written.
        const QString agropecuario = agro >= 0 ? escrito.mid(agro, fim - agro) : QString();
        QString xml = dfe::testing::NFeExemplo();
        const int i0 = xml.indexOf("<ide>");
        // The range runs to the end of the closing emit tag. The recipient, places and downloaders
        // in partes therefore land between the issuer and the example's items, where the schema's
        // sequence expects them.
        const int i1 = xml.indexOf("</emit>") + QStringLiteral("</emit>").size();
        xml.replace(i0, i1 - i0, partes);
        xml.replace("</infAdic>", "</infAdic>" + agropecuario);
        // Signing comes after the splicing: the signature covers the content of infNFe, and the
        // schema requires a Signature element in the note.
        const QString assinado = ssl_.Assinar(xml, QStringLiteral("NFe"), QStringLiteral("infNFe"));
        QString erro;
        if (ssl_.Validar(
                assinado,
                bo_caminhos::DFE_SCHEMAS_DIR() + QStringLiteral("/NFe-PL010b/nfe_v4.00.xsd"), erro))
            return ::testing::AssertionSuccess();
        // The unsigned text is printed with the schema's message, so a failure shows the spliced
        // groups.
        return ::testing::AssertionFailure() << erro.toStdString() << "\n" << xml.toStdString();
    }

    TDFeSSL ssl_;
    platform::fxutil::testing::FusoHorarioPCN fuso_;
};

// The baseline: the filled note unchanged. If this fails, look at Preencher or the writer before
// the variants below.
TEST_F(EsquemaNFe, FullIdentificationAndPartiesValidate) {
    TNFe n;
    Preencher(n);
    TNFeXmlWriter w(n);
    w.GerarXml();
    EXPECT_TRUE(Valida(w));
}

TEST_F(EsquemaNFe, ForeignRecipientGuideAndStandAloneNoteValidate) {
    TNFe n;
    Preencher(n);
    // Document number, state registration and SUFRAMA registration are emptied together and the
    // indicator turned to non-contributor, since a recipient abroad has none of them.
    n.Dest.CNPJCPF.clear();
    n.Dest.IE.clear();
    n.Dest.ISUF.clear();
    n.Dest.indIEDest = TindIEDest::inNaoContribuinte;
    n.Dest.EnderDest.cPais = 2496;
    n.Dest.EnderDest.xPais = "ESTADOS UNIDOS";
    // Zero stands for no postal code, as a Brazilian one would not fit an address abroad.
    n.Dest.EnderDest.CEP = 0;
    n.agropecuario.defensivo.Clear();
    n.agropecuario.guiaTransito.tpGuia = TtpGuia::tpgGTA;
    n.agropecuario.guiaTransito.UFGuia = "MT";
    n.agropecuario.guiaTransito.serieGuia = "A";
    n.agropecuario.guiaTransito.nGuia = "123";
    // The stand-alone note's group is filled together with procEmi below, which declares that the
    // tax authority issued it.
    n.Avulsa.CNPJ = "46377222000129";
    n.Avulsa.xOrgao = "SEFAZ";
    n.Avulsa.matr = "M1";
    n.Avulsa.xAgente = "AGENTE";
    n.Avulsa.UF = "SP";
    n.Avulsa.repEmi = "REPARTICAO";
    n.Avulsa.dEmi = DateToTDateTime(QDate(2026, 3, 1));
    n.Avulsa.vDAR = *Currency::Parse("10");
    n.Ide.procEmi = TFxProcessoEmissao::peAvulsaFisco;
    n.Ide.finNFe = TFinalidadeNFe::fnNormal;
    TNFeXmlWriter w(n);
    w.GerarXml();
    EXPECT_TRUE(Valida(w));
}

TEST_F(EsquemaNFe, ConsumerNoteWithoutRecipientValidates) {
    TNFe n;
    Preencher(n);
    // The model is set here in the data and again on the writer as ModeloDF; the two are separate
    // fields and should agree.
    n.Ide.modelo = 65;
    n.Ide.NFref.Clear();
    n.Ide.dSaiEnt = 0;
    // Assigning default objects empties whole groups, including fields that Preencher may gain
    // later.
    n.Dest = TDest();
    n.Retirada = TRetirada();
    n.Entrega = TEntrega();
    TNFeXmlWriter w(n);
    w.ModeloDF = TModeloDF::moNFCe;
    w.GerarXml();
    // Schema validation alone would not prove this, because a note with a recipient can be valid
    // too; the absence has to be checked directly.
    EXPECT_FALSE(QString::fromUtf8(w.Document().Xml()).contains("<dest>"));
    EXPECT_TRUE(Valida(w));
}

// The package predates some fields of the layout's tables (the issuer's SUFRAMA registration
// among them): a document that fills one is refused, so the gate is really checking.
TEST_F(EsquemaNFe, FieldsThePackageLacksAreRefused) {
    // Differs from the baseline test in a single field, so when that one passes, a refusal here
    // can come only from ISUFEmit.
    TNFe n;
    Preencher(n);
    n.Emit.ISUFEmit = "123456789";
    TNFeXmlWriter w(n);
    w.GerarXml();
    EXPECT_FALSE(Valida(w));
}

// Each ICMS situation group of layout 4.00 in place of the example item's ICMS; the situation
// values that no group of the layout takes are refused.
TEST_F(EsquemaNFe, IcmsGroupsValidateAndUnnamedSituationsAreRefused) {
    using S = TCSTIcms;
    using N = TCSOSNIcms;
    // One row of the table: the issuer's regime, the situation in one of two code sets, and
    // whether the schema should accept the resulting group.
    struct Caso {
        TCRT crt;
        TCSTIcms cst;
        TCSOSNIcms csosn;
        bool aceito;
    };
    // Each row fills either cst or csosn and leaves the other at its Vazio value, in step with
    // crt. A new situation needs only a new row.
    const Caso casos[] = {
        {TCRT::crtRegimeNormal, S::cst00, N::csosnVazio, true},
        {TCRT::crtRegimeNormal, S::cst10, N::csosnVazio, true},
        {TCRT::crtRegimeNormal, S::cstPart10, N::csosnVazio, true},
        {TCRT::crtRegimeNormal, S::cst20, N::csosnVazio, true},
        {TCRT::crtRegimeNormal, S::cst30, N::csosnVazio, true},
        {TCRT::crtRegimeNormal, S::cst40, N::csosnVazio, true},
        {TCRT::crtRegimeNormal, S::cst41, N::csosnVazio, true},
        {TCRT::crtRegimeNormal, S::cst50, N::csosnVazio, true},
        {TCRT::crtRegimeNormal, S::cst51, N::csosnVazio, true},
        {TCRT::crtRegimeNormal, S::cst60, N::csosnVazio, true},
        {TCRT::crtRegimeNormal, S::cst70, N::csosnVazio, true},
        {TCRT::crtRegimeNormal, S::cst90, N::csosnVazio, true},
        {TCRT::crtRegimeNormal, S::cstPart90, N::csosnVazio, true},
        {TCRT::crtRegimeNormal, S::cstRep41, N::csosnVazio, true},
        {TCRT::crtRegimeNormal, S::cstRep60, N::csosnVazio, true},
        {TCRT::crtRegimeNormal, S::cst02, N::csosnVazio, true},
        {TCRT::crtRegimeNormal, S::cst15, N::csosnVazio, true},
        {TCRT::crtRegimeNormal, S::cst53, N::csosnVazio, true},
        {TCRT::crtRegimeNormal, S::cst61, N::csosnVazio, true},
        {TCRT::crtSimplesNacional, S::cstVazio, N::csosn101, true},
        {TCRT::crtSimplesNacional, S::cstVazio, N::csosn102, true},
        {TCRT::crtSimplesNacional, S::cstVazio, N::csosn201, true},
        {TCRT::crtSimplesNacional, S::cstVazio, N::csosn202, true},
        {TCRT::crtSimplesNacional, S::cstVazio, N::csosn500, true},
        {TCRT::crtSimplesNacional, S::cstVazio, N::csosn900, true},
        {TCRT::crtRegimeNormal, S::cst45, N::csosnVazio, false},
        {TCRT::crtRegimeNormal, S::cstPart20, N::csosnVazio, false},
        {TCRT::crtRegimeNormal, S::cst72, N::csosnVazio, false},
    };
    for (const Caso& c : casos) {
        TNFe n;
        Preencher(n);
        // Preencher sets the Simples regime, so the row's own regime must replace it before the
        // group is written.
        n.Emit.CRT = c.crt;
        // The only item of the note, hence index 0 in GerarGrupoICMS below.
        TICMS& i = n.Det.New().Imposto.ICMS;
        i.CST = c.cst;
        i.CSOSN = c.csosn;
        i.modBC = TDeterminacaoBaseIcms::dbiValorOperacao;
        // One superset of values serves all rows, leaving the writer to pick what each group
        // takes. The main figures agree: 18% of 100 is 18, 18% of 140 less that 18 is 7.2, and 10
        // units at 1.2 make 12.
        i.vBC = *Currency::Parse("100");
        i.pICMS = *Currency::Parse("18");
        i.vICMS = *Currency::Parse("18");
        i.pRedBC = *Currency::Parse("10");
        i.modBCST = TDeterminacaoBaseIcmsST::dbisMargemValorAgregado;
        i.vBCST = *Currency::Parse("140");
        i.pICMSST = *Currency::Parse("18");
        i.vICMSST = *Currency::Parse("7,2");
        i.pBCOp = *Currency::Parse("100");
        i.UFST = "RJ";
        i.pCredSN = *Currency::Parse("1,25");
        i.vCredICMSSN = *Currency::Parse("1");
        i.qBCMono = *Currency::Parse("10");
        i.adRemICMS = *Currency::Parse("1,2");
        i.vICMSMono = *Currency::Parse("12");
        // The deferral of ICMS90 is newer than the package: only ICMS51 and ICMS53 carry it.
        if (c.cst == S::cst51 || c.cst == S::cst53)
            i.pDif = *Currency::Parse("100");
        TNFeXmlWriter w(n);
        w.GerarXml();
        auto icms = w.GerarGrupoICMS(0);
        // Applies to the refused rows too: a group must be produced for them, and it is the schema
        // that turns it down. Stopping here also avoids dereferencing null.
        ASSERT_NE(icms, nullptr);
        const QString grupo = icms->OuterXml();
        const QString escrito = QString::fromUtf8(w.Document().Xml());
        QString xml = dfe::testing::NFeExemplo();
        // The closing bracket in the search text keeps ICMSTot from matching, so only an item's
        // group is replaced.
        const int i0 = xml.indexOf("<ICMS>");
        const int i1 = xml.indexOf("</ICMS>") + QStringLiteral("</ICMS>").size();
        xml.replace(i0, i1 - i0, grupo);
        const QString assinado = ssl_.Assinar(xml, QStringLiteral("NFe"), QStringLiteral("infNFe"));
        QString erro;
        // A schema checks structure and formats, not sums, so the example's totals can stay
        // although the item's tax has changed.
        const bool ok = ssl_.Validar(
            assinado, bo_caminhos::DFE_SCHEMAS_DIR() + QStringLiteral("/NFe-PL010b/nfe_v4.00.xsd"),
            erro);
        // Compares with the expected outcome instead of demanding success, so a refused row that
        // starts to validate also fails the test. The message names the situation and prints the
        // group.
        EXPECT_EQ(ok, c.aceito) << CSTIcmsToStr(c.cst).toStdString() << "/"
                                << CSOSNIcmsToStr(c.csosn).toStdString() << " "
                                << erro.toStdString() << "\n"
                                << grupo.toStdString();
        (void)escrito;
    }
}

// The example document brought back to layout 3.10: no FCP totals, no payment group, empty GTIN.
QString ExemploEm310(QString xml) {
    // Works on its own copy of the text, passed by value, and returns it; the caller's string
    // stays as it was.
    xml.replace("versao=\"4.00\"", "versao=\"3.10\"");
    xml.replace("<cEAN>SEM GTIN</cEAN>", "<cEAN></cEAN>");
    xml.replace("<cEANTrib>SEM GTIN</cEANTrib>", "<cEANTrib></cEANTrib>");
    // The bracket right after the name makes each pattern exact: the one for vFCP does not touch
    // vFCPST or vFCPSTRet, which is why all are listed.
    for (const char* tag : {"vFCP", "vFCPST", "vFCPSTRet", "vIPIDevol"})
        xml.remove(QRegularExpression(QStringLiteral("<%1>[^<]*</%1>").arg(tag)));
    // The dot does not match a line break by default, so this relies on the payment group standing
    // on one line.
    xml.remove(QRegularExpression(QStringLiteral("<pag>.*</pag>")));
    return xml;
}

// Each ICMS situation group of layout 3.10 in place of the example item's ICMS, against that
// layout's schema: no FCP. The transfer of retained ST (CST 60 passed on) has no group of its
// own in 3.10: it is written as ICMS60 holding the transfer's destination values, which that
// layout refuses.
TEST_F(EsquemaNFe, IcmsGroupsOfLayout310Validate) {
    using S = TCSTIcms;
    using N = TCSOSNIcms;
    // Shorter than the 4.00 table: the situations 02, 15, 53 and 61 are not tried here.
    const std::pair<TCSTIcms, TCSOSNIcms> casos[] = {
        {S::cst00, N::csosnVazio},     {S::cst10, N::csosnVazio},    {S::cstPart10, N::csosnVazio},
        {S::cst20, N::csosnVazio},     {S::cst30, N::csosnVazio},    {S::cst40, N::csosnVazio},
        {S::cst41, N::csosnVazio},     {S::cst50, N::csosnVazio},    {S::cst51, N::csosnVazio},
        {S::cst60, N::csosnVazio},     {S::cst70, N::csosnVazio},    {S::cst90, N::csosnVazio},
        {S::cstPart90, N::csosnVazio}, {S::cstRep41, N::csosnVazio}, {S::cstRep60, N::csosnVazio},
        {S::cstVazio, N::csosn101},    {S::cstVazio, N::csosn102},   {S::cstVazio, N::csosn201},
        {S::cstVazio, N::csosn202},    {S::cstVazio, N::csosn500},   {S::cstVazio, N::csosn900},
    };
    for (const auto& [cst, csosn] : casos) {
        TNFe n;
        Preencher(n);
        n.infNFe.Versao = 3.1;
        // The regime follows from the pair: an empty csosn means the normal regime, while
        // csosn101, for example, gives Simples Nacional.
        n.Emit.CRT = csosn == N::csosnVazio ? TCRT::crtRegimeNormal : TCRT::crtSimplesNacional;
        TICMS& i = n.Det.New().Imposto.ICMS;
        i.CST = cst;
        i.CSOSN = csosn;
        i.modBC = TDeterminacaoBaseIcms::dbiValorOperacao;
        i.vBC = *Currency::Parse("100");
        i.pICMS = *Currency::Parse("18");
        i.vICMS = *Currency::Parse("18");
        i.pRedBC = *Currency::Parse("10");
        i.modBCST = TDeterminacaoBaseIcmsST::dbisMargemValorAgregado;
        i.vBCST = *Currency::Parse("140");
        i.pICMSST = *Currency::Parse("18");
        i.vICMSST = *Currency::Parse("7,2");
        i.pBCOp = *Currency::Parse("100");
        i.UFST = "RJ";
        i.pCredSN = *Currency::Parse("1,25");
        i.vCredICMSSN = *Currency::Parse("1");
        // Retained and destination amounts match each other, 9 being 18% of 50. The 4.00 test sets
        // neither pair.
        i.vBCSTRet = *Currency::Parse("50");
        i.vICMSSTRet = *Currency::Parse("9");
        i.vBCSTDest = *Currency::Parse("50");
        i.vICMSSTDest = *Currency::Parse("9");
        // FCP values belong to 4.00: the 3.10 groups must leave them out.
        i.vBCFCP = *Currency::Parse("100");
        // Filled on purpose: if the writer let an FCP field through, the 3.10 schema would refuse
        // the group and the row would fail.
        i.pFCP = *Currency::Parse("2");
        i.vFCP = *Currency::Parse("2");
        if (cst == S::cst51)
            i.pDif = *Currency::Parse("100");
        TNFeXmlWriter w(n);
        w.GerarXml();
        auto icms = w.GerarGrupoICMS(0);
        ASSERT_NE(icms, nullptr);
        const QString grupo = icms->OuterXml();
        QString xml = ExemploEm310(dfe::testing::NFeExemplo());
        // Layout 3.10 requires the payment indicator in the identification group, and the example,
        // being a 4.00 note, has none there. It is inserted by hand because this test keeps the
        // example's own ide.
        xml.replace("</natOp>", "</natOp><indPag>0</indPag>");
        const int i0 = xml.indexOf("<ICMS>");
        const int i1 = xml.indexOf("</ICMS>") + QStringLiteral("</ICMS>").size();
        xml.replace(i0, i1 - i0, grupo);
        const QString assinado = ssl_.Assinar(xml, QStringLiteral("NFe"), QStringLiteral("infNFe"));
        QString erro;
        // Every row must validate except cstRep60, which must be refused.
        EXPECT_EQ(
            ssl_.Validar(
                assinado,
                bo_caminhos::DFE_SCHEMAS_DIR() + QStringLiteral("/NFe-PL010b/nfe_v3.10.xsd"), erro),
            cst != S::cstRep60)
            << CSTIcmsToStr(cst).toStdString() << "/" << CSOSNIcmsToStr(csosn).toStdString() << " "
            << erro.toStdString() << "\n"
            << grupo.toStdString();
    }
}

// The same groups in layout 3.10, against that layout's schema of the package.
TEST_F(EsquemaNFe, IdentificationAndPartiesOfLayout310Validate) {
    // Takes the note of Preencher and removes what 3.10 does not know, then repeats the splice of
    // Valida by hand, because the example must also be converted and another schema applied.
    TNFe n;
    Preencher(n);
    n.infNFe.Versao = 3.1;
    n.Ide.finNFe = TFinalidadeNFe::fnNormal;
    n.Ide.dPrevEntrega = 0;  // newer than 3.10
    n.Ide.cMunFGIBS = 0;
    // Default objects empty these groups completely, so the writer has nothing to put out for
    // them.
    n.Ide.gCompraGov = TgCompraGov();
    n.Ide.gPagAntecipado = TgPagAntecipado();
    n.Ide.NFref.Items(1).refNFeSig.clear();  // newer than 3.10
    // With this group emptied, the splice below needs no step for it, unlike the one in Valida.
    n.agropecuario = Tagropecuario();
    TNFeXmlWriter w(n);
    w.GerarXml();
    const QString escrito = QString::fromUtf8(w.Document().Xml());
    const int ini = escrito.indexOf("<ide>");
    const int fim = FimDasPartes(escrito);
    QString xml = dfe::testing::NFeExemplo();
    const int i0 = xml.indexOf("<ide>");
    const int i1 = xml.indexOf("</emit>") + QStringLiteral("</emit>").size();
    xml.replace(i0, i1 - i0, escrito.mid(ini, fim - ini));
    // Runs after the splice, so the conversion covers the writer's groups as well as the rest of
    // the example.
    xml = ExemploEm310(xml);
    const QString assinado = ssl_.Assinar(xml, QStringLiteral("NFe"), QStringLiteral("infNFe"));
    QString erro;
    EXPECT_TRUE(ssl_.Validar(
        assinado, bo_caminhos::DFE_SCHEMAS_DIR() + QStringLiteral("/NFe-PL010b/nfe_v3.10.xsd"),
        erro))
        << erro.toStdString() << "\n"
        << xml.toStdString();
}

// The protocol the writer appends to a processed document, after a signed NFe, validates as
// an nfeProc of the package.
TEST_F(EsquemaNFe, ProcessedDocumentValidates) {
    TNFe n;
    Preencher(n);
    n.procNFe.tpAmb = TFxTipoAmbiente::taHomologacao;
    n.procNFe.verAplic = "SP_NFE_PL009_V4";
    // The protocol will sit beside the signed example, not beside the note of Preencher, so it has
    // to carry the example's key.
    n.procNFe.chDFe = dfe::testing::ChaveExemplo();
    n.procNFe.dhRecbto = QDateTime(QDate(2025, 1, 15), QTime(10, 0, 5));
    n.procNFe.nProt = "135250000000001";
    // Only its format matters here: schema validation does not compare this digest with the one in
    // the signature.
    n.procNFe.digVal = "r2sCmmYcmvZkFMPCk9MyHI2sUjs=";
    n.procNFe.cStat = "100";
    n.procNFe.xMotivo = "Autorizado o uso da NF-e";
    TNFeXmlWriter w(n);
    w.GerarXml();
    const QString escrito = QString::fromUtf8(w.Document().Xml());
    // Searched without the closing bracket, so attributes on the tag do not hide it. The slice
    // ends before the closing nfeProc tag, which is added again below.
    const int p0 = escrito.indexOf("<protNFe");
    const int p1 = escrito.indexOf("</nfeProc>");
    // If no protocol was written the position is -1 and the slice would be meaningless, so the
    // test stops here.
    ASSERT_GE(p0, 0);
    const QString assinado =
        ssl_.Assinar(dfe::testing::NFeExemplo(), QStringLiteral("NFe"), QStringLiteral("infNFe"));
    QString nfe = assinado;
    // The signed note becomes a child of nfeProc, where an XML declaration would make the document
    // malformed.
    nfe.remove(QRegularExpression(QStringLiteral("^<\\?xml[^>]*>\\s*")));
    // The envelope is rebuilt around two sources: the signed example first, then the protocol cut
    // from the writer's output, in the order the schema requires.
    const QString proc = "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">" +
                         nfe.trimmed() + escrito.mid(p0, p1 - p0) + "</nfeProc>";
    QString erro;
    EXPECT_TRUE(ssl_.Validar(
        proc, bo_caminhos::DFE_SCHEMAS_DIR() + QStringLiteral("/NFe-PL010b/procNFe_v4.00.xsd"),
        erro))
        << erro.toStdString() << "\n"
        << proc.toStdString();
}

}  // namespace
}  // namespace dfe::nfe
