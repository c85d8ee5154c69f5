// What a signature covers is what is read, for the transport documents: a CT-e (alone and in
// its cteProc), an MDF-e and the events of both, written by the libraries and signed with a test
// certificate, are reshaped the ways a forger would; the signature check refuses every copy, and
// the readers refuse it or read only the signed element.

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <vector>

#include "dfe/base/core/dfe_exception.h"
#include "dfe/security/core/dfe_ssl.h"
#include "dfe/security/core/testing/certificados_teste.h"
#include "dfe/util/core/dfe_util.h"
#include "platform/base/date_time.h"
#include "transport/cte/library/core/fx_cte.h"
#include "transport/cte/library/events/core/env_evento_cte.h"
#include "transport/cte/library/xml/core/cte_xml_reader.h"
#include "transport/cte/library/xml/core/cte_xml_writer.h"
#include "transport/mdfe/library/core/fx_mdfe.h"
#include "transport/mdfe/library/core/leitura_externa_mdfe.h"
#include "transport/mdfe/library/core/manifestos.h"
#include "transport/mdfe/library/events/core/env_evento_mdfe.h"
#include "transport/mdfe/library/xml/core/mdfe_xml_reader.h"
#include "transport/mdfe/library/xml/core/mdfe_xml_writer.h"
#include "transport/mdfe/library/xml/core/testing/mdfe_xml_exemplo.h"
#include "transport/testing/assinante_transporte_teste.h"
#include "transport/testing/cte_exemplo.h"

namespace transport {
namespace {

// A signer with the certificate (password "1234").
std::unique_ptr<dfe::TDFeSSL> Certificado(const QByteArray& pfx) {
    auto s = std::make_unique<dfe::TDFeSSL>();
    teste::PrepararAssinante(*s, pfx, "1234");
    return s;
}

// Both objects are function-local statics, built on the first call in this order: the factory must
// exist before it is asked for a certificate, and it is destroyed after the signer. The tests that
// call this share one signer and one certificate for the whole run.
dfe::TDFeSSL& Ssl() {
    static dfe::testing::FabricaCertificados fabrica;
    static const std::unique_ptr<dfe::TDFeSSL> ssl = Certificado(fabrica.Gerar({}, "1234").pfx);
    return *ssl;
}

// The signed texts are later placed inside other roots, and XML allows a declaration only at the
// very start of a document. The pattern is anchored there, so it takes one leading declaration
// with the blanks around it and nothing further in. The parameter is a copy, so the caller's text
// stays as it was.
QString SemDeclaracao(QString xml) {
    static const QRegularExpression declaracao(QStringLiteral("^\\s*<\\?xml[^>]*\\?>\\s*"));
    return xml.remove(declaracao);
}

// Signs first and strips the declaration afterwards; the declaration lies outside the signed
// element, so the signature still verifies.
QString Assinar(const QString& xml, const char* raiz, const char* elemento) {
    return SemDeclaracao(
        Ssl().Assinar(xml, QString::fromLatin1(raiz), QString::fromLatin1(elemento)));
}

// A reader: empty when it read the text, else its refusal; the Id it read.
using Leitor = std::function<QString(const QString& texto, QString& id)>;

// One case of the reshaping test: an intact signed text and the way to read it. The helpers below
// cut and rebuild `texto` by plain text search, and the table in the test fills the fields by
// position, so their order matters.
struct Documento {
    const char* nome;
    QString inf;  // the signed element's name
    QString ns;
    QString texto;
    Leitor ler;
};

// Returns the stretch from the first `abre` at or after `desde` through the next `fecha`, both
// markers included. With "a<b>c</b>d" and the markers "<b>" and "</b>", i is 1 and the end marker
// is at 5, so the length is 5 + 4 - 1 = 8 and the result is "<b>c</b>". Both markers must occur in
// the text.
QString Entre(const QString& t, const QString& abre, const QString& fecha, int desde = 0) {
    const int i = t.indexOf(abre, desde);
    return t.mid(i, t.indexOf(fecha, i) + fecha.size() - i);
}
// The space after the name keeps a longer tag name with the same beginning from matching; it also
// means that the element must carry an attribute.
QString Inf(const Documento& d) {
    return Entre(d.texto, "<" + d.inf + " ", "</" + d.inf + ">");
}
// The search begins right after the signed element, so the signature found is the one that follows
// it and not an earlier one.
QString Sig(const Documento& d) {
    const QString inf = Inf(d);
    return Entre(d.texto, "<Signature", "</Signature>", d.texto.indexOf(inf) + inf.size());
}
// Works only while the signature follows the signed element with nothing between them, since the
// two are searched for as one string. If they were apart, nothing would be replaced and the text
// would come back unchanged; the test asserts that each altered text differs from the original for
// this reason.
QString Trocar(const Documento& d, const QString& por) {
    return QString(d.texto).replace(Inf(d) + Sig(d), por);
}
// Takes the value of the first Id attribute in the text, skipping the four characters of `Id="`.
// Given a whole signed document instead of one element, it therefore returns the Id that comes
// first.
QString IdDe(const QString& inf) {
    const int i = inf.indexOf(QStringLiteral("Id=\"")) + 4;
    return inf.mid(i, inf.indexOf(QLatin1Char('"'), i) - i);
}
// A copy of the signed element with another Id (or the same).
QString Falso(const Documento& d, bool mesmoId) {
    QString f = Inf(d);
    if (!mesmoId) {
        const QString id = IdDe(f);
        QString outro = id;
        // Changes only the last character: a 9 becomes 8 and anything else becomes 9, so an Id
        // ending in 80 ends in 89. The new Id differs from the old one and keeps its length.
        outro[outro.size() - 1] =
            id.back() == QLatin1Char('9') ? QLatin1Char('8') : QLatin1Char('9');
        // Replaces the full Id wherever it occurs in the copy. The signature is not part of the
        // copy, so its reference still points to the original Id.
        f.replace(id, outro);
    }
    return f;
}

// `fazer` is a plain function pointer, so the lambdas in the table cannot capture anything;
// whatever they need has to come from the Documento.
struct Adulteracao {
    const char* nome;
    QString (*fazer)(const Documento& d);
    const char* recusa;  // part of the refusal; null: only the digest can tell
};

// In every entry but ValueChanged the signed element survives character for character and is only
// moved or given a forged companion. Its digest would still match, so those refusals have to come
// from the structure of the document. The refusal text is looked for both in the signature check's
// message and in the reader's.
const Adulteracao kAdulteracoes[] = {
    {"WrappedWithAnotherId",
     [](const Documento& d) {
         // The forged copy takes the signed element's position, while the signed one goes under
         // <x> with its signature still beside it. <x> inherits the default namespace, so the two
         // elements have the same qualified name, hence the count of 2.
         return Trocar(d, Falso(d, false) + "<x>" + Inf(d) + Sig(d) + "</x>");
     },
     "Documento assinado recusado: há 2 elementos <"},
    {"ForgedFirst", [](const Documento& d) { return Trocar(d, Falso(d, false) + Inf(d) + Sig(d)); },
     "Documento assinado recusado: há 2 elementos <"},
    {"WrappedWithTheSameId",
     [](const Documento& d) {
         // Here the signature's reference fits two elements at once, so looking the element up by
         // Id cannot tell which of them was signed.
         return Trocar(d, Falso(d, true) + "<x>" + Inf(d) + Sig(d) + "</x>");
     },
     "Documento assinado recusado: há 2 elementos <"},
    {"MovedIntoTheSignaturesObject",
     [](const Documento& d) {
         QString sig = Sig(d);
         // The last closing tag is the signature's own end, so the Object becomes its last child.
         // SignedInfo is left untouched, and the signed element now lives inside the signature
         // that refers to it.
         sig.insert(sig.lastIndexOf(QStringLiteral("</Signature>")),
                    "<Object>" + Inf(d) + "</Object>");
         return Trocar(d, Falso(d, false) + sig);
     },
     "Documento assinado recusado"},
    {"TwoDocumentsUnderAnExtraRoot",
     [](const Documento& d) {
         // The first document keeps its signature but holds the forged element, so the Id that
         // signature refers to is found only in the second, intact document. The extra root
         // declares the layout's namespace, which leaves its name as what gives it away.
         QString outro = d.texto;
         outro.replace(Inf(d), Falso(d, false));
         return "<lote xmlns=\"" + d.ns + "\">" + outro + d.texto + "</lote>";
     },
     "Documento assinado recusado: a raiz <lote>"},
    {"ForeignNamespaceSibling",
     [](const Documento& d) {
         // Only the wrapper belongs to the other namespace. It uses a prefix, so the default
         // namespace still reaches the signed element inside it.
         return Trocar(
             d, Falso(d, false) + "<o:x xmlns:o=\"urn:outro\">" + Inf(d) + Sig(d) + "</o:x>");
     },
     "está fora do namespace"},
    {"ValueChanged",
     [](const Documento& d) {
         QString inf = Inf(d);
         static const QRegularExpression data(
             QStringLiteral("<dh[A-Za-z]+>\\d{4}-\\d\\d-\\d\\dT\\d\\d:"));
         const QRegularExpressionMatch m = data.match(inf);
         EXPECT_TRUE(m.hasMatch());
         // The match ends just after the colon that follows the hour, so this is the tens digit of
         // the minutes. 10:00 becomes 10:10 and 10:31 becomes 10:01: still a valid time that a
         // reader accepts, which leaves the digest as the only thing that no longer agrees.
         const int i = static_cast<int>(m.capturedEnd());
         inf[i] = inf.at(i) == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
         return Trocar(d, inf + Sig(d));
     },
     nullptr},
};

// Runs `f` and turns what it raises into text, with empty meaning that nothing was raised. The
// return value of `f` is dropped, so a read that reports failure by returning false also gives
// empty here; callers that care have to check something else as well, such as the Id or the count.
template <class F>
QString Tentar(F&& f) {
    try {
        f();
    } catch (const dfe::EFxException& e) {
        return e.Mensagem();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return QString();
}

QString ChaveCTe() {
    // This key goes into both the cancellation event and the protocol of the cteProc case.
    return dfe::util::GerarChaveAcesso(35, QStringLiteral("11222333000181"), 1, -1, 57, 12345678, 1,
                                       10, QDate(2026, 3, 2));
}

QString ChaveMDFe() {
    return dfe::util::GerarChaveAcesso(35, QStringLiteral("11222333000181"), 1, -1, 58, 12345678, 1,
                                       9, QDate(2026, 3, 2));
}

// The example CT-e and MDF-e as their writers give them, unsigned.
QString XmlCTe() {
    cte::TCTe c;
    teste::PreencherCTe(c);
    cte::TCTeXmlWriter w(c);
    // The text is taken from the writer's document, so it has to be generated first.
    w.GerarXml();
    return QString::fromUtf8(w.Document().Xml());
}

QString XmlMDFe() {
    mdfe::TMDFe m;
    mdfe::teste::PreencherManifesto(m);
    mdfe::teste::PreencherFechamento(m);
    mdfe::TMDFeXmlWriter w(m);
    w.GerarXml();
    return QString::fromUtf8(w.Document().Xml());
}

// The issuer's cancellation of 10 March 2026 in homologation at SP of the protocol, with the
// reason, signed; `documento` gives the event its key and issuer.
template <class Lote, class Documento>
QString Cancelamento(const char* versao, const char* raiz, const char* nProt, const char* xJust,
                     Documento&& documento) {
    // Inside this template `Documento` is the type of the callable, not the struct above. The
    // callable exists because the two libraries name the key and issuer fields differently (chCTe
    // and CNPJ, chMDFe and CNPJCPF). `ev` refers to the event inside the batch, so everything set
    // on it must be in place before GerarXml writes XmlEnvio.
    Lote lote;
    lote.Versao = versao;
    auto& ev = lote.Evento.New().InfEvento;
    ev.tpEvento = dfe::TFxTipoEvento::teCancelamento;
    documento(ev);
    ev.detEvento.nProt = nProt;
    ev.detEvento.xJust = xJust;
    ev.SetcOrgao(35);
    ev.tpAmb = dfe::TFxTipoAmbiente::taHomologacao;
    ev.dhEvento = platform::base::DateTimeToTDateTime(QDate(2026, 3, 10), QTime(10, 0));
    ev.nSeqEvento = 1;
    lote.GerarXml();
    return Assinar(lote.XmlEnvio, raiz, "infEvento");
}

// A reader of a document: empty when it read, else its refusal; the Id is the one it read.
template <class Doc, class Reader, class Id>
Leitor LeitorDocumento(Id idLido) {
    // Each call makes a new document and reader, so nothing carries over from an earlier text. The
    // Id is taken even after a refusal, which lets the test see whether a refused read left a
    // forged Id in the document.
    return [idLido](const QString& texto, QString& id) {
        Doc d;
        Reader r(&d);
        r.SetArquivo(texto);
        const QString recusa = Tentar([&] { r.LerXml(); });
        id = idLido(d);
        return recusa;
    };
}

// A reader of an event batch: the first event's Id.
template <class Lote>
QString LerEvento(const QString& texto, QString& id) {
    // The batch reports failure by returning false, not only by raising. The substitute text
    // covers a failure without a reason, which would otherwise look like success. On failure `id`
    // keeps the caller's value.
    Lote lote;
    if (!lote.LerXMLFromString(texto))
        return lote.ErroLeitura.isEmpty() ? QStringLiteral("(não lido)") : lote.ErroLeitura;
    // A read may succeed without finding any event; the empty Id is how the caller recognises
    // that.
    id = lote.Evento.Count() > 0 ? lote.Evento.Items(0).InfEvento.Id : QString();
    return QString();
}

class DocumentoAssinadoTransporte : public ::testing::Test {
protected:
    static QString CTe() { return Assinar(XmlCTe(), "CTe", "infCte"); }
    static QString MDFe() { return Assinar(XmlMDFe(), "MDFe", "infMDFe"); }
    static QString EventoCTe() {
        return Cancelamento<cte::TEventoCTe>("4.00", "eventoCTe", "135260000000001",
                                             "ERRO NA EMISSAO DO CT-E", [](cte::TInfEvento& ev) {
                                                 ev.chCTe = ChaveCTe();
                                                 ev.CNPJ = "11222333000181";
                                             });
    }
    static QString EventoMDFe() {
        return Cancelamento<mdfe::TEventoMDFe>("3.00", "eventoMDFe", "935260000000001",
                                               "ERRO NA EMISSAO DO MDF-E",
                                               [](mdfe::TInfEvento& ev) {
                                                   ev.chMDFe = ChaveMDFe();
                                                   ev.CNPJCPF = "11222333000181";
                                               });
    }

    teste::FusoHorarioPCN fuso_;
};

// Each document is first checked intact: the signature verifies, the reader takes it and returns
// the signed Id. These are ASSERTs because refusals prove nothing if the original is refused too.
// Then each reshaping is applied to the same original and put before the signature check and the
// reader.
TEST_F(DocumentoAssinadoTransporte, ReshapedCopiesAreRefusedByTheCheckAndByTheReaders) {
    const QString nsCTe = QStringLiteral("http://www.portalfiscal.inf.br/cte");
    const QString nsMDFe = QStringLiteral("http://www.portalfiscal.inf.br/mdfe");
    const Leitor lerCTe =
        LeitorDocumento<cte::TCTe, cte::TCTeXmlReader>([](cte::TCTe& c) { return c.infCTe().Id; });
    const Leitor lerMDFe = LeitorDocumento<mdfe::TMDFe, mdfe::TMDFeXmlReader>(
        [](mdfe::TMDFe& m) { return m.infMDFe().Id; });
    const Leitor lerEventoCTe = LerEvento<cte::TEventoCTe>;
    const Leitor lerEventoMDFe = LerEvento<mdfe::TEventoMDFe>;
    const QString cteAssinado = CTe();
    const QString eventoCTe = EventoCTe();
    const QString eventoMDFe = EventoMDFe();
    // The wrapped cases drop the namespace declaration from the inner root because the new outer
    // root declares the same one. The signed element still inherits that namespace, so its
    // canonical form, and with it the digest, does not change.
    const Documento documentos[] = {
        {"CTe", "infCte", nsCTe, cteAssinado, lerCTe},
        {"cteProc", "infCte", nsCTe,
         "<cteProc xmlns=\"" + nsCTe + "\" versao=\"4.00\">" +
             QString(cteAssinado).remove(" xmlns=\"" + nsCTe + "\"") +
             "<protCTe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><chCTe>" + ChaveCTe() +
             "</chCTe><nProt>135260000012345</nProt><cStat>100</cStat></infProt></protCTe>"
             "</cteProc>",
         lerCTe},
        {"MDFe", "infMDFe", nsMDFe, MDFe(), lerMDFe},
        {"eventoCTe", "infEvento", nsCTe, eventoCTe, lerEventoCTe},
        {"procEventoCTe", "infEvento", nsCTe,
         "<procEventoCTe xmlns=\"" + nsCTe + "\" versao=\"4.00\">" +
             QString(eventoCTe).remove(" xmlns=\"" + nsCTe + "\"") + "</procEventoCTe>",
         lerEventoCTe},
        {"eventoMDFe", "infEvento", nsMDFe, eventoMDFe, lerEventoMDFe},
    };
    for (const Documento& d : documentos) {
        SCOPED_TRACE(d.nome);
        QString msg;
        ASSERT_TRUE(Ssl().VerificarAssinatura(d.texto, msg, d.inf)) << msg.toStdString();
        const QString idAssinado = IdDe(Inf(d));
        QString id;
        ASSERT_EQ(d.ler(d.texto, id), QString());
        ASSERT_EQ(id, idAssinado);
        for (const Adulteracao& a : kAdulteracoes) {
            SCOPED_TRACE(a.nome);
            const QString adulterado = a.fazer(d);
            // Catches a reshaping whose text search matched nothing, which would otherwise put the
            // intact document through the checks below.
            ASSERT_NE(adulterado, d.texto);
            EXPECT_FALSE(Ssl().VerificarAssinatura(adulterado, msg, d.inf));
            if (a.recusa) {
                EXPECT_TRUE(msg.contains(QString::fromUtf8(a.recusa))) << msg.toStdString();
            }
            // Leaving out the element's name must not open a way through. This call receives the
            // same `msg`, so the text of the first refusal is checked before it.
            EXPECT_FALSE(Ssl().VerificarAssinatura(adulterado, msg));
            QString lido;
            const QString recusa = d.ler(adulterado, lido);
            // The readers do not compare digests: a changed value in an intact structure is read
            // without complaint, and only the signature check refuses it.
            if (!a.recusa) {
                EXPECT_EQ(recusa, QString());
                continue;
            }
            // Refused with the reason, or (an event under a root that is none of the layout's)
            // nothing read at all.
            if (recusa.isEmpty()) {
                EXPECT_TRUE(lido.isEmpty()) << lido.toStdString();
            } else {
                EXPECT_TRUE(recusa.contains(QString::fromUtf8(a.recusa))) << recusa.toStdString();
            }
            // Whatever the outcome, the forged Id must not come out of the reader. For the copy
            // with the same Id this comparison says nothing, and the refusal checked above carries
            // the case.
            EXPECT_NE(lido, IdDe(Falso(d, false)));
        }
    }
}

// ---- texts beyond the schema ----

// A name over the schema's maximum, 61 characters or 50 MB, is refused by the CT-e list and the
// MDF-e reader naming the element, before anything is read; invalid UTF-8 in a CT-e or an MDF-e
// file (the bytes as they come) is refused naming its element too.
TEST_F(DocumentoAssinadoTransporte, TextsBeyondTheSchemaAreRefusedNamingTheElement) {
    const QString cteXml = SemDeclaracao(XmlCTe());
    const QString mdfeXml = SemDeclaracao(XmlMDFe());
    // Both values are written as qsizetype because a braced list in a range-for needs one common
    // type. The larger is 50 * 1024 * 1024 = 52,428,800 characters.
    for (const qsizetype tamanho : {qsizetype(61), qsizetype(50) * 1024 * 1024}) {
        SCOPED_TRACE(tamanho);
        const QString nome = "<xNome>" + QString(tamanho, QLatin1Char('A')) + "</xNome>";
        cte::TFxCTe componente;
        const QString recusaCTe = Tentar([&] {
            componente.Conhecimentos().LoadFromString(
                QString(cteXml).replace("<xNome>TRANSPORTADORA TESTE LTDA</xNome>", nome));
        });
        EXPECT_EQ(recusaCTe, QStringLiteral("Texto de <CTe/infCte/emit/xNome> com %1 caracteres; o "
                                            "leiaute admite no máximo 60")
                                 .arg(tamanho));
        // A refused document must not leave a half-read entry in the list.
        EXPECT_EQ(componente.Conhecimentos().Count(), 0);
        // The same from a file: refused from its bytes, before they are decoded.
        QTemporaryDir pasta;
        const QString arquivoLongo = pasta.filePath("cte.xml");
        dfe::testing::FabricaCertificados::Gravar(
            arquivoLongo,
            QString(cteXml).replace("<xNome>TRANSPORTADORA TESTE LTDA</xNome>", nome).toUtf8());
        EXPECT_EQ(Tentar([&] { componente.Conhecimentos().LoadFromFile(arquivoLongo); }),
                  recusaCTe);
        EXPECT_EQ(componente.Conhecimentos().Count(), 0);
        const QString manifesto =
            QString(mdfeXml).replace("<xNome>TRANSPORTES TESTE LTDA</xNome>", nome);
        const QString recusaMDFe = QStringLiteral(
                                       "Texto de <MDFe/infMDFe/emit/xNome> com %1 caracteres; o "
                                       "leiaute admite no máximo 60")
                                       .arg(tamanho);
        mdfe::TMDFe lido;
        mdfe::TMDFeXmlReader r(&lido);
        r.SetArquivo(manifesto);
        EXPECT_EQ(Tentar([&] { r.LerXml(); }), recusaMDFe);
        // The MDF-e list names the element too, before its cap on the size of a text.
        mdfe::TFxMDFe manifestos;
        EXPECT_EQ(Tentar([&] { manifestos.Manifestos().LoadFromString(manifesto); }), recusaMDFe);
        EXPECT_EQ(manifestos.Manifestos().Count(), 0);
    }
    // At the maximum both read.
    const QString sessenta = "<xNome>" + QString(60, QChar(0xC7)) + "</xNome>";
    // The character 0xC7 takes two bytes in UTF-8, so this name has 60 characters but 120 bytes.
    // That it reads shows that the limit counts characters, not bytes.
    cte::TFxCTe componente;
    EXPECT_TRUE(componente.Conhecimentos().LoadFromString(
        QString(cteXml).replace("<xNome>TRANSPORTADORA TESTE LTDA</xNome>", sessenta)));
    mdfe::TMDFe lido;
    mdfe::TMDFeXmlReader r(&lido);
    r.SetArquivo(QString(mdfeXml).replace("<xNome>TRANSPORTES TESTE LTDA</xNome>", sessenta));
    EXPECT_EQ(Tentar([&] { r.LerXml(); }), QString());

    QTemporaryDir dir;
    const QString arquivo = dir.filePath("cte.xml");
    QByteArray bytes = cteXml.toUtf8();
    // 0xC3 opens a two-byte sequence and must be followed by a byte from 0x80 to 0xBF; 0x28 is an
    // opening parenthesis, so the pair is invalid. The change is made on the bytes because
    // decoding to a QString would already have replaced the bad sequence.
    bytes.replace("<xNome>TRANSPORTADORA TESTE LTDA</xNome>",
                  "<xNome>TRANSPORTADORA \xC3\x28</xNome>");
    dfe::testing::FabricaCertificados::Gravar(arquivo, bytes);
    const QString utf8 = Tentar([&] { componente.Conhecimentos().LoadFromFile(arquivo); });
    EXPECT_TRUE(utf8.startsWith("Texto UTF-8 inválido no elemento <xNome>")) << utf8.toStdString();
    // The same bytes read as 8-bit text behind a byte-order mark, as a text box may hand them.
    cte::TFxCTe outro;
    // fromLatin1 turns each byte into the character of the same value, so the mark and the invalid
    // pair both survive in the QString, where fromUtf8 would have lost the pair.
    const QString oitoBits = Tentar(
        [&] { outro.Conhecimentos().LoadFromString(QString::fromLatin1("\xEF\xBB\xBF" + bytes)); });
    EXPECT_TRUE(oitoBits.startsWith("Texto UTF-8 inválido no elemento <xNome>"))
        << oitoBits.toStdString();
    // Counted on a new component, since the first one still holds the document with the
    // 60-character name.
    EXPECT_EQ(outro.Conhecimentos().Count(), 0);
    const QString arquivoMDFe = dir.filePath("mdfe.xml");
    QByteArray bytesMDFe = mdfeXml.toUtf8();
    // Replacing a text that is not there does nothing and gives no sign, so the sample's name is
    // confirmed before it is swapped.
    ASSERT_TRUE(bytesMDFe.contains("<xNome>TRANSPORTES TESTE LTDA</xNome>"));
    bytesMDFe.replace("<xNome>TRANSPORTES TESTE LTDA</xNome>",
                      "<xNome>TRANSPORTES \xC3\x28</xNome>");
    dfe::testing::FabricaCertificados::Gravar(arquivoMDFe, bytesMDFe);
    mdfe::TFxMDFe manifestos;
    const QString utf8MDFe = Tentar([&] { manifestos.Manifestos().LoadFromFile(arquivoMDFe); });
    EXPECT_TRUE(utf8MDFe.startsWith("Texto UTF-8 inválido no elemento <xNome>"))
        << utf8MDFe.toStdString();
    EXPECT_EQ(manifestos.Manifestos().Count(), 0);
    // The same file again through a stream, so that path is held to the same refusal as the file
    // and string ones.
    QFile fluxo(arquivoMDFe);
    ASSERT_TRUE(fluxo.open(QIODevice::ReadOnly));
    EXPECT_TRUE(Tentar([&] {
                    manifestos.Manifestos().LoadFromStream(fluxo);
                }).startsWith("Texto UTF-8 inválido no elemento <xNome>"));
    EXPECT_EQ(manifestos.Manifestos().Count(), 0);
}

// ---- documents from outside ----

// The test authority every office here trusts, and the signers of the cases.
dfe::testing::FabricaCertificados& Confiavel() {
    // One authority for the whole run: its folder is the one added as trusted below, so
    // certificates generated here have a chain to it.
    static dfe::testing::FabricaCertificados f;
    return f;
}

// The libraries and the trust in the test authority.
void Confiar(dfe::TDFeSSL& s) {
    teste::BibliotecasAssinatura(s);
    s.Confianca().SetPastaAdicional(Confiavel().Pasta());
}

// Adds the trusted folder to a signer, so the same object can also judge documents from others, as
// the MDF-e reading does with it.
std::unique_ptr<dfe::TDFeSSL> Assinante(const QByteArray& pfx) {
    auto s = Certificado(pfx);
    s->Confianca().SetPastaAdicional(Confiavel().Pasta());
    return s;
}

struct Signatario {
    const char* nome;
    QByteArray pfx;
    const char* recusa;  // part of the refusal; null: accepted
};

std::vector<Signatario> Signatarios() {
    // A second authority whose folder is added to nobody's trust, so its certificates are well
    // formed but lead nowhere.
    static dfe::testing::FabricaCertificados desconhecida;
    // Each refused case has one thing out of place: the company in the common name, the chain, the
    // end of the validity or the authority. All the requests start at -3650, so the start date is
    // not what separates them.
    dfe::testing::PedidoCertificado outraEmpresa;
    outraEmpresa.commonName = "OUTRA EMPRESA LTDA:99888777000100";
    outraEmpresa.inicioDias = -3650;
    dfe::testing::PedidoCertificado proprio;
    proprio.inicioDias = -3650;
    dfe::testing::PedidoCertificado vencido;
    vencido.inicioDias = -3650;
    vencido.fimDias = -400;
    return {
        {"the issuer's own", Confiavel().Gerar(proprio, "1234").pfx, nullptr},
        {"another company's", Confiavel().Gerar(outraEmpresa, "1234").pfx,
         "não pertence ao emitente"},
        {"self-signed", Confiavel().GerarAutoassinado(proprio, "1234").pfx,
         "não tem cadeia até uma autoridade confiável"},
        {"expired before emission", Confiavel().Gerar(vencido, "1234").pfx,
         "fora da validade na data do documento"},
        {"of an authority outside the trust folder", desconhecida.Gerar(proprio, "1234").pfx,
         "não tem cadeia até uma autoridade confiável"},
    };
}

// The same CT-e and MDF-e are signed by each signer in turn, and both libraries must reach the
// same verdict, with the same refusal text.
TEST_F(DocumentoAssinadoTransporte, TheCTeListAndTheMDFeReaderTrustOnlyTheIssuersChain) {
    const QString cteXml = SemDeclaracao(XmlCTe());
    const QString mdfeXml = SemDeclaracao(XmlMDFe());

    cte::TFxCTe componente;
    Confiar(componente.SSL());
    // The reading side has a certificate of its own, generated apart from the signers', so
    // accepting a document does not depend on having signed it.
    const auto leitor = Assinante(Confiavel().Gerar({}, "1234").pfx);
    for (const Signatario& s : Signatarios()) {
        SCOPED_TRACE(s.nome);
        const auto assinante = Assinante(s.pfx);
        const QString cteAssinado = SemDeclaracao(
            assinante->Assinar(cteXml, QStringLiteral("CTe"), QStringLiteral("infCte")));
        // The checks run over the list, so it is emptied first; otherwise a document from an
        // earlier signer would take part in this case's result.
        componente.Conhecimentos().Clear();
        ASSERT_TRUE(componente.Conhecimentos().LoadFromString(cteAssinado));
        QString erros;
        const bool cteOk = componente.Conhecimentos().VerificarAssinaturaExterna(erros);
        // The signature itself is sound in every case.
        QString integra;
        EXPECT_TRUE(componente.Conhecimentos().VerificarAssinatura(integra))
            << integra.toStdString();

        const QString mdfeAssinado = SemDeclaracao(
            assinante->Assinar(mdfeXml, QStringLiteral("MDFe"), QStringLiteral("infMDFe")));
        mdfe::TMDFe lido;
        QString erroMDFe;
        const bool mdfeOk = mdfe::LerMDFeExterno(*leitor, mdfeAssinado, lido, erroMDFe);
        if (!s.recusa) {
            EXPECT_TRUE(cteOk) << erros.toStdString();
            EXPECT_TRUE(mdfeOk) << erroMDFe.toStdString();
            continue;
        }
        EXPECT_FALSE(cteOk);
        EXPECT_TRUE(erros.contains(QString::fromUtf8(s.recusa))) << erros.toStdString();
        EXPECT_FALSE(mdfeOk);
        EXPECT_TRUE(erroMDFe.contains(QString::fromUtf8(s.recusa))) << erroMDFe.toStdString();
    }
}

// A cteProc whose protocol the authority never gave this document (another digest) is not
// taken as its protocol; the document's own one is.
TEST_F(DocumentoAssinadoTransporte, AMadeUpProtocolIsNotTheDocumentsProtocol) {
    dfe::testing::PedidoCertificado proprio;
    proprio.inicioDias = -3650;
    const auto assinante = Assinante(Confiavel().Gerar(proprio, "1234").pfx);
    const QString ns = QStringLiteral("http://www.portalfiscal.inf.br/cte");
    const QString assinado = SemDeclaracao(
        assinante->Assinar(XmlCTe(), QStringLiteral("CTe"), QStringLiteral("infCte")));
    // Entre keeps both tags, so the 13 characters of the opening tag and the 14 of the closing one
    // are cut off, leaving the bare digest.
    const QString digest = Entre(assinado, "<DigestValue>", "</DigestValue>").mid(13).chopped(14);
    // The first Id in the text is that of infCte, which is "CTe" followed by the key; dropping
    // three characters leaves the key.
    const QString chave = IdDe(assinado).mid(3);
    // Only the digest varies between the two documents built here. The key matches the signed CT-e
    // in both, so the digest alone decides whether the protocol belongs to it.
    const auto proc = [&](const QString& digVal) {
        return "<cteProc xmlns=\"" + ns + "\" versao=\"4.00\">" +
               QString(assinado).remove(" xmlns=\"" + ns + "\"") +
               "<protCTe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP</verAplic><chCTe>" +
               chave + "</chCTe><dhRecbto>2026-03-02T10:31:05-03:00</dhRecbto><nProt>" +
               "135260000012345</nProt><digVal>" + digVal +
               "</digVal><cStat>100</cStat><xMotivo>Autorizado o uso do CT-e</xMotivo></infProt>"
               "</protCTe></cteProc>";
    };
    cte::TFxCTe componente;
    Confiar(componente.SSL());
    QString erros;
    ASSERT_TRUE(componente.Conhecimentos().LoadFromString(proc(digest)));
    EXPECT_TRUE(componente.Conhecimentos().VerificarAssinaturaExterna(erros))
        << erros.toStdString();
    componente.Conhecimentos().Clear();
    // Loading accepts the wrong digest; the refusal comes only from the external check that
    // follows.
    ASSERT_TRUE(componente.Conhecimentos().LoadFromString(proc(QStringLiteral("AbCd="))));
    EXPECT_FALSE(componente.Conhecimentos().VerificarAssinaturaExterna(erros));
    EXPECT_TRUE(erros.contains(QString::fromUtf8("O protocolo do XML não pertence a este CT-e")))
        << erros.toStdString();
}

}  // namespace
}  // namespace transport
