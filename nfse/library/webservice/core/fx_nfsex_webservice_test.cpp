/*
 * Runs whole NFS-e exchanges through small test transports and checks what they leave behind: the
 * text returned, the saved files, the exception messages and the requests received by a local
 * server. A test usually sets switches on the fixture's component, chooses who answers, builds a
 * transport and calls Recepcionar. The answer comes either from the server srv_, over real HTTP,
 * or from the component's Transmitir hook, which takes the place of the HTTP client so that
 * nothing reaches srv_. Failures are read through Mensagem, which gives the exception's text, or
 * "(nada)" when none was raised.
 */
#include "nfse/library/webservice/core/fx_nfsex_webservice.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "dfe/webservice/core/dfe_webservice.h"
#include "nfse/library/webservice/core/testing/transporte_fake.h"
#include "nfse/library/webservice/core/webservice_variantes.h"

namespace nfse::library {
namespace {

// A provider's transport: Recepcionar keeps the message and runs one exchange.
template <class Base>
class Transporte : public Base {
public:
    // The operation is fixed at tmRecepcionar, which is why the saved copies in these tests are
    // named after env-lot and rec. A test that needs the names of another operation builds the
    // library class directly.
    Transporte(dfe::TFxDFe& owner, const QString& url, const QString& method = "POST",
               const QString& mime = "text/xml")
        : Base(owner, TMetodo::tmRecepcionar, url, method, mime) {}
    QString Recepcionar(const QString& ACabecalho, const QString& AMSG) override {
        // The this-> is required: Base depends on the template parameter, so an unqualified
        // FPMsgOrig or ExecutarComCabecalho would not be looked up in it.
        this->FPMsgOrig = AMSG;
        // The header changes place here: it is the first parameter of Recepcionar but the third
        // argument of this call, after the message. Tags is read at this moment, so a test may
        // fill it after construction, as long as it does so before the call.
        return this->ExecutarComCabecalho("urn:Recepcionar", AMSG, ACabecalho, Tags, {});
    }
    // Opens the protected FazerLog to the tests, so that the logging rules can be checked without
    // an exchange.
    void Log(const QString& m, bool exibir) { this->FazerLog(m, exibir); }
    // Path of element names to follow in the reply. Left empty, nothing is narrowed down: a plain
    // reply comes back whole and a SOAP reply as the content of its Body.
    QStringList Tags;
};
using TransporteSoap = Transporte<TFxNFSeXWebserviceSoap11>;
using TransporteNoSoap = Transporte<TFxNFSeXWebserviceNoSoap>;

// Adds to the shared transport fixture a shortcut for SOAP transports, access to the files saved
// in the temporary folder and a canned answer that needs no server.
class TrocaTeste : public testing::TransporteNFSeTeste {
protected:
    // Gives a new transport each time, so counters, prefix and reply start fresh. The caller must
    // keep the pointer when it wants to read Retorno, Tentativas or Prefixo after the call; a
    // temporary is enough when only the result or the message matters.
    std::unique_ptr<TransporteSoap> Soap(const QString& method = "POST") {
        return std::make_unique<TransporteSoap>(comp_, srv_->Url("/ws"), method);
    }
    // Sorted by name and limited to regular files, so the list can be compared as a whole with a
    // sorted list of expected names.
    QStringList Arquivos() const { return QDir(dir_.path()).entryList(QDir::Files, QDir::Name); }
    // Returns the raw bytes, so encoding and declaration can be compared exactly. A missing file
    // gives a visible text rather than an empty array, which keeps it distinct from a file saved
    // empty.
    QByteArray Ler(const QString& nome) const {
        QFile f(QDir(dir_.path()).filePath(nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(sem arquivo)");
    }
    // A transmit hook that answers every call with the text given.
    void Responder(const QString& resposta, int http = 200) {
        // The captures are by copy because the hook outlives this function; references to resposta
        // and http would dangle by the time the exchange runs. Internal code 0 with status 200 and
        // a text is what the exchange takes as success.
        comp_.Transmitir = [=](const QString&, const QString&, const QString&, const QString&,
                               QString& r, int& h, int& i) {
            r = resposta;
            h = http;
            i = 0;
        };
    }
};

// Has three levels to pick from: the envelope, RecepcionarResponse in the Body, and Resultado
// inside it. It carries no XML declaration, so a copy that is saved untouched equals this text
// byte for byte.
const char* kEnvelope =
    "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
    "<RecepcionarResponse><Resultado>ok</Resultado></RecepcionarResponse></s:Body></s:Envelope>";

// Geral().Salvar governs the plain copies and WebServices().Salvar the "-soap" ones, each with its
// own format for request and reply. In the second case only the first switch is on and the prefix
// "12.345/6-7" loses its punctuation, which leaves exactly 1234567-env-lot.json and
// 1234567-rec.txt.
TEST_F(TrocaTeste, OneCallsFilesShareOnePrefixAndFollowTheSwitchesAndFormats) {
    srv_->Responder(200, kEnvelope, "text/xml");
    TConfiguracoesNFSe& c = comp_.ConfigNFSe();
    struct Caso {
        // Empty asks the transport to generate a prefix; otherwise the text is given to SetPrefixo
        // with its punctuation.
        const char* prefixo;
        bool geral, ws;
        TFormatoArq envio, envioSoap, retorno, retornoSoap;
        // Endings of all the files the case must leave; an empty list means that nothing may be
        // written.
        QStringList sufixos;
    } casos[] = {
        {"",
         true,
         true,
         TFormatoArq::tfaXml,
         TFormatoArq::tfaXml,
         TFormatoArq::tfaXml,
         TFormatoArq::tfaXml,
         {"-env-lot-soap.xml", "-env-lot.xml", "-rec-soap.xml", "-rec.xml"}},
        {"12.345/6-7",
         true,
         false,
         TFormatoArq::tfaJson,
         TFormatoArq::tfaXml,
         TFormatoArq::tfaTxt,
         TFormatoArq::tfaXml,
         {"-env-lot.json", "-rec.txt"}},
        {"(L 1,2)",
         false,
         true,
         TFormatoArq::tfaXml,
         TFormatoArq::tfaTxt,
         TFormatoArq::tfaXml,
         TFormatoArq::tfaJson,
         {"-env-lot-soap.txt", "-rec-soap.json"}},
        {"9",
         false,
         false,
         TFormatoArq::tfaXml,
         TFormatoArq::tfaXml,
         TFormatoArq::tfaXml,
         TFormatoArq::tfaXml,
         {}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.prefixo);
        // The cases share one folder and the listing is compared in full, so files left by the
        // previous case would make the next one fail.
        for (const QString& a : Arquivos())
            QFile::remove(QDir(dir_.path()).filePath(a));
        c.Geral().Salvar = k.geral;
        c.WebServices().Salvar = k.ws;
        comp_.ConfigGeral().FormatoArqEnvio = k.envio;
        comp_.ConfigGeral().FormatoArqEnvioSoap = k.envioSoap;
        comp_.ConfigGeral().FormatoArqRetorno = k.retorno;
        comp_.ConfigGeral().FormatoArqRetornoSoap = k.retornoSoap;
        auto t = Soap();
        t->SetPrefixo(k.prefixo);
        t->Tags = QStringList{"RecepcionarResponse"};
        t->Recepcionar("", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><Lote>1</Lote>");
        QString prefixo = k.prefixo;
        if (prefixo.isEmpty()) {
            // A generated prefix can't be known in advance, so only its form of 14 digits is
            // checked and the value is read back to build the expected file names.
            EXPECT_TRUE(QRegularExpression("^\\d{14}$").match(t->Prefixo()).hasMatch())
                << t->Prefixo().toStdString();
            prefixo = t->Prefixo();
        } else {
            // QString::remove edits prefixo in place, so this comparison also prepares the cleaned
            // prefix for the file names below: "(L 1,2)" becomes "L12". Taking the removal out of
            // the line would leave the later names with punctuation.
            EXPECT_EQ(t->Prefixo(), prefixo.remove(QRegularExpression("[ (),./-]")));
            EXPECT_TRUE(QRegularExpression("^[A-Za-z0-9]+$").match(t->Prefixo()).hasMatch());
        }
        QStringList esperados;
        for (const QString& s : k.sufixos)
            esperados << prefixo + s;
        // Puts the names in the order in which Arquivos lists them; the table keeps them grouped
        // by request and reply.
        esperados.sort();
        EXPECT_EQ(Arquivos(), esperados);
        if (k.envio == TFormatoArq::tfaJson) {
            EXPECT_EQ(Ler(prefixo + "-env-lot.json"), "<Lote>1</Lote>") << "declaration removed";
        }
        // An XML copy always has a UTF-8 declaration here: the ISO-8859-1 one of the request is
        // replaced, and the extracted reply, which had none, gains one.
        if (k.geral && k.envio == TFormatoArq::tfaXml) {
            EXPECT_EQ(Ler(prefixo + "-env-lot.xml"),
                      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Lote>1</Lote>");
            EXPECT_EQ(Ler(prefixo + "-rec.xml"),
                      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><RecepcionarResponse><Resultado>ok"
                      "</Resultado></RecepcionarResponse>");
        }
        if (k.retornoSoap == TFormatoArq::tfaJson) {
            EXPECT_EQ(Ler(prefixo + "-rec-soap.json"), kEnvelope);
        }
    }
}

// The bytes E2 E3 CF D3 aren't valid UTF-8, so a copy decoded to text and written again as UTF-8
// would differ from the original. The inner XML declaration is the second trap: handling the reply
// as XML text could move or rewrite it.
TEST_F(TrocaTeste, APdfReplyIsSavedUnchangedInBothCopies) {
    // Binary bytes and an XMP packet with its own declaration, as a DANFSe carries.
    const std::string pdf =
        "%PDF-1.7\n%\xE2\xE3\xCF\xD3\n<?xml version=\"1.0\" encoding=\"UTF-8\"?><x:xmpmeta/>"
        "\n%%EOF";
    srv_->Responder(200, pdf, "application/pdf");
    TConfiguracoesNFSe& c = comp_.ConfigNFSe();
    c.Geral().Salvar = true;
    c.WebServices().Salvar = true;
    // Both formats are tried because an XML copy normally gets its declaration adjusted and a text
    // copy does not; a PDF must escape that in either.
    for (TFormatoArq f : {TFormatoArq::tfaXml, TFormatoArq::tfaTxt}) {
        comp_.ConfigGeral().FormatoArqRetorno = f;
        comp_.ConfigGeral().FormatoArqRetornoSoap = f;
        auto t = std::make_unique<TransporteNoSoap>(comp_, srv_->Url("/ws"));
        t->SetPrefixo(f == TFormatoArq::tfaXml ? "X" : "T");
        const QString ext = f == TFormatoArq::tfaXml ? ".xml" : ".txt";
        // No Tags are set, so the extracted text is still the whole reply and the "-rec" copy can
        // also be written from the bytes received.
        t->Recepcionar("", "<m/>");
        EXPECT_EQ(t->RetornoBytes(), QByteArray::fromStdString(pdf));
        EXPECT_EQ(Ler(t->Prefixo() + "-rec-soap" + ext), QByteArray::fromStdString(pdf));
        EXPECT_EQ(Ler(t->Prefixo() + "-rec" + ext), QByteArray::fromStdString(pdf));
    }
}

TEST_F(TrocaTeste, AFailedPlainTextSaveRaisesUnlessTheLogHandlesIt) {
    Responder("<r/>");
    // A regular file stands where a folder is needed, so creating "arquivo/sub" fails without
    // depending on the permissions of the user running the test.
    QFile bloqueio(QDir(dir_.path()).filePath("arquivo"));
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    const QString pasta = bloqueio.fileName() + "/sub";
    comp_.ConfigNFSe().Geral().Salvar = true;
    comp_.ConfigGeral().FormatoArqEnvio = TFormatoArq::tfaTxt;
    auto t = Soap();
    t->SetPath(pasta);
    t->SetPrefixo("1");
    // The folder in the message ends with a slash although pasta has none, as the path is
    // completed before the folder is created.
    EXPECT_EQ(Mensagem([&] { t->Recepcionar("", "<m/>"); }),
              "Erro ao salvar.\r\nNão foi possível criar a pasta: " + pasta + "/");
    EXPECT_TRUE(t->Retorno().isEmpty()) << "stopped before sending";

    QStringList log;
    comp_.OnGerarLog = [&](const QString& l, bool& tratado) {
        log << l;
        // Marking the line as handled turns the failed save into a mere log entry: the exchange
        // goes on and returns the reply.
        tratado = true;
    };
    // Makes the reply copy a plain-text one too, so the second failure takes the same path as the
    // first and gives the second log line.
    comp_.ConfigGeral().FormatoArqRetorno = TFormatoArq::tfaTxt;
    auto tratado = Soap();
    tratado->SetPath(pasta);
    EXPECT_EQ(tratado->Recepcionar("", "<m/>"), "<r/>");
    ASSERT_EQ(log.size(), 2) << "the request and the reply copies";
    EXPECT_TRUE(log[0].startsWith("ERRO: Erro ao salvar.\r\n"));
}

TEST_F(TrocaTeste, AnExpiredCertificateStopsTheCallOnlyWithTheValidityCheck) {
    UsarCertificado(testing::Pki().vencido);
    const QString vencimento = comp_.SSL().CertDataVenc().toString("dd/MM/yyyy");
    // Guards the comparison below: with no certificate loaded the date would be empty and the
    // expected message meaningless.
    ASSERT_FALSE(vencimento.isEmpty());
    comp_.ConfigNFSe().Certificados().VerificarValidade = true;
    EXPECT_EQ(Mensagem([&] { Soap()->Recepcionar("", "<m/>"); }),
              "Data de Validade do Certificado já expirou: " + vencimento);
    // The date is checked before anything is sent, so the server must have seen no request.
    EXPECT_TRUE(srv_->Pedidos().empty());

    comp_.ConfigNFSe().Certificados().VerificarValidade = false;
    // From here the hook answers, so the expired certificate is not put to a real TLS handshake
    // and only the component's own check is under test.
    Responder(kEnvelope);
    EXPECT_EQ(Soap()->Recepcionar("", "<m/>"),
              QStringLiteral("<RecepcionarResponse><Resultado>ok</Resultado>"
                             "</RecepcionarResponse>"));

    // Without the certificate presented there is nothing to check.
    comp_.ConfigNFSe().Certificados().VerificarValidade = true;
    comp_.ConfigGeral().UseCertificateHTTP = false;
    EXPECT_NO_THROW(Soap()->Recepcionar("", "<m/>"));
    // The provider's switch must have reached the SSL settings of the component, which is where
    // the HTTP client's certificate use is decided.
    EXPECT_FALSE(comp_.SSL().UseCertificateHTTP);
}

// ErroTransmitir is asked after each failed attempt and may ask for another send, declare the
// error handled or do neither, in which case the call raises.
TEST_F(TrocaTeste, TheHooksSendRetryDropOrRaiseAndReSendsAreBounded) {
    int chamadas = 0;
    int falhas = 0;
    comp_.Transmitir = [&](const QString& dados, const QString& url, const QString& acao,
                           const QString& mime, QString& r, int& h, int& i) {
        ++chamadas;
        EXPECT_TRUE(dados.contains("<m/>"));
        EXPECT_EQ(url, srv_->Url("/ws"));
        EXPECT_EQ(acao, "urn:Recepcionar");
        EXPECT_EQ(mime, "text/xml");
        // The first falhas calls fail and the later ones succeed. With falhas at 1, call 1 gives
        // status 0 and a partial text, and call 2 gives the envelope.
        if (chamadas <= falhas) {
            r = "parcial";
            h = 0;
            i = 12029;
            return;
        }
        r = kEnvelope;
        h = 200;
        i = 0;
    };
    struct Caso {
        const char* nome;
        int falhas;
        bool retentar, tratar;
        int tentativas;
        // Without an exception the reply is compared with retorno; in the rows that raise, retorno
        // is not looked at.
        QString mensagem;  // "(nada)": no exception
        QString retorno;
    } casos[] = {
        {"success", 0, false, false, 1, "(nada)", kEnvelope},
        {"retry then success", 1, true, false, 2, "(nada)", kEnvelope},
        {"handled: the reply stays as it is", 5, false, true, 1, "(nada)", "parcial"},
        {"neither", 5, false, false, 1, "Erro ao Transmitir", ""},
        {"always again", 100, true, false, dfe::TDFeWebService::kMaxReenvios + 1,
         "Erro ao Transmitir", ""},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        // Transmitir is installed once and holds these counters by reference, so they must be
        // reset here for the row to start from its first call.
        chamadas = 0;
        falhas = k.falhas;
        int avisos = 0;
        comp_.ErroTransmitir = [&](int h, int i, const QString& url, const QString& dados,
                                   const QString& acao, bool& retentar, bool& tratado) {
            ++avisos;
            EXPECT_EQ(h, 0);
            EXPECT_EQ(i, 12029);
            EXPECT_EQ(url, srv_->Url("/ws"));
            EXPECT_TRUE(dados.contains("<m/>"));
            EXPECT_EQ(acao, "urn:Recepcionar");
            // Both flags must arrive false on every attempt; an answer given for one failure may
            // not carry over to the next.
            EXPECT_FALSE(retentar);
            EXPECT_FALSE(tratado);
            retentar = k.retentar;
            tratado = k.tratar;
        };
        auto t = Soap();
        EXPECT_EQ(Mensagem([&] { t->Recepcionar("", "<m/>"); }), k.mensagem);
        EXPECT_EQ(t->Tentativas(), k.tentativas);
        EXPECT_EQ(chamadas, k.tentativas);
        // One notice per failed attempt: one failure and two attempts give 1, five possible
        // failures and one attempt also give 1. In the "always again" row the hook is asked after
        // the last attempt as well, but its request for another send is no longer granted.
        EXPECT_EQ(avisos, std::min(k.falhas, k.tentativas));
        if (k.mensagem == "(nada)") {
            EXPECT_EQ(t->Retorno(), k.retorno);
        }
    }
    EXPECT_TRUE(srv_->Pedidos().empty()) << "the hook replaces the HTTP client";
}

// Repeats the request over the real client, where headers left from the first attempt could be
// added a second time.
TEST_F(TrocaTeste, AReSendOverHttpCarriesTheSameRequestOnce) {
    int n = 0;
    srv_->Responder([&](const httplib::Request&, httplib::Response& res) {
        res.status = 200;
        // The first answer has status 200 but no body, which counts as a failure; the second one
        // has content and ends the exchange.
        res.set_content(++n == 1 ? "" : "<r/>", "text/xml");
    });
    comp_.ConfigGeral().UseAuthorizationHeader = true;
    comp_.ConfigNFSe().Geral().Emitente.WSChaveAutoriz = QStringLiteral("K1");
    std::vector<int> codigos;
    comp_.ErroTransmitir = [&](int h, int, const QString&, const QString&, const QString&,
                               bool& retentar, bool&) {
        codigos.push_back(h);
        retentar = true;
    };
    auto t = Soap();
    EXPECT_EQ(t->Recepcionar("", "<m/>"), "<r/>");
    EXPECT_EQ(t->Tentativas(), 2);
    // One notice only, with status 200: it was the empty body, not the status, that made the
    // attempt fail.
    EXPECT_EQ(codigos, std::vector<int>{200});
    const auto pedidos = srv_->Pedidos();
    ASSERT_EQ(pedidos.size(), 2u);
    EXPECT_EQ(pedidos[0].body, pedidos[1].body);
    // Exactly one header on the second request shows that the client starts clean for the re-send.
    // The key K1 travels in full, while ReqHeaders shows the marker in its place.
    EXPECT_EQ(pedidos[1].headers.count("Authorization"), 1u);
    EXPECT_EQ(pedidos[1].Header("Authorization"), "K1");
    EXPECT_EQ(t->ReqHeaders(), "Authorization: ********\nSOAPAction: urn:Recepcionar");
}

// Goes through an empty reply, a server certificate that isn't accepted and a client certificate
// that is refused; all three end in the same message with internal code, HTTP status and URL.
TEST_F(TrocaTeste, TransportFailuresAreWrappedWithTheCodesAndTheUrl) {
    srv_->Responder(200, "", "text/xml");
    auto t = Soap();
    const QString url = srv_->Url("/ws");
    EXPECT_EQ(Mensagem([&] { t->Recepcionar("", "<m/>"); }),
              "Erro Interno: 0\r\nErro HTTP: 200\r\nURL: " + url +
                  "\r\n\r\nWebService retornou um XML vazio.");

    // The server's certificate is not of a trusted authority.
    dynamic_cast<dfe::TDFeHttpCurl&>(comp_.SSL().SSLHttpClass()).ArquivoCA =
        testing::Pki().outros.CaFile();
    const QString naoConfiavel = Mensagem([&] { Soap()->Recepcionar("", "<m/>"); });
    EXPECT_TRUE(naoConfiavel.startsWith("Erro Interno: 12045\r\nErro HTTP: 0\r\nURL: " + url))
        << naoConfiavel.toStdString();

    // The client certificate is not of the authority the server accepts.
    dynamic_cast<dfe::TDFeHttpCurl&>(comp_.SSL().SSLHttpClass()).ArquivoCA =
        testing::Pki().servidor.CaFile();
    UsarCertificado(testing::Pki().estranho);
    auto recusado = Soap();
    const QString msg = Mensagem([&] { recusado->Recepcionar("", "<m/>"); });
    EXPECT_TRUE(msg.startsWith("Erro Interno: ")) << msg.toStdString();
    // The exact internal code is left open for a refused client certificate; it only has to differ
    // from 0, the value given when a reply did arrive.
    EXPECT_FALSE(msg.startsWith("Erro Interno: 0\r\n")) << msg.toStdString();
    EXPECT_TRUE(recusado->Retorno().isEmpty());
}

// Covers SOAP 1.1 and 1.2 faults. The message is "code - text", with the detail added in 1.2; a
// missing code becomes 999 and a missing text "Erro Desconhecido.".
TEST_F(TrocaTeste, SoapFaultsRaiseTheirCodeAndMessage) {
    const std::string decl = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
    const std::string f11 =
        "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Fault>"
        "<faultcode>soap:Server</faultcode><faultstring>Falha no servidor</faultstring>"
        "</soap:Fault></soap:Envelope>";
    const std::string f12 =
        "<env:Envelope xmlns:env=\"http://www.w3.org/2003/05/soap-envelope\"><env:Fault>"
        "<env:Code><env:Value>env:Receiver</env:Value></env:Code><env:Reason><env:Text "
        "xml:lang=\"pt\">Motivo</env:Text></env:Reason><env:Detail>Detalhe</env:Detail>"
        "</env:Fault></env:Envelope>";
    const std::string semCodigo =
        "<Envelope><Fault><faultstring>So texto</faultstring></Fault></Envelope>";
    const std::string semTexto = "<Envelope><Fault><faultcode>C1</faultcode></Fault></Envelope>";
    const QString url = srv_->Url("/ws");
    // Built from the status: the URL's port may hold the same digits.
    const auto envoltoCom = [&url](int status) {
        return "Erro Interno: 0\r\nErro HTTP: " + QString::number(status) + "\r\nURL: " + url +
               "\r\n\r\n";
    };
    const QString envolto = envoltoCom(500);
    // Whether the fault is wrapped depends on two things together: a declaration of UTF-8 and an
    // error status. The same f11 is wrapped with the declaration under 500 and 404, but comes bare
    // without the declaration under 500, or with it under 200.
    struct Caso {
        std::string corpo;
        int status;
        QString mensagem;
    } casos[] = {
        {decl + f11, 500, envolto + "soap:Server - Falha no servidor"},
        {decl + f12, 500, envolto + "env:Receiver - Motivo - Detalhe"},
        {decl + semCodigo, 500, envolto + "999 - So texto"},
        {decl + semTexto, 500, envolto + "C1 - Erro Desconhecido."},
        // Not wrapped: found by the extraction.
        {f11, 500, "soap:Server - Falha no servidor"},
        {decl + f11, 200, "soap:Server - Falha no servidor"},
        {decl + f12, 202, "env:Receiver - Motivo - Detalhe"},
        {decl + f11, 404, envoltoCom(404) + "soap:Server - Falha no servidor"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.corpo + " " + std::to_string(k.status));
        srv_->Responder(k.status, k.corpo, "text/xml");
        auto t = Soap();
        t->Tags = QStringList{"RecepcionarResponse"};
        EXPECT_EQ(Mensagem([&] { t->Recepcionar("", "<m/>"); }), k.mensagem);
    }
    // A broken reply that declares UTF-8 under an error status reports the parser's error.
    srv_->Responder(500, decl + "<a><b></a>", "text/xml");
    const QString quebrado = Mensagem([&] { Soap()->Recepcionar("", "<m/>"); });
    // Only the start is compared, because the rest is the XML parser's own wording.
    EXPECT_TRUE(quebrado.startsWith(envolto)) << quebrado.toStdString();
}

// Angle brackets inside a JSON value must not make the reply pass for XML. Despite status 400 the
// text is returned whole, so the caller can read the error in it.
TEST_F(TrocaTeste, AJsonErrorHoldingAngleBracketsIsPassedOn) {
    const std::string json = "{\"erro\": \"campo <cLocIncid> invalido > 0\"}";
    srv_->Responder(400, json, "application/json");
    auto t = std::make_unique<Transporte<TFxNFSeXWebserviceRest>>(comp_, srv_->Url("/ws"), "POST",
                                                                  "application/json");
    EXPECT_EQ(t->Recepcionar("", "{}"), QString::fromStdString(json));
    EXPECT_EQ(t->Retorno(), QString::fromStdString(json));
    EXPECT_EQ(t->RetornoBytes(), QByteArray::fromStdString(json));
}

// The walk goes down one tag at a time and keeps the last element found. For tags A, B it ends at
// B; for A, C it stays at A, since C is not there; for C alone the whole reply is returned. Names
// match without their namespace prefix, and a text without markup passes unchanged.
TEST_F(TrocaTeste, ExtractionWalksTheResponseTags) {
    struct Caso {
        QString retorno;
        QStringList tags;
        bool outer;
        QString esperado;
    } casos[] = {
        {"<root><A><B>x</B></A></root>", {"A", "B"}, true, "<B>x</B>"},
        {"<root><A><B>x</B></A></root>", {"A", "B"}, false, "x"},
        {"<root><A><B>x</B></A></root>", {"A", "C"}, true, "<A><B>x</B></A>"},
        {"<root><A><B>x</B></A></root>", {"C"}, true, "<root><A><B>x</B></A></root>"},
        {"<p:root xmlns:p=\"urn:p\"><p:A><p:B>y</p:B></p:A></p:root>", {"A", "B"}, false, "y"},
        {"<a><z>1</z></a>", {"z"}, true, "<a><z>1</z></a>"},
        {"<root><A>x</A></root>", {}, true, "<root><A>x</A></root>"},
        {"sem marcas", {"A"}, true, "sem marcas"},
        {"", {"A"}, true, ""},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.retorno.toStdString());
        Responder(k.retorno);
        auto t = std::make_unique<TransporteNoSoap>(comp_, srv_->Url("/ws"));
        t->Tags = k.tags;
        // Decides what is returned of the element reached: "<B>x</B>" with its own tags when true,
        // just "x" when false.
        t->SetUseOuterXml(k.outer);
        EXPECT_EQ(t->Recepcionar("", "<m/>"), k.esperado);
    }
    // The SOAP variants take the Body's content first.
    Responder(kEnvelope);
    auto s = Soap();
    // The walk starts inside RecepcionarResponse, the Body's content, so one tag is enough to
    // reach Resultado and the envelope's names don't belong in the list.
    s->Tags = QStringList{"Resultado"};
    EXPECT_EQ(s->Recepcionar("", "<m/>"), "<Resultado>ok</Resultado>");
}

TEST_F(TrocaTeste, BaseUrlAndHtmlPart) {
    // The base runs through the first slash after the host, and the two slashes of the scheme
    // don't count as that one. An address with no slash after the host comes back unchanged.
    const std::pair<QString, QString> urls[] = {
        {"", ""},
        {"https://sefin.nfse.gov.br/SefinNacional/nfse", "https://sefin.nfse.gov.br/"},
        {"https://host:8443", "https://host:8443"},
        {"host/caminho/x", "host/"},
        {"https://host/", "https://host/"},
    };
    // Needs no exchange: the base is worked out from the URL given at construction, and an empty
    // URL gives an empty base.
    for (const auto& [url, base] : urls)
        EXPECT_EQ(TFxNFSeXWebserviceSoap11(comp_, TMetodo::tmTeste, url, "POST", "").BaseURL(),
                  base)
            << url.toStdString();
    const std::pair<QString, QString> htmls[] = {
        {"<r>sem</r>", ""},
        {"<r><codigo_html>&lt;b&gt;&quot;ok&quot;&lt;/b&gt;</codigo_html><x/></r>",
         "<codigo_html><b>\"ok\"</b></codigo_html>"},
        {"<codigo_html>a</codigo_html><codigo_html>b</codigo_html>",
         "<codigo_html>a</codigo_html>"},
    };
    for (const auto& [retorno, html] : htmls)
        EXPECT_EQ(ExtrairHtmlRetorno(retorno), html) << retorno.toStdString();
    Responder(htmls[1].first);
    auto t = Soap();
    t->Recepcionar("", "<m/>");
    // The HTML part is also stored by the exchange itself, alongside the normal result of the
    // call.
    EXPECT_EQ(t->HtmlRetorno(), htmls[1].second);
}

// The comparison with "POST" is case-sensitive for the body but not for the verb: "post" reaches
// the server as POST with an empty body.
TEST_F(TrocaTeste, OnlyAnUpperCasePostSendsTheBody) {
    srv_->Responder(200, "<r/>", "text/xml");
    struct Caso {
        const char* metodo;
        std::string recebido;
        bool corpo;
    } casos[] = {{"POST", "POST", true}, {"GET", "GET", false}, {"post", "POST", false}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.metodo);
        auto t = Soap(k.metodo);
        t->Recepcionar("", "<m/>");
        const testing::PedidoNFSe p = srv_->Pedidos().back();
        EXPECT_EQ(p.metodo, k.recebido);
        EXPECT_EQ(p.body.empty(), !k.corpo);
        // The request is built and kept even when the method sends no body, so Envio can't be used
        // to tell what went over the wire.
        EXPECT_FALSE(t->Envio().isEmpty());
    }
}

// Calls the services through a base reference; the transport overrides Recepcionar alone, so these
// calls must end in the "não implementado" exception with the service's name.
TEST_F(TrocaTeste, TheBaseServicesAreNotOffered) {
    TransporteSoap t(comp_, srv_->Url("/ws"));
    TFxNFSeXWebservice& base = t;
    const std::pair<std::function<QString()>, const char*> casos[] = {
        {[&] { return base.ConsultarLote("", ""); }, "Consultar Lote"},
        {[&] { return base.ConsultarSituacao("", ""); }, "Consultar Situação"},
        {[&] { return base.ConsultarNFSeServicoPrestado("", ""); },
         "Consultar Serviço Prestado NFSe"},
        {[&] { return base.RecepcionarSincrono("", ""); }, "Recepcionar Síncrono"},
        {[&] { return base.ConsultarParam("", ""); }, "Consultar Parâmetro"},
        {[&] { return base.ObterDANFSE("", ""); }, "Obter DANFSE"},
    };
    for (const auto& [f, nome] : casos)
        EXPECT_EQ(Mensagem([&] { f(); }),
                  QStringLiteral("Serviço %1 não implementado para este provedor.")
                      .arg(QString::fromUtf8(nome)));
    // The file names follow from the operation given to the constructor, so they can be read
    // before any exchange; ArqEnv belongs to the request and ArqResp to the reply.
    EXPECT_EQ(t.ArqEnv(), "env-lot");
    EXPECT_EQ(TFxNFSeXWebserviceSoap11(comp_, TMetodo::tmObterDANFSE, "", "GET", "").ArqResp(),
              "lista-nfse-chv");
    EXPECT_EQ(TFxNFSeXWebserviceSoap11(comp_, TMetodo::tmGerarLote, "", "GET", "").ArqEnv(),
              "request");
}

// The first row meets all four conditions for display, and each of the others breaks just one of
// them: handled by the hook, not asked for, Visualizar off, display off.
TEST_F(TrocaTeste, ALogLineIsShownOnlyWhenUnhandledAskedAndVisible) {
    struct Caso {
        bool tratar, exibir, visualizar, display;
        bool mostrado;
    } casos[] = {
        {false, true, true, true, true},   {true, true, true, true, false},
        {false, false, true, true, false}, {false, true, false, true, false},
        {false, true, true, false, false},
    };
    TransporteSoap t(comp_, srv_->Url("/ws"));
    for (const Caso& k : casos) {
        // The component and the transport are shared by the rows, so lines shown earlier must be
        // cleared.
        comp_.Exibidas.clear();
        comp_.Exibir = k.display;
        comp_.ConfigNFSe().WebServices().Visualizar = k.visualizar;
        QStringList log;
        comp_.OnGerarLog = [&](const QString& l, bool& tratado) {
            log << l;
            tratado = k.tratar;
        };
        t.Log("Mensagem", k.exibir);
        // An empty message is dropped before the hook is called; otherwise log would hold two
        // entries.
        t.Log("", true);
        // The hook receives the line in every row, including those in which nothing is shown.
        EXPECT_EQ(log, QStringList{"Mensagem"});
        EXPECT_EQ(comp_.Exibidas, k.mostrado ? QStringList{"Mensagem"} : QStringList{});
    }
}

TEST(DecodificarTextoXml, EntitiesBecomeCharactersAndLeftAmpersandsEscaped) {
    EXPECT_EQ(TFxNFSeXWebservice::DecodificarTextoXml("&lt;a&gt;S&atilde;o &amp; x&lt;/a&gt;",
                                                      false, false),
              QString::fromUtf8("<a>São & x</a>"));
    // The text is decoded first and the remaining ampersand escaped afterwards: "P &amp; Q"
    // becomes "P & Q" and then "P &amp; Q" again, while the brackets stay as real markup. The
    // result can thus be parsed as XML, unlike that of the call above, which holds a bare "&".
    EXPECT_EQ(TFxNFSeXWebservice::DecodificarTextoXml("&lt;a&gt;P &amp; Q&lt;/a&gt;", true, false),
              "<a>P &amp; Q</a>");
}

}  // namespace
}  // namespace nfse::library
