#include "platform/net/http_client.h"

#include "platform/net/testing/http_fake.h"
#include "platform/net/testing/test_pki.h"

#include <gtest/gtest.h>

namespace platform::net {
namespace {

using testing::ClosedPort;
using testing::HttpFake;
using testing::TestPki;

HttpError::Kind KindOf(const std::function<void()>& call, QString* message = nullptr) {
    try {
        call();
    } catch (const HttpError& e) {
        if (message != nullptr) {
            *message = e.Mensagem();
        }
        return e.kind();
    }
    ADD_FAILURE() << "no HttpError raised";
    return HttpError::Kind::Transport;
}

TEST(HttpClientTest, GetReturnsStatusBodyAndHeadersAndSendsExtraHeaders) {
    HttpFake fake;
    fake.server().Get("/ws/01001000/json/",
                      [](const httplib::Request& req, httplib::Response& res) {
                          res.set_header("X-Echo", req.get_header_value("X-Token"));
                          res.set_content("{\"ok\":true}", "application/json");
                      });
    fake.Start();

    HttpOptions options;
    options.headers.append(qMakePair(QByteArray("X-Token"), QByteArray("abc")));
    const HttpResponse response = HttpGet(fake.Url("/ws/01001000/json/"), options);

    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "{\"ok\":true}");
    EXPECT_EQ(response.Header("x-echo"), "abc");
    EXPECT_EQ(response.Header("Content-Type"), "application/json");
}

TEST(HttpClientTest, PostSendsBodyAndContentTypeAndReturnsErrorStatusWithoutThrowing) {
    HttpFake fake;
    QByteArray received;
    QByteArray receivedType;
    fake.server().Post("/soap", [&](const httplib::Request& req, httplib::Response& res) {
        received = QByteArray::fromStdString(req.body);
        receivedType = QByteArray::fromStdString(req.get_header_value("Content-Type"));
        res.status = 500;
        res.set_content("<fault/>", "text/xml");
    });
    fake.Start();

    const QByteArray envelope = "<Envelope>çã</Envelope>";
    const HttpResponse response =
        HttpPost(fake.Url("/soap"), envelope, "application/soap+xml; charset=utf-8");

    EXPECT_EQ(response.status, 500);
    EXPECT_EQ(response.body, "<fault/>");
    EXPECT_EQ(received, envelope);
    EXPECT_EQ(receivedType, "application/soap+xml; charset=utf-8");
}

TEST(HttpClientTest, StalledServerEndsInTimeoutError) {
    HttpFake fake;
    fake.server().Get("/slow", [&](const httplib::Request&, httplib::Response& res) {
        fake.gate().Wait();
        res.set_content("late", "text/plain");
    });
    fake.Start();

    HttpOptions options;
    options.timeoutMs = 300;
    QString message;
    EXPECT_EQ(KindOf([&] { HttpGet(fake.Url("/slow"), options); }, &message),
              HttpError::Kind::Timeout);
    EXPECT_TRUE(message.startsWith("Tempo esgotado")) << message.toStdString();
}

TEST(HttpClientTest, TransportFailuresHaveTheirOwnKind) {
    const int closed = ClosedPort();
    EXPECT_EQ(KindOf([&] { HttpGet(QStringLiteral("http://127.0.0.1:%1/").arg(closed)); }),
              HttpError::Kind::Connect);
    EXPECT_EQ(KindOf([] { HttpGet("ftp://127.0.0.1/file"); }), HttpError::Kind::InvalidRequest);
    EXPECT_EQ(KindOf([] { HttpGet("not a url"); }), HttpError::Kind::InvalidRequest);
}

TEST(HttpClientTest, BodyAboveTheCapIsRefused) {
    HttpFake fake;
    fake.server().Get("/big", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(10000, 'x'), "text/plain");
    });
    fake.Start();

    HttpOptions options;
    options.maxResponseBytes = 1000;
    EXPECT_EQ(KindOf([&] { HttpGet(fake.Url("/big"), options); }), HttpError::Kind::TooLarge);
    options.maxResponseBytes = 10000;
    EXPECT_EQ(HttpGet(fake.Url("/big"), options).body.size(), 10000);
}

TEST(HttpClientTest, PasswordsNeverAppearInErrorMessages) {
    const int closed = ClosedPort();
    QString message;
    KindOf([&] { HttpGet(QStringLiteral("http://user:s3cr3t@127.0.0.1:%1/x?k=tok").arg(closed)); },
           &message);
    EXPECT_FALSE(message.contains("s3cr3t")) << message.toStdString();
    EXPECT_FALSE(message.contains("tok")) << message.toStdString();

    HttpOptions options;
    options.proxyHost = "127.0.0.1";
    options.proxyPort = closed;
    options.proxyUser = "proxyuser";
    options.proxyPassword = "pr0xyS3nha";
    KindOf([&] { HttpGet("http://example.invalid/", options); }, &message);
    EXPECT_FALSE(message.contains("pr0xyS3nha")) << message.toStdString();
}

TEST(HttpClientTest, ProxyReceivesTheRequestWithCredentialsAndRefusalIsReported) {
    HttpFake proxy;
    QByteArray proxyAuthorization;
    QByteArray target;
    proxy.server().Get(".*", [&](const httplib::Request& req, httplib::Response& res) {
        proxyAuthorization = QByteArray::fromStdString(req.get_header_value("Proxy-Authorization"));
        target = QByteArray::fromStdString(req.target);
        if (proxyAuthorization != "Basic " + QByteArray("ana:segredo").toBase64()) {
            res.status = 407;
            res.set_header("Proxy-Authenticate", "Basic realm=\"proxy\"");
            return;
        }
        res.set_content("via proxy", "text/plain");
    });
    proxy.Start();

    HttpOptions options;
    options.proxyHost = "127.0.0.1";
    options.proxyPort = proxy.port();
    options.proxyUser = "ana";
    options.proxyPassword = "segredo";
    const HttpResponse response = HttpGet("http://cep.example.invalid/ws/1/json/", options);
    EXPECT_EQ(response.body, "via proxy");
    EXPECT_TRUE(target.contains("cep.example.invalid/ws/1/json/")) << target.toStdString();

    options.proxyPassword = "errada";
    QString message;
    EXPECT_EQ(KindOf([&] { HttpGet("http://cep.example.invalid/", options); }, &message),
              HttpError::Kind::ProxyAuth);
    EXPECT_FALSE(message.contains("errada"));
}

TEST(HttpClientTest, RedirectToAnotherHostDropsCredentialHeaders) {
    HttpFake other;
    QByteArray otherAuthorization = "unset";
    QByteArray otherAccept;
    other.server().Get("/final", [&](const httplib::Request& req, httplib::Response& res) {
        otherAuthorization = QByteArray::fromStdString(req.get_header_value("Authorization"));
        otherAccept = QByteArray::fromStdString(req.get_header_value("Accept"));
        res.set_content("final", "text/plain");
    });
    other.Start();

    HttpFake origin;
    QByteArray sameHostAuthorization;
    origin.server().Get("/start", [&](const httplib::Request&, httplib::Response& res) {
        res.set_redirect("/moved");
    });
    origin.server().Get("/moved", [&](const httplib::Request& req, httplib::Response& res) {
        sameHostAuthorization = QByteArray::fromStdString(req.get_header_value("Authorization"));
        res.set_redirect(other.Url("/final").toStdString());
    });
    origin.Start();

    HttpOptions options;
    options.headers.append(qMakePair(QByteArray("Authorization"), QByteArray("Bearer token-123")));
    options.headers.append(qMakePair(QByteArray("Accept"), QByteArray("text/plain")));
    const HttpResponse response = HttpGet(origin.Url("/start"), options);

    EXPECT_EQ(response.body, "final");
    EXPECT_EQ(response.effectiveUrl, other.Url("/final"));
    EXPECT_EQ(sameHostAuthorization, "Bearer token-123");
    EXPECT_EQ(otherAuthorization, "");
    EXPECT_EQ(otherAccept, "text/plain");
}

TEST(HttpClientTest, RedirectLoopsAndDisabledRedirectsAreHandled) {
    HttpFake fake;
    fake.server().Get("/loop", [](const httplib::Request&, httplib::Response& res) {
        res.set_redirect("/loop");
    });
    fake.Start();

    EXPECT_EQ(KindOf([&] { HttpGet(fake.Url("/loop")); }), HttpError::Kind::Redirect);
    HttpOptions options;
    options.maxRedirects = 0;
    const HttpResponse response = HttpGet(fake.Url("/loop"), options);
    EXPECT_EQ(response.status, 302);
    EXPECT_EQ(response.Header("Location"), "/loop");
}

struct TlsCase {
    const char* name;
    bool trustedCa;    // the bundle holds the CA that signed the server
    bool nameMatches;  // the server certificate names the host of the URL
    const char* host;  // host name used in the URL
    bool expectSuccess;
};

class HttpsVerificationTest : public ::testing::TestWithParam<TlsCase> {
protected:
    static void SetUpTestSuite() {
        pki_ = new TestPki("Autoridade de Teste");
        otherPki_ = new TestPki("Outra Autoridade");
        otherNamePki_ = new TestPki("Autoridade de Teste", "DNS:outro.example");
    }
    static void TearDownTestSuite() {
        delete pki_;
        delete otherPki_;
        delete otherNamePki_;
    }
    static TestPki* pki_;
    static TestPki* otherPki_;
    static TestPki* otherNamePki_;
};

TestPki* HttpsVerificationTest::pki_ = nullptr;
TestPki* HttpsVerificationTest::otherPki_ = nullptr;
TestPki* HttpsVerificationTest::otherNamePki_ = nullptr;

TEST_P(HttpsVerificationTest, ServerCertificateIsVerifiedAgainstTheConfiguredBundle) {
    const TlsCase& c = GetParam();
    const TestPki& server = c.nameMatches ? *pki_ : *otherNamePki_;
    HttpFake fake(server.ServerCertFile(), server.ServerKeyFile());
    fake.server().Get("/status", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("ok", "text/plain");
    });
    fake.Start();

    HttpOptions options;
    options.caBundle = c.trustedCa ? server.CaFile() : otherPki_->CaFile();
    options.timeoutMs = 5000;
    const QString url = fake.Url("/status", QString::fromLatin1(c.host));
    if (c.expectSuccess) {
        EXPECT_EQ(HttpGet(url, options).body, "ok");
    } else {
        QString message;
        EXPECT_EQ(KindOf([&] { HttpGet(url, options); }, &message), HttpError::Kind::Tls);
        EXPECT_TRUE(message.contains("certificado")) << message.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HttpsVerificationTest,
    ::testing::Values(TlsCase{"TrustedIp", true, true, "127.0.0.1", true},
                      TlsCase{"TrustedName", true, true, "localhost", true},
                      TlsCase{"WrongCa", false, true, "127.0.0.1", false},
                      TlsCase{"NameMismatch", true, false, "127.0.0.1", false}),
    [](const ::testing::TestParamInfo<TlsCase>& info) { return std::string(info.param.name); });

TEST(HttpsTest, SystemStoreDoesNotTrustATestCaAndHttpsNeverRedirectsToHttp) {
    TestPki pki;
    HttpFake plain;
    plain.server().Get("/x", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("plain", "text/plain");
    });
    plain.Start();
    HttpFake secure(pki.ServerCertFile(), pki.ServerKeyFile());
    secure.server().Get("/down", [&](const httplib::Request&, httplib::Response& res) {
        res.set_redirect(plain.Url("/x").toStdString());
    });
    secure.Start();

    EXPECT_EQ(KindOf([&] { HttpGet(secure.Url("/down")); }), HttpError::Kind::Tls);
    HttpOptions options;
    options.caBundle = pki.CaFile();
    EXPECT_EQ(KindOf([&] { HttpGet(secure.Url("/down"), options); }), HttpError::Kind::Redirect);
}

}  // namespace
}  // namespace platform::net
