#pragma once

// Test-only fakes of the three CIOT operators on 127.0.0.1 over cpp-httplib's TLS server. Each
// asks for a client certificate signed by the given CA (required unless told otherwise: the
// e-Frete sends of a company without a certificate go without one), records every request
// (method, path, query, headers, body, whether a client certificate came) and answers as the
// operator does:
//  - e-Frete: SOAP 1.1 POSTs on its six service paths; the SOAPAction must name the method in
//    the body under the service's namespace (else an HTTP 500 SOAP fault); the answer is the
//    method's Response/Result element with the result the test sets (a fault, a Pdf...).
//  - Pamcard: SOAP 1.1 POSTs of web:execute on the transactional path; the request's key/value
//    pairs are read; the answer is an env:Body with the "return" pairs the test sets.
//  - ANTT: JSON POSTs below /pefServices/api/ and the ConsultarExcecao GET; answers 110/111,
//    problem reports or an HTML 502 page, as the test sets.
// An answer can be held back (Reter) until the fake goes, to provoke a client time-out.

#include <httplib.h>
#include <openssl/ssl.h>

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <regex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/net/testing/http_fake.h"

namespace transport::ciot::testing {

struct PedidoCIOT {
    std::string metodo, path, query, body;
    std::multimap<std::string, std::string> headers;
    bool certificadoCliente = false;
    std::string Header(const std::string& nome) const {
        for (const auto& [k, v] : headers)
            if (strcasecmp(k.c_str(), nome.c_str()) == 0)
                return v;
        return std::string();
    }
    bool TemHeader(const std::string& nome) const {
        for (const auto& [k, v] : headers)
            if (strcasecmp(k.c_str(), nome.c_str()) == 0)
                return true;
        return false;
    }
};

struct RespostaCIOT {
    int status = 200;
    std::string contentType;
    std::string corpo;
};

inline const std::string kNsSoap11Fake = "http://schemas.xmlsoap.org/soap/envelope/";

class OperadorFake {
public:
    using Tratador = std::function<RespostaCIOT(const PedidoCIOT&)>;

    OperadorFake(const QString& certFile, const QString& keyFile, const QString& clientCaFile,
                 bool exigirCertificado) {
        const std::string cert = certFile.toStdString(), key = keyFile.toStdString(),
                          ca = clientCaFile.toStdString();
        server_ = std::make_unique<httplib::SSLServer>([=](SSL_CTX& ctx) {
            if (SSL_CTX_use_certificate_chain_file(&ctx, cert.c_str()) != 1 ||
                SSL_CTX_use_PrivateKey_file(&ctx, key.c_str(), SSL_FILETYPE_PEM) != 1 ||
                SSL_CTX_load_verify_locations(&ctx, ca.c_str(), nullptr) != 1)
                return false;
            SSL_CTX_set_client_CA_list(&ctx, SSL_load_client_CA_file(ca.c_str()));
            SSL_CTX_set_verify(&ctx,
                               exigirCertificado ? SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT
                                                 : SSL_VERIFY_PEER,
                               nullptr);
            return true;
        });
        // Headers and body leave in one go rather than the body waiting for the client's
        // delayed acknowledgement of the headers.
        server_->set_tcp_nodelay(true);
        auto tratar = [this](const httplib::Request& req, httplib::Response& res) {
            PedidoCIOT p;
            p.metodo = req.method;
            p.path = req.path;
            const auto q = req.target.find('?');
            p.query = q == std::string::npos ? std::string() : req.target.substr(q + 1);
            p.body = req.body;
            for (const auto& [k, v] : req.headers)
                p.headers.emplace(k, v);
            if (req.ssl) {
                X509* c = SSL_get1_peer_certificate(req.ssl);
                p.certificadoCliente = c != nullptr;
                X509_free(c);
            }
            Tratador t;
            bool reter;
            {
                std::lock_guard lock(mutex_);
                pedidos_.push_back(p);
                t = tratador_;
                reter = reter_;
            }
            if (reter)
                gate_.Wait();
            const RespostaCIOT r = t ? t(p) : Responder(p);
            res.status = r.status;
            res.set_content(r.corpo, r.contentType.c_str());
        };
        server_->Post(".*", tratar);
        server_->Get(".*", tratar);
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] {
            server_->listen_after_bind();
            fim_ = true;
        });
        while (!server_->is_running() && !fim_)
            std::this_thread::yield();
    }
    virtual ~OperadorFake() { Parar(); }
    // Releases a held answer and stops the server; each operator's destructor calls it, so that
    // no request reaches its answers once it is gone.
    void Parar() {
        gate_.Release();
        server_->stop();
        if (thread_.joinable())
            thread_.join();
    }
    OperadorFake(const OperadorFake&) = delete;
    OperadorFake& operator=(const OperadorFake&) = delete;

    // Replaces the operator's own answers.
    void Tratar(Tratador t) {
        std::lock_guard lock(mutex_);
        tratador_ = std::move(t);
    }
    void Reter() {
        std::lock_guard lock(mutex_);
        reter_ = true;
    }
    std::vector<PedidoCIOT> Pedidos() {
        std::lock_guard lock(mutex_);
        return pedidos_;
    }
    QString Base() const { return QStringLiteral("https://127.0.0.1:%1").arg(port_); }

protected:
    virtual RespostaCIOT Responder(const PedidoCIOT& p) = 0;
    std::mutex mutex_;

private:
    std::unique_ptr<httplib::SSLServer> server_;
    std::vector<PedidoCIOT> pedidos_;
    Tratador tratador_;
    bool reter_ = false;
    platform::net::testing::Gate gate_;
    std::thread thread_;
    std::atomic<bool> fim_{false};
    int port_ = 0;
};

// The local name of the first element inside the SOAP body, or "".
inline std::string PrimeiroElementoDoCorpo(const std::string& envelope) {
    static const std::regex corpo(
        R"(<[A-Za-z_][\w.-]*:Body>\s*<(?:[A-Za-z_][\w.-]*:)?([A-Za-z_][\w.-]*))");
    std::smatch m;
    return std::regex_search(envelope, m, corpo) ? m[1].str() : std::string();
}

class EFreteFake : public OperadorFake {
public:
    static constexpr const char* kNs = "http://schemas.ipc.adm.br";

    EFreteFake(const QString& cert, const QString& key, const QString& ca,
               bool exigirCertificado = true)
        : OperadorFake(cert, key, ca, exigirCertificado) {}
    ~EFreteFake() override { Parar(); }

    // The inner content of the next answers' Result element.
    void Resultado(std::string conteudo, int status = 200) {
        std::lock_guard lock(mutex_);
        resultado_ = std::move(conteudo);
        status_ = status;
    }

protected:
    RespostaCIOT Responder(const PedidoCIOT& p) override {
        static const std::map<std::string, std::string> kServicos = {
            {"/services/logonservice.asmx", "/efrete/logon/"},
            {"/services/proprietariosservicev2.asmx", "/efrete/proprietarios/"},
            {"/services/veiculosservice.asmx", "/efrete/veiculos/"},
            {"/services/motoristasservice.asmx", "/efrete/motoristas/"},
            {"/services/pefservicev2.asmx", "/efrete/pefV2/"},
            {"/services/faturamentotransportadoraservice.asmx",
             "/efrete/faturamentotransportadora/"},
        };
        std::string path = p.path;
        for (char& c : path)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const auto servico = kServicos.find(path);
        const std::string metodo = PrimeiroElementoDoCorpo(p.body);
        if (p.metodo != "POST" || servico == kServicos.end())
            return {404, "text/html", "<html><body>Not Found</body></html>"};
        const std::string acao = std::string("\"") + kNs + servico->second + metodo + "\"";
        if (metodo.empty() || p.Header("SOAPAction") != acao ||
            p.Header("Content-Type").rfind("text/xml", 0) != 0)
            return {500, "text/xml; charset=utf-8",
                    "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"" +
                        kNsSoap11Fake +
                        "\"><soap:Body><soap:Fault><faultcode>soap:Client</faultcode>"
                        "<faultstring>Server did not recognize the value of HTTP Header "
                        "SOAPAction: " +
                        p.Header("SOAPAction") +
                        ".</faultstring></soap:Fault></soap:Body></soap:Envelope>"};
        std::string resultado;
        int status;
        {
            std::lock_guard lock(mutex_);
            resultado = resultado_;
            status = status_;
        }
        return {status, "text/xml; charset=utf-8",
                "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"" +
                    kNsSoap11Fake + "\"><soap:Body><" + metodo + "Response xmlns=\"" + kNs +
                    servico->second + "\"><" + metodo + "Result>" + resultado + "</" + metodo +
                    "Result></" + metodo + "Response></soap:Body></soap:Envelope>"};
    }

private:
    std::string resultado_ =
        "<Versao>1</Versao><Sucesso>true</Sucesso><ProtocoloServico>PROT-1</ProtocoloServico>";
    int status_ = 200;
};

class PamcardFake : public OperadorFake {
public:
    static constexpr const char* kPath = "/sistemapamcard/services/WSTransacional";
    static constexpr const char* kAcao =
        "\"http://webservice.pamcard.jee.pamcary.com.br/WSTransacional/executeRequest\"";

    PamcardFake(const QString& cert, const QString& key, const QString& ca)
        : OperadorFake(cert, key, ca, true) {}
    ~PamcardFake() override { Parar(); }

    // The pairs of the next answers' "return" group.
    void Retorno(std::vector<std::pair<std::string, std::string>> pares) {
        std::lock_guard lock(mutex_);
        retorno_ = std::move(pares);
    }
    // The key/value pairs of a request, in order (an empty value element is an empty value).
    static std::vector<std::pair<std::string, std::string>> Pares(const std::string& body) {
        static const std::regex par(
            R"(<fields>\s*<key>([^<]*)</key>\s*(?:<value>([^<]*)</value>|<value\s*/>)\s*</fields>)");
        std::vector<std::pair<std::string, std::string>> r;
        for (auto it = std::sregex_iterator(body.begin(), body.end(), par);
             it != std::sregex_iterator(); ++it)
            r.emplace_back((*it)[1].str(), (*it)[2].str());
        return r;
    }

protected:
    RespostaCIOT Responder(const PedidoCIOT& p) override {
        if (p.metodo != "POST" || p.path != kPath)
            return {404, "text/html", "<html><body>Not Found</body></html>"};
        if (p.Header("SOAPAction") != kAcao || PrimeiroElementoDoCorpo(p.body) != "execute" ||
            Pares(p.body).empty())
            return {500, "text/xml;charset=utf-8",
                    "<env:Envelope xmlns:env=\"" + kNsSoap11Fake +
                        "\"><env:Body><env:Fault><faultcode>env:Client</faultcode><faultstring>"
                        "Requisicao invalida</faultstring></env:Fault></env:Body></env:Envelope>"};
        std::string pares;
        {
            std::lock_guard lock(mutex_);
            for (const auto& [k, v] : retorno_)
                pares += "<fields><key>" + k + "</key><value>" + v + "</value></fields>";
        }
        return {200, "text/xml;charset=utf-8",
                "<env:Envelope xmlns:env=\"" + kNsSoap11Fake +
                    "\"><env:Header/><env:Body><ns2:executeResponse "
                    "xmlns:ns2=\"http://webservice.pamcard.jee.pamcary.com.br\"><return>" +
                    pares + "</return></ns2:executeResponse></env:Body></env:Envelope>"};
    }

private:
    std::vector<std::pair<std::string, std::string>> retorno_ = {
        {"mensagem.codigo", "0"}, {"mensagem.descricao", "Operacao realizada com sucesso"}};
};

class AnttFake : public OperadorFake {
public:
    static constexpr const char* kBase = "/pefServices/api/";

    AnttFake(const QString& cert, const QString& key, const QString& ca)
        : OperadorFake(cert, key, ca, true) {}
    ~AnttFake() override { Parar(); }

    // The next answers: status, content type and body.
    void Resposta(RespostaCIOT r) {
        std::lock_guard lock(mutex_);
        resposta_ = std::move(r);
    }
    void Problema(int status, const std::string& titulo, const std::string& detalhe) {
        Resposta({status, "application/problem+json; charset=utf-8",
                  "{\"type\":\"https://tools.ietf.org/html/rfc7231#section-6.5.1\",\"title\":\"" +
                      titulo + "\",\"status\":" + std::to_string(status) + ",\"detail\":\"" +
                      detalhe + "\"}"});
    }
    void GatewayIndisponivel() {
        Resposta({502, "text/html",
                  "<html><head><title>502 Bad Gateway</title></head><body><center><h1>502 Bad "
                  "Gateway</h1></center></body></html>"});
    }

protected:
    RespostaCIOT Responder(const PedidoCIOT& p) override {
        const std::string base = kBase;
        if (p.path.rfind(base, 0) != 0)
            return {404, "text/html", "<html><body>Not Found</body></html>"};
        const std::string servico = p.path.substr(base.size());
        const bool get = servico == "ConsultarExcecao";
        if ((get && (p.metodo != "GET" || !p.body.empty())) ||
            (!get && (p.metodo != "POST" || p.body.empty() || p.body.front() != '{' ||
                      p.Header("Content-Type").rfind("application/json", 0) != 0)))
            return {415, "application/problem+json",
                    "{\"title\":\"Unsupported Media Type\",\"status\":415}"};
        std::lock_guard lock(mutex_);
        return resposta_;
    }

private:
    RespostaCIOT resposta_{200, "application/json; charset=utf-8",
                           "{\"Codigo\":[\"110\"],\"Mensagem\":[\"Operacao realizada com "
                           "sucesso\"],\"Protocolo\":\"ANTT-1\","
                           "\"CodigoIdentificacaoOperacao\":\"123456789012\"}"};
};

}  // namespace transport::ciot::testing
