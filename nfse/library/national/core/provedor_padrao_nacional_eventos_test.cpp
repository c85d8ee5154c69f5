/*
 * Runs the event operations of the component against a fake national service and checks what was
 * sent, what was read back and which files were saved. The fixture sends events with fixed data,
 * so whole XML texts can be compared. The fake service records requests and keeps the registered
 * events, and a test may replace its answer for a route. That state builds up within a test, so
 * the order of calls matters, and each response is examined before the same operation is called
 * again. The last test skips the service and calls the reply hooks directly.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "nfse/library/model/core/conversao_nfse.h"
#include "nfse/library/model/core/nfse_exception.h"
#include "nfse/library/national/core/provedor_padrao_nacional.h"
#include "nfse/library/national/core/testing/emissao_nacional_teste.h"
#include "platform/net/decompression.h"

namespace nfse::library {
namespace {

using testing::RespostaNacional;

// A 50-digit key that contains the issuer's CNPJ set in SetUp, 12345678000195. Event IDs expected
// below are this key plus the code and, once processed, the sequence.
const QString K = QStringLiteral("35503081212345678000195000000000000126010000000011");
// A second key of the same issuer, used as the note that replaces K in a substitution.
const QString K2 = QStringLiteral("35503081212345678000195000000000000226010000000021");
const QString kDecl = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");

RespostaNacional Json(int status, const QByteArray& corpo) {
    RespostaNacional r;
    r.status = status;
    r.corpo = corpo;
    return r;
}

// Builds the packed form in which the service returns an event: compressed with GZip, then written
// as Base64.
QByteArray GZipB64(const QByteArray& xml) {
    return platform::net::CompactarGZip(xml).toBase64();
}

// The request without its signature: what was signed.
QString SemAssinatura(QString xml) {
    // The dot does not match a line break, so this relies on the request being a single line. The
    // space after the name keeps the match from starting at inner elements such as SignatureValue.
    static const QRegularExpression assinatura(QStringLiteral("<Signature .*</Signature>"));
    return xml.remove(assinatura);
}

class EventosNacional : public teste::EmissaoNacional {
protected:
    // The base runs first, so the CNPJ set here is the one that stands. It has punctuation, which
    // the provider must strip to reach the 14 digits expected in the XML.
    void SetUp() override {
        EmissaoNacional::SetUp();
        c_.Configuracoes().Geral().Emitente.CNPJ = QStringLiteral("12.345.678/0001-95");
    }
    // Registers one event and returns the component's own response by reference. Environment,
    // application version and date are fixed, so the expected request can be written out in full.
    TNFSeEnviarEventoResponse& Enviar(TtpEvento tipo, int cMotivo, const QString& xMotivo,
                                      const QString& chave = K,
                                      const QString& substituta = QString()) {
        TInfEvento inf;
        TpedRegEvento& p = inf.pedRegEvento();
        p.tpAmb = 1;
        p.verAplic = QStringLiteral("BO1");
        // The local time 14:05:09 is what appears as 2026-01-20T14:05:09-03:00 in the request.
        p.dhEvento =
            platform::base::DateTimeToTDateTime(QDateTime(QDate(2026, 1, 20), QTime(14, 5, 9)));
        p.chNFSe = chave;
        p.tpEvento = tipo;
        p.cMotivo = cMotivo;
        p.xMotivo = xMotivo;
        p.chSubstituta = substituta;
        c_.EnviarEvento(inf);
        return c_.WebService().EnviarEvento();
    }
    // The folder is asked for with a null date, while the provider saves with a real one. The path
    // comparisons therefore count on a configuration whose event folder does not vary with the
    // date.
    QString Pasta() const {
        const TEmitenteConfNFSe& e = c_.Configuracoes().Geral().Emitente;
        return c_.Configuracoes().Arquivos().GetPathEvento(QDateTime(), e.CNPJ,
                                                           e.DadosEmitente.InscricaoEstadual);
    }
    // Returns the validator's message, or an empty text when the XML is valid, so that comparing
    // with "" shows the schema error on failure.
    QString Validar(const QByteArray& xml, const char* xsd) {
        QString erro;
        const bool ok = c_.SSL().Validar(QString::fromUtf8(xml),
                                         bo_caminhos::NFSE_SCHEMAS_DIR() + "/" + xsd, erro);
        return ok ? QString() : erro;
    }
};

// ---- the request ----

TEST_F(EventosNacional, TheRequestIsOneSignedLineInTheLayoutsOrderAndValid) {
    // Each row gives the input and the complete unsigned XML expected for it, so a changed order,
    // a missing field or a different format makes the comparison fail.
    struct Caso {
        const char* nome;
        const char* cnpj;
        TtpEvento tipo;
        int cMotivo;
        QString xMotivo, substituta, esperado;
    };
    // This stops inside the Id attribute; each row continues with the event code and closes the
    // tag, giving for example Id="PRE" + K + "101101".
    const QString ini = kDecl +
                        "<pedRegEvento xmlns=\"http://www.sped.fazenda.gov.br/nfse\" "
                        "versao=\"1.01\"><infPedReg Id=\"PRE" +
                        K;
    const QString meio =
        "<tpAmb>1</tpAmb><verAplic>BO1</verAplic><dhEvento>2026-01-20T14:05:09-03:00</dhEvento>";
    const QString fim = "</infPedReg></pedRegEvento>";
    // The rows cover the choices in the request: cMotivo as "1" or as "01", a substitute key, an
    // 11-digit document written as CPFAutor, a type whose reason is left out although one is
    // given, and text that needs escaping.
    const Caso casos[] = {
        {"cancelamento", "12.345.678/0001-95", TtpEvento::teCancelamento, 1,
         "Erro na emissao do documento", QString(),
         ini + "101101\">" + meio + "<CNPJAutor>12345678000195</CNPJAutor><chNFSe>" + K +
             "</chNFSe><e101101><xDesc>Cancelamento de NFS-e</xDesc><cMotivo>1</cMotivo>"
             "<xMotivo>Erro na emissao do documento</xMotivo></e101101>" +
             fim},
        {"substituicao", "12.345.678/0001-95", TtpEvento::teCancelamentoSubstituicao, 1,
         "Substituida por outra nota", K2,
         ini + "105102\">" + meio + "<CNPJAutor>12345678000195</CNPJAutor><chNFSe>" + K +
             "</chNFSe><e105102><xDesc>" +
             tpEventoDescricao(TtpEvento::teCancelamentoSubstituicao) +
             "</xDesc><cMotivo>01</cMotivo><xMotivo>Substituida por outra nota</xMotivo>"
             "<chSubstituta>" +
             K2 + "</chSubstituta></e105102>" + fim},
        {"cpf", "123.456.789-09", TtpEvento::teCancelamento, 2, "Servico nao prestado", QString(),
         ini + "101101\">" + meio + "<CPFAutor>12345678909</CPFAutor><chNFSe>" + K +
             "</chNFSe><e101101><xDesc>Cancelamento de NFS-e</xDesc><cMotivo>2</cMotivo>"
             "<xMotivo>Servico nao prestado</xMotivo></e101101>" +
             fim},
        {"confirmacao", "12.345.678/0001-95", TtpEvento::teConfirmacaoPrestador, 1,
         "Nao vai no pedido", QString(),
         ini + "202201\">" + meio + "<CNPJAutor>12345678000195</CNPJAutor><chNFSe>" + K +
             "</chNFSe><e202201><xDesc>" + tpEventoDescricao(TtpEvento::teConfirmacaoPrestador) +
             "</xDesc></e202201>" + fim},
        {"escapes", "12.345.678/0001-95", TtpEvento::teCancelamento, 9, "Erro A&B <teste> valor",
         QString(),
         ini + "101101\">" + meio + "<CNPJAutor>12345678000195</CNPJAutor><chNFSe>" + K +
             "</chNFSe><e101101><xDesc>Cancelamento de NFS-e</xDesc><cMotivo>9</cMotivo>"
             "<xMotivo>Erro A&amp;B &lt;teste&gt; valor</xMotivo></e101101>" +
             fim},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Without this the requests of earlier rows would still be recorded and the count of one
        // below would fail.
        srv_->LimparPedidos();
        // Overrides the fixture's value, since the cpf row needs an individual's document.
        c_.Configuracoes().Geral().Emitente.CNPJ = QString::fromUtf8(caso.cnpj);
        TNFSeEnviarEventoResponse& r =
            Enviar(caso.tipo, caso.cMotivo, caso.xMotivo, K, caso.substituta);
        ASSERT_TRUE(r.Sucesso) << Codigos(r.Erros()).toStdString();

        // The unsigned request saved under its ID.
        const QString digitos = tpEventoToStr(caso.tipo).mid(1);
        EXPECT_EQ(r.InfEvento().pedRegEvento().ID, K + digitos);
        const QString salvo = Pasta() + "/" + K + digitos + "-pedRegEvento.xml";
        EXPECT_EQ(QString::fromUtf8(Ler(QDir::cleanPath(salvo))), caso.esperado);

        // Posted packed to the note's events; the payload is the signed request.
        const auto pedidos = srv_->Pedidos();
        ASSERT_EQ(pedidos.size(), 1u);
        EXPECT_EQ(pedidos[0].metodo, "POST");
        EXPECT_EQ(pedidos[0].path, ("/nfse/" + K + "/eventos").toStdString());
        EXPECT_EQ(pedidos[0].nomeMembro, "pedidoRegistroEventoXmlGZipB64");
        const QByteArray assinado = pedidos[0].membro;
        // A signature inserted with line breaks would fail here, and it would also defeat the
        // pattern in SemAssinatura.
        EXPECT_FALSE(assinado.contains('\n'));
        // With the signature taken out, the posted text must equal the saved one, which shows that
        // signing added nothing else.
        EXPECT_EQ(SemAssinatura(QString::fromUtf8(assinado)), caso.esperado);
        QString erro;
        // The signature must cover infPedReg, the element that carries the Id, and not merely be
        // present.
        EXPECT_TRUE(c_.SSL().VerificarAssinatura(QString::fromUtf8(assinado), erro, "infPedReg"))
            << erro.toStdString();
        // The schema is checked on the signed text, the form that is actually posted.
        EXPECT_EQ(Validar(assinado, "pedRegEvento_v1.01.xsd"), "");
    }
}

TEST_F(EventosNacional, AMissingOrMalformedKeySendsNothing) {
    // A missing key, one with path characters that would alter the URL, and one a single digit
    // short of 50.
    for (const QString& chave : {QString(), QStringLiteral("3550308/../x"), K.left(49)}) {
        srv_->LimparPedidos();
        TNFSeEnviarEventoResponse& r =
            Enviar(TtpEvento::teCancelamento, 1, "Erro na emissao do documento", chave);
        EXPECT_FALSE(r.Sucesso);
        // The missing key has its own message; the other two are quoted back in the error.
        EXPECT_EQ(Codigos(r.Erros()), chave.isEmpty()
                                          ? QStringLiteral("X118|Chave da NFSe não informada.")
                                          : "X118|Chave da NFSe inválida: " + chave);
        // The refusal has to come before the transport, so the service must have seen no request
        // at all.
        EXPECT_TRUE(srv_->Pedidos().empty());
    }
}

// ---- the reply ----

TEST_F(EventosNacional, TheRegisteredEventIsReadAndSavedAsReceived) {
    TNFSeEnviarEventoResponse& r =
        Enviar(TtpEvento::teCancelamento, 1, "Erro na emissao do documento");
    ASSERT_TRUE(r.Sucesso) << Codigos(r.Erros()).toStdString();
    const auto eventos = srv_->Eventos();
    ASSERT_EQ(eventos.size(), 1u);
    const QByteArray evento = eventos[0].evento;
    EXPECT_EQ(Validar(evento, "evento_v1.01.xsd"), "");

    // This is the processing time given by the service, not the 20 January date sent in the
    // request.
    EXPECT_EQ(platform::base::TDateTimeToDateTime(r.Data),
              QDateTime(QDate(2026, 1, 15), QTime(10, 0, 5)));
    // The processed event has 59 digits: the request's 56 plus the sequence 001 given at
    // registration.
    EXPECT_EQ(r.idEvento, K + "101101001");
    EXPECT_EQ(r.nSeqEvento, 1);
    EXPECT_EQ(r.idNota, K);
    EXPECT_EQ(r.tpEvento, TtpEvento::teCancelamento);
    EXPECT_TRUE(r.SucessoCanc);
    EXPECT_EQ(r.DescSituacao, "Nota Cancelada");
    EXPECT_EQ(r.ArquivoRetorno.toUtf8(), evento);
    EXPECT_EQ(QDir::cleanPath(r.PathNome),
              QDir::cleanPath(Pasta() + "/" + K + "101101001-procEveNFSe.xml"));
    // Compared byte by byte, because a rewritten file would no longer be the event the service
    // signed.
    EXPECT_EQ(Ler(r.PathNome), evento);
    EXPECT_EQ(Codigos(r.Alertas()), "");

    // Another type is no cancellation.
    TNFSeEnviarEventoResponse& c = Enviar(TtpEvento::teConfirmacaoPrestador, 0, QString());
    ASSERT_TRUE(c.Sucesso) << Codigos(c.Erros()).toStdString();
    EXPECT_EQ(c.tpEvento, TtpEvento::teConfirmacaoPrestador);
    EXPECT_FALSE(c.SucessoCanc);
}

TEST_F(EventosNacional, ARegisteredEventIsNeverLost) {
    // The inner request is empty, so the ID and type have to come from infEvento alone.
    const QByteArray evento =
        testing::ServicoNacionalFake::MontarEvento("<pedRegEvento/>", K.toStdString(), "101101", 1);
    const std::string rota = "/nfse/" + K.toStdString() + "/eventos";
    // Left open just before the member's value; each reply below adds the quoted value and the
    // closing brace.
    const QByteArray inicio =
        R"({"dataHoraProcessamento":"2026-01-15T10:00:05-03:00","eventoXmlGZipB64":)";

    // Plain XML in the member is read as it stands.
    QByteArray plano = evento;
    // The quotes of the XML must be escaped to sit inside a JSON string.
    plano.replace('"', "\\\"");
    srv_->Rotear("POST", rota, Json(201, inicio + "\"" + plano + "\"}"));
    TNFSeEnviarEventoResponse& r =
        Enviar(TtpEvento::teCancelamento, 1, "Erro na emissao do documento");
    ASSERT_TRUE(r.Sucesso) << Codigos(r.Erros()).toStdString();
    EXPECT_TRUE(r.SucessoCanc);
    EXPECT_EQ(r.idEvento, K + "101101001");
    EXPECT_EQ(Ler(r.PathNome), evento);

    // An event that does not read is saved under the request's ID, with one alert.
    const QByteArray quebrado = "<evento><infEvento Id=\"EVT";
    srv_->Rotear("POST", rota, Json(201, inicio + "\"" + GZipB64(quebrado) + "\"}"));
    TNFSeEnviarEventoResponse& q =
        Enviar(TtpEvento::teCancelamentoSubstituicao, 1, "Substituida por outra nota", K, K2);
    EXPECT_TRUE(q.Sucesso) << Codigos(q.Erros()).toStdString();
    EXPECT_TRUE(q.SucessoCanc);
    EXPECT_EQ(q.DescSituacao, "Nota Cancelada");
    ASSERT_EQ(q.Alertas().Count(), 1);
    EXPECT_EQ(q.Alertas().Items(0).Codigo, "X999");
    EXPECT_TRUE(q.Alertas().Items(0).Descricao.startsWith(
        "Evento registrado, mas o XML retornado não pôde ser lido: "));
    // The name has no sequence, since the only ID at hand is the request's: K plus 105102.
    EXPECT_EQ(QDir::cleanPath(q.PathNome),
              QDir::cleanPath(Pasta() + "/" + K + "105102-procEveNFSe.xml"));
    EXPECT_EQ(Ler(q.PathNome), quebrado);

    // An event that unpacks to nothing, an error of the service.
    srv_->Rotear("POST", rota, Json(201, inicio + "\"" + GZipB64("") + "\"}"));
    EXPECT_EQ(Codigos(Enviar(TtpEvento::teCancelamento, 1, "Erro na emissao").Erros()),
              "X211|Não foi retornado nenhum Evento.");
    srv_->Rotear("POST", rota,
                 Json(400, R"({"erros":[{"codigo":"E0840","descricao":"Evento ja vinculado"}]})"));
    TNFSeEnviarEventoResponse& e = Enviar(TtpEvento::teCancelamento, 1, "Erro na emissao");
    // An error from the service means nothing was registered, so a cancellation request must not
    // be marked as done.
    EXPECT_FALSE(e.Sucesso);
    EXPECT_FALSE(e.SucessoCanc);
    EXPECT_EQ(Codigos(e.Erros()), "E0840|Evento ja vinculado");
}

// ---- event queries ----

TEST_F(EventosNacional, TheThreeQueryKindsAskTheirPathsAndReadEveryEvent) {
    // Two cancellations and one confirmation of the same note. The fake numbers them by type, so
    // the second cancellation is 002 and the confirmation starts again at 001.
    ASSERT_TRUE(Enviar(TtpEvento::teCancelamento, 1, "Erro na emissao do documento").Sucesso);
    ASSERT_TRUE(Enviar(TtpEvento::teCancelamento, 2, "Servico nao prestado").Sucesso);
    ASSERT_TRUE(Enviar(TtpEvento::teConfirmacaoPrestador, 0, QString()).Sucesso);
    const auto eventos = srv_->Eventos();
    ASSERT_EQ(eventos.size(), 3u);

    c_.ConsultarEvento(K, TtpEvento::teCancelamento, 2);
    TNFSeConsultarEventoResponse& r = c_.WebService().ConsultarEvento();
    ASSERT_TRUE(r.Sucesso) << Codigos(r.Erros()).toStdString();
    // The sequence 2 is padded to three digits and follows the type in the path.
    EXPECT_EQ(srv_->Pedidos().back().path, ("/nfse/" + K + "/eventos/101101/002").toStdString());
    EXPECT_EQ(srv_->Pedidos().back().metodo, "GET");
    ASSERT_EQ(r.Resumos().Count(), 1);
    EXPECT_EQ(r.Resumos().Items(0).ChaveDFe, K);
    EXPECT_EQ(r.Resumos().Items(0).TipoEvento, "101101");
    EXPECT_EQ(r.Resumos().Items(0).TipoDoc, "Evento de Cancelamento de NFS-e");
    EXPECT_EQ(r.nSeqEvento, 2);
    EXPECT_EQ(r.idEvento, K + "101101002");
    // Index 1 is the second cancellation, which shows that the sequence chose the event.
    EXPECT_EQ(r.ArquivoRetorno.toUtf8(), eventos[1].evento);
    EXPECT_TRUE(r.SucessoCanc);

    c_.ConsultarEvento(K, TtpEvento::teCancelamento);
    EXPECT_EQ(srv_->Pedidos().back().path, ("/nfse/" + K + "/eventos/101101").toStdString());
    // Asking by type returns the two cancellations and leaves the confirmation out.
    EXPECT_EQ(c_.WebService().ConsultarEvento().Resumos().Count(), 2);

    // All events: the last one read describes the response; a cancellation before it keeps
    // the description.
    c_.ConsultarEvento(K);
    TNFSeConsultarEventoResponse& t = c_.WebService().ConsultarEvento();
    ASSERT_TRUE(t.Sucesso) << Codigos(t.Erros()).toStdString();
    EXPECT_EQ(srv_->Pedidos().back().path, ("/nfse/" + K + "/eventos").toStdString());
    ASSERT_EQ(t.Resumos().Count(), 3);
    EXPECT_EQ(t.tpEvento, TtpEvento::teConfirmacaoPrestador);
    EXPECT_EQ(t.idEvento, K + "202201001");
    // The flag follows the confirmation read last, while the description below dates from the
    // cancellations before it.
    EXPECT_FALSE(t.SucessoCanc);
    EXPECT_EQ(t.DescSituacao, "Nota Cancelada");
    EXPECT_EQ(Ler(t.PathNome), eventos[2].evento);

    // An empty key is reported the same way as in a registration.
    c_.ConsultarEvento(QString());
    EXPECT_EQ(Codigos(c_.WebService().ConsultarEvento().Erros()),
              "X118|Chave da NFSe não informada.");
}

// The good event carries chNFSe in its inner request, which is where idNota is read from.
TEST_F(EventosNacional, AnUnreadableEventIsReportedAndAnEmptyOneEndsTheList) {
    const QByteArray bom = testing::ServicoNacionalFake::MontarEvento(
        "<pedRegEvento><infPedReg><chNFSe>" + K.toUtf8() + "</chNFSe></infPedReg></pedRegEvento>",
        K.toStdString(), "101101", 1);
    // Builds one entry of the event list. The packed XML needs no escaping because Base64 contains
    // no quotes or backslashes.
    const auto item = [](const QByteArray& arquivo) {
        return R"({"chaveAcesso":")" + K.toUtf8() + R"(","tipoEvento":"101101","arquivoXml":")" +
               arquivo + "\"}";
    };
    const std::string rota = "/nfse/" + K.toStdString() + "/eventos";
    // The broken event comes first, so finding the good one's ID below proves that the loop went
    // on after the error.
    srv_->Rotear("GET", rota,
                 Json(200, R"({"dataHoraProcessamento":"2026-01-15T10:00:05-03:00","eventos":[)" +
                               item(GZipB64("<evento><nao")) + "," + item(GZipB64(bom)) + "]}"));
    c_.ConsultarEvento(K);
    TNFSeConsultarEventoResponse& r = c_.WebService().ConsultarEvento();
    ASSERT_EQ(r.Erros().Count(), 1);
    EXPECT_EQ(r.Erros().Items(0).Codigo, "X999");
    // Both entries count, because an item is created before its XML is opened.
    EXPECT_EQ(r.Resumos().Count(), 2);
    EXPECT_EQ(r.idEvento, K + "101101001");  // the next one was read
    EXPECT_EQ(r.idNota, K);

    // The same order with an empty event first: here the loop stops, so the good event is neither
    // listed nor read.
    srv_->Rotear(
        "GET", rota,
        Json(200, R"({"eventos":[)" + item(GZipB64("")) + "," + item(GZipB64(bom)) + "]}"));
    c_.ConsultarEvento(K);
    TNFSeConsultarEventoResponse& v = c_.WebService().ConsultarEvento();
    EXPECT_EQ(Codigos(v.Erros()), "X203|Não foi retornado nenhuma NFSe.");
    EXPECT_EQ(v.Resumos().Count(), 1);
    // The previous query had filled this ID, so an empty value also shows that nothing of it was
    // carried over.
    EXPECT_TRUE(v.idEvento.isEmpty());
}

}  // namespace
}  // namespace nfse::library

namespace nfse::library {
namespace {

// The transport never hands over an empty text; the hooks still refuse one.
TEST_F(EventosNacional, AnEmptyReplyIsX201InEveryHook) {
    const QString x201 = QStringLiteral("X201|WebService retornou um XML vazio.");
    // The errors a hook leaves on a fresh response of its service.
    const auto erros = [this](auto gancho, auto resposta) {
        ((*p_).*gancho)(resposta);
        return Codigos(resposta.Erros());
    };
    using P = TFxNFSeProviderPadraoNacional;
    // Registration and event query are handled in the provider's event code; the two hooks after
    // them must give the same answer to an empty reply.
    EXPECT_EQ(erros(&P::TratarRetornoEnviarEvento, TNFSeEnviarEventoResponse()), x201);
    EXPECT_EQ(erros(&P::TratarRetornoConsultarEvento, TNFSeConsultarEventoResponse()), x201);
    EXPECT_EQ(erros(&P::TratarRetornoConsultarDFe, TNFSeConsultarDFeResponse()), x201);
    EXPECT_EQ(erros(&P::TratarRetornoConsultarParam, TNFSeConsultarParamResponse()), x201);
}

}  // namespace
}  // namespace nfse::library
