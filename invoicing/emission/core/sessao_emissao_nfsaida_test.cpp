// The emission session over the NF-e component against the local HTTPS SOAP fake: the send
// carries the signed document as loaded, the authorisation's protocol is checked against the
// signed document, a re-send carries the stored bytes and is not signed again, and a stored XML
// of another note or environment is refused before anything is queried.

#include "invoicing/emission/core/sessao_emissao_nfsaida.h"

#include <gtest/gtest.h>

#include "dfe/nfe/core/testing/notas_exemplo.h"
#include "dfe/nfe/core/testing/servico_fake.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "invoicing/emission/core/testing/autoridade_nfe_fake.h"

namespace invoicing {
namespace {

// Gives the text after the first `a` up to the next `b`, or nothing when `a` is missing. When `b`
// is missing the count is larger than what is left, and substr stops at the end of the text.
std::string Entre(const std::string& t, const std::string& a, const std::string& b) {
    const auto i = t.find(a);
    if (i == std::string::npos)
        return {};
    const auto f = t.find(b, i + a.size());
    return t.substr(i + a.size(), f - i - a.size());
}

// Wraps an answer in a SOAP 1.2 envelope; `wsdl` completes the namespace of nfeResultMsg and so
// names the service that answers.
std::string Envelope(const std::string& wsdl, const std::string& conteudo) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
           "xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body><nfeResultMsg "
           "xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/" +
           wsdl + "\">" + conteudo + "</nfeResultMsg></soap:Body></soap:Envelope>";
}

// The authority's protocol for one note. Only status 100 carries a protocol number, so a rejection
// built here has none, and `digest` decides whether the session finds the protocol compatible.
std::string Protocolo(const std::string& chave, const std::string& digest, int cStat) {
    return "<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP_NFE_PL009_V4"
           "</verAplic><chNFe>" +
           chave + "</chNFe><dhRecbto>2026-03-02T12:01:00-03:00</dhRecbto>" +
           (cStat == 100 ? "<nProt>135260000000001</nProt>" : "") + "<digVal>" + digest +
           "</digVal><cStat>" + std::to_string(cStat) + "</cStat><xMotivo>Motivo " +
           std::to_string(cStat) + "</xMotivo></infProt></protNFe>";
}

// The lot's own status is fixed at 104, lot processed, so the note's outcome can come only from
// the protocol inside it.
std::string RetEnvio(const std::string& prot) {
    return "<retEnviNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>2"
           "</tpAmb><verAplic>SP_NFE_PL009_V4</verAplic><cStat>104</cStat><xMotivo>Lote "
           "processado</xMotivo><cUF>35</cUF><dhRecbto>2026-03-02T12:01:00-03:00</dhRecbto>" +
           prot + "</retEnviNFe>";
}

// The answer to a query: the status is that of the note, and `prot` holds the protocol, followed
// by cancellation events where a test adds them, or is empty.
std::string RetConsulta(int cStat, const std::string& chave, const std::string& prot) {
    return "<retConsSitNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>2"
           "</tpAmb><verAplic>SP_NFE_PL009_V4</verAplic><cStat>" +
           std::to_string(cStat) + "</cStat><xMotivo>Situacao " + std::to_string(cStat) +
           "</xMotivo><cUF>35</cUF><dhRecbto>2026-03-02T12:05:00-03:00</dhRecbto><chNFe>" + chave +
           "</chNFe>" + prot + "</retConsSitNFe>";
}

// Runs the session against a scripted server. The status and digest fields steer the next answers,
// and the server remembers the last note it received, so a test sets the fields, calls the session
// and then checks both the result and the recorded requests.
class SessaoEmissaoTest : public dfe::nfe::testing::ServicoNFeFake {
protected:
    void SetUp() override {
        Preparar(QStringLiteral(
            "[NFe_SP_H]\nNfeAutorizacao_4.00=%1/aut\nNfeRetAutorizacao_4.00=%1/ret\n"
            "NfeConsultaProtocolo_4.00=%1/cons\nRecepcaoEvento_4.00=%1/"
            "evento\n[NFe_SVRS_H]\nNfeAutorizacao_4.00=%1/svrs\n"
            "[NFe_SVC-AN_H]\nNfeAutorizacao_4.00=%1/svcan\nNfeConsultaProtocolo_4.00=%1/"
            "svcancons\n"));
        // One function answers the services, and the path of the request decides which answer is
        // built.
        srv_->Responder([this](const httplib::Request& req, httplib::Response& res) {
            // Only a body with a signed note has this identifier. Queries and events do not, so
            // for them the key and digest of the last note sent stay in place.
            const std::string chave = Entre(req.body, "Id=\"NFe", "\"");
            const std::string digest = Entre(req.body, "<DigestValue>", "</DigestValue>");
            if (!chave.empty()) {
                chaveEnviada_ = chave;
                digestEnviado_ = digest;
            }
            // Answers the event service. The key is echoed from the request, because the event's
            // answer must name the note it refers to.
            if (req.path.find("evento") != std::string::npos) {
                const std::string c = Entre(req.body, "<chNFe>", "</chNFe>");
                // Only lot status 128 carries an answer for the event itself; with another status
                // the lot comes back without one, which is the case TransmitirCancelamentoNFe
                // reports in Mensagem.
                res.set_content(
                    Envelope(
                        "NFeRecepcaoEvento4",
                        "<retEnvEvento xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
                        "versao=\"1.00\"><idLote>31</idLote><tpAmb>2</tpAmb><verAplic>SP"
                        "</verAplic><cOrgao>35</cOrgao><cStat>" +
                            std::to_string(statusLoteEvento_) +
                            "</cStat><xMotivo>Lote de evento processado</xMotivo>" +
                            (statusLoteEvento_ != 128
                                 ? std::string()
                                 : "<retEvento versao=\"1.00\"><infEvento><tpAmb>2</tpAmb>"
                                   "<verAplic>SP</verAplic><cOrgao>35</cOrgao><cStat>" +
                                       std::to_string(statusCancelamento_) +
                                       "</cStat><xMotivo>Evento registrado</xMotivo><chNFe>" + c +
                                       "</chNFe><tpEvento>110111</tpEvento><xEvento>"
                                       "Cancelamento</xEvento><nSeqEvento>1</nSeqEvento>"
                                       "<dhRegEvento>2026-03-10T10:01:00-03:00</dhRegEvento>"
                                       "<nProt>135260000000099</nProt></infEvento>"
                                       "</retEvento>") +
                            "</retEnvEvento>"),
                    "application/soap+xml; charset=utf-8");
                return;
            }
            // The test looks for "cons" anywhere in the path, so it also covers "svcancons". A
            // query brings a protocol only while statusConsulta_ is 100; any remaining path is a
            // send, answered with the digest received unless digestResposta_ replaces it.
            if (req.path.find("cons") != std::string::npos)
                res.set_content(
                    Envelope("NFeConsultaProtocolo4",
                             RetConsulta(statusConsulta_, chaveEnviada_,
                                         statusConsulta_ == 100
                                             ? Protocolo(chaveEnviada_, digestEnviado_, 100)
                                             : "")),
                    "application/soap+xml; charset=utf-8");
            else
                res.set_content(
                    Envelope("NFeAutorizacao4",
                             RetEnvio(Protocolo(chave,
                                                digestResposta_.empty() ? digest : digestResposta_,
                                                statusEnvio_))),
                    "application/soap+xml; charset=utf-8");
        });
        // The fixture owns the component, hence the null owner. The filler clears the list before
        // adding, since the session reads item 0 and a note from an earlier call would stay there.
        sessao_ = CriarSessaoEmissaoNFSaida(nfe_, nullptr, [this](const TIdentidadeNFSaida& n) {
            nfe_.NotasFiscais().Clear();
            dfe::nfe::NotaFiscal& nota = nfe_.NotasFiscais().Add();
            dfe::nfe::testing::PreencherNFe(nota.NFe());
            nota.NFe().Ide.serie = n.Serie;
            nota.NFe().Ide.nNF = n.Numero;
        });
    }
    // Situation "A" makes Preencher call the filler. The key is left blank, which the session
    // accepts, until a test sets it.
    TNotaEnvioNFSaida Dados() {
        TNotaEnvioNFSaida d;
        d.Nota = TIdentidadeNFSaida::Criar(1, 10);
        d.Tipo = QStringLiteral("S");
        d.Situacao = QStringLiteral("A");
        return d;
    }
    // The element <NFe>...</NFe> of a text.
    static std::string ElementoNFe(const std::string& t) {
        // The search starts at "<NFe" without ">" so that attributes are allowed, and it is case
        // sensitive, so it skips the surrounding <nfeProc. The 6 added to the end is the length of
        // "</NFe>".
        const auto i = t.find("<NFe");
        const auto f = t.find("</NFe>");
        return i == std::string::npos || f == std::string::npos ? std::string()
                                                                : t.substr(i, f + 6 - i);
    }
    // Fills, signs and validates the note and gives the prepared record.
    TAutorizacaoNFSaida PrepararNota() {
        // The archive goes under the test's temporary folder. It must be set before the send,
        // because that is when the session writes there.
        nfe_.Configuracoes().Arquivos().PathNFe = dir_.path() + QStringLiteral("/arquivos");
        sessao_->Preencher(Dados());
        const TResultadoEnvioNFSaida v = sessao_->AssinarEValidar();
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_EQ(v.Estado, TEstadoEnvioNFSaida::eeConcluido) << v.Mensagem.toStdString();
        return sessao_->DocumentoAtual().Retorno;
    }

    std::shared_ptr<ISessaoEmissaoNFSaida> sessao_;
    // Statuses the server gives next: for a sent note and for a query. Both start at authorised.
    int statusEnvio_ = 100, statusConsulta_ = 100;
    // The event's lot and the event itself have separate statuses: 128 and 135 together are a
    // registered cancellation.
    int statusLoteEvento_ = 128, statusCancelamento_ = 135;
    // digestResposta_ replaces the digest in the answer to a send when it is not empty; the other
    // two keep the last note the server saw, for later queries.
    std::string digestResposta_, chaveEnviada_, digestEnviado_;
};

TEST_F(SessaoEmissaoTest, EnvioLevaODocumentoAssinadoEConfereOProtocolo) {
    const TAutorizacaoNFSaida preparado = PrepararNota();
    // No protocol yet, so the status is 0 and the key comes from the document itself.
    EXPECT_EQ(preparado.Status, 0);
    EXPECT_EQ(preparado.Chave.size(), 44);
    EXPECT_EQ(preparado.CodigoNumerico, 12345678);
    const TRespostaTransmissaoNFSaida r = sessao_->Enviar(QStringLiteral("7"));
    EXPECT_FALSE(r.Falhou) << r.Motivo.toStdString();
    const auto pedidos = srv_->Pedidos();
    // The answer to the send already holds the outcome, so a single request is expected.
    ASSERT_EQ(pedidos.size(), 1u);
    // What left is the signed document as prepared, byte for byte.
    EXPECT_EQ(ElementoNFe(pedidos[0].body), ElementoNFe(preparado.XML.toStdString()));
    const TDocumentoFiscalNFSaida d = sessao_->DocumentoAtual();
    EXPECT_EQ(d.Retorno.Status, 100);
    EXPECT_EQ(d.Retorno.Chave, preparado.Chave);
    EXPECT_EQ(d.Retorno.Protocolo, QStringLiteral("135260000000001"));
    EXPECT_TRUE(d.Retorno.RecebidoEm.isValid());
    EXPECT_TRUE(d.ProtocoloCompativel);
    // After the authorisation the note's XML is the document together with its protocol, no longer
    // the bare signed note.
    EXPECT_TRUE(d.Retorno.XML.contains(QStringLiteral("<nfeProc")));
    EXPECT_TRUE(Valida(d.Retorno.XML, "procNFe_v4.00.xsd", 400));
    // The archive holds the bytes the note will store.
    const QString emitente = nfe_.NotasFiscais().Items(0).NFe().Emit.CNPJCPF;
    // The month folder is 202603 because the sample note is issued in March 2026.
    const QString arquivo = dir_.path() + QStringLiteral("/arquivos/") + emitente +
                            QStringLiteral("/NFe/202603/") + d.Retorno.Chave +
                            QStringLiteral("-nfe.xml");
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo.toStdString();
    // Compared as bytes: the file and the XML given to the caller must not differ even in
    // formatting.
    EXPECT_EQ(f.readAll(), d.Retorno.XML.toUtf8());
    f.close();
    // A later send of the note finds it there, for the signed-only XML the note stores.
    TNotaEnvioNFSaida dados = Dados();
    // The lookup builds the path from the record's key and issue date, so both must be filled for
    // the file to be found.
    dados.Chave = d.Retorno.Chave;
    dados.DataEmissao = d.DataEmissao;
    EXPECT_EQ(sessao_->LocalizarXMLAutorizado(dados, preparado.XML, emitente),
              d.Retorno.XML.toUtf8());
    // An authorised stored XML needs no lookup; a key that cannot name a file gets none.
    EXPECT_TRUE(sessao_->LocalizarXMLAutorizado(dados, d.Retorno.XML, emitente).isEmpty());
    // Three characters are replaced by three, so the key still has 44 and passes the size test;
    // the character test is what refuses it.
    dados.Chave = QStringLiteral("../") + d.Retorno.Chave.mid(3);
    EXPECT_TRUE(sessao_->LocalizarXMLAutorizado(dados, preparado.XML, emitente).isEmpty());
}

TEST_F(SessaoEmissaoTest, ProtocoloDeOutroDigestNaoECompativel) {
    PrepararNota();
    // The server puts this digest in the protocol while the signed document keeps its own, so only
    // the comparison of digests can fail.
    digestResposta_ = "AAAAAAAAAAAAAAAAAAAAAAAAAAA=";
    // The answer is still an authorisation, so what sets ProtocoloCompativel to false is the
    // digest and not the status.
    sessao_->Enviar(QStringLiteral("7"));
    EXPECT_FALSE(sessao_->DocumentoAtual().ProtocoloCompativel);
}

TEST_F(SessaoEmissaoTest, RejeicaoVoltaComoFalhaComOStatusDoLote) {
    PrepararNota();
    // Only the note's protocol carries 539; the lot around it still says 104. The status expected
    // below shows which of the two reaches the caller.
    statusEnvio_ = 539;
    const TRespostaTransmissaoNFSaida r = sessao_->Enviar(QStringLiteral("7"));
    EXPECT_TRUE(r.Falhou);
    EXPECT_EQ(r.Status, 539);
    EXPECT_FALSE(r.Motivo.isEmpty());
}

TEST_F(SessaoEmissaoTest, ReenvioLevaOsBytesGravadosSemNovaAssinatura) {
    const TAutorizacaoNFSaida preparado = PrepararNota();
    TNotaEnvioNFSaida d = Dados();
    d.Chave = preparado.Chave;
    // Checks the stored XML against the record first, the order to follow before Reenviar, which
    // makes no such comparison.
    sessao_->ValidarIdentidadeEAssinatura(d, preparado.XML);
    const TRespostaTransmissaoNFSaida r = sessao_->Reenviar(preparado.XML, QStringLiteral("7"));
    EXPECT_FALSE(r.Falhou) << r.Motivo.toStdString();
    const auto pedidos = srv_->Pedidos();
    ASSERT_EQ(pedidos.size(), 1u);
    // Equal elements, signature included, show that the stored note was neither signed again nor
    // rewritten.
    EXPECT_EQ(ElementoNFe(pedidos[0].body), ElementoNFe(preparado.XML.toStdString()));
    // The lot number is the one given by the caller, so a re-send can repeat the number of the
    // first try.
    EXPECT_TRUE(pedidos[0].body.find("<idLote>7</idLote>") != std::string::npos);

    // A tampered stored XML is refused before it goes anywhere.
    QString alterado = preparado.XML;
    // The change touches the signed content but not the key, series or number. The identity checks
    // therefore pass, and the signature check has to refuse it.
    alterado.replace(QStringLiteral("VENDA DE MERCADORIA"), QStringLiteral("VENDA DE MERCADORIB"));
    try {
        sessao_->ValidarIdentidadeEAssinatura(d, alterado);
        // Reached only when nothing was thrown; without it the test would pass with the check
        // removed.
        ADD_FAILURE();
    } catch (const framework::EInvalidOpException& e) {
        EXPECT_TRUE(
            e.Mensagem().startsWith(QStringLiteral("A assinatura do XML gravado é "
                                                   "inválida.")));
    }
}

TEST_F(SessaoEmissaoTest, ConsultaTrazOProtocoloEMarcaOXMLSemProtocolo) {
    const TAutorizacaoNFSaida preparado = PrepararNota();
    // Nothing was sent in this test, so the server has no note to remember. The key and digest it
    // will answer with are set by hand.
    chaveEnviada_ = preparado.Chave.toStdString();
    digestEnviado_ = nfe_.NotasFiscais().Items(0).NFe().signature.DigestValue.toStdString();
    TNotaEnvioNFSaida d = Dados();
    d.Chave = preparado.Chave;
    const TConsultaFiscalNFSaida c = sessao_->Consultar(d, preparado.XML);
    EXPECT_EQ(c.Situacao.Status, 100);
    // The XML passed in is the signed one without a protocol. The flag must describe that text,
    // although the query has filled in a protocol by then.
    EXPECT_FALSE(c.JaTinhaProtocolo);
    ASSERT_TRUE(c.TemDocumento);
    EXPECT_TRUE(c.Documento.ProtocoloCompativel);
    EXPECT_EQ(c.Documento.Retorno.Protocolo, QStringLiteral("135260000000001"));

    // The note loaded by Consultar is still in the list, so this call queries it again without
    // being given any XML.
    statusConsulta_ = 217;
    EXPECT_EQ(sessao_->ConsultarXMLCarregado(), 217);
}

TEST_F(SessaoEmissaoTest, XMLDeOutraNotaOuAmbienteERecusado) {
    const TAutorizacaoNFSaida preparado = PrepararNota();
    // The different mismatches share one message, so each case below changes a single thing to
    // show which check refused it.
    const QString recusa =
        QStringLiteral("O XML gravado não corresponde à nota ou ao ambiente atual.");
    // Gives the refusal's text, or an empty string when the XML is accepted, so an unexpected
    // acceptance fails the comparison.
    const auto mensagem = [&](const TNotaEnvioNFSaida& d) {
        try {
            sessao_->Consultar(d, preparado.XML);
        } catch (const framework::EInvalidOpException& e) {
            return e.Mensagem();
        }
        return QString();
    };
    TNotaEnvioNFSaida d = Dados();
    // Still 44 characters, but the check digit at the end differs from the one in the document.
    d.Chave = preparado.Chave.left(43) + QLatin1Char('9');
    EXPECT_EQ(mensagem(d), recusa);
    d = Dados();
    // The key stays blank here, so the number alone must cause the refusal: 11 in the record
    // against 10 in the XML.
    d.Nota.Numero = 11;
    EXPECT_EQ(mensagem(d), recusa);
    // Record and XML agree this time; only the environment set in the component differs from the
    // one the note was issued in.
    nfe_.Configuracoes().WebServices().Ambiente = dfe::TFxTipoAmbiente::taProducao;
    EXPECT_EQ(mensagem(Dados()), recusa);
    // No request at all: the three refusals came before anything was sent.
    EXPECT_TRUE(srv_->Pedidos().empty());
}

TEST_F(SessaoEmissaoTest, PreencherRecusaGLPNaoImplementadoENotaVazia) {
    // This filler does nothing, so Preencher, which still calls it, works on the list as the test
    // prepared it.
    sessao_ = CriarSessaoEmissaoNFSaida(nfe_, nullptr, [](const TIdentidadeNFSaida&) {});
    nfe_.NotasFiscais().Clear();
    try {
        sessao_->Preencher(Dados());
        ADD_FAILURE();
    } catch (const framework::EInvalidOpException& e) {
        EXPECT_EQ(e.Mensagem(),
                  QStringLiteral("Nenhuma nota eletrônica em aberto foi selecionada!"));
    }
    // Both accepted classes and one other of the same 620 group, which must be refused.
    for (const auto& [classe, recusa] :
         {std::pair{"620001", false}, std::pair{"620006", false}, std::pair{"620002", true}}) {
        nfe_.NotasFiscais().Clear();
        dfe::nfe::NotaFiscal& n = nfe_.NotasFiscais().Add();
        dfe::nfe::testing::PreencherNFe(n.NFe());
        // The product code is the same in each round, so the class alone decides the result.
        n.NFe().Det[0].Prod.comb.cProdANP = 210203001;
        n.NFe().Det[0].Imposto.IBSCBS.cClassTrib = QString::fromLatin1(classe);
        bool recusou = false;
        try {
            sessao_->Preencher(Dados());
        } catch (const framework::EInvalidOpException&) {
            // Only the fact of the refusal is recorded, to be compared with the table after the
            // try block.
            recusou = true;
        }
        EXPECT_EQ(recusou, recusa) << classe;
    }
}

TEST_F(SessaoEmissaoTest, CancelamentoTransmitidoComOProtocoloDaNota) {
    const TAutorizacaoNFSaida preparado = PrepararNota();
    // The cancellation needs an authorised note, because the event carries the protocol of the
    // authorisation.
    sessao_->Enviar(QStringLiteral("7"));
    const TDocumentoFiscalNFSaida d = sessao_->DocumentoAtual();
    TSolicitacaoCancelamentoNFSaida s;
    s.Nota = d.Retorno.Nota;
    s.Chave = d.Retorno.Chave;
    s.Protocolo = d.Retorno.Protocolo;
    s.Justificativa = QStringLiteral("Erro de digitação no pedido");
    s.XML = d.Retorno.XML;
    const QDateTime agora(QDate(2026, 3, 10), QTime(10, 0));
    const QString emitente = nfe_.NotasFiscais().Items(0).NFe().Emit.CNPJCPF;
    // 573 is a refusal of the event, yet it must come back like the other two, in Retorno and with
    // no Mensagem: the caller tells them apart by the status.
    for (const int status : {135, 155, 573}) {
        statusCancelamento_ = status;
        TRespostaCancelamentoNFSaida r;
        // The lot number 31 must come back as text in Evento.Lote.
        TransmitirCancelamentoNFe(nfe_, s, emitente, agora, 31, r);
        EXPECT_TRUE(r.Mensagem.isEmpty()) << r.Mensagem.toStdString();
        EXPECT_EQ(r.Retorno.Evento.Status, status);
        // This number belongs to the event, and ends in 99; the one sent in the request, checked
        // further down, is that of the authorisation and ends in 01.
        EXPECT_EQ(r.Retorno.Protocolo, QStringLiteral("135260000000099"));
        EXPECT_EQ(r.Retorno.Evento.Lote, QStringLiteral("31"));
        EXPECT_EQ(r.Retorno.Evento.Justificativa, s.Justificativa);
        EXPECT_FALSE(r.XMLNota.isEmpty());
    }
    const auto pedidos = srv_->Pedidos();
    // The last of the three rounds; the request does not depend on the status the server answers
    // with.
    const std::string& ultimo = pedidos.back().body;
    EXPECT_NE(ultimo.find("<tpEvento>110111</tpEvento>"), std::string::npos);
    EXPECT_NE(ultimo.find("<nProt>135260000000001</nProt>"), std::string::npos);
    EXPECT_NE(ultimo.find("<chNFe>" + preparado.Chave.toStdString() + "</chNFe>"),
              std::string::npos);

    // A lot the authority refuses comes back as the text to show.
    statusLoteEvento_ = 215;
    TRespostaCancelamentoNFSaida r;
    // Status 215 is for the lot, so the answer has no event in it and the function takes its error
    // path.
    TransmitirCancelamentoNFe(nfe_, s, emitente, agora, 32, r);
    EXPECT_TRUE(r.Mensagem.startsWith(
        QStringLiteral("Ocorreram erros ao tentar efetuar o cancelamento:\r\nLote: ")))
        << r.Mensagem.toStdString();
    // The status shown is that of the lot, since there is no event status to show.
    EXPECT_TRUE(r.Mensagem.contains(QStringLiteral("Status: 215"))) << r.Mensagem.toStdString();
}

// A query that returns 101 with two cancellation events of the key, the first answered 573 (its
// protocol number notwithstanding) and the second 135, and one of another key: the second is the
// note's cancellation.
TEST_F(SessaoEmissaoTest, CancelamentoConsultadoEOPrimeiroRegistradoDaChave) {
    const TAutorizacaoNFSaida preparado = PrepararNota();
    const std::string chave = preparado.Chave.toStdString();
    // Changes only the last digit, picking 2 when it is already 1, so the two keys can never be
    // equal.
    const std::string outra = chave.substr(0, 43) + (chave[43] == '1' ? "2" : "1");
    // Builds one registered event as a query returns it: the request with its justification, then
    // the authority's answer with status and protocol. The two halves name the same key and type,
    // which the reader requires.
    const auto evento = [](const std::string& k, int cStat, const std::string& nProt,
                           const std::string& just) {
        return "<procEventoNFe versao=\"1.00\"><evento versao=\"1.00\"><infEvento "
               "Id=\"ID110111" +
               k + "01\"><cOrgao>35</cOrgao><tpAmb>2</tpAmb><CNPJ>11222333000181</CNPJ><chNFe>" +
               k +
               "</chNFe><dhEvento>2026-03-10T10:00:00-03:00</dhEvento><tpEvento>110111"
               "</tpEvento><nSeqEvento>1</nSeqEvento><verEvento>1.00</verEvento><detEvento "
               "versao=\"1.00\"><descEvento>Cancelamento</descEvento><nProt>135260000000001"
               "</nProt><xJust>" +
               just +
               "</xJust></detEvento></infEvento></evento><retEvento versao=\"1.00\"><infEvento>"
               "<tpAmb>2</tpAmb><verAplic>SP</verAplic><cOrgao>35</cOrgao><cStat>" +
               std::to_string(cStat) + "</cStat><xMotivo>Motivo " + std::to_string(cStat) +
               "</xMotivo><chNFe>" + k +
               "</chNFe><tpEvento>110111</tpEvento><nSeqEvento>1</nSeqEvento><dhRegEvento>"
               "2026-03-10T10:01:00-03:00</dhRegEvento><nProt>" +
               nProt + "</nProt></infEvento></retEvento></procEventoNFe>";
    };
    // The order is part of the test: the event of the other key comes first and the 573 second, so
    // a reader that skipped the key or the status check would stop too early and give 333 or 111.
    const std::string eventos =
        evento(outra, 135, "135260000000333", "Cancelamento de outra nota") +
        evento(chave, 573, "135260000000111", "Primeiro pedido duplicado") +
        evento(chave, 135, "135260000000222", "Erro de digitacao no pedido");
    // Replaces the fixture's server function. It refers to local variables of this test, so the
    // queries must happen before the test ends.
    srv_->Responder([&](const httplib::Request&, httplib::Response& res) {
        res.set_content(
            Envelope(
                "NFeConsultaProtocolo4",
                RetConsulta(
                    101, chave,
                    Protocolo(
                        chave,
                        nfe_.NotasFiscais().Count() > 0
                            ? nfe_.NotasFiscais().Items(0).NFe().signature.DigestValue.toStdString()
                            : std::string(),
                        100) +
                        eventos)),
            "application/soap+xml; charset=utf-8");
    });
    TNotaEnvioNFSaida d = Dados();
    d.Chave = preparado.Chave;
    // The note was authorised before it was cancelled, so the answer holds both a protocol with
    // status 100 and the events under status 101.
    const TConsultaFiscalNFSaida c = sessao_->Consultar(d, preparado.XML);
    EXPECT_EQ(c.Situacao.Status, 101);
    // 222 is the protocol of the third event: the first fails on the key, the second on the
    // status.
    EXPECT_EQ(c.Cancelamento.Protocolo, QStringLiteral("135260000000222"));
    EXPECT_EQ(c.Cancelamento.Evento.Status, 135);
    EXPECT_EQ(c.Cancelamento.Evento.Justificativa, QStringLiteral("Erro de digitacao no pedido"));
    // Turned to a fixed offset of three hours before comparing, so the result does not depend on
    // the time zone of the machine.
    EXPECT_EQ(c.Cancelamento.RecebidoEm.toOffsetFromUtc(-3 * 3600).time(), QTime(10, 1));
    // The protocol number appears in the answer half, so finding it shows that the XML kept is not
    // just the request.
    EXPECT_TRUE(c.Cancelamento.Evento.XML.contains(QStringLiteral("135260000000222")));

    // Read again from the same consultation, for each key.
    EXPECT_EQ(LerCancelamentoConsultado(nfe_, preparado.Chave).Protocolo,
              QStringLiteral("135260000000222"));
    // The other key's event was in the same answer all along; only the key asked for decides which
    // one is found.
    EXPECT_EQ(LerCancelamentoConsultado(nfe_, QString::fromStdString(outra)).Protocolo,
              QStringLiteral("135260000000333"));
    // Spaces count as no key, and the result is empty.
    EXPECT_TRUE(LerCancelamentoConsultado(nfe_, QStringLiteral("  ")).Protocolo.isEmpty());
}

// The session against the stateful fake authority: every request it receives is checked
// against the official schema and its signature (xmlsec1) before it is processed, and it
// remembers what it authorised.
class SessaoAutoridadeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Without the two tools the test is skipped, not failed. The rest of SetUp does not run
        // then, so fake_ stays null, and TearDown relies on that.
        if (!teste::AutoridadeNFeFake::FerramentasDisponiveis())
            GTEST_SKIP() << "needs xmllint and xmlsec1 (apt-get install libxml2-utils xmlsec1)";
        // Saved before the fake and the component are set up, so TearDown can put back the global
        // time zone found here.
        anterior_ = platform::fxutil::TimeZoneConf::Global();
        fake_ = std::make_unique<teste::AutoridadeNFeFake>();
        teste::ConfigurarNFeAutoridade(nfe_, fake_->Rotas(), dfe::nfe::testing::Pki().cliente.pfx,
                                       dfe::nfe::testing::Pki().servidor.CaFile(), dir_.path());
        // As in the other fixture, the note is rebuilt from scratch on each call, and the fixture
        // owns the component.
        sessao_ = CriarSessaoEmissaoNFSaida(nfe_, nullptr, [this](const TIdentidadeNFSaida& n) {
            nfe_.NotasFiscais().Clear();
            dfe::nfe::NotaFiscal& nota = nfe_.NotasFiscais().Add();
            dfe::nfe::testing::PreencherNFe(nota.NFe());
            nota.NFe().Ide.serie = n.Serie;
            nota.NFe().Ide.nNF = n.Numero;
            // The note takes the form set in the component at this moment, so a test chooses
            // contingency by changing the setting before it prepares the note.
            nota.NFe().Ide.tpEmis = nfe_.Configuracoes().Geral().FormaEmissao;
            if (nota.NFe().Ide.tpEmis != dfe::TFxTipoEmissao::teNormal) {
                // A note outside the normal form carries the start of the contingency and its
                // reason. The time is a fraction of a day: 0.25 is six hours.
                nota.NFe().Ide.dhCont = dfe::nfe::testing::Dia(2026, 3, 2) + 0.25;
                nota.NFe().Ide.xJust = QStringLiteral("Autorizador do estado fora do ar");
            }
        });
    }
    void TearDown() override {
        // A null fake means the test was skipped before the time zone was saved, and there is
        // nothing to restore.
        if (fake_)
            platform::fxutil::TimeZoneConf::DefinirGlobal(anterior_);
    }
    // The key is blank for a note being prepared and filled for one that is queried or checked
    // again.
    TNotaEnvioNFSaida Dados(const QString& chave = QString()) {
        TNotaEnvioNFSaida d;
        d.Nota = TIdentidadeNFSaida::Criar(1, numero_);
        d.Tipo = QStringLiteral("S");
        d.Situacao = QStringLiteral("A");
        d.Chave = chave;
        return d;
    }
    // Fills, signs and validates, in the order the session needs, and gives the record of the note
    // before any send.
    TAutorizacaoNFSaida PrepararNota() {
        sessao_->Preencher(Dados());
        const TResultadoEnvioNFSaida v = sessao_->AssinarEValidar();
        EXPECT_EQ(v.Estado, TEstadoEnvioNFSaida::eeConcluido) << v.Mensagem.toStdString();
        return sessao_->DocumentoAtual().Retorno;
    }
    static std::string ElementoNFe(const std::string& t) {
        const auto i = t.find("<NFe");
        const auto f = t.find("</NFe>");
        return i == std::string::npos || f == std::string::npos ? std::string()
                                                                : t.substr(i, f + 6 - i);
    }
    QByteArray Arquivo(const TDocumentoFiscalNFSaida& d) {
        // Rebuilds the archive path by hand instead of asking the session, so a change of folder
        // or name shows up as a failure. A missing file gives no bytes, which differ from any
        // stored XML.
        QFile f(dir_.path() + QStringLiteral("/arquivos/11222333000181/NFe/202603/") +
                d.Retorno.Chave + QStringLiteral("-nfe.xml"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Declared first and so destroyed last, after the members that use files inside it.
    QTemporaryDir dir_;
    std::unique_ptr<teste::AutoridadeNFeFake> fake_;
    dfe::nfe::TFxNFe nfe_;
    // Declared after the component and so destroyed before it, which matters because the session
    // holds a reference to it.
    std::shared_ptr<ISessaoEmissaoNFSaida> sessao_;
    platform::fxutil::TimeZoneConf anterior_;
    // The fake remembers the keys it has seen, so a test that sends several notes must change the
    // number for each.
    int numero_ = 10;
};

TEST_F(SessaoAutoridadeTest, AutorizadaVaiAoArquivoValidaEAssinadaEDuplicadaVolta204) {
    const TAutorizacaoNFSaida preparado = PrepararNota();
    const TRespostaTransmissaoNFSaida r = sessao_->Enviar(QStringLiteral("7"));
    ASSERT_FALSE(r.Falhou) << r.Motivo.toStdString();
    // The first failure is read only when the expectation fails, that is, when the list has at
    // least one entry.
    EXPECT_TRUE(fake_->Falhas().empty()) << fake_->Falhas()[0];
    const std::string chave = preparado.Chave.toStdString();
    const auto recebidos = fake_->Recebidos(chave);
    ASSERT_EQ(recebidos.size(), 1u);
    EXPECT_EQ(recebidos[0].autorizador, "sp");
    // What the authority received equals the prepared note, so the batch sending changed nothing
    // in it.
    EXPECT_EQ(recebidos[0].nfe, ElementoNFe(preparado.XML.toStdString()));
    const TDocumentoFiscalNFSaida d = sessao_->DocumentoAtual();
    EXPECT_EQ(d.Retorno.Status, 100);
    EXPECT_TRUE(d.ProtocoloCompativel);
    EXPECT_EQ(fake_->Situacao(chave), 100);

    // The archive holds the nfeProc the note stores: valid, and its signature verifies.
    const QByteArray arquivo = Arquivo(d);
    EXPECT_EQ(arquivo, d.Retorno.XML.toUtf8());
    // An empty result from the fake's two checks means that they found no error.
    EXPECT_EQ(teste::AutoridadeNFeFake::ValidarEsquema(arquivo.toStdString(), "procNFe_v4.00.xsd"),
              "");
    EXPECT_EQ(teste::AutoridadeNFeFake::VerificarAssinatura(arquivo.toStdString()), "");

    // The authority knows the key: the same document again is a duplicate.
    const TRespostaTransmissaoNFSaida dup = sessao_->Reenviar(preparado.XML, QStringLiteral("8"));
    EXPECT_TRUE(dup.Falhou);
    // A duplicate is a failed send, although the note itself is authorised; the status is how the
    // caller can tell.
    EXPECT_EQ(dup.Status, 204);
    // The query starts from the XML without a protocol, as after a lost answer, and recovers the
    // protocol of the first send.
    const TConsultaFiscalNFSaida c = sessao_->Consultar(Dados(preparado.Chave), preparado.XML);
    EXPECT_EQ(c.Situacao.Status, 100);
    EXPECT_TRUE(c.Documento.ProtocoloCompativel);
    EXPECT_EQ(c.Documento.Retorno.Protocolo, d.Retorno.Protocolo);
}

// The fake's checks bite: a document altered after signing fails the signature, and one that
// breaks the layout fails the schema, each recorded and answered as a rejection.
TEST_F(SessaoAutoridadeTest, PedidoAdulteradoOuForaDoLeiauteERecusado) {
    const TAutorizacaoNFSaida preparado = PrepararNota();
    // Each row is a replacement in the signed text and the status it must bring: 297 for a
    // signature that no longer matches, 225 for a layout the schema refuses.
    for (const auto& [de, para, status] :
         {std::tuple{"VENDA DE MERCADORIA", "VENDA DE MERCADORIB", 297},
          std::tuple{"<natOp>", "<natOpX>x</natOpX><natOp>", 225}}) {
        QString alterado = preparado.XML;
        alterado.replace(QString::fromLatin1(de), QString::fromLatin1(para));
        // The component is used directly, because the session would refuse these documents before
        // sending them.
        nfe_.NotasFiscais().Clear();
        ASSERT_TRUE(nfe_.NotasFiscais().LoadFromString(alterado));
        const std::size_t antes = fake_->Falhas().size();
        bool falhou = false;
        try {
            // The failure may come as a false return or as an exception, so both are caught and
            // counted as the same thing.
            falhou = !nfe_.WebServices().Envia(QStringLiteral("9"), true, false);
        } catch (const std::exception&) {
            falhou = true;
        }
        EXPECT_TRUE(falhou) << de;
        EXPECT_EQ(nfe_.WebServices().Enviar().cStat, status) << de;
        // Exactly one more failure per round: the fake noticed this document and did not count it
        // twice.
        EXPECT_EQ(fake_->Falhas().size(), antes + 1) << de;
    }
    // 0 is the answer for a key the fake has never recorded, so neither altered document was taken
    // as authorised.
    EXPECT_EQ(fake_->Situacao(preparado.Chave.toStdString()), 0);
}

// SVC-AN: a document issued in contingency is sent there, and, once the company is back to the
// normal form, queried and re-sent there too.
TEST_F(SessaoAutoridadeTest, SVCANEnvioReenvioEConsultaChegamAoSVC) {
    // Set before the note is prepared, because the filler copies it into the document, where it is
    // then signed.
    nfe_.Configuracoes().Geral().FormaEmissao = dfe::TFxTipoEmissao::teSVCAN;
    const TAutorizacaoNFSaida preparado = PrepararNota();
    // The next send is lost on the way: the session sees a failure and the authority has no record
    // of the note.
    fake_->ProximoEnvio(teste::TratamentoEnvio::NaoReceber);
    EXPECT_TRUE(sessao_->Enviar(QStringLiteral("7")).Falhou);
    // From here on the setting no longer points to SVC-AN, so only the form written in the stored
    // document can lead the calls there.
    nfe_.Configuracoes().Geral().FormaEmissao = dfe::TFxTipoEmissao::teNormal;

    const TNotaEnvioNFSaida d = Dados(preparado.Chave);
    // Loading the XML also switches the component to the document's form, which the query on the
    // next line depends on.
    sessao_->ValidarIdentidadeEAssinatura(d, preparado.XML);
    // 217 says the note is unknown to the authority, in keeping with the send that was lost.
    EXPECT_EQ(sessao_->ConsultarXMLCarregado(), 217);
    const TRespostaTransmissaoNFSaida r = sessao_->Reenviar(preparado.XML, QStringLiteral("7"));
    EXPECT_FALSE(r.Falhou) << r.Motivo.toStdString();
    EXPECT_EQ(sessao_->Consultar(d, preparado.XML).Situacao.Status, 100);
    // Two sends, the lost one and the repeated one, both at the contingency authority.
    EXPECT_EQ(fake_->Autorizadores("aut"), (std::vector<std::string>{"svcan", "svcan"}));
    // Two queries: the one that found nothing and the one made after the re-send.
    EXPECT_EQ(fake_->Autorizadores("cons"), (std::vector<std::string>{"svcan", "svcan"}));
    EXPECT_TRUE(fake_->Falhas().empty()) << fake_->Falhas()[0];
    const auto recebidos = fake_->Recebidos(preparado.Chave.toStdString());
    ASSERT_EQ(recebidos.size(), 1u);  // the first never arrived
    EXPECT_EQ(recebidos[0].nfe, ElementoNFe(preparado.XML.toStdString()));
}

// An authority that answers the synchronous send with a receipt (103): no outcome, so the send
// fails with that status (the lot stays pending), and the query finds the authorisation.
TEST_F(SessaoAutoridadeTest, ReciboNoEnvioSincronoNaoEResultadoEAConsultaResolve) {
    const TAutorizacaoNFSaida preparado = PrepararNota();
    // The next send gets a receipt in place of an outcome.
    fake_->ProximoEnvio(teste::TratamentoEnvio::PorRecibo);
    const TRespostaTransmissaoNFSaida r = sessao_->Enviar(QStringLiteral("7"));
    EXPECT_TRUE(r.Falhou);
    EXPECT_EQ(r.Status, 103);
    // 103 must not be taken for a rejection: the note may still be authorised, as the query below
    // shows.
    EXPECT_FALSE(StatusRejeicaoSefaz(r.Status));
    // Uses the signed XML from before the send, since the failed call returned no protocol to
    // store.
    const TConsultaFiscalNFSaida c = sessao_->Consultar(Dados(preparado.Chave), preparado.XML);
    EXPECT_EQ(c.Situacao.Status, 100);
    EXPECT_TRUE(c.Documento.ProtocoloCompativel);
    EXPECT_TRUE(fake_->Falhas().empty()) << fake_->Falhas()[0];
}

// A denial comes back as a failure with its status; the query brings its protocol.
TEST_F(SessaoAutoridadeTest, DenegacaoVoltaComStatusEAConsultaTrazOProtocolo) {
    // Two different denial statuses, so that the test does not rest on a single code.
    for (const int status : {110, 301}) {
        ++numero_;  // each round a note of its own
        const TAutorizacaoNFSaida preparado = PrepararNota();
        // The note is received and processed, but with a denial as its outcome.
        fake_->ProximoEnvio(teste::TratamentoEnvio::Processar, status);
        const TRespostaTransmissaoNFSaida r = sessao_->Enviar(QStringLiteral("7"));
        EXPECT_TRUE(r.Falhou);
        EXPECT_EQ(r.Status, status);
        const TConsultaFiscalNFSaida c = sessao_->Consultar(Dados(preparado.Chave), preparado.XML);
        EXPECT_EQ(c.Situacao.Status, status);
        EXPECT_TRUE(c.TemDocumento);
        // The size is enough to show that a whole protocol number was read; its value is chosen by
        // the fake.
        EXPECT_EQ(c.Documento.Retorno.Protocolo.size(), 15) << status;
        // The date is read along with the number, and both must have reached the record.
        EXPECT_TRUE(c.Documento.Retorno.RecebidoEm.isValid()) << status;
    }
}

// Cancelled once at the authority: a second request is a duplicate event (573), and the query
// brings the registered one.
TEST_F(SessaoAutoridadeTest, CancelamentoRegistradoUmaVezEConsultado) {
    const TAutorizacaoNFSaida preparado = PrepararNota();
    ASSERT_FALSE(sessao_->Enviar(QStringLiteral("7")).Falhou);
    const TDocumentoFiscalNFSaida d = sessao_->DocumentoAtual();
    TSolicitacaoCancelamentoNFSaida s;
    s.Nota = d.Retorno.Nota;
    s.Chave = d.Retorno.Chave;
    s.Protocolo = d.Retorno.Protocolo;
    s.Justificativa = QStringLiteral("Erro de digitação no pedido");
    // The authorised XML, because the cancellation loads the note from it and returns it in
    // XMLNota.
    s.XML = d.Retorno.XML;
    TRespostaCancelamentoNFSaida r;
    TransmitirCancelamentoNFe(nfe_, s, QStringLiteral("11222333000181"),
                              QDateTime(QDate(2026, 3, 10), QTime(10, 0)), 31, r);
    ASSERT_TRUE(r.Mensagem.isEmpty()) << r.Mensagem.toStdString();
    EXPECT_EQ(r.Retorno.Evento.Status, 135);
    TRespostaCancelamentoNFSaida deNovo;
    // The same note and protocol in a new lot five minutes later, so what makes it a duplicate is
    // the event and not the lot number.
    TransmitirCancelamentoNFe(nfe_, s, QStringLiteral("11222333000181"),
                              QDateTime(QDate(2026, 3, 10), QTime(10, 5)), 32, deNovo);
    // The second answer is a refusal and still arrives in Retorno, not in Mensagem.
    EXPECT_EQ(deNovo.Retorno.Evento.Status, 573);
    // The refused request must not add a second registered cancellation.
    EXPECT_EQ(fake_->CancelamentosRegistrados(preparado.Chave.toStdString()), 1);
    EXPECT_TRUE(fake_->Falhas().empty()) << fake_->Falhas()[0];

    // Starts from the authorised XML this time, so the note already has its protocol when the
    // query brings status 101.
    const TConsultaFiscalNFSaida c = sessao_->Consultar(Dados(preparado.Chave), d.Retorno.XML);
    EXPECT_EQ(c.Situacao.Status, 101);
    // The protocol read from the query is the one the first request returned, so both ways of
    // learning of the cancellation agree.
    EXPECT_EQ(c.Cancelamento.Protocolo, r.Retorno.Protocolo);
    EXPECT_EQ(c.Cancelamento.Evento.Status, 135);
}

}  // namespace
}  // namespace invoicing
