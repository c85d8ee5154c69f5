// The synchronous sending against a local HTTPS SOAP fake that asks for the client certificate:
// the compressed document (gzip with its fixed header, Base64 on one line) decoded and
// validated against the official schemas, the answers of each model read into the protocol and
// the processed document (validated, its signature verified, saved), the rejections and the
// protocol of another key, the digest check, the size limit as sent and the environment check.

#include "transport/cte/library/core/cte_recepcao.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "dfe/base/core/dfe_exception.h"
#include "dfe/util/core/dfe_util.h"
#include "transport/cte/library/conversions/core/cte_exception.h"
#include "transport/cte/library/core/cte_webservices.h"
#include "transport/cte/library/core/testing/pedido_cte_teste.h"
#include "transport/testing/cte_exemplo.h"
#include "transport/testing/cte_soap_teste.h"
#include "transport/testing/mensagem_compactada_teste.h"

namespace transport::cte {
namespace {

using teste::kNsCTe;

// The CT-e receptions and those of the other models.
QString Params() {
    // The %1 marks are not filled in here; the text goes to Preparar with them still in place.
    // Each model has its own path, which lets a test tell from the request where a document went.
    return QString::fromLatin1(teste::kRecepcoesCTeSP) +
           QStringLiteral(
               "[CTeOS_SP_H]\nURL-QRCode=https://127.0.0.1/"
               "qrcode\nCTeRecepcaoOS_4.00=%1/os4\n"
               "[GTVe_SP_H]\nURL-QRCode=https://127.0.0.1/qrcode\nCTeRecepcaoGTVe_4.00=%1/"
               "gtve4\n[CTeSimp_SP_H]\nURL-QRCode=https://127.0.0.1/"
               "qrcode\nCTeRecepcaoSimp_4.00=%1/simp4\n");
}

// Kept on one line without spaces between elements, because a test looks for this exact text
// inside the processed document. Any change in how it is written must survive being copied there
// unaltered.
std::string Protocolo(const std::string& chave, int cStat, const std::string& digest,
                      const char* motivo, const char* nProt = "135260000012345") {
    return "<protCTe versao=\"4.00\"><infProt Id=\"CTe" + std::string(nProt) +
           "\"><tpAmb>2</tpAmb><verAplic>SP-CTe-2026</verAplic><chCTe>" + chave +
           "</chCTe><dhRecbto>2026-03-02T10:31:05-03:00</dhRecbto><nProt>" + nProt +
           "</nProt><digVal>" + digest + "</digVal><cStat>" + std::to_string(cStat) +
           "</cStat><xMotivo>" + motivo + "</xMotivo></infProt></protCTe>";
}

// One document's answer: retCTe, retCTeOS, retGTVe or retCTeSimp.
std::string Resposta(const char* raiz, int cStat, const char* motivo, const std::string& prot) {
    // The code and text given here are the reply's own, separate from those inside prot, so a test
    // can make the two disagree. An empty prot gives an answer without protocol. The namespace
    // stands only on the root and protCTe inherits it.
    return std::string("<") + raiz + " xmlns=\"" + kNsCTe +
           "\" versao=\"4.00\"><tpAmb>2</tpAmb><cUF>35</cUF><verAplic>SP-CTe-2026</verAplic>"
           "<cStat>" +
           std::to_string(cStat) + "</cStat><xMotivo>" + motivo + "</xMotivo>" + prot + "</" +
           raiz + ">";
}

// The namespace ends in x instead of a service name, so these tests depend on the name of the
// result element and not on its namespace.
std::string Resultado(const char* elemento, const std::string& conteudo) {
    return std::string("<") + elemento + " xmlns=\"" + kNsCTe + "/wsdl/x\">" + conteudo + "</" +
           elemento + ">";
}

class EnvioCTe : public teste::CTeSoapTeste {
protected:
    void SetUp() override {
        Preparar(Params());
        auto& a = cte_.Configuracoes().Arquivos();
        a.PathCTe = dir_.path() + "/cte";
        // With saving on, signing already writes the document to disk, so a test finds a file even
        // when the authorisation fails.
        a.Salvar = true;
    }
    // A signed document of the configured model, in the configured environment.
    Conhecimento& Documento(void (*preencher)(TCTe&) = teste::PreencherCTe) {
        // The reference points into the component's own list, so it must not be used after
        // Conhecimentos().Clear().
        Conhecimento& d = cte_.Conhecimentos().Add();
        preencher(d.CTe());
        // Everything that goes into the XML has to be set before Assinar, since the signature's
        // digest covers it. The environment must match the configured one or the sending is
        // refused.
        d.CTe().ide().tpAmb = cte_.Configuracoes().WebServices().Ambiente;
        d.CTe().Emit().CNPJ = "11222333000181";
        d.Assinar();
        return d;
    }
    std::string Chave(Conhecimento& d) const { return d.NumID().toStdString(); }
    // Has a value only once the document is signed. Answers must echo it, otherwise the digest
    // check rejects the protocol.
    std::string Digest(Conhecimento& d) const {
        return d.CTe().signature().DigestValue.toStdString();
    }
    static QString Elemento(Conhecimento& d, const char* nome) {
        // The qualification is needed because this overload hides the base class function of the
        // same name; without it the call would look only at this two-parameter version for a
        // Conhecimento.
        return CTeSoapTeste::Elemento(d.XMLAssinado().toStdString(), nome);
    }
};

// Follows one synchronous 4.00 sending from end to end: the request on the wire, the fields read
// from the answer, the processed document, the files, the status changes and the log.
TEST_F(EnvioCTe, AuthorisedCTeBecomesTheSavedProcessedDocument) {
    cte_.Configuracoes().Geral().Salvar = true;  // the request and the answer as files
    Conhecimento& d = Documento();
    const std::string ret =
        Resposta("retCTe", 100, "Autorizado o uso do CT-e",
                 Protocolo(Chave(d), 100, Digest(d), "Autorizado o uso do CT-e"));
    Rotas({{"/sinc4", {Resultado("cteRecepcaoResult", ret)}}});
    ASSERT_TRUE(cte_.WebServices().Envia(QStringLiteral("202603021030"), true));

    const auto pedidos = srv_->Pedidos();
    ASSERT_EQ(pedidos.size(), 1u);
    // The synchronous layout clears the header element, so the envelope must carry no SOAP header
    // at all.
    EXPECT_EQ(pedidos[0].body.find("Header"), std::string::npos);
    EXPECT_NE(pedidos[0].soapAction.find(kNsCTe + "/wsdl/CTeRecepcaoSincV4/cteRecepcao"),
              std::string::npos)
        << pedidos[0].soapAction;
    EXPECT_NE(pedidos[0].body.find("<cteDadosMsg xmlns=\"" + kNsCTe + "/wsdl/CTeRecepcaoSincV4\">"),
              std::string::npos);
    QString enviado;
    ASSERT_TRUE(Descompactado(pedidos[0].body, "cteDadosMsg", enviado));
    TCTeRecepcao& env = cte_.WebServices().Enviar();
    EXPECT_EQ(enviado, Elemento(d, "CTe"));  // the signed element alone, no declaration
    // MsgUnZip must be the very text that was compressed, so decoding the request has to give it
    // back character for character.
    EXPECT_EQ(enviado, env.MsgUnZip());
    EXPECT_TRUE(Valida(enviado, "cte_v4.00.xsd"));
    EXPECT_TRUE(Valida(QString::fromStdString(ret), "retCTe_v4.00.xsd"));

    EXPECT_EQ(env.cStat(), 100);
    EXPECT_EQ(env.xMotivo(), "Autorizado o uso do CT-e");
    EXPECT_EQ(env.Protocolo(), "135260000012345");
    // The expected value is a local time with the clock reading from the answer, 10:31:05, built
    // without its -03:00 offset.
    EXPECT_EQ(env.dhRecbto(), QDateTime(QDate(2026, 3, 2), QTime(10, 31, 5)));
    // A synchronous answer carries a protocol and no receipt, so nothing may be left here for a
    // later query.
    EXPECT_TRUE(env.Recibo().isEmpty());
    const dfe::TProcDFe& p = d.CTe().procCTe();
    EXPECT_EQ(p.cStat, "100");
    EXPECT_EQ(p.nProt, "135260000012345");
    EXPECT_EQ(p.verAplic, "SP-CTe-2026");
    EXPECT_TRUE(d.Confirmado());
    const QString proc = d.XMLOriginal();
    EXPECT_TRUE(proc.contains("<cteProc xmlns=\"" + QString::fromStdString(kNsCTe) +
                              "\" versao=\"4.00\"><CTe"))
        << proc.toStdString();
    // The protocol as the authority sent it.
    EXPECT_TRUE(proc.contains(
        QString::fromStdString(Protocolo(Chave(d), 100, Digest(d), "Autorizado o uso do CT-e"))));
    EXPECT_TRUE(Valida(proc, "procCTe_v4.00.xsd"));
    // Wrapping must not alter the signed element: a single changed character inside it would make
    // the digest differ and this check fail.
    EXPECT_TRUE(d.VerificarAssinatura()) << d.ErroValidacao.toStdString();
    // Exactly one file is expected: the processed document replaces the one written at signing,
    // under the same name, instead of being added beside it.
    EXPECT_EQ(Salvos(dir_.path() + "/cte"), QStringList{d.NumID() + "-cte.xml"});
    // Request and answer under the batch number; the answer as "pro-lot".
    EXPECT_TRUE(QFileInfo::exists(dir_.filePath("202603021030-env-lot.xml")));
    EXPECT_TRUE(QFileInfo::exists(dir_.filePath("202603021030-pro-lot.xml")));
    // The whole sequence is compared, so an extra or missing status change fails the test as well.
    EXPECT_EQ(estados_,
              (std::vector<TStatusFxCTe>{TStatusFxCTe::stCTeRecepcao, TStatusFxCTe::stCTeIdle}));
    // The fragment joins several log lines, so it also fixes their order, the space before each
    // line break and the translation of code 35 into SP.
    EXPECT_TRUE(
        log_.join("\n").contains("Status Código: 100 \r\nStatus Descrição: Autorizado o "
                                 "uso do CT-e \r\nUF: SP \r\ndhRecbto: 02/03/2026 10:31:05"))
        << log_.join("\n").toStdString();
}

TEST_F(EnvioCTe, AnswersThatAreNotAnAuthorisation) {
    Conhecimento& d = Documento();
    // Kept so that each case can start from the signed document; the authorised case replaces the
    // document's XML with the processed one.
    const QString assinado = d.XMLOriginal();
    // Generated rather than typed in, because the answer that carries it is also validated against
    // the schema.
    const std::string outraChave =
        dfe::util::GerarChaveAcesso(35, QStringLiteral("11222333000181"), 1, -1, 57, 87654321, 1,
                                    99, QDate(2026, 3, 2))
            .toStdString();
    struct Caso {
        const char* nome;
        std::string resposta;
        // Tells whether Envia returns true, which is not the same as the document being
        // authorised: the last case succeeds although its protocol belongs to another key and the
        // document gets nothing.
        bool ok;
        const char* cStatDoc;  // procCTe.cStat afterwards
        bool processado;
    };
    // In the rejected case the reply says 104 and the protocol 204, which shows that the outcome
    // of a CT-e depends on the protocol's code and not on the reply's.
    const Caso casos[] = {
        {"authorised late",
         Resposta("retCTe", 150, "Autorizado fora de prazo",
                  Protocolo(Chave(d), 150, Digest(d), "Autorizado fora de prazo")),
         true, "150", true},
        {"rejected",
         Resposta("retCTe", 104, "Lote processado",
                  Protocolo(Chave(d), 204, Digest(d), "Rejeicao: Duplicidade de CT-e")),
         false, "", false},
        {"rejected without protocol", Resposta("retCTe", 225, "Rejeicao: Falha no Schema", ""),
         false, "", false},
        {"another key",
         Resposta("retCTe", 100, "Autorizado",
                  Protocolo(outraChave, 100, Digest(d), "Autorizado o uso do CT-e")),
         true, "", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // XML and protocol code are both reset, otherwise the success of the first case would
        // still be visible in the ones after it.
        d.SetXMLOriginal(assinado);
        d.CTe().procCTe().cStat.clear();
        Rotas({{"/sinc4", {Resultado("cteRecepcaoResult", c.resposta)}}});
        TCTeRecepcao& env = cte_.WebServices().Enviar();
        if (c.ok) {
            EXPECT_TRUE(cte_.WebServices().Envia(QStringLiteral("1"), true));
        } else {
            try {
                cte_.WebServices().Envia(QStringLiteral("1"), true);
                ADD_FAILURE() << "no error";
            } catch (const dfe::EFxDFeException& e) {
                // The exception and Msg must agree, so a caller may show either of them.
                EXPECT_EQ(e.Mensagem(), env.Msg());
            }
        }
        // After a rejection the code stays empty: the protocol's data are not given to the
        // document, and its XML remains the signed one.
        EXPECT_EQ(d.CTe().procCTe().cStat, c.cStatDoc);
        EXPECT_EQ(d.XMLOriginal().contains("<cteProc"), c.processado);
        EXPECT_TRUE(Valida(QString::fromStdString(c.resposta), "retCTe_v4.00.xsd"));
    }
    // The rejection's text is the protocol's.
    Rotas({{"/sinc4", {Resultado("cteRecepcaoResult", casos[1].resposta)}}});
    EXPECT_THROW(cte_.WebServices().Envia(QStringLiteral("1"), true), dfe::EFxDFeException);
    EXPECT_EQ(cte_.WebServices().Enviar().cStat(), 204);
    EXPECT_EQ(cte_.WebServices().Enviar().Msg(), "Rejeicao: Duplicidade de CT-e");
    // The log accumulates over the test. This rejection was logged once in the loop and once by
    // the repeated sending just above, which makes two.
    EXPECT_EQ(log_.filter("ERRO: Rejeicao: Duplicidade de CT-e").size(), 2);
}

TEST_F(EnvioCTe, DigestOfAnotherDocumentIsRefused) {
    Conhecimento& d = Documento();
    const QString assinado = d.XMLOriginal();
    QString outro = QString::fromStdString(Digest(d));
    // Base64 is case-sensitive: a digest differing only in case is another digest.
    for (QChar& ch : outro)
        if (ch.isLetter()) {
            ch = ch.isUpper() ? ch.toLower() : ch.toUpper();
            break;
        }
    Rotas({{"/sinc4",
            {Resultado("cteRecepcaoResult",
                       Resposta("retCTe", 100, "Autorizado",
                                Protocolo(Chave(d), 100, outro.toStdString(), "Autorizado")))}}});
    try {
        cte_.WebServices().Envia(QStringLiteral("1"), true);
        ADD_FAILURE() << "no error";
    } catch (const EFxCTeException& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  "DigestValue do documento " + d.NumID() + " não confere.");
    }
    // The check has to come before the processed document is built: after the refusal neither the
    // XML in memory nor the file may contain the wrapper.
    EXPECT_EQ(d.XMLOriginal(), assinado);
    QFile salvo(d.CalcularNomeArquivoCompleto());
    ASSERT_TRUE(salvo.open(QIODevice::ReadOnly));  // saved when signed, as signed
    EXPECT_FALSE(salvo.readAll().contains("<cteProc"));
}

// Runs the same exchange for the three models that are sent one at a time, with the service,
// result element, root, wrapper and schemas of each taken from the table.
TEST_F(EnvioCTe, EachModelGoesToItsServiceAndGetsItsProcessedDocument) {
    struct Modelo {
        TModeloCTe modelo;
        void (*preencher)(TCTe&);
        const char* caminho;
        const char* acao;
        const char* resultado;
        const char* raizResposta;
        const char* elemento;
        const char* esquema;
        const char* esquemaResposta;
        const char* processado;
        const char* esquemaProc;
    };
    const Modelo modelos[] = {
        {TModeloCTe::moCTeOS, teste::PreencherCTeOS, "/ws/os4", "CTeRecepcaoOSV4/cteRecepcaoOS",
         "cteRecepcaoOSResult", "retCTeOS", "CTeOS", "cteOS_v4.00.xsd", "retCTeOS_v4.00.xsd",
         "cteOSProc", "procCTeOS_v4.00.xsd"},
        {TModeloCTe::moGTVe, teste::PreencherGTVe, "/ws/gtve4", "CTeRecepcaoGTVeV4/cteRecepcaoGTVe",
         "CTeRecepcaoGTVeResult", "retGTVe", "GTVe", "GTVe_v4.00.xsd", "retGTVe_v4.00.xsd",
         "GTVeProc", "procGTVe_v4.00.xsd"},
        {TModeloCTe::moCTeSimp, teste::PreencherCTeSimp, "/ws/simp4",
         "CTeRecepcaoSimpV4/cteRecepcaoSimp", "cteRecepcaoSimpResult", "retCTeSimp", "CTeSimp",
         "cteSimp_v4.00.xsd", "retCTeSimp_v4.00.xsd", "cteSimpProc", "procCTeSimp_v4.00.xsd"},
    };
    for (const Modelo& m : modelos) {
        SCOPED_TRACE(m.elemento);
        cte_.Conhecimentos().Clear();
        // Comes before the document is created, because Documento signs for whichever model is
        // configured at that moment.
        cte_.Configuracoes().Geral().SetModeloDF(m.modelo);
        Conhecimento& d = Documento(m.preencher);
        // Taken before sending, while the document still holds the bare signed XML; success
        // replaces it with the processed document.
        const QString elemento = Elemento(d, m.elemento);
        const std::string ret = Resposta(m.raizResposta, 100, "Autorizado",
                                         Protocolo(Chave(d), 100, Digest(d), "Autorizado o uso"));
        // Routes are given without the leading /ws, which is three characters long: /ws/os4
        // becomes /os4.
        const std::string rota = std::string(m.caminho).substr(3);
        Rotas({{rota, {Resultado(m.resultado, ret)}}});
        // The server keeps requests from earlier rounds, so the test compares with the count
        // before this sending.
        const size_t antes = srv_->Pedidos().size();
        // Passing false for the other two models shows that the synchronous flag does not matter
        // to them: the answer is still read as one document's protocol.
        if (m.modelo == TModeloCTe::moCTeOS)
            ASSERT_TRUE(cte_.WebServices().EnviaOS(QStringLiteral("77")));
        else
            ASSERT_TRUE(cte_.WebServices().Envia(QStringLiteral("77"), false));
        const auto pedidos = srv_->Pedidos();
        ASSERT_EQ(pedidos.size(), antes + 1);
        EXPECT_EQ(pedidos.back().path, m.caminho);
        EXPECT_NE(pedidos.back().soapAction.find(kNsCTe + "/wsdl/" + m.acao), std::string::npos)
            << pedidos.back().soapAction;
        EXPECT_EQ(pedidos.back().body.find("Header"), std::string::npos);
        QString enviado;
        ASSERT_TRUE(Descompactado(pedidos.back().body, "cteDadosMsg", enviado));
        EXPECT_EQ(enviado, elemento);
        EXPECT_TRUE(Valida(enviado, m.esquema));
        EXPECT_TRUE(Valida(QString::fromStdString(ret), m.esquemaResposta));
        EXPECT_EQ(cte_.WebServices().Enviar().Protocolo(), "135260000012345");
        const QString proc = d.XMLOriginal();
        EXPECT_TRUE(proc.contains(QStringLiteral("<") + m.processado + " xmlns"))
            << proc.toStdString();
        EXPECT_TRUE(Valida(proc, m.esquemaProc));
        EXPECT_TRUE(d.VerificarAssinatura()) << d.ErroValidacao.toStdString();
    }
}

// Tests the limit at its exact edge with a plain message, then shows that a compressed message is
// measured after compression.
TEST_F(EnvioCTe, TheLimitCountsTheMessageAsSent) {
    // 3.00 batch without documents: the message is enviCTe with idLote alone.
    cte_.Configuracoes().Geral().SetVersaoDF(TVersaoCTe::ve300);
    cte_.Configuracoes().Geral().Salvar = false;
    const std::string nRec = "351000000012345";
    Rotas({{"/lote3",
            {Resultado("cteRecepcaoLoteResult",
                       "<retEnviCte xmlns=\"" + kNsCTe +
                           "\" versao=\"3.00\"><tpAmb>2</tpAmb><cUF>35</cUF><verAplic>"
                           "SP</verAplic><cStat>103</cStat><xMotivo>Lote recebido"
                           "</xMotivo><infRec><nRec>" +
                           nRec +
                           "</nRec><dhRecbto>2026-03-02T10:31:05-03:00</dhRecbto>"
                           "<tMed>1</tMed></infRec></retEnviCte>")}}});
    TCTeRecepcao& env = cte_.WebServices().Enviar();
    const QString vazio = QStringLiteral("<enviCTe xmlns=\"") + QString::fromStdString(kNsCTe) +
                          "\" versao=\"3.00\"><idLote></idLote></enviCTe>";
    // Everything except the batch number has a fixed length, so a number of total - fixo digits
    // gives a message of exactly the wanted size. All of it is ASCII, so characters and bytes are
    // the same count.
    const qsizetype fixo = vazio.size();
    for (const qsizetype total : {qsizetype(512000), qsizetype(512001)}) {
        SCOPED_TRACE(total);
        const size_t antes = srv_->Pedidos().size();
        env.SetLote(QString(total - fixo, QLatin1Char('9')));
        // Takes effect because 3.00 is configured; with 4.00 the service would switch it back on
        // when it starts.
        env.Sincrono = false;
        if (total == 512000) {
            ASSERT_TRUE(env.Executar()) << env.Msg().toStdString();
            // 512000 is the largest size accepted, as the comparison is strictly greater than the
            // limit. The next round is one byte longer and must fail.
            EXPECT_EQ(env.DadosMsg().size(), 512000);
            EXPECT_EQ(env.Recibo(), QString::fromStdString(nRec));
            EXPECT_EQ(srv_->Pedidos().size(), antes + 1);
        } else {
            try {
                env.Executar();
                ADD_FAILURE() << "no error";
            } catch (const dfe::EFxDFeException& e) {
                EXPECT_EQ(
                    e.Mensagem(),
                    "Tamanho do XML de Dados superior a 500 Kbytes. Tamanho atual: 500 Kbytes");
            }
            // The size is checked while the message is being built, so a refused one never reaches
            // the server.
            EXPECT_EQ(srv_->Pedidos().size(), antes);
        }
    }
    // Compressed, the Base64 text is what counts: a document far above the limit as plain text
    // goes out.
    cte_.Configuracoes().Geral().SetVersaoDF(TVersaoCTe::ve400);
    Conhecimento& d = cte_.Conhecimentos().Add();
    teste::PreencherCTe(d.CTe());
    d.CTe().ide().tpAmb = dfe::TFxTipoAmbiente::taHomologacao;
    // One repeated letter compresses to a small fraction of its length, which puts the plain text
    // above the limit and the sent text below it. It is set before signing so that the digest
    // covers it.
    d.CTe().Compl().xObs = QString(600000, QLatin1Char('A'));
    d.Assinar();
    Rotas({{"/sinc4",
            {Resultado("cteRecepcaoResult",
                       Resposta("retCTe", 100, "Autorizado",
                                Protocolo(Chave(d), 100, Digest(d), "Autorizado")))}}});
    EXPECT_TRUE(cte_.WebServices().Envia(QStringLiteral("1"), true));
    EXPECT_GT(env.MsgUnZip().size(), 600000);
    EXPECT_LT(env.DadosMsg().size(), 512000);
}

TEST_F(EnvioCTe, DocumentOfAnotherEnvironmentIsRefusedBeforeSending) {
    Conhecimento& d = Documento();
    // Changed after signing on purpose: the check reads the loaded object's field and not the
    // signed XML, and it stops the call before the signature could matter.
    d.CTe().ide().tpAmb = dfe::TFxTipoAmbiente::taProducao;
    Rotas({{"/sinc4", {Resultado("cteRecepcaoResult", Resposta("retCTe", 100, "x", ""))}}});
    try {
        cte_.WebServices().Envia(QStringLiteral("1"), true);
        ADD_FAILURE() << "no error";
    } catch (const EFxCTeException& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  "Ambiente do XML (tpAmb) é diferente do configurado no Componente "
                  "(Configuracoes.WebServices.Ambiente)");
    }
    // The exception must come before any connection is used, so a document of one environment
    // cannot reach the other's server.
    EXPECT_TRUE(srv_->Pedidos().empty());
    // The status has to return to idle even though the call ended in an exception.
    EXPECT_EQ(cte_.Status(), TStatusFxCTe::stCTeIdle);
}

TEST_F(EnvioCTe, FailuresOfTheExchangeAreNeverSuccess) {
    Conhecimento& d = Documento();
    // A fully valid authorisation, reused below so that the failures can only come from the HTTP
    // status or the certificate and not from the content.
    const std::string bom = Resultado(
        "cteRecepcaoResult",
        Resposta("retCTe", 100, "Autorizado", Protocolo(Chave(d), 100, Digest(d), "Autorizado")));
    auto envia = [this] { return cte_.WebServices().Envia(QStringLiteral("1"), true); };
    // The inner element is never closed, so the reply is not well-formed XML.
    srv_->ResponderEnvelope("<cteRecepcaoResult><retCTe></cteRecepcaoResult>");
    EXPECT_THROW(envia(), dfe::EFxDFeException);
    // Well-formed, but it has none of the result elements the service looks for, so there is no
    // content to read.
    srv_->ResponderEnvelope("<outro/>");
    EXPECT_THROW(envia(), dfe::EFxDFeException);
    // The body would authorise the document, yet an HTTP error status must win over it.
    srv_->ResponderEnvelope(bom, 500);
    EXPECT_THROW(envia(), dfe::EFxDFeException);
    srv_->ResponderEnvelope("");
    EXPECT_THROW(envia(), dfe::EFxDFeException);
    // A server the configured CA bundle does not vouch for is never talked to.
    Http().ArquivoCA = teste::PkiSoapTransporte().clientes.CaFile();
    srv_->ResponderEnvelope(bom);
    EXPECT_THROW(envia(), dfe::EFxDFeException);
    // The right bundle has to be back before the next step, or the handshake would fail first and
    // the timeout would never be reached.
    Http().ArquivoCA = teste::PkiSoapTransporte().servidor.CaFile();
    // The handler waits at the gate without answering, which leaves the client's own time limit to
    // end the call.
    srv_->Responder([this](const httplib::Request&, httplib::Response&) { srv_->gate().Wait(); });
    cte_.SSL().TimeOut = 300;
    // A timeout has its own exception type, so callers can tell it from a refusal: the authority
    // may have received the document even though no answer came.
    EXPECT_THROW(envia(), dfe::EFxDFeExceptionTimeOut);
    // After all these failures the document must not count as authorised, although two of the
    // replies contained a good protocol for it.
    EXPECT_FALSE(d.Confirmado());
    EXPECT_EQ(cte_.Status(), TStatusFxCTe::stCTeIdle);
}

}  // namespace
}  // namespace transport::cte
