/*
 * Runs small concrete services end to end against a local TLS server with client certificates, and
 * checks the messages the library writes against the official schemas. The fixture prepares a
 * component with a run-time certificate and the curl transport; a test gives the fake server a
 * reply, runs Executar, then looks at the request received, the fields read and the result codes.
 * The failure tests cover time-outs, HTTP errors, refused certificates and the error hook. The
 * schema fixture reuses the component for signing and validation without starting a server.
 */
#include "dfe/webservice/core/dfe_webservice.h"

#include "bo_caminhos.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "dfe/base/core/dfe_exception.h"
#include "dfe/dfe/core/fx_dfe.h"
#include "dfe/http/core/dfe_http_curl.h"
#include "dfe/security/core/dfe_ssl.h"
#include "dfe/security/core/testing/certificados_teste.h"
#include "dfe/security/core/testing/nfe_exemplo.h"
#include "dfe/webservice/core/dfe_comum.h"
#include "dfe/webservice/core/dist_dfe.h"
#include "dfe/webservice/core/testing/soap_fake.h"
#include "platform/net/decompression.h"
#include "platform/net/testing/test_pki.h"

namespace dfe {
namespace {

using platform::net::testing::TestPki;

// The complete attribute text, not the bare URI: the message classes take it in this form.
const QString kNs = QStringLiteral("xmlns=\"http://www.portalfiscal.inf.br/nfe\"");
// Serves as the service namespace of the envelope and as the stem of the default SOAP action.
const QString kServicoStatus =
    QStringLiteral("http://www.portalfiscal.inf.br/nfe/wsdl/NFeStatusServico4");

// A family base as the NF-e one would be: address given, version element in the header.
class TWSTeste : public TDFeWebService {
public:
    // The address comes from outside because the fake server's URL is known only once the test has
    // started it.
    TWSTeste(TFxDFe* owner, QString url) : TDFeWebService(owner), url_(std::move(url)) {}
    QString ClassName() const override { return QStringLiteral("TWSTeste"); }
    // With no header element DefinirEnvelopeSoap writes no Header at all.
    void SemCabecalho() { FPHeaderElement.clear(); }
    void SetAcao(const QString& a) { acao_ = a; }
    // With these names left empty the base saves nothing, even with the save switches on.
    void SetArquivos(const QString& env, const QString& resp) {
        FPArqEnv = env;
        FPArqResp = resp;
    }

protected:
    void DefinirURL() override { FPURL = url_; }
    void DefinirServicoEAction() override {
        FPServico = kServicoStatus;
        // An action set by the test, such as "*", replaces the one derived from the service
        // namespace.
        FPSoapAction = acao_.isEmpty() ? FPServico + QStringLiteral("/nfeStatusServicoNF") : acao_;
    }
    // Supplies just the version; the base adds cUF after it from the settings.
    QString GerarVersaoDadosSoap() override {
        return QStringLiteral("<versaoDados>4.00</versaoDados>");
    }
    QString url_, acao_;
};

// Asks for the service status. The request is built anew in each run, while Ret keeps the parsed
// answer for the test to read.
class TWSStatus : public TWSTeste {
public:
    using TWSTeste::TWSTeste;
    TRetConsStatServ Ret{QString()};

protected:
    void DefinirDadosMsg() override {
        TConsStatServ cons(QStringLiteral("4.00"), kNs, QString(), true);
        cons.tpAmb = TFxTipoAmbiente::taHomologacao;
        cons.cUF = 35;
        FPDadosMsg = cons.GerarXML();
    }
    // The order matters: VerificarSemResposta looks at FPRetWS, so the element is extracted first,
    // and a missing answer raises before the parser is given an empty text.
    bool TratarResposta() override {
        FPRetWS = ExtrairConteudoResposta(FPRetornoWS, QStringLiteral("nfeResultMsg"));
        VerificarSemResposta();
        Ret.XmlRetorno = FPRetWS;
        const bool ok = Ret.LerXml();
        FPMsg = Ret.xMotivo;
        // Success needs a readable answer and status 107; any other status makes Executar return
        // false without an exception.
        return ok && Ret.cStat == 107;
    }
};

// Registry query by CNPJ. Its result reports that the answer could be read, whatever cStat says,
// so the test checks cStat itself.
class TWSConsCad : public TWSTeste {
public:
    using TWSTeste::TWSTeste;
    TRetConsCad Ret;

protected:
    void DefinirDadosMsg() override {
        TConsCad cons;
        cons.Versao = QStringLiteral("2.00");
        cons.UF = QStringLiteral("SP");
        cons.CNPJ = QStringLiteral("11222333000181");
        FPDadosMsg = cons.GerarXML();
    }
    bool TratarResposta() override {
        FPRetWS = ExtrairConteudoResposta(FPRetornoWS, QStringLiteral("nfeResultMsg"));
        VerificarSemResposta();
        Ret.XmlRetorno = FPRetWS;
        return Ret.LerXML();
    }
};

// One Inut object holds the request and, in RetInutDFe, its answer. The test fills the request
// fields before Executar, because DefinirDadosMsg writes and signs them during the run.
class TWSInutilizacao : public TWSTeste {
public:
    using TWSTeste::TWSTeste;
    TinutDFe Inut{kNs, QStringLiteral("NFe"), QStringLiteral("nNFIni"), QStringLiteral("nNFFin")};

protected:
    void DefinirDadosMsg() override {
        // AssinarXML stores the signed text in FPDadosMsg itself, so nothing is assigned here. The
        // signature also makes EnviarDados send the envelope without adding an XML declaration.
        AssinarXML(Inut.GerarXML(), QStringLiteral("inutNFe"), QStringLiteral("infInut"), QString(),
                   QString(), QString(), QStringLiteral("Falha ao assinar"));
    }
    bool TratarResposta() override {
        FPRetWS = ExtrairConteudoResposta(FPRetornoWS, QStringLiteral("nfeResultMsg"));
        VerificarSemResposta();
        Inut.RetInutDFe.XmlRetorno = FPRetWS;
        return Inut.RetInutDFe.LerXml();
    }
};

// Fetches distributed documents. Ret is built with the owner, unlike the answers of the other test
// services.
class TWSDistribuicao : public TWSTeste {
public:
    TWSDistribuicao(TFxDFe* owner, QString url)
        : TWSTeste(owner, std::move(url)), Ret(owner, QStringLiteral("NFe")) {}
    TRetDistDFeInt Ret;

protected:
    void DefinirDadosMsg() override {
        TDistDFeInt dist(QStringLiteral("1.01"), kNs, QStringLiteral("nfeDadosMsg"),
                         QStringLiteral("consChNFe"), QStringLiteral("chNFe"), true);
        dist.tpAmb = TFxTipoAmbiente::taHomologacao;
        dist.cUFAutor = 35;
        // Punctuation and the short number below are deliberate: the test expects 14 bare digits
        // and an ultNSU filled to 15.
        dist.CNPJCPF = QStringLiteral("11.222.333/0001-81");
        dist.ultNSU = QStringLiteral("123");
        FPDadosMsg = dist.GerarXML();
    }
    bool TratarResposta() override {
        FPRetWS = ExtrairConteudoResposta(FPRetornoWS, QStringLiteral("nfeResultMsg"));
        VerificarSemResposta();
        Ret.XmlRetorno = FPRetWS;
        return Ret.LerXml();
    }
};

// One run-time PKI for the whole suite: the server's CA and the clients' CA.
struct Ambiente {
    TestPki servidor;
    // A second authority that the client is not told about, used for the refused-certificate test.
    TestPki outroServidor{"Outra CA"};
    testing::FabricaCertificados clientes;
    // Must stay below clientes: members are initialised in declaration order, and this initialiser
    // calls it.
    testing::CertificadoGerado cliente = clientes.Gerar({}, "senha123");
};
// Created on first use and shared by the tests after that, so the keys and certificates are
// generated once.
Ambiente& Pki() {
    static Ambiente a;
    return a;
}

// Each test gets its own component, folder and log, so settings changed in one don't reach
// another.
class WebServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::make_unique<QTemporaryDir>();
        comp_.Configuracoes().Arquivos().SetPathSalvar(dir_->path());
        comp_.SSL().SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
        comp_.SSL().SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
        comp_.SSL().SetDadosPFX(Pki().cliente.pfx);
        comp_.SSL().SetSenha("senha123");
        comp_.SSL().TimeOut = 10000;
        // Has to come before Http() is used: that cast goes to a reference and throws if the
        // facade holds another transport class.
        RegistrarHttpCurl(comp_.SSL());
        // The client accepts servers certified by this authority; the test with the other server
        // relies on the mismatch.
        Http().ArquivoCA = Pki().servidor.CaFile();
        // Collects the log lines, so a test can check what Executar reported.
        comp_.OnGerarLog = [this](const QString& linha, bool&) { log_ << linha; };
    }
    TDFeHttpCurl& Http() { return dynamic_cast<TDFeHttpCurl&>(comp_.SSL().SSLHttpClass()); }
    // The server certificate comes from the given PKI, while client certificates are checked
    // against the clients' authority in both cases.
    std::unique_ptr<dfe::testing::SoapFake> NovoServidor(const TestPki& pki) {
        return std::make_unique<dfe::testing::SoapFake>(pki.ServerCertFile(), pki.ServerKeyFile(),
                                                        Pki().clientes.CaFile());
    }

    std::unique_ptr<QTemporaryDir> dir_;
    TFxDFe comp_;
    QStringList log_;
};

// The accented xMotivo is there to show that the UTF-8 answer is decoded correctly.
const std::string kRetStatus =
    "<retConsStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
    "<tpAmb>2</tpAmb><verAplic>SP_NFE_PL009_V4</verAplic><cStat>107</cStat>"
    "<xMotivo>Serviço em Operação</xMotivo><cUF>35</cUF>"
    "<dhRecbto>2025-03-10T10:20:30-03:00</dhRecbto><tMed>1</tMed></retConsStatServ>";

// The main success path: one request over TLS with a client certificate, compared in full, and the
// answer read back field by field.
TEST_F(WebServiceTest, StatusSendsTheSoap12EnvelopeWithClientCertificateAndReadsTheAnswer) {
    auto srv = NovoServidor(Pki().servidor);
    srv->ResponderEnvelope(kRetStatus);
    TWSStatus ws(&comp_, srv->Url(QStringLiteral("/ws/NFeStatusServico4.asmx")));

    ASSERT_TRUE(ws.Executar());

    const auto pedidos = srv->Pedidos();
    // Stops the test here when the count is wrong, before the first request is indexed.
    ASSERT_EQ(pedidos.size(), 1u);
    const auto& p = pedidos[0];
    EXPECT_EQ(p.path, "/ws/NFeStatusServico4.asmx");
    // The service sets no MimeType, so this content type is supplied further down, in the
    // transfer.
    EXPECT_EQ(p.contentType, "application/soap+xml; charset=utf-8");
    EXPECT_EQ(p.soapAction, "\"" + (kServicoStatus + "/nfeStatusServicoNF").toStdString() + "\"");
    EXPECT_EQ(p.acceptCharset, "utf-8");
    // The full text is compared, so a change in element order, namespaces or declaration shows up.
    // The header's cUF of 35 comes from the component's default settings, as the fixture sets no
    // state.
    const std::string esperado =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<soap12:Envelope xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
        "xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\">"
        "<soap12:Header><nfeCabecMsg xmlns=\"" +
        kServicoStatus.toStdString() +
        "\"><versaoDados>4.00</versaoDados><cUF>35</cUF></nfeCabecMsg></soap12:Header>"
        "<soap12:Body><nfeDadosMsg xmlns=\"" +
        kServicoStatus.toStdString() +
        "\"><consStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
        "<tpAmb>2</tpAmb><cUF>35</cUF><xServ>STATUS</xServ></consStatServ></nfeDadosMsg>"
        "</soap12:Body></soap12:Envelope>";
    EXPECT_EQ(p.body, esperado);
    // EnviarDados puts the declaration into the stored envelope itself, so the property shows what
    // was sent.
    EXPECT_EQ(ws.EnvelopeSoap().toStdString(), esperado);

    EXPECT_EQ(ws.HTTPResultCode(), 200);
    EXPECT_EQ(ws.Ret.cStat, 107);
    EXPECT_EQ(ws.Ret.versao, QStringLiteral("4.00"));
    EXPECT_EQ(ws.Ret.tpAmb, TFxTipoAmbiente::taHomologacao);
    EXPECT_EQ(ws.Msg(), QStringLiteral("Serviço em Operação"));  // UTF-8 answer decoded
    EXPECT_EQ(ws.Ret.tMed, 1);
    // The expected value is 10:20:30 in local time, the clock digits of the answer; the -03:00
    // offset is not part of it.
    EXPECT_EQ(ws.Ret.dhRecbto, QDateTime(QDate(2025, 3, 10), QTime(10, 20, 30)));
    // TWSStatus doesn't override ClassName, so the log carries its base's name.
    EXPECT_TRUE(log_.contains(QStringLiteral("Inicio TWSTeste")));
}

// Covers the two optional parts of the envelope together: an empty header element and the "*"
// action.
TEST_F(WebServiceTest, WithoutHeaderElementAndWithStarActionTheEnvelopeHasNeither) {
    auto srv = NovoServidor(Pki().servidor);
    srv->ResponderEnvelope(kRetStatus);
    TWSStatus ws(&comp_, srv->Url(QStringLiteral("/ws")));
    ws.SemCabecalho();
    ws.SetAcao(QStringLiteral("*"));
    ASSERT_TRUE(ws.Executar());
    const auto p = srv->Pedidos().at(0);
    EXPECT_EQ(p.body.find("Header"), std::string::npos);
    EXPECT_EQ(p.soapAction, "");
    // InicializarServico accepts "*" as a defined action and then empties it.
    EXPECT_TRUE(ws.SoapAction().isEmpty());
}

// The reply carries values that need care when read: a CNPJ short of its leading zero, an escaped
// ampersand and a postal code that starts with zero.
TEST_F(WebServiceTest, RegistryQueryFillsTheTaxpayerList) {
    auto srv = NovoServidor(Pki().servidor);
    srv->ResponderEnvelope(
        "<retConsCad xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"2.00\"><infCons>"
        "<verAplic>SP-CAD</verAplic><cStat>111</cStat><xMotivo>Consulta cadastro com uma "
        "ocorrência</xMotivo><UF>SP</UF><CNPJ>1222333000181</CNPJ><dhCons>2025-03-10T10:00:00-03:00"
        "</dhCons><cUF>35</cUF><infCad><IE>110042490114</IE><CNPJ>1222333000181</CNPJ><UF>SP</UF>"
        "<cSit>1</cSit><indCredNFe>1</indCredNFe><indCredCTe>4</indCredCTe><xNome>EMPRESA &amp; "
        "FILHOS</xNome><CNAE>4711302</CNAE><dIniAtiv>2001-05-02</dIniAtiv><ender><xLgr>RUA A"
        "</xLgr><nro>10</nro><cMun>3550308</cMun><xMun>SAO PAULO</xMun><CEP>01001000</CEP></ender>"
        "</infCad></infCons></retConsCad>");
    TWSConsCad ws(&comp_, srv->Url(QStringLiteral("/ws/cadconsultacadastro4.asmx")));
    ASSERT_TRUE(ws.Executar());
    EXPECT_NE(srv->Pedidos().at(0).body.find(
                  "<ConsCad xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"2.00\"><infCons>"
                  "<xServ>CONS-CAD</xServ><UF>SP</UF><CNPJ>11222333000181</CNPJ></infCons>"
                  "</ConsCad>"),
              std::string::npos);
    EXPECT_EQ(ws.Ret.cStat, 111);
    // The answer holds 13 digits, 1222333000181; the reader fills them up to the 14 of a CNPJ.
    EXPECT_EQ(ws.Ret.CNPJ, QStringLiteral("01222333000181"));
    // The count is asserted before the first entry is used.
    ASSERT_EQ(ws.Ret.InfCad.Count(), 1);
    const auto& cad = ws.Ret.InfCad[0];
    EXPECT_EQ(cad.CNPJ, QStringLiteral("01222333000181"));
    EXPECT_EQ(cad.xNome, QStringLiteral("EMPRESA & FILHOS"));
    EXPECT_EQ(cad.CNAE, 4711302);
    EXPECT_EQ(cad.indCredCTe, 4);
    EXPECT_EQ(cad.dIniAtiv.date(), QDate(2001, 5, 2));
    EXPECT_EQ(cad.cMun, 3550308);
    // Kept as text, otherwise the leading zero would be lost.
    EXPECT_EQ(cad.Cep, QStringLiteral("01001000"));
}

// Follows a signed request through writing, signing, sending and reading, and then parses the
// signed text again.
TEST_F(WebServiceTest, VoidingIsSignedSentAndItsAnswerRead) {
    auto srv = NovoServidor(Pki().servidor);
    srv->ResponderEnvelope(
        "<retInutNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><infInut>"
        "<tpAmb>2</tpAmb><verAplic>SP_NFE</verAplic><cStat>102</cStat><xMotivo>Inutilização de "
        "número homologado</xMotivo><cUF>35</cUF><ano>25</ano><CNPJ>11222333000181</CNPJ>"
        "<mod>55</mod><serie>1</serie><nNFIni>10</nNFIni><nNFFin>12</nNFFin>"
        "<dhRecbto>2025-03-10T11:00:00-03:00</dhRecbto><nProt>135250000000001</nProt>"
        "</infInut></retInutNFe>");
    TWSInutilizacao ws(&comp_, srv->Url(QStringLiteral("/ws/nfeinutilizacao4.asmx")));
    ws.Inut.tpAmb = TFxTipoAmbiente::taHomologacao;
    ws.Inut.cUF = 35;
    ws.Inut.ano = 2025;
    ws.Inut.CNPJ = QStringLiteral("11.222.333/0001-81");
    ws.Inut.modelo = 55;
    ws.Inut.serie = 1;
    ws.Inut.nNumIni = 10;
    ws.Inut.nNumFin = 12;
    ws.Inut.Versao = QStringLiteral("4.00");
    // The markup characters and accents are there to test escaping and encoding together with the
    // signature.
    ws.Inut.xJust = QStringLiteral("Falha <de> sistema & numeração pulada");
    ASSERT_TRUE(ws.Executar());

    // The ID is put together from the request: 35 (state), 25 (year 2025 cut to two digits),
    // 11222333000181, 55 (model), 001 (series), then 000000010 and 000000012 as the number range.
    EXPECT_EQ(ws.Inut.ID, QStringLiteral("ID35251122233300018155001000000010000000012"));
    const std::string corpo = srv->Pedidos().at(0).body;
    EXPECT_NE(corpo.find("<xJust>Falha &lt;de&gt; sistema &amp; numeração pulada</xJust>"),
              std::string::npos);  // the typed text is escaped and sent as UTF-8
    EXPECT_NE(corpo.find("<Signature"), std::string::npos);
    EXPECT_EQ(ws.Inut.RetInutDFe.cStat, 102);
    EXPECT_EQ(ws.Inut.RetInutDFe.nProt, QStringLiteral("135250000000001"));
    EXPECT_EQ(ws.Inut.RetInutDFe.nNumFin, 12);

    // The signed request read back fills the request and the signature.
    TinutDFe lido(kNs, QStringLiteral("NFe"), QStringLiteral("nNFIni"), QStringLiteral("nNFFin"));
    // Parses the message as it was sent, signature included, into a new object.
    ASSERT_TRUE(lido.LerXMLFromString(ws.DadosMsg()));
    EXPECT_EQ(lido.ID, ws.Inut.ID);
    EXPECT_EQ(lido.xJust, ws.Inut.xJust);
    // The punctuation typed into the request is gone from the sent text, so it doesn't come back.
    EXPECT_EQ(lido.CNPJ, QStringLiteral("11222333000181"));
    EXPECT_FALSE(lido.signature.SignatureValue.isEmpty());
    // Written again, the signature must follow directly after the closed infInut.
    EXPECT_NE(lido.GerarXML().indexOf(QStringLiteral("</infInut><Signature")), -1);
}

// Packs a document as the distribution answer carries it: compressed with gzip, then base64 inside
// a docZip element. The three-argument arg() fills the markers in one pass, so a percent sign in
// one value can't be taken for another marker.
QString DocZip(const QByteArray& xml, const char* nsu, const char* schema) {
    return QStringLiteral("<docZip NSU=\"%1\" schema=\"%2\">%3</docZip>")
        .arg(QString::fromLatin1(nsu), QString::fromLatin1(schema),
             QString::fromLatin1(platform::net::CompactarGZip(xml).toBase64()));
}

// One answer with two packed documents of different kinds, which shows that the schema name
// decides how each is read.
TEST_F(WebServiceTest, DistributionDecodesTheDocZipDocuments) {
    const QByteArray resNFe =
        "<resNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.01\">"
        "<chNFe>35250311222333000181550010000000101000000107</chNFe><CNPJ>11222333000181</CNPJ>"
        "<xNome>FORNECEDOR SÃO JOÃO</xNome><IE>110042490114</IE>"
        "<dhEmi>2025-03-01T08:00:00-03:00</dhEmi><tpNF>1</tpNF><vNF>1234.56</vNF>"
        "<digVal>abc=</digVal><dhRecbto>2025-03-01T08:01:00-03:00</dhRecbto>"
        "<nProt>135250000000099</nProt><cSitNFe>1</cSitNFe></resNFe>";
    // An event together with its registration answer. Both carry an nProt: ...099 belongs to the
    // cancelled document, ...100 to the event's registration.
    const QByteArray evento =
        "<procEventoNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\"><evento "
        "versao=\"1.00\"><infEvento Id=\"ID1101113525031122233300018155001000000010100000010701"
        "\"><cOrgao>35</cOrgao><tpAmb>2</tpAmb><CNPJ>11222333000181</CNPJ>"
        "<chNFe>35250311222333000181550010000000101000000107</chNFe>"
        "<dhEvento>2025-03-02T09:00:00-03:00</dhEvento><tpEvento>110111</tpEvento>"
        "<nSeqEvento>1</nSeqEvento><verEvento>1.00</verEvento><detEvento versao=\"1.00\">"
        "<descEvento>Cancelamento</descEvento><nProt>135250000000099</nProt><xJust>Erro de "
        "digitação no pedido</xJust></detEvento></infEvento></evento><retEvento versao=\"1.00\">"
        "<infEvento><tpAmb>2</tpAmb><verAplic>SP</verAplic><cOrgao>35</cOrgao><cStat>135</cStat>"
        "<xMotivo>Evento registrado</xMotivo><chNFe>35250311222333000181550010000000101000000107"
        "</chNFe><tpEvento>110111</tpEvento><nSeqEvento>1</nSeqEvento>"
        "<dhRegEvento>2025-03-02T09:00:05-03:00</dhRegEvento><nProt>135250000000100</nProt>"
        "</infEvento></retEvento></procEventoNFe>";
    const QString ret =
        QStringLiteral(
            "<retDistDFeInt xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
            "versao=\"1.01\"><tpAmb>2</tpAmb><verAplic>1.4.0</verAplic><cStat>138"
            "</cStat><xMotivo>Documento localizado</xMotivo><dhResp>2025-03-10T12:00:00"
            "-03:00</dhResp><ultNSU>000000000000125</ultNSU><maxNSU>000000000000130"
            "</maxNSU><loteDistDFeInt>") +
        DocZip(resNFe, "000000000000124", "resNFe_v1.01.xsd") +
        DocZip(evento, "000000000000125", "procEventoNFe_v1.00.xsd") +
        QStringLiteral("</loteDistDFeInt></retDistDFeInt>");
    auto srv = NovoServidor(Pki().servidor);
    srv->ResponderEnvelope(ret.toStdString());
    TWSDistribuicao ws(&comp_, srv->Url(QStringLiteral("/ws/NFeDistribuicaoDFe.asmx")));
    ASSERT_TRUE(ws.Executar());

    // The request shows both normalisations: the CNPJ without punctuation and 123 filled with
    // zeros to 15 digits. The inner nfeDadosMsg without a namespace comes from the message class,
    // apart from the SOAP body element of the same name.
    EXPECT_NE(srv->Pedidos().at(0).body.find(
                  "<nfeDadosMsg><distDFeInt xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
                  "versao=\"1.01\"><tpAmb>2</tpAmb><cUFAutor>35</cUFAutor><CNPJ>11222333000181"
                  "</CNPJ><distNSU><ultNSU>000000000000123</ultNSU></distNSU></distDFeInt>"
                  "</nfeDadosMsg>"),
              std::string::npos);
    const TRetDistDFeInt& r = ws.Ret;
    EXPECT_EQ(r.cStat, 138);
    EXPECT_EQ(r.ultNSU, QStringLiteral("000000000000125"));
    // Both entries are indexed below, so a wrong count has to end the test here.
    ASSERT_EQ(r.docZip.Count(), 2);
    const auto& res = r.docZip[0];
    EXPECT_EQ(res.schema, TSchemaDFe::schresNFe);
    EXPECT_EQ(res.resDFe.chDFe, QStringLiteral("35250311222333000181550010000000101000000107"));
    EXPECT_EQ(res.resDFe.xNome, QStringLiteral("FORNECEDOR SÃO JOÃO"));
    // The raw value counts ten-thousandths: 1234.56 becomes 12345600.
    EXPECT_EQ(res.resDFe.vNF, platform::base::Currency::FromRaw(12345600));
    EXPECT_EQ(res.resDFe.tpNF, TTipoNFe::tnSaida);
    // The packed document had no declaration; the reader puts one in front.
    EXPECT_TRUE(res.XML.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")));
    // A summary is named after the document key; just the end is compared because the folder is a
    // temporary one.
    EXPECT_TRUE(res.NomeArq.endsWith(
        QStringLiteral("/35250311222333000181550010000000101000000107-resNFe.xml")));
    const auto& ev = r.docZip[1];
    EXPECT_EQ(ev.schema, TSchemaDFe::schprocEventoNFe);
    EXPECT_EQ(ev.procEvento.chDFe, QStringLiteral("35250311222333000181550010000000101000000107"));
    EXPECT_EQ(ev.procEvento.nSeqEvento, 1);
    EXPECT_EQ(ev.procEvento.DetEvento.xJust, QStringLiteral("Erro de digitação no pedido"));
    EXPECT_EQ(ev.procEvento.DetEvento.DescEvento, QStringLiteral("Cancelamento"));
    EXPECT_EQ(ev.procEvento.RetInfEvento.cStat, 135);
    // The registration's protocol, not the ...099 of the cancelled document.
    EXPECT_EQ(ev.procEvento.RetInfEvento.nProt, QStringLiteral("135250000000100"));
    // Events are named by their Id without the "ID" prefix: 110111 (event type), the 44-digit key,
    // then 01 (sequence).
    EXPECT_TRUE(ev.NomeArq.endsWith(
        QStringLiteral("/1101113525031122233300018155001000000010100000010701-procEventoNFe.xml")));
}

// ---- failures ----

TEST_F(WebServiceTest, TimeOutRaisesConnectionTimeOutWithCode10060) {
    auto srv = NovoServidor(Pki().servidor);
    // The handler waits at the gate and sends nothing while the client is counting down.
    srv->Responder([&](const httplib::Request&, httplib::Response&) { srv->gate().Wait(); });
    // Much shorter than the fixture's 10000, so the test ends quickly. It is set before Executar,
    // which uses it in the transfer.
    comp_.SSL().TimeOut = 300;
    TWSStatus ws(&comp_, srv->Url(QStringLiteral("/lento")));
    try {
        ws.Executar();
        FAIL() << "no time-out";
    } catch (const EFxDFeExceptionTimeOut& e) {
        EXPECT_EQ(e.Mensagem(), QStringLiteral("Connection Time Out"));
    }
    // The codes stay readable after the exception, because Transmitir copies them before passing
    // the failure on.
    EXPECT_EQ(ws.InternalErrorCode(), 10060);
    EXPECT_EQ(ws.HTTPResultCode(), 0);
    // The error passes through the owner's log before Executar raises it again.
    EXPECT_TRUE(log_.contains(QStringLiteral("ERRO: Connection Time Out")));
}

// A 500 arrives as an exception from the transfer, so TratarResposta isn't reached. The message
// must hold both the status and the server's text, which is what a user needs to see the cause.
TEST_F(WebServiceTest, Http500IsAFailureCarryingStatusAndAnswer) {
    auto srv = NovoServidor(Pki().servidor);
    srv->ResponderEnvelope("<erro>Falha interna do servidor</erro>", 500);
    TWSStatus ws(&comp_, srv->Url(QStringLiteral("/ws")));
    try {
        ws.Executar();
        FAIL() << "HTTP 500 accepted";
    } catch (const EFxDFeException& e) {
        EXPECT_TRUE(e.Mensagem().contains(QStringLiteral("Erro HTTP: 500")))
            << e.Mensagem().toStdString();
        EXPECT_TRUE(e.Mensagem().contains(QStringLiteral("Falha interna do servidor")));
    }
    EXPECT_EQ(ws.HTTPResultCode(), 500);
}

// The transfer itself succeeds here. The failure comes later, when nothing can be extracted and
// VerificarSemResposta raises.
TEST_F(WebServiceTest, EmptyBodyRaisesNoAnswer) {
    auto srv = NovoServidor(Pki().servidor);
    srv->Responder([](const httplib::Request&, httplib::Response& res) { res.status = 200; });
    TWSStatus ws(&comp_, srv->Url(QStringLiteral("/ws")));
    try {
        ws.Executar();
        FAIL() << "empty answer accepted";
    } catch (const EFxDFeException& e) {
        // Compared whole: with an empty raw answer, no line break or server text is added to the
        // message.
        EXPECT_EQ(e.Mensagem(), QStringLiteral("Erro ao obter resposta do webservice."));
    }
}

// The tags are never closed, so the parser fails inside TratarResposta. The error must leave
// Executar as an EFxDFeException, with the status of the completed transfer still at 200.
TEST_F(WebServiceTest, MalformedAnswerIsRaisedNotReportedAsSuccess) {
    auto srv = NovoServidor(Pki().servidor);
    srv->Responder([](const httplib::Request&, httplib::Response& res) {
        res.set_content("<soap:Envelope><soap:Body><nfeResultMsg>", "application/soap+xml");
    });
    TWSStatus ws(&comp_, srv->Url(QStringLiteral("/ws")));
    EXPECT_THROW(ws.Executar(), EFxDFeException);
    EXPECT_EQ(ws.HTTPResultCode(), 200);
}

// The client refuses the server during the handshake, so there is no HTTP status and the server
// records no request.
TEST_F(WebServiceTest, ServerCertificateFromAnotherAuthorityIsRefused) {
    auto srv = NovoServidor(Pki().outroServidor);
    srv->ResponderEnvelope(kRetStatus);
    TWSStatus ws(&comp_, srv->Url(QStringLiteral("/ws")));
    EXPECT_THROW(ws.Executar(), EFxDFeException);
    EXPECT_EQ(ws.InternalErrorCode(), 12045);
    EXPECT_EQ(ws.HTTPResultCode(), 0);
    EXPECT_TRUE(srv->Pedidos().empty());
    // The transport keeps a description that starts with the same code the service reports.
    EXPECT_TRUE(Http().GetLastErrorDesc().startsWith(QStringLiteral("Erro: 12045 - ")));
}

// The reverse of the test above: here the server is the one that refuses.
TEST_F(WebServiceTest, WithoutClientCertificateTheServerRefusesTheHandshake) {
    auto srv = NovoServidor(Pki().servidor);
    srv->ResponderEnvelope(kRetStatus);
    // The certificate stays loaded in the component; it is just not offered for the connection.
    comp_.SSL().UseCertificateHTTP = false;
    TWSStatus ws(&comp_, srv->Url(QStringLiteral("/ws")));
    EXPECT_THROW(ws.Executar(), EFxDFeException);
    EXPECT_EQ(ws.HTTPResultCode(), 0);
    // The exact code is not fixed by this test, just that the failure is reported as one.
    EXPECT_NE(ws.InternalErrorCode(), 0);
    EXPECT_TRUE(srv->Pedidos().empty());
}

// The hook asks again after each failure without end, so the limit in the loop is what stops it.
TEST_F(WebServiceTest, ResendsAskedByTheErrorEventAreBounded) {
    auto srv = NovoServidor(Pki().servidor);
    srv->ResponderEnvelope("<erro/>", 503);
    TWSStatus ws(&comp_, srv->Url(QStringLiteral("/ws")));
    int avisos = 0;
    ws.OnTransmitError = [&](int http, int, const QString&, const QString&, const QString&,
                             bool& retentar, bool&) {
        EXPECT_EQ(http, 503);
        ++avisos;
        retentar = true;
    };
    EXPECT_THROW(ws.Executar(), EFxDFeException);
    // One first attempt plus three re-sends make four requests.
    EXPECT_EQ(srv->Pedidos().size(), size_t(1 + TDFeWebService::kMaxReenvios));
    // The hook is also told of the fourth failure; its wish to retry is then overruled and the
    // failure is raised.
    EXPECT_EQ(avisos, 1 + TDFeWebService::kMaxReenvios);
}

// A handled failure ends the loop without a retry, but Executar still goes on to TratarResposta
// with an empty answer.
TEST_F(WebServiceTest, HandledFailureEndsWithAnEmptyAnswer) {
    auto srv = NovoServidor(Pki().servidor);
    srv->ResponderEnvelope("<erro/>", 500);
    TWSStatus ws(&comp_, srv->Url(QStringLiteral("/ws")));
    ws.OnTransmitError = [](int, int, const QString&, const QString&, const QString&, bool&,
                            bool& tratado) { tratado = true; };
    // The send failure is dropped; the empty answer then fails the reading.
    EXPECT_THROW(ws.Executar(), EFxDFeException);
    EXPECT_TRUE(ws.RetornoWS().isEmpty());
    EXPECT_EQ(srv->Pedidos().size(), 1u);
}

// With OnTransmit set no connection is opened, so the address can be one that doesn't exist.
TEST_F(WebServiceTest, TransmitEventReplacesTheTransferAndSavesBothFiles) {
    TWSStatus ws(&comp_, QStringLiteral("https://nao.usado.invalid/ws"));
    // Changed after the service was created, yet still effective: the service keeps a pointer to
    // the owner's settings and reads them when it saves.
    comp_.Configuracoes().Geral().Salvar = true;
    comp_.Configuracoes().WebServices().Salvar = true;
    QString recebido;
    // The internal code is left at 0, which counts as success; a hook reports a failure by setting
    // it.
    ws.OnTransmit = [&](const QString& dados, const QString&, const QString&, const QString&,
                        QString& resposta, int& http, int&) {
        recebido = dados;
        // The prefix differs from the usual one on purpose: the answer element is searched by
        // local name.
        resposta = QStringLiteral("<s:Envelope xmlns:s=\"x\"><s:Body><nfeResultMsg>") +
                   QString::fromStdString(kRetStatus) +
                   QStringLiteral("</nfeResultMsg></s:Body></s:Envelope>");
        http = 200;
    };
    QByteArray transmitido;
    ws.OnTransmitted = [&](const QByteArray& env, int) { transmitido = env; };
    ws.SetArquivos(QStringLiteral("ped-sta"), QStringLiteral("sta"));
    ASSERT_TRUE(ws.Executar());
    // The hook sees the envelope with its declaration, which was added before the transfer.
    EXPECT_EQ(recebido, ws.EnvelopeSoap());
    EXPECT_EQ(transmitido, ws.EnvelopeSoap().toUtf8());
    QStringList nomes = QDir(dir_->path()).entryList(QDir::Files);
    // The prefix is 14 digits of date and time and a dash, 15 characters in all.
    for (QString& n : nomes)
        n = n.mid(15);  // drop the time prefix
    nomes.sort();
    // Four files: the message and the answer, each bare and inside its envelope.
    EXPECT_EQ(nomes, (QStringList{"ped-sta-soap.xml", "ped-sta.xml", "sta-soap.xml", "sta.xml"}));
    // The digit before "-sta" picks the answer file: in ped-sta.xml that place is held by the "d"
    // of "ped".
    QFile resposta(
        QDir(dir_->path())
            .filePath(QDir(dir_->path()).entryList({"*[0-9]-sta.xml"}, QDir::Files).value(0)));
    ASSERT_TRUE(resposta.open(QIODevice::ReadOnly));
    EXPECT_TRUE(resposta.readAll().contains("<cStat>107</cStat>"));
}

// The bare base class defines no steps. The address is the first one asked for, so it is the one
// named in the message.
TEST_F(WebServiceTest, UnimplementedStepIsNamed) {
    TDFeWebService ws(&comp_);
    try {
        ws.Executar();
        FAIL();
    } catch (const EFxDFeException& e) {
        EXPECT_EQ(e.Mensagem(), QStringLiteral("DefinirURL não implementado para: TDFeWebService"));
    }
}

// ---- messages against the official schemas ----

// Every message the core writes is validated against the newest official package that covers
// it (PL_010b for the NF-e family).
class EsquemaTest : public WebServiceTest {
protected:
    // The assertion tells a missing schema file apart from an invalid message; it ends this helper
    // and not the calling test. On failure the whole XML is printed beside the validator's error.
    void Validar(const QString& xml, const char* esquema) {
        QString erro;
        const QString arquivo = bo_caminhos::DFE_SCHEMAS_DIR() + QStringLiteral("/NFe-PL010b/") +
                                QString::fromLatin1(esquema);
        ASSERT_TRUE(QFile::exists(arquivo)) << arquivo.toStdString();
        EXPECT_TRUE(comp_.SSL().Validar(xml, arquivo, erro))
            << esquema << ": " << erro.toStdString() << "\n"
            << xml.toStdString();
    }
    // A complete voiding request in which just the identification varies, so the refusal tests
    // differ from the valid case in that alone.
    TinutDFe Inutilizacao(const QString& documento) {
        TinutDFe inut(kNs, QStringLiteral("NFe"), QStringLiteral("nNFIni"),
                      QStringLiteral("nNFFin"));
        inut.tpAmb = TFxTipoAmbiente::taHomologacao;
        inut.cUF = 35;
        inut.ano = 2025;
        inut.CNPJ = documento;
        inut.modelo = 55;
        inut.serie = 1;
        inut.nNumIni = 10;
        inut.nNumFin = 12;
        inut.Versao = QStringLiteral("4.00");
        inut.xJust = QStringLiteral("Numeração pulada por falha do sistema");
        return inut;
    }
    // Writes UTF-8 and returns the full path. The file is flushed and closed when f goes out of
    // scope, before the caller hands the path on.
    QString Gravar(const QString& nome, const QString& texto) {
        QFile f(dir_.filePath(nome));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto.toUtf8());
        return f.fileName();
    }
    // Hides the base fixture's dir_, which is a pointer to another folder. Gravar writes here,
    // while the component's save path stays with the base one.
    QTemporaryDir dir_;
};

TEST_F(EsquemaTest, StatusRegistryReceiptDistributionAndSignedVoidingValidate) {
    TConsStatServ status(QStringLiteral("4.00"), kNs, QString(), true);
    status.tpAmb = TFxTipoAmbiente::taHomologacao;
    status.cUF = 35;
    Validar(status.GerarXML(), "consStatServ_v4.00.xsd");

    // One identification per request, so each way of naming the taxpayer is validated by itself.
    for (const char* ident : {"IE", "CNPJ", "CPF"}) {
        TConsCad cad;
        cad.Versao = QStringLiteral("2.00");
        cad.UF = QStringLiteral("SP");
        // Goes through std::string because comparing the char pointers would compare addresses,
        // not text.
        if (std::string(ident) == "IE")
            cad.IE = QStringLiteral("110042490114");
        else if (std::string(ident) == "CNPJ")
            cad.CNPJ = QStringLiteral("11222333000181");
        else
            cad.CPF = QStringLiteral("12345678909");
        Validar(cad.GerarXML(), "consCad_v2.00.xsd");
    }

    TConsReciDFe reci(QStringLiteral("4.00"), kNs, QStringLiteral("NFe"));
    reci.tpAmb = TFxTipoAmbiente::taHomologacao;
    reci.nRec = QStringLiteral("351000000012345");
    Validar(reci.GerarXML(), "consReciNFe_v4.00.xsd");

    // The three ways to ask: from the last number seen, for one number, or by document key. Each
    // run fills the field of its own mode and leaves the other two unset.
    for (const char* modo : {"ult", "nsu", "chave"}) {
        // The third argument is empty here, unlike in the service above: no wrapper is written and
        // the root is the element the schema describes.
        TDistDFeInt dist(QStringLiteral("1.01"), kNs, QString(), QStringLiteral("consChNFe"),
                         QStringLiteral("chNFe"), true);
        dist.tpAmb = TFxTipoAmbiente::taHomologacao;
        dist.cUFAutor = 35;
        dist.CNPJCPF = QStringLiteral("12345678909");
        if (std::string(modo) == "nsu")
            dist.NSU = QStringLiteral("42");
        else if (std::string(modo) == "chave")
            dist.Chave = QStringLiteral("35250311222333000181550010000000101000000107");
        else
            dist.ultNSU = QStringLiteral("0");
        Validar(dist.GerarXML(), "distDFeInt_v1.01.xsd");
    }

    // The CT-e family's distribution request against the CT-e distribution package.
    for (const bool porNSU : {false, true}) {
        // No names are given for the query by key, so just the two queries by number are tried.
        TDistDFeInt dist(QStringLiteral("1.00"),
                         QStringLiteral("xmlns=\"http://www.portalfiscal.inf.br/cte\""), QString(),
                         QString(), QString(), true);
        dist.tpAmb = TFxTipoAmbiente::taHomologacao;
        dist.cUFAutor = 35;
        dist.CNPJCPF = QStringLiteral("11222333000181");
        if (porNSU)
            dist.NSU = QStringLiteral("42");
        else
            dist.ultNSU = QStringLiteral("0");
        QString erro;
        // Calls the facade directly, as Validar looks in the NF-e folder.
        EXPECT_TRUE(comp_.SSL().Validar(
            dist.GerarXML(),
            bo_caminhos::DFE_SCHEMAS_DIR() + QStringLiteral("/CTe-DistDFe/distDFeInt_v1.00.xsd"),
            erro))
            << erro.toStdString();
    }

    TinutDFe inut = Inutilizacao(QStringLiteral("11222333000181"));
    // Signed before it is validated, and the same text goes into the processed document below.
    const QString assinado =
        comp_.SSL().Assinar(inut.GerarXML(), QStringLiteral("inutNFe"), QStringLiteral("infInut"));
    Validar(assinado, "inutNFe_v4.00.xsd");

    // The processed voiding document: the signed request with the authority's answer.
    // The official root is ProcInutNFe (capital P).
    TProcDFe procInut(QStringLiteral("4.00"), kNs, QStringLiteral("ProcInutNFe"),
                      QStringLiteral("inutNFe"));
    procInut.XML_DFe = assinado;
    // The answer is given without a namespace of its own; the document assembled from both parts
    // still has to validate.
    procInut.XML_prot =
        "<retInutNFe versao=\"4.00\"><infInut><tpAmb>2</tpAmb><verAplic>SP_NFE_PL_010</verAplic>"
        "<cStat>102</cStat><xMotivo>Inutilizacao de numero homologado</xMotivo><cUF>35</cUF>"
        "<ano>25</ano><CNPJ>11222333000181</CNPJ><mod>55</mod><serie>1</serie><nNFIni>10</nNFIni>"
        "<nNFFin>12</nNFFin><dhRecbto>2025-01-15T10:00:00-03:00</dhRecbto>"
        "<nProt>135250000000001</nProt></infInut></retInutNFe>";
    Validar(procInut.GerarXML(), "procInutNFe_v4.00.xsd");
}

// nfeProc built by TProcDFe from its own fields (with and without the message pair) and from a
// situation answer: optional groups without content are left out.
TEST_F(EsquemaTest, ProcessedNFeFromPropertiesAndSituationValidates) {
    const QString nfe = comp_.SSL().Assinar(testing::NFeExemplo(2), QStringLiteral("NFe"),
                                            QStringLiteral("infNFe"));
    const QString chave = testing::ChaveExemplo();
    // Gives each case a fresh object, so fields set in one run don't leak into the next.
    const auto proc = [&] {
        TProcDFe p(QStringLiteral("4.00"), kNs, QStringLiteral("nfeProc"), QStringLiteral("NFe"));
        p.PathDFe = Gravar("nfe.xml", nfe);
        return p;
    };
    for (const bool comMensagem : {false, true}) {
        TProcDFe p = proc();
        p.tpAmb = TFxTipoAmbiente::taHomologacao;
        p.verAplic = QStringLiteral("SP_NFE_PL_010");
        p.dhRecbto = QDateTime(QDate(2025, 1, 15), QTime(10, 20, 30));
        p.nProt = QStringLiteral("135250000000001");
        p.digVal = QStringLiteral("c3FnZmRzZ2ZkZ3NmZGdzZmRnc2ZkZ3M=");
        p.cStat = QStringLiteral("100");
        p.xMotivo = QStringLiteral("Autorizado o uso da NF-e");
        if (comMensagem) {
            p.cMsg = QStringLiteral("200");
            p.xMsg = QStringLiteral("Mensagem da SEFAZ");
        }
        const QString xml = p.GerarXML();
        // Checks both directions: the pair is present when it was filled and absent when it
        // wasn't.
        EXPECT_EQ(xml.contains("<cMsg>200</cMsg><xMsg>Mensagem da SEFAZ</xMsg>"), comMensagem);
        // An empty element would be written if the group were not skipped as a whole.
        EXPECT_FALSE(xml.contains("<cMsg></cMsg>"));
        Validar(xml, "procNFe_v4.00.xsd");
    }
    TProcDFe s = proc();
    // The authorisation data now come from a saved situation answer. Its infProt holds three
    // fields, while verAplic, cStat, xMotivo and chNFe stand in the outer element.
    s.PathRetConsSitDFe = Gravar(
        "sit.xml", "<retConsSitNFe versao=\"4.00\" " + kNs +
                       "><tpAmb>2</tpAmb><verAplic>SP_NFE_PL_010</verAplic><cStat>100</cStat>"
                       "<xMotivo>Autorizado o uso da NF-e</xMotivo><cUF>35</cUF><chNFe>" +
                       chave +
                       "</chNFe><protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb>"
                       "<dhRecbto>2025-01-15T10:20:30-03:00</dhRecbto>"
                       "<nProt>135250000000001</nProt></infProt></protNFe></retConsSitNFe>");
    Validar(s.GerarXML(), "procNFe_v4.00.xsd");
}

// Requests the schema has no place for are refused instead of being sent.
TEST_F(EsquemaTest, VoidingByCPFAndNFeStatusWithoutStateAreRefused) {
    // Neither an 11-digit CPF nor a text of three digits has the length of a CNPJ; both get the
    // same message.
    for (const QString& documento : {QStringLiteral("12345678909"), QStringLiteral("123")}) {
        // Two states are tried to show that the refusal doesn't depend on cUF.
        for (const int uf : {51, 35}) {
            TinutDFe inut = Inutilizacao(documento);
            inut.cUF = uf;
            try {
                // The refusal comes while the text is written, before anything is signed or sent.
                inut.GerarXML();
                // Records the failure and lets the loop go on, so the remaining combinations are
                // still tried.
                ADD_FAILURE() << "accepted " << documento.toStdString();
            } catch (const EFxDFeException& e) {
                EXPECT_TRUE(e.Mensagem().contains("inutilização por CPF não é possível"))
                    << e.Mensagem().toStdString();
            }
        }
    }
    // The last argument is false here and true in the valid status requests, which do write cUF.
    TConsStatServ semUF(QStringLiteral("4.00"), kNs, QString(), false);
    EXPECT_THROW(semUF.GerarXML(), EFxDFeException);
    // A family whose status layout has no cUF (MDF-e) still leaves it out.
    TConsStatServ mdfe(QStringLiteral("3.00"),
                       QStringLiteral("xmlns=\"http://www.portalfiscal.inf.br/mdfe\""),
                       QStringLiteral("MDFe"), false);
    EXPECT_EQ(mdfe.GerarXML(),
              "<consStatServMDFe xmlns=\"http://www.portalfiscal.inf.br/mdfe\" versao=\"3.00\">"
              "<tpAmb>1</tpAmb><xServ>STATUS</xServ></consStatServMDFe>");
}

// No official schema accepts the alphanumeric CNPJ yet: the requests that may carry one are
// checked against their expected text.
TEST_F(EsquemaTest, AlphanumericCNPJRequestsMatchTheirExpectedText) {
    // Letters and digits mixed, with two check digits at the end; the three requests below all use
    // it.
    const QString cnpj = QStringLiteral("12ABC34501DE35");
    TConsCad cad;
    cad.Versao = QStringLiteral("2.00");
    cad.UF = QStringLiteral("SP");
    cad.CNPJ = cnpj;
    EXPECT_EQ(cad.GerarXML(),
              "<ConsCad xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"2.00\"><infCons>"
              "<xServ>CONS-CAD</xServ><UF>SP</UF><CNPJ>12ABC34501DE35</CNPJ></infCons>"
              "</ConsCad>");

    TDistDFeInt dist(QStringLiteral("1.01"), kNs, QString(), QStringLiteral("consChNFe"),
                     QStringLiteral("chNFe"), true);
    dist.tpAmb = TFxTipoAmbiente::taHomologacao;
    dist.cUFAutor = 35;
    // Typed with punctuation and lower-case letters: the expected text has 12ABC34501DE35, so the
    // writer drops the one and raises the other.
    dist.CNPJCPF = QStringLiteral("12.ABC.345/01de-35");
    dist.ultNSU = QStringLiteral("0");
    // An ultNSU of 0 is still written, as 15 zeros.
    EXPECT_EQ(dist.GerarXML(),
              "<distDFeInt xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.01\">"
              "<tpAmb>2</tpAmb><cUFAutor>35</cUFAutor><CNPJ>12ABC34501DE35</CNPJ><distNSU>"
              "<ultNSU>000000000000000</ultNSU></distNSU></distDFeInt>");

    TinutDFe inut = Inutilizacao(cnpj);
    // The letters also go into the Id: 35, 25, 12ABC34501DE35, 55, 001, then the two numbers of
    // nine digits. Filtering the CNPJ down to digits would shorten it and break this text.
    EXPECT_EQ(inut.GerarXML(),
              "<inutNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><infInut "
              "Id=\"ID352512ABC34501DE3555001000000010000000012\"><tpAmb>2</tpAmb>"
              "<xServ>INUTILIZAR</xServ><cUF>35</cUF><ano>25</ano><CNPJ>12ABC34501DE35</CNPJ>"
              "<mod>55</mod><serie>1</serie><nNFIni>10</nNFIni><nNFFin>12</nNFFin>"
              "<xJust>Numeração pulada por falha do sistema</xJust></infInut></inutNFe>");
}

}  // namespace
}  // namespace dfe
