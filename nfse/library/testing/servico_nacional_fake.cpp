#include "nfse/library/testing/servico_nacional_fake.h"

#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <thread>

#include "platform/net/decompression.h"
#include "platform/net/testing/http_fake.h"

namespace nfse::library::testing {

namespace {

std::string SujeitoDoCliente(const httplib::Request& req) {
    if (!req.ssl)
        return {};
    X509* cert = SSL_get1_peer_certificate(req.ssl);
    if (!cert)
        return {};
    char nome[512] = {};
    X509_NAME_oneline(X509_get_subject_name(cert), nome, sizeof nome);
    X509_free(cert);
    return nome;
}

// The first string member whose name ends in "GZipB64" of a JSON object body.
void LerMembro(PedidoNacional& p) {
    const nlohmann::json j = nlohmann::json::parse(p.body, nullptr, false);
    if (j.is_discarded() || !j.is_object())
        return;
    for (const auto& [nome, valor] : j.items()) {
        if (!valor.is_string() || nome.size() < 7 || nome.substr(nome.size() - 7) != "GZipB64")
            continue;
        p.nomeMembro = nome;
        p.membroGZip = QByteArray::fromBase64(QByteArray::fromStdString(valor.get<std::string>()));
        try {
            p.membro = platform::net::Descompactar(p.membroGZip);
        } catch (const std::exception&) {
            p.membro.clear();
        }
        return;
    }
}

}  // namespace

ServicoNacionalFake::ServicoNacionalFake(const QString& certFile, const QString& keyFile,
                                         const QString& clientCaFile)
    : http_(std::make_unique<platform::net::testing::HttpFake>(certFile, keyFile, clientCaFile)) {
    const auto tratar = [this](const httplib::Request& req, httplib::Response& res) {
        PedidoNacional p;
        p.metodo = req.method;
        p.path = req.target.empty() ? req.path : req.target;
        p.contentType = req.get_header_value("Content-Type");
        p.temSoapAction = req.has_header("SOAPAction");
        p.body = req.body;
        p.certificadoCliente = SujeitoDoCliente(req);
        if (req.method == "POST")
            LerMembro(p);
        {
            std::lock_guard lock(mutex_);
            pedidos_.push_back(p);
        }
        const RespostaNacional r = Responder(p);
        if (r.atrasoMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(std::min(r.atrasoMs, 30000)));
        if (r.derrubar) {
            // A content provider that fails closes the connection with nothing after the
            // status line's promise.
            res.set_content_provider(1024, "application/json",
                                     [](size_t, size_t, httplib::DataSink&) { return false; });
            return;
        }
        res.status = r.status;
        res.set_content(r.corpo.toStdString(), r.tipo.c_str());
    };
    httplib::Server& s = http_->server();
    s.Get(".*", tratar);
    s.Post(".*", tratar);
    s.Put(".*", tratar);
    s.Delete(".*", tratar);
    http_->Start();
}

ServicoNacionalFake::~ServicoNacionalFake() = default;

RespostaNacional ServicoNacionalFake::Responder(const PedidoNacional& p) {
    Rota rota;
    std::smatch m;
    {
        std::lock_guard lock(mutex_);
        for (auto it = rotas_.rbegin(); it != rotas_.rend(); ++it) {
            if (it->metodo == p.metodo && std::regex_match(p.path, m, it->padrao)) {
                rota = it->rota;
                break;
            }
        }
    }
    if (!rota) {
        RespostaNacional r;
        r.status = 404;
        r.corpo = NaoEncontrado();
        r.tipo = "application/problem+json";
        return r;
    }
    return rota(p, m);
}

void ServicoNacionalFake::Rotear(const std::string& metodo, const std::string& padrao, Rota rota) {
    std::lock_guard lock(mutex_);
    rotas_.push_back({metodo, std::regex(padrao), std::move(rota)});
}

void ServicoNacionalFake::Rotear(const std::string& metodo, const std::string& padrao,
                                 RespostaNacional resposta) {
    Rotear(metodo, padrao,
           [resposta](const PedidoNacional&, const std::smatch&) { return resposta; });
}

void ServicoNacionalFake::LimparRotas() {
    std::lock_guard lock(mutex_);
    rotas_.clear();
}

std::vector<PedidoNacional> ServicoNacionalFake::Pedidos() const {
    std::lock_guard lock(mutex_);
    return pedidos_;
}

void ServicoNacionalFake::LimparPedidos() {
    std::lock_guard lock(mutex_);
    pedidos_.clear();
}

QString ServicoNacionalFake::Url(const QString& path) const {
    return http_->Url(path);
}

QByteArray ServicoNacionalFake::NaoEncontrado() {
    return QByteArrayLiteral(
        "{\"type\":\"https://tools.ietf.org/html/rfc7231#section-6.5.4\","
        "\"title\":\"Not Found\",\"status\":404}");
}

}  // namespace nfse::library::testing
