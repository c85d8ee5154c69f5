#pragma once

// What the stateful fakes of the authority's CT-e and MDF-e services do alike, over the fake
// every tax document shares: a request's service told by the last part of its path (the fake's
// own name, or the file of the service's published address), counted, answered by the family's
// own handler and put in the envelope; the documents and events received kept in order.

#include "dfe/webservice/core/testing/autoridade_fake.h"

#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace transport::teste {

// `Fake`, the family's own fake, gives `Atendidos()`: the services it answers (see ServicoFake).
template <class Familia, class Fake>
class AutoridadeTransporteFake : public dfe::testing::AutoridadeFake<Familia> {
    using Base = dfe::testing::AutoridadeFake<Familia>;

public:
    AutoridadeTransporteFake()
        : Base([this](const httplib::Request& req, httplib::Response& res) { Atender(req, res); }) {
    }
    // The fake under an authority's real host name (its certificate made for that name),
    // answering at the published addresses of the services as well.
    explicit AutoridadeTransporteFake(const platform::net::testing::TestPki& servidor)
        : Base([this](const httplib::Request& req, httplib::Response& res) { Atender(req, res); },
               servidor) {}

    // The documents and events received (their XML as sent), in order.
    std::vector<std::string> Documentos() {
        std::lock_guard l(this->m_);
        return recebidos_;
    }
    std::vector<std::string> Eventos() {
        std::lock_guard l(this->m_);
        return eventosRecebidos_;
    }

protected:
    using Documento = dfe::testing::DocumentoAutorizado;
    static constexpr const char* kNs = Familia::kNamespace;

    // A service the fake answers: its name in the fake's paths and the file of its published
    // address, the name its requests are counted under, the result element of its answer and
    // the handler of its request (an empty answer: nothing is sent back but the status set).
    struct ServicoFake {
        std::string nome, publicado, registro, resultado;
        std::function<std::string(const std::string& dados, httplib::Response& res)> atender;
    };

    // An answer's root element given the family's namespace.
    static std::string ComNamespace(std::string xml, const std::string& raiz) {
        xml.insert(("<" + raiz).size(), std::string(" xmlns=\"") + kNs + "\"");
        return xml;
    }

    // The signature check that follows the schema's: with `falha` (the schema's failure) empty,
    // the signature of `xml` verified, its failure answered 297 in `cStat`; a failure of either
    // recorded under `rotulo`.
    void ConferirAssinatura(const std::string& rotulo, const std::string& xml,
                            const char* elementoId, std::string& falha, int& cStat) {
        if (falha.empty()) {
            falha = this->VerificarAssinatura(xml, elementoId);
            if (!falha.empty())
                cStat = 297;
        }
        if (!falha.empty())
            this->Falha(rotulo + ": " + falha);
    }
    // The situation query's answer: its request (consSit<Sigla>) checked against its schema (a
    // failure answered `cStatEsquema`), then what the authority keeps of the key (217 when
    // nothing), the protocol with `cStatProtocolo` and each event as `evento` wraps it (see
    // SituacaoGuardada); `motivo`, when given, the reason of the status answered.
    std::string ConsultaSituacao(const std::string& dados, int cStatEsquema, int cStatProtocolo,
                                 const std::function<std::string(const std::string&)>& evento = {},
                                 const std::function<std::string(int)>& motivo = {}) {
        const std::string sigla = Familia::kSigla, versao = Familia::kVersao;
        const std::string raiz = "consSit" + sigla;
        const std::string pedido = this->Elemento(dados, raiz);
        const std::string falha =
            this->ValidarEsquema(pedido, (raiz + "_v" + versao + ".xsd").c_str());
        if (!falha.empty())
            this->Falha(raiz + ": " + falha);
        const std::string chave = this->Entre(pedido, "<ch" + sigla + ">", "</ch" + sigla + ">");
        int cStat = falha.empty() ? 217 : cStatEsquema;
        std::string corpo;
        if (falha.empty())
            this->SituacaoGuardada(chave, cStat, corpo, cStatProtocolo, evento);
        return "<retConsSit" + sigla + " xmlns=\"" + kNs + "\" versao=\"" + versao +
               "\"><tpAmb>2</tpAmb><verAplic>FAKE_" + versao + "</verAplic><cStat>" +
               std::to_string(cStat) + "</cStat><xMotivo>" +
               (motivo ? motivo(cStat) : this->Motivo(cStat)) + "</xMotivo><cUF>35</cUF>" + corpo +
               "</retConsSit" + sigla + ">";
    }

    std::vector<std::string> recebidos_, eventosRecebidos_;

private:
    void Atender(const httplib::Request& req, httplib::Response& res) {
        // The family's services, taken at the first request (the fake whole by then).
        std::call_once(servir_, [this] { servicos_ = static_cast<Fake*>(this)->Atendidos(); });
        const std::string arquivo = req.path.substr(req.path.rfind('/') + 1);
        for (const ServicoFake& s : servicos_) {
            if (arquivo != s.nome && arquivo != s.publicado)
                continue;
            this->Registrar(s.registro);
            const std::string resposta = s.atender(this->Dados(req.body), res);
            if (!resposta.empty())
                this->Responder(res, s.resultado, "fake", resposta);
            return;
        }
        this->Falha("serviço desconhecido " + req.path);
        res.status = 404;
    }

    std::once_flag servir_;
    std::vector<ServicoFake> servicos_;
};

}  // namespace transport::teste
