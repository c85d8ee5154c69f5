#pragma once

#include "nfse/library/transport/core/fx_nfsex_webservice.h"

// The envelope variants of the NFS-e transport: how a provider's message becomes the request
// text, which headers go with it and which content type it carries. The national provider
// uses Rest; the others serve municipal providers.

namespace nfse::library {

// SOAP 1.1 envelope, "SOAPAction" header, UTF-8.
class TFxNFSeXWebserviceSoap11 : public TFxNFSeXWebservice {
public:
    TFxNFSeXWebserviceSoap11(dfe::TFxDFe& owner, TMetodo metodo, const QString& url,
                             const QString& method, const QString& mimeType);

protected:
    QString DefinirMsgEnvio(const QString& mensagem, const QString& soapAction,
                            const QString& cabecalhoSoap, const QStringList& namespaces) override;
};

// SOAP 1.2 envelope, the action in the content type, UTF-8.
class TFxNFSeXWebserviceSoap12 : public TFxNFSeXWebservice {
public:
    TFxNFSeXWebserviceSoap12(dfe::TFxDFe& owner, TMetodo metodo, const QString& url,
                             const QString& method, const QString& mimeType);

protected:
    QString DefinirMsgEnvio(const QString& mensagem, const QString& soapAction,
                            const QString& cabecalhoSoap, const QStringList& namespaces) override;
};

// The message alone with a "SOAPAction" header, UTF-8; the reply is taken as it comes (no
// envelope removed), as in every descendant.
class TFxNFSeXWebserviceNoSoap : public TFxNFSeXWebservice {
public:
    TFxNFSeXWebserviceNoSoap(dfe::TFxDFe& owner, TMetodo metodo, const QString& url,
                             const QString& method, const QString& mimeType);

protected:
    QString DefinirMsgEnvio(const QString& mensagem, const QString& soapAction,
                            const QString& cabecalhoSoap, const QStringList& namespaces) override;
    QString RemoverEnvelopeSoap(const QString& retorno) override { return retorno; }
};

// The message alone, no extra header, Windows-1252.
class TFxNFSeXWebserviceRest : public TFxNFSeXWebserviceNoSoap {
public:
    using TFxNFSeXWebserviceNoSoap::TFxNFSeXWebserviceNoSoap;

protected:
    QString DefinirMsgEnvio(const QString& mensagem, const QString& soapAction,
                            const QString& cabecalhoSoap, const QStringList& namespaces) override;
};

// {"xml": ..., "usuario": ..., "senha": ...} with the credentials required.
class TFxNFSeXWebserviceRest2 : public TFxNFSeXWebserviceNoSoap {
public:
    using TFxNFSeXWebserviceNoSoap::TFxNFSeXWebserviceNoSoap;

protected:
    QString DefinirMsgEnvio(const QString& mensagem, const QString& soapAction,
                            const QString& cabecalhoSoap, const QStringList& namespaces) override;
};

// Multipart form with login, password and the message as a file, credentials required.
class TFxNFSeXWebserviceMulti1 : public TFxNFSeXWebserviceNoSoap {
public:
    TFxNFSeXWebserviceMulti1(dfe::TFxDFe& owner, TMetodo metodo, const QString& url,
                             const QString& method, const QString& mimeType);
    QString Bound() const { return FPBound; }

protected:
    QString DefinirMsgEnvio(const QString& mensagem, const QString& soapAction,
                            const QString& cabecalhoSoap, const QStringList& namespaces) override;
    QString FPBound;
};

// Multipart form with the message alone as a Cp1252 file.
class TFxNFSeXWebserviceMulti2 : public TFxNFSeXWebserviceNoSoap {
public:
    TFxNFSeXWebserviceMulti2(dfe::TFxDFe& owner, TMetodo metodo, const QString& url,
                             const QString& method, const QString& mimeType);
    QString Bound() const { return FPBound; }

protected:
    QString DefinirMsgEnvio(const QString& mensagem, const QString& soapAction,
                            const QString& cabecalhoSoap, const QStringList& namespaces) override;
    QString FPBound;
};

// "application/json": the message alone; otherwise as Soap11.
class TFxNFSeXWebserviceMisto1 : public TFxNFSeXWebservice {
public:
    TFxNFSeXWebserviceMisto1(dfe::TFxDFe& owner, TMetodo metodo, const QString& url,
                             const QString& method, const QString& mimeType);

protected:
    QString DefinirMsgEnvio(const QString& mensagem, const QString& soapAction,
                            const QString& cabecalhoSoap, const QStringList& namespaces) override;
};

// "application/json": the message alone; otherwise as Multi1.
class TFxNFSeXWebserviceMisto3 : public TFxNFSeXWebserviceNoSoap {
public:
    TFxNFSeXWebserviceMisto3(dfe::TFxDFe& owner, TMetodo metodo, const QString& url,
                             const QString& method, const QString& mimeType);
    QString Bound() const { return FPBound; }

protected:
    QString DefinirMsgEnvio(const QString& mensagem, const QString& soapAction,
                            const QString& cabecalhoSoap, const QStringList& namespaces) override;
    QString FPBound;
};

// "application/json": the message alone; otherwise as Multi2.
class TFxNFSeXWebserviceMisto4 : public TFxNFSeXWebserviceNoSoap {
public:
    TFxNFSeXWebserviceMisto4(dfe::TFxDFe& owner, TMetodo metodo, const QString& url,
                             const QString& method, const QString& mimeType);
    QString Bound() const { return FPBound; }

protected:
    QString DefinirMsgEnvio(const QString& mensagem, const QString& soapAction,
                            const QString& cabecalhoSoap, const QStringList& namespaces) override;
    QString FPBound;
};

}  // namespace nfse::library
