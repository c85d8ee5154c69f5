// The situation query against a local HTTPS SOAP 1.2 fake asking for the client certificate:
// the request (validated against the official schema, the 3.00 header with the key's state),
// the key's checks, the protocol and time that stand for the document's situation when the
// answer carries an authorisation, a cancellation group or a cancellation event, the events
// saved under their identifiers, the loaded document made processed and saved, and the
// exchange's failures.

#include "transport/cte/library/core/cte_consulta.h"

#include <QDirIterator>
#include <QFile>

#include "dfe/base/core/dfe_exception.h"
#include "dfe/http/core/dfe_http_curl.h"
#include "dfe/util/core/dfe_util.h"
#include "transport/cte/library/conversions/core/cte_exception.h"
#include "transport/cte/library/core/fx_cte.h"
#include "transport/cte/library/core/testing/pedido_cte_teste.h"
#include "transport/testing/cte_exemplo.h"
#include "transport/testing/cte_soap_teste.h"

namespace transport::cte {
namespace {

// Builds the fixtures' default namespace as well as the expected request and SOAP action, so the
// fake's answers and the assertions cannot drift apart on it.
const std::string kNs = "http://www.portalfiscal.inf.br/cte";

// Called afresh by the fixtures and the tests, so the arguments are all fixed: the answer's chCTe,
// the event identifiers and the key set on the query must be the same 44 digits. The 35 at its
// start is what the state assertions rely on.
std::string Chave() {
    return dfe::util::GerarChaveAcesso(35, QStringLiteral("11222333000181"), 1, -1, 57, 12345678, 1,
                                       10, QDate(2026, 3, 2))
        .toStdString();
}

// `cStat` is the protocol's own status, apart from the one `Resposta` gives the whole answer. The
// text stays "Autorizado o uso do CT-e" even for 101, so a test that finds it in `Msg` knows it
// came from the protocol. `nProt` fills both the Id and the element.
std::string Protocolo(int cStat, const char* nProt = "135260000012345") {
    return "<protCTe versao=\"4.00\"><infProt Id=\"ID" + std::string(nProt) +
           "\"><tpAmb>2</tpAmb><verAplic>SP-CTe-2026</verAplic><chCTe>" + Chave() +
           "</chCTe><dhRecbto>2026-03-02T10:31:05-03:00</dhRecbto><nProt>" + nProt +
           "</nProt><digVal>vFL68WETQ+mvj1aJAMDx+oVi928=</digVal><cStat>" + std::to_string(cStat) +
           "</cStat><xMotivo>Autorizado o uso do CT-e</xMotivo>" + "</infProt></protCTe>";
}

// A processed event as the authority answers it (the request and its result).
std::string Evento(const char* codigo, const char* detalhe, const char* nProt, const char* motivo) {
    // The one key goes into the event's Id, its chCTe and the chCTe of the result. The Id's digits
    // are 6 of the type, 44 of the key and 3 of the sequence, 53 in all, which is the shape the
    // saving test depends on.
    const std::string k = Chave();
    // procEventoCTe is nested twice: the outer element is the reply's wrapper, the inner one the
    // processed event. The request's dhEvento (10:00:00) and the result's dhRegEvento (11:00:05)
    // differ on purpose, so a test can tell which of them became the query's time.
    return "<procEventoCTe versao=\"4.00\"><procEventoCTe versao=\"4.00\"><eventoCTe xmlns=\"" +
           kNs + "\" versao=\"4.00\"><infEvento Id=\"ID" + codigo + k +
           "001\"><cOrgao>35</cOrgao><tpAmb>2</tpAmb><CNPJ>11222333000181</CNPJ><chCTe>" + k +
           "</chCTe><dhEvento>2026-03-10T10:00:00-03:00</dhEvento><tpEvento>" + codigo +
           "</tpEvento><nSeqEvento>1</nSeqEvento><detEvento versaoEvento=\"4.00\">" + detalhe +
           "</detEvento></infEvento></eventoCTe><retEventoCTe versao=\"4.00\"><infEvento Id=\"ID" +
           nProt +
           "\"><tpAmb>2</tpAmb><verAplic>SP</verAplic><cOrgao>35</cOrgao><cStat>135</cStat>"
           "<xMotivo>" +
           motivo + "</xMotivo><chCTe>" + k + "</chCTe><tpEvento>" + codigo +
           "</tpEvento><nSeqEvento>1</nSeqEvento><dhRegEvento>2026-03-10T11:00:05-03:00"
           "</dhRegEvento><nProt>" +
           nProt + "</nProt></infEvento></retEventoCTe></procEventoCTe></procEventoCTe>";
}

// Detail of a 110110 event, which `EventoDeSituacao` does not accept: it must be kept and saved
// without replacing the authorisation's protocol or time.
const char* kCCe =
    "<evCCeCTe><descEvento>Carta de Correcao</descEvento><infCorrecao><grupoAlterado>rem"
    "</grupoAlterado><campoAlterado>xNome</campoAlterado><valorAlterado>NOVO</valorAlterado>"
    "</infCorrecao></evCCeCTe>";
// The nProt in this detail is that of the authorisation being cancelled. The cancellation's own
// protocol is the one handed to `Evento`, and that is the one the query must report.
const char* kCanc =
    "<evCancCTe><descEvento>Cancelamento</descEvento><nProt>135260000012345</nProt><xJust>ERRO "
    "NA EMISSAO DO CT-E</xJust></evCancCTe>";

// `cStat`, `motivo` and `cUF` belong to the answer as a whole; the protocol, cancellation group or
// events go in `corpo`, after cUF. An empty `corpo` gives the answer for a document the authority
// does not hold.
std::string Resposta(int cStat, const std::string& corpo, const char* motivo = "Situacao",
                     int cUF = 35) {
    return "<retConsSitCTe xmlns=\"" + kNs +
           "\" versao=\"4.00\"><tpAmb>2</tpAmb><verAplic>SP-CTe-2026</verAplic><cStat>" +
           std::to_string(cStat) + "</cStat><xMotivo>" + motivo + "</xMotivo><cUF>" +
           std::to_string(cUF) + "</cUF>" + corpo + "</retConsSitCTe>";
}

class ConsultaCTe : public teste::CTeSoapTeste {
protected:
    void SetUp() override {
        // Three addresses with three different paths, so that the path the fake receives shows
        // which section and version were picked: sit4 for 4.00 and sit3 for 3.00 in the _H
        // section, sitp for 4.00 in the _P one.
        Preparar(QStringLiteral(
            "[CTe_SP_H]\nCTeConsultaProtocolo_4.00=%1/sit4\nCTeConsultaProtocolo_3.00=%1/sit3\n"
            "[CTe_SP_P]\nURL-QRCode=https://127.0.0.1/qrcode\nCTeConsultaProtocolo_4.00=%1/"
            "sitp\n"));
        cte_.Configuracoes().WebServices().SetUF("PR");  // the key's state chooses the server
    }
    // Adds the operation's result element around a well-formed answer. The tests of broken
    // exchanges call `ResponderEnvelope` directly, because they need to spoil this very layer.
    void Responder(const std::string& ret) {
        srv_->ResponderEnvelope("<cteConsultaCTResult>" + ret + "</cteConsultaCTResult>");
    }
    static QString Dados(const std::string& corpo, const char* raiz) {
        return Elemento(corpo, raiz);
    }
};

// The answer's own text is "Situacao" and its protocol's is "Autorizado o uso do CT-e". With an
// authorisation and a mere correction letter, protocol number, time and message must all come from
// the protocol.
TEST_F(ConsultaCTe, AuthorisedWithCorrectionLetter) {
    const std::string ret = Resposta(
        100, Protocolo(100) + Evento("110110", kCCe, "135260000000010", "Evento registrado"));
    Responder(ret);
    TCTeConsulta con(&cte_, cte_.Conhecimentos());
    con.SetCTeChave(QString::fromStdString(Chave()));
    ASSERT_TRUE(con.Executar()) << con.Msg().toStdString();

    const auto pedidos = srv_->Pedidos();
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].path, "/ws/sit4");
    // Layout 4.00 sends no SOAP header; the older one does, as the 3.00 request in the key test
    // shows.
    EXPECT_EQ(pedidos[0].body.find("Header"), std::string::npos);
    EXPECT_NE(pedidos[0].soapAction.find(kNs + "/wsdl/CTeConsultaV4/cteConsultaCT"),
              std::string::npos)
        << pedidos[0].soapAction;
    const QString dados = Dados(pedidos[0].body, "consSitCTe");
    // Compared as a whole string, which fixes the order of the elements, the namespace and the
    // absence of blanks between them, beyond what a search for single elements would notice.
    EXPECT_EQ(dados.toStdString(), "<consSitCTe xmlns=\"" + kNs +
                                       "\" versao=\"4.00\"><tpAmb>2</tpAmb><xServ>CONSULTAR"
                                       "</xServ><chCTe>" +
                                       Chave() + "</chCTe></consSitCTe>");
    // The request is checked as sent, and so is the answer fixture, rebuilt here without the
    // event: a fake answer that broke the schema would make the remaining assertions worth little.
    EXPECT_TRUE(Valida(dados, "consSitCTe_v4.00.xsd", "CTe-PL400"));
    EXPECT_TRUE(Valida(QString::fromStdString(Resposta(100, Protocolo(100))),
                       "retConsSitCTe_v4.00.xsd", "CTe-PL400"));

    EXPECT_EQ(con.cStat(), 100);
    EXPECT_EQ(con.cUF(), 35);
    EXPECT_EQ(con.versao(), "4.00");
    EXPECT_EQ(con.TpAmb(), dfe::TFxTipoAmbiente::taHomologacao);
    EXPECT_EQ(con.Protocolo(), "135260000012345");
    EXPECT_EQ(con.DhRecbto(), QDateTime(QDate(2026, 3, 2), QTime(10, 31, 5)));
    EXPECT_EQ(con.Msg(), "Autorizado o uso do CT-e");
    EXPECT_EQ(con.protCTe().digVal, "vFL68WETQ+mvj1aJAMDx+oVi928=");
    EXPECT_EQ(con.protCTe().cStat, "100");
    // The correction letter does not change the situation but is still read into the collection,
    // with its own protocol number.
    ASSERT_EQ(con.procEventoCTe().Count(), 1);
    EXPECT_EQ(con.procEventoCTe().Items(0).RetEventoCTe.retEvento.Items(0).RetInfEvento.nProt,
              "135260000000010");
    // The whole sequence of states is compared, so a missing return to idle, or a state announced
    // twice, fails as well.
    EXPECT_EQ(estados_,
              (std::vector<TStatusFxCTe>{TStatusFxCTe::stCTeConsulta, TStatusFxCTe::stCTeIdle}));
    const QString log = log_.join("\n");
    // The log shows the answer's text, "Situacao", where `Msg` holds the protocol's. The state is
    // SP, from code 35, although the configuration says PR, and the time is written day first.
    EXPECT_TRUE(
        log.contains("Status Código: 100 \r\nStatus Descrição: Situacao \r\nUF: SP "
                     "\r\nChave Acesso: " +
                     QString::fromStdString(Chave()) +
                     " \r\nRecebimento: 02/03/2026 10:31:05 \r\nProtocolo: "
                     "135260000012345 \r\nDigest Value: vFL68WETQ+mvj1aJAMDx+oVi928= "))
        << log.toStdString();
}

TEST_F(ConsultaCTe, CancellationStandsForTheSituation) {
    // One answer and what the query must report for it. The four expected values can come from
    // different parts of the answer, so each is listed on its own.
    struct Caso {
        const char* nome;
        std::string resposta;
        int cStat;
        const char* protocolo;
        QDateTime dh;
        const char* msg;
    };
    // The protocol's dhRecbto, expected whenever no cancellation replaces it.
    const QDateTime autorizado(QDate(2026, 3, 2), QTime(10, 31, 5));
    // The time the authority registered the event, dhRegEvento, and not the 10:00:00 at which the
    // event itself is dated.
    const QDateTime evento(QDate(2026, 3, 10), QTime(11, 0, 5));
    // The older layouts answer a cancellation in infCanc.
    const std::string cancGrupo =
        "<infCanc Id=\"ID135260000099999\"><tpAmb>2</tpAmb><verAplic>SP</verAplic><cStat>101"
        "</cStat><xMotivo>Cancelamento homologado</xMotivo><cUF>35</cUF><chCTe>" +
        Chave() +
        "</chCTe><dhRecbto>2026-03-05T09:00:00-03:00</dhRecbto><nProt>135260000099999</nProt>"
        "</infCanc>";
    // The protocol says 100 in all three, so the difference lies in what follows it. An event
    // replaces number, time and text: 135260000000077, 11:00:05, "Cancelamento registrado". A
    // group replaces number and time, but the text is the answer's "Cancelado", not the group's
    // "Cancelamento homologado".
    const Caso casos[] = {
        {"cancellation event",
         Resposta(101, Protocolo(100) +
                           Evento("110111", kCanc, "135260000000077", "Cancelamento registrado")),
         101, "135260000000077", evento, "Cancelamento registrado"},
        {"correction letter only",
         Resposta(100,
                  Protocolo(100) + Evento("110110", kCCe, "135260000000010", "Evento registrado")),
         100, "135260000012345", autorizado, "Autorizado o uso do CT-e"},
        {"cancellation group", Resposta(101, Protocolo(100) + cancGrupo, "Cancelado"), 101,
         "135260000099999", QDateTime(QDate(2026, 3, 5), QTime(9, 0)), "Cancelado"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Responder(c.resposta);
        // A new query for each case, so that a protocol or time left from the case before cannot
        // satisfy this one.
        TCTeConsulta con(&cte_, cte_.Conhecimentos());
        con.SetCTeChave(QString::fromStdString(Chave()));
        ASSERT_TRUE(con.Executar()) << con.Msg().toStdString();
        EXPECT_EQ(con.cStat(), c.cStat);
        EXPECT_EQ(con.Protocolo(), c.protocolo);
        EXPECT_EQ(con.DhRecbto(), c.dh);
        EXPECT_EQ(con.Msg(), c.msg);
        // The authorisation stays in the protocol copy either way.
        EXPECT_EQ(con.protCTe().nProt, "135260000012345");
    }
}

TEST_F(ConsultaCTe, EventsSavedUnderTheirIdentifierOnlyWithSalvarEvento) {
    const std::string k = Chave();
    std::string estranho = Evento("110110", kCCe, "135260000000011", "Evento registrado");
    const std::string id = "Id=\"ID110110" + k + "001\"";
    // Only the Id changes; the key, type and protocol inside the event stay well formed, so
    // leaving it unwritten can be due to the Id alone. Were the fragment not found, `replace`
    // would throw on the npos position instead of testing an unchanged event.
    estranho.replace(estranho.find(id), id.size(), "Id=\"ID../../../../../../tmp/x\"");
    Responder(Resposta(
        101, Protocolo(100) + Evento("110110", kCCe, "135260000000010", "Evento registrado") +
                 Evento("110111", kCanc, "135260000000077", "Cancelamento registrado") + estranho));
    auto& arq = cte_.Configuracoes().Arquivos();
    arq.PathEvento = dir_.path() + "/eventos";
    // Searches the whole temporary folder and not just the event folder, so a file written beside
    // it is counted too. Sorting makes r[0] the 110110 file and r[1] the 110111 one.
    auto salvos = [this] {
        QStringList r;
        QDirIterator it(dir_.path(), {"*procEventoCTe.xml"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            r << it.next();
        r.sort();
        return r;
    };
    TCTeConsulta con(&cte_, cte_.Conhecimentos());
    con.SetCTeChave(QString::fromStdString(k));
    // `ExtrairEventos` must not write event files by itself, whichever its value. The loop ends
    // with it true, so the next run differs from this one in `SalvarEvento` alone.
    for (const bool extrair : {false, true}) {
        con.ExtrairEventos = extrair;
        ASSERT_TRUE(con.Executar()) << con.Msg().toStdString();
    }
    EXPECT_TRUE(salvos().isEmpty()) << salvos().join(' ').toStdString();

    arq.SalvarEvento = true;
    ASSERT_TRUE(con.Executar()) << con.Msg().toStdString();
    const QStringList r = salvos();
    // The answer holds three events, and two files are expected: the one with the path in its Id
    // has none.
    ASSERT_EQ(r.size(), 2) << r.join(' ').toStdString();
    const QString k4 = QString::fromStdString(k);
    // Both inside the event folder; the identifier with a strange shape is not written.
    EXPECT_TRUE(r[0].startsWith(arq.PathEvento + "/")) << r[0].toStdString();
    // The name is the Id without its "ID" letters: type 110110, the key, sequence 001, then the
    // suffix.
    EXPECT_TRUE(r[0].endsWith("/110110" + k4 + "001-procEventoCTe.xml")) << r[0].toStdString();
    EXPECT_TRUE(r[1].endsWith("/110111" + k4 + "001-procEventoCTe.xml")) << r[1].toStdString();
    QFile f(r[1]);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(f.readAll());
    // One processed event in the CT-e namespace, the reply's wrapper taken off.
    EXPECT_TRUE(xml.contains("<procEventoCTe versao=\"4.00\" xmlns=\"" +
                             QString::fromStdString(kNs) + "\"><eventoCTe"))
        << xml.toStdString();
    EXPECT_EQ(xml.count("<procEventoCTe"), 1);
    EXPECT_TRUE(xml.contains("<tpEvento>110111</tpEvento>"));
    // The cancellation is followed by another correction letter in the answer, yet its protocol
    // stands: the event's type decides, not its position.
    EXPECT_EQ(con.Protocolo(), "135260000000077");
    // Before 4.00 the sequence has two digits: a 52-digit identifier.
    for (const QString& f : r)
        QFile::remove(f);
    // The earlier files have just been removed, so the one file counted below comes from this
    // answer. It carries no protCTe, only the event.
    std::string antigo = Resposta(101, Evento("110111", kCanc, "135260000000077", "Cancelado"));
    const std::string id4 = "Id=\"ID110111" + k + "001\"";
    antigo.replace(antigo.find(id4), id4.size(), "Id=\"ID110111" + k + "01\"");
    // `find` stops at the first match, the version of the answer's root element, and 13 is the
    // length of that attribute's text. The versions inside the event remain 4.00.
    antigo.replace(antigo.find("versao=\"4.00\""), 13, "versao=\"3.00\"");
    Responder(antigo);
    ASSERT_TRUE(con.Executar()) << con.Msg().toStdString();
    ASSERT_EQ(salvos().size(), 1) << salvos().join(' ').toStdString();
    EXPECT_TRUE(salvos()[0].endsWith("/110111" + k4 + "01-procEventoCTe.xml"));
    // The request and the answer are saved under the key.
    EXPECT_TRUE(QFile::exists(dir_.filePath(k4 + "-ped-sit.xml")));
    EXPECT_TRUE(QFile::exists(dir_.filePath(k4 + "-sit.xml")));
}

// A loaded, signed document: the answer's protocol is attached to it and it is saved.
class ConsultaComDocumento : public ConsultaCTe {
protected:
    // The order matters: the base prepares the component first, then the document is filled, its
    // code is set and it is signed. Key, digest and XML are read only after signing, since a field
    // changed later would no longer agree with them.
    void SetUp() override {
        ConsultaCTe::SetUp();
        auto& a = cte_.Configuracoes().Arquivos();
        a.PathCTe = dir_.path() + "/cte";
        a.Salvar = true;
        doc_ = &cte_.Conhecimentos().Add();
        teste::PreencherCTe(doc_->CTe());
        doc_->CTe().ide().cCT = 10293847;
        doc_->Assinar();
        chave_ = doc_->NumID().toStdString();
        digest_ = doc_->CTe().signature().DigestValue.toStdString();
        // An empty digest would leave the digest tests comparing nothing. A fatal failure in SetUp
        // keeps the test's body from running.
        ASSERT_FALSE(digest_.empty());
        // The signed XML before any query: tests compare with it to see the document untouched, or
        // put it back between rounds.
        assinado_ = doc_->XMLOriginal();
    }
    // The answer for the loaded document's key and digest.
    std::string DoDocumento(std::string ret) const {
        // Replaces the sample key and digest wherever they occur, the event identifiers included.
        // The search resumes after the inserted text, at i + para.size(), so it ends even if the
        // new text were to contain the old.
        for (const auto& [de, para] :
             {std::pair{Chave(), chave_},
              std::pair<std::string, std::string>{"vFL68WETQ+mvj1aJAMDx+oVi928=", digest_}})
            for (size_t i = ret.find(de); i != std::string::npos; i = ret.find(de, i + para.size()))
                ret.replace(i, de.size(), para);
        return ret;
    }
    // Points at the document that `Conhecimentos().Add()` returned; the component's list holds it
    // and the fixture does not delete it.
    Conhecimento* doc_ = nullptr;
    std::string chave_, digest_;
    QString assinado_;
};

// The query takes only the key; it finds the loaded document by it and changes that document,
// which is why the assertions read `doc_` and not just the query.
TEST_F(ConsultaComDocumento, AuthorisedDocumentBecomesProcessedAndIsSaved) {
    Responder(DoDocumento(Resposta(
        100, Protocolo(100) + Evento("110110", kCCe, "135260000000010", "Evento registrado"))));
    TCTeConsulta con(&cte_, cte_.Conhecimentos());
    con.SetCTeChave(QString::fromStdString(chave_));
    ASSERT_TRUE(con.Executar()) << con.Msg().toStdString();
    EXPECT_EQ(srv_->Pedidos().back().path, "/ws/sitp");  // the document's environment

    const QString proc = doc_->XMLOriginal();
    EXPECT_TRUE(proc.contains("<cteProc")) << proc.toStdString();
    EXPECT_TRUE(proc.contains("<nProt>135260000012345</nProt>"));
    EXPECT_TRUE(Valida(proc, "procCTe_v4.00.xsd", "CTe-PL400-RTC"));
    EXPECT_EQ(doc_->CTe().procCTe().cStat, "100");
    EXPECT_EQ(doc_->CTe().procCTe().nProt, "135260000012345");
    EXPECT_TRUE(doc_->Processado());
    // Wrapping the document in cteProc must leave the signed element as it was, or its signature
    // would no longer verify.
    EXPECT_TRUE(doc_->VerificarAssinatura());

    const QString k = QString::fromStdString(chave_);
    // The text joins the processed document and the events under CTeDFe. Here the events keep the
    // reply's outer wrapper, hence the doubled procEventoCTe, unlike the event files, where it is
    // taken off.
    EXPECT_TRUE(con.RetCTeDFe().startsWith("<CTeDFe><procCTe versao=\"4.00\"><CTe"))
        << con.RetCTeDFe().toStdString();
    EXPECT_TRUE(con.RetCTeDFe().contains("<procEventoCTe versao=\"4.00\"><procEventoCTe"));
    EXPECT_TRUE(con.RetCTeDFe().endsWith("</procEventoCTe></CTeDFe>"));
    QStringList salvos;
    QDirIterator it(dir_.path() + "/cte", {"*.xml"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        salvos << QFileInfo(it.next()).fileName();
    salvos.sort();
    // The sort is case-sensitive, so "-CTeDFe.xml" comes before "-cte.xml".
    EXPECT_EQ(salvos, (QStringList{k + "-CTeDFe.xml", k + "-cte.xml"}));
}

// With the folders by emission and month, the document with its events goes under its emission's
// month, and one without an emission date under today's.
TEST_F(ConsultaComDocumento, DocumentWithoutEmissionDateIsSavedUnderTodaysMonth) {
    auto& a = cte_.Configuracoes().Arquivos();
    a.EmissaoPathCTe = true;
    a.SetSepararPorMes(true);
    const QString k = QString::fromStdString(chave_);
    // Kept because the second round clears the date in the document.
    const platform::base::TDateTime emissao = doc_->CTe().ide().dhEmi;
    for (const bool semEmissao : {false, true}) {
        SCOPED_TRACE(semEmissao);
        // Emptied before each round: exactly one file is expected below, and the first round's
        // would otherwise be counted again.
        QDir(a.PathCTe).removeRecursively();
        // The round before left the processed form in the document. The signed XML goes back first
        // and the emission date is set after it, on the document as restored.
        doc_->SetXMLOriginal(assinado_);
        doc_->CTe().ide().dhEmi = semEmissao ? 0 : emissao;
        Responder(DoDocumento(Resposta(
            100, Protocolo(100) + Evento("110110", kCCe, "135260000000010", "Evento registrado"))));
        TCTeConsulta con(&cte_, cte_.Conhecimentos());
        con.SetCTeChave(k);
        // The month is read before and after the query, and either is accepted, so a run that
        // crosses midnight at a month's end does not fail.
        const QString mesAntes = QDate::currentDate().toString("yyyyMM");
        ASSERT_TRUE(con.Executar()) << con.Msg().toStdString();
        const QString mesDepois = QDate::currentDate().toString("yyyyMM");
        QStringList pastas;
        QDirIterator it(a.PathCTe, {k + "-CTeDFe.xml"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            pastas << QFileInfo(it.next()).dir().dirName();
        ASSERT_EQ(pastas.size(), 1) << pastas.join(' ').toStdString();
        if (semEmissao)
            EXPECT_TRUE(pastas[0] == mesAntes || pastas[0] == mesDepois) << pastas[0].toStdString();
        else
            EXPECT_EQ(pastas[0], "202603");
    }
}

// The document in memory and its XML differ here by design: the fields take the event's number and
// time, the status stays the protocol's 100, and the XML keeps the authorisation's
// 135260000012345.
TEST_F(ConsultaComDocumento, CancellationEventGivesTheDocumentItsProtocolAndTime) {
    Responder(DoDocumento(Resposta(101, Protocolo(100) + Evento("110111", kCanc, "135260000000077",
                                                                "Cancelamento registrado"))));
    TCTeConsulta con(&cte_, cte_.Conhecimentos());
    con.SetCTeChave(QString::fromStdString(chave_));
    ASSERT_TRUE(con.Executar()) << con.Msg().toStdString();
    const dfe::TProcDFe& p = doc_->CTe().procCTe();
    EXPECT_EQ(p.cStat, "100");
    EXPECT_EQ(p.nProt, "135260000000077");
    EXPECT_EQ(p.dhRecbto, QDateTime(QDate(2026, 3, 10), QTime(11, 0, 5)));
    // The processed document carries the authorisation protocol as the authority sent it.
    EXPECT_TRUE(doc_->XMLOriginal().contains(QString::fromStdString(DoDocumento(Protocolo(100)))))
        << doc_->XMLOriginal().toStdString();
}

TEST_F(ConsultaComDocumento, DigestMismatchIsRefused) {
    std::string ret = DoDocumento(Resposta(100, Protocolo(100)));
    // Base64 is case-sensitive: a digest differing only in case is another digest.
    QString outro = QString::fromStdString(digest_);
    // Swaps the case of the first letter and stops, so "v..." would become "V...": one character
    // differs, and a comparison that ignored case would accept it.
    for (QChar& ch : outro)
        if (ch.isLetter()) {
            ch = ch.isUpper() ? ch.toLower() : ch.toUpper();
            break;
        }
    ret.replace(ret.find(digest_), digest_.size(), outro.toStdString());
    Responder(ret);
    TCTeConsulta con(&cte_, cte_.Conhecimentos());
    con.SetCTeChave(QString::fromStdString(chave_));
    try {
        con.Executar();
        ADD_FAILURE() << "no error";
    } catch (const EFxCTeException& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  "DigestValue do documento " + QString::fromStdString(chave_) + " não confere.");
    }
    // The refusal comes before the document is changed: it keeps its signed XML, without cteProc.
    EXPECT_EQ(doc_->XMLOriginal(), assinado_);
}

// With 101 in the protocol itself, the document takes the status but no processed form is built,
// unless the answer's cUF is 51, where the protocol is attached as usual.
TEST_F(ConsultaComDocumento, CancelledProtocolGivesOnlyItsStatusExceptState51) {
    for (const int cUF : {35, 51}) {
        SCOPED_TRACE(cUF);
        doc_->SetXMLOriginal(assinado_);
        // The varied state is the answer's cUF. The document and its key are the same in both
        // rounds, so the key's state cannot be what decides.
        Responder(DoDocumento(Resposta(101, Protocolo(101), "Cancelado", cUF)));
        TCTeConsulta con(&cte_, cte_.Conhecimentos());
        con.SetCTeChave(QString::fromStdString(chave_));
        ASSERT_TRUE(con.Executar()) << con.Msg().toStdString();
        EXPECT_EQ(doc_->CTe().procCTe().cStat, "101");
        EXPECT_EQ(doc_->XMLOriginal().contains("<cteProc"), cUF == 51);
    }
}

// A rejection that the authority answers properly makes `Executar` return false; it does not
// throw. Status and text are kept for the caller, and the protocol stays empty.
TEST_F(ConsultaCTe, UnknownDocumentIsAFailureWithTheAuthoritysText) {
    Responder(Resposta(217, "", "Rejeicao: CT-e nao consta na base de dados da SEFAZ"));
    TCTeConsulta con(&cte_, cte_.Conhecimentos());
    con.SetCTeChave(QString::fromStdString(Chave()));
    EXPECT_FALSE(con.Executar());
    EXPECT_EQ(con.cStat(), 217);
    EXPECT_EQ(con.Msg(), "Rejeicao: CT-e nao consta na base de dados da SEFAZ");
    EXPECT_TRUE(con.Protocolo().isEmpty());
    EXPECT_TRUE(Valida(QString::fromStdString(Resposta(217, "", "Rejeicao")),
                       "retConsSitCTe_v4.00.xsd", "CTe-PL400"));
}

TEST_F(ConsultaCTe, KeyIsCheckedWhenSetAndItsStateGoesInTheOlderHeader) {
    TCTeConsulta con(&cte_, cte_.Conhecimentos());
    const QString chave = QString::fromStdString(Chave());
    con.SetCTeChave("CTe" + chave);
    EXPECT_EQ(con.CTeChave(), chave);
    QString errada = chave;
    // Position 43 is the last of the 44 digits, the check digit. Adding one modulo 10 always gives
    // a different digit, 3 to 4 or 9 to 0, while the length stays right.
    errada[43] = QChar(u'0' + (chave[43].digitValue() + 1) % 10);
    // A wrong check digit, a key one digit short and a text without digits. The message quotes the
    // value as it was given.
    for (const QString& k : {errada, chave.left(43), QStringLiteral("CTe")}) {
        try {
            con.SetCTeChave(k);
            ADD_FAILURE() << k.toStdString();
        } catch (const EFxCTeException& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), "Chave \"" + k + "\" inválida.");
        }
        // A refused key leaves the one set before in place, so the query at the end of this test
        // can still run.
        EXPECT_EQ(con.CTeChave(), chave);
    }
    EXPECT_TRUE(srv_->Pedidos().empty());

    // 3.00: cUF of the key (not the configured state) before versaoDados.
    cte_.Configuracoes().Geral().SetVersaoDF(TVersaoCTe::ve300);
    // The answer is still a 4.00 one; this part judges the request that went out, not the reading
    // of the answer.
    Responder(Resposta(100, Protocolo(100)));
    ASSERT_TRUE(con.Executar()) << con.Msg().toStdString();
    const auto pedidos = srv_->Pedidos();
    ASSERT_EQ(pedidos.size(), 1u);
    teste::ConferirPedido300(pedidos[0], "/ws/sit3", "CteConsulta", "cteConsultaCT");
}

TEST_F(ConsultaCTe, FailuresOfTheExchangeAreNeverSuccess) {
    TCTeConsulta con(&cte_, cte_.Conhecimentos());
    con.SetCTeChave(QString::fromStdString(Chave()));
    // retConsSitCTe is never closed, so the answer is not well-formed XML.
    srv_->ResponderEnvelope("<cteConsultaCTResult><retConsSitCTe></cteConsultaCTResult>");
    EXPECT_THROW(con.Executar(), dfe::EFxDFeException);
    // Well formed, but without the operation's result element.
    srv_->ResponderEnvelope("<outro/>");
    EXPECT_THROW(con.Executar(), dfe::EFxDFeException);
    // The body is a complete authorisation, so only the HTTP status 500 can make this fail.
    srv_->ResponderEnvelope(
        "<cteConsultaCTResult>" + Resposta(100, Protocolo(100)) + "</cteConsultaCTResult>", 500);
    EXPECT_THROW(con.Executar(), dfe::EFxDFeException);
    srv_->ResponderEnvelope("");
    EXPECT_THROW(con.Executar(), dfe::EFxDFeException);

    // A server the configured CA bundle does not vouch for is never talked to.
    auto& http = dynamic_cast<dfe::TDFeHttpCurl&>(cte_.SSL().SSLHttpClass());
    // The bundle of the client certificates' authority takes the place of the server's. A valid
    // authorisation is waiting at the fake, so the error can only come from the certificate check.
    http.ArquivoCA = teste::PkiSoapTransporte().clientes.CaFile();
    Responder(Resposta(100, Protocolo(100)));
    EXPECT_THROW(con.Executar(), dfe::EFxDFeException);
    // Put back before the timeout case, which must get past the TLS handshake to reach the handler
    // that waits.
    http.ArquivoCA = teste::PkiSoapTransporte().servidor.CaFile();

    srv_->Responder([this](const httplib::Request&, httplib::Response&) { srv_->gate().Wait(); });
    cte_.SSL().TimeOut = 300;
    EXPECT_THROW(con.Executar(), dfe::EFxDFeExceptionTimeOut);
    // Authorisations with 100 were offered twice above, and neither may have left its status in
    // the query.
    EXPECT_NE(con.cStat(), 100);
}

}  // namespace
}  // namespace transport::cte
