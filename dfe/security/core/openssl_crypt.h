#pragma once

#include "dfe/security/core/ssl_classes.h"

namespace dfe {

// Crypto back-end over OpenSSL. This build offers digests and their checks; certificate
// loading and signatures raise "não disponível" until the certificate layer lands.
class TDFeOpenSSL : public TDFeSSLCryptClass {
public:
    using TDFeSSLCryptClass::TDFeSSLCryptClass;
    QString ClassName() const override { return QStringLiteral("TDFeOpenSSL"); }
    QString Versao() const override;
    void CarregarCertificadoDeDadosPFX() override;
    QByteArray CalcHash(const QByteArray& data, TSSLDgst digest, bool assina) override;
    bool ValidarHash(const QByteArray& data, TSSLDgst digest, const QByteArray& hash,
                     bool assinado) override;
    QByteArray GerarCMSDestacado(const QByteArray& body) override;
};

}  // namespace dfe
