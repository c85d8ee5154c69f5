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

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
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

#include "bo_caminhos.h"
#include "dfe/nfe/core/testing/servico_fake.h"
#include "testsupport/comando_teste.h"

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

class AutoridadeNFeFake {
public:
    AutoridadeNFeFake()
        : srv_(std::make_unique<dfe::testing::SoapFake>(
              dfe::nfe::testing::Pki().servidor.ServerCertFile(),
              dfe::nfe::testing::Pki().servidor.ServerKeyFile(),
              dfe::nfe::testing::Pki().clientes.CaFile())) {
        srv_->Responder(
            [this](const httplib::Request& req, httplib::Response& res) { Atender(req, res); });
    }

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
    void ProximoEnvio(TratamentoEnvio t, int status = 0) {
        std::lock_guard l(m_);
        envios_.push_back({t, status});
    }
    // The status of the next cancellation event instead of the one the state gives.
    void ProximoEvento(int status) {
        std::lock_guard l(m_);
        eventos_.push_back(status);
    }
    // Runs while a processed authorisation or event request is held, before its answer.
    void AoProcessar(std::function<void(const std::string& servico)> f) {
        std::lock_guard l(m_);
        aoProcessar_ = std::move(f);
    }

    // Every NF-e the authorisers received for a key, in order.
    std::vector<DocumentoRecebido> Recebidos(const std::string& chave) {
        std::lock_guard l(m_);
        std::vector<DocumentoRecebido> r;
        for (const auto& [k, d] : recebidos_)
            if (k == chave)
                r.push_back(d);
        return r;
    }
    // The authorisers that received each request of a service ("aut", "ret", "cons", "evento").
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
    // The status the authority keeps for a key (0 when unknown).
    int Situacao(const std::string& chave) {
        std::lock_guard l(m_);
        const auto i = notas_.find(chave);
        return i == notas_.end() ? 0 : (i->second.cancelada ? 101 : i->second.cStat);
    }
    int CancelamentosRegistrados(const std::string& chave) {
        std::lock_guard l(m_);
        const auto i = notas_.find(chave);
        return i == notas_.end() ? 0 : static_cast<int>(i->second.eventos.size());
    }

    // Tests that run the checks skip when the tools are missing.
    static bool FerramentasDisponiveis() {
        return std::system(
                   "command -v xmllint >/dev/null 2>&1 && command -v xmlsec1 "
                   ">/dev/null 2>&1") == 0;
    }

    // `xmlsec1 --verify` of a signed document (the element named by `elementoId` carries the
    // Id), its certificate chained to the test CA; empty when it verifies, else the tool's text.
    static std::string VerificarAssinatura(const std::string& xml,
                                           const char* elementoId = "infNFe") {
        QTemporaryDir dir;
        const std::string arquivo = Gravar(dir, "assinado.xml", xml);
        std::string saida;
        const int rc = Executar(
            "xmlsec1 --verify --id-attr:Id 'http://www.portalfiscal.inf.br/"
            "nfe:" +
                std::string(elementoId) + "' --trusted-pem '" +
                dfe::nfe::testing::Pki().clientes.CaFile().toStdString() + "' '" + arquivo + "'",
            saida);
        return rc == 0 ? std::string() : saida.empty() ? std::string("falhou") : saida;
    }
    // `xmllint --schema` of a document against a schema of the newer official package;
    // empty when valid.
    static std::string ValidarEsquema(const std::string& xml, const char* esquema) {
        QTemporaryDir dir;
        const std::string arquivo = Gravar(dir, "doc.xml", xml);
        const std::string xsd = (bo_caminhos::DFE_SCHEMAS_DIR() + QStringLiteral("/NFe-PL010b/") +
                                 QString::fromLatin1(esquema))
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

private:
    struct Nota {
        std::string autorizador, nfe, digest, nProt, dhRecbto;
        int cStat = 0, serie = 0, nNF = 0;
        bool cancelada = false;
        std::vector<std::string> eventos;  // procEventoNFe of each registered cancellation
    };
    struct Envio {
        TratamentoEnvio tratamento;
        int status;
    };

    static std::string Gravar(QTemporaryDir& dir, const char* nome, const std::string& conteudo) {
        return testsupport::GravarArquivoTeste(dir, nome, conteudo);
    }
    static int Executar(const std::string& comando, std::string& saida) {
        return testsupport::ExecutarComandoTeste(comando, saida);
    }
    static std::string Agora() {
        return QDateTime::currentDateTimeUtc()
                   .addSecs(-3 * 3600)
                   .toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))
                   .toStdString() +
               "-03:00";
    }
    static std::string Envelope(const std::string& wsdl, const std::string& conteudo) {
        return "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
               "xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body><nfeResultMsg "
               "xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/" +
               wsdl + "\">" + conteudo + "</nfeResultMsg></soap:Body></soap:Envelope>";
    }
    static std::string Motivo(int cStat) {
        switch (cStat) {
            case 100:
                return "Autorizado o uso da NF-e";
            case 110:
                return "Uso Denegado";
            case 301:
                return "Uso Denegado: Irregularidade fiscal do emitente";
            case 204:
                return "Rejeicao: Duplicidade de NF-e";
            case 217:
                return "Rejeicao: NF-e nao consta na base de dados da SEFAZ";
            case 225:
                return "Rejeicao: Falha no Schema XML";
            case 297:
                return "Rejeicao: Assinatura difere do calculado";
            case 539:
                return "Rejeicao: Duplicidade de NF-e com diferenca na Chave de Acesso";
            case 135:
                return "Evento registrado e vinculado a NF-e";
            case 155:
                return "Cancelamento homologado fora de prazo";
            case 573:
                return "Rejeicao: Duplicidade de Evento";
            default:
                return "Rejeicao: " + std::to_string(cStat);
        }
    }
    static std::string ProtNFe(const std::string& chave, const std::string& dh,
                               const std::string& nProt, const std::string& digest, int cStat) {
        return "<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>FAKE_4.00"
               "</verAplic><chNFe>" +
               chave + "</chNFe><dhRecbto>" + dh + "</dhRecbto>" +
               (nProt.empty() ? std::string() : "<nProt>" + nProt + "</nProt>") +
               (digest.empty() ? std::string() : "<digVal>" + digest + "</digVal>") + "<cStat>" +
               std::to_string(cStat) + "</cStat><xMotivo>" + Motivo(cStat) +
               "</xMotivo></infProt></protNFe>";
    }
    static const char* Wsdl(const std::string& servico) {
        if (servico == "aut")
            return "NFeAutorizacao4";
        if (servico == "ret")
            return "NFeRetAutorizacao4";
        if (servico == "cons")
            return "NFeConsultaProtocolo4";
        return "NFeRecepcaoEvento4";
    }
    // The content of nfeDadosMsg.
    static std::string Dados(const std::string& corpo) {
        const auto i = corpo.find("<nfeDadosMsg");
        if (i == std::string::npos)
            return {};
        const auto a = corpo.find('>', i);
        const auto f = corpo.find("</nfeDadosMsg>", a);
        return a == std::string::npos || f == std::string::npos ? std::string()
                                                                : corpo.substr(a + 1, f - a - 1);
    }
    // The complete elements <tag ...>...</tag> of a text, with the NF-e namespace declared.
    static std::vector<std::string> Elementos(const std::string& t, const std::string& tag) {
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
            const auto fimTag = e.find('>');
            if (e.substr(0, fimTag).find("xmlns=") == std::string::npos)
                e.insert(tag.size() + 1, " xmlns=\"http://www.portalfiscal.inf.br/nfe\"");
            r.push_back(e);
            i = f;
        }
        return r;
    }
    int Inteiro(const std::string& t, const std::string& tag) {
        return std::atoi(Entre(t, "<" + tag + ">", "</" + tag + ">").c_str());
    }
    std::string NovoProtocolo() { return "1352600000" + std::to_string(10000 + ++protocolos_); }

    void Atender(const httplib::Request& req, httplib::Response& res) {
        const std::string autorizador = Entre(req.path, "/", "/");
        const std::string servico = req.path.substr(req.path.rfind('/') + 1);
        const std::string dados = Dados(req.body);
        {
            std::lock_guard l(m_);
            pedidos_.emplace_back(servico, autorizador);
        }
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
                falha = VerificarAssinatura(doc, nfe ? "infNFe" : "infEvento");
                if (!falha.empty()) {
                    rejeicao = 297;
                    break;
                }
            }
        }
        if (!falha.empty()) {
            std::lock_guard l(m_);
            falhas_.push_back(servico + ": " + falha);
        }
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
        res.set_content(Envelope(Wsdl(servico), resposta), "application/soap+xml; charset=utf-8");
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

    std::string Autorizacao(const std::string& dados, const std::string& autorizador, int rejeicao,
                            httplib::Response& res) {
        Envio envio{TratamentoEnvio::Processar, 0};
        {
            std::lock_guard l(m_);
            if (!envios_.empty()) {
                envio = envios_.front();
                envios_.pop_front();
            }
        }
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
                const auto ja = notas_.find(chave);
                bool outraChave = false;
                for (const auto& [k, n] : notas_)
                    outraChave = outraChave ||
                                 (k != chave && n.serie == serie && n.nNF == nNF && n.cStat == 100);
                if (cStat == 0)
                    cStat = ja != notas_.end() ? 204 : outraChave ? 539 : 100;
                if (cStat == 100 || cStat == 110 || cStat == 301 || cStat == 302 || cStat == 303) {
                    Nota& n = notas_[chave];
                    n = Nota{autorizador, nfe,   digest, NovoProtocolo(), dh,
                             cStat,       serie, nNF,    false,           {}};
                    prot = ProtNFe(chave, dh, n.nProt, digest, cStat);
                } else {
                    prot = ProtNFe(chave, dh, std::string(), std::string(), cStat);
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
        if (!rejeicao) {
            std::lock_guard l(m_);
            const auto i = notas_.find(chave);
            if (i != notas_.end()) {
                const Nota& n = i->second;
                cStat = n.cancelada ? 101 : n.cStat;
                extra = ProtNFe(chave, n.dhRecbto, n.nProt, n.digest, n.cStat);
                for (const std::string& e : n.eventos)
                    extra += e;
            }
        }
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
                std::lock_guard l(m_);
                int cStat = 0;
                if (!eventos_.empty()) {
                    cStat = eventos_.front();
                    eventos_.pop_front();
                }
                const auto i = notas_.find(chave);
                if (cStat == 0)
                    cStat = i == notas_.end() || i->second.cStat != 100 ? 217
                            : i->second.cancelada                       ? 573
                            : i->second.nProt != nProt                  ? 222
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
                if (registrado && i != notas_.end()) {
                    i->second.cancelada = true;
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

    std::unique_ptr<dfe::testing::SoapFake> srv_;
    std::mutex m_;
    std::deque<Envio> envios_;
    std::deque<int> eventos_;
    std::function<void(const std::string&)> aoProcessar_;
    std::map<std::string, Nota> notas_;
    std::map<std::string, std::string> lotes_;  // receipt -> protNFe
    std::vector<std::pair<std::string, DocumentoRecebido>> recebidos_;
    std::vector<std::pair<std::string, std::string>> pedidos_;  // service, authoriser
    std::vector<std::string> falhas_;
    int protocolos_ = 0, recibos_ = 0;
};

// Points a component at the fake authority in homologation with the test PKI: the client
// certificate of `pfx`, the fake's CA file, the official schemas, the archive under
// `pastaArquivos`.
inline void ConfigurarNFeAutoridade(dfe::nfe::TFxNFe& nfe, const QString& rotas,
                                    const QByteArray& pfx, const QString& caServidor,
                                    const QString& pastaArquivos) {
    using namespace dfe::nfe;
    TConfiguracoesNFe& c = nfe.Configuracoes();
    c.WebServices().Params = rotas.split('\n');
    c.WebServices().Ambiente = dfe::TFxTipoAmbiente::taHomologacao;
    c.WebServices().TimeZoneModo = dfe::TTimeZoneModoDeteccao::tzPCN;
    c.Arquivos().SetPathSchemas(bo_caminhos::DFE_SCHEMAS_DIR() + "/NFe/4.00");
    c.Arquivos().SetPathSalvar(pastaArquivos + QStringLiteral("/salvar"));
    c.Arquivos().PathNFe = pastaArquivos + QStringLiteral("/arquivos");
    c.Geral().Salvar = false;
    nfe.SSL().SetSSLCryptLib(dfe::TSSLCryptLib::cryOpenSSL);
    nfe.SSL().SetSSLXmlSignLib(dfe::TSSLXmlSignLib::xsLibXml2);
    nfe.SSL().SetDadosPFX(pfx);
    nfe.SSL().SetSenha("senha123");
    // The test authority that issued the signing certificate is the installation's trusted one.
    nfe.SSL().Confianca().SetPastaAdicional(dfe::nfe::testing::Pki().clientes.Pasta());
    nfe.SSL().TimeOut = 10000;
    dfe::RegistrarHttpCurl(nfe.SSL());
    dynamic_cast<dfe::TDFeHttpCurl&>(nfe.SSL().SSLHttpClass()).ArquivoCA = caServidor;
}

}  // namespace invoicing::teste
