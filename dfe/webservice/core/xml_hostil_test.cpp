// Hostile documents at every entry point of the fiscal core that parses XML: documents, answers,
// the documents inside a distribution answer, files and the signature and schema checks. Each
// carries a DOCTYPE (internal entities that would expand to hundreds of millions of characters,
// in elements and in attributes, a flat entity referenced many times, an external entity) and
// must be refused before any tree is built; an expansion would take gigabytes and minutes.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include "bo_caminhos.h"

#include <functional>

#include "dfe/base/core/dfe_exception.h"
#include "dfe/dfe/core/fx_dfe.h"
#include "dfe/security/core/dfe_ssl.h"
#include "dfe/security/core/testing/certificados_teste.h"
#include "dfe/webservice/core/dfe_comum.h"
#include "dfe/webservice/core/dist_dfe.h"
#include "dfe/xml/core/xml_document.h"
#include "dfe/xml/core/xml_reader.h"
#include "platform/net/decompression.h"

namespace dfe {
namespace {

// Nine levels of ten references: 10^9 characters once expanded.
QByteArray Risos() {
    // e0 holds ten characters and each level multiplies by ten: e1 stands for 100, e2 for 1,000
    // and e9 for 10^10. The declarations themselves take only about half a kilobyte, so the size
    // of the input gives no hint of the expansion.
    QByteArray d = "<!ENTITY e0 \"" + QByteArray(10, 'x') + "\">";
    for (int i = 1; i <= 9; ++i) {
        QByteArray v;
        for (int j = 0; j < 10; ++j)
            v += "&e" + QByteArray::number(i - 1) + ";";
        d += "<!ENTITY e" + QByteArray::number(i) + " \"" + v + "\">";
    }
    return d;
}

// One case of the corpus. nome becomes the suffix of the test's name, so it must be unique and
// hold only letters, digits and underscores, or GoogleTest rejects the suite.
struct Hostil {
    const char* nome;
    QByteArray xml;
};

std::vector<Hostil> Corpus() {
    // No nesting here: 20,000 references to 4,000 characters come to 80 million characters from
    // about 64 KB of text, which a limit on entity depth alone would let through.
    QByteArray plano = "<!DOCTYPE retConsStatServ [<!ENTITY p \"" + QByteArray(4000, 'y') +
                       "\">]><retConsStatServ versao=\"4.00\"><xMotivo>";
    for (int i = 0; i < 20000; ++i)
        plano += "&p;";
    plano += "</xMotivo></retConsStatServ>";
    // The last case declares no entity at all, so a reader passes it only by refusing the DOCTYPE
    // itself, not by counting or limiting expansions. The external one would pull a local file
    // into xMotivo if it were resolved.
    return {
        {"EntitiesInAnElement",
         "<?xml version=\"1.0\"?><!DOCTYPE retConsStatServ [" + Risos() +
             "]><retConsStatServ versao=\"4.00\"><cStat>107</cStat><xMotivo>&e9;</xMotivo>"
             "</retConsStatServ>"},
        {"EntitiesInAnAttribute", "<!DOCTYPE retConsStatServ [" + Risos() +
                                      "]><retConsStatServ versao=\"&e9;\"><cStat>107</cStat>"
                                      "</retConsStatServ>"},
        {"FlatEntityManyTimes", plano},
        {"ExternalEntity",
         "<!DOCTYPE r [<!ENTITY s SYSTEM \"file:///etc/passwd\">]><retConsStatServ><xMotivo>&s;"
         "</xMotivo></retConsStatServ>"},
        {"BareDoctype",
         "<!DOCTYPE retConsStatServ><retConsStatServ><cStat>107</cStat>"
         "</retConsStatServ>"},
    };
}

class XmlHostil : public ::testing::TestWithParam<Hostil> {
protected:
    QString Texto() const { return QString::fromUtf8(GetParam().xml); }
    // Compared as a whole text, so that an ordinary syntax error cannot pass for the refusal of
    // the DTD.
    static QString Recusa() { return QString::fromUtf8(kMensagemDTDRecusado); }
};

TEST_P(XmlHostil, DocumentLayerRefusesFromTextFileAndStream) {
    const QByteArray xml = GetParam().xml;
    // True only for an EFxXmlException with exactly the refusal's text. A load that returns
    // normally gives false, and an exception of another type leaves the lambda and fails the test.
    // Each call gets a fresh document, so one refusal cannot affect the next.
    const auto recusado = [](const std::function<void(TFxXmlDocument&)>& carregar) {
        TFxXmlDocument doc;
        try {
            carregar(doc);
        } catch (const EFxXmlException& e) {
            return e.Mensagem() == Recusa();
        }
        return false;
    };
    EXPECT_TRUE(recusado([&](TFxXmlDocument& d) { d.LoadFromXml(xml); }));
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("hostil.xml");
    {
        // The inner block ends the QFile's life, which flushes and closes it before LoadFromFile
        // opens the same path.
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(xml);
    }
    EXPECT_TRUE(recusado([&](TFxXmlDocument& d) { d.LoadFromFile(arquivo); }));
    // QBuffer wants a non-const array and keeps a pointer to it, so the copy is declared first and
    // outlives the buffer.
    QByteArray copia = xml;
    QBuffer buffer(&copia);
    buffer.open(QIODevice::ReadOnly);
    EXPECT_TRUE(recusado([&](TFxXmlDocument& d) { d.LoadFromStream(buffer); }));
    // An element fragment imported into a document.
    TFxXmlDocument doc;
    // The import needs an existing root to hang the fragment on, hence the harmless document
    // loaded first.
    doc.LoadFromXml(QByteArray("<r/>"));
    EXPECT_THROW(doc.Root()->ImportXml(Texto()), EFxXmlException);
}

// These readers report a refused text through their return value, unlike TRetDistDFeInt in the
// next test, which lets the exception out. A caller that ignores the result would see only empty
// fields.
TEST_P(XmlHostil, AnswerReadersReportFailureNotSuccess) {
    TRetConsStatServ status(QStringLiteral("NFe"));
    status.XmlRetorno = Texto();
    EXPECT_FALSE(status.LerXml());
    // Nothing of the refused text may reach the fields, not even a part read before the refusal.
    EXPECT_TRUE(status.xMotivo.isEmpty());
    TRetConsCad cad;
    cad.XmlRetorno = Texto();
    EXPECT_FALSE(cad.LerXML());
    TretEnvDFe env(QStringLiteral("NFe"));
    env.XmlRetorno = Texto();
    EXPECT_FALSE(env.LerXml());
    TRetConsReciDFe reci(QStringLiteral("NFe"));
    reci.XmlRetorno = Texto();
    EXPECT_FALSE(reci.LerXML());
    TRetInutDFe retInut(QStringLiteral("NFe"), QStringLiteral("nNFIni"), QStringLiteral("nNFFin"));
    retInut.XmlRetorno = Texto();
    EXPECT_FALSE(retInut.LerXml());
    TinutDFe inut(QStringLiteral("xmlns=\"http://www.portalfiscal.inf.br/nfe\""),
                  QStringLiteral("NFe"), QStringLiteral("nNFIni"), QStringLiteral("nNFFin"));
    EXPECT_FALSE(inut.LerXMLFromString(Texto()));
}

TEST_P(XmlHostil, DistributionAnswerAndItsDocumentsRaise) {
    TFxDFe componente;
    TRetDistDFeInt direto(&componente, QStringLiteral("NFe"));
    direto.XmlRetorno = Texto();
    EXPECT_THROW(direto.LerXml(), EFxXmlException);

    // The hostile document inside a docZip of a sound answer.
    TRetDistDFeInt aninhado(&componente, QStringLiteral("NFe"));
    // The outer answer parses normally; the hostile bytes are gzipped and then put in base64, so
    // the DOCTYPE shows up only when the content of the docZip is parsed in its turn. The
    // exception must then come out through the outer LerXml.
    aninhado.XmlRetorno =
        "<retDistDFeInt xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.01\">"
        "<tpAmb>2</tpAmb><verAplic>1</verAplic><cStat>138</cStat><xMotivo>Documento localizado"
        "</xMotivo><dhResp>2025-01-15T10:00:00-03:00</dhResp><ultNSU>000000000000001</ultNSU>"
        "<maxNSU>000000000000001</maxNSU><loteDistDFeInt><docZip NSU=\"000000000000001\" "
        "schema=\"resNFe_v1.01.xsd\">" +
        QString::fromLatin1(platform::net::CompactarGZip(GetParam().xml).toBase64()) +
        "</docZip></loteDistDFeInt></retDistDFeInt>";
    EXPECT_THROW(aninhado.LerXml(), EFxXmlException);
}

TEST_P(XmlHostil, SignatureAndSchemaChecksRefuseWithTheReason) {
    TDFeSSL ssl;
    ssl.SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
    ssl.SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
    QString msg;
    EXPECT_FALSE(ssl.VerificarAssinatura(Texto(), msg));
    // Only the end is compared, because the checks may put their own words before the parser's
    // reason.
    EXPECT_TRUE(msg.endsWith(Recusa())) << msg.toStdString();
    EXPECT_FALSE(ssl.Validar(
        Texto(),
        bo_caminhos::DFE_SCHEMAS_DIR() + QStringLiteral("/NFe/4.00/retConsStatServ_v4.00.xsd"),
        msg));
    EXPECT_TRUE(msg.endsWith(Recusa())) << msg.toStdString();
    // Signing has no message parameter, so its refusal arrives as an exception.
    EXPECT_THROW(ssl.Assinar(Texto(), QStringLiteral("retConsStatServ"), QString()),
                 EFxDFeException);
}

// Runs the four parameterised tests over the five documents, twenty tests in all, each named after
// its case.
INSTANTIATE_TEST_SUITE_P(Corpus, XmlHostil, ::testing::ValuesIn(Corpus()),
                         [](const auto& info) { return std::string(info.param.nome); });

// A processed NF-e inside a distribution answer with an unsigned information group beside the
// signed one is refused, not read from the first copy.
TEST(DistribuicaoEmbrulhada, SecondInfNFeIsRefused) {
    // No Signature appears in this test, so the refusal rests on the number of infNFe elements
    // alone, not on a failed signature check.
    const QString chave = QStringLiteral("35250311222333000181550010000000101000000107");
    const QString inf = "<infNFe versao=\"4.00\" Id=\"NFe" + chave +
                        "\"><emit><CNPJ>11222333000181</CNPJ><xNome>EMPRESA A</xNome></emit>"
                        "</infNFe>";
    // The second group has no Id and names another issuer, so reading the wrong copy would show in
    // xNome.
    const QString falso =
        "<infNFe versao=\"4.00\"><emit><CNPJ>99999999000191</CNPJ><xNome>OUTRA</xNome></emit>"
        "</infNFe>";
    const auto resposta = [&](const QString& nfe) {
        const QString proc =
            "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
            "versao=\"4.00\"><NFe>" +
            nfe + "</NFe></nfeProc>";
        return "<retDistDFeInt xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.01\">"
               "<tpAmb>2</tpAmb><verAplic>1</verAplic><cStat>138</cStat><xMotivo>ok</xMotivo>"
               "<dhResp>2025-01-15T10:00:00-03:00</dhResp><ultNSU>000000000000001</ultNSU>"
               "<maxNSU>000000000000001</maxNSU><loteDistDFeInt><docZip NSU=\"000000000000001\" "
               "schema=\"procNFe_v4.00.xsd\">" +
               QString::fromLatin1(platform::net::CompactarGZip(proc.toUtf8()).toBase64()) +
               "</docZip></loteDistDFeInt></retDistDFeInt>";
    };
    TFxDFe componente;
    TRetDistDFeInt bom(&componente, QStringLiteral("NFe"));
    bom.XmlRetorno = resposta(inf);
    // The same wrapper with a single infNFe must be read first; otherwise the refusals below could
    // come from the wrapper. The assertions stop the test before docZip[0] is touched on an empty
    // list.
    ASSERT_TRUE(bom.LerXml());
    ASSERT_EQ(bom.docZip.Count(), 1);
    EXPECT_EQ(bom.docZip[0].resDFe.xNome, "EMPRESA A");
    // Both orders are tried, since a reader that takes the first match and one that takes the last
    // would each be right in one of them.
    for (const QString& nfe : {falso + inf, inf + falso}) {
        TRetDistDFeInt r(&componente, QStringLiteral("NFe"));
        r.XmlRetorno = resposta(nfe);
        try {
            // Returning at all is the failure here, whatever the result; the refusal must be an
            // exception whose message names the NSU and the repeated element.
            r.LerXml();
            ADD_FAILURE() << "read";
        } catch (const EFxDFeException& e) {
            EXPECT_EQ(e.Mensagem(),
                      "Documento do NSU 000000000000001 recusado: mais de um "
                      "elemento infNFe");
        }
    }
}

}  // namespace
}  // namespace dfe
