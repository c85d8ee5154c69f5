// Complete documents of layout 4.00 out of the writer: a hand-written NF-e with items under
// different taxes, the same NF-e as a processed document and an NFC-e, compared text for text
// and then signed and validated against the newest official package (PL_010b); and a table of
// variants (import, fuel, vehicle, medicine, firearm, service, Simples Nacional, credit and
// debit notes, export, sugar cane) that must each pass the schema.

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <QDate>
#include <QRegularExpression>
#include <functional>

#include "bo_caminhos.h"

#include "dfe/nfe/core/testing/notas_exemplo.h"
#include "dfe/nfe/model/core/nfe.h"
#include "dfe/nfe/xml/core/nfe_xml_reader.h"
#include "dfe/nfe/xml/core/nfe_xml_writer.h"
#include "dfe/security/core/dfe_ssl.h"
#include "dfe/security/core/testing/certificados_teste.h"
#include "dfe/util/core/dfe_util.h"
#include "platform/base/date_time.h"
#include "platform/fxutil/fuso_horario.h"
#include "platform/fxutil/testing/fuso_horario_pcn.h"

namespace dfe::nfe {
namespace {

using testing::C;
using testing::Dia;
using testing::IBSCBS;
using testing::PreencherNFCe;
using testing::PreencherNFe;

using platform::base::DateToTDateTime;

// Built on the first call and kept until the process ends, so every test that asks for a
// certificate shares one factory instead of building its own.
dfe::testing::FabricaCertificados& Fabrica() {
    static dfe::testing::FabricaCertificados f;
    return f;
}

// Goes into the writer as an input only. The document carries its identifier and a hash made from
// it, and the first golden test checks that this text itself does not appear in the XML.
const char* kCSRT = "G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO";

// The CSRT hash as the layout defines it: Base64 of SHA-1 over the CSRT and the key.
QString HashCSRT(const QString& csrt, const QString& chave) {
    // The order matters: CSRT first, then the access key, with nothing between them. Both are
    // plain ASCII, so Latin-1 gives one byte per character and the digest runs over exactly those
    // characters.
    const QByteArray dados = (csrt + chave).toLatin1();
    unsigned char digest[SHA_DIGEST_LENGTH];
    SHA1(reinterpret_cast<const unsigned char*>(dados.constData()),
         static_cast<size_t>(dados.size()), digest);
    // Base64 turns each started group of 3 bytes into 4 characters, so the 20 bytes of a SHA-1
    // digest become 28. EVP_EncodeBlock also writes a terminating zero, so 29 bytes are the least
    // this buffer could have.
    unsigned char base64[64];
    const int n = EVP_EncodeBlock(base64, digest, SHA_DIGEST_LENGTH);
    // The length returned by EVP_EncodeBlock leaves out the terminating zero, so the string holds
    // just the 28 characters.
    return QString::fromLatin1(reinterpret_cast<const char*>(base64), n);
}

// Tax reform group of one item: %1 is the base, %2 the IBS value and %3 the CBS value. %2 stands
// in two places because the municipal rate is zero, which makes the state part equal to the whole
// IBS. The callers pass finished amounts: a base of 100.00 at 0.1% gives 0.10 and at 0.9% gives
// 0.90.
const char* kItemIBSCBS =
    "<IBSCBS><CST>000</CST><cClassTrib>000001</cClassTrib><gIBSCBS><vBC>%1</vBC><gIBSUF>"
    "<pIBSUF>0.1000</pIBSUF><vIBSUF>%2</vIBSUF></gIBSUF><gIBSMun><pIBSMun>0.0000</pIBSMun>"
    "<vIBSMun>0.00</vIBSMun></gIBSMun><vIBS>%2</vIBS><gCBS><pCBS>0.9000</pCBS><vCBS>%3</vCBS>"
    "</gCBS></gIBSCBS></IBSCBS>";

// The golden NF-e, from the layout's tables; %1 the key, %2 its check digit, %3 the CSRT hash.
QString NFeEsperada() {
    // The amounts hang together, so a change to one item has to be carried into the totals. Item 2
    // has ST of 112.00 x 18% - 14.40 = 5.76; vNF is 180.50 - 0.50 + 5.76 + 10.00 = 195.76; vNFTot
    // adds IBS 0.18 and CBS 1.62 to reach 197.56. The closing arg call fills all five markers in
    // one pass: %1 to %3 are replaced by themselves and so survive for the caller, while %4 and %5
    // receive the tax reform groups of the two items.
    return QStringLiteral(
               "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe Id=\"NFe%1\" "
               "versao=\"4.00\"><ide><cUF>35</cUF><cNF>12345678</cNF><natOp>VENDA DE MERCADORIA"
               "</natOp><mod>55</mod><serie>1</serie><nNF>10</nNF><dhEmi>2026-03-02T12:00:00-03:00"
               "</dhEmi><tpNF>1</tpNF><idDest>1</idDest><cMunFG>3550308</cMunFG><tpImp>1</tpImp>"
               "<tpEmis>1</tpEmis><cDV>%2</cDV><tpAmb>2</tpAmb><finNFe>1</finNFe><indFinal>0"
               "</indFinal><indPres>1</indPres><indIntermed>0</indIntermed><procEmi>0</procEmi>"
               "<verProc>BO 1.0</verProc></ide>"
               "<emit><CNPJ>11222333000181</CNPJ><xNome>EMPRESA TESTE LTDA</xNome><enderEmit>"
               "<xLgr>RUA A</xLgr><nro>100</nro><xBairro>CENTRO</xBairro><cMun>3550308</cMun>"
               "<xMun>SAO PAULO</xMun><UF>SP</UF><CEP>01001000</CEP><cPais>1058</cPais><xPais>"
               "BRASIL</xPais></enderEmit><IE>111111111119</IE><CRT>3</CRT></emit>"
               "<dest><CPF>12345678909</CPF><xNome>NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM "
               "VALOR FISCAL</xNome><enderDest><xLgr>AV B</xLgr><nro>200</nro><xBairro>BAIRRO"
               "</xBairro><cMun>3550308</cMun><xMun>SAO PAULO</xMun><UF>SP</UF><CEP>01002000</CEP>"
               "<cPais>1058</cPais><xPais>BRASIL</xPais></enderDest><indIEDest>9</indIEDest>"
               "<email>cliente@example.com</email></dest>"
               "<det nItem=\"1\"><prod><cProd>A1</cProd><cEAN>7891234567895</cEAN><xProd>CAMISETA"
               "</xProd><NCM>61091000</NCM><CFOP>5102</CFOP><uCom>UN</uCom><qCom>2.0000</qCom>"
               "<vUnCom>50.0000000000</vUnCom><vProd>100.00</vProd><cEANTrib>7891234567895"
               "</cEANTrib><uTrib>UN</uTrib><qTrib>2.0000</qTrib><vUnTrib>50.0000000000</vUnTrib>"
               "<indTot>1</indTot></prod><imposto><vTotTrib>10.50</vTotTrib><ICMS><ICMS00><orig>0"
               "</orig><CST>00</CST><modBC>3</modBC><vBC>100.00</vBC><pICMS>18.0000</pICMS><vICMS>"
               "18.00</vICMS></ICMS00></ICMS><IPI><cEnq>999</cEnq><IPITrib><CST>50</CST><vBC>100.00"
               "</vBC><pIPI>10.0000</pIPI><vIPI>10.00</vIPI></IPITrib></IPI><PIS><PISAliq><CST>01"
               "</CST><vBC>100.00</vBC><pPIS>1.6500</pPIS><vPIS>1.65</vPIS></PISAliq></PIS><COFINS>"
               "<COFINSAliq><CST>01</CST><vBC>100.00</vBC><pCOFINS>7.6000</pCOFINS><vCOFINS>7.60"
               "</vCOFINS></COFINSAliq></COFINS>%4</imposto><infAdProd>TAMANHO M</infAdProd></det>"
               "<det nItem=\"2\"><prod><cProd>B2</cProd><cEAN>SEM GTIN</cEAN><xProd>BERMUDA</xProd>"
               "<NCM>62034200</NCM><CFOP>5405</CFOP><uCom>PC</uCom><qCom>1.0000</qCom><vUnCom>"
               "80.5000000000</vUnCom><vProd>80.50</vProd><cEANTrib>SEM GTIN</cEANTrib><uTrib>PC"
               "</uTrib><qTrib>1.0000</qTrib><vUnTrib>80.5000000000</vUnTrib><vDesc>0.50</vDesc>"
               "<indTot>1</indTot></prod><imposto><ICMS><ICMS10><orig>0</orig><CST>10</CST><modBC>3"
               "</modBC><vBC>80.00</vBC><pICMS>18.0000</pICMS><vICMS>14.40</vICMS><modBCST>4"
               "</modBCST><pMVAST>40.0000</pMVAST><vBCST>112.00</vBCST><pICMSST>18.0000</pICMSST>"
               "<vICMSST>5.76</vICMSST></ICMS10></ICMS><IPI><cEnq>301</cEnq><IPINT><CST>53</CST>"
               "</IPINT></IPI><PIS><PISNT><CST>07</CST></PISNT></PIS><COFINS><COFINSNT><CST>07"
               "</CST></COFINSNT></COFINS>%5</imposto></det>"
               "<total><ICMSTot><vBC>180.00</vBC><vICMS>32.40</vICMS><vICMSDeson>0.00</vICMSDeson>"
               "<vFCP>0.00</vFCP><vBCST>112.00</vBCST><vST>5.76</vST><vFCPST>0.00</vFCPST>"
               "<vFCPSTRet>0.00</vFCPSTRet><vProd>180.50</vProd><vFrete>0.00</vFrete><vSeg>0.00"
               "</vSeg><vDesc>0.50</vDesc><vII>0.00</vII><vIPI>10.00</vIPI><vIPIDevol>0.00"
               "</vIPIDevol><vPIS>1.65</vPIS><vCOFINS>7.60</vCOFINS><vOutro>0.00</vOutro><vNF>"
               "195.76</vNF><vTotTrib>10.50</vTotTrib></ICMSTot><IBSCBSTot><vBCIBSCBS>180.00"
               "</vBCIBSCBS><gIBS><gIBSUF><vDif>0.00</vDif><vDevTrib>0.00</vDevTrib><vIBSUF>0.18"
               "</vIBSUF></gIBSUF><gIBSMun><vDif>0.00</vDif><vDevTrib>0.00</vDevTrib><vIBSMun>0.00"
               "</vIBSMun></gIBSMun><vIBS>0.18</vIBS><vCredPres>0.00</vCredPres><vCredPresCondSus>"
               "0.00</vCredPresCondSus></gIBS><gCBS><vDif>0.00</vDif><vDevTrib>0.00</vDevTrib>"
               "<vCBS>1.62</vCBS><vCredPres>0.00</vCredPres><vCredPresCondSus>0.00"
               "</vCredPresCondSus></gCBS></IBSCBSTot><vNFTot>197.56</vNFTot></total>"
               "<transp><modFrete>0</modFrete><transporta><CNPJ>11222333000181</CNPJ><xNome>"
               "TRANSPORTES X LTDA</xNome><IE>111111111119</IE><xEnder>RUA C 1</xEnder><xMun>"
               "SAO PAULO</xMun><UF>SP</UF></transporta><vol><qVol>2</qVol><esp>CAIXA</esp>"
               "<pesoL>1.500</pesoL><pesoB>1.750</pesoB><lacres><nLacre>L001</nLacre></lacres>"
               "</vol></transp>"
               "<cobr><fat><nFat>10</nFat><vOrig>195.76</vOrig><vDesc>0.00</vDesc><vLiq>195.76"
               "</vLiq></fat><dup><nDup>001</nDup><dVenc>2026-04-01</dVenc><vDup>195.76</vDup>"
               "</dup></cobr>"
               "<pag><detPag><indPag>1</indPag><tPag>15</tPag><vPag>195.76</vPag></detPag></pag>"
               "<infAdic><infCpl>PEDIDO 123</infCpl><obsCont xCampo=\"Pedido\"><xTexto>123"
               "</xTexto></obsCont></infAdic>"
               "<infRespTec><CNPJ>11222333000181</CNPJ><xContato>FULANO DE TAL</xContato><email>"
               "suporte@example.com</email><fone>1133334444</fone><idCSRT>01</idCSRT><hashCSRT>%3"
               "</hashCSRT></infRespTec></infNFe></NFe>")
        .arg(QStringLiteral("%1"), QStringLiteral("%2"), QStringLiteral("%3"),
             QString::fromLatin1(kItemIBSCBS).arg("100.00", "0.10", "0.90"),
             QString::fromLatin1(kItemIBSCBS).arg("80.00", "0.08", "0.72"));
}

// Shared ground of all the tests here: a configured signer, a way to get the written XML as text,
// and Valida, which signs and checks it. GoogleTest builds a new fixture for each test, so no
// signer state passes from one test to the next; only the certificate bytes are kept between them.
class DocumentoNFe : public ::testing::Test {
protected:
    // Libraries, certificate and password are all in place before the test body runs, since Valida
    // signs with this object without configuring anything itself.
    void SetUp() override {
        ssl_.SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
        ssl_.SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
        // Static, so the certificate is generated by the first test that runs and the same bytes
        // are loaded again by the later ones. The password given here has to match the one passed
        // to SetSenha below.
        static const QByteArray pfx = Fabrica().Gerar({}, "1234").pfx;
        ssl_.SetDadosPFX(pfx);
        ssl_.SetSenha("1234");
    }

    // Takes the document the writer holds, so GerarXml has to run first. Trimming drops white
    // space around the text, which the exact comparisons would otherwise count as a difference and
    // which would defeat the startsWith test in Valida.
    static QString Xml(TNFeXmlWriter& w) { return QString::fromUtf8(w.Document().Xml()).trimmed(); }

    // Signs the NFe of a written document and validates it (or the processed document holding
    // it) against a schema of the package; the refusal comes back as the failure message.
    ::testing::AssertionResult Valida(const QString& xml,
                                      const QString& esquema = QStringLiteral("nfe_v4.00.xsd")) {
        QString documento = xml;
        // Is -1 for a plain NFe, which does no harm because the value is used only in the nfeProc
        // branch.
        const int p0 = xml.indexOf("<protNFe");
        // Stays empty for a plain NFe; further down, an empty value means there is no wrapper to
        // rebuild.
        QString proc;
        if (xml.startsWith("<nfeProc")) {
            // The search is case sensitive, so it passes over the opening nfeProc tag and stops at
            // the NFe element inside it.
            const int n0 = xml.indexOf("<NFe");
            // The 6 is the length of the closing NFe tag, so the cut includes that tag and
            // documento is a complete element.
            documento = xml.mid(n0, xml.indexOf("</NFe>") + 6 - n0);
            // Runs from the start of protNFe up to the closing nfeProc tag, which is left out
            // because the wrapper is written anew after signing.
            proc = xml.mid(p0, xml.indexOf("</nfeProc>") - p0);
        }
        // The NFe is signed on its own, as the root of its document; a processed document gets its
        // wrapper back only afterwards. The two names are the element being signed and the child
        // that carries the Id.
        QString assinado = ssl_.Assinar(documento, QStringLiteral("NFe"), QStringLiteral("infNFe"));
        if (!proc.isEmpty()) {
            // An XML declaration may stand only at the very start of a document. If the signed
            // text begins with one, it has to go before the text is placed inside nfeProc, or the
            // result would not be well formed.
            assinado.remove(QRegularExpression(QStringLiteral("^<\\?xml[^>]*>\\s*")));
            // Rebuilds the wrapper with the same namespace and version that the golden processed
            // document expects, with the signed NFe first and the protocol after it. The opening
            // tag of the input is not reused, so an attribute added there by the writer would not
            // reach the schema check.
            assinado = "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">" +
                       assinado.trimmed() + proc + "</nfeProc>";
        }
        QString erro;
        if (ssl_.Validar(assinado,
                         bo_caminhos::DFE_SCHEMAS_DIR() + QStringLiteral("/NFe-PL010b/") + esquema,
                         erro))
            return ::testing::AssertionSuccess();
        // Shows the validator's message followed by the text as it was passed in, before signing,
        // which is the form the tests compare.
        return ::testing::AssertionFailure() << erro.toStdString() << "\n" << xml.toStdString();
    }

    // Used by Valida for both steps, signing and schema validation, with the certificate loaded in
    // SetUp.
    TDFeSSL ssl_;
    // No test calls this member; it takes effect just by living as long as the test. The expected
    // texts write their local times with the offset -03:00, whatever zone the machine running the
    // tests is set to.
    platform::fxutil::testing::FusoHorarioPCN fuso_;
};

// Writes the note once and checks it from several sides: the exact text, the absence of the CSRT,
// the state of the model afterwards, the alerts and the schema. The text comparison shows what
// changed, while the schema check shows whether a wanted change is still valid.
TEST_F(DocumentoNFe, GoldenNFeWithSeveralItemsAndTaxReformGroups) {
    TNFe n;
    PreencherNFe(n);
    TNFeXmlWriter w(n);
    // The identifier and the CSRT are set before GerarXml, which needs them for infRespTec. The
    // number 1 is expected in the document with two digits, as 01.
    w.IdCSRT = 1;
    w.CSRT = QString::fromLatin1(kCSRT);
    w.GerarXml();
    // The key is computed here from literals instead of being taken from the written XML, so the
    // Id is checked against an independent set of inputs. They must agree with the filled note:
    // state 35, series 1, model 55, code 12345678, number 10 and the issue date.
    const QString chave =
        util::GerarChaveAcesso(35, "11222333000181", 1, -1, 55, 12345678, 1, 10, QDate(2026, 3, 2));
    const QString hash = HashCSRT(QString::fromLatin1(kCSRT), chave);
    // Guards the expected text itself: 20 digest bytes always give 28 Base64 characters, and with
    // any other length the comparison below would say nothing about the writer.
    ASSERT_EQ(hash.size(), 28);
    // Fills the three markers that NFeEsperada left open. The check digit is the last digit of the
    // key, so cDV and Id cannot drift apart in the expected text.
    const QString esperado = NFeEsperada().arg(chave, chave.right(1), hash);
    EXPECT_EQ(Xml(w), esperado);
    EXPECT_FALSE(Xml(w).contains(QString::fromLatin1(kCSRT)));
    EXPECT_EQ(n.Det.Items(0).Imposto.IPI.cEnq, "999");  // the model keeps the framework
    // Read after GerarXml: the item without a barcode has the same wording in the model as in its
    // cEAN element.
    EXPECT_EQ(n.Det.Items(1).Prod.cEAN, "SEM GTIN");
    // A complete note must raise no alert; if some appear, they are joined into the failure
    // message.
    EXPECT_TRUE(w.ListaDeAlertas().isEmpty()) << w.ListaDeAlertas().join("\n").toStdString();
    EXPECT_TRUE(Valida(Xml(w)));
}

// Reuses the expected NFe of the previous test unchanged, so this one adds only the wrapper and
// the protocol. A change to the note's content shows up in both tests; a failure here alone points
// at nfeProc or protNFe.
TEST_F(DocumentoNFe, GoldenProcessedNFe) {
    TNFe n;
    PreencherNFe(n);
    const QString chave =
        util::GerarChaveAcesso(35, "11222333000181", 1, -1, 55, 12345678, 1, 10, QDate(2026, 3, 2));
    // Filling procNFe is what sets this note apart from the previous one, which comes out as a
    // bare NFe. With it the writer puts the NFe inside nfeProc and adds protNFe after it.
    n.procNFe.tpAmb = TFxTipoAmbiente::taHomologacao;
    n.procNFe.verAplic = "SP_NFE_PL009_V4";
    // Written as chNFe in the protocol, so it has to be the key of this same note.
    n.procNFe.chDFe = chave;
    // Given without a zone and expected as 12:00:07-03:00, so the offset comes from the time zone
    // in force during the test.
    n.procNFe.dhRecbto = QDateTime(QDate(2026, 3, 2), QTime(12, 0, 7));
    n.procNFe.nProt = "135260000000123";
    // A fixed sample, not the digest of this note. Neither check notices: the comparison expects
    // the same literal, and a schema tests the form of a value, not whether it belongs to the
    // signed content.
    n.procNFe.digVal = "r2sCmmYcmvZkFMPCk9MyHI2sUjs=";
    n.procNFe.cStat = "100";
    n.procNFe.xMotivo = "Autorizado o uso da NF-e";
    TNFeXmlWriter w(n);
    w.IdCSRT = 1;
    w.CSRT = QString::fromLatin1(kCSRT);
    w.GerarXml();
    const QString esperado =
        "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">" +
        NFeEsperada().arg(chave, chave.right(1), HashCSRT(QString::fromLatin1(kCSRT), chave)) +
        "<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP_NFE_PL009_V4</verAplic>"
        "<chNFe>" +
        chave +
        "</chNFe><dhRecbto>2026-03-02T12:00:07-03:00</dhRecbto><nProt>135260000000123</nProt>"
        "<digVal>r2sCmmYcmvZkFMPCk9MyHI2sUjs=</digVal><cStat>100</cStat><xMotivo>Autorizado o "
        "uso da NF-e</xMotivo></infProt></protNFe></nfeProc>";
    EXPECT_EQ(Xml(w), esperado);
    // The root element is nfeProc here, so the default schema, which describes a bare NFe, would
    // not fit.
    EXPECT_TRUE(Valida(Xml(w), QStringLiteral("procNFe_v4.00.xsd")));
}

// Covers what differs for a consumer note: no dest, the homologation wording in the product name
// of the first item, payment with change, and the infNFeSupl block after infNFe. Its amounts hang
// together too: payments of 20.00 and 30.00 less 5.00 of change give the 45.00 of the note.
TEST_F(DocumentoNFe, GoldenConsumerNote) {
    TNFe n;
    PreencherNFCe(n);
    // Series 2, model 65, code 87654321 and number 77 must match the filled consumer note, because
    // the expected Id and cDV are taken from this key.
    const QString chave =
        util::GerarChaveAcesso(35, "11222333000181", 2, -1, 65, 87654321, 1, 77, QDate(2026, 3, 2));
    TNFeXmlWriter w(n);
    // Has to be set before GerarXml, which writes the note by this model. The schema tests below
    // also set it for each note they write.
    w.ModeloDF = TModeloDF::moNFCe;
    w.GerarXml();
    // Put together after GerarXml because the QR code is read back from the model. The test
    // therefore fixes where qrCode stands, not what it contains. The tax reform amounts are
    // rounded to cents: 45.00 at 0.1% is 0.045, written 0.05, and at 0.9% is 0.405, written 0.41.
    const QString esperado =
        "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe Id=\"NFe" + chave +
        "\" versao=\"4.00\"><ide><cUF>35</cUF><cNF>87654321</cNF><natOp>VENDA</natOp><mod>65"
        "</mod><serie>2</serie><nNF>77</nNF><dhEmi>2026-03-02T18:00:00-03:00</dhEmi><tpNF>1"
        "</tpNF><idDest>1</idDest><cMunFG>3550308</cMunFG><tpImp>4</tpImp><tpEmis>1</tpEmis>"
        "<cDV>" +
        chave.right(1) +
        "</cDV><tpAmb>2</tpAmb><finNFe>1</finNFe><indFinal>1</indFinal><indPres>1</indPres>"
        "<indIntermed>0</indIntermed><procEmi>0</procEmi><verProc>BO 1.0</verProc></ide>"
        "<emit><CNPJ>11222333000181</CNPJ><xNome>LOJA TESTE ME</xNome><enderEmit><xLgr>RUA A"
        "</xLgr><nro>100</nro><xBairro>CENTRO</xBairro><cMun>3550308</cMun><xMun>SAO PAULO"
        "</xMun><UF>SP</UF><CEP>01001000</CEP><cPais>1058</cPais><xPais>BRASIL</xPais>"
        "</enderEmit><IE>111111111119</IE><CRT>1</CRT></emit>"
        "<det nItem=\"1\"><prod><cProd>7891234567895</cProd><cEAN>7891234567895</cEAN><xProd>"
        "NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL</xProd><NCM>22021000"
        "</NCM><CEST>0300700</CEST><indEscala>S</indEscala><CFOP>5102</CFOP><uCom>UN</uCom>"
        "<qCom>3.0000</qCom><vUnCom>15.0000000000</vUnCom><vProd>45.00</vProd><cEANTrib>"
        "7891234567895</cEANTrib><uTrib>UN</uTrib><qTrib>3.0000</qTrib><vUnTrib>15.0000000000"
        "</vUnTrib><indTot>1</indTot></prod><imposto><ICMS><ICMSSN102><orig>0</orig><CSOSN>102"
        "</CSOSN></ICMSSN102></ICMS><PIS><PISOutr><CST>49</CST><vBC>0.00</vBC><pPIS>0.0000"
        "</pPIS><vPIS>0.00</vPIS></PISOutr></PIS><COFINS><COFINSOutr><CST>49</CST><vBC>0.00"
        "</vBC><pCOFINS>0.0000</pCOFINS><vCOFINS>0.00</vCOFINS></COFINSOutr></COFINS>" +
        QString::fromLatin1(kItemIBSCBS).arg("45.00", "0.05", "0.41") +
        "</imposto></det>"
        "<total><ICMSTot><vBC>0.00</vBC><vICMS>0.00</vICMS><vICMSDeson>0.00</vICMSDeson><vFCP>"
        "0.00</vFCP><vBCST>0.00</vBCST><vST>0.00</vST><vFCPST>0.00</vFCPST><vFCPSTRet>0.00"
        "</vFCPSTRet><vProd>45.00</vProd><vFrete>0.00</vFrete><vSeg>0.00</vSeg><vDesc>0.00"
        "</vDesc><vII>0.00</vII><vIPI>0.00</vIPI><vIPIDevol>0.00</vIPIDevol><vPIS>0.00</vPIS>"
        "<vCOFINS>0.00</vCOFINS><vOutro>0.00</vOutro><vNF>45.00</vNF></ICMSTot><IBSCBSTot>"
        "<vBCIBSCBS>45.00</vBCIBSCBS><gIBS><gIBSUF><vDif>0.00</vDif><vDevTrib>0.00</vDevTrib>"
        "<vIBSUF>0.05</vIBSUF></gIBSUF><gIBSMun><vDif>0.00</vDif><vDevTrib>0.00</vDevTrib>"
        "<vIBSMun>0.00</vIBSMun></gIBSMun><vIBS>0.05</vIBS><vCredPres>0.00</vCredPres>"
        "<vCredPresCondSus>0.00</vCredPresCondSus></gIBS><gCBS><vDif>0.00</vDif><vDevTrib>0.00"
        "</vDevTrib><vCBS>0.41</vCBS><vCredPres>0.00</vCredPres><vCredPresCondSus>0.00"
        "</vCredPresCondSus></gCBS></IBSCBSTot></total>"
        "<transp><modFrete>9</modFrete></transp>"
        "<pag><detPag><indPag>0</indPag><tPag>01</tPag><vPag>20.00</vPag></detPag><detPag>"
        "<tPag>03</tPag><vPag>30.00</vPag><card><tpIntegra>2</tpIntegra><tBand>01</tBand><cAut>"
        "123456</cAut></card></detPag><vTroco>5.00</vTroco></pag></infNFe>"
        "<infNFeSupl><qrCode>" +
        n.infNFeSupl.qrCode +
        "</qrCode><urlChave>https://www.homologacao.nfce.fazenda.sp.gov.br/consulta</urlChave>"
        "</infNFeSupl></NFe>";
    EXPECT_EQ(Xml(w), esperado);
    // The default schema serves both models, so the consumer note needs no schema name of its own.
    EXPECT_TRUE(Valida(Xml(w)));
}

// Variants of the golden NF-e, each signed and validated against the package.
TEST_F(DocumentoNFe, VariantsValidateAgainstTheOfficialSchema) {
    // One row of the table: a name for the failure message and a function that turns the filled
    // NF-e into the variant. A row states only what differs from the golden note.
    struct Variante {
        const char* nome;
        std::function<void(TNFe&)> ajustar;
        // Rows that leave this out are written as NF-e, and at present all of them do; a consumer
        // note variant would set it as a third value and would still start from PreencherNFe.
        TModeloDF modelo = TModeloDF::moNFe;
    };
    const Variante variantes[] = {
        {"import with DI and additions",
         [](TNFe& n) {
             // An import is an entry note with a counterpart abroad, so the note type, the
             // destination and the CFOPs beginning with 3 have to change together.
             n.Ide.tpNF = TTipoNFe::tnEntrada;
             n.Ide.idDest = TDestinoOperacao::doExterior;
             // The recipient is identified by one document only: the CPF that came with the filled
             // note is cleared to make room for the foreign identifier. The Brazilian postal code
             // goes too, a few lines down, as the address is now abroad.
             n.Dest.CNPJCPF.clear();
             n.Dest.idEstrangeiro = "X12345";
             n.Dest.EnderDest.cPais = 2496;
             n.Dest.EnderDest.xPais = "ESTADOS UNIDOS";
             n.Dest.EnderDest.CEP = 0;
             TProd& p = n.Det.Items(0).Prod;
             p.CFOP = "3102";
             // New adds an entry to the collection and returns a reference to it, so the fields
             // are set on the entry that will be written. The same pattern is used for the
             // additions below and for the other collections in this table.
             TDICollectionItem& di = p.DI.New();
             di.nDi = "2612345678";
             di.dDi = Dia(2026, 2, 20);
             di.xLocDesemb = "SANTOS";
             di.UFDesemb = "SP";
             di.dDesemb = Dia(2026, 2, 25);
             di.tpViaTransp = TTipoViaTransp::tvMaritima;
             di.vAFRMM = C("25");
             di.tpIntermedio = TTipoIntermedio::tiContaOrdem;
             di.CNPJ = "11222333000181";
             di.UFTerceiro = "SP";
             di.cExportador = "EXP01";
             // The additions belong to the declaration, not to the product, so they are created
             // from di and nested inside it.
             TAdiCollectionItem& adi = di.adi.New();
             adi.nAdicao = 1;
             adi.nSeqAdi = 1;
             adi.cFabricante = "FAB01";
             adi.vDescDI = C("1");
             TII& ii = n.Det.Items(0).Imposto.II;
             ii.vBc = C("100");
             ii.vDespAdu = C("5");
             ii.vII = C("12");
             n.Det.Items(1).Prod.CFOP = "3102";  // an import CFOP writes II even with zeros
         }},
        {"fuel",
         [](TNFe& n) {
             // Two fuels on two items cover different parts of the group: the first has the CIDE
             // tax and the pump readings, the second the LPG percentages.
             TComb& c = n.Det.Items(0).Prod.comb;
             c.cProdANP = 320102001;
             c.descANP = "GASOLINA C COMUM";
             c.CODIF = "123456";
             // C takes its decimals after a comma, as in 20,5, while the XML is written with a
             // point.
             c.qTemp = C("20,5");
             c.UFcons = "SP";
             // The values agree with each other: 20 units at 0.1 give a CIDE of 2.
             c.CIDE.qBCProd = C("20");
             c.CIDE.vAliqProd = C("0,1");
             c.CIDE.vCIDE = C("2");
             // The pump readings differ by 1020.5 - 1000 = 20.5, the same figure as qTemp above.
             c.encerrante.nBico = 1;
             c.encerrante.nTanque = 2;
             c.encerrante.vEncIni = C("1000");
             c.encerrante.vEncFin = C("1020,5");
             TComb& g = n.Det.Items(1).Prod.comb;
             g.cProdANP = 210203001;
             g.descANP = "GLP";
             g.pGLP = C("100");
             g.pGNn = C("45,5");
             g.pGNi = C("0");
             g.vPart = C("10");
             g.UFcons = "SP";
         }},
        {"new vehicle",
         [](TNFe& n) {
             // Most fields here are text and are given already in the form the schema wants, such
             // as the 17 characters of chassi. That is why CMT has a decimal point, unlike the
             // values that go through C.
             TveicProd& v = n.Det.Items(0).Prod.veicProd;
             v.tpOP = TTipoOperacao::toVendaConcessionaria;
             v.chassi = "9BWZZZ377VT004251";
             v.cCor = "01";
             v.xCor = "BRANCO";
             v.pot = "100";
             v.Cilin = "1600";
             v.pesoL = "1000";
             v.pesoB = "1200";
             v.nSerie = "123";
             v.tpComb = "16";
             v.nMotor = "MOTOR123";
             v.CMT = "1.2000";
             v.dist = "2500";
             v.anoMod = 2026;
             v.anoFab = 2026;
             v.tpPint = "S";
             v.tpVeic = 6;
             v.espVeic = 1;
             v.VIN = "N";
             v.condVeic = TCondicaoVeiculo::cvAcabado;
             v.cMod = "123456";
             v.cCorDENATRAN = "01";
             v.lota = 5;
             v.tpRest = 0;
         }},
        {"medicine with its lot",
         [](TNFe& n) {
             TProd& p = n.Det.Items(0).Prod;
             // The medicine data and the lot are two separate collections of the same product, so
             // each needs its own New.
             TMedCollectionItem& m = p.med.New();
             m.cProdANVISA = "1234567890123";
             m.vPMC = C("49,9");
             TRastroCollectionItem& r = p.rastro.New();
             r.nLote = "L2026";
             r.qLote = C("10");
             r.dFab = Dia(2026, 1, 1);
             r.dVal = Dia(2028, 1, 1);
         }},
        {"firearm",
         [](TNFe& n) {
             // Touches only the first item; the second stays an ordinary product, so the variant
             // also shows both kinds side by side in one note.
             TArmaCollectionItem& a = n.Det.Items(0).Prod.arma.New();
             a.tpArma = TTipoArma::taUsoPermitido;
             a.nSerie = "SER123";
             a.nCano = "CANO123";
             a.descr = "PISTOLA CALIBRE 380";
         }},
        {"service item with ISSQN",
         [](TNFe& n) {
             // Only the second item becomes a service, so the note mixes goods and services. The
             // tax is 80 x 5% = 4, on the item's 80.50 less its discount of 0.50.
             TDetCollectionItem& s = n.Det.Items(1);
             TISSQN& iss = s.Imposto.ISSQN;
             iss.vBC = C("80");
             iss.vAliq = C("5");
             iss.vISSQN = C("4");
             iss.cMunFG = 3550308;
             iss.cListServ = "14.01";
             iss.indISS = TindISS::iiExigivel;
             iss.indIncentivo = TindIncentivo::iiNao;
             // The municipal registration and the activity code belong to the issuer and are set
             // along with the service data.
             n.Emit.IM = "12345";
             n.Emit.CNAE = "4520001";
             // The service totals repeat the figures of the single service item, so a change to
             // the item above has to be made here as well.
             TISSQNtot& t = n.Total.ISSQNtot;
             t.vServ = C("80");
             t.vBC = C("80");
             t.vISS = C("4");
             t.dCompet = Dia(2026, 3, 2);
             t.cRegTrib = TRegTribISSQN::RTISSMicroempresaMunicipal;
         }},
        {"Simples Nacional issuer",
         [](TNFe& n) {
             // The issuer's regime and the code of each item go together: under Simples Nacional
             // the ICMS is described by a CSOSN, so both items receive one.
             n.Emit.CRT = TCRT::crtSimplesNacional;
             TICMS& a = n.Det.Items(0).Imposto.ICMS;
             // Code 101 passes a credit on to the buyer: 1.25% of the item's 100.00 gives 1.25.
             a.CSOSN = TCSOSNIcms::csosn101;
             a.pCredSN = C("1,25");
             a.vCredICMSSN = C("1,25");
             TICMS& b = n.Det.Items(1).Imposto.ICMS;
             // Code 500 stands for tax already retained earlier in the chain: a base of 50 at 18%
             // gives 9.
             b.CSOSN = TCSOSNIcms::csosn500;
             b.vBCSTRet = C("50");
             b.pST = C("18");
             b.vICMSSTRet = C("9");
         }},
        {"credit note (fine and interest): only the tax reform groups",
         [](TNFe& n) {
             // The purpose and the type of credit are two fields that go together; the type says
             // which kind of credit note this is.
             n.Ide.finNFe = TFinalidadeNFe::fnCredito;
             n.Ide.tpNFCredito = TtpNFCredito::tcMultaJuros;
             // Refers to another, earlier note with number 1 and a February date. The key is
             // computed, not typed in, so it has the right length and a valid check digit.
             n.Ide.NFref.New().refNFe = util::GerarChaveAcesso(35, "11222333000181", 1, -1, 55,
                                                               10000001, 1, 1, QDate(2026, 2, 1));
         }},
        {"debit note with advance payment",
         [](TNFe& n) {
             // No ICMS here (only the expected-ICMS situation would write one, which the
             // package predates); an IPI alone has no place in the package's imposto, so the
             // items carry none.
             n.Ide.finNFe = TFinalidadeNFe::fnDebito;
             // The counterpart of tpNFCredito above: a debit note states its kind in its own
             // field.
             n.Ide.tpNFDebito = TtpNFDebito::tdPagamentoAntecipado;
             n.Ide.NFref.New().refNFe = util::GerarChaveAcesso(35, "11222333000181", 1, -1, 55,
                                                               10000001, 1, 1, QDate(2026, 2, 1));
             // Assigning a new TIPI clears the whole group, including the framework code, so
             // nothing of the filled IPI is left on any item.
             for (int i = 0; i < n.Det.Count(); ++i)
                 n.Det.Items(i).Imposto.IPI = TIPI();
         }},
        {"export",
         [](TNFe& n) {
             // The mirror of the import variant: the note remains an outgoing one, but the
             // destination is abroad, the recipient has a foreign identifier in place of the CPF,
             // and the CFOPs begin with 7.
             n.Ide.idDest = TDestinoOperacao::doExterior;
             n.Dest.CNPJCPF.clear();
             n.Dest.idEstrangeiro = "A1B2C3";
             n.Dest.EnderDest.cPais = 1600;
             n.Dest.EnderDest.xPais = "CHINA";
             n.Dest.EnderDest.CEP = 0;
             // The filled note has two items and both must leave the country, so both CFOPs
             // change.
             for (int i = 0; i < 2; ++i)
                 n.Det.Items(i).Prod.CFOP = "7102";
             TdetExportCollectionItem& e = n.Det.Items(0).Prod.detExport.New();
             e.nRE = "261234567890";
             e.chNFe = util::GerarChaveAcesso(35, "11222333000181", 1, -1, 55, 10000001, 1, 1,
                                              QDate(2026, 2, 1));
             // The exported quantity is the full quantity of the first item, 2.
             e.qExport = C("2");
             n.exporta.UFSaidaPais = "SP";
             n.exporta.xLocExporta = "PORTO DE SANTOS";
             n.exporta.xLocDespacho = "RECINTO ALFANDEGADO";
             n.compra.xPed = "PO-991";
         }},
        {"sugar cane",
         [](TNFe& n) {
             Tcana& c = n.cana;
             c.safra = "2025/2026";
             c.ref = "03/2026";
             // One delivery day is enough to fill the group; the monthly totals below count that
             // one delivery.
             TForDiaCollectionItem& d = c.fordia.New();
             d.dia = 5;
             d.qtde = C("1");
             // This month's 1 and the earlier 10 give the general total of 11. These figures are
             // set by hand, so a further day means changing them too.
             c.qTotMes = 1;
             c.qTotAnt = 10;
             c.qTotGer = 11;
             TDeducCollectionItem& de = c.deduc.New();
             de.xDed = "TAXA";
             de.vDed = C("2");
             // The net value is the gross value less the deductions: 100 - 2 = 98.
             c.vFor = C("100");
             c.vTotDed = C("2");
             c.vLiqFor = C("98");
         }},
        {"several payments with card and change",
         [](TNFe& n) {
             // Removes the payment that came with the filled note; otherwise it would be written
             // in front of the three below. Those add up to 200.76, and less 5 of change they give
             // the note's 195.76.
             n.pag.Clear();
             TpagCollectionItem& a = n.pag.New();
             a.indPag = TIndicadorPagamento::ipVista;
             a.tPag = TTipoPagamento::fpDinheiro;
             a.vPag = C("100");
             // Each payment is filled completely before the next New, so no reference is used
             // after its collection has grown.
             TpagCollectionItem& b = n.pag.New();
             b.tPag = TTipoPagamento::fpCartaoDebito;
             b.vPag = C("50");
             b.tpIntegra = TtpIntegra::tiPagIntegrado;
             b.CNPJ = "11222333000181";
             b.tBand = TBandeiraCartao::bcMasterCard;
             b.cAut = "A1B2";
             TpagCollectionItem& c = n.pag.New();
             c.tPag = TTipoPagamento::fpCartaoCredito;
             c.vPag = C("50,76");
             // A card payment without integration: unlike the debit payment above, it gives no
             // acquirer, brand or authorisation code, so the card group is tried in both its full
             // and its short form.
             c.tpIntegra = TtpIntegra::tiPagNaoIntegrado;
             n.pag.vTroco = C("5");
             n.infIntermed = TinfIntermed();
         }},
        {"interstate sale to a consumer: partition, presumed credits, vehicle, trailer, retained "
         "taxes, intermediary, fiscal observations and processes",
         [](TNFe& n) {
             // Gathers many optional groups in one note. The destination, the recipient's state
             // and the CFOP beginning with 6 have to agree: the buyer moves to RJ, with a city
             // code that begins with that state's 33.
             n.Ide.idDest = TDestinoOperacao::doInterestadual;
             n.Ide.indFinal = TConsumidorFinal::cfConsumidorFinal;
             n.Ide.indPres = TPresencaComprador::pcInternet;
             // Says that an intermediary takes part; its CNPJ and identifier are given in
             // infIntermed further down, and the two belong together.
             n.Ide.indIntermed = TindIntermed::iiOperacaoComIntermediador;
             n.Dest.EnderDest.cMun = 3304557;
             n.Dest.EnderDest.xMun = "RIO DE JANEIRO";
             n.Dest.EnderDest.UF = "RJ";
             TDetCollectionItem& d = n.Det.Items(0);
             d.Prod.CFOP = "6102";
             d.Prod.cBenef = "RJ801000";
             TCredPresumidoCollectionItem& cp = d.Prod.CredPresumido.New();
             cp.cCredPresumido = "RJ801001";
             cp.pCredPresumido = 2;
             cp.vCredPresumido = 2;
             TICMSUFDest& u = d.Imposto.ICMSUFDest;
             // The chained assignment gives both bases the same 100. The destination state gets
             // the difference of the rates, 20% - 12% = 8%, which is 8, with the whole share at
             // 100%, and 2% more for the poverty fund.
             u.vBCUFDest = u.vBCFCPUFDest = C("100");
             u.pFCPUFDest = C("2");
             u.pICMSUFDest = C("20");
             u.pICMSInter = C("12");
             u.pICMSInterPart = C("100");
             u.vFCPUFDest = C("2");
             u.vICMSUFDest = C("8");
             // Only one item has the partition, so the totals are simply that item's 2 and 8.
             n.Total.ICMSTot.vFCPUFDest = C("2");
             n.Total.ICMSTot.vICMSUFDest = C("8");
             n.Total.retTrib.vRetPIS = C("0,65");
             n.Total.retTrib.vBCIRRF = C("100");
             n.Total.retTrib.vIRRF = C("1,5");
             // Tax retained on the freight, apart from that of the goods: 50 x 12% = 6.
             n.Transp.retTransp.vServ = C("50");
             n.Transp.retTransp.vBCRet = C("50");
             n.Transp.retTransp.pICMSRet = C("12");
             n.Transp.retTransp.vICMSRet = C("6");
             n.Transp.retTransp.CFOP = "5353";
             n.Transp.retTransp.cMunFG = 3550308;
             n.Transp.veicTransp.placa = "ABC1D23";
             n.Transp.veicTransp.UF = "SP";
             n.Transp.veicTransp.RNTC = "12345678";
             TReboqueCollectionItem& r = n.Transp.Reboque.New();
             r.placa = "XYZ9K87";
             r.UF = "SP";
             n.infIntermed.CNPJ = "11222333000181";
             n.infIntermed.idCadIntTran = "LOJA-ONLINE";
             TobsFiscoCollectionItem& of = n.InfAdic.obsFisco.New();
             of.xCampo = "Regime";
             of.xTexto = "ESPECIAL";
             TprocRefCollectionItem& pr = n.InfAdic.procRef.New();
             pr.nProc = "PROC123";
             pr.indProc = TIndicadorProcesso::ipSEFAZ;
             pr.tpAto = TtpAto::taTermoAcordo;
         }},
        {"returned goods with returned IPI and item observations",
         [](TNFe& n) {
             // A return names its purpose and the note the goods came from, whose key is built the
             // same way as in the credit and debit notes.
             n.Ide.finNFe = TFinalidadeNFe::fnDevolucao;
             n.Ide.NFref.New().refNFe = util::GerarChaveAcesso(35, "11222333000181", 1, -1, 55,
                                                               10000001, 1, 1, QDate(2026, 2, 1));
             TDetCollectionItem& d = n.Det.Items(0);
             // All of the item is returned, so the returned IPI is the whole 10 that the filled
             // item has: 100.00 at 10%. The total below repeats it.
             d.pDevol = C("100");
             d.vIPIDevol = C("10");
             // These observations belong to the item and are a different field from the obsCont
             // entries of the whole note in infAdic.
             d.obsCont.xCampo = "LOTE";
             d.obsCont.xTexto = "L1";
             n.Total.ICMSTot.vIPIDevol = C("10");
         }},
    };
    // Every row starts from a newly filled note, so its changes cannot leak into the next. The
    // adjustment comes before the writer is used, and EXPECT rather than ASSERT lets the remaining
    // rows run after a failure.
    for (const Variante& v : variantes) {
        TNFe n;
        PreencherNFe(n);
        v.ajustar(n);
        TNFeXmlWriter w(n);
        w.ModeloDF = v.modelo;
        w.GerarXml();
        EXPECT_TRUE(Valida(Xml(w))) << v.nome;
    }
}

// The golden NF-e in layout 3.10 (no tax reform groups, payment or technical contact there)
// against that layout's schema of the package.
TEST_F(DocumentoNFe, Layout310VariantValidates) {
    TNFe n;
    PreencherNFe(n);
    // The version in the model selects the layout; nothing is set on the writer.
    n.infNFe.Versao = 3.1;
    // In 3.10 the payment indicator belongs to ide; in 4.00 it stands with each payment, as in the
    // golden text.
    n.Ide.indPag = TIndicadorPagamento::ipPrazo;
    // The older layout has no place for the tax reform groups, so they are emptied on the items
    // and in the totals, and the total that includes them is set to zero.
    for (int i = 0; i < n.Det.Count(); ++i)
        n.Det.Items(i).Imposto.IBSCBS = TIBSCBS();
    n.Total.IBSCBSTot = TIBSCBSTot();
    n.Total.vNFTot = 0;
    TNFeXmlWriter w(n);
    w.GerarXml();
    const QString xml = Xml(w);
    // The model still holds the payment and the technical contact from PreencherNFe, so these two
    // checks show that the writer itself leaves them out for this version.
    EXPECT_FALSE(xml.contains("<pag>"));
    EXPECT_FALSE(xml.contains("<infRespTec>"));
    EXPECT_TRUE(xml.contains("<cEAN></cEAN>"));  // no "SEM GTIN" before 4.00
    EXPECT_TRUE(Valida(xml, QStringLiteral("nfe_v3.10.xsd")));
}

}  // namespace
}  // namespace dfe::nfe

namespace dfe::nfe {
namespace {

// The complete documents written, read into a fresh model and written again: the two texts are
// the same, and the model read equals the written one except where the reader differs.
TEST_F(DocumentoNFe, WrittenDocumentsReadBackIntoTheSameModel) {
    // Fills the same protocol as the golden processed note, so the reader also has to get through
    // the nfeProc wrapper and the protNFe after the note.
    const auto nfeProc = [](TNFe& n) {
        PreencherNFe(n);
        n.procNFe.tpAmb = TFxTipoAmbiente::taHomologacao;
        n.procNFe.verAplic = "SP_NFE_PL009_V4";
        n.procNFe.chDFe = util::GerarChaveAcesso(35, "11222333000181", 1, -1, 55, 12345678, 1, 10,
                                                 QDate(2026, 3, 2));
        n.procNFe.dhRecbto = QDateTime(QDate(2026, 3, 2), QTime(12, 0, 7));
        n.procNFe.nProt = "135260000000123";
        n.procNFe.digVal = "r2sCmmYcmvZkFMPCk9MyHI2sUjs=";
        n.procNFe.cStat = "100";
        n.procNFe.xMotivo = "Autorizado o uso da NF-e";
    };
    // Repeats the changes of the 3.10 schema test, so what is read back here is a document of the
    // kind validated there.
    const auto layout310 = [](TNFe& n) {
        PreencherNFe(n);
        n.infNFe.Versao = 3.1;
        n.Ide.indPag = TIndicadorPagamento::ipPrazo;
        for (int i = 0; i < n.Det.Count(); ++i)
            n.Det.Items(i).Imposto.IBSCBS = TIBSCBS();
        n.Total.IBSCBSTot = TIBSCBSTot();
        n.Total.vNFTot = 0;
    };
    struct Documento {
        const char* nome;
        std::function<void(TNFe&)> preencher;
        TModeloDF modelo;
    };
    const Documento documentos[] = {
        {"NF-e 4.00", PreencherNFe, TModeloDF::moNFe},
        {"NFC-e 4.00", PreencherNFCe, TModeloDF::moNFCe},
        {"nfeProc", nfeProc, TModeloDF::moNFe},
        {"NF-e 3.10", layout310, TModeloDF::moNFe},
    };
    for (const Documento& d : documentos) {
        SCOPED_TRACE(d.nome);
        // Both writings go through this function with the same CSRT, identifier and model, so a
        // difference between the two texts can only come from the model that was read.
        const auto escrever = [&](TNFe& n) {
            TNFeXmlWriter w(n);
            w.IdCSRT = 1;
            w.CSRT = QString::fromLatin1(kCSRT);
            w.ModeloDF = d.modelo;
            w.GerarXml();
            return Xml(w);
        };
        TNFe origem;
        d.preencher(origem);
        // The comparison model is copied from origem after this call, so it includes whatever
        // writing may have set in the model.
        const QString xml = escrever(origem);
        TNFe lido;
        TNFeXmlReader leitor(&lido);
        leitor.SetArquivo(xml);
        // Without a model that was read there is nothing to compare. A failure ends the whole
        // test, so the documents after this one are not tried.
        ASSERT_TRUE(leitor.LerXml());
        // The second writing works on a copy, which keeps lido just as the reader left it for the
        // comparisons below.
        TNFe relido = lido;
        EXPECT_EQ(escrever(relido), xml);

        // What the reader gives differently from the model that was written.
        TNFe esperado = origem;
        if (esperado.infNFe.Versao >= 4.0)
            esperado.Ide.indPag = TIndicadorPagamento::ipNenhum;  // no indPag in ide from 4.00
        if (esperado.Dest.CNPJCPF.isEmpty())
            esperado.Dest.indIEDest = TindIEDest::inNaoContribuinte;  // no dest written
        if (!lido.infRespTec.hashCSRT.isEmpty()) {
            // The technical contact's CSRT identifier and hash travel in the document.
            esperado.infRespTec.idCSRT = 1;
            // The hash is taken from the model that was read, so the comparison below cannot find
            // a wrong one; the golden tests, which compute it on their own, do that.
            esperado.infRespTec.hashCSRT = lido.infRespTec.hashCSRT;
        }
        // Comes after the CSRT step because it replaces the whole technical contact, including
        // anything set there.
        if (esperado.infNFe.Versao < 4.0) {
            // The 3.10 layout has no intermediary indicator, payment group or technical
            // contact: the fresh model keeps its values there.
            esperado.Ide.indIntermed = TIde().indIntermed;
            esperado.pag = TpagCollection();
            esperado.infRespTec = TinfRespTec();
        }
        // Takes its argument by value, so removing the other characters leaves the caller's string
        // alone until the result is assigned back.
        const auto digitos = [](QString t) {
            return t.remove(QRegularExpression(QStringLiteral("[^0-9]")));
        };
        // The layout writes these codes as digits only.
        esperado.Transp.Transporta.IE = digitos(esperado.Transp.Transporta.IE);
        for (int i = 0; i < esperado.Det.Count(); ++i) {
            TDetCollectionItem& item = esperado.Det.Items(i);
            // nItem counts from 1 and the loop from 0. The closing quote is part of the search, so
            // looking for item 1 cannot stop at item 10.
            const int inicio = xml.indexOf(QStringLiteral("<det nItem=\"%1\"").arg(i + 1));
            const QString det =
                xml.mid(inicio, xml.indexOf(QLatin1String("</det>"), inicio) - inicio);
            // If the item is not found, both searches give -1 and the cut is empty. Every contains
            // below would then be false and would reset the expected fields, hiding the real
            // fault, so the test stops here.
            ASSERT_FALSE(det.isEmpty());
            item.Prod.CFOP = digitos(item.Prod.CFOP);
            item.Prod.CEST = digitos(item.Prod.CEST);
            // An enumeration the item's ICMS group does not carry reads as its empty code.
            TICMS& icms = item.Imposto.ICMS;
            // The closing bracket belongs to the search: without it modBCST would also count as
            // modBC. In the golden note item 1 has modBC only, so its expected modBCST becomes the
            // empty code, while item 2 has both and keeps them.
            if (!det.contains(QLatin1String("<modBC>")))
                icms.modBC = TDeterminacaoBaseIcms::dbiNenhum;
            if (!det.contains(QLatin1String("<modBCST>")))
                icms.modBCST = TDeterminacaoBaseIcmsST::dbisNenhum;
            // Here too the bracket keeps motDesICMSST from being taken for motDesICMS.
            if (!det.contains(QLatin1String("<motDesICMS>")))
                icms.motDesICMS = TMotivoDesoneracaoICMS::mdiNenhum;
            if (!det.contains(QLatin1String("<motDesICMSST>")))
                icms.motDesICMSST = TMotivoDesoneracaoICMS::mdiNenhum;
            // An item written without IPI (an NFC-e) keeps the values of a new item.
            if (!det.contains(QLatin1String("<IPI>")))
                item.Imposto.IPI = TIPI();
        }

        // The parts are compared one by one before the whole, because a failed comparison of two
        // models says only that they differ. The line that fails names the group to look at.
        EXPECT_TRUE(lido.infNFe == esperado.infNFe);
        EXPECT_TRUE(lido.Ide == esperado.Ide);
        EXPECT_TRUE(lido.Emit == esperado.Emit);
        EXPECT_TRUE(lido.Avulsa == esperado.Avulsa);
        EXPECT_TRUE(lido.Dest == esperado.Dest);
        EXPECT_TRUE(lido.Retirada == esperado.Retirada);
        EXPECT_TRUE(lido.Entrega == esperado.Entrega);
        EXPECT_TRUE(lido.autXML == esperado.autXML);
        // Stops the test if the counts differ, as the loop below uses one index for both lists.
        ASSERT_EQ(lido.Det.Count(), esperado.Det.Count());
        for (int i = 0; i < lido.Det.Count(); ++i) {
            // Adds the item's index, counted from 0, to the failure message, next to the
            // document's name.
            SCOPED_TRACE(i);
            const TDetCollectionItem& a = lido.Det.Items(i);
            const TDetCollectionItem& b = esperado.Det.Items(i);
            EXPECT_TRUE(a.Prod == b.Prod);
            EXPECT_TRUE(a.Imposto.ICMS == b.Imposto.ICMS);
            EXPECT_TRUE(a.Imposto.IPI == b.Imposto.IPI);
            EXPECT_TRUE(a.Imposto.PIS == b.Imposto.PIS);
            EXPECT_TRUE(a.Imposto.COFINS == b.Imposto.COFINS);
            EXPECT_TRUE(a.Imposto.IBSCBS == b.Imposto.IBSCBS);
            // Goes from the single taxes to the whole tax group and then to the whole item. If
            // only this line or the next fails, the difference lies in a field outside the groups
            // compared before it.
            EXPECT_TRUE(a.Imposto == b.Imposto);
            EXPECT_TRUE(a == b);
        }
        EXPECT_TRUE(lido.Total.ICMSTot == esperado.Total.ICMSTot);
        EXPECT_TRUE(lido.Total.IBSCBSTot == esperado.Total.IBSCBSTot);
        EXPECT_TRUE(lido.Total == esperado.Total);
        EXPECT_TRUE(lido.Transp == esperado.Transp);
        EXPECT_TRUE(lido.Cobr == esperado.Cobr);
        EXPECT_TRUE(lido.pag == esperado.pag);
        EXPECT_TRUE(lido.InfAdic == esperado.InfAdic);
        EXPECT_TRUE(lido.infNFeSupl == esperado.infNFeSupl);
        EXPECT_TRUE(lido.infRespTec == esperado.infRespTec);
        // Compared as text, so a failure prints both protocol numbers.
        EXPECT_EQ(lido.procNFe.nProt, esperado.procNFe.nProt);
        // The last and widest check, meant for groups without a line of their own above, such as
        // the rest of the protocol.
        EXPECT_TRUE(lido == esperado);
    }
}

}  // namespace
}  // namespace dfe::nfe
