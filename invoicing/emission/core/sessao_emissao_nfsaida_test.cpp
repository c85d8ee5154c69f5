// The emission session over the NF-e component against the local HTTPS SOAP fake: the send
// carries the signed document as loaded, the authorisation's protocol is checked against the
// signed document, a re-send carries the stored bytes and is not signed again, and a stored XML
// of another note or environment is refused before anything is queried.

#include "invoicing/emission/core/sessao_emissao_nfsaida.h"

#include <gtest/gtest.h>

#include "dfe/nfe/core/testing/notas_exemplo.h"
#include "dfe/nfe/core/testing/servico_fake.h"
#include "framework/messages/core/tipos_mensagem.h"

namespace invoicing {
namespace {

std::string Entre(const std::string& t, const std::string& a, const std::string& b) {
    const auto i = t.find(a);
    if (i == std::string::npos)
        return {};
    const auto f = t.find(b, i + a.size());
    return t.substr(i + a.size(), f - i - a.size());
}

std::string Envelope(const std::string& wsdl, const std::string& conteudo) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
           "xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body><nfeResultMsg "
           "xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/" +
           wsdl + "\">" + conteudo + "</nfeResultMsg></soap:Body></soap:Envelope>";
}

std::string Protocolo(const std::string& chave, const std::string& digest, int cStat) {
    return "<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP_NFE_PL009_V4"
           "</verAplic><chNFe>" +
           chave + "</chNFe><dhRecbto>2026-03-02T12:01:00-03:00</dhRecbto>" +
           (cStat == 100 ? "<nProt>135260000000001</nProt>" : "") + "<digVal>" + digest +
           "</digVal><cStat>" + std::to_string(cStat) + "</cStat><xMotivo>Motivo " +
           std::to_string(cStat) + "</xMotivo></infProt></protNFe>";
}

std::string RetEnvio(const std::string& prot) {
    return "<retEnviNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>2"
           "</tpAmb><verAplic>SP_NFE_PL009_V4</verAplic><cStat>104</cStat><xMotivo>Lote "
           "processado</xMotivo><cUF>35</cUF><dhRecbto>2026-03-02T12:01:00-03:00</dhRecbto>" +
           prot + "</retEnviNFe>";
}

std::string RetConsulta(int cStat, const std::string& chave, const std::string& prot) {
    return "<retConsSitNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>2"
           "</tpAmb><verAplic>SP_NFE_PL009_V4</verAplic><cStat>" +
           std::to_string(cStat) + "</cStat><xMotivo>Situacao " + std::to_string(cStat) +
           "</xMotivo><cUF>35</cUF><dhRecbto>2026-03-02T12:05:00-03:00</dhRecbto><chNFe>" + chave +
           "</chNFe>" + prot + "</retConsSitNFe>";
}

class SessaoEmissaoTest : public dfe::nfe::testing::ServicoNFeFake {
protected:
    void SetUp() override {
        Preparar(QStringLiteral(
            "[NFe_SP_H]\nNfeAutorizacao_4.00=%1/aut\nNfeRetAutorizacao_4.00=%1/ret\n"
            "NfeConsultaProtocolo_4.00=%1/cons\nRecepcaoEvento_4.00=%1/"
            "evento\n[NFe_SVRS_H]\nNfeAutorizacao_4.00=%1/svrs\n"
            "[NFe_SVC-AN_H]\nNfeAutorizacao_4.00=%1/svcan\nNfeConsultaProtocolo_4.00=%1/"
            "svcancons\n"));
        srv_->Responder([this](const httplib::Request& req, httplib::Response& res) {
            const std::string chave = Entre(req.body, "Id=\"NFe", "\"");
            const std::string digest = Entre(req.body, "<DigestValue>", "</DigestValue>");
            if (!chave.empty()) {
                chaveEnviada_ = chave;
                digestEnviado_ = digest;
            }
            if (req.path.find("evento") != std::string::npos) {
                const std::string c = Entre(req.body, "<chNFe>", "</chNFe>");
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
        sessao_ = CriarSessaoEmissaoNFSaida(nfe_, nullptr, [this](const TIdentidadeNFSaida& n) {
            nfe_.NotasFiscais().Clear();
            dfe::nfe::NotaFiscal& nota = nfe_.NotasFiscais().Add();
            dfe::nfe::testing::PreencherNFe(nota.NFe());
            nota.NFe().Ide.serie = n.Serie;
            nota.NFe().Ide.nNF = n.Numero;
        });
    }
    TNotaEnvioNFSaida Dados() {
        TNotaEnvioNFSaida d;
        d.Nota = TIdentidadeNFSaida::Criar(1, 10);
        d.Tipo = QStringLiteral("S");
        d.Situacao = QStringLiteral("A");
        return d;
    }
    // The element <NFe>...</NFe> of a text.
    static std::string ElementoNFe(const std::string& t) {
        const auto i = t.find("<NFe");
        const auto f = t.find("</NFe>");
        return i == std::string::npos || f == std::string::npos ? std::string()
                                                                : t.substr(i, f + 6 - i);
    }
    // Fills, signs and validates the note and gives the prepared record.
    TAutorizacaoNFSaida PrepararNota() {
        nfe_.Configuracoes().Arquivos().PathNFe = dir_.path() + QStringLiteral("/arquivos");
        sessao_->Preencher(Dados());
        const TResultadoEnvioNFSaida v = sessao_->AssinarEValidar();
        EXPECT_EQ(v.Estado, TEstadoEnvioNFSaida::eeConcluido) << v.Mensagem.toStdString();
        return sessao_->DocumentoAtual().Retorno;
    }

    std::shared_ptr<ISessaoEmissaoNFSaida> sessao_;
    int statusEnvio_ = 100, statusConsulta_ = 100;
    int statusLoteEvento_ = 128, statusCancelamento_ = 135;
    std::string digestResposta_, chaveEnviada_, digestEnviado_;
};

TEST_F(SessaoEmissaoTest, EnvioLevaODocumentoAssinadoEConfereOProtocolo) {
    const TAutorizacaoNFSaida preparado = PrepararNota();
    EXPECT_EQ(preparado.Status, 0);
    EXPECT_EQ(preparado.Chave.size(), 44);
    EXPECT_EQ(preparado.CodigoNumerico, 12345678);
    const TRespostaTransmissaoNFSaida r = sessao_->Enviar(QStringLiteral("7"));
    EXPECT_FALSE(r.Falhou) << r.Motivo.toStdString();
    const auto pedidos = srv_->Pedidos();
    ASSERT_EQ(pedidos.size(), 1u);
    // What left is the signed document as prepared, byte for byte.
    EXPECT_EQ(ElementoNFe(pedidos[0].body), ElementoNFe(preparado.XML.toStdString()));
    const TDocumentoFiscalNFSaida d = sessao_->DocumentoAtual();
    EXPECT_EQ(d.Retorno.Status, 100);
    EXPECT_EQ(d.Retorno.Chave, preparado.Chave);
    EXPECT_EQ(d.Retorno.Protocolo, QStringLiteral("135260000000001"));
    EXPECT_TRUE(d.Retorno.RecebidoEm.isValid());
    EXPECT_TRUE(d.ProtocoloCompativel);
    EXPECT_TRUE(d.Retorno.XML.contains(QStringLiteral("<nfeProc")));
    EXPECT_TRUE(Valida(d.Retorno.XML, "procNFe_v4.00.xsd", 400));
    // The archive holds the bytes the note will store.
    const QString emitente = nfe_.NotasFiscais().Items(0).NFe().Emit.CNPJCPF;
    const QString arquivo = dir_.path() + QStringLiteral("/arquivos/") + emitente +
                            QStringLiteral("/NFe/202603/") + d.Retorno.Chave +
                            QStringLiteral("-nfe.xml");
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo.toStdString();
    EXPECT_EQ(f.readAll(), d.Retorno.XML.toUtf8());
    f.close();
    // A later send of the note finds it there, for the signed-only XML the note stores.
    TNotaEnvioNFSaida dados = Dados();
    dados.Chave = d.Retorno.Chave;
    dados.DataEmissao = d.DataEmissao;
    EXPECT_EQ(sessao_->LocalizarXMLAutorizado(dados, preparado.XML, emitente),
              d.Retorno.XML.toUtf8());
    // An authorised stored XML needs no lookup; a key that cannot name a file gets none.
    EXPECT_TRUE(sessao_->LocalizarXMLAutorizado(dados, d.Retorno.XML, emitente).isEmpty());
    dados.Chave = QStringLiteral("../") + d.Retorno.Chave.mid(3);
    EXPECT_TRUE(sessao_->LocalizarXMLAutorizado(dados, preparado.XML, emitente).isEmpty());
}

TEST_F(SessaoEmissaoTest, ProtocoloDeOutroDigestNaoECompativel) {
    PrepararNota();
    digestResposta_ = "AAAAAAAAAAAAAAAAAAAAAAAAAAA=";
    sessao_->Enviar(QStringLiteral("7"));
    EXPECT_FALSE(sessao_->DocumentoAtual().ProtocoloCompativel);
}

TEST_F(SessaoEmissaoTest, RejeicaoVoltaComoFalhaComOStatusDoLote) {
    PrepararNota();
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
    sessao_->ValidarIdentidadeEAssinatura(d, preparado.XML);
    const TRespostaTransmissaoNFSaida r = sessao_->Reenviar(preparado.XML, QStringLiteral("7"));
    EXPECT_FALSE(r.Falhou) << r.Motivo.toStdString();
    const auto pedidos = srv_->Pedidos();
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(ElementoNFe(pedidos[0].body), ElementoNFe(preparado.XML.toStdString()));
    EXPECT_TRUE(pedidos[0].body.find("<idLote>7</idLote>") != std::string::npos);

    // A tampered stored XML is refused before it goes anywhere.
    QString alterado = preparado.XML;
    alterado.replace(QStringLiteral("VENDA DE MERCADORIA"), QStringLiteral("VENDA DE MERCADORIB"));
    try {
        sessao_->ValidarIdentidadeEAssinatura(d, alterado);
        ADD_FAILURE();
    } catch (const framework::EInvalidOpException& e) {
        EXPECT_TRUE(
            e.Mensagem().startsWith(QStringLiteral("A assinatura do XML gravado é "
                                                   "inválida.")));
    }
}

TEST_F(SessaoEmissaoTest, ConsultaTrazOProtocoloEMarcaOXMLSemProtocolo) {
    const TAutorizacaoNFSaida preparado = PrepararNota();
    chaveEnviada_ = preparado.Chave.toStdString();
    digestEnviado_ = nfe_.NotasFiscais().Items(0).NFe().signature.DigestValue.toStdString();
    TNotaEnvioNFSaida d = Dados();
    d.Chave = preparado.Chave;
    const TConsultaFiscalNFSaida c = sessao_->Consultar(d, preparado.XML);
    EXPECT_EQ(c.Situacao.Status, 100);
    EXPECT_FALSE(c.JaTinhaProtocolo);
    ASSERT_TRUE(c.TemDocumento);
    EXPECT_TRUE(c.Documento.ProtocoloCompativel);
    EXPECT_EQ(c.Documento.Retorno.Protocolo, QStringLiteral("135260000000001"));

    statusConsulta_ = 217;
    EXPECT_EQ(sessao_->ConsultarXMLCarregado(), 217);
}

TEST_F(SessaoEmissaoTest, XMLDeOutraNotaOuAmbienteERecusado) {
    const TAutorizacaoNFSaida preparado = PrepararNota();
    const QString recusa =
        QStringLiteral("O XML gravado não corresponde à nota ou ao ambiente atual.");
    const auto mensagem = [&](const TNotaEnvioNFSaida& d) {
        try {
            sessao_->Consultar(d, preparado.XML);
        } catch (const framework::EInvalidOpException& e) {
            return e.Mensagem();
        }
        return QString();
    };
    TNotaEnvioNFSaida d = Dados();
    d.Chave = preparado.Chave.left(43) + QLatin1Char('9');
    EXPECT_EQ(mensagem(d), recusa);
    d = Dados();
    d.Nota.Numero = 11;
    EXPECT_EQ(mensagem(d), recusa);
    nfe_.Configuracoes().WebServices().Ambiente = dfe::TFxTipoAmbiente::taProducao;
    EXPECT_EQ(mensagem(Dados()), recusa);
    EXPECT_TRUE(srv_->Pedidos().empty());
}

TEST_F(SessaoEmissaoTest, PreencherRecusaGLPNaoImplementadoENotaVazia) {
    sessao_ = CriarSessaoEmissaoNFSaida(nfe_, nullptr, [](const TIdentidadeNFSaida&) {});
    nfe_.NotasFiscais().Clear();
    try {
        sessao_->Preencher(Dados());
        ADD_FAILURE();
    } catch (const framework::EInvalidOpException& e) {
        EXPECT_EQ(e.Mensagem(),
                  QStringLiteral("Nenhuma nota eletrônica em aberto foi selecionada!"));
    }
    for (const auto& [classe, recusa] :
         {std::pair{"620001", false}, std::pair{"620006", false}, std::pair{"620002", true}}) {
        nfe_.NotasFiscais().Clear();
        dfe::nfe::NotaFiscal& n = nfe_.NotasFiscais().Add();
        dfe::nfe::testing::PreencherNFe(n.NFe());
        n.NFe().Det[0].Prod.comb.cProdANP = 210203001;
        n.NFe().Det[0].Imposto.IBSCBS.cClassTrib = QString::fromLatin1(classe);
        bool recusou = false;
        try {
            sessao_->Preencher(Dados());
        } catch (const framework::EInvalidOpException&) {
            recusou = true;
        }
        EXPECT_EQ(recusou, recusa) << classe;
    }
}

TEST_F(SessaoEmissaoTest, CancelamentoTransmitidoComOProtocoloDaNota) {
    const TAutorizacaoNFSaida preparado = PrepararNota();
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
    for (const int status : {135, 155, 573}) {
        statusCancelamento_ = status;
        TRespostaCancelamentoNFSaida r;
        TransmitirCancelamentoNFe(nfe_, s, emitente, agora, 31, r);
        EXPECT_TRUE(r.Mensagem.isEmpty()) << r.Mensagem.toStdString();
        EXPECT_EQ(r.Retorno.Evento.Status, status);
        EXPECT_EQ(r.Retorno.Protocolo, QStringLiteral("135260000000099"));
        EXPECT_EQ(r.Retorno.Evento.Lote, QStringLiteral("31"));
        EXPECT_EQ(r.Retorno.Evento.Justificativa, s.Justificativa);
        EXPECT_FALSE(r.XMLNota.isEmpty());
    }
    const auto pedidos = srv_->Pedidos();
    const std::string& ultimo = pedidos.back().body;
    EXPECT_NE(ultimo.find("<tpEvento>110111</tpEvento>"), std::string::npos);
    EXPECT_NE(ultimo.find("<nProt>135260000000001</nProt>"), std::string::npos);
    EXPECT_NE(ultimo.find("<chNFe>" + preparado.Chave.toStdString() + "</chNFe>"),
              std::string::npos);

    // A lot the authority refuses comes back as the text to show.
    statusLoteEvento_ = 215;
    TRespostaCancelamentoNFSaida r;
    TransmitirCancelamentoNFe(nfe_, s, emitente, agora, 32, r);
    EXPECT_TRUE(r.Mensagem.startsWith(
        QStringLiteral("Ocorreram erros ao tentar efetuar o cancelamento:\r\nLote: ")))
        << r.Mensagem.toStdString();
    EXPECT_TRUE(r.Mensagem.contains(QStringLiteral("Status: 215"))) << r.Mensagem.toStdString();
}

}  // namespace
}  // namespace invoicing
