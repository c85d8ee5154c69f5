/*
 * Runs a component's list of notes through lookup, XML and INI reading, batch splitting, saving,
 * file naming, printing and mailing. Every test gets a new fixture with its own temporary folder
 * and component, and adds entries through Nota or the load calls. Positions in the list carry
 * meaning: lookups by number reorder it, while loads append in call order, so the expected indexes
 * follow from the calls made before them. Several failing calls are checked both for the exception
 * or false result and for the state they leave, such as the entry count, the files on disk or the
 * component status.
 */
#include "nfse/library/component/core/notas_fiscais.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "nfse/library/component/core/fx_nfsex.h"
#include "nfse/library/component/core/testing/provedor_gravador.h"
#include "platform/base/erro.h"
#include "platform/base/text_encoding.h"
#include "platform/net/smtp_mailer.h"
#include "platform/net/testing/smtp_sink.h"

namespace nfse::library {
namespace {

using teste::ImpressoraGravadora;
using teste::RegistroGravador;

// Shared setup for the tests. GoogleTest builds a new object for each test, so entries, settings
// and files never pass from one test to another.
class ListaNFSe : public ::testing::Test {
protected:
    void SetUp() override {
        // Pins the time zone of the process, so that results do not depend on the machine's own
        // zone.
        qputenv("TZ", "America/Sao_Paulo");
        // A fatal check, since the save path set below and the files the tests write need this
        // folder.
        ASSERT_TRUE(dir.isValid());
        c.SetProvedor(TnfseProvedor::proPadraoNacional, TVersaoNFSe::ve101, false);
        c.Configuracoes().Arquivos().SetPathSalvar(dir.path());
    }
    TNotasFiscais& lista() { return c.NotasFiscais(); }
    // Appends an entry and returns a reference to it, so a test can fill in more fields. Without a
    // second argument the note number stays empty, as for an RPS that has no note yet.
    TNotaFiscal& Nota(const QString& rps, const QString& numero = QString()) {
        TNotaFiscal& n = lista().New();
        n.NFSe().IdentificacaoRps.Numero = rps;
        n.NFSe().Numero = numero;
        return n;
    }
    // Writes the bytes unchanged, which lets a test choose the encoding and the byte-order mark.
    // The file is flushed and closed when f goes out of scope, before the caller reads the
    // returned path.
    QString Escrever(const QString& nome, const QByteArray& bytes) {
        const QString caminho = dir.filePath(nome);
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return caminho;
    }

    // Declaration order matters: members are destroyed in reverse, so the component goes first,
    // while the registration and the folder still exist.
    QTemporaryDir dir;
    RegistroGravador registro;
    TFxNFSeX c;
};

// The lookup sorts as a side effect, so the indexes checked here hold only after the call.
TEST_F(ListaNFSe, FindByRpsSortsByNumberAndFindsTheFirstEqual) {
    Nota("10");
    Nota("9");
    Nota("abc");
    // The order is numeric: "abc" counts as 0, then 9, then 10. A text sort would put "10" before
    // "9" and leave "9" at index 2 or 1 by its neighbours, not by its value.
    TNotaFiscal* achada = lista().FindByRps("9");
    ASSERT_NE(achada, nullptr);
    EXPECT_EQ(&lista().Items(1), achada);
    EXPECT_EQ(lista().Items(0).NFSe().IdentificacaoRps.Numero, "abc");
    EXPECT_EQ(lista().Items(2).NFSe().IdentificacaoRps.Numero, "10");
    // A number that no entry has gives null, not the nearest entry.
    EXPECT_EQ(lista().FindByRps("11"), nullptr);
    EXPECT_EQ(lista().FindByRps("0"), &lista().Items(0));  // non-numeric counts as 0

    // Equal numbers: the first one after sorting.
    TNotaFiscal& segunda9 = Nota("9");
    // Marks the later of the two entries numbered 9, so an empty NomeArq below proves that the
    // earlier one was returned.
    segunda9.NomeArq = "segunda";
    TNotaFiscal* primeira = lista().FindByRps("9");
    ASSERT_NE(primeira, nullptr);
    EXPECT_TRUE(primeira->NomeArq.isEmpty());

    // 64-bit numbers: a 13-digit RPS number and one 2^32 above it differ.
    lista().Clear();
    // The two numbers are 1234567890123 and 1238862857419. Their low 32 bits are the same, so a
    // comparison cut to 32 bits would treat them as equal.
    Nota("1234567890123");
    Nota(QString::number(1234567890123LL + (1LL << 32)));
    ASSERT_NE(lista().FindByRps("1234567890123"), nullptr);
    EXPECT_EQ(lista().FindByRps("1234567890123")->NFSe().IdentificacaoRps.Numero, "1234567890123");
    // Long numbers must not fall back to 0 as non-numeric text does, or this lookup would find one
    // of them.
    EXPECT_EQ(lista().FindByRps("0"), nullptr);
    EXPECT_EQ(TNotasFiscais(c).FindByRps("1"), nullptr);  // empty list
}

// Each lookup by number needs its own order, so a sort left by one must not be reused by another.
TEST_F(ListaNFSe, FindByNFSeAfterFindByRpsAndByCnpjSerieRps) {
    Nota("1", "300");
    Nota("2", "100");
    Nota("3", "200");
    // Leaves the list in RPS order 1, 2, 3, where the note numbers run 300, 100, 200 and are not
    // sorted.
    ASSERT_NE(lista().FindByRps("3"), nullptr);
    TNotaFiscal* n = lista().FindByNFSe("100");
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->NFSe().IdentificacaoRps.Numero, "2");
    // The list is now in note order 100, 200, 300, which puts the match, RPS 2, at index 0.
    EXPECT_EQ(&lista().Items(0), n);

    TNotaFiscal& alvo = Nota("7");
    // Stored with 14 digits, while the lookup below passes "123": leading zeros must not prevent a
    // match.
    alvo.NFSe().Prestador.IdentificacaoPrestador.CpfCnpj = "00000000000123";
    alvo.NFSe().IdentificacaoRps.Serie = "1";
    TNotaFiscal* achada = lista().FindByCnpjCpfSerieRps("123", "1", "7");
    EXPECT_EQ(achada, &alvo);
    // The same taxpayer and RPS number with another series is no match; the three keys must agree
    // together.
    EXPECT_EQ(lista().FindByCnpjCpfSerieRps("123", "2", "7"), nullptr);
}

// Setting the text does two things: it fills the model and keeps the source text, which the checks
// look at separately.
TEST_F(ListaNFSe, XmlNfseReadsAndKeepsTheTextGiven) {
    TNotaFiscal& n = lista().New();
    EXPECT_TRUE(n.XmlNfse().isEmpty());
    // The space between the two elements is deliberate: it shows that the kept text is not rebuilt
    // from the model.
    const QString xml = "<CompNfse><Numero>55</Numero> <Item>a</Item></CompNfse>";
    n.SetXmlNfse(xml);
    EXPECT_EQ(n.NFSe().Numero, "55");
    // Text without an XML declaration gets one in front; the rest stays as it was.
    EXPECT_EQ(n.XmlNfse(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + xml);
    const QString comDeclaracao = "<?xml version=\"1.0\" encoding=\"utf-8\"?>" + xml;
    n.SetXmlNfse(comDeclaracao);
    EXPECT_EQ(n.XmlNfse(), comDeclaracao);  // kept as given, not the reader's form
    // Read twice into one entry: the same model, nothing appended twice.
    EXPECT_EQ(n.NFSe().OutrasInformacoes, "a;");
    // The kind the reader reports chooses the text kept.
    TNotaFiscal& r = lista().New();
    // An RPS lands in XmlRps without an added declaration, and the note's text stays empty.
    r.LerXML("<Rps><NumeroRps>3</NumeroRps></Rps>");
    EXPECT_EQ(r.XmlRps, "<Rps><NumeroRps>3</NumeroRps></Rps>");
    EXPECT_TRUE(r.XmlNfse().isEmpty());
    // The third kind has its own field, so reading it into the same entry goes to XmlEspelho.
    r.LerXML("<Espelho/>");
    EXPECT_EQ(r.XmlEspelho, "<Espelho/>");
}

// Six loads succeed and append entries 0 to 5. The count is checked after failed loads to show
// that they left no half-filled entry.
TEST_F(ListaNFSe, LoadingFromStringsFilesAndStreams) {
    // A byte-order mark is dropped; a failing read leaves no entry.
    EXPECT_TRUE(
        lista().LoadFromString(QChar(0xFEFF) + QString("<Nfse><Numero>1</Numero></Nfse>"), false));
    EXPECT_EQ(lista().Items(0).NFSe().Numero, "1");
    // The entry count stays at 1, so the exception did not leave a new entry behind.
    EXPECT_THROW(lista().LoadFromString("<Falha/>", false), EFxNFSeException);
    EXPECT_EQ(lista().Count(), 1);

    // A Windows-1252 file is decoded by its declaration; a UTF-8 file with a BOM as UTF-8.
    const QString latin =
        Escrever("123-rps.xml",
                 "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><Rps><NumeroRps>123"
                 "</NumeroRps><Item>S\xE3o Paulo</Item></Rps>");
    ASSERT_TRUE(lista().LoadFromFile(latin, false));
    // The document kind picks the field for the path: an RPS file sets NomeArqRps, a note file
    // sets NomeArq.
    EXPECT_EQ(lista().Items(1).NomeArqRps, latin);
    EXPECT_TRUE(lista().Items(1).NomeArq.isEmpty());
    // The byte E3 is "ã" in the declared encoding; read as UTF-8 it would be invalid.
    EXPECT_EQ(lista().Items(1).NFSe().OutrasInformacoes, "São Paulo;");
    const QString utf8 = Escrever("nota.xml", "\xEF\xBB\xBF<Nfse><Item>Jo\xC3\xA3o</Item></Nfse>");
    // With true as the second argument the load also generates the RPS text, which the XmlRps
    // check confirms.
    ASSERT_TRUE(lista().LoadFromFile(utf8, true));
    EXPECT_EQ(lista().Items(2).NomeArq, utf8);
    EXPECT_EQ(lista().Items(2).NFSe().OutrasInformacoes, "João;");
    EXPECT_FALSE(lista().Items(2).XmlRps.isEmpty());  // generated

    const QString faltando = dir.filePath("nao.xml");
    try {
        lista().LoadFromFile(faltando);
        FAIL();
    } catch (const platform::base::EErro& e) {
        // The message names the full path asked for, so the caller can show it unchanged.
        EXPECT_EQ(e.Mensagem(), "Arquivo: " + faltando + " não encontrado.");
    }
    EXPECT_EQ(lista().Count(), 3);

    QByteArray bytes("<Nfse><Numero>9</Numero></Nfse>");
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    // Position 10 is inside the "<Numero>" tag: "<Nfse>" takes 6 bytes and "<Num" 4 more. The
    // number is still read, so the load starts from the beginning of the stream and not from its
    // current position.
    buffer.seek(10);
    ASSERT_TRUE(lista().LoadFromStream(buffer, false));
    EXPECT_EQ(lista().Items(3).NFSe().Numero, "9");

    ASSERT_TRUE(lista().LoadFromIni("[Rps]\nNumero=44"));
    EXPECT_EQ(lista().Items(4).NFSe().Numero, "44");
    // Text with no key and value raises, and the count below stays at 5.
    EXPECT_THROW(lista().LoadFromIni("sem igual"), EFxNFSeException);
    EXPECT_EQ(lista().Count(), 5);

    const QString lote = Escrever("lote.xml", "\xEF\xBB\xBF<CompNfse><Id>NFS0042</Id></CompNfse>");
    ASSERT_TRUE(lista().LoadFromLoteNfse(lote));
    // The file name comes from the document's Id without its "NFS" prefix, not from the name of
    // the batch file: NFS0042 gives 0042-nfse.xml.
    EXPECT_EQ(lista().Items(5).NomeArq, "0042-nfse.xml");
}

TEST_F(ListaNFSe, SplittingABatchOfDocuments) {
    // Each row gives a batch text, the documents expected from it and the result. In the nested
    // row, cutting at "</Nfse>" first would lose the outer "</CompNfse>". In the last row the
    // wrapper and the ns2 prefix both disappear from the document.
    const struct {
        const char* nome;
        QString texto;
        QStringList documentos;
        bool resultado;
    } casos[] = {
        {"two CompNfse with a line break",
         "<CompNfse><Numero>1</Numero></CompNfse>\r\n<CompNfse><Numero>2</Numero></CompNfse>",
         {"<CompNfse><Numero>1</Numero></CompNfse>", "<CompNfse><Numero>2</Numero></CompNfse>"},
         true},
        {"CompNfse comes before Nfse in the list",
         "<CompNfse><Nfse><Numero>1</Numero></Nfse></CompNfse>",
         {"<CompNfse><Nfse><Numero>1</Numero></Nfse></CompNfse>"},
         true},
        {"no known end tag", "<Outro><Numero>1</Numero></Outro>", {}, false},
        {"text before the first start tag and namespaces tidied",
         "<Lista xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"> <ns2:Nfse>"
         "<Numero>3</Numero></ns2:Nfse></Lista>",
         {"<Nfse><Numero>3</Numero></Nfse>"},
         true},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Loads append, so without this the documents of the previous row would be counted again.
        lista().Clear();
        EXPECT_EQ(lista().LoadFromLoteNfseString(caso.texto), caso.resultado);
        // Fatal on a mismatch, because the loop below uses the list index on the expected
        // documents.
        ASSERT_EQ(lista().Count(), caso.documentos.size());
        for (int i = 0; i < lista().Count(); ++i)
            EXPECT_EQ(lista().Items(i).XmlNfse(),
                      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + caso.documentos[i]);
    }
}

TEST_F(ListaNFSe, SavingNamesAndTheStopAfterAFailedSave) {
    for (const char* numero : {"1", "2", "3"}) {
        TNotaFiscal& n = Nota(numero, numero);
        // Stores the text directly, so the save has a note to write without one being generated or
        // read first.
        n.GuardarXmlNfse(QString("<Nfse><Numero>%1</Numero></Nfse>").arg(numero));
    }
    // This folder does not exist yet, so the files found below also show that saving creates it.
    // The final slash marks the path as a folder.
    const QString pasta = dir.filePath("notas") + "/";
    ASSERT_TRUE(lista().GravarXML(pasta));
    for (const char* nome : {"1-nfse.xml", "2-nfse.xml", "3-nfse.xml"})
        EXPECT_TRUE(QFile::exists(pasta + nome)) << nome;

    // A name without an extension gets ".xml", and NomeArq keeps the name without its folder.
    ASSERT_TRUE(lista().Items(0).GravarXML("nota", dir.path(), TtpXML::txmlNFSe));
    EXPECT_EQ(lista().Items(0).NomeArq, "nota.xml");
    EXPECT_TRUE(QFile::exists(dir.filePath("nota.xml")));

    // A failed save the log handles: false, and the entries after it are not saved.
    QStringList log;
    c.OnGerarLog = [&](const QString& linha, bool& tratado) {
        log << linha;
        // Marking the error as handled makes the save return false instead of raising.
        tratado = true;
    };
    const QString bloqueio = dir.filePath("bloqueio");
    // A plain file stands where a folder is needed, so "bloqueio/sub/" cannot be created and the
    // first save fails.
    Escrever("bloqueio", "arquivo, não pasta");
    // Emptied first, so that a name found there afterwards could come only from the failed run.
    lista().Items(2).NomeArq.clear();
    EXPECT_FALSE(lista().GravarXML(bloqueio + "/sub/"));
    EXPECT_EQ(log.size(), 1);
    EXPECT_TRUE(lista().Items(2).NomeArq.isEmpty());  // never reached

    // The RPS: its full name, in the given folder.
    ASSERT_TRUE(lista().Items(1).GravarXML(QString(), dir.path(), TtpXML::txmlRPS));
    EXPECT_EQ(lista().Items(1).NomeArqRps, dir.path() + "/2-rps.xml");
    QFile rps(lista().Items(1).NomeArqRps);
    ASSERT_TRUE(rps.open(QIODevice::ReadOnly));
    EXPECT_TRUE(rps.readAll().contains("<Rps Id=\"\"><Numero>2</Numero></Rps>"));
}

// The computed path comes from the settings unless the caller gives a name and folder. Computing
// it must not change the entry.
TEST_F(ListaNFSe, CalcularNomeArquivoCompleto) {
    TNotaFiscal& n = Nota("123");
    c.Configuracoes().Arquivos().PathRPS = dir.filePath("rps");
    const QString nome = n.CalcularNomeArquivoCompleto();
    // Start and end are checked separately, so folders added between the configured path and the
    // file name do not matter.
    EXPECT_TRUE(nome.endsWith("/123-rps.xml")) << nome.toStdString();
    EXPECT_TRUE(nome.startsWith(dir.filePath("rps"))) << nome.toStdString();
    // A name and folder given by the caller win over the settings, and spaces around the folder
    // are trimmed.
    EXPECT_EQ(n.CalcularNomeArquivoCompleto("x.xml", " /tmp/y "), "/tmp/y/x.xml");
    EXPECT_TRUE(n.NomeArqRps.isEmpty());

    // Without an RPS number there is nothing to build a name from, so the call raises instead of
    // returning a bare suffix.
    TNotaFiscal& vazia = Nota("");
    try {
        vazia.CalcularNomeArquivoCompleto();
        FAIL();
    } catch (const EFxNFSeException& e) {
        EXPECT_EQ(e.Mensagem(), "ID Inválido. Impossível Salvar XML");
    }
}

TEST_F(ListaNFSe, PrintingThroughThePrinter) {
    Nota("1");
    // Printing with no printer attached raises, for the whole list and for one entry.
    try {
        lista().Imprimir();
        FAIL();
    } catch (const EFxNFSeException& e) {
        EXPECT_EQ(e.Mensagem(), "Componente DANFSE não associado.");
    }
    EXPECT_THROW(lista().Items(0).Imprimir(), EFxNFSeException);
    ImpressoraGravadora impressora;
    c.SetDANFSE(&impressora);
    // Attaching works both ways: the component knows its printer, and the printer gets a pointer
    // back to the component.
    EXPECT_EQ(impressora.FxNFSe(), &c);
    // Changed after the printer was attached, so the Producao check shows that the environment is
    // passed on later than the attachment.
    c.Configuracoes().WebServices().Ambiente = dfe::TFxTipoAmbiente::taHomologacao;
    lista().Imprimir();
    lista().Items(0).Imprimir();
    // The list prints once for all its entries, while a single entry prints itself alone.
    EXPECT_EQ(impressora.Impressos, (QStringList{"todas", "rps1"}));
    EXPECT_EQ(impressora.Producao, TnfseSimNao::snNao);
    EXPECT_EQ(impressora.Provedor, TnfseProvedor::proPadraoNacional);
    // Old content shows that the PDF replaces the buffer instead of being appended to it.
    QByteArray pdf("antigo");
    lista().Items(0).ImprimirPDF(pdf);
    EXPECT_EQ(pdf, "%PDF-1.4");

    // The printer base raises its operations' names.
    TFxNFSeXDANFSeClass base;
    try {
        base.ImprimirDANFSe();
        FAIL();
    } catch (const platform::base::EErro& e) {
        EXPECT_EQ(e.Mensagem(), "ImprimirDANFSe");
    }
}

TEST_F(ListaNFSe, GerarIniAndGravarStream) {
    // An empty list gives empty text, not a section without keys.
    EXPECT_TRUE(lista().GerarIni().isEmpty());
    TNotaFiscal& n = Nota("5", "50");
    EXPECT_EQ(lista().GerarIni(), "[Rps]\nNumero=50");
    // Leftover bytes must vanish: the stream is replaced, not extended.
    QByteArray stream("lixo");
    EXPECT_TRUE(n.GravarStream(stream));
    EXPECT_EQ(stream,
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Rps Id=\"\"><Numero>5</Numero>"
              "</Rps>");
    // Generating the RPS for the stream also leaves its warnings on the entry.
    EXPECT_EQ(n.Alertas(), "alerta 1");
}

TEST_F(ListaNFSe, MailToTheSinkRemovesThePdfUnlessKept) {
    TNotaFiscal& n = Nota("8");
    // The attachment is named after this ID without "NFS", giving 35503082-nfse.xml.
    n.NFSe().infNFSe.ID = "NFS35503082";
    // No mailer is set on the component yet, so sending raises.
    EXPECT_THROW(n.EnviarEmail("a@b.com", "NFS-e", {"texto"}, false), EFxNFSeException);

    platform::net::testing::SmtpSink sink({});
    platform::net::SmtpSettings s;
    s.port = sink.port();
    platform::net::SmtpMailer mail(s);
    mail.message().from = {"nfse@empresa.com.br", "Empresa"};
    c.MAIL = &mail;
    ImpressoraGravadora impressora;
    // The printer writes its PDF here, which lets the test look for the file after each send.
    impressora.PastaPDF = dir.path();
    c.SetDANFSE(&impressora);

    // The fourth argument asks for the PDF attachment and the last one says whether the file stays
    // on disk. Here it is attached and then deleted.
    n.EnviarEmail("cliente@exemplo.com.br", "Sua NFS-e", {"<p>Segue</p>"}, true, {}, {}, {}, false);
    ASSERT_EQ(sink.sessions().size(), 1);
    const QByteArray dados = sink.sessions()[0].data;
    EXPECT_TRUE(dados.contains("35503082-nfse.xml"));
    EXPECT_TRUE(dados.contains("rps8.pdf"));
    EXPECT_FALSE(QFile::exists(dir.filePath("rps8.pdf")));
    EXPECT_EQ(c.Status(), TStatusFxNFSe::stNFSeIdle);

    // Same send with the PDF kept, and with an empty body text, which is accepted.
    n.EnviarEmail("cliente@exemplo.com.br", "Sua NFS-e", {}, true, {}, {}, {}, true);
    EXPECT_TRUE(QFile::exists(dir.filePath("rps8.pdf")));

    // A failed send removes the PDF too and leaves the component idle.
    QFile::remove(dir.filePath("rps8.pdf"));
    platform::net::SmtpSettings fechado;
    fechado.port = 1;  // nothing listens
    platform::net::SmtpMailer semServidor(fechado);
    semServidor.message().from = {"nfse@empresa.com.br", "Empresa"};
    c.MAIL = &semServidor;
    EXPECT_ANY_THROW(n.EnviarEmail("cliente@exemplo.com.br", "x", {}, true, {}, {}, {}, false));
    EXPECT_FALSE(QFile::exists(dir.filePath("rps8.pdf")));
    EXPECT_EQ(c.Status(), TStatusFxNFSe::stNFSeIdle);
    // The component outlives the local mailers, so its pointer is cleared before they are
    // destroyed.
    c.MAIL = nullptr;
}

}  // namespace
}  // namespace nfse::library
