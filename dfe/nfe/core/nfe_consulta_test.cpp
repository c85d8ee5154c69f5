// The protocol query against a local HTTPS SOAP 1.2 fake: an authorised note brought up to
// date into nfeProc, a cancelled one under both AtualizarXMLCancelado settings, a denial, the
// key check; and the component's Cancelamento (query, then the cancellation event).

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>

#include "bo_caminhos.h"
#include "dfe/base/core/dfe_exception.h"
#include "dfe/http/core/dfe_http_curl.h"
#include "dfe/nfe/conversions/core/nfe_exception.h"
#include "dfe/nfe/core/fx_nfe.h"
#include "dfe/nfe/core/testing/notas_exemplo.h"
#include "dfe/nfe/core/testing/servico_fake.h"
#include "dfe/security/core/testing/certificados_teste.h"
#include "dfe/webservice/core/testing/soap_fake.h"
#include "platform/base/date_time.h"
#include "platform/fxutil/fuso_horario.h"
#include "platform/net/testing/test_pki.h"

namespace dfe::nfe {
namespace {

using testing::Pki;

// Default namespace declared on the root of each fake answer. The protNFe and procEventoNFe texts
// built below carry no xmlns of their own and inherit this one from the element around them.
const std::string kNs = "xmlns=\"http://www.portalfiscal.inf.br/nfe\"";

// Builds an authorisation protocol whose own status is fixed at 100 and whose number is fixed at
// 135260000000001. Tests tell it apart from the cancellation numbers ending in 777 or 778, so
// changing the number here breaks those comparisons. The digest is passed in so that the protocol
// can carry the DigestValue of the note signed in SetUp.
std::string Prot(const std::string& chave, const std::string& digest) {
    return "<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP_NFE_PL009_V4"
           "</verAplic><chNFe>" +
           chave +
           "</chNFe><dhRecbto>2026-03-02T12:01:00-03:00</dhRecbto><nProt>135260000000001"
           "</nProt><digVal>" +
           digest +
           "</digVal><cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo>"
           "</infProt></protNFe>";
}

// Wraps the answer around whatever resto holds. The cStat given here is the answer's own and does
// not depend on the one inside the protocol: a cancelled note is 101 outside with 100 still inside
// protNFe. Callers put the protocol first and the events after it, an order the retConsSitNFe
// schema check in the tests confirms.
std::string Sit(int cStat, const std::string& motivo, const std::string& chave,
                const std::string& resto) {
    return "<retConsSitNFe " + kNs +
           " versao=\"4.00\"><tpAmb>2</tpAmb><verAplic>SP_NFE_PL009_V4"
           "</verAplic><cStat>" +
           std::to_string(cStat) + "</cStat><xMotivo>" + motivo +
           "</xMotivo><cUF>35</cUF><dhRecbto>2026-03-10T10:00:00-03:00</dhRecbto><chNFe>" + chave +
           "</chNFe>" + resto + "</retConsSitNFe>";
}

// A processed event of the note as the authority returns it: the event signed with the test
// certificate and its result.
std::string EventoProcessado(TFxNFe& nfe, TFxTipoEvento tipo, const std::string& chave, int seq,
                             const std::string& nProt) {
    // The event is built through the library's own batch writer, so its Id and layout are the ones
    // the program itself would send. The batch wrapper is dropped afterwards and only the event is
    // kept.
    TEventoNFe lote;
    lote.Versao = "1.00";
    TInfEvento& ev = lote.Evento.New().InfEvento;
    ev.tpEvento = tipo;
    ev.chNFe = QString::fromStdString(chave);
    ev.CNPJ = "11222333000181";
    ev.tpAmb = TFxTipoAmbiente::taHomologacao;
    ev.dhEvento = platform::base::DateTimeToTDateTime(QDate(2026, 3, 10), QTime(9, 0));
    ev.nSeqEvento = seq;
    ev.detEvento.nProt = "135260000000001";
    // Both the justification and the correction text are filled whatever the type, which lets this
    // one builder serve cancellations and correction letters.
    ev.detEvento.xJust = "ERRO NA EMISSAO DA NOTA";
    ev.detEvento.xCorrecao = "CORRIGIR O ENDERECO DO DESTINATARIO";
    ev.detEvento.SetxCondUso("");
    lote.GerarXml();
    const QString x = lote.XmlEnvio;
    // Cuts the single event element out of the batch text. The 9 added to the end position is the
    // length of the closing evento tag, so the cut includes it. The batch must hold just one
    // event, as lastIndexOf would otherwise take in every one up to the last.
    const int ini = x.indexOf("<evento ");
    QString assinado =
        nfe.SSL().Assinar(x.mid(ini, x.lastIndexOf("</evento>") + 9 - ini), "evento", "infEvento");
    // An XML declaration is legal only at the very start of a document. The signed event is about
    // to be placed inside another element, so a declaration left by the signing would make the
    // answer malformed.
    assinado.remove(QRegularExpression("^<\\?xml[^>]*\\?>"));
    // The signed text is joined in as it is, since any change within infEvento would invalidate
    // the signature that xmlsec1 later checks on the extracted file. Only the result part is
    // written by hand, with the sequence and protocol number the caller chose.
    return "<procEventoNFe versao=\"1.00\">" + assinado.toStdString() +
           "<retEvento versao=\"1.00\"><infEvento><tpAmb>2</tpAmb><verAplic>SP_EVENTOS"
           "</verAplic><cOrgao>35</cOrgao><cStat>135</cStat><xMotivo>Evento registrado e "
           "vinculado a NF-e</xMotivo><chNFe>" +
           chave + "</chNFe><tpEvento>" +
           lote.Evento.Items(0).InfEvento.TipoEvento().toStdString() + "</tpEvento><nSeqEvento>" +
           std::to_string(seq) +
           "</nSeqEvento><dhRegEvento>2026-03-10T09:00:00-03:00</dhRegEvento><nProt>" + nProt +
           "</nProt></infEvento></retEvento></procEventoNFe>";
}

// Fixture with one signed note loaded in the component and the services pointed at the local fake.
// Tests queue an answer on srv_, call the component, then look at the web service object, the note
// and the files under dir_.
class Consulta : public testing::ServicoNFeFake {
protected:
    void SetUp() override {
        // The service list sends the São Paulo test environment to the fake, where %1 stands for
        // its base address. Each service gets its own path ending, which is how the cancellation
        // test tells an event request, arriving at /ws/eve, from a query.
        Preparar(
            QStringLiteral("[NFe_SP_H]\nNfeConsultaProtocolo_4.00=%1/sit\nRecepcaoEvento_4.00=%1/"
                           "eve\nNfeInutilizacao_4.00=%1/inu\n"));
        TConfiguracoesNFe& c = nfe_.Configuracoes();
        c.Arquivos().PathEvento = dir_.filePath("eventos");
        // General saving starts off, so a test that needs those files must turn it on itself, as
        // the voiding test does. Event saving is a separate switch, SalvarEvento.
        c.Geral().Salvar = false;
        NotaFiscal& n = nfe_.NotasFiscais().Add();
        testing::PreencherNFe(n.NFe());
        // Signing must come before the digest is read below, because DigestValue is a result of
        // the signature. Changing the note's data after this point would leave digest_ out of step
        // with it.
        n.Assinar();
        nota_ = &n;
        chave_ = n.NumID().toStdString();
        digest_ = n.NFe().signature.DigestValue.toStdString();
    }
    // The signature of a saved file accepted by xmlsec1, the element of that Id verified.
    ::testing::AssertionResult Xmlsec(const QString& arquivo, const char* elemento) {
        // A machine without xmlsec1 gets a failed test, not a skipped one, so the independent
        // signature check cannot go missing unnoticed.
        const QString exe = QStandardPaths::findExecutable("xmlsec1");
        if (exe.isEmpty())
            return ::testing::AssertionFailure() << "xmlsec1 not installed";
        QProcess x;
        // The signature refers to its element by Id, but without a DTD xmlsec1 does not know which
        // attribute is an identifier. The id-attr option names it for one element in the NF-e
        // namespace, so elemento must be the signed element, such as infEvento or infInut. The
        // test CA is given as the trust root for the signer's certificate.
        x.start(exe, {"--verify", "--id-attr:Id",
                      QStringLiteral("http://www.portalfiscal.inf.br/nfe:") + elemento,
                      "--trusted-pem", Pki().clientes.CaFile(), arquivo});
        x.waitForFinished(60000);
        if (x.exitCode() == 0)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << x.readAllStandardError().toStdString();
    }
    static QStringList Arquivos(const QString& pasta, const QString& filtro) {
        QStringList r;
        QDirIterator it(pasta, {filtro}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            r << it.next();
        // Directory iteration has no promised order. Sorting the full paths lets tests address
        // files by index, for instance 110110 before 110111 and, within one type, sequence 01
        // before 02.
        r.sort();
        return r;
    }
    // Returns the infNFe element with both its tags, 9 being the length of the closing one. This
    // is the part the signature covers, so comparing it before and after a query shows whether the
    // signed text was kept. The xml must contain the element.
    static QString InfNFe(const QString& xml) {
        const int i = xml.indexOf("<infNFe");
        return xml.mid(i, xml.indexOf("</infNFe>") + 9 - i);
    }

    // Points at the note held by the component's list, which owns it. The key and digest are
    // copied as strings, so tests can use them without going through the note.
    NotaFiscal* nota_ = nullptr;
    std::string chave_, digest_;
};

TEST_F(Consulta, AuthorisedNoteIsBroughtUpToDate) {
    const std::string resposta =
        Sit(100, "Autorizado o uso da NF-e", chave_, Prot(chave_, digest_));
    // The fake answer is itself checked against the official schema, so the test does not pass on
    // a reply that the real layout would not allow.
    EXPECT_TRUE(Valida(QString::fromStdString(resposta), "retConsSitNFe_v4.00.xsd"));
    srv_->ResponderEnvelope(resposta);
    ASSERT_TRUE(nfe_.Consultar());
    TNFeConsulta& c = nfe_.WebServices().Consulta();
    EXPECT_EQ(c.cStat, 100);
    EXPECT_EQ(c.Protocolo, "135260000000001");
    EXPECT_TRUE(nota_->Confirmada());
    EXPECT_TRUE(nota_->XMLOriginal().contains("<nfeProc"));
    EXPECT_TRUE(Valida(nota_->XMLOriginal(), "procNFe_v4.00.xsd"));
    const std::string corpo = srv_->Pedidos().at(0).body;
    // Takes the request element out of the SOAP body, 13 being the length of the closing
    // consSitNFe tag. The comparison that follows is exact, so a change in element order, spacing
    // or namespace placement shows up.
    const QString pedido = QString::fromStdString(corpo).mid(
        QString::fromStdString(corpo).indexOf("<consSitNFe"),
        QString::fromStdString(corpo).indexOf("</consSitNFe>") + 13 -
            QString::fromStdString(corpo).indexOf("<consSitNFe"));
    EXPECT_EQ(pedido,
              "<consSitNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
              "<tpAmb>2</tpAmb><xServ>CONSULTAR</xServ><chNFe>" +
                  nota_->NumID() + "</chNFe></consSitNFe>");
    EXPECT_TRUE(Valida(pedido, "consSitNFe_v4.00.xsd"));
}

TEST_F(Consulta, CancelledNoteUnderBothSettings) {
    // Copied before any query, as the reference for both settings. The note's XML is rebuilt twice
    // below and each result must still contain these same signed bytes.
    const QString assinado = InfNFe(nota_->XMLAssinado());
    const std::string resposta =
        Sit(101, "Cancelamento de NF-e homologado", chave_,
            Prot(chave_, digest_) + EventoProcessado(nfe_, TFxTipoEvento::teCancelamento, chave_, 1,
                                                     "135260000000777"));
    EXPECT_TRUE(Valida(QString::fromStdString(resposta), "retConsSitNFe_v4.00.xsd"));
    srv_->ResponderEnvelope(resposta);
    // Off: the authorisation protocol is applied, the status stays the answer's.
    ASSERT_TRUE(nfe_.Consultar());
    TNFeConsulta& c = nfe_.WebServices().Consulta();
    EXPECT_EQ(c.cStat, 101);
    // The query's Protocolo comes from the cancellation event, while the note keeps the
    // authorisation number, as checked next. The two are expected to differ while
    // AtualizarXMLCancelado is off.
    EXPECT_EQ(c.Protocolo, "135260000000777");
    EXPECT_EQ(nota_->NFe().procNFe.cStat, "101");
    EXPECT_EQ(nota_->NFe().procNFe.nProt, "135260000000001");
    EXPECT_TRUE(nota_->Cancelada());
    EXPECT_FALSE(nota_->Confirmada());
    EXPECT_TRUE(nota_->XMLOriginal().contains("<nfeProc"));
    EXPECT_EQ(InfNFe(nota_->XMLOriginal()), assinado);

    // On: the cancellation's protocol, the signed note's bytes kept.
    nfe_.Configuracoes().Geral().AtualizarXMLCancelado = true;
    // The fake gives the same answer again, so the setting is the only thing that differs between
    // the two queries. The variable c refers to the component's own query object and now shows
    // this second run.
    ASSERT_TRUE(nfe_.Consultar());
    EXPECT_EQ(nota_->NFe().procNFe.nProt, "135260000000777");
    EXPECT_EQ(nota_->NFe().procNFe.cStat, "101");
    EXPECT_EQ(nota_->NFe().procNFe.xMotivo, "Cancelamento de NF-e homologado");
    EXPECT_EQ(InfNFe(nota_->XMLOriginal()), assinado);
    QString msg;
    // The note is verified inside its nfeProc wrapper, which shows that swapping the protocol left
    // the signature intact.
    EXPECT_TRUE(nfe_.SSL().VerificarAssinatura(nota_->XMLOriginal(), msg, "infNFe"))
        << msg.toStdString();
}

TEST_F(Consulta, EventsGoIntoTheCombinedFileAndAreExtractedEachOnItsOwn) {
    TArquivosConfNFe& a = nfe_.Configuracoes().Arquivos();
    a.SalvarEvento = true;
    // The protocol as the authority wrote it (single quotes, a line break) reaches the nfeProc
    // byte for byte.
    std::string prot = Prot(chave_, digest_);
    // The first match is the version attribute of protNFe itself, 13 characters long in both
    // forms. The line break goes in before verAplic. Both are harmless to an XML reader, but would
    // be lost if the protocol were parsed and written again rather than copied.
    prot.replace(prot.find("versao=\"4.00\""), 13, "versao='4.00'");
    prot.insert(prot.find("<verAplic>"), "\n  ");
    const std::string canc1 =
        EventoProcessado(nfe_, TFxTipoEvento::teCancelamento, chave_, 1, "135260000000777");
    const std::string cce =
        EventoProcessado(nfe_, TFxTipoEvento::teCCe, chave_, 1, "135260000000780");
    const std::string canc2 =
        EventoProcessado(nfe_, TFxTipoEvento::teCancelamento, chave_, 2, "135260000000778");
    const std::string resposta =
        Sit(101, "Cancelamento de NF-e homologado", chave_, prot + canc1 + cce + canc2);
    EXPECT_TRUE(Valida(QString::fromStdString(resposta), "retConsSitNFe_v4.00.xsd"));
    srv_->ResponderEnvelope(resposta);
    // An empty key queries the loaded note, and the second argument turns on the extraction of
    // events.
    ASSERT_TRUE(nfe_.Consultar(QString(), true));
    TNFeConsulta& c = nfe_.WebServices().Consulta();
    // Two cancellations: the second gives the protocol.
    EXPECT_EQ(c.Protocolo, "135260000000778");
    EXPECT_EQ(c.XMLprotNFe.toStdString(), prot);
    EXPECT_TRUE(nota_->XMLOriginal().contains(QString::fromStdString(prot)));
    EXPECT_TRUE(Valida(nota_->XMLOriginal(), "procNFe_v4.00.xsd"));
    // The list follows the order of the answer: first cancellation at 0, correction letter at 1,
    // second cancellation at 2. The saved files are sorted by name instead, so there the
    // correction letter comes first.
    ASSERT_EQ(c.procEventoNFe.Count(), 3);
    EXPECT_EQ(c.procEventoNFe.Items(1).InfEvento.tpEvento, TFxTipoEvento::teCCe);
    EXPECT_EQ(c.procEventoNFe.Items(1).retEvento.Items(0).nProt, "135260000000780");
    EXPECT_TRUE(QString::fromUtf8(c.procEventoNFe.Items(2).XML).startsWith("<procEventoNFe"));

    // The combined file: the note's nfeProc content and the events; it reads back.
    ASSERT_TRUE(c.RetNFeDFe.startsWith(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><NFeDFe><procNFe versao=\"4.00\"><NFe"));
    const QStringList combinados = Arquivos(dir_.path(), "*-NFeDFe.xml");
    ASSERT_EQ(combinados.size(), 1);
    EXPECT_TRUE(combinados.at(0).endsWith("/" + nota_->NumID() + "-NFeDFe.xml"));
    QFile f(combinados.at(0));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Reading the combined file as an event yields the first one in it, the cancellation numbered
    // 777, although the last cancellation, 778, gave the query its protocol.
    TRetEventoNFe lido;
    lido.XmlRetorno = QString::fromUtf8(f.readAll());
    ASSERT_TRUE(lido.LerXml());
    EXPECT_EQ(lido.InfEvento.tpEvento, TFxTipoEvento::teCancelamento);
    ASSERT_EQ(lido.retEvento.Count(), 1);
    EXPECT_EQ(lido.retEvento.Items(0).nProt, "135260000000777");

    // Each event on its own, named by its Id, schema-valid, its signature accepted.
    const QStringList eventos = Arquivos(a.PathEvento, "*-procEventoNFe.xml");
    ASSERT_EQ(eventos.size(), 3);
    // The name is the event's Id without its ID prefix: six digits of type, the note's key, then
    // the sequence in two digits. The correction letter is 110110, the key and 01.
    EXPECT_TRUE(eventos.at(0).endsWith("/110110" + nota_->NumID() + "01-procEventoNFe.xml"));
    EXPECT_TRUE(eventos.at(1).endsWith("/110111" + nota_->NumID() + "01-procEventoNFe.xml"));
    EXPECT_TRUE(eventos.at(2).endsWith("/110111" + nota_->NumID() + "02-procEventoNFe.xml"));
    for (const QString& e : eventos) {
        QFile ef(e);
        ASSERT_TRUE(ef.open(QIODevice::ReadOnly));
        // Each extracted file has to stand alone. In the answer the event took its namespace from
        // the parent element, so this check also proves that the saved text declares it.
        EXPECT_TRUE(Valida(QString::fromUtf8(ef.readAll()), "procEventoNFe_v1.00.xsd"));
        EXPECT_TRUE(Xmlsec(e, "infEvento")) << e.toStdString();
    }
}

TEST_F(Consulta, EventsOfAKeyWithoutLoadedNoteAreSavedOnlyWhenProcessedOrCancelled) {
    TArquivosConfNFe& a = nfe_.Configuracoes().Arquivos();
    a.SalvarEvento = true;
    const std::string evento =
        EventoProcessado(nfe_, TFxTipoEvento::teCancelamento, chave_, 1, "135260000000777");
    // An Id without the event Id's shape never becomes a file name.
    std::string estranho =
        EventoProcessado(nfe_, TFxTipoEvento::teCCe, chave_, 1, "135260000000780");
    // Rebuilds the correction letter's Id in order to find it, then puts path separators in place
    // of its regular shape. This breaks the event's signature, so only the untouched cancellation
    // is verified with xmlsec1 below.
    const std::string id = "Id=\"ID110110" + chave_ + "01\"";
    estranho.replace(estranho.find(id), id.size(), "Id=\"ID110110../../" + chave_ + "\"");
    // Extraction and SalvarEvento are both on and the answer holds a valid event, so the status
    // 110 alone decides that nothing is written.
    srv_->ResponderEnvelope(Sit(110, "Uso Denegado", chave_, evento));
    EXPECT_TRUE(nfe_.Consultar(QString::fromStdString(chave_), true));
    EXPECT_TRUE(Arquivos(a.PathEvento, "*.xml").isEmpty());

    srv_->ResponderEnvelope(Sit(101, "Cancelamento de NF-e homologado", chave_, evento + estranho));
    ASSERT_TRUE(nfe_.Consultar(QString::fromStdString(chave_), true));
    const QStringList salvos = Arquivos(a.PathEvento, "*.xml");
    ASSERT_EQ(salvos.size(), 2) << salvos.join(" ").toStdString();
    EXPECT_TRUE(
        salvos.at(0).endsWith("/110111" + QString::fromStdString(chave_) + "01-procEventoNFe.xml"));
    // The irregular event is still saved, under a name of 14 digits in place of its Id. The index
    // relies on that name sorting after the one that starts with 110111.
    EXPECT_TRUE(
        QRegularExpression("/[0-9]{14}-procEventoNFe\\.xml$").match(salvos.at(1)).hasMatch())
        << salvos.at(1).toStdString();
    EXPECT_TRUE(Xmlsec(salvos.at(0), "infEvento"));
    EXPECT_EQ(nfe_.WebServices().Consulta().Protocolo, "135260000000777");

    // Off: nothing is extracted.
    QFile::remove(salvos.at(0));
    QFile::remove(salvos.at(1));
    ASSERT_TRUE(nfe_.Consultar(QString::fromStdString(chave_), false));
    EXPECT_TRUE(Arquivos(a.PathEvento, "*.xml").isEmpty());
}

TEST_F(Consulta, DenialKeyCheckAndCancellationFlow) {
    srv_->ResponderEnvelope(Sit(110, "Uso Denegado", chave_, ""));
    EXPECT_TRUE(nfe_.Consultar());
    // The same denial is reported differently at the two levels: the component's Consultar returns
    // true, since the query itself got its answer, while the service's Executar returns false.
    EXPECT_FALSE(nfe_.WebServices().Consulta().Executar());
    EXPECT_EQ(nfe_.WebServices().Consulta().cStat, 110);
    EXPECT_FALSE(nota_->XMLOriginal().contains("<nfeProc"));

    try {
        nfe_.WebServices().Consulta().SetNFeChave("NFe123");
        // Reached only if the bad key is accepted, which must fail the test. The value is refused
        // even though it has the permitted prefix.
        ADD_FAILURE();
    } catch (const EFxNFeException& e) {
        EXPECT_EQ(e.Mensagem(), "Chave \"NFe123\" inválida.");
    }
    // The prefix is accepted on input but not stored: NFeChave gives back the bare key.
    nfe_.WebServices().Consulta().SetNFeChave("NFe" + nota_->NumID());
    EXPECT_EQ(nfe_.WebServices().Consulta().NFeChave(), nota_->NumID());

    // Cancelamento: the query gives the protocol, then the event goes with it.
    const std::string sit = Sit(100, "Autorizado o uso da NF-e", chave_, Prot(chave_, digest_));
    // Result of the event batch. The batch status 128 and the event's own status 135 are separate
    // values, and the test reads the second through RetInfEvento.
    const std::string ret =
        "<retEnvEvento " + kNs +
        " versao=\"1.00\"><idLote>1</idLote><tpAmb>2</tpAmb><verAplic>"
        "SP</verAplic><cOrgao>35</cOrgao><cStat>128</cStat><xMotivo>Lote de evento processado"
        "</xMotivo><retEvento versao=\"1.00\"><infEvento><tpAmb>2</tpAmb><verAplic>SP</verAplic>"
        "<cOrgao>35</cOrgao><cStat>135</cStat><xMotivo>Evento registrado</xMotivo><chNFe>" +
        chave_ +
        "</chNFe><tpEvento>110111</tpEvento><nSeqEvento>1</nSeqEvento><dhRegEvento>"
        "2026-03-10T10:01:00-03:00</dhRegEvento><nProt>135260000000888</nProt></infEvento>"
        "</retEvento></retEnvEvento>";
    // One cancellation call makes two kinds of request, so a single fixed answer would not do. The
    // handler picks the reply by path: event result for /ws/eve, query result for anything else.
    // It captures the texts by reference, so they must outlive the requests.
    srv_->Responder([&](const httplib::Request& req, httplib::Response& res) {
        const std::string corpo = req.path == "/ws/eve" ? ret : sit;
        res.set_content(
            "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap="
            "\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body><nfeResultMsg>" +
                corpo + "</nfeResultMsg></soap:Body></soap:Envelope>",
            "application/soap+xml");
    });
    ASSERT_TRUE(nfe_.Cancelamento("ERRO NA EMISSAO DA NOTA", 1));
    const TInfEventoCollectionItem& ev = nfe_.EventoNFe().Evento.Items(0);
    // The caller passes only a justification and a batch number. The protocol number in the event
    // therefore has to come from the query made first, where Prot put 135260000000001.
    EXPECT_EQ(ev.InfEvento.detEvento.nProt, "135260000000001");
    EXPECT_EQ(ev.RetInfEvento.cStat, 135);
    EXPECT_EQ(ev.RetInfEvento.nProt, "135260000000888");
    EXPECT_EQ(srv_->Pedidos().back().path, "/ws/eve");
}

// Answer to a voiding request for numbers 1 to 10 of series 1, model 55, year 26. These values
// match the calls in the test. Only the status varies; the reason text stays the same, and the 563
// case relies on it as the exception's message.
std::string RetInut(int cStat) {
    return "<retInutNFe " + kNs +
           " versao=\"4.00\"><infInut><tpAmb>2</tpAmb><verAplic>SP_NFE"
           "</verAplic><cStat>" +
           std::to_string(cStat) +
           "</cStat><xMotivo>Inutilizacao de "
           "numero homologado</xMotivo><cUF>35</cUF><ano>26</ano><CNPJ>11222333000181</CNPJ>"
           "<mod>55</mod><serie>1</serie><nNFIni>1</nNFIni><nNFFin>10</nNFFin><dhRecbto>"
           "2026-03-10T10:00:00-03:00</dhRecbto><nProt>135260000000555</nProt></infInut>"
           "</retInutNFe>";
}

TEST_F(Consulta, VoidingIsSignedSentAndItsProcessedFileSaved) {
    nfe_.Configuracoes().Geral().Salvar = true;
    nfe_.Configuracoes().Arquivos().PathInu = dir_.filePath("inu");
    // Runs a call and returns the message of the library exception it throws. If nothing is thrown
    // it returns a marker text, so a missing refusal appears as a plain mismatch.
    const auto mensagem = [&](const std::function<void()>& f) {
        try {
            f();
        } catch (const EFxDFeException& e) {
            return e.Mensagem();
        }
        return QStringLiteral("(nada)");
    };
    // Justifications and the model are checked before anything goes out, handled or not.
    nfe_.OnGerarLog = [](const QString&, bool& tratado) { tratado = true; };
    EXPECT_EQ(mensagem([&] { nfe_.Inutilizar("11222333000181", "  abc  ", 26, 1, 1, 10); }),
              "A Justificativa para Inutilização de numeração da Nota Fiscal Eletronica deve ter "
              "no minimo 15 caracteres");
    nfe_.OnGerarLog = nullptr;
    // The service-level call is used here because it takes the model as an argument, which the
    // component's Inutilizar does not.
    EXPECT_EQ(mensagem([&] {
                  nfe_.WebServices().Inutiliza("11222333000181", "NUMERACAO PULADA NO SISTEMA", 26,
                                               57, 1, 1, 10);
              }),
              "Modelo Inválido: 57");
    // The justification has 16 characters and so passes the minimum of 15, leaving the CNPJ as the
    // reason for refusal. The message shows the number with its punctuation already removed.
    EXPECT_EQ(
        mensagem([&] { nfe_.Inutilizar("11.111.111/1111-11", "NUMERACAO PULADA", 26, 1, 1, 10); }),
        "CNPJ: 11111111111111, inválido.");
    EXPECT_TRUE(srv_->Pedidos().empty());

    srv_->ResponderEnvelope(RetInut(102));
    ASSERT_TRUE(nfe_.Inutilizar("11.222.333/0001-81", "NUMERACAO PULADA NO SISTEMA", 26, 1, 1, 10));
    TNFeInutilizacao& i = nfe_.WebServices().Inutilizacao();
    // The Id joins state 35, year 26, CNPJ 11222333000181, model 55, series 001, and the first and
    // last numbers padded to nine digits: 000000001 and 000000010. The saved file takes the same
    // text without the ID prefix.
    EXPECT_EQ(i.ID, "ID35261122233300018155001000000001000000010");
    EXPECT_EQ(i.Protocolo, "135260000000555");
    EXPECT_TRUE(
        i.NomeArquivo.endsWith("/35261122233300018155001000000001000000010-procInutNFe.xml"));
    EXPECT_TRUE(QFile::exists(i.NomeArquivo));
    EXPECT_TRUE(Valida(i.XML_ProcInutNFe, "procInutNFe_v4.00.xsd"));
    EXPECT_TRUE(Valida(QString::fromStdString(RetInut(102)), "retInutNFe_v4.00.xsd"));
    EXPECT_TRUE(Xmlsec(i.NomeArquivo, "infInut"));
    QString msg;
    EXPECT_TRUE(nfe_.SSL().VerificarAssinatura(i.XML_ProcInutNFe, msg, "infInut"))
        << msg.toStdString();
    // Uses the last request received and cuts out the inutNFe element, 10 being the length of its
    // closing tag, so that what was sent is validated apart from the SOAP envelope.
    const QString corpo = QString::fromStdString(srv_->Pedidos().back().body);
    const int ini = corpo.indexOf("<inutNFe");
    EXPECT_TRUE(
        Valida(corpo.mid(ini, corpo.indexOf("</inutNFe>") + 10 - ini), "inutNFe_v4.00.xsd"));

    // 563 keeps the processed voiding but is no success.
    QFile::remove(i.NomeArquivo);
    srv_->ResponderEnvelope(RetInut(563));
    EXPECT_EQ(mensagem([&] {
                  nfe_.Inutilizar("11222333000181", "NUMERACAO PULADA NO SISTEMA", 26, 1, 1, 10);
              }),
              "Inutilizacao de numero homologado");
    EXPECT_TRUE(QFile::exists(i.NomeArquivo));
}

}  // namespace
}  // namespace dfe::nfe
