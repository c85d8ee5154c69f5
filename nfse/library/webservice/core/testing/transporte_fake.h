#pragma once

// Test-only ground of the NFS-e transport tests: an HTTPS fake on 127.0.0.1 (cpp-httplib over
// TLS, requiring a client certificate of the test PKI) that answers every method and records
// each request as its server reads it (headers, body, multipart fields), and an NFS-e
// component with hooks, a display and a provider whose parameters the test sets.

#include <httplib.h>

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "dfe/base/core/dfe_exception.h"
#include "dfe/dfe/core/fx_dfe.h"
#include "dfe/http/core/dfe_http_curl.h"
#include "dfe/security/core/testing/certificados_teste.h"
#include "nfse/library/config/core/configuracoes_nfse.h"
#include "nfse/library/config/core/dono_configuracoes_nfse.h"
#include "nfse/library/config/testing/provedor_teste.h"
#include "nfse/library/model/core/testing/falha_teste.h"
#include "platform/net/testing/http_fake.h"
#include "platform/net/testing/test_pki.h"

namespace nfse::library::testing {

struct CampoMultipart {
    std::string nome, conteudo, arquivo, tipo;
};

struct PedidoNFSe {
    std::string metodo, path, body;
    std::multimap<std::string, std::string> headers;
    std::vector<CampoMultipart> campos;  // in the order of the names

    std::string Header(const std::string& nome) const {
        for (const auto& [n, v] : headers)
            if (strcasecmp(n.c_str(), nome.c_str()) == 0)
                return v;
        return {};
    }
    bool TemHeader(const std::string& nome) const {
        for (const auto& [n, v] : headers)
            if (strcasecmp(n.c_str(), nome.c_str()) == 0)
                return true;
        return false;
    }
    const CampoMultipart* Campo(const std::string& nome) const {
        for (const CampoMultipart& c : campos)
            if (c.nome == nome)
                return &c;
        return nullptr;
    }
};

class TransporteFake {
public:
    using Resposta = std::function<void(const httplib::Request&, httplib::Response&)>;

    TransporteFake(const QString& certFile, const QString& keyFile, const QString& clientCaFile)
        : http_(
              std::make_unique<platform::net::testing::HttpFake>(certFile, keyFile, clientCaFile)) {
        const auto tratar = [this](const httplib::Request& req, httplib::Response& res) {
            PedidoNFSe p{req.method, req.path, req.body, {}, {}};
            for (const auto& [n, v] : req.headers)
                p.headers.emplace(n, v);
            for (const auto& [n, f] : req.files)
                p.campos.push_back({f.name, f.content, f.filename, f.content_type});
            Resposta r;
            {
                std::lock_guard lock(mutex_);
                pedidos_.push_back(std::move(p));
                r = resposta_;
            }
            if (r)
                r(req, res);
        };
        httplib::Server& s = http_->server();
        s.Get(".*", tratar);
        s.Post(".*", tratar);
        s.Put(".*", tratar);
        s.Delete(".*", tratar);
        http_->Start();
    }
    // The server stops before the records its handlers use go.
    ~TransporteFake() { http_.reset(); }

    void Responder(Resposta r) {
        std::lock_guard lock(mutex_);
        resposta_ = std::move(r);
    }
    void Responder(int status, const std::string& corpo, const std::string& tipo) {
        Responder([=](const httplib::Request&, httplib::Response& res) {
            res.status = status;
            res.set_content(corpo, tipo.c_str());
        });
    }
    std::vector<PedidoNFSe> Pedidos() {
        std::lock_guard lock(mutex_);
        return pedidos_;
    }
    QString Url(const QString& path) const { return http_->Url(path); }

private:
    std::unique_ptr<platform::net::testing::HttpFake> http_;
    std::mutex mutex_;
    std::vector<PedidoNFSe> pedidos_;
    Resposta resposta_;
};

// The NFS-e component as the transports see it.
class ComponenteNFSeTeste : public dfe::TFxDFe, public TDonoConfiguracoesNFSe {
public:
    ComponenteNFSeTeste()
        : dfe::TFxDFe([](dfe::TFxDFe* dono) { return std::make_unique<TConfiguracoesNFSe>(dono); }),
          provedor_(std::make_shared<teste::ProvedorTeste>()) {}

    TConfiguracoesNFSe& ConfigNFSe() {
        return static_cast<TConfiguracoesNFSe&>(dfe::TFxDFe::Configuracoes());
    }
    TConfigGeral& ConfigGeral() { return provedor_->ConfigGeral(); }

    // The services table is the text of Servicos.
    void LerCidades() override { ConfigNFSe().WebServices().Params = Servicos; }
    void SetProvider() override {}
    std::shared_ptr<IFxNFSeXProvider> Provider() const override { return provedor_; }
    dfe::TDFeOnTransmit OnTransmit() const override { return Transmitir; }
    dfe::TDFeOnTransmitError OnTransmitError() const override { return ErroTransmitir; }
    bool ExibirMensagem(const QString& m) override {
        if (!Exibir)
            return false;
        Exibidas << m;
        return true;
    }
    bool ConsultaNFSeRetornaPDF() const override { return PedirPDF; }

    QStringList Servicos;
    dfe::TDFeOnTransmit Transmitir;
    dfe::TDFeOnTransmitError ErroTransmitir;
    bool Exibir = false;
    bool PedirPDF = false;
    QStringList Exibidas;

private:
    std::shared_ptr<teste::ProvedorTeste> provedor_;
};

// The server's PKI, the client certificates of the fake's authority (valid and expired) and one
// of another authority, made once per run.
struct PkiNFSe {
    platform::net::testing::TestPki servidor;
    dfe::testing::FabricaCertificados clientes;
    dfe::testing::CertificadoGerado cliente = clientes.Gerar(Validade(-30, 365), "senha123");
    dfe::testing::CertificadoGerado vencido = clientes.Gerar(Validade(-30, -2), "senha123");
    dfe::testing::FabricaCertificados outros;
    dfe::testing::CertificadoGerado estranho = outros.Gerar(Validade(-30, 365), "senha123");

    static dfe::testing::PedidoCertificado Validade(long inicio, long fim) {
        dfe::testing::PedidoCertificado p;
        p.inicioDias = inicio;
        p.fimDias = fim;
        return p;
    }
};

inline PkiNFSe& Pki() {
    static PkiNFSe a;
    return a;
}

// The message of the exception the call raises, "(nada)" when it raises none.
inline QString MensagemDFe(const std::function<void()>& f) {
    return teste::MensagemDaFalha<dfe::EFxDFeException>(f);
}

// A component pointed at a fresh fake: the client certificate, the server's CA, nothing saved,
// the provider "Betha" of a one-city services table, the certificate presented.
class TransporteNFSeTeste : public ::testing::Test {
protected:
    void SetUp() override {
        srv_ = std::make_unique<TransporteFake>(Pki().servidor.ServerCertFile(),
                                                Pki().servidor.ServerKeyFile(),
                                                Pki().clientes.CaFile());
        TConfiguracoesNFSe& c = comp_.ConfigNFSe();
        comp_.Servicos =
            QStringList{"[3550308]", "Nome=SAO PAULO", "UF=SP", "Provedor=Betha", "Versao=2.02"};
        c.Geral().SetCodigoMunicipio(3550308);
        c.Arquivos().SetPathSalvar(dir_.path());
        c.Geral().Salvar = false;
        c.WebServices().Salvar = false;
        comp_.SSL().SetSSLCryptLib(dfe::TSSLCryptLib::cryOpenSSL);
        UsarCertificado(Pki().cliente);
        comp_.SSL().TimeOut = 10000;
        dfe::RegistrarHttpCurl(comp_.SSL());
        dynamic_cast<dfe::TDFeHttpCurl&>(comp_.SSL().SSLHttpClass()).ArquivoCA =
            Pki().servidor.CaFile();
        comp_.ConfigGeral().UseCertificateHTTP = true;
    }
    void UsarCertificado(const dfe::testing::CertificadoGerado& cert) {
        comp_.ConfigNFSe().Certificados().SetDadosPFX(cert.pfx);
        comp_.ConfigNFSe().Certificados().SetSenha("senha123");
        comp_.SSL().SetDadosPFX(cert.pfx);
        comp_.SSL().SetSenha("senha123");
    }
    static QString Mensagem(const std::function<void()>& f) { return MensagemDFe(f); }

    QTemporaryDir dir_;
    std::unique_ptr<TransporteFake> srv_;
    ComponenteNFSeTeste comp_;
};

}  // namespace nfse::library::testing
