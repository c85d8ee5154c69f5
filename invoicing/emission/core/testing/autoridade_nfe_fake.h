#pragma once

// A stateful fake of the state tax authority's NF-e services for the emission tests, over the
// local HTTPS SOAP fake: two authorisers (the state's, "sp", and SVC-AN, "svcan"), each request
// checked against the official schema (xmllint) and its signatures (xmlsec1) before it is
// processed, the bytes of every document received kept, and what was authorised, denied or
// cancelled remembered, so that a later query, a re-send or a duplicate is answered as the
// authority would: 100 with the protocol, 217 for a key it never received, 204 for a key it
// already authorised, 539 for the same number under another key, 101 with the cancellation
// event. A test scripts the next answers and may act while a request is held (for example kill
// the process that sent it).

#include <QString>
#include <cstdlib>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "bo_caminhos.h"
#include "dfe/nfe/core/testing/servico_fake.h"
#include "dfe/webservice/core/testing/autoridade_fake.h"

namespace invoicing::teste {

// What the authority does with the next authorisation request.
enum class TratamentoEnvio {
    Processar,       // processes and answers at once (synchronous)
    PorRecibo,       // processes and answers 103 with a receipt, the protocol by the receipt query
    PerderResposta,  // processes, then the answer never arrives
    NaoReceber,      // the request never reaches the authority
};

struct DocumentoRecebido {
    std::string autorizador;  // "sp" or "svcan"
    std::string nfe;          // the <NFe> element as received
};

// The NF-e's part: its namespace, the newer schema package, its protocols and reasons.
struct FamiliaNFe {
    static constexpr const char* kNamespace = "http://www.portalfiscal.inf.br/nfe";
    static constexpr const char* kSigla = "NFe";
    static constexpr const char* kVersao = "4.00";
    static constexpr const char* kMensagem = "nfeDadosMsg";
    static constexpr const char* kEsquemas = "NFe-PL010b";
    static constexpr const char* kIdDocumento = "infNFe";
    static constexpr bool kIdProtocolo = false;
    static constexpr const char* kPrefixoProtocolo = "1352600000";
    static constexpr long long kBaseProtocolo = 10000;
    static inline const std::map<int, const char*> kMotivos = {
        {100, "Autorizado o uso da NF-e"},
        {110, "Uso Denegado"},
        {301, "Uso Denegado: Irregularidade fiscal do emitente"},
        {204, "Rejeicao: Duplicidade de NF-e"},
        {217, "Rejeicao: NF-e nao consta na base de dados da SEFAZ"},
        {225, "Rejeicao: Falha no Schema XML"},
        {297, "Rejeicao: Assinatura difere do calculado"},
        {539, "Rejeicao: Duplicidade de NF-e com diferenca na Chave de Acesso"},
        {135, "Evento registrado e vinculado a NF-e"},
        {155, "Cancelamento homologado fora de prazo"},
        {573, "Rejeicao: Duplicidade de Evento"},
    };
    static dfe::nfe::testing::PkiServico& Pki() { return dfe::nfe::testing::Pki(); }
};

// What the authority keeps of a note besides its authorisation: its number, for the
// duplicate under another key.
struct NotaAutorizada : dfe::testing::DocumentoAutorizado {
    int serie = 0, nNF = 0;
};

class AutoridadeNFeFake : public dfe::testing::AutoridadeFake<FamiliaNFe, NotaAutorizada> {
public:
    AutoridadeNFeFake()
        : AutoridadeFake(
              [this](const httplib::Request& req, httplib::Response& res) { Atender(req, res); }) {}
    // The fake under São Paulo's real host name (the certificate of `servidor` made for it),
    // answering at the state's published addresses as well ("/ws/nfeautorizacao4.asmx"), its
    // clients and signers those of the companies' authority `caClientes`.
    AutoridadeNFeFake(const platform::net::testing::TestPki& servidor, const QString& caClientes)
        : AutoridadeFake(
              [this](const httplib::Request& req, httplib::Response& res) { Atender(req, res); },
              servidor, caClientes) {}

    // The web-service table of the component (homologation, SP and SVC-AN).
    QString Rotas() const {
        QString r;
        for (const char* a : {"SP", "SVC-AN"}) {
            const QString base =
                srv_->Url(QStringLiteral("/") + (QString::fromLatin1(a) == QLatin1String("SP")
                                                     ? QStringLiteral("sp")
                                                     : QStringLiteral("svcan")));
            r += QStringLiteral(
                     "[NFe_%1_H]\nNfeAutorizacao_4.00=%2/aut\nNfeRetAutorizacao_4.00=%2/ret\n"
                     "NfeConsultaProtocolo_4.00=%2/cons\nRecepcaoEvento_4.00=%2/evento\n")
                     .arg(QString::fromLatin1(a), base);
        }
        return r;
    }

    // The next authorisation requests: how each is treated and, when not 0, the status it gets
    // instead of the one the state gives.
    void ProximoEnvio(TratamentoEnvio t, int status = 0) { Roteirizar(envios_, Envio{t, status}); }
    // The status of the next cancellation event instead of the one the state gives.
    void ProximoEvento(int status) { Roteirizar(eventos_, status); }
    // Every NF-e the authorisers received for a key, in order.
    std::vector<DocumentoRecebido> Recebidos(const std::string& chave) {
        std::lock_guard l(m_);
        std::vector<DocumentoRecebido> r;
        for (const auto& [k, d] : recebidos_)
            if (k == chave)
                r.push_back(d);
        return r;
    }
    // The cancellation events registered for a key.
    int CancelamentosRegistrados(const std::string& chave) { return EventosRegistrados(chave); }

private:
    struct Envio {
        TratamentoEnvio tratamento;
        int status;
    };

    static const char* Wsdl(const std::string& servico) {
        if (servico == "aut")
            return "NFeAutorizacao4";
        if (servico == "ret")
            return "NFeRetAutorizacao4";
        if (servico == "cons")
            return "NFeConsultaProtocolo4";
        return "NFeRecepcaoEvento4";
    }
    static int Inteiro(const std::string& t, const std::string& tag) {
        return std::atoi(Entre(t, "<" + tag + ">", "</" + tag + ">").c_str());
    }

    // The service a path's last part names: the fake's own names, or the file of São Paulo's
    // published address.
    static std::string Servico(const std::string& arquivo) {
        static const std::map<std::string, std::string> publicados = {
            {"nfeautorizacao4.asmx", "aut"},
            {"nferetautorizacao4.asmx", "ret"},
            {"nfeconsultaprotocolo4.asmx", "cons"},
            {"nferecepcaoevento4.asmx", "evento"}};
        const auto i = publicados.find(arquivo);
        return i == publicados.end() ? arquivo : i->second;
    }

    void Atender(const httplib::Request& req, httplib::Response& res) {
        const std::string arquivo = req.path.substr(req.path.rfind('/') + 1);
        const std::string servico = Servico(arquivo);
        // The published addresses are the state's own.
        const std::string autorizador =
            servico == arquivo ? Entre(req.path, "/", "/") : std::string("sp");
        const std::string dados = Dados(req.body);
        Registrar(servico, autorizador);
        static const std::map<std::string, const char*> esquemas = {
            {"aut", "enviNFe_v4.00.xsd"},
            {"ret", "consReciNFe_v4.00.xsd"},
            {"cons", "consSitNFe_v4.00.xsd"},
            {"evento", "envEventoCancNFe_v1.00.xsd"}};
        std::string falha;
        if (const auto e = esquemas.find(servico); e != esquemas.end())
            falha = ValidarEsquema(dados, e->second);
        else
            falha = "serviço desconhecido " + req.path;
        int rejeicao = falha.empty() ? 0 : 225;
        if (falha.empty() && (servico == "aut" || servico == "evento")) {
            const bool nfe = servico == "aut";
            for (const std::string& doc : Elementos(dados, nfe ? "NFe" : "evento")) {
                falha = VerificarAssinatura(doc, nfe ? "infNFe" : "infEvento", caClientes_);
                if (!falha.empty()) {
                    rejeicao = 297;
                    break;
                }
            }
        }
        if (!falha.empty())
            Falha(servico + ": " + falha);
        std::string resposta;
        if (servico == "aut")
            resposta = Autorizacao(dados, autorizador, rejeicao, res);
        else if (servico == "ret")
            resposta = Recibo(dados);
        else if (servico == "cons")
            resposta = Consulta(dados, rejeicao);
        else
            resposta = Evento(dados, rejeicao);
        if (resposta.empty())
            return;  // no answer (the status set by the treatment)
        Responder(res, "nfeResultMsg", Wsdl(servico), resposta);
    }

    std::string Autorizacao(const std::string& dados, const std::string& autorizador, int rejeicao,
                            httplib::Response& res) {
        const Envio envio = Proximo(envios_, Envio{TratamentoEnvio::Processar, 0});
        const std::string dh = Agora();
        if (envio.tratamento == TratamentoEnvio::NaoReceber) {
            res.status = 503;
            return {};
        }
        const std::string lote = Entre(dados, "<idLote>", "</idLote>");
        std::string prot;
        int cStatLote = 104;
        if (rejeicao) {
            cStatLote = rejeicao;
        } else {
            for (const std::string& nfe : Elementos(dados, "NFe")) {
                const std::string chave = Entre(nfe, "Id=\"NFe", "\"");
                const std::string digest = Entre(nfe, "<DigestValue>", "</DigestValue>");
                const std::string ide = Entre(nfe, "<ide>", "</ide>");
                const int serie = Inteiro(ide, "serie"), nNF = Inteiro(ide, "nNF");
                std::lock_guard l(m_);
                recebidos_.emplace_back(chave, DocumentoRecebido{autorizador, nfe});
                int cStat = envio.status;
                const auto ja = docs_.find(chave);
                bool outraChave = false;
                for (const auto& [k, n] : docs_)
                    outraChave = outraChave ||
                                 (k != chave && n.serie == serie && n.nNF == nNF && n.cStat == 100);
                if (cStat == 0)
                    cStat = ja != docs_.end() ? 204 : outraChave ? 539 : 100;
                if (cStat == 100 || cStat == 110 || cStat == 301 || cStat == 302 || cStat == 303) {
                    NotaAutorizada& n = docs_[chave];
                    n = NotaAutorizada{{digest, NovoProtocolo(), dh, cStat, false, {}}, serie, nNF};
                    prot = Prot(chave, dh, n.nProt, digest, cStat);
                } else {
                    prot = Prot(chave, dh, std::string(), std::string(), cStat);
                }
            }
        }
        std::string corpo;
        if (envio.tratamento == TratamentoEnvio::PorRecibo && !rejeicao) {
            std::lock_guard l(m_);
            const std::string nRec = "35100000" + std::to_string(1000000 + ++recibos_);
            lotes_[nRec] = prot;
            corpo = "<infRec><nRec>" + nRec + "</nRec><tMed>1</tMed></infRec>";
            cStatLote = 103;
        } else {
            corpo = prot;
        }
        Processado("aut");
        if (envio.tratamento == TratamentoEnvio::PerderResposta) {
            res.status = 504;
            return {};
        }
        (void)lote;
        return "<retEnviNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>2"
               "</tpAmb><verAplic>FAKE_4.00</verAplic><cStat>" +
               std::to_string(cStatLote) + "</cStat><xMotivo>" +
               (cStatLote == 104   ? std::string("Lote processado")
                : cStatLote == 103 ? std::string("Lote recebido com sucesso")
                                   : Motivo(cStatLote)) +
               "</xMotivo><cUF>35</cUF><dhRecbto>" + dh + "</dhRecbto>" + corpo + "</retEnviNFe>";
    }

    std::string Recibo(const std::string& dados) {
        const std::string nRec = Entre(dados, "<nRec>", "</nRec>");
        std::string prot;
        int cStat = 104;
        {
            std::lock_guard l(m_);
            const auto i = lotes_.find(nRec);
            if (i == lotes_.end())
                cStat = 106;
            else
                prot = i->second;
        }
        return "<retConsReciNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
               "<tpAmb>2</tpAmb><verAplic>FAKE_4.00</verAplic><nRec>" +
               nRec + "</nRec><cStat>" + std::to_string(cStat) + "</cStat><xMotivo>" +
               (cStat == 104 ? "Lote processado" : "Lote nao localizado") +
               "</xMotivo><cUF>35</cUF><dhRecbto>" + Agora() + "</dhRecbto>" + prot +
               "</retConsReciNFe>";
    }

    std::string Consulta(const std::string& dados, int rejeicao) {
        const std::string chave = Entre(dados, "<chNFe>", "</chNFe>");
        int cStat = rejeicao ? rejeicao : 217;
        std::string extra;
        if (!rejeicao)
            SituacaoGuardada(chave, cStat, extra);
        return "<retConsSitNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
               "<tpAmb>2</tpAmb><verAplic>FAKE_4.00</verAplic><cStat>" +
               std::to_string(cStat) + "</cStat><xMotivo>" +
               (cStat == 101 ? std::string("Cancelamento de NF-e homologado") : Motivo(cStat)) +
               "</xMotivo><cUF>35</cUF><dhRecbto>" + Agora() + "</dhRecbto><chNFe>" + chave +
               "</chNFe>" + extra + "</retConsSitNFe>";
    }

    std::string Evento(const std::string& dados, int rejeicao) {
        const std::string lote = Entre(dados, "<idLote>", "</idLote>");
        std::string rets;
        int cStatLote = rejeicao ? rejeicao : 128;
        if (!rejeicao) {
            for (const std::string& ev : Elementos(dados, "evento")) {
                const std::string chave = Entre(ev, "<chNFe>", "</chNFe>");
                const std::string nProt = Entre(ev, "<nProt>", "</nProt>");
                const std::string tp = Entre(ev, "<tpEvento>", "</tpEvento>");
                const std::string dh = Agora();
                int cStat = Proximo(eventos_, 0);
                std::lock_guard l(m_);
                const auto i = docs_.find(chave);
                if (cStat == 0)
                    cStat = i == docs_.end() || i->second.cStat != 100 ? 217
                            : i->second.cancelado                      ? 573
                            : i->second.nProt != nProt                 ? 222
                                                                       : 135;
                const bool registrado = cStat == 135 || cStat == 155;
                const std::string protEvento = registrado ? NovoProtocolo() : std::string();
                const std::string ret =
                    "<retEvento versao=\"1.00\"><infEvento><tpAmb>2</tpAmb><verAplic>FAKE"
                    "</verAplic><cOrgao>35</cOrgao><cStat>" +
                    std::to_string(cStat) + "</cStat><xMotivo>" + Motivo(cStat) +
                    "</xMotivo><chNFe>" + chave + "</chNFe><tpEvento>" + tp +
                    "</tpEvento><xEvento>Cancelamento</xEvento><nSeqEvento>1</nSeqEvento>"
                    "<dhRegEvento>" +
                    dh + "</dhRegEvento>" +
                    (registrado ? "<nProt>" + protEvento + "</nProt>" : std::string()) +
                    "</infEvento></retEvento>";
                rets += ret;
                if (registrado && i != docs_.end()) {
                    i->second.cancelado = true;
                    i->second.eventos.push_back("<procEventoNFe versao=\"1.00\">" + ev + ret +
                                                "</procEventoNFe>");
                }
            }
        }
        Processado("evento");
        return "<retEnvEvento xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
               "versao=\"1.00\"><idLote>" +
               lote +
               "</idLote><tpAmb>2</tpAmb><verAplic>FAKE</verAplic><cOrgao>35</cOrgao><cStat>" +
               std::to_string(cStatLote) + "</cStat><xMotivo>" +
               (cStatLote == 128 ? std::string("Lote de evento processado") : Motivo(cStatLote)) +
               "</xMotivo>" + rets + "</retEnvEvento>";
    }

    std::deque<Envio> envios_;
    std::deque<int> eventos_;
    std::map<std::string, std::string> lotes_;  // receipt -> protNFe
    std::vector<std::pair<std::string, DocumentoRecebido>> recebidos_;
    int recibos_ = 0;
};

// Points a component at the fake authority in homologation with the test PKI: the client
// certificate of `pfx`, the fake's CA file, the official schemas, the archive under
// `pastaArquivos`.
inline void ConfigurarNFeAutoridade(dfe::nfe::TFxNFe& nfe, const QString& rotas,
                                    const QByteArray& pfx, const QString& caServidor,
                                    const QString& pastaArquivos) {
    dfe::nfe::testing::ApontarNFeParaFake(nfe, rotas.split('\n'), pfx, caServidor,
                                          pastaArquivos + QStringLiteral("/salvar"));
    nfe.Configuracoes().Arquivos().PathNFe = pastaArquivos + QStringLiteral("/arquivos");
}

}  // namespace invoicing::teste
