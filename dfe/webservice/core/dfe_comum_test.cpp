/*
 * Checks how TProcDFe joins an authorised document with its protocol, and which voiding requests
 * TinutDFe agrees to read. The fixture writes the document and any authority answer into a
 * temporary directory, and the tests set those paths or the protocol properties before calling
 * GerarXML. They then look at the returned text and at the properties that call fills in, such as
 * nProt and chDFe. The parameterised suite varies state and date to pin the UTC offset of the
 * receipt time. The voiding test needs no files and reads its requests from strings.
 */
#include "dfe/webservice/core/dfe_comum.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "dfe/base/core/dfe_exception.h"
#include "dfe/xml/core/xml_document.h"

namespace dfe {
namespace {

// The whole attribute, not just the address: it goes to the constructors and is also pasted into
// the hand-written answers below.
const QString kNs = QStringLiteral("xmlns=\"http://www.portalfiscal.inf.br/nfe\"");
const QString kChave = QStringLiteral("35240311222333000181550010000000011000000019");
// Built from kChave, which must stay above it because namespace-scope objects of one file
// initialise in order. The XML declaration and the line breaks around the root are deliberate
// input: the joined result must not repeat them.
const QString kNFe = QStringLiteral(
                         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                         "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe Id=\"NFe") +
                     kChave + QStringLiteral("\" versao=\"4.00\"><x>1</x></infNFe></NFe>\n");

class ProcDFeTest : public ::testing::Test {
protected:
    // The file is closed when f goes out of scope, so the text is complete on disk before the
    // caller uses the returned path. Writing the same name again replaces the content. EXPECT is
    // used because ASSERT cannot return from a function that yields a value.
    QString Gravar(const QString& nome, const QString& texto) {
        QFile f(dir_.filePath(nome));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto.toUtf8());
        return f.fileName();
    }
    TProcDFe NovoProc() {
        TProcDFe p("4.00", kNs, "nfeProc", "NFe");
        p.PathDFe = Gravar("nfe.xml", kNFe);
        return p;
    }
    // Removed with the fixture after each test, so a path from Gravar is valid only within its own
    // test and names may repeat between tests.
    QTemporaryDir dir_;
};

// dhRecbto holds the state's clock time without an offset. dhEsperado repeats the same clock
// digits and adds the offset, so a conversion of the hour would fail the case.
struct CasoFuso {
    const char* nome;
    QString verAplic;
    QString chave;
    QDateTime dhRecbto;
    QString dhEsperado;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CasoFuso. Failures then show the case name instead of raw bytes.
void PrintTo(const CasoFuso& c, std::ostream* os) {
    *os << c.nome;
}

class ProcDFeFuso : public ProcDFeTest, public ::testing::WithParamInterface<CasoFuso> {};

// The receipt time carries the offset of the receiving state at that date, daylight saving of
// the years it was in force included.
TEST_P(ProcDFeFuso, ReceiptTimeCarriesTheStateOffsetAtThatDate) {
    const CasoFuso& c = GetParam();
    TProcDFe p("4.00", kNs, "nfeProc", "NFe");
    QString nfe = kNFe;
    // The key is read from the document's Id, so the case's key has to be placed there before the
    // file is written.
    nfe.replace(kChave, c.chave);
    p.PathDFe = Gravar("nfe.xml", nfe);
    p.verAplic = c.verAplic;
    p.dhRecbto = c.dhRecbto;
    p.nProt = "135.240.000.000.001";
    const QString xml = p.GerarXML();
    EXPECT_TRUE(xml.contains("<dhRecbto>" + c.dhEsperado + "</dhRecbto>")) << xml.toStdString();
}

const QString kChaveRS = QStringLiteral("43240311222333000181550010000000011000000019");

// Clock times on 15 January 2018 expect -02:00 for São Paulo, but -03:00 in July 2018 and in
// January 2024, when daylight saving no longer applied. The Amazonas case keeps a key starting
// with 35 and still expects -04:00, so there verAplic decides and not the key. The last field of
// each case name becomes part of the test name, so names must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    TProcDFe, ProcDFeFuso,
    ::testing::Values(
        CasoFuso{"spSummer2018", "SP_NFE_PL009_V4", kChave,
                 QDateTime(QDate(2018, 1, 15), QTime(10, 20, 30)), "2018-01-15T10:20:30-02:00"},
        CasoFuso{"spWinter2018", "SP_NFE_PL009_V4", kChave,
                 QDateTime(QDate(2018, 7, 15), QTime(10, 20, 30)), "2018-07-15T10:20:30-03:00"},
        CasoFuso{"spSummer2024", "SP_NFE_PL009_V4", kChave,
                 QDateTime(QDate(2024, 1, 15), QTime(10, 20, 30)), "2024-01-15T10:20:30-03:00"},
        CasoFuso{"amazonasNeverSaved", "AM-NFE-4.0", kChave,
                 QDateTime(QDate(2018, 1, 15), QTime(8, 0, 0)), "2018-01-15T08:00:00-04:00"},
        CasoFuso{"virtualAuthorityUsesTheKeyState", "SVRS202401", kChaveRS,
                 QDateTime(QDate(2018, 1, 15), QTime(9, 0, 0)), "2018-01-15T09:00:00-02:00"},
        CasoFuso{"virtualAuthorityAfter2019", "SVRS202401", kChaveRS,
                 QDateTime(QDate(2019, 12, 1), QTime(9, 0, 0)), "2019-12-01T09:00:00-03:00"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(ProcDFeTest, ProtocolFromPropertiesIsEscapedAndWrappedWithTheDocument) {
    TProcDFe p = NovoProc();
    p.tpAmb = TFxTipoAmbiente::taHomologacao;
    p.verAplic = "SP_NFE_PL009_V4";
    p.dhRecbto = QDateTime(QDate(2024, 3, 10), QTime(10, 20, 30));
    // The spaces must vanish: the number comes out as 135240000000001, both in nProt and, after
    // the letters ID, in the Id of infProt.
    p.nProt = "135 240 000 000 001";
    p.digVal = "abc=";
    p.cStat = "100";
    p.xMotivo = "Autorizado o uso da NF-e & <ok>";
    const QString xml = p.GerarXML();
    // Comparing the whole text also fixes the element order and the single XML declaration.
    EXPECT_EQ(xml,
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
              "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
              "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe Id=\"NFe" +
                  kChave +
                  "\" versao=\"4.00\"><x>1</x></infNFe></NFe>"
                  "<protNFe versao=\"4.00\"><infProt Id=\"ID135240000000001\">"
                  "<tpAmb>2</tpAmb><verAplic>SP_NFE_PL009_V4</verAplic><chNFe>" +
                  kChave +
                  "</chNFe><dhRecbto>2024-03-10T10:20:30-03:00</dhRecbto>"
                  "<nProt>135240000000001</nProt><digVal>abc=</digVal><cStat>100</cStat>"
                  "<xMotivo>Autorizado o uso da NF-e &amp; &lt;ok&gt;</xMotivo>"
                  "</infProt></protNFe></nfeProc>");
    // The test never sets chDFe; GerarXML takes it from the Id of infNFe, without the NFe prefix.
    EXPECT_EQ(p.chDFe, kChave);
    TFxXmlDocument doc;
    ASSERT_NO_THROW(doc.LoadFromXml(xml));
    ASSERT_NE(doc.Root(), nullptr);
    EXPECT_EQ(doc.Root()->Childrens().Count(), 2);

    // Given texts are used as they are; a second run gives the same document.
    TProcDFe copia("4.00", kNs, "nfeProc", "NFe");
    copia.Assign(p);
    EXPECT_EQ(copia.GerarXML(), xml);
}

TEST_F(ProcDFeTest, ProtocolChosenFromAReceiptAnswerByTheKey) {
    TProcDFe p = NovoProc();
    // The protocol of another key comes first, so choosing by position would give 999 instead of
    // 135000000000777.
    p.PathRetConsReciDFe = Gravar(
        "rec.xml",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><retConsReciNFe versao=\"4.00\" " + kNs +
            "><cStat>104</cStat>"
            "<protNFe versao=\"4.00\"><infProt><chNFe>35240311222333000181550010000000021000000028"
            "</chNFe><nProt>999</nProt></infProt></protNFe>"
            "<protNFe versao=\"4.00\"><infProt><chNFe>" +
            kChave +
            "</chNFe><nProt>135000000000777</nProt><xMotivo>A &amp; B</xMotivo></infProt>"
            "</protNFe></retConsReciNFe>");
    const QString xml = p.GerarXML();
    EXPECT_EQ(p.nProt, "135000000000777");
    // The answer's infProt has no Id; the result gains one made of ID and the protocol number.
    EXPECT_TRUE(xml.contains("<infProt Id=\"ID135000000000777\"><chNFe>" + kChave))
        << xml.toStdString();
    EXPECT_FALSE(xml.contains("999"));
    EXPECT_TRUE(xml.endsWith("</protNFe></nfeProc>"));
    TFxXmlDocument doc;
    EXPECT_NO_THROW(doc.LoadFromXml(xml));

    // A receipt answer that does not read leaves the protocol, and the result, empty.
    TProcDFe ruim = NovoProc();
    ruim.PathRetConsReciDFe = Gravar("ruim.xml", "<retConsReciNFe><protNFe>");
    EXPECT_EQ(ruim.GerarXML(), "");
}

TEST_F(ProcDFeTest, ProtocolCopiedFromASituationAnswer) {
    TProcDFe p = NovoProc();
    // The answer keeps tpAmb, verAplic, cStat, xMotivo and the key outside protNFe, and the date,
    // number and digest inside it. The expected infProt merges both groups, with the date's offset
    // copied unchanged.
    p.PathRetConsSitDFe =
        Gravar("sit.xml", "<retConsSitNFe versao=\"4.00\" " + kNs +
                              "><tpAmb>1</tpAmb><verAplic>SP_NFE</verAplic><cStat>100</cStat>"
                              "<xMotivo>Autorizado &amp; ok</xMotivo><chNFe>" +
                              kChave +
                              "</chNFe><protNFe versao=\"4.00\"><infProt>"
                              "<dhRecbto>2024-03-10T10:20:30-03:00</dhRecbto>"
                              "<nProt>135000000000555</nProt><digVal>d=</digVal>"
                              "</infProt></protNFe></retConsSitNFe>");
    const QString xml = p.GerarXML();
    EXPECT_EQ(p.nProt, "135000000000555");
    EXPECT_TRUE(xml.contains(
        "<protNFe versao=\"4.00\"><infProt Id=\"ID135000000000555\"><tpAmb>1</tpAmb>"
        "<verAplic>SP_NFE</verAplic><chNFe>" +
        kChave +
        "</chNFe><dhRecbto>2024-03-10T10:20:30-03:00</dhRecbto><nProt>135000000000555</nProt>"
        "<digVal>d=</digVal><cStat>100</cStat><xMotivo>Autorizado &amp; ok</xMotivo>"
        "</infProt></protNFe></nfeProc>"))
        << xml.toStdString();
}

TEST_F(ProcDFeTest, MissingFilesKeyAndAmbiguousSources) {
    TProcDFe semArquivo("4.00", kNs, "nfeProc", "NFe");
    semArquivo.PathDFe = dir_.filePath("nada.xml");
    try {
        semArquivo.GerarXML();
        ADD_FAILURE();
    } catch (const EFxException& e) {
        EXPECT_EQ(e.Mensagem(), "Arquivo não encontrado");
    }

    TProcDFe semChave("4.00", kNs, "nfeProc", "NFe");
    semChave.PathDFe = Gravar("semchave.xml", "<NFe " + kNs + "><infNFe/></NFe>");
    try {
        semChave.GerarXML();
        ADD_FAILURE();
    } catch (const EFxException& e) {
        EXPECT_EQ(e.Mensagem(), "Numero da chave da DFe:Nenhum valor informado");
    }

    TProcDFe semResposta = NovoProc();
    // The document itself exists here, so the exception can only come from the answer file.
    semResposta.PathRetConsSitDFe = dir_.filePath("nada.xml");
    EXPECT_THROW(semResposta.GerarXML(), EFxException);

    TProcDFe ambos = NovoProc();
    // Both paths name an existing file, so no missing-file exception arises; with two sources set,
    // the result is empty.
    ambos.PathRetConsReciDFe = ambos.PathDFe;
    ambos.PathRetConsSitDFe = ambos.PathDFe;
    EXPECT_EQ(ambos.GerarXML(), "");
}

// The voiding reader takes its values from the one infInut the signature names: an unsigned
// infInut beside the signed one, or a signature naming another Id, makes the document unread.
TEST(TinutDFeLeitura, WrappedRequestIsNotRead) {
    // The Id repeats the fields: 35, year 25, the CNPJ, model 55, series 001, then 000000001 and
    // 000000010 as the number range.
    const QString inf =
        "<infInut Id=\"ID35251122233300018155001000000001000000010\"><tpAmb>2</tpAmb>"
        "<xServ>INUTILIZAR</xServ><cUF>35</cUF><ano>25</ano><CNPJ>11222333000181</CNPJ>"
        "<mod>55</mod><serie>1</serie><nNFIni>1</nNFIni><nNFFin>10</nNFFin>"
        "<xJust>NUMERACAO PULADA POR FALHA NO SISTEMA</xJust></infInut>";
    const QString assinatura =
        "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo><Reference "
        "URI=\"#ID35251122233300018155001000000001000000010\"><DigestValue>AA==</DigestValue>"
        "</Reference></SignedInfo><SignatureValue>AA==</SignatureValue></Signature>";
    const QString abre = "<inutNFe " + kNs + " versao=\"4.00\">";
    QString falso = inf;
    // Both replacements match exact text, so a change to inf must be repeated here or the forged
    // element silently stays equal to the signed one.
    falso.replace(" Id=\"ID35251122233300018155001000000001000000010\"", "");
    falso.replace("<nNFFin>10</nNFFin>", "<nNFFin>999</nNFFin>");

    TinutDFe inut(kNs, "NFe", "nNFIni", "nNFFin");
    // Stops the test on failure, since the refusals below mean something only if the plain request
    // reads.
    ASSERT_TRUE(inut.LerXMLFromString(abre + inf + assinatura + "</inutNFe>"));
    EXPECT_EQ(inut.nNumFin, 10);
    // In turn: the unsigned element before the signed one, after it, and a signature whose
    // reference names an Id that is not in the request. The signature text is copied first because
    // replace edits in place.
    for (const QString& embrulhado :
         {abre + falso + inf + assinatura + "</inutNFe>",
          abre + inf + falso + assinatura + "</inutNFe>",
          abre + inf + QString(assinatura).replace("#ID3525", "#ID9925") + "</inutNFe>"}) {
        TinutDFe outro(kNs, "NFe", "nNFIni", "nNFFin");
        EXPECT_FALSE(outro.LerXMLFromString(embrulhado));
        // Even a refused request must not leave the unsigned element's number behind.
        EXPECT_NE(outro.nNumFin, 999);
    }
}

}  // namespace
}  // namespace dfe
