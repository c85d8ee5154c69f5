// The CT-e event sending against a local HTTPS SOAP fake that asks for the client certificate:
// the signed request and its detail validated against the official schemas, the service of
// each type and server, the envelope without header (the prefix "soap" for MT), the results
// matched to their events, the processed event built from the bytes signed and received
// (validated, its signature verifying, saved only with SalvarEvento), and the component's
// EnviarEvento and Cancelamento.

#include "transport/cte/library/core/cte_env_evento.h"

#include <QFile>

#include "dfe/base/core/dfe_exception.h"
#include "dfe/util/core/dfe_util.h"
#include "platform/base/erro.h"
#include "transport/cte/library/conversions/core/cte_exception.h"
#include "transport/cte/library/core/cte_webservices.h"
#include "transport/testing/cte_eventos_exemplo.h"
#include "transport/testing/cte_exemplo.h"
#include "transport/testing/cte_soap_teste.h"

namespace transport::cte {
namespace {

using dfe::TFxTipoEvento;
using teste::kNsCTe;

// Service table the component reads its addresses from, with %1 standing for the local server's
// base address. The keys have different paths, so the path of a recorded request tells which
// section and key were chosen: /ws/eve4 is São Paulo's own event service, /ws/an4 the national one
// listed in the same section. The sections end in _H, the test environment, which NovoEvento sets
// on its events.
const char* kParams =
    "[CTe_SP_H]\nURL-QRCode=https://127.0.0.1/qrcode\nRecepcaoEvento_4.00=%1/eve4\n"
    "RecepcaoEventoAN_4.00=%1/an4\nCTeConsultaProtocolo_4.00=%1/sit4\n"
    "[CTe_SVRS_H]\nRecepcaoEvento_4.00=%1/svrs4\n[CTe_SVC-RS_H]\nRecepcaoEvento_4.00=%1/svcrs4\n"
    "[CTe_MT_H]\nRecepcaoEvento_4.00=%1/mt4\n";

// Access key of the fixed issuer and date; the state and the document number are the parts a test
// varies. The state decides the authoriser: 35 leads to CTe_SP_H, 51 to CTe_MT_H. Chave(35, 11) is
// therefore a valid key for the same service that must not match an event of Chave().
std::string Chave(int uf = 35, int numero = 10) {
    return dfe::util::GerarChaveAcesso(uf, QStringLiteral("11222333000181"), 1, -1, 57, 12345678, 1,
                                       numero, QDate(2026, 3, 2))
        .toStdString();
}

// The reply: one result for a key and type, registered with protocol nProt.
std::string RetEvento(int cStat, const std::string& chave, const char* tipo,
                      const char* motivo = "Evento registrado e vinculado a CT-e",
                      const char* nProt = "135260000000077") {
    // TratarResposta pairs a result with an event by key, type and sequence. The sequence here is
    // fixed at 1, the value NovoEvento sets, so a mismatch in a test comes from the key or the
    // type passed in. The element order matters, because the tests also validate this text against
    // the official return schema.
    return "<retEventoCTe xmlns=\"" + kNsCTe + "\" versao=\"4.00\"><infEvento Id=\"ID" + nProt +
           "\"><tpAmb>2</tpAmb><verAplic>SP-CTe</verAplic><cOrgao>35</cOrgao><cStat>" +
           std::to_string(cStat) + "</cStat><xMotivo>" + motivo + "</xMotivo><chCTe>" + chave +
           "</chCTe><tpEvento>" + tipo +
           "</tpEvento><xEvento>Evento</xEvento><nSeqEvento>1</nSeqEvento><dhRegEvento>"
           "2026-03-10T11:00:05-03:00</dhRegEvento><nProt>" +
           nProt + "</nProt></infEvento></retEventoCTe>";
}

std::string Resposta(int cStat, const std::string& chave, const char* tipo, int /*item*/,
                     const char* motivo = "Evento registrado e vinculado a CT-e") {
    // The wrapper has the element name TratarResposta extracts. Its namespace is not the real
    // service's, and another test leaves it out altogether, so reading the reply must not depend
    // on it.
    return "<cteRecepcaoEventoResult xmlns=\"" + kNsCTe + "/wsdl/x\">" +
           RetEvento(cStat, chave, tipo, motivo) + "</cteRecepcaoEventoResult>";
}

// Shared ground of the tests: events are added to the component's own collection, Rotas sets the
// replies, the sending runs through Ws() or the component's operations, and the assertions read
// the recorded requests and the event's RetInfEvento.
class EventoCTeWS : public teste::CTeSoapTeste {
protected:
    void SetUp() override {
        Preparar(QString::fromLatin1(kParams));
        // Inside the test's own directory, so a test can check both that a processed event was
        // saved there and that the folder was not created at all.
        cte_.Configuracoes().Arquivos().PathEvento = dir_.path() + "/eventos";
        cte_.Configuracoes().Geral().Salvar = false;
    }
    // A new event of the issuer for the key, of that type, first of its sequence.
    TInfEvento& NovoEvento(const std::string& chave, TFxTipoEvento tipo) {
        // New() appends to the component's collection, so events pile up over a test. A test that
        // sends a second case clears the collection first, otherwise the earlier event would still
        // be the first one, the one DefinirURL takes the service from.
        TInfEvento& ev = cte_.EventoCTe().Evento.New().InfEvento;
        ev.CNPJ = "11222333000181";
        // The sending takes its environment from the first event, and kParams has test-environment
        // sections alone.
        ev.tpAmb = dfe::TFxTipoAmbiente::taHomologacao;
        ev.chCTe = QString::fromStdString(chave);
        ev.dhEvento = teste::Momento(2026, 3, 10, 10, 0);
        ev.tpEvento = tipo;
        ev.nSeqEvento = 1;
        return ev;
    }
    // Besides being the cancellation case, this is the base for other types: tests call it for the
    // common fields, then overwrite tpEvento and fill the detail that type needs.
    TInfEvento& Cancelamento(const std::string& chave = Chave()) {
        TInfEvento& ev = NovoEvento(chave, TFxTipoEvento::teCancelamento);
        ev.detEvento.nProt = "135260000012345";
        // Long enough for the detail schema, at 23 characters; the five of "CURTA" are refused in
        // a later test.
        ev.detEvento.xJust = "ERRO NA EMISSAO DO CT-E";
        return ev;
    }
    TInfEvento& CartaCorrecao(const std::string& chave = Chave()) {
        TInfEvento& ev = NovoEvento(chave, TFxTipoEvento::teCCe);
        // The correction letter's detail is a list, so one entry with group, field and new value
        // is added to give it content.
        TInfCorrecaoCollectionItem& c = ev.detEvento.infCorrecao.New();
        c.grupoAlterado = "rem";
        c.campoAlterado = "xNome";
        c.valorAlterado = "NOVO NOME";
        return ev;
    }
    // The component keeps this object, so idLote set before Executar and cStat or Msg read after
    // it belong to the same sending.
    TCTeEnvEvento& Ws() { return cte_.WebServices().EnvEvento(); }
    // The signed eventoCTe of the last request, validated with its detail.
    ::testing::AssertionResult RequisicaoValida(const char* detalhe) {
        // Reads the last request recorded, so call it after a sending and before anything else is
        // sent.
        const std::string corpo = srv_->Pedidos().back().body;
        const QString ev = Elemento(corpo, "eventoCTe");
        if (ev.isEmpty())
            return ::testing::AssertionFailure() << corpo;
        // The message goes first, as in the sending itself: its schema covers the event around the
        // detail, and the detail has a schema of its own.
        auto r = Valida(ev, "eventoCTe_v4.00.xsd", "CTe-PL400");
        if (!r)
            return r;
        const QString d = Elemento(corpo, detalhe);
        // Cut out of the message, the detail loses the default namespace it inherited from its
        // ancestors, and the schema would not recognise it. The declaration is put back on the
        // opening tag: <evCancCTe> becomes <evCancCTe xmlns="...">.
        const QString comNs = QString(d).replace(
            QStringLiteral("<") + detalhe + ">",
            QStringLiteral("<") + detalhe + " xmlns=\"" + QString::fromStdString(kNsCTe) + "\">");
        // The schema file is named after the element, so evCancCTe is checked against
        // evCancCTe_v4.00.xsd.
        return Valida(comNs, (std::string(detalhe) + "_v4.00.xsd").c_str(), "CTe-PL400");
    }
};

// Follows one event all the way: request signed and sent, code 135 accepted, result matched,
// processed event assembled from the signed infEvento and Signature plus the received result, then
// saved.
TEST_F(EventoCTeWS, CancellationIsSignedValidatedAndKeptAsTheProcessedEvent) {
    cte_.Configuracoes().Arquivos().SalvarEvento = true;
    TInfEvento& ev = Cancelamento();
    Rotas({{"/eve4", {Resposta(135, Chave(), "110111", 135)}}});
    Ws().idLote = 99;
    ASSERT_TRUE(Ws().Executar()) << Ws().Msg().toStdString();

    const auto pedidos = srv_->Pedidos();
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].path, "/ws/eve4");
    EXPECT_NE(pedidos[0].soapAction.find(kNsCTe + "/wsdl/CTeRecepcaoEventoV4/cteRecepcaoEvento"),
              std::string::npos);
    // Version 4.00 leaves the header element empty, and the envelope goes straight to its Body.
    EXPECT_EQ(pedidos[0].body.find("Header"), std::string::npos);
    EXPECT_NE(pedidos[0].body.find("<soap12:Envelope "), std::string::npos) << pedidos[0].body;
    EXPECT_TRUE(RequisicaoValida("evCancCTe"));
    // The fake's own reply is checked too, so that the test does not rest on an answer the schema
    // would refuse.
    EXPECT_TRUE(Valida(QString::fromStdString(RetEvento(135, Chave(), "110111")),
                       "retEventoCTe_v4.00.xsd", "CTe-PL400"));

    // The Id is "ID", the type 110111, the 44-digit key and the sequence in three digits, here
    // 001.
    const QString id = "ID110111" + QString::fromStdString(Chave()) + "001";
    // The caller's event had no Id; it is copied back from the written batch after signing.
    // TratarResposta later needs it to find this event's infEvento in the sent message.
    EXPECT_EQ(ev.Id, id);
    EXPECT_EQ(Ws().cStat(), 135);
    const TRetInfEvento& r = cte_.EventoCTe().Evento.Items(0).RetInfEvento;
    EXPECT_EQ(r.cStat, 135);
    EXPECT_EQ(r.nProt, "135260000000077");
    const QString proc = r.XML;
    EXPECT_TRUE(
        proc.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?><procEventoCTe "
                        "versao=\"4.00\" xmlns=\"" +
                        QString::fromStdString(kNsCTe) + "\"><eventoCTe versao=\"4.00\">"))
        << proc.toStdString();
    EXPECT_TRUE(Valida(proc, "procEventoCTe_v4.00.xsd", "CTe-PL400"));
    QString erro;
    // The signature still verifies after infEvento and Signature move into the new wrapper,
    // because they are copied as sent and procEventoCTe declares the same default namespace.
    // Rewriting the content of infEvento would break the digest.
    EXPECT_TRUE(cte_.SSL().VerificarAssinatura(proc, erro, QStringLiteral("infEvento")))
        << erro.toStdString();
    // Saved under the Id in the event folder.
    ASSERT_FALSE(r.NomeArquivo.isEmpty());
    EXPECT_TRUE(r.NomeArquivo.startsWith(dir_.path() + "/eventos/"));
    // The file name takes the Id from its first digit on, so the two letters "ID" are dropped.
    EXPECT_TRUE(r.NomeArquivo.endsWith("/" + id.mid(2) + "-procEventoCTe.xml"))
        << r.NomeArquivo.toStdString();
    QFile f(r.NomeArquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file and the XML kept in the event must be the same text, declaration included.
    EXPECT_EQ(QString::fromUtf8(f.readAll()), proc);
    // One change to the event state and one back to idle, with nothing in between.
    EXPECT_EQ(estados_,
              (std::vector<TStatusFxCTe>{TStatusFxCTe::stCTeEvento, TStatusFxCTe::stCTeIdle}));
}

// TratarResposta accepts codes 134 to 136. Outside that range it returns false before matching
// results to events, which is why 155, 573 and 128 leave the event's own result empty although the
// service object still reports the code and text.
TEST_F(EventoCTeWS, RegisteredRejectedAndRefusedAnswers) {
    // One result answers the event: its code is the reply's.
    struct Caso {
        const char* nome;
        int cStat;
        bool ok;
    };
    const Caso casos[] = {
        {"registered", 135, true},
        {"registered without link", 136, true},
        {"registered out of time", 155, false},
        {"rejected", 573, false},
        {"batch refused", 128, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case starts from a fresh event, so a result filled by the previous case cannot
        // satisfy the checks of this one.
        cte_.EventoCTe().Evento.Clear();
        Cancelamento();
        const std::string ret = RetEvento(c.cStat, Chave(), "110111", "Motivo");
        Rotas({{"/eve4", {"<cteRecepcaoEventoResult>" + ret + "</cteRecepcaoEventoResult>"}}});
        EXPECT_EQ(Ws().Executar(), c.ok);
        EXPECT_EQ(Ws().cStat(), c.cStat);
        EXPECT_EQ(Ws().Msg(), "Motivo");
        const TRetInfEvento& r = cte_.EventoCTe().Evento.Items(0).RetInfEvento;
        // A refused answer is seen in Ws().cStat(); the event keeps 0, since nothing was copied to
        // it.
        EXPECT_EQ(r.cStat, c.ok ? c.cStat : 0);
        // SalvarEvento off: nothing written, XML filled all the same.
        EXPECT_EQ(r.XML.isEmpty(), !c.ok);
        EXPECT_TRUE(r.NomeArquivo.isEmpty());
        EXPECT_TRUE(Valida(QString::fromStdString(ret), "retEventoCTe_v4.00.xsd", "CTe-PL400"));
    }
    // Checked after the loop, so it covers the five cases together.
    EXPECT_FALSE(QFileInfo::exists(dir_.path() + "/eventos"));

    // A result of another key leaves the event's result empty; the call succeeds.
    cte_.EventoCTe().Evento.Clear();
    Cancelamento();
    // Same state and type but document number 11 instead of 10. The code 135 makes the call
    // succeed, while the key comparison finds no result for the event and skips it.
    Rotas({{"/eve4", {Resposta(135, Chave(35, 11), "110111", 135)}}});
    EXPECT_TRUE(Ws().Executar());
    EXPECT_EQ(cte_.EventoCTe().Evento.Items(0).RetInfEvento.cStat, 0);
}

// The type and the emission form choose the service. Each case gives a route for the expected
// path, then checks the path of the last request and, for most of them, the detail against its own
// schema.
TEST_F(EventoCTeWS, EachTypeAndServerGoesToItsService) {
    cte_.EventoCTe().Evento.Clear();
    CartaCorrecao();
    Rotas({{"/eve4", {Resposta(135, Chave(), "110110", 135)}}});
    ASSERT_TRUE(Ws().Executar()) << Ws().Msg().toStdString();
    EXPECT_EQ(srv_->Pedidos().back().path, "/ws/eve4");
    EXPECT_TRUE(RequisicaoValida("evCCeCTe"));
    EXPECT_TRUE(Valida(cte_.EventoCTe().Evento.Items(0).RetInfEvento.XML, "procEventoCTe_v4.00.xsd",
                       "CTe-PL400"));

    // The EPEC goes to the national service.
    cte_.EventoCTe().Evento.Clear();
    TInfEvento& epec = Cancelamento();
    epec.tpEvento = TFxTipoEvento::teEPEC;
    // The cancellation's detail does not fit this type, so the example data fills in what the EPEC
    // schema asks for.
    teste::EPECDeExemplo(epec.detEvento);
    Rotas({{"/an4", {Resposta(135, Chave(), "110113", 135)}}});
    ASSERT_TRUE(Ws().Executar()) << Ws().Msg().toStdString();
    EXPECT_EQ(srv_->Pedidos().back().path, "/ws/an4");
    EXPECT_TRUE(RequisicaoValida("evEPECCTe"));

    // The payment-link pair lives in the tax-reform package only.
    cte_.EventoCTe().Evento.Clear();
    TInfEvento& vinc = Cancelamento();
    vinc.tpEvento = TFxTipoEvento::teCancVinculoPgto;
    vinc.detEvento.nProtVincPgto = "135260000000055";
    Rotas({{"/eve4", {Resposta(135, Chave(), "110301", 135)}}});
    ASSERT_TRUE(Ws().Executar()) << Ws().Msg().toStdString();
    {
        const std::string corpo = srv_->Pedidos().back().body;
        // RequisicaoValida is tied to the package "CTe-PL400", so the same two steps, message and
        // then detail with its namespace restored, are written out here without naming that
        // package.
        EXPECT_TRUE(Valida(Elemento(corpo, "eventoCTe"), "eventoCTe_v4.00.xsd"));
        EXPECT_TRUE(Valida(
            Elemento(corpo, "evCancVincPgto")
                .replace("<evCancVincPgto>",
                         "<evCancVincPgto xmlns=\"" + QString::fromStdString(kNsCTe) + "\">"),
            "evCancVincPgto_v4.00.xsd"));
    }

    // The contingency server takes every event.
    cte_.Configuracoes().Geral().FormaEmissao = dfe::TFxTipoEmissao::teSVCRS;
    cte_.EventoCTe().Evento.Clear();
    Cancelamento();
    Rotas({{"/svcrs4", {Resposta(135, Chave(), "110111", 135)}}});
    ASSERT_TRUE(Ws().Executar()) << Ws().Msg().toStdString();
    EXPECT_EQ(srv_->Pedidos().back().path, "/ws/svcrs4");
    // Back to normal emission, so the next case is not addressed to the contingency server.
    cte_.Configuracoes().Geral().FormaEmissao = dfe::TFxTipoEmissao::teNormal;

    // Neither package holds the presumed-credit request's schema: refused before sending.
    cte_.EventoCTe().Evento.Clear();
    TInfEvento& cred = Cancelamento();
    cred.tpEvento = TFxTipoEvento::teSolicApropCredPres;
    // Requests from the earlier cases are already recorded, so the refusal is proved by the count
    // not growing.
    const size_t antes = srv_->Pedidos().size();
    try {
        // Validar runs while the message is being prepared. It finds no schema file for the detail
        // and throws, so the request does not go out.
        Ws().Executar();
        ADD_FAILURE() << "no error";
    } catch (const EFxCTeException& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(
            "Falha na validação dos dados do Evento: Arquivo de Schema não encontrado: "));
        // The message ends with the path of the file looked for, which tells the user which schema
        // is lacking.
        EXPECT_TRUE(QString::fromUtf8(e.what()).endsWith("evApropriaCredPres_v4.00.xsd"))
            << e.what();
    }
    EXPECT_EQ(srv_->Pedidos().size(), antes);
}

TEST_F(EventoCTeWS, MatoGrossoReadsTheSoapPrefix) {
    // Two settings are involved: the envelope prefix follows the configured state, whose code 51
    // selects "soap", while the service is looked up with the key, hence Chave(51) below.
    cte_.Configuracoes().WebServices().SetUF("MT");
    cte_.EventoCTe().Evento.Clear();
    Cancelamento(Chave(51));
    Rotas({{"/mt4", {Resposta(135, Chave(51), "110111", 135)}}});
    ASSERT_TRUE(Ws().Executar()) << Ws().Msg().toStdString();
    const std::string corpo = srv_->Pedidos().back().body;
    EXPECT_EQ(srv_->Pedidos().back().path, "/ws/mt4");
    // Searching backwards from position 0 can match at the very start alone, so this is a "starts
    // with" check on declaration and prefix.
    EXPECT_EQ(corpo.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?><soap:Envelope xmlns:xsi=", 0),
              0u)
        << corpo;
    EXPECT_NE(corpo.find("<soap:Body><cteDadosMsg xmlns=\"" + kNsCTe +
                         "/wsdl/CTeRecepcaoEventoV4\"><eventoCTe"),
              std::string::npos);
    EXPECT_EQ(corpo.find("Header"), std::string::npos);
}

// ---- the component's operations ----

TEST_F(EventoCTeWS, EnviarEventoCompletesTheEventsFromTheLoadedDocuments) {
    // No more than 20, none at all refused.
    for (int i = 0; i < 21; ++i)
        Cancelamento();
    try {
        cte_.EnviarEvento(1);
        ADD_FAILURE() << "no error";
    } catch (const dfe::EFxDFeException& e) {
        EXPECT_EQ(e.Mensagem(),
                  "ERRO: Conjunto de Eventos transmitidos (máximo de 20) excedido. Quantidade "
                  "atual: 21");
    }
    // With this flag on, the same call that threw above returns false instead, so both ways of
    // reporting an error are covered.
    tratarErros_ = true;
    EXPECT_FALSE(cte_.EnviarEvento(1));
    cte_.EventoCTe().Evento.Clear();
    EXPECT_FALSE(cte_.EnviarEvento(1));
    // Neither the oversized set nor the empty one got as far as the server.
    EXPECT_TRUE(srv_->Pedidos().empty());
    tratarErros_ = false;

    // A loaded document gives the author and the key; the sequence 0 goes as 1.
    Conhecimento& doc = cte_.Conhecimentos().Add();
    teste::PreencherCTe(doc.CTe());
    doc.CTe().ide().tpAmb = dfe::TFxTipoAmbiente::taHomologacao;
    doc.GerarXML();
    // The key comes from the loaded document, not from Chave(), because EnviarEvento looks events
    // up among the loaded documents.
    const std::string chave = doc.NumID().toStdString();
    doc.CTe().procCTe().nProt = "135260000054321";
    // The event is left with four gaps: no key, a blank CNPJ, sequence 0 and no protocol. The
    // blanks in the CNPJ must count as empty.
    TInfEvento& ev = Cancelamento("");
    ev.CNPJ = "  ";
    ev.nSeqEvento = 0;
    ev.detEvento.nProt.clear();
    Rotas({{"/eve4", {Resposta(135, chave, "110111", 135)}}});
    ASSERT_TRUE(cte_.EnviarEvento(7));
    const std::string corpo = srv_->Pedidos().back().body;
    EXPECT_NE(corpo.find("<CNPJ>11222333000181</CNPJ><chCTe>" + chave + "</chCTe>"),
              std::string::npos)
        << corpo;
    EXPECT_NE(corpo.find("<nSeqEvento>1</nSeqEvento>"), std::string::npos);
    // The document's protocol, without a query.
    EXPECT_NE(corpo.find("<nProt>135260000054321</nProt>"), std::string::npos);
    // A single request shows that the document's protocol was enough and no situation query was
    // made.
    EXPECT_EQ(srv_->Pedidos().size(), 1u);

    // Neither the event nor the document has it: a situation query gives it.
    doc.CTe().procCTe().nProt.clear();
    // Both places are cleared, since a protocol in either one is used without asking the
    // authority.
    cte_.EventoCTe().Evento.Items(0).InfEvento.detEvento.nProt.clear();
    Rotas({{"/eve4", {Resposta(135, chave, "110111", 135)}},
           {"/sit4",
            {"<cteConsultaCTResult><retConsSitCTe xmlns=\"" + kNsCTe +
             "\" versao=\"4.00\"><tpAmb>2</tpAmb><verAplic>SP</verAplic><cStat>100</cStat>"
             "<xMotivo>Autorizado</xMotivo><cUF>35</cUF><protCTe versao=\"4.00\"><infProt>"
             "<tpAmb>2</tpAmb><verAplic>SP</verAplic><chCTe>" +
             chave +
             "</chCTe><dhRecbto>2026-03-02T10:31:05-03:00</dhRecbto><nProt>135260000099999"
             "</nProt><cStat>100</cStat><xMotivo>Autorizado</xMotivo></infProt></protCTe>"
             "</retConsSitCTe></cteConsultaCTResult>"}}});
    ASSERT_TRUE(cte_.EnviarEvento(8));
    const auto pedidos = srv_->Pedidos();
    // The list still holds the earlier sending, so the count is 1 + 2: index 1 is the query and
    // index 2 the event carrying the protocol it returned.
    ASSERT_EQ(pedidos.size(), 3u);
    EXPECT_EQ(pedidos[1].path, "/ws/sit4");
    EXPECT_NE(pedidos[2].body.find("<nProt>135260000099999</nProt>"), std::string::npos);

    // A protocol the event carries is sent as it is; at most 20 events go.
    cte_.EventoCTe().Evento.Items(0).InfEvento.detEvento.nProt = "135260000011111";
    // Nineteen more join the one already there, which makes exactly 20, the largest set accepted;
    // 21 was refused above.
    for (int i = 1; i < 20; ++i)
        Cancelamento(chave);
    ASSERT_TRUE(cte_.EnviarEvento(10));
    // One request more than before: the protocol was present, so no query preceded the sending.
    EXPECT_EQ(srv_->Pedidos().size(), 4u);
    EXPECT_NE(srv_->Pedidos().back().body.find("<nProt>135260000011111</nProt>"),
              std::string::npos);

    // An event of a key not loaded is refused.
    cte_.EventoCTe().Evento.Clear();
    // A well-formed key that no loaded document has. The refusal comes before any exchange, so the
    // count below stays at 4.
    Cancelamento(Chave(35, 77));
    try {
        cte_.EnviarEvento(9);
        ADD_FAILURE() << "no error";
    } catch (const dfe::EFxDFeException& e) {
        EXPECT_EQ(e.Mensagem(), "Não existe CTe com a chave [" +
                                    QString::fromStdString(Chave(35, 77)) + "] carregado");
    }
    EXPECT_EQ(srv_->Pedidos().size(), 4u);
}

// Cancelamento works from the loaded documents: it asks for the situation, takes the protocol from
// that answer, and sends the cancellation event with it.
TEST_F(EventoCTeWS, CancelamentoQueriesThenSendsAndReportsTheAuthoritysText) {
    Conhecimento& doc = cte_.Conhecimentos().Add();
    teste::PreencherCTe(doc.CTe());
    doc.CTe().ide().tpAmb = dfe::TFxTipoAmbiente::taHomologacao;
    doc.GerarXML();
    const std::string chave = doc.NumID().toStdString();
    const std::string sit =
        "<cteConsultaCTResult><retConsSitCTe xmlns=\"" + kNsCTe +
        "\" versao=\"4.00\"><tpAmb>2</tpAmb><verAplic>SP</verAplic><cStat>100</cStat>"
        "<xMotivo>Autorizado</xMotivo><cUF>35</cUF><protCTe versao=\"4.00\"><infProt><tpAmb>2"
        "</tpAmb><verAplic>SP</verAplic><chCTe>" +
        chave +
        "</chCTe><dhRecbto>2026-03-02T10:31:05-03:00</dhRecbto><nProt>135260000099999</nProt>"
        "<cStat>100</cStat><xMotivo>Autorizado</xMotivo></infProt></protCTe></retConsSitCTe>"
        "</cteConsultaCTResult>";
    // Both routes are needed, as one call to Cancelamento makes two requests.
    Rotas({{"/sit4", {sit}}, {"/eve4", {Resposta(135, chave, "110111", 135)}}});
    ASSERT_TRUE(cte_.Cancelamento(QStringLiteral("ERRO NA EMISSAO DO CT-E"), 5));
    const auto pedidos = srv_->Pedidos();
    ASSERT_EQ(pedidos.size(), 2u);
    EXPECT_NE(pedidos[1].body.find("<nProt>135260000099999</nProt><xJust>ERRO NA EMISSAO DO "
                                   "CT-E</xJust>"),
              std::string::npos)
        << pedidos[1].body;
    // Works here because the event is the last of the two requests.
    EXPECT_TRUE(RequisicaoValida("evCancCTe"));

    // A refused batch: the authority's text.
    Rotas({{"/sit4", {sit}}, {"/eve4", {Resposta(128, chave, "110111", 128, "Lote recusado")}}});
    try {
        cte_.Cancelamento(QStringLiteral("ERRO NA EMISSAO DO CT-E"), 6);
        ADD_FAILURE() << "no error";
    } catch (const platform::base::EErro& e) {
        EXPECT_EQ(e.Mensagem(), "Lote recusado");
    }
    // A justification the schema refuses: the validation's own text, never an empty one.
    try {
        cte_.Cancelamento(QStringLiteral("CURTA"), 6);
        ADD_FAILURE() << "no error";
    } catch (const platform::base::EErro& e) {
        // This error arises in Validar before sending, so there is no reply to quote and the
        // validation prefix must come through.
        EXPECT_TRUE(e.Mensagem().startsWith("Falha na validação dos dados do Evento: "))
            << e.what();
    }
    // Nothing loaded.
    cte_.Conhecimentos().Clear();
    EXPECT_THROW(cte_.Cancelamento(QStringLiteral("ERRO NA EMISSAO DO CT-E"), 6),
                 dfe::EFxDFeException);
}

// Four ways an exchange can fail, tried in turn on the same event: a reply that is not
// well-formed, a good reply under HTTP status 500, an empty reply, and a server that holds its
// answer back.
TEST_F(EventoCTeWS, FailuresOfTheExchangeAreNeverSuccess) {
    Cancelamento();
    // retEventoCTe is opened but not closed, so the result cannot be parsed.
    srv_->ResponderEnvelope("<cteRecepcaoEventoResult><retEventoCTe></cteRecepcaoEventoResult>");
    EXPECT_THROW(Ws().Executar(), dfe::EFxDFeException);
    // The body alone would count as a registered event; the HTTP status must prevail over it.
    srv_->ResponderEnvelope(Resposta(135, Chave(), "110111", 135), 500);
    EXPECT_THROW(Ws().Executar(), dfe::EFxDFeException);
    srv_->ResponderEnvelope("");
    EXPECT_THROW(Ws().Executar(), dfe::EFxDFeException);
    srv_->Responder([this](const httplib::Request&, httplib::Response&) { srv_->gate().Wait(); });
    cte_.SSL().TimeOut = 300;
    // A time-out has its own exception type, so callers can tell it from other failures.
    EXPECT_THROW(Ws().Executar(), dfe::EFxDFeExceptionTimeOut);
    // After all four attempts the event still has no result, so a failed exchange cannot be
    // mistaken for a registration.
    EXPECT_EQ(cte_.EventoCTe().Evento.Items(0).RetInfEvento.cStat, 0);
}

}  // namespace
}  // namespace transport::cte
