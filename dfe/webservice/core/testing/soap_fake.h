#pragma once

// Test-only HTTPS SOAP fake on 127.0.0.1 over the platform's HTTP fake that requires a client
// certificate signed by the given CA. Every request is recorded; the answer comes from a handler
// the test sets. The destructor releases stalled handlers and stops the server.

#include <httplib.h>

#include <QString>

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/net/testing/http_fake.h"

namespace dfe::testing {

struct PedidoRecebido {
    std::string path, body, contentType, soapAction, acceptCharset;
};

// The SOAP 1.2 envelope around a body's content.
inline std::string EnvelopeSoap12(const std::string& corpo) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
           "xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body>" +
           corpo + "</soap:Body></soap:Envelope>";
}

class SoapFake {
public:
    using Resposta = std::function<void(const httplib::Request&, httplib::Response&)>;

    SoapFake(const QString& certFile, const QString& keyFile, const QString& clientCaFile)
        : http_(certFile, keyFile, clientCaFile) {
        http_.server().Post(".*", [this](const httplib::Request& req, httplib::Response& res) {
            {
                std::lock_guard lock(mutex_);
                pedidos_.push_back({req.path, req.body, req.get_header_value("Content-Type"),
                                    req.get_header_value("SOAPAction"),
                                    req.get_header_value("Accept-Charset")});
            }
            Resposta r;
            {
                std::lock_guard lock(mutex_);
                r = resposta_;
            }
            if (r)
                r(req, res);
        });
        http_.Start();
    }

    void Responder(Resposta r) {
        std::lock_guard lock(mutex_);
        resposta_ = std::move(r);
    }
    // A fixed SOAP 1.2 answer.
    void ResponderEnvelope(const std::string& conteudoResultado, int status = 200) {
        const std::string env = EnvelopeSoap12(
            "<nfeResultMsg xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/Teste\">" +
            conteudoResultado + "</nfeResultMsg>");
        Responder([env, status](const httplib::Request&, httplib::Response& res) {
            res.status = status;
            res.set_content(env, "application/soap+xml; charset=utf-8");
        });
    }
    std::vector<PedidoRecebido> Pedidos() {
        std::lock_guard lock(mutex_);
        return pedidos_;
    }
    platform::net::testing::Gate& gate() { return http_.gate(); }
    QString Url(const QString& path) const { return http_.Url(path); }

private:
    std::mutex mutex_;
    std::vector<PedidoRecebido> pedidos_;
    Resposta resposta_;
    // Last, so that the server stops before what its handler uses goes away.
    platform::net::testing::HttpFake http_;
};

}  // namespace dfe::testing
