#pragma once

#include "dfe/security/core/ssl_classes.h"

typedef struct x509_st X509;
typedef struct evp_pkey_st EVP_PKEY;
struct stack_st_X509;

namespace dfe {

// Crypto back-end over OpenSSL 3: certificates from a PKCS#12 (file, bytes or download),
// digests, RSA PKCS#1 v1.5 signatures and their checks, detached CMS. MD4 comes from
// OpenSSL's legacy provider; MD2 and RIPEMD-160 are refused.
class TDFeOpenSSL : public TDFeSSLCryptClass {
public:
    explicit TDFeOpenSSL(TDFeSSL* owner);
    ~TDFeOpenSSL() override;
    QString ClassName() const override { return QStringLiteral("TDFeOpenSSL"); }
    QString Versao() const override;
    void CarregarCertificadoDeDadosPFX() override;
    void Clear() override;
    QByteArray CalcHash(const QByteArray& data, TSSLDgst digest, bool assina) override;
    bool ValidarHash(const QByteArray& data, TSSLDgst digest, const QByteArray& hash,
                     bool assinado) override;
    QByteArray GerarCMSDestacado(const QByteArray& body) override;
    void DescarregarCertificado() override;
    bool CarregarCertificadoPublico(const QByteArray& dadosX509Base64) override;

    QString OpenSSLVersion() const { return Versao(); }
    bool OpenSSLOldVersion() const { return false; }  // OpenSSL 3 is the minimum here

    X509* Certificado() const { return cert_; }
    EVP_PKEY* ChavePrivada() const { return privKey_; }

    // The data of a certificate as the facade shows them (type left to the caller).
    static void LerDadosCertificado(X509* cert, TDadosCertificado& dados);
    // Serial as upper-case big-endian hex.
    static QString NumeroSerieCertificado(X509* cert);

protected:
    // Opens PKCS#12 bytes with the password; false with OpenSSL's error text when it cannot.
    static bool LerPFX(const QByteArray& pfx, const QByteArray& senha, EVP_PKEY*& key, X509*& cert,
                       stack_st_X509*& ca, QString& erro);
    bool AbrirPFX(const QByteArray& pfx, const QByteArray& senha, QString& erro);
    void LiberarObjetos();

    X509* cert_ = nullptr;
    EVP_PKEY* privKey_ = nullptr;
    stack_st_X509* cadeia_ = nullptr;
};

}  // namespace dfe
