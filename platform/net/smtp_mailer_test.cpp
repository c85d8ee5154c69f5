/*
 * Runs SmtpMailer against a local SmtpSink and checks both ends: the error the mailer reports and
 * what the server recorded. The fixture creates a certificate authority for the suite, and its
 * helpers build sink options, matching settings and a complete message. A test adjusts these,
 * sends directly or through FailureOf, and then reads the sink's sessions, with ReadMime taking
 * the received data apart.
 */
#include "platform/net/smtp_mailer.h"

#include "platform/net/testing/http_fake.h"
#include "platform/net/testing/mime_reader.h"
#include "platform/net/testing/smtp_sink.h"
#include "platform/net/testing/test_pki.h"

#include <gtest/gtest.h>

#include <memory>

namespace platform::net {
namespace {

using testing::ReadMime;
using testing::SmtpSink;
using testing::SmtpSinkOptions;
using testing::TestPki;
using Tls = SmtpSinkOptions::Tls;

// Base of the plain tests and of the parameterised SmtpSecureTest. GoogleTest runs the static
// hooks once per suite, so each of the two suites creates its own authority in pki_ and drops it
// at the end.
class SmtpMailerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { pki_ = std::make_unique<TestPki>("Autoridade SMTP"); }
    static void TearDownTestSuite() { pki_.reset(); }

    // The certificate paths are filled in for all modes; the sink loads them when tls is not None.
    static SmtpSinkOptions SinkOptions(Tls tls) {
        SmtpSinkOptions o;
        o.tls = tls;
        o.certFile = pki_->ServerCertFile();
        o.keyFile = pki_->ServerKeyFile();
        return o;
    }

    // Leaves ssl, tls and the credentials at their defaults, so a test has to turn on what it
    // wants to exercise. The 5000 ms limit bounds a send that hangs.
    static SmtpSettings Settings(const SmtpSink& sink) {
        SmtpSettings s;
        s.host = "127.0.0.1";
        s.port = sink.port();
        s.caBundle = pki_->CaFile();
        s.timeoutMs = 5000;
        return s;
    }

    // The body holds a line with a lone dot, which would end the DATA phase if it were sent
    // unescaped. One address each in To, Cc and Bcc lets a test check the envelope order and that
    // the blind copy stays out of the headers.
    static SmtpMailer Composed(const SmtpSettings& settings) {
        SmtpMailer mailer(settings);
        mailer.message().from = {"nfe@empresa.com.br", "Empresa"};
        mailer.message().subject = "Nota Fiscal eletrônica: Empresa";
        mailer.message().body = "Segue a nota.\n.\nfim";
        mailer.AddAddress("cliente@exemplo.com.br");
        mailer.AddCC("transportadora@exemplo.com");
        mailer.AddBCC("arquivo@empresa.com.br");
        mailer.AddAttachment(QByteArray("<nfeProc/>"), "chave-nfe.xml");
        return mailer;
    }

    // Returns the kind of the MailError that Send throws and, when asked, its text. If nothing is
    // thrown, ADD_FAILURE marks the test as failed; Transport is then just a value to return, and
    // no test here expects it.
    static MailError::Kind FailureOf(const SmtpMailer& mailer, QString* message = nullptr) {
        try {
            mailer.Send();
        } catch (const MailError& e) {
            if (message != nullptr) {
                *message = e.Mensagem();
            }
            return e.kind();
        }
        ADD_FAILURE() << "sent without error";
        return MailError::Kind::Transport;
    }

    static std::unique_ptr<TestPki> pki_;
};

std::unique_ptr<TestPki> SmtpMailerTest::pki_;

TEST_F(SmtpMailerTest, PlainDeliveryWithoutCredentials) {
    SmtpSink sink(SinkOptions(Tls::None));
    Composed(Settings(sink)).Send();

    const auto sessions = sink.sessions();
    ASSERT_EQ(sessions.size(), 1);
    const auto& s = sessions[0];
    EXPECT_FALSE(s.tlsUsed);
    EXPECT_TRUE(s.authMechanism.isEmpty());
    EXPECT_EQ(s.mailFrom, "nfe@empresa.com.br");
    // Send appends To, then Cc, then Bcc, and the sink keeps the order of arrival.
    EXPECT_EQ(s.recipients,
              (QList<QByteArray>{"cliente@exemplo.com.br", "transportadora@exemplo.com",
                                 "arquivo@empresa.com.br"}));
    const auto mail = ReadMime(s.data);
    EXPECT_EQ(testing::DecodeHeader(mail.Header("Subject")), "Nota Fiscal eletrônica: Empresa");
    // The blind copy is in the envelope above but must not be visible to the other recipients in
    // the message text.
    EXPECT_FALSE(s.data.contains("arquivo@empresa.com.br"));
    ASSERT_EQ(mail.parts.size(), 2);
    EXPECT_EQ(mail.parts[0].body, "Segue a nota.\r\n.\r\nfim");  // the lone dot survives
    EXPECT_EQ(mail.parts[1].body, "<nfeProc/>");
}

// One way of securing the session. serverTls and implicitTls must agree, Implicit with true and
// StartTls with false, or one side would begin a handshake while the other expects plain SMTP.
struct SecureCase {
    const char* name;
    Tls serverTls;
    bool implicitTls;
    const char* mechanisms;
};

class SmtpSecureTest : public SmtpMailerTest, public ::testing::WithParamInterface<SecureCase> {};

TEST_P(SmtpSecureTest, AuthenticatesInsideTlsAndDelivers) {
    const SecureCase& c = GetParam();
    SmtpSinkOptions options = SinkOptions(c.serverTls);
    options.mechanisms = c.mechanisms;
    SmtpSink sink(options);
    SmtpSettings settings = Settings(sink);
    settings.ssl = c.implicitTls;
    settings.tls = !c.implicitTls;
    settings.user = "usuario";
    settings.password = "senha";
    Composed(settings).Send();

    const auto sessions = sink.sessions();
    ASSERT_EQ(sessions.size(), 1);
    EXPECT_TRUE(sessions[0].tlsUsed);
    EXPECT_TRUE(sessions[0].authenticated);
    EXPECT_FALSE(sessions[0].authAttemptedInClear);
    // libcurl is expected to choose the first mechanism listed in each case: "PLAIN LOGIN" gives
    // PLAIN, and "LOGIN" alone gives LOGIN.
    EXPECT_EQ(sessions[0].authMechanism, QByteArray(c.mechanisms).split(' ').first());
    EXPECT_EQ(ReadMime(sessions[0].data).parts.size(), 2);
}

// The name of each case becomes part of the test's name, where GoogleTest accepts only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Modes, SmtpSecureTest,
    ::testing::Values(SecureCase{"StartTlsPlain", Tls::StartTls, false, "PLAIN LOGIN"},
                      SecureCase{"StartTlsLogin", Tls::StartTls, false, "LOGIN"},
                      SecureCase{"ImplicitTlsPlain", Tls::Implicit, true, "PLAIN"}),
    [](const ::testing::TestParamInfo<SecureCase>& info) { return std::string(info.param.name); });

// The sink accepts just the password in its options, so this one gets a 535 reply. The error text
// must then show the password neither as typed nor in Base64.
TEST_F(SmtpMailerTest, RefusedLoginIsReportedWithoutThePassword) {
    SmtpSink sink(SinkOptions(Tls::StartTls));
    SmtpSettings settings = Settings(sink);
    settings.tls = true;
    settings.user = "usuario";
    settings.password = "SenhaErrada!9";
    QString message;
    EXPECT_EQ(FailureOf(Composed(settings), &message), MailError::Kind::LoginRefused);
    EXPECT_TRUE(message.contains("recusou o usuário ou a senha")) << message.toStdString();
    EXPECT_FALSE(message.contains("SenhaErrada")) << message.toStdString();
    EXPECT_FALSE(message.contains(QByteArray("SenhaErrada!9").toBase64()));
    ASSERT_EQ(sink.sessions().size(), 1);
    // Login comes before MAIL and RCPT, so a refused one leaves no recipients.
    EXPECT_TRUE(sink.sessions()[0].recipients.isEmpty());
}

// Neither ssl nor tls is set here: the password alone makes Send require STARTTLS, and the
// transfer ends before AUTH because the sink does not offer it.
TEST_F(SmtpMailerTest, PasswordIsNeverSentOverAPlainConnection) {
    SmtpSink sink(SinkOptions(Tls::None));  // offers AUTH but no STARTTLS
    SmtpSettings settings = Settings(sink);
    settings.user = "usuario";
    settings.password = "senha";
    EXPECT_EQ(FailureOf(Composed(settings)), MailError::Kind::Tls);
    // A single session shows that the server was reached and that a Tls failure is not retried.
    ASSERT_EQ(sink.sessions().size(), 1);
    EXPECT_TRUE(sink.sessions()[0].authMechanism.isEmpty());
}

// The sink's certificate is issued by the suite's authority while the mailer is given the CA file
// of another one, so the failure must come during the handshake, before any login.
TEST_F(SmtpMailerTest, UntrustedServerCertificateIsRefused) {
    TestPki other("Outra Autoridade");
    SmtpSink sink(SinkOptions(Tls::StartTls));
    SmtpSettings settings = Settings(sink);
    settings.tls = true;
    settings.caBundle = other.CaFile();
    settings.user = "usuario";
    settings.password = "senha";
    EXPECT_EQ(FailureOf(Composed(settings)), MailError::Kind::Tls);
    for (const auto& session : sink.sessions()) {
        EXPECT_TRUE(session.authMechanism.isEmpty());
    }
}

// Covers the two sides of the retry rule. A closed port refuses the connection and gives
// Unreachable after the attempts run out; a stalled sink accepts it and stays silent, so the 300
// ms pass and Timeout ends the send without a second try.
TEST_F(SmtpMailerTest, UnreachableServerAndStalledServerEndInDistinctErrors) {
    SmtpSettings settings;
    settings.port = testing::ClosedPort();
    settings.attempts = 3;
    QString message;
    EXPECT_EQ(FailureOf(Composed(settings), &message), MailError::Kind::Unreachable);
    EXPECT_TRUE(message.contains("Não foi possível conectar")) << message.toStdString();

    SmtpSinkOptions options = SinkOptions(Tls::None);
    options.stall = true;
    SmtpSink sink(options);
    settings = Settings(sink);
    settings.timeoutMs = 300;
    settings.attempts = 3;
    EXPECT_EQ(FailureOf(Composed(settings), &message), MailError::Kind::Timeout);
    EXPECT_TRUE(message.startsWith("Tempo esgotado")) << message.toStdString();
}

TEST_F(SmtpMailerTest, ClearKeepsTheSettingsAndDropsTheMessage) {
    SmtpMailer mailer = Composed(SmtpSettings{});
    mailer.Clear();
    EXPECT_TRUE(mailer.message().to.isEmpty());
    EXPECT_TRUE(mailer.message().attachments.isEmpty());
    EXPECT_EQ(mailer.settings().host, "127.0.0.1");
    // The default host and port pass the check in Send, so this kind has to come from building the
    // message, before a connection to port 25 is tried.
    EXPECT_EQ(FailureOf(mailer), MailError::Kind::InvalidMessage);  // nothing to send
}

}  // namespace
}  // namespace platform::net
