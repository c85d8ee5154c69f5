#pragma once

#include "dfe/security/core/openssl_crypt.h"

namespace dfe {

// Certificate store of this platform, in place of the Windows system store: A1 certificates
// kept as password-protected PKCS#12 files (".pfx" or ".p12") in the facade's
// PastaCertificados. A public ".pem" (or ".crt"/".cer") beside a PKCS#12 of the same name lets
// the store be listed and searched without the password. The certificate is found by the
// serial number of the configuration (upper-case big-endian hex); digests and signatures are
// those of the OpenSSL back-end. A3 tokens are reached through the PKCS#11 module named by the
// facade's ModuloPKCS11 (libp11): the key stays on the token, the facade's password is the
// PIN, and a refused PIN empties it so that it is not tried again. Stands for the CryptoAPI
// and CNG choices of the settings.
class TDFeStoreCrypt : public TDFeOpenSSL {
public:
    TDFeStoreCrypt(TDFeSSL* owner, QString nome);
    ~TDFeStoreCrypt() override;
    QString ClassName() const override { return nome_; }
    void CarregarCertificadoDeNumeroSerie() override;
    void LerInfoCertificadoCarregado() override;
    void LerCertificadosStore() override;
    // Lists the folder's and the tokens' certificates and asks the facade's selector.
    QString SelecionarCertificado() override;
    void DescarregarCertificado() override;

private:
    struct Token;
    // Opens the module and its slots (once per load); false without a module setting.
    bool AbrirToken();
    void FecharToken();
    bool CarregarDoToken(const QString& serie);
    std::unique_ptr<Token> token_;
    bool chaveNoToken_ = false;

    struct Entrada {
        QString pfx;
        QString certificadoPublico;  // empty when there is none beside the PKCS#12
    };
    QList<Entrada> Entradas() const;
    // The public certificate of an entry: from the ".pem" beside it, else from the PKCS#12
    // opened with the facade's password; null when neither works.
    X509* CertificadoDaEntrada(const Entrada& e);

    QString nome_;
};

}  // namespace dfe
