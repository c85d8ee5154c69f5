/*
 * Checks the token path of the certificate store against a software token made at run time: one
 * good load that lists, reads and signs, and one refused PIN. The suite set-up creates the token
 * once, in a temporary folder, and writes a generated key and certificate to it; the tests share
 * it, while the TDFeSSL under test is new for each one. Where the set-up returns early, pronto_
 * stays false and the tests are skipped.
 */
#include <gtest/gtest.h>
#include <libp11.h>
#include <openssl/pkcs12.h>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "dfe/base/core/dfe_exception.h"
#include "dfe/security/core/dfe_ssl.h"
#include "dfe/security/core/store_crypt.h"
#include "dfe/security/core/testing/certificados_teste.h"
#include "dfe/security/core/testing/nfe_exemplo.h"

namespace dfe {
namespace {

const char* kModulo = "/usr/lib/softhsm/libsofthsm2.so";

// A SoftHSM2 token in a temporary folder holding one A1-style key and certificate.
class TokenSoftHSM : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!QFile::exists(kModulo) || QStandardPaths::findExecutable("softhsm2-util").isEmpty())
            return;
        // Held by pointer, so that without SoftHSM nothing is made and the deletes of the
        // tear-down act on null.
        dir_ = new QTemporaryDir;
        QDir().mkpath(dir_->filePath("tokens"));
        testing::FabricaCertificados::Gravar(dir_->filePath("softhsm2.conf"),
                                             ("directories.tokendir = " + dir_->filePath("tokens") +
                                              "\nobjectstore.backend = file\n")
                                                 .toUtf8());
        // Set before the tool starts and before the module is loaded here, as both find the token
        // through it.
        qputenv("SOFTHSM2_CONF", dir_->filePath("softhsm2.conf").toUtf8());
        QProcess p;
        p.start(
            QStandardPaths::findExecutable("softhsm2-util"),
            {"--init-token", "--free", "--label", "A3TESTE", "--pin", "1234", "--so-pin", "5678"});
        p.waitForFinished(30000);
        if (p.exitCode() != 0)
            return;
        fabrica_ = new testing::FabricaCertificados;
        // The digits after the colon are the CNPJ the first test expects; the two empty texts
        // leave out the alternative name.
        const testing::CertificadoGerado g =
            fabrica_->Gerar({"EMPRESA TOKEN LTDA:11444777000161", "", "", -1, 365}, "x");
        serie_ = new QString(g.numeroSerie);
        if (Gravar(g.pfx))
            pronto_ = true;
    }
    static void TearDownTestSuite() {
        delete fabrica_;
        delete serie_;
        delete dir_;
    }
    // Opens the PKCS#12 with the password given to Gerar, "x", and stores its key and certificate
    // on the token.
    static bool Gravar(const QByteArray& pfx) {
        BIO* bio = BIO_new_mem_buf(pfx.constData(), pfx.size());
        PKCS12* p12 = d2i_PKCS12_bio(bio, nullptr);
        BIO_free(bio);
        EVP_PKEY* key = nullptr;
        X509* cert = nullptr;
        PKCS12_parse(p12, "x", &key, &cert, nullptr);
        PKCS12_free(p12);
        PKCS11_CTX* ctx = PKCS11_CTX_new();
        bool ok = PKCS11_CTX_load(ctx, kModulo) == 0;
        PKCS11_SLOT* leitores = nullptr;
        unsigned int n = 0;
        ok = ok && PKCS11_enumerate_slots(ctx, &leitores, &n) == 0;
        PKCS11_SLOT* slot = ok ? PKCS11_find_token(ctx, leitores, n) : nullptr;
        // The same id goes on key and certificate: PKCS11_find_key needs it to pair them.
        unsigned char id[] = {1};
        char rotulo[] = "teste";
        // Storing needs a read-write session, hence the 1, and a login before it; the first step
        // that fails stops the chain.
        ok = slot && PKCS11_open_session(slot, 1) == 0 && PKCS11_login(slot, 0, "1234") == 0 &&
             PKCS11_store_private_key(slot->token, key, rotulo, id, 1) == 0 &&
             PKCS11_store_certificate(slot->token, cert, rotulo, id, 1, nullptr) == 0;
        if (leitores)
            PKCS11_release_all_slots(ctx, leitores, n);
        PKCS11_CTX_unload(ctx);
        PKCS11_CTX_free(ctx);
        EVP_PKEY_free(key);
        X509_free(cert);
        return ok;
    }
    void SetUp() override {
        if (!pronto_)
            GTEST_SKIP() << "SoftHSM2 não disponível";
        ssl.SetSSLCryptLib(TSSLCryptLib::cryWinCrypt);
        ssl.SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
        ssl.ModuloPKCS11 = kModulo;
    }
    static QTemporaryDir* dir_;
    static testing::FabricaCertificados* fabrica_;
    static QString* serie_;
    static bool pronto_;
    TDFeSSL ssl;
};

QTemporaryDir* TokenSoftHSM::dir_ = nullptr;
testing::FabricaCertificados* TokenSoftHSM::fabrica_ = nullptr;
QString* TokenSoftHSM::serie_ = nullptr;
bool TokenSoftHSM::pronto_ = false;

// The listing runs before any password is set, so it proves that no PIN is needed. No
// CarregarCertificado is called: asking for the CNPJ has to bring about the load.
TEST_F(TokenSoftHSM, SerialNumberFindsTheTokenCertificateAndSigns) {
    ssl.LerCertificadosStore();
    ASSERT_EQ(ssl.ListaCertificados().Count(), 1);
    EXPECT_EQ(ssl.ListaCertificados().Objects(0)->NumeroSerie, *serie_);

    ssl.SetNumeroSerie(*serie_);
    ssl.SetSenha("1234");
    EXPECT_EQ(ssl.CertCNPJ(), "11444777000161");
    EXPECT_EQ(ssl.CertTipo(), TSSLTipoCertificado::tpcA3);
    const QString assinado = ssl.Assinar(testing::NFeExemplo(), "NFe", "infNFe");
    QString msg;
    EXPECT_TRUE(ssl.VerificarAssinatura(assinado, msg, "infNFe")) << msg.toStdString();
}

// One wrong try, 9999 against the token's 1234, must give the incorrect-PIN message and leave the
// password empty.
TEST_F(TokenSoftHSM, WrongPinIsRefusedAndForgotten) {
    ssl.SetNumeroSerie(*serie_);
    ssl.SetSenha("9999");
    try {
        ssl.CarregarCertificado();
        FAIL();
    } catch (const EFxDFeException& e) {
        EXPECT_EQ(e.Mensagem(),
                  "O cartão não pode ser acessado porque o PIN errado foi apresentado.");
    }
    EXPECT_TRUE(ssl.Senha().isEmpty());
}

}  // namespace
}  // namespace dfe
