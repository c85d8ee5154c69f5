#pragma once

#include <QByteArray>

#include "dfe/security/core/dfe_ssl.h"

// The signer the library's tests sign documents with.

namespace nfse::library::teste {

// OpenSSL, libxml2 and the certificate given, whose password is "1234".
inline void PrepararAssinante(dfe::TDFeSSL& ssl, const QByteArray& pfx) {
    ssl.SetSSLCryptLib(dfe::TSSLCryptLib::cryOpenSSL);
    ssl.SetSSLXmlSignLib(dfe::TSSLXmlSignLib::xsLibXml2);
    ssl.SetDadosPFX(pfx);
    ssl.SetSenha("1234");
}

}  // namespace nfse::library::teste
