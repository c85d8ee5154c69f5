#include "dfe/security/core/xmlsign_libxml2.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "dfe/base/core/dfe_exception.h"
#include "dfe/security/core/dfe_ssl.h"
#include "dfe/security/core/testing/certificados_teste.h"
#include "dfe/security/core/testing/nfe_exemplo.h"

namespace dfe {
namespace {

using testing::FabricaCertificados;
using testing::NFeExemplo;

const QString kSchemaNFe = QStringLiteral(DFE_SCHEMAS_DIR "/NFe/4.00/nfe_v4.00.xsd");

FabricaCertificados& Fabrica() {
    static FabricaCertificados f;
    return f;
}

QByteArray PfxTeste() {
    static const QByteArray pfx = Fabrica().Gerar({}, "1234").pfx;
    return pfx;
}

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
    bool XmlSecAceita(const QString& assinado, QString& saida) {
        const QString exe = QStandardPaths::findExecutable("xmlsec1");
        if (exe.isEmpty()) {
            saida = "xmlsec1 não instalado";
            return false;
        }
        QTemporaryDir dir;
        const QString arquivo = dir.filePath("assinado.xml");
        FabricaCertificados::Gravar(arquivo, assinado.toUtf8());
        QProcess p;
        p.start(exe, {"--verify", "--id-attr:Id", "http://www.portalfiscal.inf.br/nfe:infNFe",
                      "--trusted-pem", Fabrica().CaFile(), arquivo});
        p.waitForFinished(60000);
        saida = QString::fromUtf8(p.readAllStandardError() + p.readAllStandardOutput());
        return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }
    TDFeSSL ssl;
};

TEST_F(AssinaturaXml, SignedNFeCarriesOneEnvelopedSignatureThatVerifies) {
    const QString xml = NFeExemplo();
    const QString assinado = Assinar(xml);
    const QString id = "NFe" + testing::ChaveExemplo();
    EXPECT_TRUE(assinado.endsWith("</Signature></NFe>"));
    EXPECT_TRUE(assinado.contains("<Reference URI=\"#" + id + "\">"));
    EXPECT_TRUE(assinado.contains("http://www.w3.org/2000/09/xmldsig#rsa-sha1"));
    EXPECT_TRUE(assinado.contains("http://www.w3.org/TR/2001/REC-xml-c14n-20010315"));
    EXPECT_FALSE(assinado.contains('\n'));
    EXPECT_FALSE(assinado.startsWith("<?xml"));
    EXPECT_TRUE(ssl.CertificadoLido());

    QString msg;
    EXPECT_TRUE(Verificar(assinado, msg)) << msg.toStdString();
    EXPECT_TRUE(msg.isEmpty());
    // The check leaves no certificate loaded: the next signature loads the configured one.
    EXPECT_FALSE(ssl.CertificadoLido());

    // Without the element's name the reference's Id finds it.
    EXPECT_TRUE(ssl.VerificarAssinatura(assinado, msg)) << msg.toStdString();

    // Signing again replaces the signature.
    const QString deNovo = Assinar(assinado);
    EXPECT_EQ(deNovo.count("</Signature>"), 1);
    EXPECT_TRUE(Verificar(deNovo, msg)) << msg.toStdString();
}

TEST_F(AssinaturaXml, TamperedContentOrValueFails) {
    const QString assinado = Assinar(NFeExemplo());
    QString alterado = assinado;
    alterado.replace("EMPRESA TESTE LTDA</xNome>", "EMPRESA TESTE LTDB</xNome>");
    ASSERT_NE(alterado, assinado);
    QString msg;
    EXPECT_FALSE(Verificar(alterado, msg));
    EXPECT_EQ(msg, "DigestValue não confere. Conteúdo de \"infNFe\" foi alterado");
    EXPECT_FALSE(ssl.CertificadoLido());

    // A changed SignedInfo keeps the digest but breaks the value: false, no message.
    QString semValor = assinado;
    semValor.replace(
        "<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\">",
        "<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\" >");
    const int at = semValor.indexOf("<SignatureValue>") + 20;
    semValor[at] = semValor[at] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    EXPECT_FALSE(Verificar(semValor, msg));
    EXPECT_TRUE(msg.isEmpty()) << msg.toStdString();

    EXPECT_FALSE(Verificar(NFeExemplo(), msg));
    EXPECT_EQ(msg, "Erro: Falha ao localizar o nó de Assinatura");
    EXPECT_FALSE(Verificar("<NFe><infNFe>", msg));
    EXPECT_TRUE(msg.startsWith("Erro: Falha ao interpretar o XML \"xmlParseDoc\""));
}

TEST_F(AssinaturaXml, LineBreakInsideSignedTextVerifies) {
    // Formatting between tags goes; the break inside the text is content and stays signed.
    QString xml = NFeExemplo(2, "PRIMEIRA LINHA\nSEGUNDA LINHA");
    xml.replace("<ide>", "\n  <ide>");
    const QString assinado = Assinar(xml);
    EXPECT_TRUE(assinado.contains("PRIMEIRA LINHA\nSEGUNDA LINHA"));
    EXPECT_FALSE(assinado.contains("\n  <ide>"));
    QString msg;
    EXPECT_TRUE(Verificar(assinado, msg)) << msg.toStdString();
    QString saida;
    EXPECT_TRUE(XmlSecAceita(assinado, saida)) << saida.toStdString();
}

TEST_F(AssinaturaXml, IdAttributesAndUtf8DeclarationAreKept) {
    const QString xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + NFeExemplo(1, "AÇÃO é ü");
    const QString assinado =
        ssl.Assinar(xml, "NFe", "infNFe", {}, {}, " Id=\"Assinatura1\"", {}, " Id=\"Valor1\"");
    EXPECT_TRUE(assinado.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?><NFe"));
    EXPECT_TRUE(assinado.contains(
        "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\" Id=\"Assinatura1\">"));
    EXPECT_TRUE(assinado.contains("<SignatureValue Id=\"Valor1\">"));
    EXPECT_TRUE(assinado.contains("AÇÃO é ü"));
    QString msg;
    EXPECT_TRUE(Verificar(assinado, msg)) << msg.toStdString();
}

struct CasoAlgoritmo {
    TSSLDgst digest;
    TSSLC14NMode c14n;
    const char* metodo;
};

class AlgoritmosAssinatura : public AssinaturaXml,
                             public ::testing::WithParamInterface<CasoAlgoritmo> {};

TEST_P(AlgoritmosAssinatura, OurSignatureVerifiesHereAndInXmlSec) {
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
    alterado.replace("<vNF>30.00</vNF>", "<vNF>31.00</vNF>");
    EXPECT_FALSE(XmlSecAceita(alterado, saida));
}

INSTANTIATE_TEST_SUITE_P(
    Algoritmos, AlgoritmosAssinatura,
    ::testing::Values(CasoAlgoritmo{TSSLDgst::dgstSHA1, TSSLC14NMode::cmC14N_1_0,
                                    "http://www.w3.org/2000/09/xmldsig#rsa-sha1"},
                      CasoAlgoritmo{TSSLDgst::dgstSHA256, TSSLC14NMode::cmC14N_1_0,
                                    "http://www.w3.org/2001/04/xmldsig-more#rsa-sha256"},
                      CasoAlgoritmo{TSSLDgst::dgstSHA512, TSSLC14NMode::cmC14N_EXCLUSIVE,
                                    "http://www.w3.org/2001/04/xmldsig-more#rsa-sha512"}));

TEST_F(AssinaturaXml, SignedNFeValidatesAgainstTheOfficialSchema) {
    ASSERT_TRUE(QFile::exists(kSchemaNFe)) << kSchemaNFe.toStdString();
    TDFeSSLXmlSignLibXml2::LimparCacheSchemas();
    const QString assinado = Assinar(NFeExemplo(2));
    QString msg;
    EXPECT_TRUE(ssl.Validar(assinado, kSchemaNFe, msg)) << msg.toStdString();
    EXPECT_TRUE(msg.isEmpty());
    EXPECT_TRUE(ssl.Validar(assinado, kSchemaNFe, msg));
    EXPECT_EQ(TDFeSSLXmlSignLibXml2::SchemasEmCache(), 1);

    // A CNPJ with a letter in a check-digit position breaks the pattern.
    QString quebrado = assinado;
    quebrado.replace("<CNPJ>11222333000181</CNPJ>", "<CNPJ>1122233300018X</CNPJ>");
    EXPECT_FALSE(ssl.Validar(quebrado, kSchemaNFe, msg));
    EXPECT_TRUE(msg.startsWith(" --> ")) << msg.toStdString();
    EXPECT_TRUE(msg.contains("CNPJ")) << msg.toStdString();

    // Without the signature the document is incomplete.
    EXPECT_FALSE(ssl.Validar(NFeExemplo(), kSchemaNFe, msg));
    EXPECT_TRUE(msg.startsWith(" --> ")) << msg.toStdString();

    EXPECT_FALSE(ssl.Validar("<NFe>", kSchemaNFe, msg));
    EXPECT_TRUE(msg.startsWith("Erro: Falha ao interpretar o XML \"xmlParseDoc\""));
}

TEST(ValidacaoSchema, InvalidSchemaIsReported) {
    QTemporaryDir dir;
    const QString xsd = dir.filePath("ruim.xsd");
    FabricaCertificados::Gravar(xsd,
                                "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">"
                                "<xs:element name=\"a\" type=\"naoExiste\"/></xs:schema>");
    TDFeSSL ssl;
    ssl.SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
    QString msg;
    EXPECT_FALSE(ssl.Validar("<a/>", xsd, msg));
    EXPECT_TRUE(msg.startsWith("Erro: Schema inválido")) << msg.toStdString();
}

}  // namespace
}  // namespace dfe
