/*
 * Exercises certificate loading, hashing, signing and CMS through the TDFeSSL facade, using
 * certificates generated during the run. Each test picks a library, hands over a PKCS#12 and its
 * password, and then reads a property or asks for an operation, which triggers the load. The first
 * group uses the OpenSSL back-end with bytes in memory; the StoreCertificados tests use a folder
 * of files and look certificates up by serial number.
 */
#include "dfe/security/core/openssl_crypt.h"

#include <gtest/gtest.h>
#include <openssl/bio.h>
#include <openssl/cms.h>
#include <QDir>

#include "dfe/base/core/dfe_exception.h"
#include "dfe/security/core/dfe_ssl.h"
#include "dfe/security/core/testing/certificados_teste.h"
#include "platform/fxutil/cpf_cnpj.h"

namespace dfe {
namespace {

using testing::CertificadoGerado;
using testing::FabricaCertificados;
using testing::PedidoCertificado;

// One factory, built on first use, serves the tests that need just bytes in memory.
FabricaCertificados& Fabrica() {
    static FabricaCertificados f;
    return f;
}

// Twelve characters plus two computed check digits make the 14 of a CNPJ. The same function feeds
// both the certificate and the expected value.
QString CNPJAlfanumerico() {
    return QStringLiteral("12ABC34501DE") +
           platform::fxutil::CalcularDigitosCNPJ(QStringLiteral("12ABC34501DE"));
}

// Pairs a certificate request with the holder's name and document expected from it. nome becomes
// the suffix of the test's name, so it must be unique and made of characters GoogleTest accepts
// there.
struct CasoTitular {
    const char* nome;
    PedidoCertificado pedido;
    QString razaoSocial;
    QString documento;
};

class TitularDoCertificado : public ::testing::TestWithParam<CasoTitular> {};

TEST_P(TitularDoCertificado, HolderAndDocumentComeFromTheCertificate) {
    const CasoTitular& c = GetParam();
    const CertificadoGerado g = Fabrica().Gerar(c.pedido, "1234");
    TDFeSSL ssl;
    ssl.SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
    ssl.SetDadosPFX(g.pfx);
    ssl.SetSenha("1234");
    // Nothing has asked for a load until here; this first reader opens the PKCS#12 and the ones
    // after it use the stored data.
    EXPECT_EQ(ssl.CertRazaoSocial(), c.razaoSocial);
    EXPECT_EQ(ssl.CertCNPJ(), c.documento);
    EXPECT_EQ(ssl.CertNumeroSerie(), g.numeroSerie);
    EXPECT_EQ(ssl.CertTipo(), TSSLTipoCertificado::tpcA1);
    EXPECT_EQ(ssl.CertCertificadora(), "AC TESTE");
    EXPECT_TRUE(ssl.CertificadoLido());
    // A SHA-1 thumbprint has 20 bytes, written as 40 hex digits.
    EXPECT_EQ(ssl.DadosCertificado().ThumbPrint.size(), 40);
    EXPECT_FALSE(ssl.DadosCertificado().DERBase64.isEmpty());
}

// The first two cases carry the document after the colon of the common name, which must also be
// cut from the holder's name. The last two have no colon and rely on the other-names; in the CPF
// case the zeros after the eleventh document digit must be ignored.
INSTANTIATE_TEST_SUITE_P(
    Titulares, TitularDoCertificado,
    ::testing::Values(
        CasoTitular{"NomeEDoisPontos",
                    {"EMPRESA TESTE LTDA:11222333000181", "", "", -1, 365},
                    "EMPRESA TESTE LTDA",
                    "11222333000181"},
        CasoTitular{"CNPJAlfanumerico",
                    {"NOVA EMPRESA:" + CNPJAlfanumerico().toStdString(), "", "", -1, 365},
                    "NOVA EMPRESA",
                    CNPJAlfanumerico()},
        // No document in the common name: the ICP-Brasil other-names give it.
        CasoTitular{"OutroNomeCNPJ",
                    {"EMPRESA OUTRA LTDA", "11222333000181", "", -1, 365},
                    "EMPRESA OUTRA LTDA",
                    "11222333000181"},
        CasoTitular{"OutroNomeCPF",
                    {"FULANO DE TAL", "", "0101198011144477735000000000000000000000", -1, 365},
                    "FULANO DE TAL",
                    "11144477735"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(Certificado, ValidityDatesOfExpiredAndAboutToExpire) {
    TDFeSSL ssl;
    ssl.SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
    ssl.SetSenha("x");
    // Valid from 400 days ago until yesterday. An expired certificate must still load, so that its
    // dates can be shown.
    PedidoCertificado vencido;
    vencido.inicioDias = -400;
    vencido.fimDias = -1;
    ssl.SetDadosPFX(Fabrica().Gerar(vencido, "x").pfx);
    EXPECT_LT(ssl.CertDataVenc(), QDateTime::currentDateTime());
    EXPECT_LT(ssl.DadosCertificado().DataInicioValidade, ssl.CertDataVenc());

    PedidoCertificado vencendo;
    vencendo.fimDias = 5;
    // Replaces the PKCS#12 on an object that has already read one. If the expired certificate's
    // data were kept, the day count below would be negative.
    ssl.SetDadosPFX(Fabrica().Gerar(vencendo, "x").pfx);
    const qint64 dias = QDateTime::currentDateTime().daysTo(ssl.CertDataVenc());
    // daysTo counts changes of date, not periods of 24 hours, so a run that crosses midnight may
    // see 4 instead of 5.
    EXPECT_GE(dias, 4);
    EXPECT_LE(dias, 5);
}

TEST(Certificado, DocumentOfAnotherCompanyIsRefused) {
    TDFeSSL ssl;
    ssl.SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
    ssl.SetDadosPFX(Fabrica().Gerar({}, "x").pfx);
    ssl.SetSenha("x");
    // The punctuated form of the document must match the bare digits held in the certificate.
    EXPECT_NO_THROW(ssl.ValidarCNPJCertificado("11.222.333/0001-81"));
    EXPECT_THROW(ssl.ValidarCNPJCertificado("11444777000161"), EFxDFeException);
}

TEST(Certificado, WrongPasswordSaysSo) {
    TDFeSSL ssl;
    ssl.SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
    ssl.SetDadosPFX(Fabrica().Gerar({}, "certa").pfx);
    ssl.SetSenha("errada");
    try {
        ssl.CarregarCertificado();
        FAIL();
    } catch (const EFxDFeException& e) {
        // Only the start is compared, because OpenSSL's own error text follows it.
        EXPECT_TRUE(e.Mensagem().startsWith(
            "Erro ao ler informações do Certificado.\r\nProvavelmente a senha está errada\r\n"));
    }
    // certificadoLido_ is set at the end of a successful load, so a failed one must leave it
    // false.
    EXPECT_FALSE(ssl.CertificadoLido());
}

TEST(Certificado, SignaturesAreBigEndianAndChecked) {
    TDFeSSL ssl;
    ssl.SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
    ssl.SetDadosPFX(Fabrica().Gerar({}, "x").pfx);
    ssl.SetSenha("x");
    for (const TSSLDgst d : {TSSLDgst::dgstSHA1, TSSLDgst::dgstSHA256, TSSLDgst::dgstSHA512}) {
        const QByteArray assinatura =
            ssl.CalcHash(QByteArray("conteudo"), d, TSSLHashOutput::outBinary, true);
        // An RSA signature is as long as the key's modulus whatever the digest: 256 bytes for 2048
        // bits.
        EXPECT_EQ(assinatura.size(), 256);
        EXPECT_TRUE(ssl.ValidarHash(QByteArray("conteudo"), d, assinatura, true));
        // One letter changes case, and the same signature must no longer match.
        EXPECT_FALSE(ssl.ValidarHash(QByteArray("conteudO"), d, assinatura, true));
    }
    // MD4 comes from the legacy provider.
    EXPECT_EQ(ssl.CalcHash(QByteArray("abc"), TSSLDgst::dgstMD4),
              "A448017AAF21D8525FC10AE87AA6729D");
}

// No certificate is configured: the digest is checked before anything is loaded, so the error must
// be about the digest and not about a missing certificate.
TEST(Certificado, UnsupportedDigestsAreNamed) {
    TDFeSSL ssl;
    ssl.SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
    for (const auto& [d, nome] :
         {std::pair{TSSLDgst::dgstRMD160, "dgstRMD160"}, std::pair{TSSLDgst::dgstMD2, "dgstMD2"}}) {
        try {
            ssl.CalcHash(QByteArray("abc"), d);
            FAIL();
        } catch (const EFxDFeException& e) {
            EXPECT_EQ(e.Mensagem(),
                      QStringLiteral("Digest %1 não suportado em TDFeOpenSSL").arg(nome));
        }
    }
}

TEST(Certificado, DetachedCmsVerifiesAgainstTheBody) {
    TDFeSSL ssl;
    ssl.SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
    ssl.SetDadosPFX(Fabrica().Gerar({}, "x").pfx);
    ssl.SetSenha("x");
    const QByteArray corpo("corpo do documento");
    const QByteArray der = QByteArray::fromBase64(ssl.GerarCMSDestacado(corpo));
    BIO* in = BIO_new_mem_buf(der.constData(), der.size());
    CMS_ContentInfo* cms = d2i_CMS_bio(in, nullptr);
    ASSERT_NE(cms, nullptr);
    // The CMS holds no body, so the verifier receives it separately. CMS_NO_SIGNER_CERT_VERIFY
    // skips the chain check, which would fail for want of a trusted root and hide the result for
    // the signature itself.
    BIO* conteudo = BIO_new_mem_buf(corpo.constData(), corpo.size());
    EXPECT_EQ(CMS_verify(cms, nullptr, nullptr, conteudo, nullptr,
                         CMS_NO_SIGNER_CERT_VERIFY | CMS_BINARY),
              1);
    BIO* outro = BIO_new_mem_buf("outro", 5);
    EXPECT_NE(
        CMS_verify(cms, nullptr, nullptr, outro, nullptr, CMS_NO_SIGNER_CERT_VERIFY | CMS_BINARY),
        1);
    BIO_free(outro);
    BIO_free(conteudo);
    CMS_ContentInfo_free(cms);
    BIO_free(in);
}

// The OpenSSL class doesn't override LerCertificadosStore, so the base class refuses it and names
// the class in the message.
TEST(Certificado, OpenSSLBackEndHasNoStore) {
    TDFeSSL ssl;
    ssl.SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
    try {
        ssl.LerCertificadosStore();
        FAIL();
    } catch (const EFxDFeException& e) {
        EXPECT_TRUE(e.Mensagem().contains("não suportado"));
        EXPECT_TRUE(e.Mensagem().contains("TDFeOpenSSL"));
    }
}

// The platform's store: PKCS#12 files in a folder, found by the configured serial number.
TEST(StoreCertificados, SerialNumberFindsThePfxOfTheFolder) {
    // A factory of its own, so that the files counted below are the two written here.
    FabricaCertificados fabrica;
    const CertificadoGerado a =
        fabrica.Gerar({"EMPRESA A:11222333000181", "", "", -1, 365}, "senha");
    const CertificadoGerado b =
        fabrica.Gerar({"EMPRESA B:11444777000161", "", "", -1, 365}, "senha");
    fabrica.GravarNaPasta(a, "a", true);
    fabrica.GravarNaPasta(b, "b", false);  // no public PEM: opened with the password

    TDFeSSL ssl;
    ssl.SetSSLCryptLib(TSSLCryptLib::cryWinCrypt);
    ssl.PastaCertificados = fabrica.Pasta();
    ssl.SetSenha("senha");
    ssl.LerCertificadosStore();
    ASSERT_EQ(ssl.ListaCertificados().Count(), 2);
    EXPECT_EQ(ssl.ListaCertificados().Objects(0)->CNPJ, "11222333000181");
    // Listing leaves the type unknown; it becomes tpcA1 further down, once the certificate is
    // loaded by its serial number.
    EXPECT_EQ(ssl.ListaCertificados().Objects(0)->Tipo, TSSLTipoCertificado::tpcDesconhecido);

    // A serial typed with blanks and lower case is normalised by the facade.
    QString digitado = b.numeroSerie.toLower();
    // A serial beginning "0a1b" becomes "0a 1b", and must still find the file.
    digitado.insert(2, QLatin1Char(' '));
    ssl.SetNumeroSerie(digitado);
    EXPECT_EQ(ssl.CertCNPJ(), "11444777000161");
    EXPECT_EQ(ssl.CertTipo(), TSSLTipoCertificado::tpcA1);
    // Signing proves that the private key was opened too, not just the public data that the
    // listing needs.
    EXPECT_EQ(
        ssl.CalcHash(QByteArray("x"), TSSLDgst::dgstSHA256, TSSLHashOutput::outBinary, true).size(),
        256);

    ssl.SetNumeroSerie("0102030405");
    try {
        ssl.CarregarCertificado();
        FAIL();
    } catch (const EFxDFeException& e) {
        EXPECT_EQ(e.Mensagem(), "Certificado Série: \"0102030405\", não encontrado!");
    }
}

// A folder that doesn't exist counts as an empty store: the list stays empty and nothing is
// thrown.
TEST(StoreCertificados, EmptyOrMissingFolderListsNothing) {
    TDFeSSL ssl;
    ssl.SetSSLCryptLib(TSSLCryptLib::cryCNGCrypt);
    ssl.PastaCertificados = QDir::tempPath() + "/nao-existe-assinatura";
    ssl.LerCertificadosStore();
    EXPECT_EQ(ssl.ListaCertificados().Count(), 0);
}

}  // namespace
}  // namespace dfe
