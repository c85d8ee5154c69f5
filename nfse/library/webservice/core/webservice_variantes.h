#pragma once

#include "nfse/library/webservice/core/fx_nfsex_webservice.h"

// The envelope variants of the NFS-e transport: how a provider's message becomes the request
// text, which headers go with it and which content type it carries. The national provider
// uses Rest; the others serve municipal providers.

namespace nfse::library {

// The variants; each one's envelope, headers, character set and body are a row of one table.
enum class TVarianteEnvio {
    Soap11,
    Soap12,
    NoSoap,
    Rest,
    Rest2,
    Multi1,
    Multi2,
    Misto1,
    Misto3,
    Misto4
};

// A request of one variant: the message is made ready by the variant's row.
class TFxNFSeXWebserviceVariante : public TFxNFSeXWebservice {
public:
    TFxNFSeXWebserviceVariante(TVarianteEnvio variante, dfe::TFxDFe& owner, TMetodo metodo,
                               const QString& url, const QString& method, const QString& mimeType);
    // The multipart boundary (empty for the other bodies).
    QString Bound() const { return FPBound; }

protected:
    QString DefinirMsgEnvio(const QString& mensagem, const QString& soapAction,
                            const QString& cabecalhoSoap, const QStringList& namespaces) override;
    // The variants without an envelope take the reply as it comes.
    QString RemoverEnvelopeSoap(const QString& retorno) override;
    QString FPBound;

private:
    TVarianteEnvio variante_;
};

template <TVarianteEnvio V>
class TFxNFSeXWebserviceDe : public TFxNFSeXWebserviceVariante {
public:
    TFxNFSeXWebserviceDe(dfe::TFxDFe& owner, TMetodo metodo, const QString& url,
                         const QString& method, const QString& mimeType)
        : TFxNFSeXWebserviceVariante(V, owner, metodo, url, method, mimeType) {}
};

// SOAP 1.1 envelope, "SOAPAction" header, UTF-8.
using TFxNFSeXWebserviceSoap11 = TFxNFSeXWebserviceDe<TVarianteEnvio::Soap11>;
// SOAP 1.2 envelope, the action in the content type, UTF-8.
using TFxNFSeXWebserviceSoap12 = TFxNFSeXWebserviceDe<TVarianteEnvio::Soap12>;
// The message alone with a "SOAPAction" header, UTF-8; the reply is taken as it comes (no
// envelope removed), as in Rest, Rest2, Multi1, Multi2, Misto3 and Misto4.
using TFxNFSeXWebserviceNoSoap = TFxNFSeXWebserviceDe<TVarianteEnvio::NoSoap>;
// The message alone, no extra header, Windows-1252.
using TFxNFSeXWebserviceRest = TFxNFSeXWebserviceDe<TVarianteEnvio::Rest>;
// {"xml": ..., "usuario": ..., "senha": ...} with the credentials required.
using TFxNFSeXWebserviceRest2 = TFxNFSeXWebserviceDe<TVarianteEnvio::Rest2>;
// Multipart form with login, password and the message as a file, credentials required.
using TFxNFSeXWebserviceMulti1 = TFxNFSeXWebserviceDe<TVarianteEnvio::Multi1>;
// Multipart form with the message alone as a Cp1252 file.
using TFxNFSeXWebserviceMulti2 = TFxNFSeXWebserviceDe<TVarianteEnvio::Multi2>;
// "application/json": the message alone; otherwise as Soap11.
using TFxNFSeXWebserviceMisto1 = TFxNFSeXWebserviceDe<TVarianteEnvio::Misto1>;
// "application/json": the message alone; otherwise as Multi1.
using TFxNFSeXWebserviceMisto3 = TFxNFSeXWebserviceDe<TVarianteEnvio::Misto3>;
// "application/json": the message alone; otherwise as Multi2.
using TFxNFSeXWebserviceMisto4 = TFxNFSeXWebserviceDe<TVarianteEnvio::Misto4>;

}  // namespace nfse::library
