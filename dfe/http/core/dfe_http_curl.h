#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>
#include <memory>

#include "dfe/security/core/ssl_classes.h"

typedef struct x509_st X509;
typedef struct evp_pkey_st EVP_PKEY;

namespace dfe {

// HTTP back-end of the security facade on libcurl (through platform/net), standing for the
// Windows HTTP services. One exchange per Execute:
//  - TLS pinned to the version the facade's SSLType names: TLS 1.3 for LT_TLSv1_3, TLS 1.2
//    for everything else (older versions and LT_all are never offered);
//  - the server certificate and host name are always verified against ArquivoCA (a setting;
//    the tax authorities chain to ICP-Brasil roots, which the system store lacks);
//  - the client certificate (when UseCertificateHTTP is on) is the one given here, else the
//    one loaded by the facade's OpenSSL crypto back-end;
//  - redirects are followed only to https on the same host (at most MaxRedirecionamentos);
//  - libcurl's failures become the Windows codes the callers look for in InternalErrorCode:
//    10060 time-out, 12007 name not resolved, 12029 connection failed, 12045 server
//    certificate not trusted, 12175 other TLS failures, 12017 aborted, 12156 refused redirect,
//    12030 other transport failures. A real HTTP status is kept as it came; a failure is never
//    reported with a status of 200.
class TDFeHttpCurl : public TDFeSSLHttpClass {
public:
    explicit TDFeHttpCurl(TDFeSSL* owner);
    ~TDFeHttpCurl() override;
    QString ClassName() const override { return QStringLiteral("TDFeHttpCurl"); }
    // Same settings (CA bundle, client certificate, redirect limit) on another facade.
    std::unique_ptr<TDFeSSLHttpClass> NovaInstancia(TDFeSSL* owner) const override;

    void ConfigConnection() override;
    void Execute() override;
    QString GetLastErrorDesc() const override;
    void Abortar() override;
    // ArquivoCA := the path, or ArquivoCAPadrao() for an empty one.
    void DefinirArquivoCA(const QString& caminho) override;

    // PEM bundle of the authorities trusted for servers; empty: ArquivoCAPadrao(), and when
    // that is empty too, the system's store.
    QString ArquivoCA;
    int MaxRedirecionamentos = 10;

    // The bundle new back-ends start from (set once at start-up from the program settings).
    static void DefinirArquivoCAPadrao(const QString& caminho);
    static QString ArquivoCAPadrao();

    // A client certificate given by the certificate layer; takes precedence over the
    // facade's crypto back-end. The objects are referenced (not copied); null clears.
    void DefinirCertificadoCliente(X509* certificado, EVP_PKEY* chave);
    // The same from PEM files; the key may be encrypted with senhaChave. Raises
    // EFxDFeException when the files cannot be read.
    void DefinirCertificadoClienteArquivos(const QString& certificadoPem, const QString& chavePem,
                                           const QByteArray& senhaChave = QByteArray());

private:
    struct Estado;
    // The certificate and key for this exchange, or nulls when none is to be sent.
    void ObterCertificadoCliente(X509*& certificado, EVP_PKEY*& chave);

    std::shared_ptr<Estado> estado_;
    X509* certificado_ = nullptr;
    EVP_PKEY* chave_ = nullptr;
    QString lastError_;
};

// The facade's back-end of this build, for TDFeSSL's factory.
std::unique_ptr<TDFeSSLHttpClass> CriarHttpCurl(TDFeSSL* owner);
// Puts a libcurl back-end into the facade (in place of whatever it holds).
void RegistrarHttpCurl(TDFeSSL& ssl);

}  // namespace dfe
