#pragma once

// The signer set-up of the transport tests: OpenSSL for the keys, libxml2 for the XML
// signatures, and the test certificate with its password.

#include "dfe/security/core/dfe_ssl.h"

#include <QByteArray>

namespace transport::teste {

inline void BibliotecasAssinatura(dfe::TDFeSSL& ssl) {
    ssl.SetSSLCryptLib(dfe::TSSLCryptLib::cryOpenSSL);
    ssl.SetSSLXmlSignLib(dfe::TSSLXmlSignLib::xsLibXml2);
}

inline void PrepararAssinante(dfe::TDFeSSL& ssl, const QByteArray& pfx, const QByteArray& senha) {
    BibliotecasAssinatura(ssl);
    ssl.SetDadosPFX(pfx);
    ssl.SetSenha(senha);
}

}  // namespace transport::teste
