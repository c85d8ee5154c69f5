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

#include "transport/testing/autoridade_transporte_fake.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace transport::teste {

// What the authority does with the next authorisation or event request.
enum class TratamentoCTe {
    Processar,       // processes and answers
    PerderResposta,  // processes, then the answer never arrives (the client times out)
    NaoReceber,      // the request never reaches the authority
};

// The CT-e's part: its namespace, the 4.00 schema package, its protocols and reasons.
struct FamiliaCTe {
    static constexpr const char* kNamespace = "http://www.portalfiscal.inf.br/cte";
    static constexpr const char* kSigla = "CTe";
    static constexpr const char* kVersao = "4.00";
    static constexpr const char* kMensagem = "cteDadosMsg";
    static constexpr const char* kEsquemas = "CTe-PL400-RTC";
    static constexpr const char* kIdDocumento = "infCte";
    static constexpr bool kIdProtocolo = false;
    static constexpr const char* kPrefixoProtocolo = "13527000";
    static constexpr long long kBaseProtocolo = 1000000;
    static inline const std::map<int, const char*> kMotivos = {
        {100, "Autorizado o uso do CT-e"},
        {150, "Autorizado o uso do CT-e, autorizacao fora de prazo"},
        {110, "Uso Denegado"},
        {204, "Rejeicao: Duplicidade de CT-e"},
        {217, "Rejeicao: CT-e nao consta na base de dados da SEFAZ"},
        {225, "Rejeicao: Falha no Schema XML do CT-e"},
        {297, "Rejeicao: Assinatura difere do calculado"},
        {135, "Evento registrado e vinculado a CT-e"},
        {136, "Evento registrado, mas nao vinculado a CT-e"},
        {155, "Cancelamento homologado fora de prazo"},
        {573, "Rejeicao: Duplicidade de evento"},
        {128, "Lote de evento processado"},
    };
    static PkiSoap& Pki() { return PkiSoapTransporte(); }
};

class AutoridadeCTeFake : public AutoridadeTransporteFake<FamiliaCTe, AutoridadeCTeFake> {
public:
    // Also under an authority's real host name, answering at São Paulo's published addresses.
    using AutoridadeTransporteFake::AutoridadeTransporteFake;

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
    // Off: the requests are processed without the schema and signature checks (a benchmark
    // that measures the client alone).
    bool Conferir = true;
    // The service status the next status requests answer, with its reason and observation.
    int StatusServico = 107;
    std::string MotivoStatus = "Servico em Operacao";
    std::string ObservacaoStatus;

    // The next authorisation requests: how each is treated and, when not 0, the status it gets
    // instead of the one the authority gives.
    void ProximoEnvio(TratamentoCTe t, int status = 0) { Roteirizar(envios_, Envio{t, status}); }
    // The next event requests: their item's status (0: the authority's); with lote > 0 the
    // batch refused with that status and no item, with lote < 0 the event registered but its
    // item missing from the answer.
    void ProximoEvento(int status, int lote = 0, TratamentoCTe t = TratamentoCTe::Processar) {
        Roteirizar(eventos_, Evento{status, lote, t});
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

    // Marks a CT-e it knows cancelled, or no longer cancelled, without an event (the situation
    // query then answers 101 with the authorisation's own protocol).
    void MarcarCancelado(const std::string& chave, bool cancelado = true) {
        std::lock_guard l(m_);
        const auto i = docs_.find(chave);
        if (i != docs_.end())
            i->second.cancelado = cancelado;
    }

private:
    friend AutoridadeTransporteFake;
    struct Envio {
        TratamentoCTe tratamento;
        int status;
    };
    struct Evento {
        int status, lote;
        TratamentoCTe tratamento;
    };

    // Its services: the fake's own names, or the files of São Paulo's published addresses.
    std::vector<ServicoFake> Atendidos() {
        return {
            {"sinc", "CTeRecepcaoSincV4.asmx", "aut", "cteRecepcaoResult",
             [this](const std::string& d, httplib::Response& res) {
                 return Autorizacao(d, false, res);
             }},
            {"os", "CTeRecepcaoOSV4.asmx", "aut", "cteRecepcaoOSResult",
             [this](const std::string& d, httplib::Response& res) {
                 return Autorizacao(d, true, res);
             }},
            {"sit", "CTeConsultaV4.asmx", "sit", "cteConsultaCTResult",
             [this](const std::string& d, httplib::Response&) {
                 const std::string r = Consulta(d);
                 Processado("sit");
                 return r;
             }},
            {"stat", "CTeStatusServicoV4.asmx", "stat", "cteStatusServicoCTResult",
             [this](const std::string& d, httplib::Response&) { return Status(d); }},
            {"evento", "CTeRecepcaoEventoV4.asmx", "evento", "cteRecepcaoEventoResult",
             [this](const std::string& d, httplib::Response& res) {
                 return EventoRecebido(d, res);
             }},
        };
    }

    std::string Autorizacao(const std::string& dados, bool os, httplib::Response& res) {
        const Envio envio = Proximo(envios_, Envio{TratamentoCTe::Processar, 0});
        if (envio.tratamento == TratamentoCTe::NaoReceber) {
            res.status = 503;
            return {};
        }
        const std::string doc = Descompactado(dados);
        const char* raiz = os ? "CTeOS" : "CTe";
        std::string falha =
            Conferir ? ValidarEsquema(doc, os ? "cteOS_v4.00.xsd" : "cte_v4.00.xsd") : "";
        int cStat = falha.empty() ? 0 : 225;
        if (Conferir)
            ConferirAssinatura(raiz, doc, "infCte", falha, cStat);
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
                prot = Prot(chave, dh, d.nProt, digest, cStat);
            } else if (cStat != 225 && cStat != 297) {
                prot = Prot(chave, dh, std::string(), digest, cStat);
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
        return ConsultaSituacao(
            dados, 225, 0,
            [](const std::string& e) {
                return "<procEventoCTe versao=\"4.00\">" + e + "</procEventoCTe>";
            },
            [](int cStat) {
                return cStat == 101 ? std::string("Cancelamento de CT-e homologado")
                                    : Motivo(cStat);
            });
    }

    std::string EventoRecebido(const std::string& dados, httplib::Response& res) {
        Evento roteiro = Proximo(eventos_, Evento{0, 0, TratamentoCTe::Processar});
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
        ConferirAssinatura("eventoCTe", ev, "infEvento", falha, cStat);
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
        return ComNamespace(RetEvento(chave, tp, seq, dh, protEvento, cStat), "retEventoCTe");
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

    std::deque<Envio> envios_;
    std::deque<Evento> eventos_;
};

}  // namespace transport::teste
