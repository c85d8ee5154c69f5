/*
 * Makes throw-away certificates for tests. The constructor generates two RSA keys, one for the
 * authority and one shared by the leaves, and writes the authority's certificate to ca.pem; Gerar
 * and GerarAutoassinado then issue leaves through Emitir and pack them as PKCS#12 in memory.
 * Leaves reach the disk only when GravarNaPasta or Gravar is called. A separate function checks a
 * signature against a PEM certificate.
 */
#pragma once

// Test-only certificates made at run time with OpenSSL: a CA and A1 certificates signed by it,
// saved as password-protected PKCS#12 files (and their public PEM) in a temporary folder. No
// private key is ever kept in the source tree.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <stdexcept>
#include <string>

namespace dfe::testing {

// Dates are offsets from the moment of issue, so a negative fimDias gives an expired certificate.
// Empty other-name texts leave those entries out.
struct PedidoCertificado {
    std::string commonName = "EMPRESA TESTE LTDA:11222333000181";
    std::string outroNomeCNPJ;  // value of the other-name 2.16.76.1.3.3, when given
    std::string outroNomeCPF;   // value of the other-name 2.16.76.1.3.1, when given
    long inicioDias = -1;       // validity start, in days from now
    long fimDias = 365;         // validity end, in days from now
};

// Plain copies, still usable after the factory is gone. numeroSerie is filled by Gerar and stays
// empty from GerarAutoassinado.
struct CertificadoGerado {
    QByteArray pfx;
    QByteArray pem;
    QString numeroSerie;  // upper-case big-endian hex
};

class FabricaCertificados {
public:
    // The authority's name tells two test authorities apart in one trust store.
    explicit FabricaCertificados(const std::string& nomeAutoridade = "AC TESTE RFB v1") {
        if (!dir_.isValid())
            throw std::runtime_error("temporary folder");
        caKey_ = EVP_RSA_gen(2048);
        chave_ = EVP_RSA_gen(2048);
        // No issuer and the same key twice: the authority signs itself.
        ca_ = Emitir(nomeAutoridade, nullptr, caKey_, caKey_, true, {});
        Gravar(CaFile(), Pem(ca_));
    }
    ~FabricaCertificados() {
        X509_free(ca_);
        EVP_PKEY_free(caKey_);
        EVP_PKEY_free(chave_);
    }
    // A copy would free the same keys and certificate twice.
    FabricaCertificados(const FabricaCertificados&) = delete;
    FabricaCertificados& operator=(const FabricaCertificados&) = delete;

    // Valid while the factory lives: QTemporaryDir deletes the folder with it.
    QString Pasta() const { return dir_.path(); }
    QString CaFile() const { return dir_.filePath("ca.pem"); }

    // The leaf certificates share one key (key generation is slow); each has its own serial.
    CertificadoGerado Gerar(const PedidoCertificado& p, const QByteArray& senha) {
        X509* cert = Emitir(p.commonName, ca_, chave_, caKey_, false, p);
        CertificadoGerado g;
        g.pem = Pem(cert);
        STACK_OF(X509)* cadeia = sk_X509_new_null();
        // The stack borrows ca_ without a new reference, so below only the stack is freed, not its
        // contents.
        sk_X509_push(cadeia, ca_);
        PKCS12* p12 =
            PKCS12_create(senha.constData(), "teste", chave_, cert, cadeia, 0, 0, 0, 0, 0);
        sk_X509_free(cadeia);
        unsigned char* der = nullptr;
        const int len = i2d_PKCS12(p12, &der);
        g.pfx = QByteArray(reinterpret_cast<const char*>(der), len);
        OPENSSL_free(der);
        PKCS12_free(p12);
        // The 12-byte serial made in Emitir gives 24 hex digits, two for each byte.
        BIGNUM* bn = ASN1_INTEGER_to_BN(X509_get0_serialNumber(cert), nullptr);
        char* hex = BN_bn2hex(bn);
        g.numeroSerie = QString::fromLatin1(hex);
        if (g.numeroSerie.size() % 2)
            g.numeroSerie.prepend(QLatin1Char('0'));
        OPENSSL_free(hex);
        BN_free(bn);
        X509_free(cert);
        return g;
    }

    // A certificate signed by its own key, chained to no authority.
    CertificadoGerado GerarAutoassinado(const PedidoCertificado& p, const QByteArray& senha) {
        // A null issuer and chave_ as both keys make subject and issuer the same. It is still a
        // leaf, CA:FALSE, and no chain goes into the PKCS#12.
        X509* cert = Emitir(p.commonName, nullptr, chave_, chave_, false, p);
        CertificadoGerado g;
        g.pem = Pem(cert);
        PKCS12* p12 =
            PKCS12_create(senha.constData(), "teste", chave_, cert, nullptr, 0, 0, 0, 0, 0);
        unsigned char* der = nullptr;
        const int len = i2d_PKCS12(p12, &der);
        g.pfx = QByteArray(reinterpret_cast<const char*>(der), len);
        OPENSSL_free(der);
        PKCS12_free(p12);
        X509_free(cert);
        return g;
    }

    // Writes name.pfx (and name.pem when asked) into the folder; returns the PKCS#12 path.
    QString GravarNaPasta(const CertificadoGerado& g, const QString& nome, bool comPem) const {
        const QString pfx = dir_.filePath(nome + ".pfx");
        Gravar(pfx, g.pfx);
        if (comPem)
            Gravar(dir_.filePath(nome + ".pem"), g.pem);
        return pfx;
    }

    // Replaces an existing file; a short write throws, so a test does not go on with half a file.
    static void Gravar(const QString& caminho, const QByteArray& bytes) {
        QFile f(caminho);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            throw std::runtime_error("write");
    }

private:
    static QByteArray Pem(X509* cert) {
        BIO* bio = BIO_new(BIO_s_mem());
        PEM_write_bio_X509(bio, cert);
        char* data = nullptr;
        // data points into the BIO's own memory, so the bytes are copied before it is freed.
        const long len = BIO_get_mem_data(bio, &data);
        QByteArray out(data, static_cast<int>(len));
        BIO_free(bio);
        return out;
    }

    static void Extensao(X509* cert, X509V3_CTX* ctx, int nid, const std::string& valor) {
        X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, ctx, nid, valor.c_str());
        if (!ext)
            throw std::runtime_error("extension " + valor);
        // X509_add_ext stores a copy, so ext is still freed here; -1 appends it at the end.
        X509_add_ext(cert, ext, -1);
        X509_EXTENSION_free(ext);
    }

    // Issues one certificate for the public half of chave, signed with chaveEmissor. A null
    // emissor means self-issued. p matters only to leaves; the caller frees the result.
    static X509* Emitir(const std::string& cn, X509* emissor, EVP_PKEY* chave,
                        EVP_PKEY* chaveEmissor, bool ca, const PedidoCertificado& p) {
        X509* cert = X509_new();
        // The field counts from zero: 2 means X.509 v3, which extensions need.
        X509_set_version(cert, 2);
        unsigned char serial[12];
        RAND_bytes(serial, sizeof serial);
        // Clears the sign bit, keeping the number positive, and sets a bit that keeps the first
        // byte from being zero: 0x85 becomes 0x05 and then 0x15. The length is thus 12 bytes each
        // time.
        serial[0] = static_cast<unsigned char>((serial[0] & 0x7F) | 0x10);
        BIGNUM* bn = BN_bin2bn(serial, sizeof serial, nullptr);
        BN_to_ASN1_INTEGER(bn, X509_get_serialNumber(cert));
        BN_free(bn);
        // The authority covers the leaves of any test, documents of past dates included.
        X509_gmtime_adj(X509_getm_notBefore(cert), ca ? -7300L * 86400L : p.inicioDias * 86400L);
        // Offsets are in seconds: the default 365 days give 31536000. The authority runs from 7300
        // days back to 3650 ahead.
        X509_gmtime_adj(X509_getm_notAfter(cert), ca ? 3650L * 86400L : p.fimDias * 86400L);
        X509_set_pubkey(cert, chave);
        X509_NAME* nome = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(nome, "C", MBSTRING_UTF8,
                                   reinterpret_cast<const unsigned char*>("BR"), -1, -1, 0);
        X509_NAME_add_entry_by_txt(nome, "O", MBSTRING_UTF8,
                                   reinterpret_cast<const unsigned char*>("ICP-Brasil"), -1, -1, 0);
        X509_NAME_add_entry_by_txt(nome, "CN", MBSTRING_UTF8,
                                   reinterpret_cast<const unsigned char*>(cn.c_str()), -1, -1, 0);
        // Copies the name, so the subject must be complete by now; a self-issued certificate takes
        // it as its issuer.
        X509_set_issuer_name(cert, emissor ? X509_get_subject_name(emissor) : nome);
        X509V3_CTX ctx;
        X509V3_set_ctx_nodb(&ctx);
        X509V3_set_ctx(&ctx, emissor ? emissor : cert, cert, nullptr, nullptr, 0);
        Extensao(cert, &ctx, NID_basic_constraints, ca ? "critical,CA:TRUE" : "CA:FALSE");
        if (ca) {
            Extensao(cert, &ctx, NID_key_usage, "critical,keyCertSign,cRLSign");
        } else {
            Extensao(cert, &ctx, NID_key_usage,
                     "critical,digitalSignature,nonRepudiation,keyEncipherment");
            // Both values give two entries parted by a comma, the CNPJ one first; with neither,
            // the extension is left out.
            std::string san;
            if (!p.outroNomeCNPJ.empty())
                san = "otherName:2.16.76.1.3.3;OCTETSTRING:" + p.outroNomeCNPJ;
            if (!p.outroNomeCPF.empty())
                san += (san.empty() ? "" : ",") +
                       std::string("otherName:2.16.76.1.3.1;OCTETSTRING:") + p.outroNomeCPF;
            if (!san.empty())
                Extensao(cert, &ctx, NID_subject_alt_name, san);
        }
        // Signed last, as the signature covers the fields and extensions set above.
        if (X509_sign(cert, chaveEmissor, EVP_sha256()) == 0)
            throw std::runtime_error("X509_sign");
        return cert;
    }

    QTemporaryDir dir_;
    EVP_PKEY* caKey_ = nullptr;
    EVP_PKEY* chave_ = nullptr;
    X509* ca_ = nullptr;
};

// The certificate's public key (PEM) checks a Base64 RSA-SHA1 signature of a text.
inline bool AssinaturaSha1Confere(const QByteArray& pem, const QByteArray& texto,
                                  const QByteArray& b64) {
    BIO* bio = BIO_new_mem_buf(pem.constData(), static_cast<int>(pem.size()));
    X509* cert = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    if (!cert)
        return false;
    EVP_PKEY* chave = X509_get_pubkey(cert);
    const QByteArray assinatura = QByteArray::fromBase64(b64);
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    // Only 1 means a match; 0 and negative results are refused alike.
    bool ok = EVP_DigestVerifyInit(ctx, nullptr, EVP_sha1(), nullptr, chave) == 1 &&
              EVP_DigestVerify(ctx, reinterpret_cast<const unsigned char*>(assinatura.data()),
                               static_cast<size_t>(assinatura.size()),
                               reinterpret_cast<const unsigned char*>(texto.data()),
                               static_cast<size_t>(texto.size())) == 1;
    EVP_MD_CTX_free(ctx);
    EVP_PKEY_free(chave);
    X509_free(cert);
    return ok;
}

}  // namespace dfe::testing
