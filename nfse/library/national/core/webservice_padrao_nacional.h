#pragma once

#include "nfse/library/webservice/core/webservice_variantes.h"

// The transport of the national NFS-e REST service: the prepared text goes out as it is (a
// JSON body on POST, nothing on GET) over HTTPS with the company's certificate, and the reply
// comes back so that the provider always finds JSON or a PDF: the UTF-8 decoded JSON, the PDF
// as one character per byte (Latin-1, so toLatin1() gives the bytes back), or the synthetic
// error object E9999 for anything else.

namespace nfse::library {

class TFxNFSeXWebservicePadraoNacional : public TFxNFSeXWebserviceRest {
public:
    // mimeType is "application/json" for the national provider.
    TFxNFSeXWebservicePadraoNacional(dfe::TFxDFe& owner, TMetodo metodo, const QString& url,
                                     const QString& method, const QString& mimeType);

    QString GerarNFSe(const QString& ACabecalho, const QString& AMSG) override;
    QString ConsultarNFSePorRps(const QString& ACabecalho, const QString& AMSG) override;
    QString ConsultarNFSePorChave(const QString& ACabecalho, const QString& AMSG) override;
    QString EnviarEvento(const QString& ACabecalho, const QString& AMSG) override;
    QString ConsultarEvento(const QString& ACabecalho, const QString& AMSG) override;
    QString ConsultarDFe(const QString& ACabecalho, const QString& AMSG) override;
    QString ConsultarParam(const QString& ACabecalho, const QString& AMSG) override;
    QString ObterDANFSE(const QString& ACabecalho, const QString& AMSG) override;
    // The connection test: the request the provider prepared (a GET of a city's parameters).
    QString TesteEnvio(const QString& ACabecalho, const QString& AMSG) override;

    // The error object that stands for a reply that is neither JSON nor a PDF, members in the
    // service's order.
    static QString ErroE9999(const QString& descricao);

protected:
    QString TratarXmlRetornado(const QString& retorno) override;

private:
    QString Chamar(const QString& AMSG);
};

}  // namespace nfse::library
