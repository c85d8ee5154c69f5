#pragma once

// Test-only HTTPS SOAP fake on 127.0.0.1 over cpp-httplib that requires a client certificate
// signed by the given CA. Every request is recorded; the answer comes from a handler the test
// sets. The destructor releases stalled handlers and stops the server.

#include <httplib.h>

#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/net/testing/http_fake.h"

namespace dfe::testing {

struct PedidoRecebido {
    std::string path, body, contentType, soapAction, acceptCharset;
};

class SoapFake {
public:
    using Resposta = std::function<void(const httplib::Request&, httplib::Response&)>;

    SoapFake(const QString& certFile, const QString& keyFile, const QString& clientCaFile)
        : server_(std::make_unique<httplib::SSLServer>(certFile.toLocal8Bit().constData(),
                                                       keyFile.toLocal8Bit().constData(),
                                                       clientCaFile.toLocal8Bit().constData())) {
        server_->Post(".*", [this](const httplib::Request& req, httplib::Response& res) {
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
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] {
            server_->listen_after_bind();
            fim_ = true;
        });
        while (!server_->is_running() && !fim_)
            std::this_thread::yield();
    }
    ~SoapFake() {
        gate_.Release();
        server_->stop();
        if (thread_.joinable())
            thread_.join();
    }

    void Responder(Resposta r) {
        std::lock_guard lock(mutex_);
        resposta_ = std::move(r);
    }
    // A fixed SOAP 1.2 answer.
    void ResponderEnvelope(const std::string& conteudoResultado, int status = 200) {
        const std::string env =
            "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
            "xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body>"
            "<nfeResultMsg xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/Teste\">" +
            conteudoResultado + "</nfeResultMsg></soap:Body></soap:Envelope>";
        Responder([env, status](const httplib::Request&, httplib::Response& res) {
            res.status = status;
            res.set_content(env, "application/soap+xml; charset=utf-8");
        });
    }
    std::vector<PedidoRecebido> Pedidos() {
        std::lock_guard lock(mutex_);
        return pedidos_;
    }
    platform::net::testing::Gate& gate() { return gate_; }
    QString Url(const QString& path) const {
        return QStringLiteral("https://127.0.0.1:%1%2").arg(port_).arg(path);
    }

private:
    std::unique_ptr<httplib::SSLServer> server_;
    std::mutex mutex_;
    std::vector<PedidoRecebido> pedidos_;
    Resposta resposta_;
    platform::net::testing::Gate gate_;
    std::thread thread_;
    std::atomic<bool> fim_{false};
    int port_ = 0;
};

}  // namespace dfe::testing
