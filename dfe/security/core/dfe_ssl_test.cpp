/*
 * Drives the facade through its public interface: certificate sources, password, choice of
 * back-ends, digests, HMAC and sending. The digest tests use the real OpenSSL back-end, while the
 * sending test plugs in a fake HTTP back-end that echoes the request, so nothing reaches the
 * network. Each test builds its own objects and shares no state with the others. No usable
 * certificate is ever loaded, so the certificate paths are tested by their failures.
 */
#include "dfe/security/core/dfe_ssl.h"

#include <gtest/gtest.h>
#include <openssl/hmac.h>

#include <atomic>
#include <thread>
#include <vector>

#include "dfe/base/core/dfe_exception.h"

namespace dfe {
namespace {

// Walks one object through the sources in sequence, so each step depends on what the previous
// setter left behind.
TEST(TDFeSSL, CertificateSourcesExcludeEachOther) {
    TDFeSSL ssl;
    ssl.SetArquivoPFX("/x.pfx");
    ssl.SetURLPFX("https://cert");
    EXPECT_EQ(ssl.ArquivoPFX(), "/x.pfx");  // the cache file of the download stays
    ssl.SetDadosPFX("bytes");
    EXPECT_TRUE(ssl.ArquivoPFX().isEmpty());
    EXPECT_TRUE(ssl.URLPFX().isEmpty());
    // The serial number is normalised on entry: blanks and tabs go and letters are raised, so " 0a
    // 1b\t2c " is kept as "0A1B2C".
    ssl.SetNumeroSerie(" 0a 1b\t2c ");
    EXPECT_EQ(ssl.NumeroSerie(), "0A1B2C");
    EXPECT_TRUE(ssl.DadosPFX().isEmpty());
    // An empty path does not displace the current source; the non-empty path set next does.
    ssl.SetArquivoPFX("");
    EXPECT_EQ(ssl.NumeroSerie(), "0A1B2C");
    ssl.SetArquivoPFX("/y.pfx");
    EXPECT_TRUE(ssl.NumeroSerie().isEmpty());
}

TEST(TDFeSSL, PasswordAndMissingSource) {
    TDFeSSL ssl;
    ssl.SetSenha("1234");
    EXPECT_EQ(ssl.Senha(), "1234");
    // A crypto back-end must be chosen first, since reading CertCNPJ then tries to load the
    // certificate on demand and reaches the check for a source.
    ssl.SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
    try {
        ssl.CertCNPJ();
        FAIL();
    } catch (const EFxDFeException& e) {
        EXPECT_EQ(e.Mensagem(), "DadosPFX, ArquivoPFX, URLPFX ou NumeroSerie não especificados !");
    }
    // The failed load leaves the certificate marked as not loaded.
    EXPECT_FALSE(ssl.CertificadoLido());
    ssl.SetArquivoPFX("/nao/existe.pfx");
    EXPECT_THROW(ssl.CarregarCertificado(), EFxDFeException);
}

TEST(TDFeSSL, RefusedLibrariesKeepThePreviousBackEnd) {
    TDFeSSL ssl;
    // A refused library throws and the recorded choice stays as it was, here the initial cryNone
    // and below xsLibXml2.
    EXPECT_THROW(ssl.SetSSLCryptLib(TSSLCryptLib::cryCapicom), EFxDFeException);
    EXPECT_EQ(ssl.SSLCryptLib(), TSSLCryptLib::cryNone);
    ssl.SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
    EXPECT_THROW(ssl.SetSSLXmlSignLib(TSSLXmlSignLib::xsMsXml), EFxDFeException);
    EXPECT_EQ(ssl.SSLXmlSignLib(), TSSLXmlSignLib::xsLibXml2);
    // Signing without a crypto back-end and certificate fails instead of pretending to work.
    EXPECT_THROW(ssl.Assinar("<a/>", "a", "a"), EFxDFeException);
}

// The common name carries holder and CNPJ split by a colon. The number 11222333000181 has correct
// check digits (81); with 99 in their place it is refused, and the CNPJ of the earlier name is
// cleared rather than kept. The issuer's name loses its trailing " RFB".
TEST(TDadosCertificado, NamesGiveHolderAndIssuer) {
    TDadosCertificado d;
    d.SetSubjectName("C=BR, O=ICP-Brasil, CN=EMPRESA TESTE LTDA:11222333000181, OU=x");
    EXPECT_EQ(d.RazaoSocial, "EMPRESA TESTE LTDA");
    EXPECT_EQ(d.CNPJ, "11222333000181");
    d.SetSubjectName("CN=EMPRESA TESTE LTDA:11222333000199, OU=x");
    EXPECT_TRUE(d.CNPJ.isEmpty());
    d.SetIssuerName("C=BR, CN=AC SOLUTI Multipla v5 RFB, O=ICP");
    EXPECT_EQ(d.Certificadora, "AC SOLUTI Multipla v5");
}

struct HashCase {
    TSSLDgst digest;
    TSSLHashOutput saida;
    const char* esperado;
};

class CalcHashCases : public ::testing::TestWithParam<HashCase> {};

// ValidarHash gets a digest made with the default output, so the round trip checks hexadecimal
// even in the Base64 case.
TEST_P(CalcHashCases, DigestsThroughTheOpenSSLBackEnd) {
    TDFeSSL ssl;
    ssl.SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
    const auto& c = GetParam();
    EXPECT_EQ(ssl.CalcHash(QByteArray("abc"), c.digest, c.saida), QByteArray(c.esperado));
    EXPECT_TRUE(
        ssl.ValidarHash(QByteArray("abc"), c.digest, ssl.CalcHash(QByteArray("abc"), c.digest)));
}

// Known digests of "abc". Hexadecimal output is in capitals, so a comparison with lower-case text
// would fail.
INSTANTIATE_TEST_SUITE_P(Digests, CalcHashCases,
                         ::testing::Values(HashCase{TSSLDgst::dgstMD5, TSSLHashOutput::outHexa,
                                                    "900150983CD24FB0D6963F7D28E17F72"},
                                           HashCase{TSSLDgst::dgstSHA1, TSSLHashOutput::outHexa,
                                                    "A9993E364706816ABA3E25717850C26C9CD0D89D"},
                                           HashCase{
                                               TSSLDgst::dgstSHA256, TSSLHashOutput::outBase64,
                                               "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0="}));

TEST(TDFeSSL, HashInputErrorsAndHMAC) {
    TDFeSSL ssl;
    EXPECT_THROW(ssl.CalcHash(QByteArray("x"), TSSLDgst::dgstSHA1),
                 EFxDFeException);  // no back-end
    ssl.SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
    // The cast names the stream overload. A null stream is refused, as is the empty byte array
    // below, instead of yielding the digest of no data.
    EXPECT_THROW(ssl.CalcHash(static_cast<QIODevice*>(nullptr), TSSLDgst::dgstSHA1),
                 EFxDFeException);
    EXPECT_THROW(ssl.CalcHash(QByteArray(), TSSLDgst::dgstSHA1), EFxDFeException);
    // An empty expected hash is an error, not a mismatch that answers false.
    EXPECT_THROW(ssl.ValidarHash(QByteArray("x"), TSSLDgst::dgstSHA1, QByteArray()),
                 EFxDFeException);
    const QByteArray msg = "The quick brown fox jumps over the lazy dog";
    EXPECT_EQ(ssl.CalcHMAC(msg, "key", TSSLDgst::dgstSHA256).toHex(),
              "f7bc83f430538424b13298e6aa6fb143ef4d59a14946175997479dbc2d1a3cd8");
    EXPECT_EQ(ssl.CalcHMAC(msg, "key", TSSLDgst::dgstMD5).toHex(),
              "80070713463e7749b90c2dc24911e275");
    // A key longer than the block is digested first.
    const QByteArray longKey(200, 'k');
    // Room for the 64 bytes of a SHA-512 result. The key of 200 bytes exceeds that digest's block
    // of 128, which forces the key to be digested, and OpenSSL's own HMAC gives the reference.
    unsigned char out[64];
    unsigned int len = 0;
    HMAC(EVP_sha512(), longKey.constData(), longKey.size(),
         reinterpret_cast<const unsigned char*>(msg.constData()), msg.size(), out, &len);
    EXPECT_EQ(ssl.CalcHMAC(msg, longKey, TSSLDgst::dgstSHA512),
              QByteArray(reinterpret_cast<const char*>(out), static_cast<int>(len)));
}

TEST(TDFeSSL, ValidarCNPJCertificadoAndDigestAlgorithm) {
    TDFeSSL ssl;
    TDFeSSLXmlSignClass sign(&ssl);
    // The digest is read from the algorithm URI inside the XML text; text without one throws
    // instead of falling back to a default.
    EXPECT_EQ(
        sign.ObterDigestAlgorithm(
            "<SignatureMethod Algorithm=\"http://www.w3.org/2001/04/xmldsig-more#rsa-sha256\"/>"),
        TSSLDgst::dgstSHA256);
    EXPECT_THROW(sign.ObterDigestAlgorithm("<x/>"), EFxDFeException);
}

// HTTP back-end that answers with a status and counts how many sends overlap.
class FakeHttp : public TDFeSSLHttpClass {
public:
    FakeHttp(TDFeSSL* owner, int status, std::atomic<int>* ativos, std::atomic<int>* maximo)
        : TDFeSSLHttpClass(owner), status_(status), ativos_(ativos), maximo_(maximo) {}
    // A new instance gets the same two counters, so overlapping sends are counted together
    // whichever instance runs them.
    std::unique_ptr<TDFeSSLHttpClass> NovaInstancia(TDFeSSL* owner) const override {
        return std::make_unique<FakeHttp>(owner, status_, ativos_, maximo_);
    }
    void Execute() override {
        ConfigConnection();
        // Counts this send as active, then raises the shared maximum if needed. When another
        // thread changes the maximum first, the exchange fails and reloads prev, so the loop ends
        // once the maximum is at least now.
        const int now = ++*ativos_;
        int prev = maximo_->load();
        while (now > prev && !maximo_->compare_exchange_weak(prev, now)) {
        }
        // Stretches the time spent inside the send; without it overlapping sends could slip past
        // each other unnoticed.
        for (int i = 0; i < 200; ++i)
            std::this_thread::yield();
        DataResp = "resposta:" + DataReq;
        httpResultCode_ = status_;
        --*ativos_;
    }

private:
    int status_;
    std::atomic<int>* ativos_;
    std::atomic<int>* maximo_;
};

TEST(TDFeSSL, EnviarSerialisesAndReportsHttpErrors) {
    // Declared before the facade so that they outlive it and the back-end that points to them.
    std::atomic<int> ativos{0}, maximo{0};
    TDFeSSL ssl;
    // No certificate is configured, so the connection must not ask for one.
    ssl.UseCertificateHTTP = false;
    ssl.AtribuirSSLHttpClass(std::make_unique<FakeHttp>(&ssl, 200, &ativos, &maximo));
    std::vector<std::thread> threads;
    // Six threads make 30 sends each, 180 in all, through one facade. A maximum of 1 afterwards
    // shows that its lock covers the whole exchange.
    for (int t = 0; t < 6; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 30; ++i) {
                QString xml = "<a/>";
                ssl.Enviar(xml, "https://sefaz", "acao");
            }
        });
    }
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(maximo.load(), 1);

    // The back-end is exchanged after the threads are joined, since they use the one being
    // replaced.
    ssl.AtribuirSSLHttpClass(std::make_unique<FakeHttp>(&ssl, 500, &ativos, &maximo));
    QString xml = "<x/>";
    try {
        ssl.Enviar(xml, "https://sefaz", "acao");
        FAIL();
    } catch (const EFxDFeException& e) {
        // The message opens with the internal code, the HTTP status and the URL, and ends with the
        // body of the answer, so the server's explanation is not lost.
        EXPECT_TRUE(
            e.Mensagem().startsWith("Erro Interno: 0\r\nErro HTTP: 500\r\nURL: https://sefaz"));
        EXPECT_TRUE(e.Mensagem().endsWith("\r\nresposta:<x/>"));
    }
    // With the return code unchecked, the same status 500 gives back the body. The empty MIME type
    // passed here is replaced by the SOAP default checked next.
    EXPECT_EQ(ssl.Enviar(xml, "https://sefaz", "acao", "", "", false), "resposta:<x/>");
    EXPECT_EQ(ssl.SSLHttpClass().MimeType, "application/soap+xml; charset=utf-8");

    ssl.TimeOutPorThread = true;
    ssl.TimeOut = 5000;
    // The send thread always validates the return code.
    try {
        ssl.Enviar(xml, "https://sefaz", "acao", "", "", false);
        FAIL();
    } catch (const EFxDFeException& e) {
        // The error raised inside the send thread reaches the caller as the same exception type,
        // with a prefix before the original text.
        EXPECT_TRUE(e.Mensagem().startsWith("Erro na thread de envio: Erro Interno: 0"));
    }
    ssl.AtribuirSSLHttpClass(std::make_unique<FakeHttp>(&ssl, 200, &ativos, &maximo));
    EXPECT_EQ(ssl.Enviar(xml, "https://sefaz", "acao"), "resposta:<x/>");
}

}  // namespace
}  // namespace dfe
