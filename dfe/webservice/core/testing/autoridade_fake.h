#pragma once

// What every stateful fake of a tax authority's web services (NF-e, CT-e, MDF-e) does alike,
// over the local HTTPS SOAP 1.2 fake on 127.0.0.1 that asks for the client certificate: the
// request read out of the SOAP body and the answer put in its envelope, the checks of a request
// against the official schemas (xmllint) and of its signatures (xmlsec1), the requests and the
// failed checks recorded, the step a test runs while a request is held, what the authority
// keeps of each key it authorised and the protocol it answers with.
//
// A family says what sets it apart in `Familia`:
//   kNamespace          its namespace ("http://www.portalfiscal.inf.br/nfe")
//   kSigla              the document's name in the protocol's tags ("NFe": protNFe, chNFe)
//   kVersao             the version of its protocol ("4.00")
//   kMensagem           the SOAP body's element that carries the request ("nfeDadosMsg")
//   kEsquemas           the folder of its schema package below the official schemas
//   kIdDocumento        the signed element of its document ("infNFe")
//   kIdProtocolo        whether the protocol's infProt carries an Id (kSigla + nProt)
//   kPrefixoProtocolo,  a new protocol number: the prefix, then the base plus the count
//   kBaseProtocolo
//   kMotivos            the reason of each status it answers
//   Pki()               the test certificates: .servidor (the fake's own) and .clientes (the
//                       authority that issued the client and signing certificates)

#include <QDateTime>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>
#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "bo_caminhos.h"
#include "dfe/webservice/core/testing/soap_fake.h"
#include "platform/net/testing/test_pki.h"
#include "testsupport/comando_teste.h"

namespace dfe::testing {

// The complete elements <tag ...>...</tag> of a request's text, each with the family's namespace
// declared on it where the text declared it higher up (the fakes validate them alone).
inline std::vector<std::string> ElementosComNamespace(const std::string& t, const std::string& tag,
                                                      const std::string& ns) {
    std::vector<std::string> r;
    std::size_t i = 0;
    while ((i = t.find("<" + tag, i)) != std::string::npos) {
        const char c = t[i + tag.size() + 1];
        if (c != ' ' && c != '>') {
            i += tag.size() + 1;
            continue;
        }
        const auto f = t.find("</" + tag + ">", i);
        if (f == std::string::npos)
            break;
        std::string e = t.substr(i, f + tag.size() + 3 - i);
        if (e.substr(0, e.find('>')).find("xmlns=") == std::string::npos)
            e.insert(tag.size() + 1, " xmlns=\"" + ns + "\"");
        r.push_back(e);
        i = f;
    }
    return r;
}

// The first of them (empty when there is none).
inline std::string ElementoComNamespace(const std::string& t, const std::string& tag,
                                        const std::string& ns) {
    std::vector<std::string> e = ElementosComNamespace(t, tag, ns);
    return e.empty() ? std::string() : std::move(e.front());
}

// What the SOAP body's wrapper (<nfeDadosMsg>, <cteDadosMsg>, ...) holds.
inline std::string DadosDaMensagem(const std::string& corpo, const std::string& envelope) {
    const auto i = corpo.find("<" + envelope);
    if (i == std::string::npos)
        return {};
    const auto a = corpo.find('>', i);
    const auto f = corpo.find("</" + envelope + ">", a);
    return a == std::string::npos || f == std::string::npos ? std::string()
                                                            : corpo.substr(a + 1, f - a - 1);
}

// What the authority keeps of a key it authorised (or denied).
struct DocumentoAutorizado {
    std::string digest, nProt, dhRecbto;
    int cStat = 0;
    bool cancelado = false;
    std::vector<std::string> eventos;  // each registered event as the situation query gives it
};

template <class Familia, class Documento = DocumentoAutorizado>
class AutoridadeFake {
public:
    AutoridadeFake(const AutoridadeFake&) = delete;
    AutoridadeFake& operator=(const AutoridadeFake&) = delete;

    SoapFake& Servidor() { return *srv_; }
    // Its port on 127.0.0.1.
    int Porta() const { return QUrl(srv_->Url(QString())).port(); }

    // Runs while a processed request is held, before its answer, with the service's name.
    void AoProcessar(std::function<void(const std::string& servico)> f) {
        std::lock_guard l(m_);
        aoProcessar_ = std::move(f);
    }

    // The requests of a service received, and all of them.
    int Pedidos(const std::string& servico) {
        std::lock_guard l(m_);
        int n = 0;
        for (const auto& [s, a] : pedidos_)
            n += s == servico;
        return n;
    }
    int TotalPedidos() {
        std::lock_guard l(m_);
        return static_cast<int>(pedidos_.size());
    }
    // The authorisers (the first folder of the address) that received each request of a
    // service, in order.
    std::vector<std::string> Autorizadores(const std::string& servico) {
        std::lock_guard l(m_);
        std::vector<std::string> r;
        for (const auto& [s, a] : pedidos_)
            if (s == servico)
                r.push_back(a);
        return r;
    }
    // The requests that failed their schema or signature check (empty when all passed).
    std::vector<std::string> Falhas() {
        std::lock_guard l(m_);
        return falhas_;
    }

    // The status the authority keeps for a key (0 when unknown, 101 when cancelled).
    int Situacao(const std::string& chave) {
        std::lock_guard l(m_);
        const auto i = docs_.find(chave);
        return i == docs_.end() ? 0 : (i->second.cancelado ? 101 : i->second.cStat);
    }
    std::string Protocolo(const std::string& chave) {
        std::lock_guard l(m_);
        const auto i = docs_.find(chave);
        return i == docs_.end() ? std::string() : i->second.nProt;
    }
    int EventosRegistrados(const std::string& chave) {
        std::lock_guard l(m_);
        const auto i = docs_.find(chave);
        return i == docs_.end() ? 0 : static_cast<int>(i->second.eventos.size());
    }

    // Tests that run the checks skip when the tools are missing.
    static bool FerramentasDisponiveis() {
        return std::system(
                   "command -v xmllint >/dev/null 2>&1 && command -v xmlsec1 "
                   ">/dev/null 2>&1") == 0;
    }
    // `xmlsec1 --verify` of a signed document (the element named by `elementoId` carries the
    // Id), its certificate chained to the test CA (or to `caClientes`, when given); empty when
    // it verifies, else the tool's text.
    static std::string VerificarAssinatura(const std::string& xml,
                                           const char* elementoId = Familia::kIdDocumento,
                                           const QString& caClientes = QString()) {
        const QString ca = caClientes.isEmpty() ? Familia::Pki().clientes.CaFile() : caClientes;
        QTemporaryDir dir;
        const std::string arquivo = testsupport::GravarArquivoTeste(dir, "assinado.xml", xml);
        std::string saida;
        const int rc = testsupport::ExecutarComandoTeste(
            "xmlsec1 --verify --id-attr:Id '" + std::string(Familia::kNamespace) + ":" +
                elementoId + "' --trusted-pem '" + ca.toStdString() + "' '" + arquivo + "'",
            saida);
        return rc == 0 ? std::string() : saida.empty() ? std::string("falhou") : saida;
    }
    // `xmllint --schema` of a document against a schema of the family's official package;
    // empty when valid.
    static std::string ValidarEsquema(const std::string& xml, const char* esquema) {
        QTemporaryDir dir;
        const std::string arquivo = testsupport::GravarArquivoTeste(dir, "doc.xml", xml);
        const std::string xsd = (bo_caminhos::DFE_SCHEMAS_DIR() + QStringLiteral("/") +
                                 QString::fromLatin1(Familia::kEsquemas) + QStringLiteral("/") +
                                 QString::fromLatin1(esquema))
                                    .toStdString();
        std::string saida;
        const int rc = testsupport::ExecutarComandoTeste(
            "xmllint --noout --schema '" + xsd + "' '" + arquivo + "'", saida);
        return rc == 0 ? std::string() : saida;
    }
    // The text between `a` and `b` (from `desde` on); empty when either is missing.
    static std::string Entre(const std::string& t, const std::string& a, const std::string& b,
                             std::size_t desde = 0) {
        const auto i = t.find(a, desde);
        if (i == std::string::npos)
            return {};
        const auto f = t.find(b, i + a.size());
        return f == std::string::npos ? std::string() : t.substr(i + a.size(), f - i - a.size());
    }
    // Now in the authority's time (Brasília).
    static std::string Agora() {
        return QDateTime::currentDateTimeUtc()
                   .addSecs(-3 * 3600)
                   .toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))
                   .toStdString() +
               "-03:00";
    }

protected:
    // `atender` answers every request (the fake's own dispatch by service).
    explicit AutoridadeFake(SoapFake::Resposta atender)
        : srv_(std::make_unique<SoapFake>(Familia::Pki().servidor.ServerCertFile(),
                                          Familia::Pki().servidor.ServerKeyFile(),
                                          Familia::Pki().clientes.CaFile())) {
        srv_->Responder(std::move(atender));
    }
    // The same, the fake presenting the server certificate of `servidor` (one made for an
    // authority's real host name, reached through a loopback route); the client and signing
    // certificates of `caClientes` when given (the companies' authority of another family's
    // tests), else of the family's.
    AutoridadeFake(SoapFake::Resposta atender, const platform::net::testing::TestPki& servidor,
                   const QString& caClientes = QString())
        : srv_(std::make_unique<SoapFake>(
              servidor.ServerCertFile(), servidor.ServerKeyFile(),
              caClientes.isEmpty() ? Familia::Pki().clientes.CaFile() : caClientes)),
          caClientes_(caClientes) {
        srv_->Responder(std::move(atender));
    }
    ~AutoridadeFake() = default;

    static std::string Motivo(int cStat) {
        const auto i = Familia::kMotivos.find(cStat);
        return i != Familia::kMotivos.end() ? std::string(i->second)
                                            : "Rejeicao: " + std::to_string(cStat);
    }
    // The request the SOAP body carries.
    static std::string Dados(const std::string& corpo) {
        return DadosDaMensagem(corpo, Familia::kMensagem);
    }
    static std::vector<std::string> Elementos(const std::string& t, const std::string& tag) {
        return ElementosComNamespace(t, tag, Familia::kNamespace);
    }
    static std::string Elemento(const std::string& t, const std::string& tag) {
        return ElementoComNamespace(t, tag, Familia::kNamespace);
    }
    // The authorisation's protocol (prot<Sigla>): the number and digest only where given.
    static std::string Prot(const std::string& chave, const std::string& dh,
                            const std::string& nProt, const std::string& digest, int cStat) {
        const std::string sigla = Familia::kSigla, versao = Familia::kVersao;
        return "<prot" + sigla + " versao=\"" + versao + "\"><infProt" +
               (Familia::kIdProtocolo ? " Id=\"" + sigla + nProt + "\"" : std::string()) +
               "><tpAmb>2</tpAmb><verAplic>FAKE_" + versao + "</verAplic><ch" + sigla + ">" +
               chave + "</ch" + sigla + "><dhRecbto>" + dh + "</dhRecbto>" +
               (nProt.empty() ? std::string() : "<nProt>" + nProt + "</nProt>") +
               (digest.empty() ? std::string() : "<digVal>" + digest + "</digVal>") + "<cStat>" +
               std::to_string(cStat) + "</cStat><xMotivo>" + Motivo(cStat) +
               "</xMotivo></infProt></prot" + sigla + ">";
    }
    // The answer: `conteudo` inside <resultado> of the family's WSDL `wsdl`, in the envelope.
    static void Responder(httplib::Response& res, const std::string& resultado,
                          const std::string& wsdl, const std::string& conteudo) {
        res.set_content(EnvelopeSoap12("<" + resultado + " xmlns=\"" + Familia::kNamespace +
                                       "/wsdl/" + wsdl + "\">" + conteudo + "</" + resultado + ">"),
                        "application/soap+xml; charset=utf-8");
    }

    // A request received for a service, at an authoriser.
    void Registrar(const std::string& servico, const std::string& autorizador = std::string()) {
        std::lock_guard l(m_);
        pedidos_.emplace_back(servico, autorizador);
    }
    void Falha(const std::string& f) {
        std::lock_guard l(m_);
        falhas_.push_back(f);
    }
    void Processado(const std::string& servico) {
        std::function<void(const std::string&)> f;
        {
            std::lock_guard l(m_);
            f = aoProcessar_;
        }
        if (f)
            f(servico);
    }
    // What the situation query answers for a key the authority knows: its status (101 when
    // cancelled) in `cStat`, and in `corpo` its authorisation's protocol (with `cStatProtocolo`
    // where not 0) followed by each registered event as `evento` wraps it. An unknown key leaves
    // both as they are.
    void SituacaoGuardada(const std::string& chave, int& cStat, std::string& corpo,
                          int cStatProtocolo = 0,
                          const std::function<std::string(const std::string&)>& evento = {}) {
        std::lock_guard l(m_);
        const auto i = docs_.find(chave);
        if (i == docs_.end())
            return;
        const Documento& d = i->second;
        cStat = d.cancelado ? 101 : d.cStat;
        corpo =
            Prot(chave, d.dhRecbto, d.nProt, d.digest, cStatProtocolo ? cStatProtocolo : d.cStat);
        for (const std::string& e : d.eventos)
            corpo += evento ? evento(e) : e;
    }
    // A scripted answer queued for a later request, and the next one taken (`padrao` when
    // none is left).
    template <class T>
    void Roteirizar(std::deque<T>& fila, T valor) {
        std::lock_guard l(m_);
        fila.push_back(std::move(valor));
    }
    template <class T>
    T Proximo(std::deque<T>& fila, T padrao) {
        std::lock_guard l(m_);
        if (!fila.empty()) {
            padrao = std::move(fila.front());
            fila.pop_front();
        }
        return padrao;
    }
    // A new protocol number (with m_ held).
    std::string NovoProtocolo() {
        return Familia::kPrefixoProtocolo + std::to_string(Familia::kBaseProtocolo + ++protocolos_);
    }

    std::unique_ptr<SoapFake> srv_;
    // The CA the clients' certificates and signatures chain to (empty: the family's).
    QString caClientes_;
    std::mutex m_;
    std::map<std::string, Documento> docs_;

private:
    std::function<void(const std::string&)> aoProcessar_;
    std::vector<std::pair<std::string, std::string>> pedidos_;  // service, authoriser
    std::vector<std::string> falhas_;
    long long protocolos_ = 0;
};

}  // namespace dfe::testing
