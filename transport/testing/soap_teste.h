#pragma once

// A transport document component (CT-e, MDF-e) talking to a local HTTPS SOAP 1.2 fake that asks
// for the client certificate (certificates made at test time): the component set up with the
// test certificate, the CA bundle of the fake's server, the family's official schemas and a
// temporary folder; the log lines and status changes recorded; answers routed by the request's
// path, each path giving its answers in turn (the last one repeats).

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "bo_caminhos.h"
#include "dfe/http/core/dfe_http_curl.h"
#include "dfe/security/core/testing/certificados_teste.h"
#include "dfe/webservice/core/testing/soap_fake.h"
#include "platform/net/decompression.h"
#include "platform/net/testing/test_pki.h"
#include "transport/testing/assinante_transporte_teste.h"
#include "transport/testing/mensagem_compactada_teste.h"

namespace transport::teste {

struct PkiSoap {
    platform::net::testing::TestPki servidor;
    dfe::testing::FabricaCertificados clientes;
    dfe::testing::CertificadoGerado cliente = clientes.Gerar({}, "senha123");
};
inline PkiSoap& PkiSoapTransporte() {
    static PkiSoap a;
    return a;
}

// The document a request carries compressed (the base64 of its gzip), as the synchronous
// reception of the transport documents takes it.
inline std::string Descompactado(const std::string& dados) {
    return platform::net::Descompactar(QByteArray::fromBase64(QByteArray::fromStdString(dados)))
        .toStdString();
}

template <class Componente, class Status>
class SoapTeste : public ::testing::Test {
protected:
    // The endpoint table ("%1" stands for the fake's address) and the schema package.
    void PrepararComponente(const QString& params, const char* pacote) {
        ASSERT_TRUE(dir_.isValid());
        pacote_ = pacote;
        PkiSoap& pki = PkiSoapTransporte();
        srv_ = std::make_unique<dfe::testing::SoapFake>(
            pki.servidor.ServerCertFile(), pki.servidor.ServerKeyFile(), pki.clientes.CaFile());
        auto& c = comp_.Configuracoes();
        c.WebServices().Params = params.arg(srv_->Url("/ws")).split('\n');
        c.WebServices().SetUF("SP");
        c.WebServices().Ambiente = dfe::TFxTipoAmbiente::taHomologacao;
        c.Arquivos().SetPathSchemas(bo_caminhos::DFE_SCHEMAS_DIR() + "/" + pacote);
        c.Arquivos().SetPathSalvar(dir_.path());
        PrepararAssinante(comp_.SSL(), pki.cliente.pfx, "senha123");
        comp_.SSL().TimeOut = 10000;
        dfe::RegistrarHttpCurl(comp_.SSL());
        Http().ArquivoCA = pki.servidor.CaFile();
        comp_.OnGerarLog = [this](const QString& linha, bool& tratado) {
            log_ << linha;
            tratado = tratarErros_;
        };
        comp_.OnStatusChange = [this](Componente& c) { estados_.push_back(c.Status()); };
        // The waits are recorded, never slept.
        comp_.AguardarConsultaRecibo = [this](unsigned ms) { esperas_.push_back(ms); };
    }

    dfe::TDFeHttpCurl& Http() {
        return dynamic_cast<dfe::TDFeHttpCurl&>(comp_.SSL().SSLHttpClass());
    }

    // path (after "/ws") -> the contents of the SOAP body, one per call.
    void Rotas(std::map<std::string, std::vector<std::string>> rotas) {
        auto estado = std::make_shared<Estado>();
        estado->rotas = std::move(rotas);
        srv_->Responder([estado](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(estado->m);
            auto it = estado->rotas.find(req.path.substr(3));
            if (it == estado->rotas.end() || it->second.empty()) {
                res.status = 404;
                return;
            }
            size_t& n = estado->chamadas[it->first];
            const std::string& corpo = it->second[std::min(n, it->second.size() - 1)];
            ++n;
            res.set_content(dfe::testing::EnvelopeSoap12(corpo),
                            "application/soap+xml; charset=utf-8");
        });
    }

    // The element of that name in a request, tags included.
    static QString Elemento(const std::string& corpo, const char* raiz) {
        const QString c = QString::fromStdString(corpo);
        const QString abre = QStringLiteral("<") + raiz;
        const QString fecha = QStringLiteral("</") + raiz + ">";
        const qsizetype i = c.indexOf(abre);
        const qsizetype f = c.indexOf(fecha, i);
        if (i < 0 || f < 0)
            return QString();
        return c.mid(i, f + fecha.size() - i);
    }
    // Its content.
    static QString Conteudo(const std::string& corpo, const char* raiz) {
        const QString e = Elemento(corpo, raiz);
        const qsizetype a = e.indexOf('>');
        const qsizetype b = e.lastIndexOf(QStringLiteral("</"));
        return a < 0 || b < a ? QString() : e.mid(a + 1, b - a - 1);
    }
    // The compressed message of a request (the content of its dadosMsg element), decoded into
    // xml; its one line of Base64 and its gzip header checked.
    static ::testing::AssertionResult Descompactado(const std::string& corpo, const char* dadosMsg,
                                                    QString& xml) {
        return Descompactar(Conteudo(corpo, dadosMsg), corpo, xml);
    }
    // The names of the XML files saved below a folder, sorted.
    static QStringList Salvos(const QString& pasta) {
        QStringList r;
        QDirIterator it(pasta, {"*.xml"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            r << QFileInfo(it.next()).fileName();
        r.sort();
        return r;
    }

    ::testing::AssertionResult Valida(const QString& xml, const char* schema,
                                      const char* pacote = nullptr) {
        QString erro;
        if (comp_.SSL().Validar(
                xml,
                bo_caminhos::DFE_SCHEMAS_DIR() + "/" + (pacote ? pacote : pacote_) + "/" + schema,
                erro))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << erro.toStdString() << "\n" << xml.toStdString();
    }

    struct Estado {
        std::mutex m;
        std::map<std::string, std::vector<std::string>> rotas;
        std::map<std::string, size_t> chamadas;
    };

    QTemporaryDir dir_;
    std::unique_ptr<dfe::testing::SoapFake> srv_;
    Componente comp_;
    QStringList log_;
    std::vector<Status> estados_;
    std::vector<unsigned> esperas_;
    bool tratarErros_ = false;
    const char* pacote_ = "";
};

}  // namespace transport::teste
