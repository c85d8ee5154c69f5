// The CT-e reader's rules on documents written by hand from the layout, as other issuers and
// the authority send them: roots and wrappers, the protocol, the supplement and signature, the
// reading conventions and the failures.

#include <gtest/gtest.h>

#include <QString>
#include <functional>

#include "dfe/base/core/dfe_exception.h"
#include "dfe/xml/core/xml_document.h"
#include "platform/fxutil/conversao.h"
#include "transport/cte/library/xml/core/cte_xml_reader.h"
#include "transport/cte/library/xml/core/cte_xml_writer.h"
#include "transport/testing/cte_exemplo.h"
#include "transport/testing/cte_leitura_teste.h"

namespace transport::cte {
namespace {

using teste::V;
using C = dfe::TCSTIcms;

using teste::Documento;
using teste::Ide;
using teste::kId;
using teste::kNs;
using teste::kProt;
using teste::Ler;

// Each row reads one document into a fresh model and is judged by what the read left in it. The
// first rows carry the same four groups, so only the root, the wrapper, tpCTe and mod can change
// which of them are filled.
TEST(LeituraCTeRaiz, RootsWrappersAndTheSequenceRead) {
    // The sequence read shows in the groups only it reads: rem (CT-e, GTV-e), toma (CT-e OS,
    // simplified), det (simplified), detGTV (GTV-e).
    const QString grupos = QStringLiteral(
        "<rem><CNPJ>46377222000129</CNPJ><xNome>REM</xNome></rem><toma><CNPJ>46377222000129"
        "</CNPJ><xNome>TOMA</xNome></toma><det><cMunIni>1</cMunIni></det>"
        "<detGTV><qCarga>2.5</qCarga></detGTV>");
    // A failing row still states nProt, because the protocol may already have been stored when the
    // error comes; its sequencia stays empty and is not checked.
    struct Caso {
        QString xml;
        const char* erro;  // empty: read
        const char* nProt;
        const char* sequencia;
    };
    const auto doc = [&](const char* raiz, const char* tpCTe, const char* mod) {
        return Documento(grupos, Ide(tpCTe, mod), raiz);
    };
    // %1 serves both the opening and the closing tag. All values go in through one arg call, which
    // replaces in a single pass, so a percent sign inside the document is not taken for a marker.
    const auto proc = [&](const char* wrapper, const QString& documento, bool protocolo) {
        return QStringLiteral("<%1 xmlns=\"%2\" versao=\"4.00\">%3%4</%1>")
            .arg(QLatin1String(wrapper), kNs, documento,
                 protocolo ? QString::fromLatin1(kProt) : QString());
    };
    // Read together, the rows give the rule: tpCTe 4 selects the GTV-e sequence and 5 or 6 the
    // simplified one, whatever the root. With tpCTe 0 the model decides: 57 reads as CT-e, while
    // 67 and 64 read as CT-e OS. So a CTe root with tpCTe 4 ends as GTVe, and a GTVe root with
    // tpCTe 0 and mod 64 ends as CTeOS.
    const Caso casos[] = {
        {doc("CTe", "0", "57"), "", "ANTES", "CTe"},
        {doc("CTeOS", "0", "67"), "", "ANTES", "CTeOS"},
        {doc("CTeSimp", "5", "57"), "", "ANTES", "CTeSimp"},
        {doc("GTVe", "4", "64"), "", "ANTES", "GTVe"},
        {proc("cteProc", doc("CTe", "0", "57"), true), "", "135260000012345", "CTe"},
        {proc("cteProc", doc("CTe", "0", "57"), false), "", "ANTES", "CTe"},
        {proc("cteOSProc", doc("CTeOS", "0", "67"), true), "", "135260000012345", "CTeOS"},
        {proc("cteSimpProc", doc("CTeSimp", "6", "57"), true), "", "135260000012345", "CTeSimp"},
        {proc("cteProcSimp", doc("CTeSimp", "5", "57"), true), "", "135260000012345", "CTeSimp"},
        {proc("GTVeProc", doc("GTVe", "4", "64"), true), "", "135260000012345", "GTVe"},
        {proc("GTVeProc", doc("GTVe", "4", "64"), false), "", "ANTES", "GTVe"},
        // The root's name plays no part in the choice.
        {doc("CTe", "4", "57"), "", "ANTES", "GTVe"},
        {doc("GTVe", "0", "64"), "", "ANTES", "CTeOS"},
        {doc("Documento", "0", "57"), "", "ANTES", "CTe"},
        // A wrapper without its document (the protocol is read first).
        {proc("cteProc", QString(), true), "Arquivo Xml incorreto.", "135260000012345", ""},
        {proc("cteProc", doc("CTeOS", "0", "67"), false), "Arquivo Xml incorreto.", "ANTES", ""},
        // A prefixed wrapper is no wrapper; the prefixed children of a bare one are found.
        {QStringLiteral("<c:cteProc xmlns:c=\"%1\"><c:CTe><c:infCte Id=\"%2\" versao=\"4.00\">"
                        "</c:infCte></c:CTe></c:cteProc>")
             .arg(kNs, kId),
         "Arquivo Xml incorreto.", "ANTES", ""},
        {QStringLiteral("<c:CTe xmlns:c=\"%1\"><c:infCte Id=\"%2\" versao=\"4.00\"><c:ide>"
                        "<c:CFOP>5353</c:CFOP><c:mod>67</c:mod><c:serie>1</c:serie><c:tpImp>1"
                        "</c:tpImp><c:tpEmis>1</c:tpEmis><c:tpAmb>2</c:tpAmb><c:modal>01"
                        "</c:modal></c:ide><c:toma><c:xNome>TOMA</c:xNome></c:toma></c:infCte>"
                        "</c:CTe>")
             .arg(kNs, kId),
         "", "ANTES", "CTeOS"},
        {QStringLiteral("<CTe xmlns=\"%1\"><infCte versao=\"4.00\"/></CTe>").arg(kNs),
         "Não encontrei o atributo: Id.", "ANTES", ""},
        {QStringLiteral("<CTe xmlns=\"%1\"><infCte/></CTe>").arg(kNs),
         "Não encontrei o atributo: Id.", "ANTES", ""},
        {QStringLiteral("<CTe xmlns=\"%1\"><infCte Id=\"%2\"/></CTe>").arg(kNs, kId),
         "Não encontrei o atributo: versão.", "ANTES", ""},
    };
    // The model is filled before the read, so a value left alone can be told from one read:
    // "ANTES" surviving in nProt means no protocol was stored. The type and model start from known
    // values because the reader can fall back on what the model already holds.
    for (const Caso& k : casos) {
        TCTe c;
        c.procCTe().nProt = "ANTES";
        c.ide().tpCTe = TTipoCTe::tcNormal;
        c.ide().modelo = 57;
        EXPECT_EQ(Ler(c, k.xml).toStdString(), k.erro) << k.xml.toStdString();
        EXPECT_EQ(c.procCTe().nProt.toStdString(), k.nProt) << k.xml.toStdString();
        // A failed read promises nothing about the groups, so only the message and the protocol
        // are compared.
        if (*k.erro)
            continue;
        EXPECT_EQ(c.infCTe().Id, kId);
        // The order of the tests matters. The simplified sequence fills toma as well as det, so
        // det has to be ruled out before a filled toma can mean CT-e OS. The quantity 2.5 counts
        // as read simply by not being zero.
        const QString lida = !c.detGTV().qCarga && c.det().IsEmpty() && c.toma().xNome.isEmpty()
                                 ? QStringLiteral("CTe")
                             : c.detGTV().qCarga  ? QStringLiteral("GTVe")
                             : !c.det().IsEmpty() ? QStringLiteral("CTeSimp")
                                                  : QStringLiteral("CTeOS");
        EXPECT_EQ(lida.toStdString(), k.sequencia) << k.xml.toStdString();
        // The sender is the cross-check: it must be filled for CTe and GTVe and empty for the
        // other two, which catches a sequence that reads more than its own groups.
        EXPECT_EQ(c.rem().xNome.isEmpty(), lida == "CTeOS" || lida == "CTeSimp");
    }
}

TEST(LeituraCTeRaiz, AnInfCteWithoutIdeReadsTheSequenceOfTheModel) {
    TCTe c;
    // The document has no ide to say its type, so the type already in the model decides. With
    // another type detGTV would be passed over and qCarga would not become 3.
    c.ide().tpCTe = TTipoCTe::tcGTVe;
    ASSERT_EQ(Ler(c, Documento("<detGTV><qCarga>3</qCarga></detGTV>", QString())), "");
    EXPECT_EQ(c.detGTV().qCarga, 3.0);
}

TEST(LeituraCTeRaiz, VersionsAsNumbers) {
    // The point and the comma both serve as decimal mark, and outer spaces are ignored. With
    // several points only the last one is decimal: "1.2.3" loses its first point and gives 12.3.
    const struct {
        const char* versao;
        double valor;
    } casos[] = {{"4.00", 4.0}, {"4,00", 4.0}, {"1.2.3", 12.3}, {" 3.00 ", 3.0}};
    for (const auto& k : casos) {
        TCTe c;
        EXPECT_EQ(Ler(c, Documento(QString(), Ide("0", "57"), "CTe", k.versao)), "");
        EXPECT_DOUBLE_EQ(c.infCTe().versao, k.valor) << k.versao;
    }
    // A version that is no number fails the read. Only the start of the message is compared, which
    // leaves the rest of its wording free.
    TCTe c;
    EXPECT_TRUE(
        Ler(c, Documento(QString(), Ide("0", "57"), "CTe", "quatro")).startsWith("conversão: "));
}

TEST(LeituraCTeRaiz, ProtocolSupplementAndSignature) {
    const QString semKeyInfo =
        QStringLiteral(
            "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo><Reference "
            "URI=\"#%1\"><DigestValue>DIG=</DigestValue></Reference></SignedInfo>"
            "<SignatureValue>SIG=</SignatureValue></Signature>")
            .arg(kId);
    // The QR code text arrives with its CDATA marks escaped, so to the parser they are plain
    // characters and not a CDATA section. The reader has to strip them itself: the expected
    // address has neither the marks nor the escaped ampersand.
    const QString cte = QStringLiteral(
                            "<CTe xmlns=\"%1\"><infCte Id=\"%2\" versao=\"4.00\">%3</infCte>"
                            "<infCTeSupl><qrCodCTe>&lt;![CDATA[https://sefaz/qr?chCTe=1&amp;"
                            "tpAmb=2]]&gt;</qrCodCTe></infCTeSupl>%4</CTe>")
                            .arg(kNs, kId, Ide("0", "57"), semKeyInfo);
    TCTe c;
    // The signature below has no KeyInfo, so this value must survive the read: a missing
    // certificate does not clear the one in the model.
    c.signature().X509Certificate = "ANTES";
    ASSERT_EQ(Ler(c, QStringLiteral("<cteProc xmlns=\"%1\" versao=\"4.00\">%2%3</cteProc>")
                         .arg(kNs, cte, QLatin1String(kProt))),
              "");
    const dfe::TProcDFe& p = c.procCTe();
    EXPECT_EQ(p.tpAmb, dfe::TFxTipoAmbiente::taHomologacao);
    EXPECT_EQ(p.verAplic, "SP-CTe-2026");
    EXPECT_EQ(p.chDFe, "35260311222333000181570010000012341123456782");
    EXPECT_EQ(p.dhRecbto, QDateTime(QDate(2026, 3, 2), QTime(10, 31, 5)));
    EXPECT_EQ(p.nProt, "135260000012345");
    EXPECT_EQ(p.digVal, "AbCd=");
    EXPECT_EQ(p.cStat, "100");
    EXPECT_EQ(p.xMotivo, "Autorizado o uso do CT-e");
    EXPECT_EQ(p.cMsg, "12");
    EXPECT_EQ(p.xMsg, "MENSAGEM DO FISCO");
    EXPECT_EQ(c.infCTeSupl().qrCodCTe, "https://sefaz/qr?chCTe=1&tpAmb=2");
    // The URI is kept as written, with the # in front of the Id.
    EXPECT_EQ(c.signature().URI, "#" + kId);
    EXPECT_EQ(c.signature().DigestValue, "DIG=");
    EXPECT_EQ(c.signature().SignatureValue, "SIG=");
    EXPECT_EQ(c.signature().X509Certificate, "ANTES");

    // Without tpAmb the environment is converted from an empty text, and the conversion refuses
    // it, which is why the expected message ends right after the colon. If kProt wrote that
    // element differently, remove would change nothing and the read would succeed, failing this
    // check.
    QString semTpAmb = QString::fromLatin1(kProt);
    semTpAmb.remove("<tpAmb>2</tpAmb>");
    TCTe d;
    EXPECT_EQ(Ler(d, QStringLiteral("<cteProc xmlns=\"%1\" versao=\"4.00\">%2%3</cteProc>")
                         .arg(kNs, cte, semTpAmb)),
              "Valor string inválido para TFxTipoAmbiente: ");
}

// A signed text is read only in the shape its signature covers.
TEST(LeituraCTeRaiz, ASignatureOutOfItsPlaceIsRefused) {
    const QString assinatura = QStringLiteral(
        "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo/>"
        "<SignatureValue>SIG=</SignatureValue></Signature>");
    TCTe c;
    // Here the signature goes in among the groups of infCte instead of after it as its sibling.
    const QString dentro = Documento(assinatura, Ide("0", "57"));
    EXPECT_FALSE(Ler(c, dentro).isEmpty());
    // The refusal comes before the Id is stored, so the model does not end up holding the identity
    // of a refused document.
    EXPECT_EQ(c.infCTe().Id, "");
    // Two documents in one wrapper: the signature check and the reader could tell them apart.
    const QString doc = QStringLiteral("<CTe><infCte Id=\"%1\" versao=\"4.00\">%2</infCte>%3</CTe>")
                            .arg(kId, Ide("0", "57"), assinatura);
    // In its place, with the authority's signed answer beside it, it is read.
    QString protocolo = QString::fromLatin1(kProt);
    // The answer's signature goes inside protCTe, so the text holds two Signature elements. Both
    // are accepted because each sits in its own parent.
    protocolo.replace("</protCTe>", assinatura + "</protCTe>");
    TCTe assinado;
    EXPECT_EQ(Ler(assinado, QStringLiteral("<cteProc xmlns=\"%1\" versao=\"4.00\">%2%3</cteProc>")
                                .arg(kNs, doc, protocolo)),
              "");
    EXPECT_EQ(assinado.signature().SignatureValue, "SIG=");
    EXPECT_EQ(assinado.procCTe().nProt, "135260000012345");
    TCTe d;
    // %2 appears twice in the pattern, which puts the same signed document into the wrapper two
    // times.
    EXPECT_FALSE(
        Ler(d, QStringLiteral("<cteProc xmlns=\"%1\" versao=\"4.00\">%2%2</cteProc>").arg(kNs, doc))
            .isEmpty());
}

TEST(LeituraCTeRaiz, FailuresBeforeAndWhileParsing) {
    // A reader can be built without a model and given a text; the missing target is reported only
    // when LerXml runs. ADD_FAILURE covers the case where nothing is thrown.
    TCTeXmlReader semModelo(nullptr);
    semModelo.SetArquivo(Documento(QString()));
    try {
        semModelo.LerXml();
        ADD_FAILURE();
    } catch (const dfe::EFxException& e) {
        EXPECT_EQ(e.Mensagem(), "Destino não informado, informe a classe [TCTe] de destino.");
    }
    TCTe c;
    EXPECT_EQ(Ler(c, QString()), "Arquivo Xml do CTe não carregado.");
    // The reader is called directly here, since the type of the exception is what matters and not
    // its text. The same object takes a second text after the first one failed.
    TCTeXmlReader r(&c);
    r.SetArquivo("<CTe><infCte>");
    EXPECT_THROW(r.LerXml(), dfe::EFxXmlException);
    // The document is well formed and has its Id and version, so the DOCTYPE is the only reason to
    // refuse it. The Id in the model must stay empty afterwards, not become "a".
    r.SetArquivo("<!DOCTYPE CTe [<!ENTITY x \"y\">]><CTe><infCte Id=\"a\" versao=\"4\"/></CTe>");
    EXPECT_THROW(r.LerXml(), dfe::EFxXmlException);
    EXPECT_EQ(c.infCTe().Id, "");
    // A nesting past the parser's depth is refused naming the depth, not a size.
    const QString fundo = QStringLiteral("<CTe>") + QStringLiteral("<a>").repeated(10000) +
                          QStringLiteral("</a>").repeated(10000) + QStringLiteral("</CTe>");
    const QString erro = Ler(c, fundo);
    EXPECT_TRUE(erro.startsWith(QString::fromUtf8(
        "Documento XML recusado: os elementos aninhados passam da profundidade que a leitura "
        "admite (linha 1: ")))
        << erro.toStdString();
}

// Every character of a UTF-8 document, and of a Latin-1 one that says so, is read as written.
TEST(LeituraCTeRaiz, TextsKeepTheirCharacters) {
    struct Caso {
        const char* codificacao;
        QString nome;
    };
    // The texts are already decoded QStrings, so the declared encoding must not make the reader
    // lose or convert characters again. The euro sign and the letters beside it in the last row do
    // not exist in Latin-1, so a detour through that encoding would damage them.
    const Caso casos[] = {
        {"UTF-8", QStringLiteral("JOÃO DA CONCEIÇÃO – ÁGUA")},
        {"ISO-8859-1", QStringLiteral("AÇÃO")},
        // A decoded ISO-8859-15 text handed on with its declaration.
        {"ISO-8859-15", QString::fromUtf8("AÇÃO € ŠŽŒ")},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.codificacao);
        TCTe c;
        ASSERT_EQ(Ler(c, QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>")
                                 .arg(QLatin1String(k.codificacao)) +
                             Documento("<rem><xNome>" + k.nome + "</xNome></rem>")),
                  "");
        EXPECT_EQ(c.rem().xNome, k.nome);
    }
}

}  // namespace
}  // namespace transport::cte
