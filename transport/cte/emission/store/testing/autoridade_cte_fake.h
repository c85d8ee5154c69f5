#pragma once

// A stateful fake of the state tax authority's CT-e services for the emission tests, over the
// local HTTPS SOAP fake that asks for the client certificate: the synchronous CT-e and CT-e OS
// authorisation (the compressed document decoded), the situation query and the event service.
// Every request is checked against the official 4.00 schema (xmllint) and the signatures it
// carries (xmlsec1) before it is processed; what was authorised, denied or cancelled is
// remembered, so that a later query, re-send or event is answered as the authority would: 100
// with the protocol, 217 for a key it never received, 204 for a key it already authorised, 135
// with the cancellation event. A test scripts the next answers, may lose an answer, and may act
// while a request is held.

#include "transport/testing/soap_teste.h"

#include "bo_caminhos.h"
#include "platform/net/decompression.h"
#include "testsupport/comando_teste.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace transport::teste {

// What the authority does with the next authorisation or event request.
enum class TratamentoCTe {
    Processar,       // processes and answers
    PerderResposta,  // processes, then the answer never arrives (the client times out)
    NaoReceber,      // the request never reaches the authority
};

class AutoridadeCTeFake {
public:
    AutoridadeCTeFake()
        : srv_(std::make_unique<dfe::testing::SoapFake>(
              PkiSoapTransporte().servidor.ServerCertFile(),
              PkiSoapTransporte().servidor.ServerKeyFile(),
              PkiSoapTransporte().clientes.CaFile())) {
        srv_->Responder(
            [this](const httplib::Request& req, httplib::Response& res) { Atender(req, res); });
    }

    // The web-service table of the component (homologation, SP, CT-e and CT-e OS).
    QStringList Rotas() const {
        QString r;
        for (const char* modelo : {"CTe", "CTeOS"})
            r += QStringLiteral(
                     "[%1_SP_H]\nURL-QRCode=https://127.0.0.1/qrcode\n"
                     "CTeRecepcaoSinc_4.00=%2/sinc\nCTeRecepcaoOS_4.00=%2/os\n"
                     "CTeConsultaProtocolo_4.00=%2/sit\nRecepcaoEvento_4.00=%2/evento\n"
                     "CTeStatusServico_4.00=%2/stat\n")
                     .arg(QString::fromLatin1(modelo), srv_->Url("/sp"));
        return r.split('\n');
    }
    dfe::testing::SoapFake& Servidor() { return *srv_; }
    // Off: the requests are processed without the schema and signature checks (a benchmark
    // that measures the client alone).
    bool Conferir = true;
    // The service status the next status requests answer, with its reason and observation.
    int StatusServico = 107;
    std::string MotivoStatus = "Servico em Operacao";
    std::string ObservacaoStatus;

    // The next authorisation requests: how each is treated and, when not 0, the status it gets
    // instead of the one the authority gives.
    void ProximoEnvio(TratamentoCTe t, int status = 0) {
        std::lock_guard l(m_);
        envios_.push_back({t, status});
    }
    // The next event requests: their item's status (0: the authority's); with lote > 0 the
    // batch refused with that status and no item, with lote < 0 the event registered but its
    // item missing from the answer.
    void ProximoEvento(int status, int lote = 0, TratamentoCTe t = TratamentoCTe::Processar) {
        std::lock_guard l(m_);
        eventos_.push_back({status, lote, t});
    }
    // Runs while a processed request is held, before its answer ("aut", "sit", "evento").
    void AoProcessar(std::function<void(const std::string& servico)> f) {
        std::lock_guard l(m_);
        aoProcessar_ = std::move(f);
    }
    // A CT-e the authority knows without having received it here (an authorisation made by
    // another workstation): its processed protocol answers the situation query.
    void Conhecer(const std::string& chave, const std::string& digest, const std::string& nProt,
                  int cStat = 100) {
        std::lock_guard l(m_);
        Documento& d = docs_[chave];
        d.digest = digest;
        d.nProt = nProt;
        d.cStat = cStat;
        d.dhRecbto = Agora();
    }

    // The requests of a service ("aut", "sit", "evento") received, in order.
    int Pedidos(const std::string& servico) {
        std::lock_guard l(m_);
        int n = 0;
        for (const std::string& s : pedidos_)
            n += s == servico;
        return n;
    }
    int TotalPedidos() {
        std::lock_guard l(m_);
        return static_cast<int>(pedidos_.size());
    }
    // The documents and events received (their XML as sent), in order.
    std::vector<std::string> Documentos() {
        std::lock_guard l(m_);
        return recebidos_;
    }
    std::vector<std::string> Eventos() {
        std::lock_guard l(m_);
        return eventosRecebidos_;
    }
    // The requests that failed their schema or signature check (empty when all passed).
    std::vector<std::string> Falhas() {
        std::lock_guard l(m_);
        return falhas_;
    }
    // Marks a CT-e it knows cancelled, or no longer cancelled, without an event (the situation
    // query then answers 101 with the authorisation's own protocol).
    void MarcarCancelado(const std::string& chave, bool cancelado = true) {
        std::lock_guard l(m_);
        const auto i = docs_.find(chave);
        if (i != docs_.end())
            i->second.cancelado = cancelado;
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

    static bool FerramentasDisponiveis() {
        return std::system(
                   "command -v xmllint >/dev/null 2>&1 && command -v xmlsec1 "
                   ">/dev/null 2>&1") == 0;
    }
    // `xmlsec1 --verify` of a signed element (the element named by elementoId carries the Id),
    // its certificate chained to the test CA; empty when it verifies.
    static std::string VerificarAssinatura(const std::string& xml, const char* elementoId) {
        QTemporaryDir dir;
        const std::string arquivo = Gravar(dir, "assinado.xml", xml);
        std::string saida;
        const int rc = Executar(
            "xmlsec1 --verify --id-attr:Id 'http://www.portalfiscal.inf.br/cte:" +
                std::string(elementoId) + "' --trusted-pem '" +
                PkiSoapTransporte().clientes.CaFile().toStdString() + "' '" + arquivo + "'",
            saida);
        return rc == 0 ? std::string() : saida.empty() ? std::string("falhou") : saida;
    }
    // `xmllint --schema` against the official 4.00 package; empty when valid.
    static std::string ValidarEsquema(const std::string& xml, const char* esquema) {
        QTemporaryDir dir;
        const std::string arquivo = Gravar(dir, "doc.xml", xml);
        const std::string xsd =
            (bo_caminhos::DFE_SCHEMAS_DIR() + "/CTe-PL400-RTC/" + QString::fromLatin1(esquema))
                .toStdString();
        std::string saida;
        const int rc = Executar("xmllint --noout --schema '" + xsd + "' '" + arquivo + "'", saida);
        return rc == 0 ? std::string() : saida;
    }
    static std::string Entre(const std::string& t, const std::string& a, const std::string& b,
                             std::size_t desde = 0) {
        const auto i = t.find(a, desde);
        if (i == std::string::npos)
            return {};
        const auto f = t.find(b, i + a.size());
        return f == std::string::npos ? std::string() : t.substr(i + a.size(), f - i - a.size());
    }
    static std::string Agora() {
        return QDateTime::currentDateTimeUtc()
                   .addSecs(-3 * 3600)
                   .toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))
                   .toStdString() +
               "-03:00";
    }

private:
    struct Documento {
        std::string digest, nProt, dhRecbto;
        int cStat = 0;
        bool cancelado = false;
        std::vector<std::string> eventos;  // procEventoCTe of each registered event
    };
    struct Envio {
        TratamentoCTe tratamento;
        int status;
    };
    struct Evento {
        int status, lote;
        TratamentoCTe tratamento;
    };
    static constexpr const char* kNs = "http://www.portalfiscal.inf.br/cte";

    static std::string Gravar(QTemporaryDir& dir, const char* nome, const std::string& conteudo) {
        return testsupport::GravarArquivoTeste(dir, nome, conteudo);
    }
    static int Executar(const std::string& comando, std::string& saida) {
        return testsupport::ExecutarComandoTeste(comando, saida);
    }
    static std::string Motivo(int cStat) {
        switch (cStat) {
            case 100:
                return "Autorizado o uso do CT-e";
            case 150:
                return "Autorizado o uso do CT-e, autorizacao fora de prazo";
            case 110:
                return "Uso Denegado";
            case 204:
                return "Rejeicao: Duplicidade de CT-e";
            case 217:
                return "Rejeicao: CT-e nao consta na base de dados da SEFAZ";
            case 225:
                return "Rejeicao: Falha no Schema XML do CT-e";
            case 297:
                return "Rejeicao: Assinatura difere do calculado";
            case 135:
                return "Evento registrado e vinculado a CT-e";
            case 136:
                return "Evento registrado, mas nao vinculado a CT-e";
            case 155:
                return "Cancelamento homologado fora de prazo";
            case 573:
                return "Rejeicao: Duplicidade de evento";
            case 128:
                return "Lote de evento processado";
            default:
                return "Rejeicao: " + std::to_string(cStat);
        }
    }
    static std::string Elemento(const std::string& t, const std::string& tag) {
        return ElementoComNamespace(t, tag, kNs);
    }
    static std::string Dados(const std::string& corpo) {
        return DadosDaMensagem(corpo, "cteDadosMsg");
    }
    std::string NovoProtocolo() { return "13527000" + std::to_string(1000000 + ++protocolos_); }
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
    static std::string Envelope(const std::string& resultado, const std::string& conteudo) {
        return "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
               "xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body><" +
               resultado + " xmlns=\"" + kNs + "/wsdl/fake\">" + conteudo + "</" + resultado +
               "></soap:Body></soap:Envelope>";
    }

    void Atender(const httplib::Request& req, httplib::Response& res) {
        const std::string servico = req.path.substr(req.path.rfind('/') + 1);
        const std::string dados = Dados(req.body);
        std::string resposta, resultado;
        if (servico == "sinc" || servico == "os") {
            {
                std::lock_guard l(m_);
                pedidos_.push_back("aut");
            }
            resposta = Autorizacao(dados, servico == "os", res);
            resultado = servico == "os" ? "cteRecepcaoOSResult" : "cteRecepcaoResult";
        } else if (servico == "sit") {
            {
                std::lock_guard l(m_);
                pedidos_.push_back("sit");
            }
            resposta = Consulta(dados);
            resultado = "cteConsultaCTResult";
            Processado("sit");
        } else if (servico == "stat") {
            {
                std::lock_guard l(m_);
                pedidos_.push_back("stat");
            }
            resposta = Status(dados);
            resultado = "cteStatusServicoCTResult";
        } else if (servico == "evento") {
            {
                std::lock_guard l(m_);
                pedidos_.push_back("evento");
            }
            resposta = EventoRecebido(dados, res);
            resultado = "cteRecepcaoEventoResult";
        } else {
            Falha("serviço desconhecido " + req.path);
            res.status = 404;
            return;
        }
        if (resposta.empty())
            return;
        res.set_content(Envelope(resultado, resposta), "application/soap+xml; charset=utf-8");
    }

    std::string Autorizacao(const std::string& dados, bool os, httplib::Response& res) {
        Envio envio{TratamentoCTe::Processar, 0};
        {
            std::lock_guard l(m_);
            if (!envios_.empty()) {
                envio = envios_.front();
                envios_.pop_front();
            }
        }
        if (envio.tratamento == TratamentoCTe::NaoReceber) {
            res.status = 503;
            return {};
        }
        const QByteArray gz = QByteArray::fromBase64(QByteArray::fromStdString(dados));
        const std::string doc = platform::net::Descompactar(gz).toStdString();
        const char* raiz = os ? "CTeOS" : "CTe";
        std::string falha =
            Conferir ? ValidarEsquema(doc, os ? "cteOS_v4.00.xsd" : "cte_v4.00.xsd") : "";
        int cStat = falha.empty() ? 0 : 225;
        if (falha.empty() && Conferir) {
            falha = VerificarAssinatura(doc, "infCte");
            if (!falha.empty())
                cStat = 297;
        }
        if (!falha.empty())
            Falha(std::string(raiz) + ": " + falha);
        const std::string chave = Entre(doc, "Id=\"CTe", "\"");
        const std::string digest = Entre(doc, "<DigestValue>", "</DigestValue>");
        const std::string dh = Agora();
        std::string prot;
        {
            std::lock_guard l(m_);
            recebidos_.push_back(doc);
            if (cStat == 0)
                cStat = envio.status;
            const auto ja = docs_.find(chave);
            if (cStat == 0)
                cStat = ja != docs_.end() ? 204 : 100;
            if (cStat == 100 || cStat == 150 || cStat == 110) {
                Documento& d = docs_[chave];
                d = Documento{digest, NovoProtocolo(), dh, cStat, false, {}};
                prot = ProtCTe(chave, dh, d.nProt, digest, cStat);
            } else if (cStat != 225 && cStat != 297) {
                prot = ProtCTe(chave, dh, std::string(), digest, cStat);
            }
        }
        Processado("aut");
        if (envio.tratamento == TratamentoCTe::PerderResposta) {
            res.status = 504;
            return {};
        }
        const std::string ret = os ? "retCTeOS" : "retCTe";
        const int cStatRet = prot.empty() ? cStat : 104;
        return "<" + ret + " xmlns=\"" + kNs +
               "\" versao=\"4.00\"><tpAmb>2</tpAmb><cUF>35</cUF><verAplic>FAKE_4.00</verAplic>"
               "<cStat>" +
               std::to_string(cStatRet) + "</cStat><xMotivo>" +
               (cStatRet == 104 ? std::string("Lote processado") : Motivo(cStatRet)) +
               "</xMotivo>" + prot + "</" + ret + ">";
    }

    static std::string ProtCTe(const std::string& chave, const std::string& dh,
                               const std::string& nProt, const std::string& digest, int cStat) {
        return "<protCTe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>FAKE_4.00"
               "</verAplic><chCTe>" +
               chave + "</chCTe><dhRecbto>" + dh + "</dhRecbto>" +
               (nProt.empty() ? std::string() : "<nProt>" + nProt + "</nProt>") +
               (digest.empty() ? std::string() : "<digVal>" + digest + "</digVal>") + "<cStat>" +
               std::to_string(cStat) + "</cStat><xMotivo>" + Motivo(cStat) +
               "</xMotivo></infProt></protCTe>";
    }

    std::string Status(const std::string& dados) {
        const std::string falha =
            ValidarEsquema(Elemento(dados, "consStatServCTe"), "consStatServCTe_v4.00.xsd");
        if (!falha.empty())
            Falha("consStatServCTe: " + falha);
        std::lock_guard l(m_);
        return "<retConsStatServCTe xmlns=\"" + std::string(kNs) +
               "\" versao=\"4.00\"><tpAmb>2</tpAmb><verAplic>FAKE_4.00</verAplic><cStat>" +
               std::to_string(StatusServico) + "</cStat><xMotivo>" + MotivoStatus +
               "</xMotivo><cUF>35</cUF><dhRecbto>" + Agora() + "</dhRecbto><tMed>3</tMed>" +
               (ObservacaoStatus.empty() ? std::string()
                                         : "<xObs>" + ObservacaoStatus + "</xObs>") +
               "</retConsStatServCTe>";
    }

    std::string Consulta(const std::string& dados) {
        const std::string pedido = Elemento(dados, "consSitCTe");
        const std::string falha = ValidarEsquema(pedido, "consSitCTe_v4.00.xsd");
        if (!falha.empty())
            Falha("consSitCTe: " + falha);
        const std::string chave = Entre(dados, "<chCTe>", "</chCTe>");
        int cStat = falha.empty() ? 217 : 225;
        std::string extra;
        if (falha.empty()) {
            std::lock_guard l(m_);
            const auto i = docs_.find(chave);
            if (i != docs_.end()) {
                const Documento& d = i->second;
                cStat = d.cancelado ? 101 : d.cStat;
                extra = ProtCTe(chave, d.dhRecbto, d.nProt, d.digest, d.cStat);
                for (const std::string& e : d.eventos)
                    extra += "<procEventoCTe versao=\"4.00\">" + e + "</procEventoCTe>";
            }
        }
        return "<retConsSitCTe xmlns=\"" + std::string(kNs) +
               "\" versao=\"4.00\"><tpAmb>2</tpAmb><verAplic>FAKE_4.00</verAplic><cStat>" +
               std::to_string(cStat) + "</cStat><xMotivo>" +
               (cStat == 101 ? std::string("Cancelamento de CT-e homologado") : Motivo(cStat)) +
               "</xMotivo><cUF>35</cUF>" + extra + "</retConsSitCTe>";
    }

    std::string EventoRecebido(const std::string& dados, httplib::Response& res) {
        Evento roteiro{0, 0, TratamentoCTe::Processar};
        {
            std::lock_guard l(m_);
            if (!eventos_.empty()) {
                roteiro = eventos_.front();
                eventos_.pop_front();
            }
        }
        if (roteiro.tratamento == TratamentoCTe::NaoReceber) {
            res.status = 503;
            return {};
        }
        const std::string ev = Elemento(dados, "eventoCTe");
        const std::string tp = Entre(ev, "<tpEvento>", "</tpEvento>");
        std::string falha = ValidarEsquema(ev, "eventoCTe_v4.00.xsd");
        const char* detalhe = tp == "110111" ? "evCancCTe" : tp == "110110" ? "evCCeCTe" : "";
        if (falha.empty() && *detalhe)
            falha = ValidarEsquema(Elemento(ev, detalhe),
                                   (std::string(detalhe) + "_v4.00.xsd").c_str());
        int cStat = falha.empty() ? 0 : 215;
        if (falha.empty()) {
            falha = VerificarAssinatura(ev, "infEvento");
            if (!falha.empty())
                cStat = 297;
        }
        if (!falha.empty())
            Falha("eventoCTe: " + falha);
        const std::string chave = Entre(ev, "<chCTe>", "</chCTe>");
        const std::string nProt = Entre(ev, "<nProt>", "</nProt>");
        const std::string seq = Entre(ev, "<nSeqEvento>", "</nSeqEvento>");
        const std::string dh = Agora();
        std::string protEvento;
        {
            std::lock_guard l(m_);
            eventosRecebidos_.push_back(ev);
            if (cStat == 0 && roteiro.lote > 0)
                cStat = roteiro.lote;
            if (cStat == 0)
                cStat = roteiro.status;
            const auto i = docs_.find(chave);
            if (cStat == 0) {
                if (i == docs_.end() || (i->second.cStat != 100 && i->second.cStat != 150))
                    cStat = 217;
                else if (tp == "110111")
                    cStat = i->second.cancelado ? 573 : i->second.nProt != nProt ? 222 : 135;
                else
                    cStat = i->second.cancelado ? 218 : 135;
            }
            const bool registrado = cStat == 135 || cStat == 136 || cStat == 155;
            if (registrado)
                protEvento = NovoProtocolo();
            roteiro.status = cStat;
            if (registrado && i != docs_.end()) {
                if (tp == "110111")
                    i->second.cancelado = true;
                i->second.eventos.push_back(ev + RetEvento(chave, tp, seq, dh, protEvento, cStat));
            }
        }
        Processado("evento");
        if (roteiro.tratamento == TratamentoCTe::PerderResposta) {
            res.status = 504;
            return {};
        }
        // The batch's answer without the event's item: refused as a whole (lote > 0), or
        // registered without the item coming back (lote < 0).
        if (roteiro.lote) {
            const int lote = roteiro.lote > 0 ? roteiro.lote : cStat;
            return "<retEventoCTe xmlns=\"" + std::string(kNs) +
                   "\" versao=\"4.00\"><infEvento><tpAmb>2</tpAmb><verAplic>FAKE</verAplic>"
                   "<cOrgao>35</cOrgao><cStat>" +
                   std::to_string(lote) + "</cStat><xMotivo>" + Motivo(lote) +
                   "</xMotivo></infEvento></retEventoCTe>";
        }
        std::string r = RetEvento(chave, tp, seq, dh, protEvento, cStat);
        r.insert(std::string("<retEventoCTe").size(), std::string(" xmlns=\"") + kNs + "\"");
        return r;
    }

    static std::string RetEvento(const std::string& chave, const std::string& tp,
                                 const std::string& seq, const std::string& dh,
                                 const std::string& nProt, int cStat) {
        return "<retEventoCTe versao=\"4.00\"><infEvento" +
               (nProt.empty() ? std::string() : " Id=\"ID" + nProt + "\"") +
               "><tpAmb>2</tpAmb><verAplic>FAKE</verAplic><cOrgao>35</cOrgao><cStat>" +
               std::to_string(cStat) + "</cStat><xMotivo>" + Motivo(cStat) + "</xMotivo><chCTe>" +
               chave + "</chCTe><tpEvento>" + tp + "</tpEvento><xEvento>" +
               (tp == "110111" ? "Cancelamento" : "Carta de Correcao") + "</xEvento><nSeqEvento>" +
               seq + "</nSeqEvento><dhRegEvento>" + dh + "</dhRegEvento>" +
               (nProt.empty() ? std::string() : "<nProt>" + nProt + "</nProt>") +
               "</infEvento></retEventoCTe>";
    }

    std::unique_ptr<dfe::testing::SoapFake> srv_;
    std::mutex m_;
    std::deque<Envio> envios_;
    std::deque<Evento> eventos_;
    std::function<void(const std::string&)> aoProcessar_;
    std::map<std::string, Documento> docs_;
    std::vector<std::string> recebidos_, eventosRecebidos_, pedidos_, falhas_;
    int protocolos_ = 0;
};

}  // namespace transport::teste
