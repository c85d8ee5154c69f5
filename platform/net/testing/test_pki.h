/*
 * Builds a throwaway certificate chain for TLS tests: a self-signed P-256 CA and a server
 * certificate signed with that CA's key. The constructor does all the work and releases the
 * OpenSSL objects, so afterwards only three PEM files remain and the path getters are what a test
 * uses. QTemporaryDir deletes its folder on destruction, so the object must outlive whatever still
 * opens those paths.
 */
#pragma once

// Test-only certificates made at run time with OpenSSL: a CA and a server certificate for
// 127.0.0.1/localhost signed by it, written as PEM files into a temporary folder. No private key
// is ever kept in the source tree.

#include <QString>
#include <QTemporaryDir>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <stdexcept>
#include <string>

namespace platform::net::testing {

class TestPki {
public:
    // Makes a CA named `caName` and a server certificate signed by it.
    // `subjectAltName` lists the names the server certificate is valid for.
    explicit TestPki(const std::string& caName = "Test CA",
                     const std::string& subjectAltName = "IP:127.0.0.1,DNS:localhost") {
        if (!dir_.isValid()) {
            throw std::runtime_error("temporary folder");
        }
        EVP_PKEY* caKey = EVP_EC_gen("P-256");
        // A null issuer together with its own key as signing key makes this certificate
        // self-signed. The empty last argument is not used, because the CA branch adds no
        // alternative names.
        X509* ca = MakeCertificate(caName, caKey, nullptr, caKey, true, "");
        EVP_PKEY* serverKey = EVP_EC_gen("P-256");
        // The CA has to exist by now: the server certificate copies its issuer name from ca and is
        // signed with caKey.
        X509* server = MakeCertificate("servidor", serverKey, ca, caKey, false, subjectAltName);
        WriteCertificate(ca, CaFile());
        WriteCertificate(server, ServerCertFile());
        WriteKey(serverKey, ServerKeyFile());
        X509_free(server);
        X509_free(ca);
        EVP_PKEY_free(serverKey);
        // The CA's key is never written to a file, so after this line nothing more can be signed
        // by this CA.
        EVP_PKEY_free(caKey);
    }

    QString CaFile() const { return dir_.filePath("ca.pem"); }
    QString ServerCertFile() const { return dir_.filePath("server.pem"); }
    QString ServerKeyFile() const { return dir_.filePath("server-key.pem"); }

private:
    static X509* MakeCertificate(const std::string& commonName, EVP_PKEY* key, X509* issuer,
                                 EVP_PKEY* issuerKey, bool isCa, const std::string& san) {
        // Shared by all instances in the process, so numbers do not repeat within a run: the first
        // object uses 1 for its CA and 2 for its server, the next one 3 and 4.
        static long serial = 1;
        X509* cert = X509_new();
        // X.509 counts versions from zero: 2 means v3, the version that allows the extensions
        // added below.
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), serial++);
        // Starting an hour in the past tolerates a small clock difference; the end is 24 hours
        // from now.
        X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>(commonName.c_str()), -1,
                                   -1, 0);
        // A self-signed certificate repeats its own subject as issuer, so the common name must be
        // added before this line.
        X509_set_issuer_name(cert, issuer != nullptr ? X509_get_subject_name(issuer) : name);
        X509V3_CTX ctx;
        X509V3_set_ctx_nodb(&ctx);
        X509V3_set_ctx(&ctx, issuer != nullptr ? issuer : cert, cert, nullptr, nullptr, 0);
        AddExtension(cert, &ctx, NID_basic_constraints, isCa ? "critical,CA:TRUE" : "CA:FALSE");
        if (isCa) {
            AddExtension(cert, &ctx, NID_key_usage, "critical,keyCertSign,cRLSign");
        } else {
            AddExtension(cert, &ctx, NID_subject_alt_name, san.c_str());
            AddExtension(cert, &ctx, NID_ext_key_usage, "serverAuth");
        }
        // Signing comes last because the signature covers the names, dates, key and extensions set
        // above; a later change would invalidate it.
        if (X509_sign(cert, issuerKey, EVP_sha256()) == 0) {
            throw std::runtime_error("X509_sign");
        }
        return cert;
    }

    static void AddExtension(X509* cert, X509V3_CTX* ctx, int nid, const char* value) {
        X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, ctx, nid, value);
        // X509_add_ext stores a copy at the end of the list (-1), which is why ext is still freed
        // here.
        X509_add_ext(cert, ext, -1);
        X509_EXTENSION_free(ext);
    }

    static void WriteCertificate(X509* cert, const QString& path) {
        FILE* f = std::fopen(path.toLocal8Bit().constData(), "wb");
        PEM_write_X509(f, cert);
        std::fclose(f);
    }

    static void WriteKey(EVP_PKEY* key, const QString& path) {
        FILE* f = std::fopen(path.toLocal8Bit().constData(), "wb");
        // No cipher and no passphrase are given, so the key is stored unencrypted and a server can
        // load it without a prompt.
        PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr);
        std::fclose(f);
    }

    QTemporaryDir dir_;
};

}  // namespace platform::net::testing
