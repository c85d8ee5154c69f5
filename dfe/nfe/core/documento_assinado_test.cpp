// What a signature covers is what is read: tampered copies of a signed NF-e, processed NF-e,
// event and voiding are refused by the check and by every reader, each with the reason; the
// untouched documents and ones signed by xmlsec1 still verify and read.

#include "bo_caminhos.h"

#include <gtest/gtest.h>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>

#include "dfe/nfe/core/fx_nfe.h"
#include "dfe/nfe/core/notas_fiscais.h"
#include "dfe/nfe/events/core/env_evento.h"
#include "dfe/nfe/xml/core/nfe_xml_reader.h"
#include "dfe/security/core/dfe_ssl.h"
#include "dfe/security/core/testing/certificados_teste.h"
#include "dfe/security/core/testing/nfe_exemplo.h"
#include "dfe/webservice/core/dfe_comum.h"

namespace dfe::nfe {
namespace {

using dfe::testing::FabricaCertificados;

// Each test takes a document signed by the suite's one TDFeSSL, changes its text or its signer,
// and puts the result to both VerificarAssinatura and the reader for that kind of document. Gerar
// builds the signed text, the tampering table rewrites it through Inf, Sig, Falso and Trocar, and
// Ler turns the readers' different ways of failing into one string. The factory and its PFX are
// made once, on first use, so the component and xmlsec1 sign with the same key. The tampering test
// checks the untouched document first, because a refusal proves nothing if the original is refused
// too.
FabricaCertificados& Fabrica() {
    static FabricaCertificados f;
    return f;
}

const QByteArray& Pfx() {
    static const QByteArray pfx = Fabrica().Gerar({}, "1234").pfx;
    return pfx;
}

const QString kNs = QStringLiteral(" xmlns=\"http://www.portalfiscal.inf.br/nfe\"");
const QString kChave = dfe::testing::ChaveExemplo();
// Characters 25 to 33 of the 44-digit key hold the note number, after the state, year and month,
// CNPJ, model and series (2+4+14+2+3 = 25). The result names another note of the same issuer; its
// check digit is not recomputed.
const QString kOutraChave = QString(kChave).replace(25, 9, QStringLiteral("000000999"));

enum class Tipo { NFe, NFeProc, Evento, Inutilizacao };

// The two element names let one tampering function serve all four kinds. A processed NF-e keeps
// infNFe and NFe here, because the signature sits inside the NFe and not in nfeProc.
struct Documento {
    Tipo tipo;
    QString inf;  // the signed element's name
    QString doc;  // its parent's name
    QString assinado;
};

// Returns the text from the first abre to the end of the first fecha after it, both included. In
// "a<b>1</b>c" with "<b" and "</b>", i is 1 and the closing tag starts at 5, so mid(1, 8) gives
// "<b>1</b>". Both marks must be present: a missing one is not detected here.
QString Entre(const QString& t, const QString& abre, const QString& fecha) {
    const int i = t.indexOf(abre);
    return t.mid(i, t.indexOf(fecha, i) + fecha.size() - i);
}

// The Id is "ID", the event type 110111, the key and the two-digit sequence 01, so it has to agree
// with chNFe, tpEvento and nSeqEvento below. Falso swaps the key in the Id and in chNFe together.
QString InfEvento() {
    return "<infEvento Id=\"ID110111" + kChave +
           "01\"><cOrgao>35</cOrgao><tpAmb>2</tpAmb><CNPJ>11222333000181</CNPJ><chNFe>" + kChave +
           "</chNFe><dhEvento>2025-01-15T11:00:00-03:00</dhEvento><tpEvento>110111</tpEvento>"
           "<nSeqEvento>1</nSeqEvento><verEvento>1.00</verEvento><detEvento versao=\"1.00\">"
           "<descEvento>Cancelamento</descEvento><nProt>135250000000001</nProt><xJust>ERRO NA "
           "DIGITACAO DOS DADOS</xJust></detEvento></infEvento>";
}

// The Id joins the fields that follow: 35, 25, the CNPJ, 55, series 001, then the first and last
// numbers padded to nine digits, 000000001 and 000000025. Falso relies on that ending when it
// forges another range.
QString InfInut() {
    return "<infInut Id=\"ID35251122233300018155001000000001000000025\"><tpAmb>2</tpAmb>"
           "<xServ>INUTILIZAR</xServ><cUF>35</cUF><ano>25</ano><CNPJ>11222333000181</CNPJ>"
           "<mod>55</mod><serie>1</serie><nNFIni>1</nNFIni><nNFFin>25</nNFFin>"
           "<xJust>NUMERACAO PULADA POR FALHA NO SISTEMA</xJust></infInut>";
}

class DocumentoAssinado : public ::testing::Test {
protected:
    // The signer is set up once for the suite and shared through the static pointer, which is why
    // the helpers below can be static too. Tests only sign and verify with it, so they do not
    // depend on each other's order.
    static void SetUpTestSuite() {
        ssl_ = new TDFeSSL;
        ssl_->SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
        ssl_->SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
        ssl_->SetDadosPFX(Pfx());
        ssl_->SetSenha("1234");
    }
    static void TearDownTestSuite() {
        delete ssl_;
        ssl_ = nullptr;
    }
    static Documento Gerar(Tipo t) {
        switch (t) {
            case Tipo::NFe:
                return {t, "infNFe", "NFe",
                        ssl_->Assinar(dfe::testing::NFeExemplo(), "NFe", "infNFe")};
            case Tipo::NFeProc: {
                // The note is signed on its own and wrapped afterwards. Its namespace declaration
                // then moves up to nfeProc; canonicalization writes the inherited declaration back
                // on infNFe, so the digest still matches. The Signature keeps its own, different
                // xmlns.
                const QString nfe = ssl_->Assinar(dfe::testing::NFeExemplo(), "NFe", "infNFe");
                return {t, "infNFe", "NFe",
                        "<nfeProc versao=\"4.00\"" + kNs + ">" + QString(nfe).remove(kNs) +
                            "<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><chNFe>" + kChave +
                            "</chNFe><nProt>135250000000001</nProt><cStat>100</cStat>"
                            "</infProt></protNFe></nfeProc>"};
            }
            case Tipo::Evento:
                return {
                    t, "infEvento", "evento",
                    ssl_->Assinar("<evento versao=\"1.00\"" + kNs + ">" + InfEvento() + "</evento>",
                                  "evento", "infEvento")};
            case Tipo::Inutilizacao:
                return {
                    t, "infInut", "inutNFe",
                    ssl_->Assinar("<inutNFe versao=\"4.00\"" + kNs + ">" + InfInut() + "</inutNFe>",
                                  "inutNFe", "infInut")};
        }
        return {};
    }
    // The readers' answer: empty when the document was read, else the refusal.
    static QString Ler(const Documento& d, QString* valor = nullptr) {
        // The event and voiding readers return false and leave the reason in ErroLeitura, while
        // the note reader throws. Both ways end as a returned string, and a failure without a
        // reason becomes "?" so that it cannot pass for a successful read.
        try {
            if (d.tipo == Tipo::Evento) {
                TEventoNFe ev;
                if (!ev.LerXMLFromString(d.assinado))
                    return ev.ErroLeitura.isEmpty() ? QStringLiteral("?") : ev.ErroLeitura;
                // valor receives a field for the failure message: if a tampered copy is accepted,
                // it shows whether the reader took the forged content, such as FORJADO here or 999
                // in the voiding.
                if (valor)
                    *valor = ev.Evento.Items(0).InfEvento.detEvento.xJust;
                return {};
            }
            if (d.tipo == Tipo::Inutilizacao) {
                // kNs begins with a space so that it can be pasted after an element name; the
                // constructor gets the bare declaration, hence the trim.
                TinutDFe inut(kNs.trimmed(), "NFe", "nNFIni", "nNFFin");
                if (!inut.LerXMLFromString(d.assinado))
                    return inut.ErroLeitura.isEmpty() ? QStringLiteral("?") : inut.ErroLeitura;
                if (valor)
                    *valor = QString::number(inut.nNumFin);
                return {};
            }
            TNFe nfe;
            TNFeXmlReader r(&nfe);
            r.SetArquivo(d.assinado);
            r.LerXml();
            if (valor)
                *valor = nfe.infNFe.ID;
            return {};
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
    }
    static TDFeSSL* ssl_;
};

TDFeSSL* DocumentoAssinado::ssl_ = nullptr;

// A copy of the signed element with another Id (or the same) and another value.
QString Falso(const Documento& d, bool mesmoId) {
    const QString inf = Entre(d.assinado, "<" + d.inf, "</" + d.inf + ">");
    QString f = inf;
    if (!mesmoId) {
        // The closing quote ties the replacement to the end of the Id attribute. The voiding has
        // no access key, so its last number is what makes the Id different.
        if (d.tipo == Tipo::Inutilizacao)
            f.replace("000000025\"", "000000999\"");
        else
            f.replace(kChave, kOutraChave);
    }
    // The three replacements run for all kinds, and one whose text is absent changes nothing. The
    // voiding's own xJust has other words and therefore stays as it is.
    f.replace("<nNFFin>25</nNFFin>", "<nNFFin>999</nNFFin>");
    f.replace("<xJust>ERRO NA DIGITACAO DOS DADOS</xJust>", "<xJust>FORJADO</xJust>");
    f.replace("<vNF>10.00</vNF>", "<vNF>1.00</vNF>");
    return f;
}

// One row is one way of tampering. fazer is a plain function pointer, so the lambdas in the table
// cannot capture anything and must work from the document they are given. recusa is UTF-8 text
// looked for inside the message, and it stops before the element name where that name varies by
// kind.
struct Adulteracao {
    const char* nome;
    QString (*fazer)(const Documento& d);
    const char* recusa;  // part of the refusal
    bool soProc;         // the case exists for the processed NF-e only
};

QString Inf(const Documento& d) {
    return Entre(d.assinado, "<" + d.inf, "</" + d.inf + ">");
}
QString Sig(const Documento& d) {
    return Entre(d.assinado, "<Signature", "</Signature>");
}
// Works only while the Signature directly follows the signed element, as in what Gerar returns. If
// the pair is not found the text comes back unchanged, which the tampering test catches by
// comparing it with the original.
QString Trocar(const Documento& d, const QString& por) {
    return QString(d.assinado).replace(Inf(d) + Sig(d), por);
}

// The note list test uses row 0 by its index, so the first row has to remain a wrapped note with a
// forged one beside it.
const Adulteracao kAdulteracoes[] = {
    {"WrappedWithAnotherId",
     [](const Documento& d) {
         // The forged element takes the place where a reader looks, and the original moves into
         // <x> with its valid signature. A check that only followed the reference by Id would pass
         // while the reader took the forged values.
         return Trocar(d, Falso(d, false) + "<x>" + Inf(d) + Sig(d) + "</x>");
     },
     "Documento assinado recusado: há 2 elementos <", false},
    {"WrappedWithTheSameId",
     [](const Documento& d) {
         // With the Id repeated, the reference no longer says which of the two elements was
         // signed, so counting the elements has to settle it.
         return Trocar(d, Falso(d, true) + "<x>" + Inf(d) + Sig(d) + "</x>");
     },
     "Documento assinado recusado: há 2 elementos <", false},
    {"SignedPartAloneInAWrapper",
     [](const Documento& d) { return Trocar(d, "<x>" + Inf(d) + Sig(d) + "</x>"); },
     "não está diretamente dentro de", false},
    {"SignatureBeforeTheWrongElement",
     [](const Documento& d) {
         return Trocar(d, "<x>" + Inf(d) + "</x>" + Sig(d) + Falso(d, false));
     },
     "Documento assinado recusado: há 2 elementos <", false},
    {"SignatureInsideTheWrongElement",
     [](const Documento& d) {
         QString f = Falso(d, false);
         // The last "</" in the forged element is its own closing tag, so the Signature becomes
         // its last child. The original is dropped, which leaves a single element of that name and
         // makes the signature's place the reason for refusal.
         f.insert(f.lastIndexOf("</"), Sig(d));
         return Trocar(d, f);
     },
     "assinatura fora do lugar", false},
    {"SignatureAfterTheWrongElement",
     [](const Documento& d) {
         return Trocar(d, "<x>" + Inf(d) + "</x>" + Falso(d, false) + Sig(d));
     },
     "Documento assinado recusado: há 2 elementos <", false},
    {"SignatureBeforeItsElement", [](const Documento& d) { return Trocar(d, Sig(d) + Inf(d)); },
     "a assinatura vem antes de", false},
    {"SignatureElsewhere",
     [](const Documento& d) { return Trocar(d, Inf(d) + "<x>" + Sig(d) + "</x>"); },
     "elemento <x> inesperado dentro de <", false},
    {"ForeignNamespaceWrapper",
     [](const Documento& d) {
         // The prefix applies to the wrapper alone; the signed pair inside still inherits the
         // default namespace. There are two signed elements here as well, but the namespace is the
         // reason expected.
         return Trocar(
             d, Falso(d, false) + "<o:x xmlns:o=\"urn:outro\">" + Inf(d) + Sig(d) + "</o:x>");
     },
     "está fora do namespace", false},
    {"SignedElementInAForeignNamespace",
     [](const Documento& d) {
         QString inf = Inf(d);
         // A new default namespace moves the element and its unprefixed children out of the NF-e
         // namespace while their names stay the same, so comparing names alone would not notice.
         inf.replace("<" + d.inf + " ", "<" + d.inf + " xmlns=\"urn:outro\" ");
         return Trocar(d, inf + Sig(d));
     },
     "está fora do namespace", false},
    {"TwoNFeInTheProcessedNote",
     [](const Documento& d) {
         // The search is case-sensitive, so "<NFe" skips the <nfeProc root. The copy carries its
         // Signature along and goes before the original, where a reader taking the first NFe would
         // find it.
         const QString nfe = Entre(d.assinado, "<NFe", "</NFe>");
         QString outra = nfe;
         outra.replace(kChave, kOutraChave);
         return QString(d.assinado).replace(nfe, outra + nfe);
     },
     "Documento assinado recusado: há 2 elementos <NFe>", true},
};

TEST_F(DocumentoAssinado, TamperedCopiesAreRefusedByTheCheckAndByTheReaders) {
    for (Tipo t : {Tipo::NFe, Tipo::NFeProc, Tipo::Evento, Tipo::Inutilizacao}) {
        const Documento d = Gerar(t);
        QString msg;
        ASSERT_TRUE(ssl_->VerificarAssinatura(d.assinado, msg, d.inf)) << msg.toStdString();
        ASSERT_EQ(Ler(d), QString());
        for (const Adulteracao& a : kAdulteracoes) {
            if (a.soProc && t != Tipo::NFeProc)
                continue;
            // The plain and the processed note both have NFe as parent, so the suffix tells them
            // apart in a failure.
            SCOPED_TRACE(std::string(a.nome) + " / " + d.doc.toStdString() +
                         (t == Tipo::NFeProc ? " in nfeProc" : ""));
            Documento adulterado = d;
            adulterado.assinado = a.fazer(d);
            // Guards against a tampering that matched nothing: an unchanged document would verify,
            // and the failure would point at the check instead of the table.
            ASSERT_NE(adulterado.assinado, d.assinado);
            EXPECT_FALSE(ssl_->VerificarAssinatura(adulterado.assinado, msg, d.inf));
            // msg has to be examined here, because the next call writes to the same variable.
            EXPECT_TRUE(msg.contains(QString::fromUtf8(a.recusa))) << msg.toStdString();
            // Without naming the element the layout still decides.
            EXPECT_FALSE(ssl_->VerificarAssinatura(adulterado.assinado, msg));
            QString lido;
            const QString recusa = Ler(adulterado, &lido);
            EXPECT_TRUE(recusa.contains(QString::fromUtf8(a.recusa)))
                << recusa.toStdString() << " read: " << lido.toStdString();
        }
    }
}

// The list of notes refuses the wrapped note when it loads it, and a list whose loaded text
// was edited afterwards does not verify.
TEST_F(DocumentoAssinado, NoteListRefusesTheWrappedNote) {
    TFxNFe nfe;
    const Documento d = Gerar(Tipo::NFe);
    // The same list first loads the untouched note, so the refusal below comes from the wrapping.
    // Clear then empties the list for the second load.
    EXPECT_TRUE(nfe.NotasFiscais().LoadFromString(d.assinado));
    EXPECT_EQ(nfe.NotasFiscais().Items(0).NFe().infNFe.ID, "NFe" + kChave);
    nfe.NotasFiscais().Clear();
    const QString embrulhado = kAdulteracoes[0].fazer(d);
    try {
        nfe.NotasFiscais().LoadFromString(embrulhado);
        ADD_FAILURE() << "loaded";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith("Documento assinado recusado"))
            << e.what();
    }
}

// xmlsec1 signs the template of each document with the same certificate: the check accepts
// what another implementation signed.
TEST_F(DocumentoAssinado, DocumentsSignedByXmlSecVerify) {
    const QString exe = QStandardPaths::findExecutable("xmlsec1");
    // A machine without xmlsec1 fails this test; it is not skipped.
    ASSERT_FALSE(exe.isEmpty()) << "xmlsec1 não instalado";
    QTemporaryDir dir;
    const QString pfx = dir.filePath("c.pfx");
    FabricaCertificados::Gravar(pfx, Pfx());
    // The key and the leaf certificate alone, so that xmlsec1 embeds the signer's certificate.
    const QString chave = dir.filePath("chave.pem"), cert = dir.filePath("cert.pem");
    for (const auto& [saida, opcao] : {std::pair{chave, "-nocerts"}, std::pair{cert, "-nokeys"}}) {
        QProcess o;
        // -nodes writes the key unencrypted, so xmlsec1 can read it without a password. Each run
        // exports one half, the key with -nocerts or the certificate with -nokeys.
        o.start("openssl", {"pkcs12", "-in", pfx, "-passin", "pass:1234", "-nodes", "-clcerts",
                            opcao, "-out", saida});
        o.waitForFinished(60000);
        ASSERT_EQ(o.exitCode(), 0) << o.readAllStandardError().toStdString();
    }
    for (Tipo t : {Tipo::NFe, Tipo::Evento, Tipo::Inutilizacao}) {
        const Documento d = Gerar(t);
        QString modelo = d.assinado;
        // Emptying these three elements turns the signed document into a template: the algorithms
        // and the reference stay, and xmlsec1 has to supply the values. For
        // <DigestValue>abc</DigestValue>, i is 13, the closing tag is at 16 and three characters
        // go. No value from the component's own signer is left to verify by accident.
        for (const char* tag : {"DigestValue", "SignatureValue", "X509Certificate"}) {
            const QString abre = QStringLiteral("<%1>").arg(QLatin1String(tag));
            const QString fecha = QStringLiteral("</%1>").arg(QLatin1String(tag));
            const int i = modelo.indexOf(abre) + abre.size();
            modelo.remove(i, modelo.indexOf(fecha) - i);
        }
        const QString arquivo = dir.filePath("modelo.xml");
        FabricaCertificados::Gravar(arquivo, modelo.toUtf8());
        QProcess p;
        // Without a DTD xmlsec1 does not know that Id is an identifier, so --id-attr names the
        // attribute and its element; otherwise the reference to it would not resolve. The
        // certificate after the comma goes with the key and fills X509Certificate.
        p.start(exe, {"--sign", "--privkey-pem", chave + "," + cert, "--id-attr:Id",
                      "http://www.portalfiscal.inf.br/nfe:" + d.inf, arquivo});
        p.waitForFinished(60000);
        const QString assinado = QString::fromUtf8(p.readAllStandardOutput());
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        QString msg;
        EXPECT_TRUE(ssl_->VerificarAssinatura(assinado, msg, d.inf)) << msg.toStdString();
        Documento lido = d;
        lido.assinado = assinado;
        EXPECT_EQ(Ler(lido), QString());
    }
}

}  // namespace
}  // namespace dfe::nfe

namespace dfe::nfe {
namespace {

// The component's voiding writes the request the voiding service sends: signed, it is valid
// against the official schema and reads back.
TEST_F(DocumentoAssinado, ComponentsVoidingRequestIsValid) {
    TFxNFe nfe;
    // The request object belongs to the component and is used by reference, so nfe has to outlive
    // it.
    TinutDFe& inut = nfe.InutNFe();
    inut.tpAmb = TFxTipoAmbiente::taHomologacao;
    inut.cUF = 35;
    // The year is given in full and appears in the Id as 25; the CNPJ below is given with
    // punctuation and appears there as digits only.
    inut.ano = 2025;
    inut.CNPJ = QStringLiteral("11.222.333/0001-81");
    inut.modelo = 55;
    inut.serie = 1;
    inut.nNumIni = 1;
    inut.nNumFin = 25;
    inut.xJust = QStringLiteral("NUMERACAO PULADA POR FALHA NO SISTEMA");
    const QString xml = inut.GerarXML();
    EXPECT_TRUE(
        xml.startsWith("<inutNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
                       "versao=\"4.00\"><infInut Id=\"ID352511222333000181550010000000"
                       "01000000025\">"))
        << xml.toStdString();
    // Signing comes before validation because the schema describes the request with its Signature.
    const QString assinado = ssl_->Assinar(xml, "inutNFe", "infInut");
    QString msg;
    EXPECT_TRUE(ssl_->Validar(assinado,
                              bo_caminhos::DFE_SCHEMAS_DIR() + "/NFe/4.00/inutNFe_v4.00.xsd", msg))
        << msg.toStdString() << "\n"
        << assinado.toStdString();
    // A separate object reads the text back, so the 25 expected below can only come from the XML
    // and not from the fields set above.
    TinutDFe lido(QStringLiteral("xmlns=\"http://www.portalfiscal.inf.br/nfe\""), "NFe", "nNFIni",
                  "nNFFin");
    ASSERT_TRUE(lido.LerXMLFromString(assinado)) << lido.ErroLeitura.toStdString();
    EXPECT_EQ(lido.nNumFin, 25);
}

}  // namespace
}  // namespace dfe::nfe
