// The 3.00 batch with its receipt poll, the single receipt query and the component's sending
// and query operations, against a local HTTPS SOAP fake that asks for the client certificate:
// the batch and receipt messages (no schema in the packages: compared whole), the 3.00 header,
// the waits asked of the component (recorded, never slept), the protocols given to their
// documents, and the checks that stop before anything is signed or sent.

#include "transport/cte/library/core/cte_recepcao.h"

#include <QFile>
#include <QFileInfo>

#include "dfe/base/core/dfe_exception.h"
#include "dfe/util/core/dfe_util.h"
#include "transport/cte/library/core/cte_consulta.h"
#include "transport/cte/library/core/cte_webservices.h"
#include "transport/cte/library/core/testing/pedido_cte_teste.h"
#include "transport/testing/cte_exemplo.h"
#include "transport/testing/cte_soap_teste.h"

namespace transport::cte {
namespace {

using teste::kNsCTe;

// The receptions and the 4.00 protocol query.
QString Params() {
    // The %1 stays in the text handed to Preparar. The last part of the address, sit4, is the path
    // under which the Consultar test scripts its answer.
    return QString::fromLatin1(teste::kRecepcoesCTeSP) +
           QStringLiteral("CTeConsultaProtocolo_4.00=%1/sit4\n");
}

// Both the batch answer and the receipt answers carry this number, so the polls' nRec and the
// saved file's name can be compared with it.
const std::string kRecibo = "351000000012345";

// The namespace ends in the same /wsdl/x for each service, so an answer has to be found without
// relying on the real service's namespace. The content goes in unescaped and must already be
// well-formed XML.
std::string Resultado(const char* elemento, const std::string& conteudo) {
    return std::string("<") + elemento + " xmlns=\"" + kNsCTe + "/wsdl/x\">" + conteudo + "</" +
           elemento + ">";
}

// The receipt number is present whatever the cStat, even for a refusal such as 215. The retry test
// can therefore show that the status decides whether to poll, not the presence of a receipt.
std::string Lote(int cStat, const char* motivo) {
    return Resultado("cteRecepcaoLoteResult",
                     "<retEnviCte xmlns=\"" + kNsCTe +
                         "\" versao=\"3.00\"><tpAmb>2</tpAmb><cUF>35</cUF><verAplic>SP-3"
                         "</verAplic><cStat>" +
                         std::to_string(cStat) + "</cStat><xMotivo>" + motivo +
                         "</xMotivo><infRec><nRec>" + kRecibo +
                         "</nRec><dhRecbto>2026-03-02T10:31:05-03:00</dhRecbto><tMed>3</tMed>"
                         "</infRec></retEnviCte>");
}

// The element declares no namespace of its own and takes that of the answer around it. The text
// must stay stable, because a test looks for the very same string inside the document's final XML.
std::string Prot(const std::string& chave, int cStat, const std::string& digest, const char* motivo,
                 const char* nProt, const char* versao = "3.00") {
    return "<protCTe versao=\"" + std::string(versao) + "\"><infProt Id=\"CTe" +
           std::string(nProt) + "\"><tpAmb>2</tpAmb><verAplic>SP-3</verAplic><chCTe>" + chave +
           "</chCTe><dhRecbto>2026-03-02T10:32:00-03:00</dhRecbto><nProt>" + nProt +
           "</nProt><digVal>" + digest + "</digVal><cStat>" + std::to_string(cStat) +
           "</cStat><xMotivo>" + motivo + "</xMotivo></infProt></protCTe>";
}

// The authorisation of one document as the synchronous reception of 4.00 answers it.
std::string Autorizacao400(const std::string& prot) {
    // The outer status is fixed at 100; the status of the document itself is the one inside prot.
    return Resultado("cteRecepcaoResult",
                     "<retCTe xmlns=\"" + kNsCTe +
                         "\" versao=\"4.00\"><tpAmb>2</tpAmb><cUF>35</cUF><verAplic>SP</verAplic>"
                         "<cStat>100</cStat><xMotivo>Autorizado</xMotivo>" +
                         prot + "</retCTe>");
}

// prots holds zero or more protCTe elements joined together. Their order matters to the batch
// test, where the poll reports the status, number and key of the first one.
std::string Recibo(int cStat, const char* motivo, const std::string& prots = "") {
    return Resultado("cteRetRecepcaoResult",
                     "<retConsReciCTe xmlns=\"" + kNsCTe +
                         "\" versao=\"3.00\"><tpAmb>2</tpAmb><verAplic>SP-3</verAplic><nRec>" +
                         kRecibo + "</nRec><cStat>" + std::to_string(cStat) + "</cStat><xMotivo>" +
                         motivo + "</xMotivo><cUF>35</cUF>" + prots + "</retConsReciCTe>");
}

// Records what the component asks it to print.
class DACTEGravador : public TFxCTeDACTEClass {
public:
    // Counts only calls that bring a document; a null one leaves it as it was.
    int impressos = 0;
    void ImprimirDACTe(TCTe* c) override {
        if (c)
            ++impressos;
    }
};

// Starts each test at layout 3.00. Tests for 4.00 change the version themselves, through
// Documento400 or directly in the settings.
class LoteCTe : public teste::CTeSoapTeste {
protected:
    void SetUp() override {
        Preparar(Params());
        auto& c = cte_.Configuracoes();
        c.Geral().SetVersaoDF(TVersaoCTe::ve300);
        c.Arquivos().PathCTe = dir_.path() + "/cte";
        c.Arquivos().Salvar = true;
        // This value differs from the retry interval and from its floor, so the recorded waits
        // show which setting each came from.
        c.WebServices().AguardarConsultaRet = 2500;
        c.WebServices().SetIntervaloTentativas(200);  // below the floor of 1000
        c.WebServices().SetTentativas(3);
    }
    // A signed 3.00 document of the configured environment.
    Conhecimento& Documento(int nCT) {
        // Number, environment and version are set before Assinar because the signature covers
        // them. Tests keep the returned reference while adding more documents, so Add must not
        // move the earlier ones.
        Conhecimento& d = cte_.Conhecimentos().Add();
        teste::PreencherCTe(d.CTe());
        d.CTe().ide().nCT = nCT;
        d.CTe().ide().tpAmb = cte_.Configuracoes().WebServices().Ambiente;
        d.CTe().infCTe().versao = 3.0;
        d.Assinar();
        return d;
    }
    // A document of layout 4.00 in homologation, the settings at 4.00; not signed yet.
    Conhecimento& Documento400() {
        // The version belongs to the component's settings, so the change also reaches documents
        // added earlier. The caller either signs the document or leaves that to Enviar.
        cte_.Configuracoes().Geral().SetVersaoDF(TVersaoCTe::ve400);
        Conhecimento& d = cte_.Conhecimentos().Add();
        teste::PreencherCTe(d.CTe());
        d.CTe().ide().tpAmb = dfe::TFxTipoAmbiente::taHomologacao;
        return d;
    }
    // Tests call this after Assinar or GerarXML has run, since generating the XML is what makes
    // the key known.
    static std::string Chave(Conhecimento& d) { return d.NumID().toStdString(); }
    // Empty until the document is signed, which other tests use as proof that nothing was signed.
    static std::string Digest(Conhecimento& d) {
        return d.CTe().signature().DigestValue.toStdString();
    }
};

// The fake gives a path's answers in order: one 103 for the batch, then 105, 105 and 104 for the
// receipt, hence four requests. One document is authorised and the other rejected, so both
// outcomes are seen in one poll.
TEST_F(LoteCTe, BatchIsPolledUntilProcessedAndTheProtocolsFindTheirDocuments) {
    Conhecimento& a = Documento(41);
    Conhecimento& b = Documento(42);
    Rotas({{"/lote3", {Lote(103, "Lote recebido com sucesso")}},
           {"/rec3",
            {Recibo(105, "Lote em processamento"), Recibo(105, "Lote em processamento"),
             Recibo(104, "Lote processado",
                    Prot(Chave(a), 100, Digest(a), "Autorizado o uso do CT-e", "135260000000041") +
                        Prot(Chave(b), 204, Digest(b), "Rejeicao: Duplicidade de CT-e",
                             "135260000000042"))}}});
    // The false asks for the batch instead of the synchronous sending. The result is true although
    // document 42 comes back rejected.
    ASSERT_TRUE(cte_.WebServices().Envia(QStringLiteral("4321"), false));

    const auto pedidos = srv_->Pedidos();
    ASSERT_EQ(pedidos.size(), 4u);
    teste::ConferirPedido300(pedidos[0], "/ws/lote3", "CteRecepcao", "cteRecepcaoLote");
    // The batch: idLote, then each signed document as signed.
    EXPECT_EQ(Elemento(pedidos[0].body, "enviCTe"),
              "<enviCTe xmlns=\"" + QString::fromStdString(kNsCTe) +
                  "\" versao=\"3.00\"><idLote>4321</idLote>" +
                  Elemento(a.XMLAssinado().toStdString(), "CTe") +
                  Elemento(b.XMLAssinado().toStdString(), "CTe") + "</enviCTe>");
    // Request 0 is the batch; the three after it must be identical queries for the same receipt.
    for (size_t i = 1; i < pedidos.size(); ++i) {
        EXPECT_EQ(pedidos[i].path, "/ws/rec3");
        EXPECT_NE(pedidos[i].soapAction.find(kNsCTe + "/wsdl/CteRetRecepcao/cteRetRecepcao"),
                  std::string::npos);
        EXPECT_EQ(Elemento(pedidos[i].body, "consReciCTe"),
                  "<consReciCTe xmlns=\"" + QString::fromStdString(kNsCTe) +
                      "\" versao=\"3.00\"><tpAmb>2</tpAmb><nRec>" +
                      QString::fromStdString(kRecibo) + "</nRec></consReciCTe>");
    }
    // The first wait is the configured one, the retries at least a second apart.
    EXPECT_EQ(esperas_, (std::vector<unsigned>{2500, 1000, 1000}));

    // The batch object keeps its own answer after the poll, so 103 and the receipt can still be
    // read beside the poll's result.
    TCTeRecepcao& env = cte_.WebServices().Enviar();
    EXPECT_EQ(env.cStat(), 103);
    EXPECT_EQ(env.Recibo(), QString::fromStdString(kRecibo));
    EXPECT_EQ(env.TMed(), 3);
    TCTeRetRecepcao& ret = cte_.WebServices().Retorno();
    EXPECT_EQ(ret.cStat(), 100);  // the first protocol's
    EXPECT_EQ(ret.Protocolo, "135260000000041");
    EXPECT_EQ(ret.ChaveCTe, QString::fromStdString(Chave(a)));
    // Only unconfirmed documents are listed, each as number->status-reason with a line end, so 41
    // does not appear.
    EXPECT_EQ(ret.Msg(),
              "Conhecimento(s) não confirmados:\r\n42->204-Rejeicao: Duplicidade de CT-e\r\n");

    EXPECT_TRUE(a.Confirmado());
    EXPECT_TRUE(a.XMLOriginal().contains("<cteProc"));
    EXPECT_TRUE(a.XMLOriginal().contains(QString::fromStdString(
        Prot(Chave(a), 100, Digest(a), "Autorizado o uso do CT-e", "135260000000041"))));
    // Wrapping the document in cteProc must leave the signed part untouched, or the signature
    // would no longer verify.
    EXPECT_TRUE(a.VerificarAssinatura()) << a.ErroValidacao.toStdString();
    // A file that cannot be opened gives an empty text, which makes the comparison for document a
    // fail.
    auto salvo = [](Conhecimento& d) {
        QFile f(d.CalcularNomeArquivoCompleto());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };
    EXPECT_EQ(salvo(a), a.XMLOriginal());
    EXPECT_EQ(b.cStat(), 204);
    EXPECT_FALSE(b.XMLOriginal().contains("<cteProc"));
    EXPECT_FALSE(salvo(b).contains("<cteProc"));  // saved when signed only
    // The status stays on the poll for the whole loop.
    EXPECT_EQ(estados_,
              (std::vector<TStatusFxCTe>{TStatusFxCTe::stCTeRecepcao, TStatusFxCTe::stCTeIdle,
                                         TStatusFxCTe::stCTeRetRecepcao, TStatusFxCTe::stCTeIdle}));
    // Request and answers under the batch and the receipt.
    EXPECT_TRUE(QFileInfo::exists(dir_.filePath("4321-env-lot.xml")));
    EXPECT_TRUE(QFileInfo::exists(dir_.filePath("4321-rec.xml")));
    EXPECT_TRUE(QFileInfo::exists(dir_.filePath(QString::fromStdString(kRecibo) + "-pro-rec.xml")));

    // A new send takes the previous poll's protocols back out of the documents.
    cte_.WebServices().Retorno().Clear();
    // It was 204 above; clearing keeps an old rejection from being taken for the result of the
    // next send.
    EXPECT_EQ(b.cStat(), 0);
    EXPECT_TRUE(b.CTe().procCTe().nProt.isEmpty());
}

// The single 105 scripted for the receipt has to serve four polls, so the fake goes on repeating a
// path's last answer.
TEST_F(LoteCTe, APollThatNeverEndsStopsAfterTheRetries) {
    Documento(41);
    Rotas({{"/lote3", {Lote(103, "Lote recebido com sucesso")}},
           {"/rec3", {Recibo(105, "Lote em processamento")}}});
    try {
        cte_.WebServices().Envia(QStringLiteral("1"), false);
        // Without this the test would pass when no exception is thrown.
        ADD_FAILURE() << "no error";
    } catch (const dfe::EFxDFeException& e) {
        EXPECT_EQ(e.Mensagem(), "Lote em processamento");
    }
    // Tentativas + 1 queries.
    EXPECT_EQ(srv_->Pedidos().size(), 1u + 4u);
    // There is one wait before each query: 2500 before the first, then the interval of 200 raised
    // to 1000 before each of the three retries.
    EXPECT_EQ(esperas_, (std::vector<unsigned>{2500, 1000, 1000, 1000}));
    // The status must return to idle even when the poll ends in an exception.
    EXPECT_EQ(cte_.Status(), TStatusFxCTe::stCTeIdle);

    // A batch refused at once is never polled.
    Rotas({{"/lote3", {Lote(215, "Rejeicao: Falha no schema XML")}}});
    EXPECT_THROW(cte_.WebServices().Envia(QStringLiteral("1"), false), dfe::EFxDFeException);
    // Setting new routes keeps the record of requests: five from the first send plus this one
    // batch.
    EXPECT_EQ(srv_->Pedidos().size(), 6u);
}

// The layout wins over the argument: false is passed, yet Sincrono reads true. The answer already
// brings the protocol, so there is no receipt to poll and no wait.
TEST_F(LoteCTe, Layout400SendsSynchronouslyEvenWhenABatchIsAsked) {
    Conhecimento& d = Documento400();
    d.Assinar();
    Rotas({{"/sinc4",
            {Autorizacao400(Prot(Chave(d), 100, Digest(d), "Autorizado", "135260000000001"))}}});
    ASSERT_TRUE(cte_.WebServices().Envia(QStringLiteral("9"), false));
    EXPECT_TRUE(cte_.WebServices().Enviar().Sincrono);
    ASSERT_EQ(srv_->Pedidos().size(), 1u);
    EXPECT_EQ(srv_->Pedidos()[0].path, "/ws/sinc4");
    EXPECT_TRUE(esperas_.empty());
    EXPECT_TRUE(d.Confirmado());
}

// The protocol carries the loaded document's own key and digest, so it would fit if it were
// applied. The query must only expose it through CTeRetorno.
TEST_F(LoteCTe, ReceiptQueryLeavesTheDocumentsAlone) {
    Conhecimento& a = Documento(41);
    Rotas({{"/rec3",
            {Recibo(104, "Lote processado",
                    Prot(Chave(a), 100, Digest(a), "Autorizado", "135260000000041"))}}});
    TCTeRecibo& r = cte_.WebServices().Recibo();
    r.SetRecibo(QString::fromStdString(kRecibo));
    ASSERT_TRUE(r.Executar()) << r.Msg().toStdString();
    // This is the batch's own status, where the poll after a send reports the first protocol's
    // 100.
    EXPECT_EQ(r.cStat(), 104);
    ASSERT_EQ(r.CTeRetorno().ProtDFe.Count(), 1);
    EXPECT_EQ(r.CTeRetorno().ProtDFe.Items(0).nProt, "135260000000041");
    EXPECT_FALSE(a.Confirmado());
    EXPECT_FALSE(a.XMLOriginal().contains("<cteProc"));
    EXPECT_TRUE(esperas_.empty());
    Rotas({{"/rec3", {Recibo(105, "Lote em processamento")}}});
    // A batch still in process makes this query return false instead of throwing.
    EXPECT_FALSE(r.Executar());
}

// ---- the component's operations ----

TEST_F(LoteCTe, EnviarChecksTheCountBeforeSigning) {
    // One document is signed and the other is not, so the test can see both that an existing
    // signature is left alone and that no new one is made.
    Conhecimento& a = Documento(1);
    Conhecimento& b = cte_.Conhecimentos().Add();
    teste::PreencherCTe(b.CTe());
    const QString antes = a.XMLOriginal();
    try {
        cte_.Enviar(QStringLiteral("1"), false, true);
        ADD_FAILURE() << "no error";
    } catch (const dfe::EFxDFeException& e) {
        EXPECT_EQ(e.Mensagem(),
                  "ERRO: Conjunto de CT-e transmitidos (máximo de 1 CT-e) excedido. "
                  "Quantidade atual: 2");
    }
    EXPECT_EQ(a.XMLOriginal(), antes);
    EXPECT_TRUE(b.CTe().signature().DigestValue.isEmpty());

    // Handled by the log handler, the checks still stop.
    tratarErros_ = true;
    // Once the handler marks the error as handled, Enviar returns false instead of throwing, still
    // without signing.
    EXPECT_FALSE(cte_.Enviar(QStringLiteral("1"), false, true));
    EXPECT_TRUE(b.CTe().signature().DigestValue.isEmpty());
    cte_.Conhecimentos().Clear();
    EXPECT_FALSE(cte_.Enviar(QStringLiteral("1"), false, false));
    // The second ERRO: belongs to the message itself, as in the count message above; the first is
    // the log entry's prefix.
    EXPECT_TRUE(log_.contains("ERRO: ERRO: Nenhum CT-e adicionado ao Lote"))
        << log_.join('\n').toStdString();
    // The refusals below are read from the exception, so errors must be thrown again.
    tratarErros_ = false;

    // A batch holds at most 50: 51 stop before signing, 50 pass the check (and, with 4.00, the
    // sending itself takes one document only).
    cte_.Configuracoes().Geral().SetVersaoDF(TVersaoCTe::ve400);
    // A new batch of that many documents sent: the refusal's message.
    const auto recusaDoLote = [this](int quantos) {
        // Starting from an empty list makes the count exact: 51 documents get the numbers 100 to
        // 150.
        cte_.Conhecimentos().Clear();
        for (int i = 0; i < quantos; ++i) {
            Conhecimento& d = cte_.Conhecimentos().Add();
            teste::PreencherCTe(d.CTe());
            d.CTe().ide().nCT = 100 + i;
            d.CTe().ide().tpAmb = dfe::TFxTipoAmbiente::taHomologacao;
        }
        try {
            cte_.Enviar(QStringLiteral("1"), false, false);
            ADD_FAILURE() << "no error";
        } catch (const dfe::EFxDFeException& e) {
            return e.Mensagem();
        }
        return QString();
    };
    EXPECT_EQ(recusaDoLote(51),
              "ERRO: Conjunto de CT-e transmitidos (máximo de 50 CT-e) excedido. "
              "Quantidade atual: 51");
    EXPECT_TRUE(cte_.Conhecimentos().Items(0).CTe().signature().DigestValue.isEmpty());
    EXPECT_EQ(recusaDoLote(50),
              "ERRO: Conjunto de CT-e transmitidos (máximo de 1 CT-e) excedido. "
              "Quantidade atual: 50");
    // The last document is signed, so the signing went through the whole list before the sending
    // refused it.
    EXPECT_FALSE(cte_.Conhecimentos().Items(49).CTe().signature().DigestValue.isEmpty());
    // Holds for the whole test: none of the refusals above let a request out.
    EXPECT_TRUE(srv_->Pedidos().empty());
}

TEST_F(LoteCTe, EnviarSignsValidatesAndSends) {
    Conhecimento& d = Documento400();
    // The key is known before signing: the answer is made for it.
    d.GerarXML();
    // The answer is built when the request arrives, because the digest exists only after Enviar
    // has signed the document. A text prepared beforehand would carry an empty digVal.
    srv_->Responder([&d](const httplib::Request&, httplib::Response& res) {
        res.set_content(
            "<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body>" +
                Autorizacao400(
                    Prot(Chave(d), 100, Digest(d), "Autorizado", "135260000000001", "4.00")) +
                "</soap:Body></soap:Envelope>",
            "application/soap+xml; charset=utf-8");
    });
    DACTEGravador dacte;
    cte_.SetDACTE(&dacte);
    ASSERT_TRUE(cte_.Enviar(QStringLiteral("202603021030"), false, true));
    EXPECT_EQ(dacte.impressos, 0);
    ASSERT_TRUE(cte_.Enviar(QStringLiteral("202603021030"), true, true));
    EXPECT_EQ(dacte.impressos, 1);  // the confirmed document, with Imprimir
    // dacte is a local while cte_ belongs to the fixture and outlives it, so the pointer is taken
    // back before it dangles.
    cte_.SetDACTE(nullptr);
    EXPECT_TRUE(d.Confirmado());
    EXPECT_TRUE(d.ErroValidacao.isEmpty()) << d.ErroValidacao.toStdString();
    // The protocol has to be made with version 4.00 for this, as Prot writes 3.00 by default.
    EXPECT_TRUE(Valida(d.XMLOriginal(), "procCTe_v4.00.xsd"));
}

TEST_F(LoteCTe, ConsultarWithAKeyDropsTheDocumentsWithoutOneAsksForEach) {
    cte_.Configuracoes().Geral().SetVersaoDF(TVersaoCTe::ve400);
    // A key that belongs to neither loaded document, so the third request can be told from the
    // first two.
    const QString outra = dfe::util::GerarChaveAcesso(35, QStringLiteral("11222333000181"), 1, -1,
                                                      57, 87654321, 1, 99, QDate(2026, 3, 2));
    const std::string sit = Resultado(
        "cteConsultaCTResult", "<retConsSitCTe xmlns=\"" + kNsCTe +
                                   "\" versao=\"4.00\"><tpAmb>2</tpAmb><verAplic>SP</verAplic>"
                                   "<cStat>217</cStat><xMotivo>Rejeicao: CT-e nao consta na base"
                                   "</xMotivo><cUF>35</cUF></retConsSitCTe>");
    Rotas({{"/sit4", {sit}}});
    for (int i = 0; i < 2; ++i) {
        Conhecimento& d = cte_.Conhecimentos().Add();
        teste::PreencherCTe(d.CTe());
        d.CTe().ide().nCT = 500 + i;
        d.CTe().ide().tpAmb = dfe::TFxTipoAmbiente::taHomologacao;
        // Generating the XML is enough to have a key; the query needs no signature.
        d.GerarXML();
    }
    const QString k0 = cte_.Conhecimentos().Items(0).NumID();
    const QString k1 = cte_.Conhecimentos().Items(1).NumID();
    // The result is true although the service answers 217: the refusal is read from cStat, not
    // from the return value.
    ASSERT_TRUE(cte_.Consultar(QString(), false));
    auto pedidos = srv_->Pedidos();
    ASSERT_EQ(pedidos.size(), 2u);
    EXPECT_NE(pedidos[0].body.find("<chCTe>" + k0.toStdString() + "</chCTe>"), std::string::npos);
    EXPECT_NE(pedidos[1].body.find("<chCTe>" + k1.toStdString() + "</chCTe>"), std::string::npos);
    // One query object serves both documents, so it ends up holding the key and status of the
    // last.
    EXPECT_EQ(cte_.WebServices().Consulta().CTeChave(), k1);
    EXPECT_EQ(cte_.WebServices().Consulta().cStat(), 217);

    // The CTe prefix is accepted and removed: the request below holds the bare key.
    ASSERT_TRUE(cte_.Consultar("CTe" + outra, false));
    EXPECT_EQ(cte_.Conhecimentos().Count(), 0);
    pedidos = srv_->Pedidos();
    ASSERT_EQ(pedidos.size(), 3u);
    EXPECT_NE(pedidos[2].body.find("<chCTe>" + outra.toStdString() + "</chCTe>"),
              std::string::npos);

    // Nothing loaded and no key: refused; marked handled, nothing is asked.
    EXPECT_THROW(cte_.Consultar(QString(), false), dfe::EFxDFeException);
    tratarErros_ = true;
    // A key of blanks counts as none. Unlike Enviar, Consultar returns true when the handler has
    // taken the error, so true does not prove that a query was made.
    EXPECT_TRUE(cte_.Consultar(QStringLiteral("  "), false));
    EXPECT_EQ(srv_->Pedidos().size(), 3u);
    EXPECT_TRUE(log_.contains("ERRO: ERRO: Nenhum CT-e ou Chave Informada!"));
}

}  // namespace
}  // namespace transport::cte
