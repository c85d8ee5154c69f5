/*
 * Tests signing, signature checking and schema validation through TDFeSSL with the libxml2 signer.
 * Most tests sign an example NF-e with a generated certificate, then alter, wrap or re-indent the
 * text and compare the verdict and its message. The external program xmlsec1 gives a second
 * opinion on several signatures, so that signer and checker cannot agree on a shared mistake.
 * Parameterised suites cover the wrapped documents, the algorithms and the signing of an in-memory
 * tree, which must give the same bytes as signing its text. The certificate factory and the schema
 * cache outlive single tests, while the TDFeSSL object is new for each one.
 */
#include "dfe/security/core/xmlsign_libxml2.h"

#include "bo_caminhos.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "dfe/base/core/dfe_exception.h"
#include "dfe/security/core/dfe_ssl.h"
#include "dfe/security/core/testing/certificados_teste.h"
#include "dfe/security/core/testing/nfe_exemplo.h"
#include "dfe/xml/core/xml_document.h"

#include <libxml/tree.h>

#include <functional>

namespace dfe {
namespace {

using testing::FabricaCertificados;
using testing::NFeExemplo;

const QString kSchemaNFe =
    bo_caminhos::DFE_SCHEMAS_DIR() + QStringLiteral("/NFe/4.00/nfe_v4.00.xsd");

// One factory for the whole run: the certificate used to sign and the CA file handed to xmlsec1
// have to come from the same instance, or the chain would not verify.
FabricaCertificados& Fabrica() {
    static FabricaCertificados f;
    return f;
}

// Generated on first use and then reused, which spares a new certificate for each test. The
// password given here has to match the one that SetUp configures.
QByteArray PfxTeste() {
    static const QByteArray pfx = Fabrica().Gerar({}, "1234").pfx;
    return pfx;
}

// GoogleTest builds a new fixture for each test, so an algorithm or password changed on ssl in one
// test does not reach the next.
class AssinaturaXml : public ::testing::Test {
protected:
    void SetUp() override {
        ssl.SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
        ssl.SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
        ssl.SetDadosPFX(PfxTeste());
        ssl.SetSenha("1234");
    }
    QString Assinar(const QString& xml) { return ssl.Assinar(xml, "NFe", "infNFe"); }
    bool Verificar(const QString& xml, QString& msg) {
        return ssl.VerificarAssinatura(xml, msg, "infNFe");
    }
    // Runs Debian's xmlsec1 on the document, trusting only the test CA.
    bool XmlSecAceita(const QString& assinado, QString& saida,
                      const QString& elemento = QStringLiteral("infNFe")) {
        const QString exe = QStandardPaths::findExecutable("xmlsec1");
        // A missing xmlsec1 counts as a refusal, with the reason in saida, so the tests that
        // expect acceptance fail rather than pass unnoticed.
        if (exe.isEmpty()) {
            saida = "xmlsec1 não instalado";
            return false;
        }
        QTemporaryDir dir;
        const QString arquivo = dir.filePath("assinado.xml");
        FabricaCertificados::Gravar(arquivo, assinado.toUtf8());
        QProcess p;
        // The document has no DTD to say which attribute is an ID, so xmlsec1 is told that Id on
        // this element, given as namespace:name, is one. Without it the reference "#NFe..." would
        // resolve to nothing.
        p.start(exe, {"--verify", "--id-attr:Id", "http://www.portalfiscal.inf.br/nfe:" + elemento,
                      "--trusted-pem", Fabrica().CaFile(), arquivo});
        p.waitForFinished(60000);
        // Both streams are kept, since the callers print them when an expectation fails.
        saida = QString::fromUtf8(p.readAllStandardError() + p.readAllStandardOutput());
        // A crash can leave any exit code, so a normal exit is required as well as code zero.
        return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }
    TDFeSSL ssl;
};

TEST_F(AssinaturaXml, SignedNFeCarriesOneEnvelopedSignatureThatVerifies) {
    const QString xml = NFeExemplo();
    const QString assinado = Assinar(xml);
    const QString id = "NFe" + testing::ChaveExemplo();
    // The signature has to be the last child of NFe, with nothing between the two closing tags.
    EXPECT_TRUE(assinado.endsWith("</Signature></NFe>"));
    EXPECT_TRUE(assinado.contains("<Reference URI=\"#" + id + "\">"));
    EXPECT_TRUE(assinado.contains("http://www.w3.org/2000/09/xmldsig#rsa-sha1"));
    EXPECT_TRUE(assinado.contains("http://www.w3.org/TR/2001/REC-xml-c14n-20010315"));
    // No line break may appear in the output, neither between elements nor inside the base64
    // values. SchemaRefusalNamesTheFirstErrorItsPathAndLine relies on this when it counts lines.
    EXPECT_FALSE(assinado.contains('\n'));
    EXPECT_FALSE(assinado.startsWith("<?xml"));
    EXPECT_TRUE(ssl.CertificadoLido());

    QString msg;
    EXPECT_TRUE(Verificar(assinado, msg)) << msg.toStdString();
    // Valid means intact, not trusted, and the answer says so.
    EXPECT_EQ(msg, QString::fromUtf8(kAssinaturaSomenteIntegridade));
    // The check leaves the configured certificate loaded for the next signature.
    EXPECT_TRUE(ssl.CertificadoLido());

    // Without the element's name the reference's Id finds it.
    EXPECT_TRUE(ssl.VerificarAssinatura(assinado, msg)) << msg.toStdString();

    // Signing again replaces the signature.
    const QString deNovo = Assinar(assinado);
    // Counts closing tags, because the opening one carries a namespace and possibly an Id.
    EXPECT_EQ(deNovo.count("</Signature>"), 1);
    EXPECT_TRUE(Verificar(deNovo, msg)) << msg.toStdString();
}

TEST_F(AssinaturaXml, TamperedContentOrValueFails) {
    const QString assinado = Assinar(NFeExemplo());
    QString alterado = assinado;
    alterado.replace("EMPRESA TESTE LTDA</xNome>", "EMPRESA TESTE LTDB</xNome>");
    // Guards the test itself: if the example's text changed and the replacement found nothing, the
    // checks below would run on an intact document.
    ASSERT_NE(alterado, assinado);
    QString msg;
    EXPECT_FALSE(Verificar(alterado, msg));
    EXPECT_EQ(msg, "DigestValue não confere. Conteúdo de \"infNFe\" foi alterado");
    // Without the element's name the signed part is found through the reference, and the refusal
    // must be the same.
    EXPECT_FALSE(ssl.VerificarAssinatura(alterado, msg));
    EXPECT_EQ(msg, "DigestValue não confere. Conteúdo de \"infNFe\" foi alterado");

    // A changed SignedInfo keeps the digest but breaks the value, and the refusal says so.
    QString semValor = assinado;
    // The blank added before the end of the tag vanishes in canonical form, so the refusal
    // expected below is brought about by the changed character of the value.
    semValor.replace(
        "<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\">",
        "<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\" >");
    // The tag has 16 characters, so 20 past its start is the fifth character of the base64 value.
    // Switching between A and B changes it whatever it was and keeps it valid base64.
    const int at = semValor.indexOf("<SignatureValue>") + 20;
    semValor[at] = semValor[at] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    EXPECT_FALSE(Verificar(semValor, msg));
    EXPECT_TRUE(msg.startsWith("SignatureValue não confere")) << msg.toStdString();

    // Two failures that come before any digest is compared: a document without a signature, and a
    // text that does not parse.
    EXPECT_FALSE(Verificar(NFeExemplo(), msg));
    EXPECT_EQ(msg, "Erro: Falha ao localizar o nó de Assinatura");
    EXPECT_FALSE(Verificar("<NFe><infNFe>", msg));
    EXPECT_TRUE(msg.startsWith("Erro: Falha ao interpretar o XML \"xmlParseDoc\""));
}

TEST_F(AssinaturaXml, LineBreakInsideSignedTextVerifies) {
    // Formatting between tags goes; the break inside the text is content and stays signed.
    QString xml = NFeExemplo(2, "PRIMEIRA LINHA\nSEGUNDA LINHA");
    // This break lies between tags and must be gone from the signed text, while the one inside the
    // text above must survive.
    xml.replace("<ide>", "\n  <ide>");
    const QString assinado = Assinar(xml);
    EXPECT_TRUE(assinado.contains("PRIMEIRA LINHA\nSEGUNDA LINHA"));
    EXPECT_FALSE(assinado.contains("\n  <ide>"));
    QString msg;
    EXPECT_TRUE(Verificar(assinado, msg)) << msg.toStdString();
    QString saida;
    // The verdict of xmlsec1 shows that the bytes digested here are those of the standard
    // canonical form, line break included.
    EXPECT_TRUE(XmlSecAceita(assinado, saida)) << saida.toStdString();
}

TEST_F(AssinaturaXml, IdAttributesAndUtf8DeclarationAreKept) {
    const QString xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + NFeExemplo(1, "AÇÃO é ü");
    // The extra attributes are passed with their leading blank, as they appear in the tags checked
    // below.
    const QString assinado =
        ssl.Assinar(xml, "NFe", "infNFe", {}, {}, " Id=\"Assinatura1\"", {}, " Id=\"Valor1\"");
    EXPECT_TRUE(assinado.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?><NFe"));
    EXPECT_TRUE(assinado.contains(
        "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\" Id=\"Assinatura1\">"));
    EXPECT_TRUE(assinado.contains("<SignatureValue Id=\"Valor1\">"));
    // Accented letters show an encoding mismatch at once: the digest is taken over UTF-8 bytes, so
    // a text converted differently on the way would not verify.
    EXPECT_TRUE(assinado.contains("AÇÃO é ü"));
    QString msg;
    EXPECT_TRUE(Verificar(assinado, msg)) << msg.toStdString();
}

// Has to match the opening tag of the example character by character, since the wrapping cases
// insert their content by replacing it.
const QString kNsNFe = QStringLiteral("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\">");

// Ways to make a reader take unsigned values from a document whose signature still holds.
struct CasoEmbrulho {
    // Becomes part of the test's name, so it must be unique in the suite and hold only letters,
    // digits and underscores.
    const char* nome;
    // A plain function pointer, so the lambdas given here cannot capture anything.
    QString (*embrulhar)(const QString& assinado);
    const char* recusa;  // start of the refusal
};

QString InfNFeAssinado(const QString& assinado) {
    const int i = assinado.indexOf("<infNFe");
    // The closing tag has 9 characters, which are added so that the cut includes it: with the
    // element at 50 and its closing tag at 200, 159 characters are taken.
    return assinado.mid(i, assinado.indexOf("</infNFe>") + 9 - i);
}

// The unsigned part a careless reader would pick up. It has no Id, so the signature's reference
// cannot resolve to it, and its number 999 sets it apart from the signed one.
const QString kInfNFeFalso =
    QStringLiteral("<infNFe versao=\"4.00\"><ide><cUF>35</cUF><nNF>999</nNF></ide></infNFe>");

class EmbrulhoAssinatura : public AssinaturaXml,
                           public ::testing::WithParamInterface<CasoEmbrulho> {};

TEST_P(EmbrulhoAssinatura, WrappedNFeIsRefusedWithTheReason) {
    const QString assinado = Assinar(NFeExemplo());
    const QString embrulhado = GetParam().embrulhar(assinado);
    // Stops the case when its replacement matched nothing, as the intact document would verify and
    // the failure would point to the wrong cause.
    ASSERT_NE(embrulhado, assinado);
    QString msg;
    EXPECT_FALSE(Verificar(embrulhado, msg));
    // Only the start is compared, because some cases give the refusal in shortened form.
    EXPECT_TRUE(msg.startsWith(QString::fromUtf8(GetParam().recusa))) << msg.toStdString();
    // Without naming the element the result is the same refusal or another one, never valid.
    EXPECT_FALSE(ssl.VerificarAssinatura(embrulhado, msg));
    EXPECT_FALSE(msg.isEmpty());
}

// The first four cases leave the signed bytes alone and add a second infNFe. ReferenceToNothing
// also alters SignedInfo by editing the URI, yet the expected message is the one about the missing
// element. CertificateMissing empties the certificate element but keeps its tags.
INSTANTIATE_TEST_SUITE_P(
    Embrulhos, EmbrulhoAssinatura,
    ::testing::Values(
        CasoEmbrulho{
            "UnsignedCopyFirst",
            [](const QString& a) { return QString(a).replace(kNsNFe, kNsNFe + kInfNFeFalso); },
            "Documento assinado recusado: há 2 elementos <infNFe>; o leiaute admite um só"},
        CasoEmbrulho{"UnsignedCopyAfterTheSignature",
                     [](const QString& a) {
                         return QString(a).replace("</Signature></NFe>",
                                                   "</Signature>" + kInfNFeFalso + "</NFe>");
                     },
                     "Documento assinado recusado: há 2 elementos <infNFe>"},
        CasoEmbrulho{"SignedPartMovedAwayAndReplaced",
                     [](const QString& a) {
                         // The signed element moves with its signature into infAdic, where its Id
                         // still resolves and the namespace in scope is unchanged, while the false
                         // one takes its place directly under NFe.
                         const QString inf = InfNFeAssinado(a);
                         const QString sig = a.mid(a.indexOf("<Signature"));
                         return kNsNFe + kInfNFeFalso + "<infAdic>" + inf +
                                QString(sig).replace("</NFe>", "</infAdic></NFe>");
                     },
                     "Documento assinado recusado: há 2 elementos <infNFe>"},
        CasoEmbrulho{"SameIdTwice",
                     [](const QString& a) {
                         // Gives the false element the same Id as the signed one and hides it
                         // inside x, so the reference matches two elements at different depths.
                         QString falso = kInfNFeFalso;
                         falso.replace("<infNFe ",
                                       "<infNFe Id=\"NFe" + testing::ChaveExemplo() + "\" ");
                         return QString(a).replace("</Signature></NFe>",
                                                   "</Signature><x>" + falso + "</x></NFe>");
                     },
                     "Documento assinado recusado: há 2 elementos <infNFe>"},
        CasoEmbrulho{
            "ReferenceToNothing",
            [](const QString& a) { return QString(a).replace("URI=\"#NFe", "URI=\"#XNFe"); },
            "Elemento referenciado pela assinatura não encontrado"},
        CasoEmbrulho{"CertificateMissing",
                     [](const QString& a) {
                         // The opening tag has 17 characters, so i is where the base64 text
                         // starts; everything from there to the closing tag is cut out.
                         const int i = a.indexOf("<X509Certificate>") + 17;
                         return a.left(i) + a.mid(a.indexOf("</X509Certificate>"));
                     },
                     "Certificado da assinatura ausente"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(AssinaturaXml, IndentedProcessedNFeVerifiesWithoutNamingTheElement) {
    const QString assinado = Assinar(NFeExemplo());
    QString indentado = assinado;
    // The blanks go around infNFe and never inside it, so the digest still matches.
    indentado.replace(kNsNFe, kNsNFe + "\n    ");
    indentado.replace("</infNFe><Signature", "</infNFe>\n    <Signature");
    indentado.replace("</Signature></NFe>", "</Signature>\n  </NFe>");
    indentado.replace("<NFe xmlns", "  <NFe xmlns");
    // Moves the namespace declaration from NFe up to nfeProc. The canonical form of infNFe stays
    // the same, because inclusive canonicalisation writes the namespaces in scope on the signed
    // element wherever they were declared.
    const QString proc =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<nfeProc versao=\"4.00\" "
        "xmlns=\"http://www.portalfiscal.inf.br/nfe\">\n" +
        QString(indentado).replace(" xmlns=\"http://www.portalfiscal.inf.br/nfe\"", "") +
        "\n  <protNFe versao=\"4.00\"><infProt Id=\"ID135250000000001\"><tpAmb>2</tpAmb>"
        "</infProt></protNFe>\n</nfeProc>\n";
    QString msg;
    EXPECT_TRUE(ssl.VerificarAssinatura(indentado, msg)) << msg.toStdString();
    EXPECT_TRUE(ssl.VerificarAssinatura(proc, msg)) << msg.toStdString();
    EXPECT_EQ(msg, QString::fromUtf8(kAssinaturaSomenteIntegridade));
    EXPECT_TRUE(Verificar(proc, msg)) << msg.toStdString();

    // Two signed parts (the note and the authority's signed answer): the layout says which
    // one is the note's, named or not.
    const QString dois =
        "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\">" +
        QString(assinado).replace(" xmlns=\"http://www.portalfiscal.inf.br/nfe\"", "") +
        "<protNFe><infProt Id=\"ID1\"/>" + assinado.mid(assinado.indexOf("<Signature")).chopped(6) +
        "</protNFe></nfeProc>";
    // The second signature is a copy of the note's own, placed in protNFe; chopped(6) removes the
    // closing tag of NFe that follows it.
    EXPECT_TRUE(ssl.VerificarAssinatura(dois, msg)) << msg.toStdString();
    EXPECT_TRUE(Verificar(dois, msg)) << msg.toStdString();
    // A root of no layout with two signatures: the element must be named.
    const QString lote = "<lote>" + assinado + assinado + "</lote>";
    // Both notes are complete and signed, so nothing in the document tells which one is meant, and
    // guessing would give a verdict on the wrong one.
    EXPECT_FALSE(ssl.VerificarAssinatura(lote, msg));
    EXPECT_EQ(msg, "Erro: o documento tem 2 assinaturas; informe o elemento assinado");
}

// A signed voiding request: the signed infInut alone verifies here and in xmlsec1; an unsigned
// infInut beside it (the reader would take its nNFFin) is refused.
TEST_F(AssinaturaXml, WrappedVoidingIsRefusedAndTheUntouchedOneVerifiesInXmlSec) {
    const QString inf =
        "<infInut Id=\"ID35251122233300018155001000000001000000010\"><tpAmb>2</tpAmb>"
        "<xServ>INUTILIZAR</xServ><cUF>35</cUF><ano>25</ano><CNPJ>11222333000181</CNPJ>"
        "<mod>55</mod><serie>1</serie><nNFIni>1</nNFIni><nNFFin>10</nNFFin>"
        "<xJust>NUMERACAO PULADA POR FALHA NO SISTEMA</xJust></infInut>";
    // The document element and the signed element are both passed by name, which lets the same
    // signer serve layouts other than the NF-e.
    const QString assinado =
        ssl.Assinar("<inutNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">" + inf +
                        "</inutNFe>",
                    "inutNFe", "infInut");
    QString msg, saida;
    EXPECT_TRUE(ssl.VerificarAssinatura(assinado, msg, "infInut")) << msg.toStdString();
    EXPECT_TRUE(XmlSecAceita(assinado, saida, "infInut")) << saida.toStdString();

    // The false copy loses its Id, so the reference still points to the signed element alone, and
    // its range ends at 999 instead of 10.
    QString falso = inf;
    falso.replace(" Id=\"ID35251122233300018155001000000001000000010\"", "");
    falso.replace("<nNFFin>10</nNFFin>", "<nNFFin>999</nNFFin>");
    // Tries the false element on either side of the signed one: first in document order, where a
    // reader taking the first match would find it, and then right after it. The versao replacement
    // touches the root tag only, since infInut has no such attribute.
    for (const QString& embrulhado :
         {QString(assinado).replace("versao=\"4.00\">", "versao=\"4.00\">" + falso),
          QString(assinado).replace("</infInut>", "</infInut>" + falso)}) {
        EXPECT_FALSE(ssl.VerificarAssinatura(embrulhado, msg, "infInut"));
        EXPECT_EQ(msg,
                  "Documento assinado recusado: há 2 elementos <infInut>; o leiaute "
                  "admite um só");
    }
}

// A self-signed certificate (no authority at all) passes the check, which covers integrity
// only, and the answer says that trust was not checked.
TEST(AssinaturaAutoassinada, PassesAsIntactNotAsTrusted) {
    EVP_PKEY* chave = EVP_RSA_gen(2048);
    X509* cert = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 7);
    // Valid from an hour ago, to tolerate small clock differences, until 30 days from now.
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600L * 24 * 30);
    X509_set_pubkey(cert, chave);
    X509_NAME* nome = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(
        nome, "CN", MBSTRING_UTF8,
        reinterpret_cast<const unsigned char*>("AUTOASSINADO:11222333000181"), -1, -1, 0);
    // Issuer equal to subject is what makes the certificate self-signed. The signature comes after
    // it, since it covers the fields set before.
    X509_set_issuer_name(cert, nome);
    X509_sign(cert, chave, EVP_sha256());
    // No further certificates go into the bundle, and the zeros select the library's default
    // algorithms and iteration counts.
    PKCS12* p12 = PKCS12_create("1234", "auto", chave, cert, nullptr, 0, 0, 0, 0, 0);
    // Starting from null makes i2d_PKCS12 allocate the buffer, which is why OPENSSL_free releases
    // it. The QByteArray has copied the bytes by then.
    unsigned char* der = nullptr;
    const int len = i2d_PKCS12(p12, &der);
    const QByteArray pfx(reinterpret_cast<const char*>(der), len);
    OPENSSL_free(der);
    PKCS12_free(p12);
    X509_free(cert);
    EVP_PKEY_free(chave);

    TDFeSSL ssl;
    ssl.SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
    ssl.SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
    ssl.SetDadosPFX(pfx);
    ssl.SetSenha("1234");
    const QString assinado = ssl.Assinar(NFeExemplo(), "NFe", "infNFe");
    // The signature itself is sound, so the check succeeds; the fixed message carries the warning
    // about trust.
    QString msg;
    EXPECT_TRUE(ssl.VerificarAssinatura(assinado, msg, "infNFe")) << msg.toStdString();
    EXPECT_EQ(msg, QString::fromUtf8(kAssinaturaSomenteIntegridade));
    EXPECT_TRUE(msg.contains("não foi verificada"));
}

// Checking a signature leaves the configured certificate loaded, and the next signature is
// still made with it.
TEST_F(AssinaturaXml, SignVerifySignKeepsTheConfiguredCertificate) {
    const QString primeiro = Assinar(NFeExemplo());
    QString msg;
    ASSERT_TRUE(Verificar(primeiro, msg)) << msg.toStdString();
    EXPECT_TRUE(ssl.CertificadoLido());
    const QString segundo = Assinar(NFeExemplo(2));
    EXPECT_TRUE(Verificar(segundo, msg)) << msg.toStdString();
    QString saida;
    // xmlsec1 is given the test CA as its only trusted certificate, so acceptance also shows that
    // the configured certificate made the second signature.
    EXPECT_TRUE(XmlSecAceita(segundo, saida)) << saida.toStdString();
    // A changed source still unloads it.
    ssl.SetSenha("outra");
    EXPECT_FALSE(ssl.CertificadoLido());
}

// One combination of digest and canonicalisation, with the signature algorithm URI that the signed
// text has to contain.
struct CasoAlgoritmo {
    TSSLDgst digest;
    TSSLC14NMode c14n;
    const char* metodo;
};

class AlgoritmosAssinatura : public AssinaturaXml,
                             public ::testing::WithParamInterface<CasoAlgoritmo> {};

TEST_P(AlgoritmosAssinatura, OurSignatureVerifiesHereAndInXmlSec) {
    // Both settings are read when signing, so they are set before Assinar. The check takes no such
    // settings as arguments.
    ssl.SSLDgst = GetParam().digest;
    ssl.SSLC14NMode = GetParam().c14n;
    const QString assinado = Assinar(NFeExemplo(3));
    EXPECT_TRUE(assinado.contains(GetParam().metodo));
    QString msg;
    EXPECT_TRUE(Verificar(assinado, msg)) << msg.toStdString();
    QString saida;
    EXPECT_TRUE(XmlSecAceita(assinado, saida)) << saida.toStdString();
    // xmlsec1 also refuses a tampered copy.
    QString alterado = assinado;
    // The example built with 3 carries a total of 30.00, as the one built with 2 carries 20.00.
    // Were the total different, the copy would stay intact, xmlsec1 would accept it and the
    // expectation would fail.
    alterado.replace("<vNF>30.00</vNF>", "<vNF>31.00</vNF>");
    // A missing xmlsec1 would also give false here; the acceptance expected just above rules that
    // out.
    EXPECT_FALSE(XmlSecAceita(alterado, saida));
}

// SHA-1 and SHA-256 run with inclusive canonicalisation and SHA-512 with the exclusive one, so
// both modes are covered without testing every pair.
INSTANTIATE_TEST_SUITE_P(
    Algoritmos, AlgoritmosAssinatura,
    ::testing::Values(CasoAlgoritmo{TSSLDgst::dgstSHA1, TSSLC14NMode::cmC14N_1_0,
                                    "http://www.w3.org/2000/09/xmldsig#rsa-sha1"},
                      CasoAlgoritmo{TSSLDgst::dgstSHA256, TSSLC14NMode::cmC14N_1_0,
                                    "http://www.w3.org/2001/04/xmldsig-more#rsa-sha256"},
                      CasoAlgoritmo{TSSLDgst::dgstSHA512, TSSLC14NMode::cmC14N_EXCLUSIVE,
                                    "http://www.w3.org/2001/04/xmldsig-more#rsa-sha512"}));

TEST_F(AssinaturaXml, SignedNFeValidatesAgainstTheOfficialSchema) {
    // Checked first, because a missing file would otherwise show up as a less clear schema error.
    ASSERT_TRUE(QFile::exists(kSchemaNFe)) << kSchemaNFe.toStdString();
    // The cache is static and other tests in the same process may have filled it; the count of 1
    // below holds only from an empty start.
    TDFeSSLXmlSignLibXml2::LimparCacheSchemas();
    const QString assinado = Assinar(NFeExemplo(2));
    QString msg;
    EXPECT_TRUE(ssl.Validar(assinado, kSchemaNFe, msg)) << msg.toStdString();
    EXPECT_TRUE(msg.isEmpty());
    EXPECT_TRUE(ssl.Validar(assinado, kSchemaNFe, msg));
    // Two validations against the same path leave a single entry.
    EXPECT_EQ(TDFeSSLXmlSignLibXml2::SchemasEmCache(), 1);

    // A CNPJ with a letter in a check-digit position breaks the pattern.
    QString quebrado = assinado;
    // Keeps the length of 14 and changes just the last character, so the pattern is what fails.
    quebrado.replace("<CNPJ>11222333000181</CNPJ>", "<CNPJ>1122233300018X</CNPJ>");
    EXPECT_FALSE(ssl.Validar(quebrado, kSchemaNFe, msg));
    EXPECT_TRUE(msg.startsWith(" --> ")) << msg.toStdString();
    EXPECT_TRUE(msg.contains("CNPJ")) << msg.toStdString();

    // Without the signature the document is incomplete.
    EXPECT_FALSE(ssl.Validar(NFeExemplo(), kSchemaNFe, msg));
    EXPECT_TRUE(msg.startsWith(" --> ")) << msg.toStdString();

    // Parsing comes before the schema, so the message is that of the parser and lacks the arrow
    // that marks schema errors.
    EXPECT_FALSE(ssl.Validar("<NFe>", kSchemaNFe, msg));
    EXPECT_TRUE(msg.startsWith("Erro: Falha ao interpretar o XML \"xmlParseDoc\""));
}

// The first error is the one reported (later ones often follow from it), with the element's
// path and line, and the count of the others.
TEST_F(AssinaturaXml, SchemaRefusalNamesTheFirstErrorItsPathAndLine) {
    QString assinado = Assinar(NFeExemplo(2));
    assinado.replace("<CNPJ>11222333000181</CNPJ>", "\n<CNPJ>1122233300018X</CNPJ>");
    assinado.replace("<vNF>20.00</vNF>", "\n\n<vNF>VINTE</vNF>");
    QString msg;
    EXPECT_FALSE(ssl.Validar(assinado, kSchemaNFe, msg));
    EXPECT_TRUE(msg.startsWith(" --> ")) << msg.toStdString();
    EXPECT_TRUE(msg.contains("CNPJ")) << msg.toStdString();
    EXPECT_FALSE(msg.contains("VINTE")) << msg.toStdString();
    EXPECT_TRUE(msg.contains("(elemento /NFe/infNFe/emit/CNPJ, linha 2)")) << msg.toStdString();
    EXPECT_TRUE(msg.contains(" e mais ")) << msg.toStdString();
}

// A writer's tree is signed as it stands, to the bytes the signature of its serialised text
// gives; a tree whose text would read back otherwise is left to the text. The tree itself is
// signed where only namespaces need setting, and is given back as it was when the signed tree
// is let go; neighbouring or empty texts are signed on a copy.
enum class Caminho { Texto, Copia, NoLugar };

struct CasoArvore {
    // Used as the test's name and also compared inside the test, which treats two cases
    // differently.
    const char* nome;
    // Fills the infNFe element of a new document before it is signed.
    std::function<void(TFxXmlNode& inf)> preencher;
    // The expected route: Texto means the tree is declined, Copia that another tree comes back,
    // NoLugar that the writer's own tree comes back.
    Caminho caminho;
};

// The tree as a reader sees it: each element with its namespace URI, attributes and children.
std::string ComoLido(const xmlNode* n) {
    // An element a without a namespace, with attribute t=1 and text x, reads {}a(t=1;"x",).
    // Prefixes are left out, and two neighbouring texts show as two quoted parts, unlike the
    // single one a parser gives.
    const auto c = [](const xmlChar* s) {
        return std::string(s ? reinterpret_cast<const char*>(s) : "");
    };
    if (n->type == XML_TEXT_NODE)
        return "\"" + c(n->content) + "\"";
    std::string s = "{" + c(n->ns ? n->ns->href : nullptr) + "}" + c(n->name) + "(";
    for (const xmlAttr* a = n->properties; a; a = a->next)
        s += c(a->name) + "=" + (a->children ? c(a->children->content) : "") + ";";
    for (const xmlNode* f = n->children; f; f = f->next)
        s += ComoLido(f) + ",";
    return s + ")";
}

class AssinaturaDaArvore : public AssinaturaXml,
                           public ::testing::WithParamInterface<CasoArvore> {};

TEST_P(AssinaturaDaArvore, SignsToTheBytesOfTheTextOrLeavesItToTheText) {
    TFxXmlDocument doc(QStringLiteral("NFe"), QStringLiteral("http://www.portalfiscal.inf.br/nfe"));
    doc.SetSaveOptions(TSaveOption::xmlsoNoDecl | TSaveOption::xmlsoNoEmpty);
    TFxXmlNode* inf = doc.Root()->AddChild(QStringLiteral("infNFe"));
    inf->SetAttribute(QStringLiteral("Id"), "NFe" + testing::ChaveExemplo());
    inf->SetAttribute(QStringLiteral("versao"), QStringLiteral("4.00"));
    GetParam().preencher(*inf);
    // Taken before signing; it is both the input for signing by text and the state the tree must
    // return to.
    const QString texto = QString::fromUtf8(doc.Xml());

    QString assinado;
    // Declared after doc and so destroyed before it: letting this go may restore the writer's
    // tree, which must still exist then.
    TXmlDocCompartilhado arvore;
    const Caminho caminho = GetParam().caminho;
    ASSERT_EQ(ssl.AssinarArvore(doc.XmlDoc(), "NFe", "infNFe", assinado, arvore),
              caminho != Caminho::Texto)
        << texto.toStdString();
    // A declined tree must leave no trace: no text, no shared tree and the writer's document
    // unchanged. The caller can then sign the text instead.
    if (caminho == Caminho::Texto) {
        EXPECT_TRUE(assinado.isEmpty());
        EXPECT_FALSE(arvore);
        EXPECT_EQ(QString::fromUtf8(doc.Xml()).toStdString(), texto.toStdString());
        return;
    }
    ASSERT_TRUE(arvore);
    // Pointer identity tells signing in place from signing on a copy.
    EXPECT_EQ(arvore.get() == doc.XmlDoc(), caminho == Caminho::NoLugar);
    // Signing the serialised text is the reference that the tree route has to match byte for byte.
    const std::string peloTexto = Assinar(texto).toStdString();
    EXPECT_EQ(assinado.toStdString(), peloTexto);
    // A text with a declaration is written whole by libxml2's serialiser: the same bytes after
    // the declaration.
    const QString comDeclaracao =
        Assinar(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + texto);
    EXPECT_EQ(comDeclaracao.mid(comDeclaracao.indexOf("?>") + 2).toStdString(), peloTexto);
    QString msg;
    // A tree outside the NF-e layout (an element of another namespace, one after the
    // signature) is refused by the check, which reads only the layout's shape; its signature
    // still holds for xmlsec1.
    const std::string nome = GetParam().nome;
    // Chosen by the case's name, so renaming either case in the list below means changing it here
    // too.
    if (nome == "OwnDefaultNamespaceBelow" || nome == "OldSignatureIsReplaced") {
        EXPECT_FALSE(Verificar(assinado, msg));
        EXPECT_TRUE(msg.startsWith("Documento assinado recusado: ")) << msg.toStdString();
        QString saida;
        EXPECT_TRUE(XmlSecAceita(assinado, saida)) << saida.toStdString();
    } else {
        EXPECT_TRUE(Verificar(assinado, msg)) << msg.toStdString();
    }
    // The signed tree is what the signed text reads as (names, namespaces, texts).
    QString erro;
    // Owned by the test and freed after the comparison.
    xmlDocPtr lido = ParseXmlSeguro(assinado.toUtf8(), erro);
    ASSERT_TRUE(lido) << erro.toStdString();
    EXPECT_EQ(ComoLido(xmlDocGetRootElement(arvore.get())), ComoLido(xmlDocGetRootElement(lido)));
    xmlFreeDoc(lido);

    // Let go, the writer's tree is as it was and signs again to the same bytes.
    arvore.reset();
    EXPECT_EQ(QString::fromUtf8(doc.Xml()).toStdString(), texto.toStdString());
    QString deNovo;
    // A leftover namespace or signature from the first round would change these bytes or send the
    // tree down another route.
    ASSERT_TRUE(ssl.AssinarArvore(doc.XmlDoc(), "NFe", "infNFe", deNovo, arvore));
    EXPECT_EQ(deNovo.toStdString(), peloTexto);
    arvore.reset();
    EXPECT_EQ(QString::fromUtf8(doc.Xml()).toStdString(), texto.toStdString());
}

// Two texts side by side (libxml2 joins texts as they are added; an element between them taken
// out leaves them apart) and an empty text.
void TextosVizinhos(TFxXmlNode& inf) {
    xmlNodePtr a = xmlNewDocNode(inf.XmlNode()->doc, nullptr, BAD_CAST "a", nullptr);
    xmlAddChild(inf.XmlNode(), a);
    xmlAddChild(a, xmlNewDocText(a->doc, BAD_CAST "um "));
    xmlNodePtr meio = xmlAddChild(a, xmlNewDocNode(a->doc, nullptr, BAD_CAST "m", nullptr));
    xmlAddChild(a, xmlNewDocText(a->doc, BAD_CAST "dois"));
    // Unlinking only detaches the node, so it is freed separately; the two texts are now direct
    // neighbours.
    xmlUnlinkNode(meio);
    xmlFreeNode(meio);
}

// The default text is not empty, so a case gets an empty element or an empty text only when it
// asks for one. The returned node belongs to the document.
TFxXmlNode* Filho(TFxXmlNode& pai, const char* nome, const QString& texto = QStringLiteral("x")) {
    TFxXmlNode* n = pai.AddChild(QString::fromLatin1(nome));
    n->SetContent(texto);
    return n;
}

// The cases ending in Texto hold what would not survive as written: markup given as CDATA, a
// character XML 1.0 forbids, blanks with a line break that count as formatting, an undeclared
// prefix, an attribute that reads back as a namespace declaration, and a comment.
INSTANTIATE_TEST_SUITE_P(
    Casos, AssinaturaDaArvore,
    ::testing::Values(
        CasoArvore{"Plain", [](TFxXmlNode& inf) { Filho(inf, "a"); }, Caminho::NoLugar},
        CasoArvore{"EscapedTextAndLineBreaksInsideText",
                   [](TFxXmlNode& inf) {
                       // A raw carriage return would be read back as a line feed, so it has to be
                       // written as a character reference for the signature to hold.
                       Filho(inf, "a", QString::fromUtf8("A & B < C > \"D\" ação\r\nE\nF\tG"));
                   },
                   Caminho::NoLugar},
        CasoArvore{"NeighbouringTextsAndEmptyElements",
                   [](TFxXmlNode& inf) {
                       // Despite the second SetContent this is expected to be signed in place,
                       // unlike the two separate text nodes of TextsSideBySide.
                       TFxXmlNode* a = Filho(inf, "a", "um ");
                       a->SetContent("dois");
                       inf.AddChild("vazio");
                       Filho(inf, "b");
                   },
                   Caminho::NoLugar},
        CasoArvore{"TextsSideBySide", TextosVizinhos, Caminho::Copia},
        CasoArvore{"EmptyText",
                   [](TFxXmlNode& inf) {
                       // An empty text node disappears when the text is parsed again, so the
                       // signed tree must be a copy without it.
                       inf.AddChild("b")->SetText(QString());
                       Filho(inf, "c");
                   },
                   Caminho::Copia},
        CasoArvore{"EscapedAttribute",
                   [](TFxXmlNode& inf) { Filho(inf, "a")->SetAttribute("t", "a&b<\"c\">\t\n\r"); },
                   Caminho::NoLugar},
        CasoArvore{"OwnDefaultNamespaceBelow",
                   [](TFxXmlNode& inf) { Filho(inf, "a")->SetNamespace("urn:outro"); },
                   Caminho::NoLugar},
        CasoArvore{"OldSignatureIsReplaced",
                   [](TFxXmlNode& inf) {
                       // An earlier signature with dummy content, followed by another element. The
                       // new signature replaces it, and the element after it is why the layout
                       // check refuses the result while xmlsec1 accepts it.
                       TFxXmlNode* sig =
                           inf.Document()->Root()->AppendChild(inf.Document()->CreateElement(
                               "Signature", "http://www.w3.org/2000/09/xmldsig#"));
                       Filho(*sig, "SignedInfo", "velho");
                       Filho(*inf.Document()->Root(), "depois");
                   },
                   Caminho::NoLugar},
        CasoArvore{"Cdata", [](TFxXmlNode& inf) { Filho(inf, "a", "<![CDATA[x]]>"); },
                   Caminho::Texto},
        CasoArvore{"ControlCharacter",
                   [](TFxXmlNode& inf) { Filho(inf, "a", QString("a") + QChar(1)); },
                   Caminho::Texto},
        CasoArvore{"WhiteSpaceWithLineBreakBetweenTags",
                   [](TFxXmlNode& inf) { Filho(inf, "a", " \n "); }, Caminho::Texto},
        CasoArvore{"PrefixedName", [](TFxXmlNode& inf) { Filho(inf, "p:a"); }, Caminho::Texto},
        CasoArvore{"AttributeThatDeclaresANamespace",
                   [](TFxXmlNode& inf) { Filho(inf, "a")->SetAttribute("xmlns", "urn:x"); },
                   Caminho::Texto},
        CasoArvore{"Comment",
                   [](TFxXmlNode& inf) {
                       xmlAddChild(inf.XmlNode(),
                                   xmlNewDocComment(inf.XmlNode()->doc,
                                                    reinterpret_cast<const xmlChar*>("c")));
                   },
                   Caminho::Texto}),
    [](const ::testing::TestParamInfo<CasoArvore>& i) { return std::string(i.param.nome); });

TEST(ValidacaoSchema, InvalidSchemaIsReported) {
    QTemporaryDir dir;
    const QString xsd = dir.filePath("ruim.xsd");
    // The schema is well-formed XML but refers to a type that is not declared, so it fails while
    // compiling and not while being read.
    FabricaCertificados::Gravar(xsd,
                                "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">"
                                "<xs:element name=\"a\" type=\"naoExiste\"/></xs:schema>");
    TDFeSSL ssl;
    ssl.SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
    QString msg;
    // The document is parsed before the schema is compiled, so it has to be well formed for the
    // schema's error to be reached. No certificate is configured, as validation does not need one.
    EXPECT_FALSE(ssl.Validar("<a/>", xsd, msg));
    EXPECT_TRUE(msg.startsWith("Erro: Schema inválido")) << msg.toStdString();
}

}  // namespace
}  // namespace dfe
