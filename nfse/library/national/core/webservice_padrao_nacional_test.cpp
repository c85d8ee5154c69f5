/*
 * Drives the national REST transport over HTTPS with a client certificate against a fake service,
 * and checks both ends: the request the fake recorded, and the text or the exception the caller
 * gets. A test usually routes the fake's replies by verb and path pattern, builds a transport
 * through the fixture, calls one service method and then reads the recorded requests. The
 * transports share the fixture's component, so a change of certificate, CA, time limit or saving
 * has to come before the call it should affect. Failures are compared as message text.
 */
#include "nfse/library/national/core/webservice_padrao_nacional.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "dfe/http/core/dfe_http_curl.h"
#include "nfse/library/testing/servico_nacional_fake.h"
#include "nfse/library/webservice/core/testing/transporte_fake.h"
#include "platform/net/decompression.h"

namespace nfse::library {
namespace {

using testing::PedidoNacional;
using testing::Resposta;
using testing::RespostaNacional;
using testing::ServicoNacionalFake;
using Operacao = QString (TFxNFSeXWebservice::*)(const QString&, const QString&);

// The component of the transport tests pointed at a fresh national fake; the provider's
// files are JSON, as the national provider sets them.
class TransporteNacionalTeste : public ::testing::Test {
protected:
    // The fake asks for client certificates of the clients' CA, while the component trusts the
    // servers' CA; the two are separate, so a test can break either side alone.
    void SetUp() override {
        srv_ = std::make_unique<ServicoNacionalFake>(testing::Pki().servidor.ServerCertFile(),
                                                     testing::Pki().servidor.ServerKeyFile(),
                                                     testing::Pki().clientes.CaFile());
        TConfiguracoesNFSe& c = comp_.ConfigNFSe();
        c.Arquivos().SetPathSalvar(dir_.path());
        // Saving stays off here, so only the test of the saved copies, which turns both switches
        // on, looks for files in the folder.
        c.Geral().Salvar = false;
        c.WebServices().Salvar = false;
        comp_.SSL().SetSSLCryptLib(dfe::TSSLCryptLib::cryOpenSSL);
        UsarCertificado(testing::Pki().cliente);
        comp_.SSL().TimeOut = 10000;
        // Has to run before Curl() is used: the cast there needs the curl client to be the one
        // behind SSLHttpClass().
        dfe::RegistrarHttpCurl(comp_.SSL());
        Curl().ArquivoCA = testing::Pki().servidor.CaFile();
        TConfigGeral& g = comp_.ConfigGeral();
        g.UseCertificateHTTP = true;
        g.FormatoArqEnvio = g.FormatoArqRetorno = TFormatoArq::tfaJson;
        g.FormatoArqEnvioSoap = g.FormatoArqRetornoSoap = TFormatoArq::tfaJson;
    }
    // The reference cast throws std::bad_cast if another HTTP client is in place, so a wrong
    // set-up fails at once instead of through a null pointer.
    dfe::TDFeHttpCurl& Curl() {
        return dynamic_cast<dfe::TDFeHttpCurl&>(comp_.SSL().SSLHttpClass());
    }
    // The certificate goes both to the configuration and to the SSL object, so the two never
    // disagree when a test swaps it after SetUp.
    void UsarCertificado(const dfe::testing::CertificadoGerado& cert) {
        comp_.ConfigNFSe().Certificados().SetDadosPFX(cert.pfx);
        comp_.ConfigNFSe().Certificados().SetSenha("senha123");
        comp_.SSL().SetDadosPFX(cert.pfx);
        comp_.SSL().SetSenha("senha123");
    }
    // The full address is taken from the running fake at this moment, so srv_ must exist already;
    // the path may carry a query string.
    std::unique_ptr<TFxNFSeXWebservicePadraoNacional> Transporte(TMetodo m, const QString& path,
                                                                 const QString& method) {
        return std::make_unique<TFxNFSeXWebservicePadraoNacional>(comp_, m, srv_->Url(path), method,
                                                                  "application/json");
    }
    static QString Mensagem(const std::function<void()>& f) { return testing::MensagemDFe(f); }
    // Takes a name relative to the temporary folder. A file that can't be opened gives a text of
    // its own, so a missing copy shows up in the failed comparison.
    QByteArray Ler(const QString& nome) const {
        QFile f(QDir(dir_.path()).filePath(nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(sem arquivo)");
    }

    // Members are destroyed in reverse order: the component goes first, then the fake, and the
    // folder last, once nothing can write into it.
    QTemporaryDir dir_;
    std::unique_ptr<ServicoNacionalFake> srv_;
    testing::ComponenteNFSeTeste comp_;
};

// Covers one call of each verb. The POST body must arrive unchanged, while on GET the message is
// kept only as the text shown as sent. The header argument is dropped by the service methods, so
// "<cabecalho/>" must leave no trace in the body.
TEST_F(TransporteNacionalTeste, PostSendsTheTextAsJsonAndGetSendsNothingWithTheCertificate) {
    srv_->Rotear("POST", "/nfse", Resposta(201, R"({"chaveAcesso":"1"})"));
    srv_->Rotear("GET", "/dps/.*", Resposta(200, R"({"chaveAcesso":"2"})"));
    // The accented letters take two bytes each in UTF-8, so the comparison of the unpacked member
    // below also proves that the XML survives the gzip and base64 steps byte for byte.
    const QByteArray xml = QStringLiteral(
                               "<?xml version=\"1.0\" encoding=\"UTF-8\"?><DPS>"
                               "Serviço de manutenção</DPS>")
                               .toUtf8();
    const QString corpo = QStringLiteral("{\"dpsXmlGZipB64\":\"") +
                          QString::fromLatin1(platform::net::CompactarGZip(xml).toBase64()) +
                          QStringLiteral("\"}");
    auto post = Transporte(TMetodo::tmGerar, "/nfse", "POST");
    EXPECT_EQ(post->GerarNFSe("<cabecalho/>", corpo), R"({"chaveAcesso":"1"})");
    auto get = Transporte(TMetodo::tmConsultarNFSePorRps, "/dps/ABC", "GET");
    EXPECT_EQ(get->ConsultarNFSePorRps("", "/dps/ABC"), R"({"chaveAcesso":"2"})");

    const std::vector<PedidoNacional> p = srv_->Pedidos();
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].metodo, "POST");
    EXPECT_EQ(p[0].path, "/nfse");
    // The fiscal core's HTTP client names the charset of every non-multipart body.
    EXPECT_EQ(p[0].contentType.substr(0, p[0].contentType.find(';')), "application/json");
    // The transport keeps the bare type it was built with, although its constructor hands
    // "application/xml" to the base class first and only then sets its own.
    EXPECT_EQ(post->MimeType(), "application/json");
    EXPECT_FALSE(p[0].temSoapAction);
    EXPECT_EQ(p[0].body, corpo.toStdString());
    EXPECT_EQ(p[0].nomeMembro, "dpsXmlGZipB64");
    EXPECT_EQ(p[0].membro, xml);
    EXPECT_FALSE(p[0].certificadoCliente.empty());
    EXPECT_EQ(p[1].metodo, "GET");
    EXPECT_EQ(p[1].path, "/dps/ABC");
    EXPECT_TRUE(p[1].body.empty());
    EXPECT_FALSE(p[1].temSoapAction);
    EXPECT_FALSE(p[1].certificadoCliente.empty());
    // The request text is what the flow shows as sent.
    EXPECT_EQ(post->Envio(), corpo);
    EXPECT_EQ(get->Envio(), "/dps/ABC");
}

// Breaks one side of the TLS handshake at a time. In both cases the caller must get the wrapped
// message, and the fake must have recorded no request.
TEST_F(TransporteNacionalTeste, AnUntrustedServerOrARefusedClientCertificateIsAWrappedError) {
    srv_->Rotear("GET", ".*", Resposta(200, "{}"));
    const QString url = srv_->Url("/nfse/1");
    // This CA did not issue the fake's certificate, so the client itself refuses the server. HTTP
    // status 0 in the message means that no reply was read.
    Curl().ArquivoCA = testing::Pki().outros.CaFile();
    const QString naoConfiavel = Mensagem([&] {
        Transporte(TMetodo::tmConsultarNFSePorChave, "/nfse/1", "GET")
            ->ConsultarNFSePorChave("", "");
    });
    EXPECT_TRUE(naoConfiavel.startsWith("Erro Interno: 12045\r\nErro HTTP: 0\r\nURL: " + url))
        << naoConfiavel.toStdString();

    // The right CA is put back first, so that the second failure can come only from the client
    // certificate.
    Curl().ArquivoCA = testing::Pki().servidor.CaFile();
    UsarCertificado(testing::Pki().estranho);
    const QString recusado = Mensagem([&] {
        Transporte(TMetodo::tmConsultarNFSePorChave, "/nfse/1", "GET")
            ->ConsultarNFSePorChave("", "");
    });
    EXPECT_TRUE(recusado.startsWith("Erro Interno: ")) << recusado.toStdString();
    // Only a non-zero internal code is required here, not a particular one. Code 0 is what the
    // empty-body test gets, where the exchange itself worked.
    EXPECT_FALSE(recusado.startsWith("Erro Interno: 0\r\n")) << recusado.toStdString();
    EXPECT_TRUE(srv_->Pedidos().empty());
}

// One row for each service. The member pointer is typed on the base class, but a call through it
// is still virtual and lands in the national override.
struct OperacaoNacional {
    const char* nome;
    Operacao operacao;
    TMetodo metodo;
    const char* http;
    const char* path;
};

// Sends one request for each row and compares verb, path and body with it. The row of ConsultarDFe
// also shows that a query string reaches the server as part of the path.
TEST_F(TransporteNacionalTeste, EachServiceOfTheNationalTableReachesItsMethodAndPath) {
    const OperacaoNacional casos[] = {
        {"GerarNFSe", &TFxNFSeXWebservice::GerarNFSe, TMetodo::tmGerar, "POST", "/nfse"},
        {"EnviarEvento", &TFxNFSeXWebservice::EnviarEvento, TMetodo::tmEnviarEvento, "POST",
         "/nfse/K1/eventos"},
        {"ConsultarNFSePorRps", &TFxNFSeXWebservice::ConsultarNFSePorRps,
         TMetodo::tmConsultarNFSePorRps, "GET", "/dps/D1"},
        {"ConsultarNFSePorChave", &TFxNFSeXWebservice::ConsultarNFSePorChave,
         TMetodo::tmConsultarNFSePorChave, "GET", "/nfse/K1"},
        {"ConsultarEvento", &TFxNFSeXWebservice::ConsultarEvento, TMetodo::tmConsultarEvento, "GET",
         "/nfse/K1/eventos/101101/1"},
        {"ConsultarDFe", &TFxNFSeXWebservice::ConsultarDFe, TMetodo::tmConsultarDFe, "GET",
         "/DFe/15?cnpjConsulta=11222333000181"},
        {"ConsultarParam", &TFxNFSeXWebservice::ConsultarParam, TMetodo::tmConsultarParam, "GET",
         "/parametrizacao/3550308/convenio"},
        {"ObterDANFSE", &TFxNFSeXWebservice::ObterDANFSE, TMetodo::tmObterDANFSE, "GET",
         "/danfse/K1"},
    };
    // Both verbs answer on every path, so a wrong path shows up as a difference in the recorded
    // request and not as a missing route.
    for (const char* m : {"GET", "POST"})
        srv_->Rotear(m, ".*", Resposta(200, R"({"ok":true})"));
    for (const OperacaoNacional& c : casos) {
        // Without this the requests of earlier rows would still be counted and the size check of 1
        // would fail from the second row on.
        srv_->LimparPedidos();
        const bool post = std::string(c.http) == "POST";
        auto t = Transporte(c.metodo, c.path, c.http);
        // A POST row sends a JSON text and expects it back as the body; a GET row passes its path
        // as the message and expects an empty body.
        EXPECT_EQ(((*t).*(c.operacao))("", post ? R"({"x":"1"})" : c.path), R"({"ok":true})")
            << c.nome;
        const auto p = srv_->Pedidos();
        ASSERT_EQ(p.size(), 1u) << c.nome;
        EXPECT_EQ(p[0].metodo, c.http) << c.nome;
        EXPECT_EQ(p[0].path, c.path) << c.nome;
        EXPECT_EQ(p[0].body, post ? R"({"x":"1"})" : "") << c.nome;
    }
}

// These are the services the national class does not override, so the base class answers with an
// exception that names the service. A service added to the national transport has to leave this
// list and join the table above.
TEST_F(TransporteNacionalTeste, EveryOtherServiceIsNotImplementedByName) {
    const std::pair<Operacao, const char*> casos[] = {
        {&TFxNFSeXWebservice::Recepcionar, "Recepcionar"},
        {&TFxNFSeXWebservice::ConsultarLote, "Consultar Lote"},
        {&TFxNFSeXWebservice::ConsultarSituacao, "Consultar Situação"},
        {&TFxNFSeXWebservice::ConsultarNFSe, "Consultar NFSe"},
        {&TFxNFSeXWebservice::ConsultarNFSePorFaixa, "Consultar NFSe Por Faixa"},
        {&TFxNFSeXWebservice::ConsultarNFSeServicoPrestado, "Consultar Serviço Prestado NFSe"},
        {&TFxNFSeXWebservice::ConsultarNFSeServicoTomado, "Consultar Serviço Tomado NFSe"},
        {&TFxNFSeXWebservice::ConsultarLinkNFSe, "Consultar Link NFSe"},
        {&TFxNFSeXWebservice::Cancelar, "Cancelar"},
        {&TFxNFSeXWebservice::RecepcionarSincrono, "Recepcionar Síncrono"},
        {&TFxNFSeXWebservice::SubstituirNFSe, "Substituir NFSe"},
        {&TFxNFSeXWebservice::GerarToken, "Gerar Token"},
        {&TFxNFSeXWebservice::AbrirSessao, "Abrir Sessão"},
        {&TFxNFSeXWebservice::FecharSessao, "Fechar Sessão"},
        {&TFxNFSeXWebservice::ConsultarSeqRps, "Consultar Sequencial RPS"},
    };
    // One transport serves all rows, as the refusal depends on the method called and not on the
    // TMetodo or address given here.
    auto t = Transporte(TMetodo::tmGerar, "/nfse", "POST");
    for (const auto& [operacao, nome] : casos)
        EXPECT_EQ(Mensagem([&] { ((*t).*operacao)("", "{}"); }),
                  QStringLiteral("Serviço %1 não implementado para este provedor.")
                      .arg(QString::fromUtf8(nome)));
    // The refusal must come before anything is sent.
    EXPECT_TRUE(srv_->Pedidos().empty());
}

// The expected object is spelled out by hand instead of calling ErroE9999, so that the names and
// the order of its members are checked too. The description goes in unescaped: pass only text
// without quotes, backslashes or control characters.
QString E9999(const QString& descricao) {
    return QStringLiteral(
               "{\"tipoAmbiente\":\"\",\"versaoAplicativo\":\"\",\"dataHoraProcessamento\":\"\","
               "\"idDps\":\"\",\"chaveAcesso\":\"\",\"nfseXmlGZipB64\":\"\",\"erros\":[{"
               "\"mensagem\":\"\",\"codigo\":\"E9999\",\"descricao\":\"") +
           descricao + QStringLiteral("\",\"complemento\":\"\"}]}");
}

// One reply of the fake and what must come of it. The type is only sent along: the transport's own
// choice between JSON, PDF and E9999 rests on the bytes and the status.
struct CasoResposta {
    const char* nome;
    int status;
    QByteArray corpo;
    std::string tipo;
    QString esperado;    // the text handed to the provider
    bool bytes = false;  // a PDF: the bytes back through toLatin1()
};

TEST_F(TransporteNacionalTeste, RepliesReachTheProviderAsJsonAPdfOrTheE9999Object) {
    // The explicit length carries the first piece past its inner zero byte, where a plain literal
    // would be cut. The bytes above 0x7F are not valid UTF-8, so decoding them as text would lose
    // them.
    const QByteArray pdf = QByteArray("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n\xFF\xFE\x00\x01", 20) +
                           QByteArray("stream\x80\x81\nendstream\n%%EOF\n");
    const QString html = "<html><body><h1>502 Bad Gateway</h1></body></html>";
    // Blanks count only for the shape test, so the text keeps them. Under 200 the JSON isn't
    // parsed, and a lone 0xFF merely becomes U+FFFD. Under an error status, "{}" and "[]" parse
    // but name no error, so they turn into E9999 with "HTTP 500: {}" or "HTTP 503: []", while
    // "erros", "erro" and the not-found object pass unchanged. The literal with \xFF is split
    // because the "b" after it would be read as another hex digit.
    const CasoResposta casos[] = {
        {"json entre brancos", 200, " \r\n{\"idDps\":\"1\"}\n\t ", "application/json",
         " \r\n{\"idDps\":\"1\"}\n\t "},
        {"ç em UTF-8", 200, "{\"d\":\"a\xC3\xA7o\"}", "application/json",
         QStringLiteral("{\"d\":\"a") + QChar(0xE7) + QStringLiteral("o\"}")},
        {"byte malformado", 200,
         "{\"d\":\"a\xFF"
         "b\"}",
         "application/json", QStringLiteral("{\"d\":\"a") + QChar(0xFFFD) + QStringLiteral("b\"}")},
        {"pdf com bytes invalidos", 200, pdf, "application/pdf", QString::fromLatin1(pdf), true},
        {"html sob 502", 502, html.toUtf8(), "text/html", E9999(html)},
        {"texto sob 200", 200, "Servico indisponivel", "text/plain", E9999("Servico indisponivel")},
        {"objeto vazio sob 500", 500, "{}", "application/json", E9999("HTTP 500: {}")},
        {"lista sob 503", 503, "[]", "application/json", E9999("HTTP 503: []")},
        {"erros sob 400", 400, R"({"erros":[{"codigo":"E0001","descricao":"x"}]})",
         "application/json", R"({"erros":[{"codigo":"E0001","descricao":"x"}]})"},
        {"nao encontrado sob 404", 404, testing::ServicoNacionalFake::NaoEncontrado(),
         "application/problem+json",
         QString::fromLatin1(testing::ServicoNacionalFake::NaoEncontrado())},
        {"erro sob 404", 404, R"({"erro":{"codigo":"E0404"}})", "application/json",
         R"({"erro":{"codigo":"E0404"}})"},
    };
    for (const CasoResposta& c : casos) {
        // The previous row's route matches every path as well, so it is removed before the new
        // reply is set.
        srv_->LimparRotas();
        srv_->Rotear("GET", ".*", Resposta(c.status, c.corpo, c.tipo));
        auto t = Transporte(TMetodo::tmObterDANFSE, "/danfse/1", "GET");
        QString r;
        // "(nada)" means that nothing was thrown: even the 4xx and 5xx replies with a body come
        // back as text.
        EXPECT_EQ(Mensagem([&] { r = t->ObterDANFSE("", ""); }), "(nada)") << c.nome;
        EXPECT_EQ(r, c.esperado) << c.nome;
        if (c.bytes) {
            // Latin-1 maps each byte to one character and back, which is how a caller recovers the
            // PDF from the string.
            EXPECT_EQ(r.toLatin1(), c.corpo) << c.nome;
        }
    }
}

// Two ways to get no usable reply. An empty body is a finished exchange, with internal code 0 and
// HTTP 200, and its whole message is fixed; a dropped connection gives a non-zero internal code,
// and only its start and the address are checked.
TEST_F(TransporteNacionalTeste, AnEmptyBodyOrADroppedConnectionIsAWrappedTransportError) {
    srv_->Rotear("GET", "/vazio", Resposta(200, ""));
    RespostaNacional derrubar;
    derrubar.derrubar = true;
    srv_->Rotear("GET", "/derrubar", derrubar);
    const QString url = srv_->Url("/vazio");
    EXPECT_EQ(Mensagem([&] {
                  Transporte(TMetodo::tmConsultarNFSePorChave, "/vazio", "GET")
                      ->ConsultarNFSePorChave("", "");
              }),
              "Erro Interno: 0\r\nErro HTTP: 200\r\nURL: " + url +
                  "\r\n\r\nWebService retornou um XML vazio.");
    const QString caiu = Mensagem([&] {
        Transporte(TMetodo::tmConsultarNFSePorChave, "/derrubar", "GET")
            ->ConsultarNFSePorChave("", "");
    });
    EXPECT_TRUE(caiu.startsWith("Erro Interno: ")) << caiu.toStdString();
    EXPECT_FALSE(caiu.startsWith("Erro Interno: 0\r\n")) << caiu.toStdString();
    EXPECT_TRUE(caiu.contains(srv_->Url("/derrubar"))) << caiu.toStdString();
}

// The fake waits 1500 ms against a limit of 300 ms, which replaces the 10000 ms of SetUp.
TEST_F(TransporteNacionalTeste, AReplyLateBeyondTheTimeOutIsAWrappedTransportError) {
    RespostaNacional lenta = Resposta(200, "{}");
    lenta.atrasoMs = 1500;
    srv_->Rotear("GET", "/lenta", lenta);
    comp_.SSL().TimeOut = 300;
    const QString msg = Mensagem([&] {
        Transporte(TMetodo::tmConsultarNFSePorChave, "/lenta", "GET")
            ->ConsultarNFSePorChave("", "");
    });
    EXPECT_TRUE(msg.startsWith("Erro Interno: ")) << msg.toStdString();
    EXPECT_FALSE(msg.startsWith("Erro Interno: 0\r\n")) << msg.toStdString();
    // The request did arrive, and it was not sent a second time after the time limit.
    EXPECT_EQ(srv_->Pedidos().size(), 1u);
}

// Each call must leave four files: request and reply, both plain and with "-soap". REST has no
// envelope, so the two copies of a pair are equal.
TEST_F(TransporteNacionalTeste, SavedCopiesCarryTheServicesNamesAndTheJsonExtension) {
    comp_.ConfigNFSe().Geral().Salvar = true;
    comp_.ConfigNFSe().WebServices().Salvar = true;
    const QByteArray pdf("%PDF-1.7\n\xFF\xD8 bytes\n%%EOF");
    srv_->Rotear("POST", "/nfse", Resposta(201, "{\"chaveAcesso\":\"1\"}"));
    srv_->Rotear("GET", "/nfse/K", Resposta(200, "{\"chaveAcesso\":\"2\"}"));
    srv_->Rotear("GET", "/danfse/K", Resposta(200, pdf, "application/pdf"));
    struct Caso {
        TMetodo metodo;
        Operacao operacao;
        const char* http;
        const char* path;
        const char* prefixo;
        const char* envio;
        const char* resposta;
    };
    // ConsultarNFSePorChave and ObterDANFSE save under the same names, so the prefixes "2" and "3"
    // are what keeps their files apart.
    const Caso casos[] = {
        {TMetodo::tmGerar, &TFxNFSeXWebservice::GerarNFSe, "POST", "/nfse", "1", "ger-nfse",
         "lista-nfse-ger"},
        {TMetodo::tmConsultarNFSePorChave, &TFxNFSeXWebservice::ConsultarNFSePorChave, "GET",
         "/nfse/K", "2", "con-nfse-chv", "lista-nfse-chv"},
        {TMetodo::tmObterDANFSE, &TFxNFSeXWebservice::ObterDANFSE, "GET", "/danfse/K", "3",
         "con-nfse-chv", "lista-nfse-chv"},
    };
    for (const Caso& c : casos) {
        auto t = Transporte(c.metodo, c.path, c.http);
        t->SetPrefixo(c.prefixo);
        // For a GET the saved request is the path given as the message, although nothing was sent
        // in the body.
        const QString msg = c.metodo == TMetodo::tmGerar ? "{\"dpsXmlGZipB64\":\"AA==\"}" : c.path;
        ((*t).*(c.operacao))("", msg);
        // The first row gives "1-ger-nfse.json" and "1-ger-nfse-soap.json" for the request, then
        // "1-lista-nfse-ger.json" and its "-soap" twin for the reply.
        const QString p = QString::fromLatin1(c.prefixo) + '-';
        EXPECT_EQ(Ler(p + c.envio + ".json"), msg.toUtf8()) << c.envio;
        EXPECT_EQ(Ler(p + c.envio + "-soap.json"), msg.toUtf8()) << c.envio;
        const QByteArray esperado = c.metodo == TMetodo::tmObterDANFSE ? pdf
                                    : c.metodo == TMetodo::tmGerar
                                        ? QByteArray("{\"chaveAcesso\":\"1\"}")
                                        : QByteArray("{\"chaveAcesso\":\"2\"}");
        // The PDF is saved under the JSON extension too, yet with its original bytes: written as
        // UTF-8, its 0xFF would have become two bytes.
        EXPECT_EQ(Ler(p + c.resposta + ".json"), esperado) << c.resposta;
        EXPECT_EQ(Ler(p + c.resposta + "-soap.json"), esperado) << c.resposta;
    }
}

}  // namespace
}  // namespace nfse::library
