/*
 * Runs a SOAP server whose handler takes the last segment of the path as the service and answers
 * from an in-memory table of manifests held by key. A reception that passes its checks adds a
 * manifest, an accepted event moves it from 100 to 101 or 132, and a query reads back its
 * situation, protocol and events. One mutex guards the table, the request logs and the protocol
 * counter, while xmllint and xmlsec1 run outside it. A test points the component at the text from
 * Servicos(), drives it, then reads the logs and situations through the accessors.
 */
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

#include "bo_caminhos.h"
#include "platform/net/decompression.h"
#include "testsupport/comando_teste.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace transport::teste {

class AutoridadeMDFeFake {
public:
    // The three files given to the server are its certificate, its key and the CA that client
    // certificates are checked against, in that order.
    AutoridadeMDFeFake()
        : srv_(std::make_unique<dfe::testing::SoapFake>(
              PkiSoapTransporte().servidor.ServerCertFile(),
              PkiSoapTransporte().servidor.ServerKeyFile(),
              PkiSoapTransporte().clientes.CaFile())) {
        // The handler captures this. The mutex member leaves the class neither copyable nor
        // movable, so the captured pointer cannot end up naming another object.
        srv_->Responder(
            [this](const httplib::Request& req, httplib::Response& res) { Atender(req, res); });
    }

    // The services file of the component: SP in homologation served by SVRS, as the published
    // table has it, SVRS pointing at the fake.
    QString Servicos() const {
        // A single arg() fills all three %1 places with the same base address. The endings matter:
        // a path such as /svrs/sinc is what Atender cuts down to "sinc" to choose the service, so
        // a new ending here needs a branch there.
        return QStringLiteral(
                   "[MDFe_SP_H]\nUsar=MDFe_SVRS_H\n\n[MDFe_SVRS_H]\n"
                   "URL-QRCode=https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode\n"
                   "MDFeRecepcaoSinc_3.00=%1/sinc\nMDFeConsultaProtocolo_3.00=%1/sit\n"
                   "RecepcaoEvento_3.00=%1/eve\n")
            .arg(srv_->Url("/svrs"));
    }
    dfe::testing::SoapFake& Servidor() { return *srv_; }

    // The requests of a service ("aut", "sit", "eve") received.
    int Pedidos(const std::string& servico) {
        // Atender logs a reception as "aut" although its path ends in "sinc", so asking for "sinc"
        // counts nothing. Requests are logged before they are dispatched, so refused ones count
        // too.
        std::lock_guard l(m_);
        int n = 0;
        for (const std::string& s : pedidos_)
            n += s == servico;
        return n;
    }
    // The manifests and events received (their XML as sent), in order.
    std::vector<std::string> Manifestos() {
        // The copy is made under the lock, so the caller can go through it while further requests
        // arrive. Refused manifests are in it as well, because they are logged whatever the
        // outcome.
        std::lock_guard l(m_);
        return recebidos_;
    }
    std::vector<std::string> Eventos() {
        // Holds the extracted eventoMDFe element rather than the whole request body, and includes
        // events that were refused.
        std::lock_guard l(m_);
        return eventosRecebidos_;
    }
    // The requests that failed their schema or signature check (empty when all passed).
    std::vector<std::string> Falhas() {
        std::lock_guard l(m_);
        return falhas_;
    }
    // The situation the authority keeps for a key: 0 unknown, 100 authorised, 101 cancelled,
    // 132 closed.
    int Situacao(const std::string& chave) {
        // Stored documents carry 100, 101 or 132, so 0 cannot be mistaken for a real situation.
        std::lock_guard l(m_);
        const auto i = docs_.find(chave);
        return i == docs_.end() ? 0 : i->second.cStat;
    }
    // This stays the protocol of the authorisation after a cancellation or closing. The event's
    // own protocol is kept only inside the XML saved in eventos. An unknown key gives an empty
    // string.
    std::string Protocolo(const std::string& chave) {
        std::lock_guard l(m_);
        const auto i = docs_.find(chave);
        return i == docs_.end() ? std::string() : i->second.nProt;
    }

    static bool FerramentasDisponiveis() {
        // The shell's && yields status 0 only when both programs are found on the PATH.
        return std::system(
                   "command -v xmllint >/dev/null 2>&1 && command -v xmlsec1 "
                   ">/dev/null 2>&1") == 0;
    }
    // `xmllint --schema` against the shipped 3.00 package; empty when valid.
    static std::string ValidarEsquema(const std::string& xml, const char* esquema) {
        // The directory must outlive the command below, because QTemporaryDir removes it with its
        // files when it goes out of scope.
        QTemporaryDir dir;
        const std::string arquivo = Gravar(dir, "doc.xml", xml);
        const std::string xsd =
            (bo_caminhos::DFE_SCHEMAS_DIR() + "/MDFE/3.0/" + QString::fromLatin1(esquema))
                .toStdString();
        std::string saida;
        const int rc = Executar("xmllint --noout --schema '" + xsd + "' '" + arquivo + "'", saida);
        return rc == 0 ? std::string() : saida;
    }
    // Returns the text between the first a and the first b after it, or an empty string when
    // either is not found. For "<cStat>100</cStat>" with the two tags, i is 0 and f is 10, so
    // three characters are taken from position 7: "100". It is a plain text search, so a tag
    // written with attributes or a prefix does not match.
    static std::string Entre(const std::string& t, const std::string& a, const std::string& b) {
        const auto i = t.find(a);
        if (i == std::string::npos)
            return {};
        const auto f = t.find(b, i + a.size());
        return f == std::string::npos ? std::string() : t.substr(i + a.size(), f - i - a.size());
    }

private:
    // Autorizacao fills this by position, so the order of the members must stay in step with the
    // initialiser there.
    struct Documento {
        std::string digest, nProt, dhRecbto;
        // Goes from 100 to 101 or 132 and does not change again, since Evento refuses documents
        // that are no longer at 100.
        int cStat = 0;
        std::vector<std::string> eventos;  // procEventoMDFe of each registered event
    };
    static constexpr const char* kNs = "http://www.portalfiscal.inf.br/mdfe";

    static std::string Agora() {
        // Shifting UTC by three hours and writing a fixed offset keeps the result independent of
        // the machine's time zone: 15:00:00 UTC becomes 12:00:00-03:00.
        return QDateTime::currentDateTimeUtc()
                   .addSecs(-3 * 3600)
                   .toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))
                   .toStdString() +
               "-03:00";
    }
    static std::string Gravar(QTemporaryDir& dir, const char* nome, const std::string& conteudo) {
        return testsupport::GravarArquivoTeste(dir, nome, conteudo);
    }
    static int Executar(const std::string& comando, std::string& saida) {
        return testsupport::ExecutarComandoTeste(comando, saida);
    }
    // `xmlsec1 --verify` of the element carrying the Id, its certificate chained to the test CA.
    static std::string VerificarAssinatura(const std::string& xml, const char* elementoId) {
        QTemporaryDir dir;
        const std::string arquivo = Gravar(dir, "assinado.xml", xml);
        std::string saida;
        // Without a DTD, xmlsec1 cannot know that Id is an identifier, so the signature's
        // reference to it would not resolve. The option names the namespace and the element whose
        // Id attribute counts as one.
        const int rc =
            Executar("xmlsec1 --verify --id-attr:Id '" + std::string(kNs) + ":" + elementoId +
                         "' --trusted-pem '" + PkiSoapTransporte().clientes.CaFile().toStdString() +
                         "' '" + arquivo + "'",
                     saida);
        // Callers read an empty string as success, so a failed run that printed nothing is given
        // the word "falhou".
        return rc == 0 ? std::string() : saida.empty() ? std::string("falhou") : saida;
    }
    static std::string Elemento(const std::string& t, const std::string& tag) {
        // Callers hand the result to ValidarEsquema as a document of its own, which is why the
        // manifest namespace goes along with the tag.
        return ElementoComNamespace(t, tag, kNs);
    }
    static std::string Dados(const std::string& corpo) {
        // The payload is base64 text for "sinc" and XML for the other two services, so decoding is
        // left to each service's method.
        return DadosDaMensagem(corpo, "mdfeDadosMsg");
    }
    // The cases cover the codes this class answers with. Another code would still get a text, 999
    // giving "Rejeicao: 999".
    static std::string Motivo(int cStat) {
        switch (cStat) {
            case 100:
                return "Autorizado o uso do MDF-e";
            case 101:
                return "Cancelamento de MDF-e homologado";
            case 132:
                return "Encerramento de MDF-e homologado";
            case 135:
                return "Evento registrado e vinculado a MDF-e";
            case 204:
                return "Rejeicao: Duplicidade de MDF-e";
            case 215:
                return "Rejeicao: Falha no schema XML";
            case 217:
                return "Rejeicao: MDF-e nao consta na base de dados da SEFAZ";
            case 297:
                return "Rejeicao: Assinatura difere do calculado";
            case 609:
                return "Rejeicao: MDF-e ja encerrado ou cancelado";
            default:
                return "Rejeicao: " + std::to_string(cStat);
        }
    }
    // The caller must already hold m_, as the counter is shared and the mutex is not recursive.
    // The first number is "93527" followed by 1000000001, which is 15 characters, the length that
    // ConferirPedidoEncerramentoMDFe asks of a protocol.
    std::string NovoProtocolo() { return "93527" + std::to_string(1000000000 + ++protocolos_); }
    // Takes the lock itself, so it must be called before the caller's own locked block, not inside
    // it.
    void Falha(const std::string& f) {
        std::lock_guard l(m_);
        falhas_.push_back(f);
    }
    // The content goes in unescaped, so it must be well-formed XML. Its root has to declare the
    // manifest namespace itself, or it would inherit the one of the result element.
    static std::string Envelope(const std::string& resultado, const std::string& conteudo) {
        return "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
               "xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body><" +
               resultado + " xmlns=\"" + kNs + "/wsdl/fake\">" + conteudo + "</" + resultado +
               "></soap:Body></soap:Envelope>";
    }
    // The inner status is 100 whatever the document's present situation: a cancelled manifest is
    // answered as 101 outside with the original authorisation inside. No namespace is declared
    // because the element is embedded in an answer that declares it. The digest is the one read
    // from the manifest received.
    static std::string ProtMDFe(const std::string& chave, const Documento& d) {
        return "<protMDFe versao=\"3.00\"><infProt Id=\"MDFe" + d.nProt +
               "\"><tpAmb>2</tpAmb><verAplic>FAKE_3.00</verAplic><chMDFe>" + chave +
               "</chMDFe><dhRecbto>" + d.dhRecbto + "</dhRecbto><nProt>" + d.nProt +
               "</nProt><digVal>" + d.digest + "</digVal><cStat>100</cStat><xMotivo>" +
               Motivo(100) + "</xMotivo></infProt></protMDFe>";
    }

    void Atender(const httplib::Request& req, httplib::Response& res) {
        const std::string servico = req.path.substr(req.path.rfind('/') + 1);
        const std::string dados = Dados(req.body);
        std::string resposta, resultado;
        {
            // The block ends the lock before the service methods run, since they take the same
            // mutex again.
            std::lock_guard l(m_);
            pedidos_.push_back(servico == "sinc" ? "aut" : servico);
        }
        if (servico == "sinc") {
            resposta = Autorizacao(dados);
            resultado = "mdfeRecepcaoResult";
        } else if (servico == "sit") {
            resposta = Consulta(dados);
            resultado = "mdfeConsultaMDFResult";
        } else if (servico == "eve") {
            resposta = Evento(dados);
            resultado = "mdfeRecepcaoEventoResult";
        } else {
            // An unknown service ends up in both the request log and the failures, so a test that
            // checks Falhas() notices a wrong address.
            Falha("serviço desconhecido " + req.path);
            res.status = 404;
            return;
        }
        res.set_content(Envelope(resultado, resposta), "application/soap+xml; charset=utf-8");
    }

    // Decodes base64, decompresses, then runs the checks in order until one fails. The manifest is
    // stored only when all pass and its key is new.
    std::string Autorizacao(const std::string& dados) {
        const QByteArray gz = QByteArray::fromBase64(QByteArray::fromStdString(dados));
        const std::string doc = platform::net::Descompactar(gz).toStdString();
        std::string falha = ValidarEsquema(doc, "mdfe_v3.00.xsd");
        // Here 0 means "not refused so far". The choice between 100 and 204 waits until the lock
        // is held.
        int cStat = falha.empty() ? 0 : 215;
        if (falha.empty()) {
            // The road part is cut out and held to its own schema. A manifest without it is
            // refused with 215 too.
            const std::string rodo = Elemento(doc, "rodo");
            falha = rodo.empty() ? std::string("sem modal rodoviário")
                                 : ValidarEsquema(rodo, "mdfeModalRodoviario_v3.00.xsd");
            if (!falha.empty())
                cStat = 215;
        }
        if (falha.empty()) {
            falha = VerificarAssinatura(doc, "infMDFe");
            if (!falha.empty())
                cStat = 297;
        }
        if (!falha.empty())
            Falha("MDFe: " + falha);
        // The search text includes the "MDFe" prefix of the Id, so what remains is the bare key
        // used in the table.
        const std::string chave = Entre(doc, "Id=\"MDFe", "\"");
        std::string prot;
        {
            std::lock_guard l(m_);
            recebidos_.push_back(doc);
            // The lookup and the insertion happen under one lock, so two sends of the same key
            // cannot both get 100. A cancelled or closed manifest still occupies its key and also
            // gives 204.
            if (cStat == 0)
                cStat = docs_.count(chave) ? 204 : 100;
            if (cStat == 100) {
                Documento& d = docs_[chave];
                d = Documento{Entre(doc, "<DigestValue>", "</DigestValue>"),
                              NovoProtocolo(),
                              Agora(),
                              100,
                              {}};
                // Only a 100 carries a protocol. After a 204 the sender has to use the situation
                // query to obtain it.
                prot = ProtMDFe(chave, d);
            }
        }
        return "<retMDFe xmlns=\"" + std::string(kNs) +
               "\" versao=\"3.00\"><tpAmb>2</tpAmb><cUF>35</cUF><verAplic>FAKE_3.00</verAplic>"
               "<cStat>" +
               std::to_string(cStat) + "</cStat><xMotivo>" + Motivo(cStat) + "</xMotivo>" + prot +
               "</retMDFe>";
    }

    std::string Consulta(const std::string& dados) {
        const std::string cons = Elemento(dados, "consSitMDFe");
        const std::string falha = ValidarEsquema(cons, "consSitMDFe_v3.00.xsd");
        if (!falha.empty())
            Falha("consSitMDFe: " + falha);
        const std::string chave = Entre(cons, "<chMDFe>", "</chMDFe>");
        std::string corpo;
        // 217 stands unless the key is found or the query fails its schema. The schema failure is
        // tested first, so it wins even for a known key.
        int cStat = 217;
        {
            std::lock_guard l(m_);
            const auto i = docs_.find(chave);
            if (!falha.empty()) {
                cStat = 215;
            } else if (i != docs_.end()) {
                cStat = i->second.cStat;
                // The authorisation protocol comes first, then the events in the order of their
                // registration.
                corpo = ProtMDFe(chave, i->second);
                for (const std::string& e : i->second.eventos)
                    corpo += e;
            }
        }
        return "<retConsSitMDFe xmlns=\"" + std::string(kNs) +
               "\" versao=\"3.00\"><tpAmb>2</tpAmb><verAplic>FAKE_3.00</verAplic><cStat>" +
               std::to_string(cStat) + "</cStat><xMotivo>" + Motivo(cStat) +
               "</xMotivo><cUF>35</cUF>" + corpo + "</retConsSitMDFe>";
    }

    // Checks the event, its detail element and its signature, then decides by the manifest's
    // situation. An accepted event changes that situation and is kept for later queries.
    std::string Evento(const std::string& dados) {
        const std::string evento = Elemento(dados, "eventoMDFe");
        std::string falha = ValidarEsquema(evento, "eventoMDFe_v3.00.xsd");
        const std::string tipo = Entre(evento, "<tpEvento>", "</tpEvento>");
        const bool cancelamento = tipo == "110111";
        const bool encerramento = tipo == "110112";
        if (falha.empty()) {
            // Any other event type leaves det null, which becomes a failure text and so a 215
            // instead of a schema run.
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
            // The order matters: a failed check, the signature included, comes before the lookup
            // result, and the iterator is read only once it is known not to be the end. A second
            // event on a manifest already at 101 or 132 gets 609.
            if (!falha.empty())
                cStat = 215;
            else if (i == docs_.end())
                cStat = 217;
            else if (i->second.cStat != 100)
                cStat = 609;
            // Refused events use up no number, and the empty nProt drops the protocol element from
            // the answer below.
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
            // A status still at 135 means the key was found, so the iterator is valid here.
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
        // The declaration is added only after the plain copy was stored above, because here the
        // answer stands alone. The offset is the 14 characters of "<retEventoMDFe", which places
        // it just before the versao attribute.
        ret.insert(std::string("<retEventoMDFe").size(), std::string(" xmlns=\"") + kNs + "\"");
        return ret;
    }

    std::unique_ptr<dfe::testing::SoapFake> srv_;
    std::mutex m_;
    std::map<std::string, Documento> docs_;
    std::vector<std::string> pedidos_, recebidos_, eventosRecebidos_, falhas_;
    // Shared by authorisations and events and never reset, so no two of them get the same number.
    int protocolos_ = 0;
};

}  // namespace transport::teste
