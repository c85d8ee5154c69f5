#pragma once

// A stateful fake of the authority's MDF-e 3.00 services over the local HTTPS SOAP fake that
// asks for the client certificate: the synchronous reception (the compressed manifest decoded),
// the situation query and the event reception. Every manifest and event received is checked
// against the official 3.00 schemas (xmllint) and its signature (xmlsec1) before it is
// processed; what was authorised, cancelled or closed is remembered, so that the query answers
// as the authority would: 100 with the protocol, 101 or 132 with the event, 217 for a key it
// never received; 204 for a key already authorised.

#include "dfe/dfe/core/fx_dfe.h"
#include "transport/testing/soap_teste.h"

#include "transport/testing/autoridade_transporte_fake.h"

#include <QByteArray>
#include <QString>
#include <map>
#include <string>
#include <vector>

namespace transport::teste {

// The MDF-e's part: its namespace, the 3.00 schema package, its protocols and reasons.
struct FamiliaMDFe {
    static constexpr const char* kNamespace = "http://www.portalfiscal.inf.br/mdfe";
    static constexpr const char* kSigla = "MDFe";
    static constexpr const char* kVersao = "3.00";
    static constexpr const char* kMensagem = "mdfeDadosMsg";
    static constexpr const char* kEsquemas = "MDFE/3.0";
    static constexpr const char* kIdDocumento = "infMDFe";
    static constexpr bool kIdProtocolo = true;
    static constexpr const char* kPrefixoProtocolo = "93527";
    static constexpr long long kBaseProtocolo = 1000000000;
    static inline const std::map<int, const char*> kMotivos = {
        {100, "Autorizado o uso do MDF-e"},
        {101, "Cancelamento de MDF-e homologado"},
        {132, "Encerramento de MDF-e homologado"},
        {135, "Evento registrado e vinculado a MDF-e"},
        {204, "Rejeicao: Duplicidade de MDF-e"},
        {215, "Rejeicao: Falha no schema XML"},
        {217, "Rejeicao: MDF-e nao consta na base de dados da SEFAZ"},
        {297, "Rejeicao: Assinatura difere do calculado"},
        {609, "Rejeicao: MDF-e ja encerrado ou cancelado"},
    };
    static PkiSoap& Pki() { return PkiSoapTransporte(); }
};

// The situation it keeps for a key is the document's status: 100 authorised, 101 cancelled,
// 132 closed.
class AutoridadeMDFeFake : public AutoridadeTransporteFake<FamiliaMDFe, AutoridadeMDFeFake> {
public:
    // Also under an authority's real host name, answering at SVRS's published addresses.
    using AutoridadeTransporteFake::AutoridadeTransporteFake;

    // The services file of the component: SP in homologation served by SVRS, as the published
    // table has it, SVRS pointing at the fake.
    QString Servicos() const {
        return QStringLiteral(
                   "[MDFe_SP_H]\nUsar=MDFe_SVRS_H\n\n[MDFe_SVRS_H]\n"
                   "URL-QRCode=https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode\n"
                   "MDFeRecepcaoSinc_3.00=%1/sinc\nMDFeConsultaProtocolo_3.00=%1/sit\n"
                   "RecepcaoEvento_3.00=%1/eve\n")
            .arg(srv_->Url("/svrs"));
    }
    // The manifests received (their XML as sent), in order.
    std::vector<std::string> Manifestos() { return Documentos(); }

private:
    friend AutoridadeTransporteFake;
    // Its services: the fake's own names, or the files of SVRS's published addresses.
    std::vector<ServicoFake> Atendidos() {
        return {
            {"sinc", "MDFeRecepcaoSinc.asmx", "aut", "mdfeRecepcaoResult",
             [this](const std::string& d, httplib::Response&) { return Autorizacao(d); }},
            {"sit", "MDFeConsulta.asmx", "sit", "mdfeConsultaMDFResult",
             [this](const std::string& d, httplib::Response&) { return Consulta(d); }},
            {"eve", "MDFeRecepcaoEvento.asmx", "eve", "mdfeRecepcaoEventoResult",
             [this](const std::string& d, httplib::Response&) { return Evento(d); }},
        };
    }

    std::string Autorizacao(const std::string& dados) {
        const std::string doc = Descompactado(dados);
        std::string falha = ValidarEsquema(doc, "mdfe_v3.00.xsd");
        int cStat = falha.empty() ? 0 : 215;
        if (falha.empty()) {
            const std::string rodo = Elemento(doc, "rodo");
            falha = rodo.empty() ? std::string("sem modal rodoviário")
                                 : ValidarEsquema(rodo, "mdfeModalRodoviario_v3.00.xsd");
            if (!falha.empty())
                cStat = 215;
        }
        ConferirAssinatura("MDFe", doc, "infMDFe", falha, cStat);
        const std::string chave = Entre(doc, "Id=\"MDFe", "\"");
        std::string prot;
        {
            std::lock_guard l(m_);
            recebidos_.push_back(doc);
            if (cStat == 0)
                cStat = docs_.count(chave) ? 204 : 100;
            if (cStat == 100) {
                Documento& d = docs_[chave];
                d = Documento{Entre(doc, "<DigestValue>", "</DigestValue>"),
                              NovoProtocolo(),
                              Agora(),
                              100,
                              false,
                              {}};
                prot = Prot(chave, d.dhRecbto, d.nProt, d.digest, 100);
            }
        }
        return "<retMDFe xmlns=\"" + std::string(kNs) +
               "\" versao=\"3.00\"><tpAmb>2</tpAmb><cUF>35</cUF><verAplic>FAKE_3.00</verAplic>"
               "<cStat>" +
               std::to_string(cStat) + "</cStat><xMotivo>" + Motivo(cStat) + "</xMotivo>" + prot +
               "</retMDFe>";
    }

    // The protocol keeps the authorisation's status, whatever event came after.
    std::string Consulta(const std::string& dados) { return ConsultaSituacao(dados, 215, 100); }

    std::string Evento(const std::string& dados) {
        const std::string evento = Elemento(dados, "eventoMDFe");
        std::string falha = ValidarEsquema(evento, "eventoMDFe_v3.00.xsd");
        const std::string tipo = Entre(evento, "<tpEvento>", "</tpEvento>");
        const bool cancelamento = tipo == "110111";
        const bool encerramento = tipo == "110112";
        if (falha.empty()) {
            const char* det = cancelamento ? "evCancMDFe" : encerramento ? "evEncMDFe" : nullptr;
            falha =
                det ? ValidarEsquema(Elemento(evento, det),
                                     cancelamento ? "evCancMDFe_v3.00.xsd" : "evEncMDFe_v3.00.xsd")
                    : "evento " + tipo + " fora do que o fake conhece";
        }
        if (falha.empty())
            falha = VerificarAssinatura(evento, "infEvento");
        if (!falha.empty())
            Falha("eventoMDFe: " + falha);
        const std::string chave = Entre(evento, "<chMDFe>", "</chMDFe>");
        const std::string seq = Entre(evento, "<nSeqEvento>", "</nSeqEvento>");
        int cStat = 135;
        std::string nProt;
        const std::string dh = Agora();
        std::string ret;
        {
            std::lock_guard l(m_);
            eventosRecebidos_.push_back(evento);
            const auto i = docs_.find(chave);
            if (!falha.empty())
                cStat = 215;
            else if (i == docs_.end())
                cStat = 217;
            else if (i->second.cStat != 100)
                cStat = 609;
            if (cStat == 135)
                nProt = NovoProtocolo();
            ret = "<retEventoMDFe versao=\"3.00\"><infEvento Id=\"ID" +
                  (nProt.empty() ? std::string("935270000000000") : nProt) +
                  "\"><tpAmb>2</tpAmb><verAplic>FAKE_3.00</verAplic><cOrgao>35</cOrgao><cStat>" +
                  std::to_string(cStat) + "</cStat><xMotivo>" + Motivo(cStat) +
                  "</xMotivo><chMDFe>" + chave + "</chMDFe><tpEvento>" + tipo +
                  "</tpEvento><xEvento>" + (cancelamento ? "Cancelamento" : "Encerramento") +
                  "</xEvento><nSeqEvento>" + seq + "</nSeqEvento><dhRegEvento>" + dh +
                  "</dhRegEvento>" + (nProt.empty() ? "" : "<nProt>" + nProt + "</nProt>") +
                  "</infEvento></retEventoMDFe>";
            if (cStat == 135) {
                i->second.cStat = cancelamento ? 101 : 132;
                // Inside the answer the namespace is the answer's own.
                std::string semNs = evento;
                const std::string ns = " xmlns=\"" + std::string(kNs) + "\"";
                if (const auto p = semNs.find(ns); p != std::string::npos)
                    semNs.erase(p, ns.size());
                i->second.eventos.push_back("<procEventoMDFe versao=\"3.00\">" + semNs + ret +
                                            "</procEventoMDFe>");
            }
        }
        return ComNamespace(ret, "retEventoMDFe");
    }
};

}  // namespace transport::teste
