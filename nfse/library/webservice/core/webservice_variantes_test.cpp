/*
 * Runs the request variants against a local HTTPS fake and checks what reached the server: body
 * bytes, headers and parsed multipart fields. A test creates a variant through Criar, executes it
 * and reads the recorded request back with Ultimo, so the checks cover the variant together with
 * the transport below it. The fixture's component, credentials and canned reply are shared by all
 * the requests of a test, and several tests change them between steps, which makes the order of
 * those steps matter.
 */
#include "nfse/library/webservice/core/webservice_variantes.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include "nfse/library/webservice/core/testing/transporte_fake.h"

namespace nfse::library {
namespace {

using testing::PedidoNFSe;

// Has no SOAP envelope, so the same reply suits the variants that unwrap and those that do not.
const std::string kRespostaXml = "<r><ok>1</ok></r>";

class VariantesTeste : public testing::TransporteNFSeTeste {
protected:
    void SetUp() override {
        // The base creates srv_ and points the component at it, so it has to run before the reply
        // is set.
        TransporteNFSeTeste::SetUp();
        srv_->Responder(200, kRespostaXml, "text/xml");
        // The blanks around both values are deliberate: the tests expect "usuario1" and "s3nh@",
        // which shows the trimming.
        comp_.ConfigNFSe().Geral().Emitente.WSUser = QStringLiteral(" usuario1 ");
        comp_.ConfigNFSe().Geral().Emitente.WSSenha = QStringLiteral(" s3nh@ ");
    }
    // The method chosen shows in the file names: tmRecepcionar gives "env-lot" and tmCancelarNFSe
    // "ped-can".
    template <class T>
    std::unique_ptr<T> Criar(const QString& mime, TMetodo metodo = TMetodo::tmRecepcionar) {
        return std::make_unique<T>(comp_, metodo, srv_->Url("/ws"), QStringLiteral("POST"), mime);
    }
    // Works on a copy of the records. With no request recorded it marks the test failed and
    // returns an empty one, so that the caller's checks can still run without touching a missing
    // element.
    PedidoNFSe Ultimo() {
        const auto p = srv_->Pedidos();
        EXPECT_FALSE(p.empty());
        return p.empty() ? PedidoNFSe{} : p.back();
    }
};

const QString kSoap11Ns = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");

// The first case has neither header nor namespaces and expects the self-closed Header; the second
// fills both and expects the namespaces in the order given, after the soapenv one.
TEST_F(VariantesTeste, Soap11SendsTheEnvelopeOnOneLineWithItsAction) {
    struct Caso {
        QStringList namespaces;
        QString cabecalho;
        std::string esperado;
    } casos[] = {
        {{},
         {},
         "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\">"
         "<soapenv:Header/><soapenv:Body><m>ação</m></soapenv:Body></soapenv:Envelope>"},
        {{"xmlns:a=\"urn:a\"", "xmlns:b=\"urn:b\""},
         "<cab versao=\"1\"/>",
         "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\" "
         "xmlns:a=\"urn:a\" xmlns:b=\"urn:b\"><soapenv:Header><cab versao=\"1\"/>"
         "</soapenv:Header><soapenv:Body><m>ação</m></soapenv:Body></soapenv:Envelope>"},
    };
    for (const Caso& c : casos) {
        auto t = Criar<TFxNFSeXWebserviceSoap11>(QStringLiteral("text/xml"));
        // The list with "ok" names the response tag to extract, which is why <ok>1</ok> comes back
        // and not the whole <r> element.
        const QString r = t->ExecutarComCabecalho(
            "urn:Recepcionar", QString::fromUtf8("<m>ação</m>"), c.cabecalho, {"ok"}, c.namespaces);
        const PedidoNFSe p = Ultimo();
        EXPECT_EQ(p.body, c.esperado);
        // The variant hands over the action without quotes; they are on the header by the time it
        // reaches the server.
        EXPECT_EQ(p.Header("SOAPAction"), "\"urn:Recepcionar\"");
        EXPECT_EQ(p.Header("Content-Type"), "text/xml; charset=utf-8");
        EXPECT_EQ(r, "<ok>1</ok>") << "no envelope: the response tag below the root";
    }
}

TEST_F(VariantesTeste, Soap12PutsTheActionInTheContentTypeAndSendsNoSoapAction) {
    auto t = Criar<TFxNFSeXWebserviceSoap12>(QStringLiteral("application/soap+xml"));
    t->Executar("urn:A", "<m/>", {}, {});
    const PedidoNFSe p = Ultimo();
    EXPECT_EQ(p.body,
              "<soapenv:Envelope xmlns:soapenv=\"http://www.w3.org/2003/05/soap-envelope\">"
              "<soapenv:Header/><soapenv:Body><m/></soapenv:Body></soapenv:Envelope>");
    // rfind with position 0 is a prefix test, so whatever the transport appends after the action
    // does not matter here.
    EXPECT_EQ(p.Header("Content-Type").rfind("application/soap+xml;action=\"urn:A\"", 0), 0u)
        << p.Header("Content-Type");
    EXPECT_FALSE(p.TemHeader("SOAPAction"));
    // The getter shows the content type as changed by the send, with the action already in it.
    EXPECT_EQ(t->MimeType(), "application/soap+xml;action=\"urn:A\"");
}

TEST_F(VariantesTeste, NoSoapAndRestSendTheMessageAloneInTheirEncodings) {
    // The reply is now a real envelope, so that keeping it and removing it give different results.
    srv_->Responder(200,
                    "<s:Envelope xmlns:s=\"" + kSoap11Ns.toStdString() +
                        "\"><s:Body><r/></s:Body></s:Envelope>",
                    "text/xml");
    const QString msg = QString::fromUtf8("<m>ação</m>");
    {
        auto t = Criar<TFxNFSeXWebserviceNoSoap>(QStringLiteral("text/xml"));
        const QString r = t->Executar("urn:N", msg, {}, {});
        const PedidoNFSe p = Ultimo();
        EXPECT_EQ(p.body, "<m>ação</m>");
        EXPECT_EQ(p.Header("SOAPAction"), "\"urn:N\"");
        EXPECT_TRUE(r.startsWith("<s:Envelope")) << "no envelope removed: " << r.toStdString();
    }
    {
        auto t = Criar<TFxNFSeXWebserviceRest>(QStringLiteral("application/json"));
        t->Executar("urn:N", msg, {}, {});
        const PedidoNFSe p = Ultimo();
        // In Windows-1252 "ç" and "ã" take one byte each, E7 and E3; in UTF-8 they would take two
        // each.
        EXPECT_EQ(p.body, "<m>a\xE7\xE3o</m>") << "Windows-1252 bytes";
        EXPECT_FALSE(p.TemHeader("SOAPAction"));
    }
    {
        // The counterpart to NoSoap: the same reply through an unwrapping variant, with no
        // response tag asked for, yields what is inside the Body.
        auto t = Criar<TFxNFSeXWebserviceSoap11>(QStringLiteral("text/xml"));
        EXPECT_EQ(t->Executar("urn:N", msg, {}, {}), "<r/>") << "the Body's content";
    }
}

TEST_F(VariantesTeste, Rest2SendsTheJsonObjectWithTheEscapedMessageAndCredentials) {
    auto t = Criar<TFxNFSeXWebserviceRest2>(QStringLiteral("application/json"));
    // Holds the characters that need care in JSON: double quotes, a CRLF pair and a lone LF. The
    // quotes must arrive escaped and the breaks must be gone, leaving "linha" directly between the
    // tags.
    const QString msg = QStringLiteral("<m a=\"1\">\r\nlinha\n</m>");
    t->Executar("", msg, {}, {});
    const PedidoNFSe p = Ultimo();
    EXPECT_EQ(p.body,
              "{\"xml\": \"<m a=\\\"1\\\">linha</m>\", \"usuario\": \"usuario1\", "
              "\"senha\": \"s3nh@\"}");
    // Comparing the text fixes the exact layout; parsing it as well proves that the escapes give
    // back the original quotes.
    QJsonParseError erro;
    const QJsonObject o =
        QJsonDocument::fromJson(QByteArray::fromStdString(p.body), &erro).object();
    ASSERT_EQ(erro.error, QJsonParseError::NoError);
    EXPECT_EQ(o.value("xml").toString(), "<m a=\"1\">linha</m>");
    EXPECT_EQ(o.value("usuario").toString(), "usuario1");
    EXPECT_EQ(o.value("senha").toString(), "s3nh@");
}

TEST_F(VariantesTeste, Multi1SendsLoginPasswordAndTheFileAsAFormReads) {
    auto t = Criar<TFxNFSeXWebserviceMulti1>(QStringLiteral("text/xml"));
    // The punctuation is dropped from file names, so this prefix turns up as "1234567" in the file
    // name below.
    t->SetPrefixo(QStringLiteral("12.345/6-7"));
    // Never sent; it is there to show that each object draws its own boundary. The draw has
    // 2147483647 possible values, so two equal ones are very unlikely.
    auto outro = Criar<TFxNFSeXWebserviceMulti1>(QStringLiteral("text/xml"));
    EXPECT_NE(t->Bound(), outro->Bound());
    EXPECT_TRUE(QRegularExpression("^[0-9A-F]{8}_Synapse_boundary$").match(t->Bound()).hasMatch())
        << t->Bound().toStdString();
    EXPECT_EQ(t->MimeType(), "multipart/form-data; boundary=\"" + t->Bound() + "\"");

    t->Executar("", QString::fromUtf8("<lote>ção</lote>"), {}, {});
    const PedidoNFSe p = Ultimo();
    // The header must name the boundary used in the body, or the server could not split the fields
    // checked next.
    EXPECT_EQ(p.Header("Content-Type"), t->MimeType().toStdString());
    ASSERT_EQ(p.campos.size(), 3u) << p.body;
    ASSERT_TRUE(p.Campo("login") && p.Campo("senha") && p.Campo("f1"));
    EXPECT_EQ(p.Campo("login")->conteudo, "usuario1");
    EXPECT_EQ(p.Campo("senha")->conteudo, "s3nh@");
    EXPECT_EQ(p.Campo("f1")->arquivo, "1234567-env-lot.xml");
    EXPECT_EQ(p.Campo("f1")->tipo, "text/xml");
    // The file content travels in Windows-1252, hence single bytes for the accented letters.
    EXPECT_EQ(p.Campo("f1")->conteudo, "<lote>\xE7\xE3o</lote>");
    // Checked on the text itself because a parsed form no longer shows the delimiters: the closing
    // one ends in "--" and a CRLF, and nothing precedes the first.
    EXPECT_TRUE(t->Envio().endsWith("\r\n--" + t->Bound() + "--\r\n"));
    EXPECT_TRUE(t->Envio().startsWith("--" + t->Bound() + "\r\n"));
}

TEST_F(VariantesTeste, Multi2SendsTheMessageAloneAsACp1252File) {
    // The content type passed in has no effect: a multipart variant replaces anything but plain
    // JSON with its own, and Multi2 does not make even that exception.
    auto t = Criar<TFxNFSeXWebserviceMulti2>(QStringLiteral("ignored"), TMetodo::tmCancelarNFSe);
    // The blank is removed, which makes the file name "L9-ped-can.xml".
    t->SetPrefixo(QStringLiteral("L 9"));
    EXPECT_TRUE(QRegularExpression("^----=_Part_3_[0-9A-F]{8}$").match(t->Bound()).hasMatch())
        << t->Bound().toStdString();
    t->Executar("", "<can/>", {}, {});
    const PedidoNFSe p = Ultimo();
    ASSERT_EQ(p.campos.size(), 1u) << p.body;
    const testing::CampoMultipart& c = p.campos.front();
    EXPECT_EQ(c.nome, "L9-ped-can.xml");
    EXPECT_EQ(c.arquivo, "L9-ped-can.xml");
    EXPECT_EQ(c.tipo, "text/xml; charset=Cp1252; name=L9-ped-can.xml");
    EXPECT_EQ(c.conteudo, "<can/>");
    // The field checks above do not see the order of the part's headers or the transfer encoding
    // line, so the whole text is compared too.
    EXPECT_EQ(t->Envio(), "--" + t->Bound() +
                              "\r\nContent-Type: text/xml; charset=Cp1252; name=L9-ped-can.xml\r\n"
                              "Content-Transfer-Encoding: binary\r\n"
                              "Content-Disposition: form-data; name=\"L9-ped-can.xml\"; "
                              "filename=\"L9-ped-can.xml\"\r\n\r\n<can/>\r\n--" +
                              t->Bound() + "--\r\n");
}

TEST_F(VariantesTeste, MixedVariantsSendTheMessageAloneUnderJsonAndTheirFormOtherwise) {
    const QString json = QStringLiteral("application/json");
    comp_.ConfigNFSe().Geral().Emitente.WSUser.clear();  // no check in the JSON form
    {
        auto t = Criar<TFxNFSeXWebserviceMisto1>(json);
        // An action is passed on purpose: in the JSON form it must not become a header.
        t->Executar("urn:M", "{\"a\":1}", {}, {});
        EXPECT_EQ(Ultimo().body, "{\"a\":1}");
        EXPECT_FALSE(Ultimo().TemHeader("SOAPAction"));
        EXPECT_EQ(Ultimo().Header("Content-Type").rfind("application/json", 0), 0u);
    }
    // Both have drawn a boundary at construction, yet must report plain JSON and send a body
    // without form fields.
    std::unique_ptr<TFxNFSeXWebservice> json34[] = {Criar<TFxNFSeXWebserviceMisto3>(json),
                                                    Criar<TFxNFSeXWebserviceMisto4>(json)};
    for (auto& t : json34) {
        EXPECT_EQ(t->MimeType(), json);
        t->Executar("", "{\"b\":2}", {}, {});
        EXPECT_EQ(Ultimo().body, "{\"b\":2}");
        EXPECT_TRUE(Ultimo().campos.empty());
    }
    // The Misto3 block below builds a Multi1 body, which does need the user; the password is still
    // the one from SetUp.
    comp_.ConfigNFSe().Geral().Emitente.WSUser = QStringLiteral("u");
    {
        auto t = Criar<TFxNFSeXWebserviceMisto1>(QStringLiteral("text/xml"));
        t->Executar("urn:M", "<m/>", {}, {});
        EXPECT_EQ(Ultimo().body,
                  "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                  "<soapenv:Header/><soapenv:Body><m/></soapenv:Body></soapenv:Envelope>");
        EXPECT_EQ(Ultimo().Header("SOAPAction"), "\"urn:M\"");
    }
    {
        auto t = Criar<TFxNFSeXWebserviceMisto3>(QStringLiteral("text/xml"));
        EXPECT_TRUE(t->MimeType().startsWith("multipart/form-data; boundary=\""));
        EXPECT_TRUE(t->Bound().endsWith("_Synapse_boundary"));
        t->Executar("", "<m/>", {}, {});
        ASSERT_EQ(Ultimo().campos.size(), 3u);
        EXPECT_EQ(Ultimo().Campo("login")->conteudo, "u");
        EXPECT_EQ(Ultimo().Campo("f1")->conteudo, "<m/>");
    }
    {
        // Misto4 falls back to the Multi2 form, so a single field is expected and no login or
        // password.
        auto t = Criar<TFxNFSeXWebserviceMisto4>(QStringLiteral("text/xml"));
        EXPECT_TRUE(t->Bound().startsWith("----=_Part_3_"));
        t->SetPrefixo("P");
        t->Executar("", "<m/>", {}, {});
        ASSERT_EQ(Ultimo().campos.size(), 1u);
        EXPECT_EQ(Ultimo().campos.front().arquivo, "P-env-lot.xml");
    }
}

TEST_F(VariantesTeste, MissingCredentialsAreRaisedOrGoOnEmptyWhenHandled) {
    const QString semUsuario = QStringLiteral(
        "O provedor Betha necessita que a propriedade: Configuracoes.Geral.Emitente.WSUser seja "
        "informada.");
    const QString semSenha = QStringLiteral(
        "O provedor Betha necessita que a propriedade: Configuracoes.Geral.Emitente.WSSenha seja "
        "informada.");
    // Each case leaves one credential blank and the other filled, so a single message is expected.
    // Blanks are used instead of an empty text to show that the check follows the trimming.
    struct Caso {
        QString usuario, senha, mensagem;
    } casos[] = {{"  ", "x", semUsuario}, {"u", " ", semSenha}};
    using Fabrica = std::function<std::unique_ptr<TFxNFSeXWebservice>()>;
    // The variants that read the credentials, Misto3 through its multipart form. Factories are
    // used because each case runs every variant twice, each time on a new object.
    const Fabrica fabricas[] = {
        [this] { return Criar<TFxNFSeXWebserviceRest2>("application/json"); },
        [this] { return Criar<TFxNFSeXWebserviceMulti1>("text/xml"); },
        [this] { return Criar<TFxNFSeXWebserviceMisto3>("text/xml"); },
    };
    for (const Caso& c : casos) {
        for (const Fabrica& f : fabricas) {
            comp_.ConfigNFSe().Geral().Emitente.WSUser = c.usuario;
            comp_.ConfigNFSe().Geral().Emitente.WSSenha = c.senha;
            // Clears the handler left by the previous round, which would mark the error as handled
            // and which refers to a log that no longer exists.
            comp_.OnGerarLog = nullptr;
            // Earlier rounds have left requests in the fake, so the check compares counts instead
            // of expecting none.
            const size_t antes = srv_->Pedidos().size();
            EXPECT_EQ(Mensagem([&] { f()->Executar("", "<m/>", {}, {}); }), c.mensagem);
            EXPECT_EQ(srv_->Pedidos().size(), antes) << "nothing sent";

            QStringList log;
            comp_.OnGerarLog = [&](const QString& linha, bool& tratado) {
                log << linha;
                // Marking the report as handled keeps the exception from being raised; the request
                // then goes out with the empty value.
                tratado = true;
            };
            f()->Executar("", "<m/>", {}, {});
            EXPECT_EQ(log, QStringList{"ERRO: " + c.mensagem});
            const PedidoNFSe p = Ultimo();
            // Without multipart fields the request came from Rest2, and the credentials are looked
            // up in the JSON object instead.
            if (p.campos.empty()) {
                const QJsonObject o =
                    QJsonDocument::fromJson(QByteArray::fromStdString(p.body)).object();
                EXPECT_EQ(o.value("usuario").toString(), c.usuario.trimmed());
                EXPECT_EQ(o.value("senha").toString(), c.senha.trimmed());
            } else {
                ASSERT_TRUE(p.Campo("login") && p.Campo("senha"));
                EXPECT_EQ(p.Campo("login")->conteudo, c.usuario.trimmed().toStdString());
                EXPECT_EQ(p.Campo("senha")->conteudo, c.senha.trimmed().toStdString());
            }
        }
    }
}

TEST_F(VariantesTeste, SavedRequestsAndHeadersHideThePasswordAndTheAuthorizationKey) {
    // The base fixture turns saving off and sets a temporary folder as the path, so the files read
    // below come from this test.
    comp_.ConfigNFSe().WebServices().Salvar = true;
    comp_.ConfigNFSe().Geral().Emitente.WSChaveAutoriz = QStringLiteral("CHAVE-SECRETA");
    comp_.ConfigGeral().UseAuthorizationHeader = true;
    auto t = Criar<TFxNFSeXWebserviceMulti1>("text/xml");
    t->SetPrefixo("7");
    t->Executar("", "<m/>", {}, {});
    // The server must receive the real key and password; the mask belongs to the recorded headers
    // and the saved file.
    EXPECT_EQ(Ultimo().Header("Authorization"), "CHAVE-SECRETA");
    EXPECT_EQ(Ultimo().Campo("senha")->conteudo, "s3nh@");
    EXPECT_FALSE(t->ReqHeaders().contains("CHAVE-SECRETA"));
    EXPECT_TRUE(t->ReqHeaders().contains("Authorization: ********"));
    QFile f(QDir(dir_.path()).filePath("7-env-lot-soap.xml"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray salvo = f.readAll();
    EXPECT_FALSE(salvo.contains("s3nh@"));
    // The mask has to stand where the password was, as the content of a part: after the empty line
    // that ends the part's headers and before the CRLF that closes it.
    EXPECT_TRUE(salvo.contains("\r\n\r\n********\r\n"));
    EXPECT_TRUE(salvo.contains("usuario1"));

    // Repeats the check for the JSON body, which masks its password in a separate branch. The new
    // prefix keeps its file apart from the first one; the name ends in ".xml" here too.
    auto r = Criar<TFxNFSeXWebserviceRest2>("application/json");
    r->SetPrefixo("8");
    r->Executar("", "<m/>", {}, {});
    QFile j(QDir(dir_.path()).filePath("8-env-lot-soap.xml"));
    ASSERT_TRUE(j.open(QIODevice::ReadOnly));
    const QByteArray json = j.readAll();
    EXPECT_FALSE(json.contains("s3nh@"));
    EXPECT_TRUE(json.contains("\"senha\": \"********\"")) << json.toStdString();
}

}  // namespace
}  // namespace nfse::library
