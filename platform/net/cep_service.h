#pragma once

#include "platform/base/erro.h"

// The postal-code (CEP) component: looks addresses up in a postal-code web service over HTTP(S).
//
// JSON contract (the one of the public ViaCEP service; any service answering the same way may
// take its place by changing the base URL):
//   by postal code:  GET <base>/<8 digits>/json/            -> one object
//   by street:       GET <base>/<UF>/<city>/<street>/json/  -> an array of such objects
// with the text fields "cep" ("01001-000"), "logradouro", "complemento", "bairro", "localidade"
// (or "cidade"), "uf", "ibge" and, when the service separates it, "tipo_logradouro". An unknown
// postal code is answered with {"erro": true} (or "true") or HTTP 404; an unknown street with an
// empty array.
//
// Results: a count of addresses found (0 = not found) with the list in Enderecos(); a failure
// raises CepError with a kind that tells invalid input, time-out, unavailable service and a
// malformed answer apart.

#include "platform/net/http_client.h"

#include <QList>
#include <QString>

#include <stdexcept>

namespace platform::net {

struct CepEndereco {
    QString cep;             // as the service returns it
    QString tipoLogradouro;  // empty when the service gives it inside the street
    QString logradouro;
    QString complemento;
    QString bairro;
    QString municipio;
    QString uf;
    QString ibge;  // IBGE municipality code, as text
};

struct CepSettings {
    QString baseUrl = QStringLiteral("https://viacep.com.br/ws");
    HttpOptions http = DefaultHttp();  // time-out, proxy, CA bundle

    static HttpOptions DefaultHttp() {
        HttpOptions options;
        options.timeoutMs = 10000;
        options.maxResponseBytes = 4 * 1024 * 1024;
        options.headers.append({QByteArray("Accept"), QByteArray("application/json")});
        return options;
    }
};

class CepError : public platform::base::EErro {
public:
    enum class Kind { InvalidInput, Timeout, Unavailable, MalformedAnswer };
    CepError(Kind kind, const QString& message);
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

class CepService {
public:
    explicit CepService(CepSettings settings = {});

    const CepSettings& settings() const { return settings_; }
    void setSettings(const CepSettings& settings) { settings_ = settings; }

    // Addresses of a postal code (masks such as 99.999-999 accepted); the number found.
    int BuscarPorCEP(const QString& cep);

    // Addresses of a street in a city; a street type is put before the street, a district (when
    // given) keeps only the addresses whose district contains it, ignoring case and accents.
    int BuscarPorLogradouro(const QString& cidade, const QString& tipoLogradouro,
                            const QString& logradouro, const QString& uf,
                            const QString& bairro = {});

    const QList<CepEndereco>& Enderecos() const { return enderecos_; }

private:
    QByteArray Fetch(const QString& url) const;

    CepSettings settings_;
    QList<CepEndereco> enderecos_;
};

}  // namespace platform::net
