// NF-e authorisation against a local HTTPS SOAP 1.2 fake: synchronous batches into nfeProc,
// rejections, a synchronous receipt (103) handled or not, receipt polling with its limit and
// cancel, digest mismatch, denials, the NFC-e and NF-e batch limits, the SVRS rule, zipped
// batches and the 500 KB limit. Requests, answers and the saved nfeProc validate against the
// official schemas and the nfeProc signature verifies in xmlsec1.

#include <gtest/gtest.h>
#include <zlib.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "bo_caminhos.h"
#include "dfe/base/core/dfe_exception.h"
#include "dfe/http/core/dfe_http_curl.h"
#include "dfe/nfe/conversions/core/nfe_exception.h"
#include "dfe/nfe/core/fx_nfe.h"
#include "dfe/nfe/core/testing/notas_exemplo.h"
#include "dfe/nfe/core/testing/servico_fake.h"
#include "dfe/security/core/testing/certificados_teste.h"
#include "dfe/webservice/core/testing/soap_fake.h"
#include "platform/fxutil/fuso_horario.h"
#include "platform/net/testing/test_pki.h"

namespace dfe::nfe {
namespace {

using testing::Pki;

// Namespace attribute shared by the fake answers and by the consReciNFe text that the polling test
// expects, so both sides compare against one spelling.
const std::string kNs = "xmlns=\"http://www.portalfiscal.inf.br/nfe\"";

// Returns the text between the first a and the next b after it, or an empty string when a is
// absent. When b is absent, f is npos, the length becomes huge and substr cuts it at the end, so
// the rest of t comes back.
std::string Entre(const std::string& t, const std::string& a, const std::string& b) {
    const auto i = t.find(a);
    if (i == std::string::npos)
        return {};
    const auto f = t.find(b, i + a.size());
    return t.substr(i + a.size(), f - i - a.size());
}

// Builds one document's protocol. Only 100 and 110 carry nProt, so a rejection such as 539 arrives
// without a protocol number. The digest goes in untouched, which lets a test pass a wrong one to
// provoke the mismatch.
std::string Protocolo(const std::string& chave, const std::string& digest, int cStat,
                      const std::string& motivo) {
    return "<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP_NFE_PL009_V4"
           "</verAplic><chNFe>" +
           chave + "</chNFe><dhRecbto>2026-03-02T12:01:00-03:00</dhRecbto>" +
           (cStat == 100 || cStat == 110 ? "<nProt>135260000000001</nProt>" : "") + "<digVal>" +
           digest + "</digVal><cStat>" + std::to_string(cStat) + "</cStat><xMotivo>" + motivo +
           "</xMotivo></infProt></protNFe>";
}

// Answer to a batch. With 103 it carries a receipt number and no result yet, so callers pass an
// empty prot; with 104 the protocol comes inside the same answer. The reason text follows the
// batch status, not the document's, which lets the rejection test tell the two apart.
std::string RetSincrono(const std::string& corpo, int cStat, const std::string& prot) {
    return "<retEnviNFe " + kNs +
           " versao=\"4.00\"><tpAmb>2</tpAmb><verAplic>SP_NFE_PL009_V4"
           "</verAplic><cStat>" +
           std::to_string(cStat) + "</cStat><xMotivo>" +
           (cStat == 104 ? "Lote processado" : "Lote recebido com sucesso") +
           "</xMotivo><cUF>35</cUF><dhRecbto>2026-03-02T12:01:00-03:00</dhRecbto>" +
           (cStat == 103 ? "<infRec><nRec>351000000000001</nRec><tMed>1</tMed></infRec>" : "") +
           prot + "</retEnviNFe>";
    (void)corpo;
}

// Answer to a receipt query. Here cStat is the status of the batch: 105 means still in processing,
// and 104 means processed, with the outcome of each document in prots. The receipt number is the
// one RetSincrono hands out.
std::string RetRecibo(int cStat, const std::string& prots) {
    return "<retConsReciNFe " + kNs +
           " versao=\"4.00\"><tpAmb>2</tpAmb><verAplic>SP_NFE_PL009_V4"
           "</verAplic><nRec>351000000000001</nRec><cStat>" +
           std::to_string(cStat) + "</cStat><xMotivo>" +
           (cStat == 105 ? "Lote em processamento" : "Lote processado") +
           "</xMotivo><cUF>35</cUF><dhRecbto>2026-03-02T12:01:00-03:00</dhRecbto>" + prots +
           "</retConsReciNFe>";
}

// SOAP 1.2 wrapper around every answer of the fake. Receipt answers go through it as well, so they
// too carry the authorisation namespace on nfeResultMsg.
std::string Envelope(const std::string& conteudo) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
           "xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body><nfeResultMsg "
           "xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/NFeAutorizacao4\">" +
           conteudo + "</nfeResultMsg></soap:Body></soap:Envelope>";
}

// Fixture that points the component at the fake server and replaces the two callbacks a send
// depends on: the log report, which may be marked as handled, and the wait between receipt
// queries. Tests steer both through the flags below and then read what was requested, logged and
// waited for.
class Autorizacao : public testing::ServicoNFeFake {
protected:
    // Each service gets its own path, so the path of a recorded request tells which address was
    // chosen: /aut for SP, /svrs for SVRS, /nfce for NFC-e and /ret for receipts.
    void SetUp() override {
        Preparar(
            QStringLiteral("[NFe_SP_H]\nNfeAutorizacao_4.00=%1/aut\nNfeRetAutorizacao_4.00=%1/"
                           "ret\n[NFe_SVRS_H]\nNfeAutorizacao_4.00=%1/svrs\n"
                           "[NFCe_SP_H]\nNfeAutorizacao_4.00=%1/nfce\nURL-QRCode_2.00=https://"
                           "qr.teste/qrcode\nURL-ConsultaNFCe_2.00=https://qr.teste/consulta\n"));
        TConfiguracoesNFe& c = nfe_.Configuracoes();
        c.Geral().SetIdCSC("1");
        c.Geral().SetCSC("CSC-TESTE");
        // Off by default so that a test writes no documents; the tests that look for files switch
        // it on.
        c.Geral().Salvar = false;
        // The flag is read at each call through this, so a test can change tratar_ between two
        // sends without installing the callback again.
        nfe_.OnGerarLog = [this](const QString& l, bool& tratado) {
            log_ << l;
            tratado = tratar_;
        };
        // Stands in for the real wait: it records the requested milliseconds and returns at once,
        // so polling tests do not sleep. Returning false cancels the wait.
        nfe_.AguardarConsultaRecibo = [this](unsigned ms) {
            esperas_.push_back(ms);
            return !cancelar_;
        };
    }

    // Adds a filled but unsigned example note. Number 10 is the default, and it shows up again in
    // the expected denial message "10->110-Uso Denegado".
    NotaFiscal& Nota(int nNF = 10) {
        NotaFiscal& n = nfe_.NotasFiscais().Add();
        testing::PreencherNFe(n.NFe());
        n.NFe().Ide.nNF = nNF;
        return n;
    }
    // Answers: the authorisation by a handler over the request, the receipt queries in turn.
    void Responder(std::function<std::string(const std::string&)> aut,
                   std::vector<std::string> recibos = {}) {
        // The lambda runs for later requests, after this method has returned, so it holds its own
        // copies of aut and recibos. The counter stays in the fixture and is not reset here.
        srv_->Responder([aut, recibos, this](const httplib::Request& req, httplib::Response& res) {
            std::string corpo;
            if (req.path == "/ws/ret") {
                // Answers are served in order and the last one repeats: with three answers the
                // indexes run 0, 1, 2, 2 and so on. The list must hold at least one answer if a
                // receipt query can arrive, because at() throws on an empty one.
                const size_t i = std::min(recibosUsados_++, recibos.size() - 1);
                corpo = recibos.at(i);
            } else {
                corpo = aut(req.body);
            }
            res.set_content(Envelope(corpo), "application/soap+xml; charset=utf-8");
        });
    }
    // Reads the key from the Id attribute of the request without its "NFe" prefix. In a batch of
    // several notes this is the key of the first one.
    static std::string Chave(const std::string& corpo) { return Entre(corpo, "Id=\"NFe", "\""); }
    static std::string Digest(const std::string& corpo) {
        return Entre(corpo, "<DigestValue>", "</DigestValue>");
    }
    // Cuts the batch out of the SOAP request so that it can be validated on its own. The 10 is the
    // length of "</enviNFe>", which keeps the closing tag in the result.
    static QString DadosMsg(const std::string& corpo) {
        const QString c = QString::fromStdString(corpo);
        const int i = c.indexOf("<enviNFe");
        return c.mid(i, c.indexOf("</enviNFe>") + 10 - i);
    }

    QStringList log_;
    bool tratar_ = false, cancelar_ = false;
    std::vector<unsigned> esperas_;
    // Position in the list of receipt answers. It survives a new call to Responder, so tests set
    // it back to 0 before they install another list.
    size_t recibosUsados_ = 0;
};

TEST_F(Autorizacao, SynchronousBatchIsAuthorisedIntoNfeProcAndSaved) {
    nfe_.Configuracoes().Geral().Salvar = true;
    NotaFiscal& n = Nota();
    // The note is signed during the send, so its digest is not known beforehand. The answer
    // therefore echoes the key and digest found in the request, which makes the protocol match the
    // note.
    Responder([](const std::string& c) {
        return RetSincrono(c, 104, Protocolo(Chave(c), Digest(c), 100, "Autorizado o uso da NF-e"));
    });
    ASSERT_TRUE(nfe_.Enviar(7, false, true));
    EXPECT_TRUE(n.Confirmada());
    EXPECT_EQ(n.NFe().procNFe.nProt, "135260000000001");
    EXPECT_EQ(nfe_.WebServices().Enviar().Protocolo, "135260000000001");
    EXPECT_TRUE(n.XMLOriginal().startsWith(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc xmlns=\"http://www.portalfiscal."
        "inf.br/nfe\" versao=\"4.00\"><NFe"));
    // After authorisation both texts are the nfeProc, not the bare signed note.
    EXPECT_EQ(n.XMLAssinado(), n.XMLOriginal());
    EXPECT_TRUE(Valida(n.XMLOriginal(), "procNFe_v4.00.xsd"));
    // The request and the answer against their schemas.
    const auto p = srv_->Pedidos();
    // Exactly one request: the protocol came with the answer, so no receipt query follows.
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].path, "/ws/aut");
    const QString env = DadosMsg(p[0].body);
    EXPECT_TRUE(
        env.startsWith("<enviNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
                       "versao=\"4.00\"><idLote>7</idLote><indSinc>1</indSinc><NFe"));
    EXPECT_TRUE(Valida(env, "enviNFe_v4.00.xsd"));
    EXPECT_TRUE(
        Valida(QString::fromStdString(RetSincrono(
                   "", 104, Protocolo(Chave(p[0].body), Digest(p[0].body), 100, "Autorizado"))),
               "retEnviNFe_v4.00.xsd"));
    // Saved under its key; the processed file verifies in xmlsec1.
    const QString arquivo = n.CalcularNomeArquivoCompleto();
    ASSERT_TRUE(QFile::exists(arquivo)) << arquivo.toStdString();
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray salvo = f.readAll();
    EXPECT_TRUE(salvo.contains("<nfeProc"));
    const QString exe = QStandardPaths::findExecutable("xmlsec1");
    ASSERT_FALSE(exe.isEmpty());
    QProcess x;
    // The --id-attr option tells xmlsec1 that Id on infNFe is an identifier. Without it the
    // signature's reference to that element could not be resolved and verification would fail for
    // a reason unrelated to the document.
    x.start(exe, {"--verify", "--id-attr:Id", "http://www.portalfiscal.inf.br/nfe:infNFe",
                  "--trusted-pem", Pki().clientes.CaFile(), arquivo});
    x.waitForFinished(60000);
    EXPECT_EQ(x.exitCode(), 0) << x.readAllStandardError().toStdString();
}

// The batch itself is processed (104) while its only document is refused (539). The exception and
// cStat must report the document's outcome, not "Lote processado", and the note must stay without
// protocol data.
TEST_F(Autorizacao, SynchronousRejectionRaisesWithTheDocumentsReason) {
    NotaFiscal& n = Nota();
    Responder([](const std::string& c) {
        return RetSincrono(c, 104,
                           Protocolo(Chave(c), Digest(c), 539, "Rejeicao: Duplicidade de NF-e"));
    });
    EXPECT_EQ(Mensagem([&] { nfe_.Enviar(7, false, true); }), "Rejeicao: Duplicidade de NF-e");
    EXPECT_EQ(nfe_.WebServices().Enviar().cStat, 539);
    EXPECT_TRUE(n.NFe().procNFe.cStat.isEmpty());
    EXPECT_FALSE(n.XMLOriginal().contains("nfeProc"));
}

TEST_F(Autorizacao, SynchronousReceiptIsAFailureUnlessHandledThenPolled) {
    Nota();
    // The receipt answer is there, but the unhandled report stops the send first, which the count
    // of one request below confirms.
    Responder([](const std::string& c) { return RetSincrono(c, 103, ""); }, {RetRecibo(104, "")});
    EXPECT_EQ(Mensagem([&] { nfe_.Enviar(7, false, true); }), "Lote recebido com sucesso");
    EXPECT_EQ(nfe_.WebServices().Enviar().cStat, 103);
    EXPECT_EQ(nfe_.WebServices().Enviar().Recibo(), "351000000000001");
    EXPECT_EQ(srv_->Pedidos().size(), 1u);

    // Handled: the receipt query follows and applies the protocol.
    tratar_ = true;
    // The failed send has already signed the note, so its key and digest can be read here to build
    // a protocol that will match.
    const std::string chave = nfe_.NotasFiscais().Items(0).NumID().toStdString();
    const std::string digest =
        nfe_.NotasFiscais().Items(0).NFe().signature.DigestValue.toStdString();
    recibosUsados_ = 0;
    Responder([](const std::string& c) { return RetSincrono(c, 103, ""); },
              {RetRecibo(104, Protocolo(chave, digest, 100, "Autorizado o uso da NF-e"))});
    EXPECT_TRUE(nfe_.WebServices().Envia("7", true, false));
    EXPECT_TRUE(nfe_.NotasFiscais().Items(0).Confirmada());
    EXPECT_EQ(srv_->Pedidos().back().path, "/ws/ret");
}

TEST_F(Autorizacao, PollingFollowsTheReceiptUpToItsLimitAndCanBeCancelled) {
    NotaFiscal& n = Nota();
    nfe_.Configuracoes().WebServices().AguardarConsultaRet = 2500;
    // Signed up front because the protocol served later needs the key and digest before the batch
    // goes out.
    n.Assinar();
    const std::string chave = n.NumID().toStdString();
    const std::string digest = n.NFe().signature.DigestValue.toStdString();
    const std::string prot = Protocolo(chave, digest, 100, "Autorizado o uso da NF-e");
    EXPECT_TRUE(Valida(QString::fromStdString(RetRecibo(104, prot)), "retConsReciNFe_v4.00.xsd"));
    // Two answers still in processing and then the result: one batch plus three receipt queries
    // make the four requests counted below.
    Responder([](const std::string& c) { return RetSincrono(c, 103, ""); },
              {RetRecibo(105, ""), RetRecibo(105, ""), RetRecibo(104, prot)});
    ASSERT_TRUE(nfe_.WebServices().Envia("7", false, false));
    const auto p = srv_->Pedidos();
    ASSERT_EQ(p.size(), 4u);
    EXPECT_NE(p[1].body.find("<consReciNFe " + kNs +
                             " versao=\"4.00\"><tpAmb>2</tpAmb><nRec>"
                             "351000000000001</nRec></consReciNFe>"),
              std::string::npos)
        << p[1].body;
    // One wait precedes each query: the first uses AguardarConsultaRet, the later ones 1000 ms.
    EXPECT_EQ(esperas_, (std::vector<unsigned>{2500, 1000, 1000}));
    EXPECT_TRUE(n.Confirmada());

    // Always in processing: Tentativas + 1 queries, then the last reason.
    nfe_.Configuracoes().WebServices().SetTentativas(2);
    recibosUsados_ = 0;
    esperas_.clear();
    Responder([](const std::string& c) { return RetSincrono(c, 103, ""); }, {RetRecibo(105, "")});
    // Recorded requests accumulate over the whole test, so only the difference belongs to this
    // send.
    const size_t antes = srv_->Pedidos().size();
    EXPECT_EQ(Mensagem([&] { nfe_.WebServices().Envia("8", false, false); }),
              "Lote em processamento");
    EXPECT_EQ(srv_->Pedidos().size() - antes, 4u);  // the batch and 3 receipt queries

    // A cancelled wait ends as a batch still in processing, the receipt kept.
    cancelar_ = true;
    EXPECT_EQ(Mensagem([&] { nfe_.WebServices().Envia("9", false, false); }),
              "Consulta do recibo interrompida pelo usuário.");
    EXPECT_EQ(nfe_.WebServices().Retorno().Recibo, "351000000000001");
    EXPECT_EQ(nfe_.WebServices().Retorno().cStat, 105);
    // The status must return to idle even though the send ended in an exception.
    EXPECT_EQ(nfe_.Status(), TStatusFxNFe::stIdle);
}

TEST_F(Autorizacao, StandAloneReceiptQueryAndTheProtocolsTakenBackOut) {
    nfe_.Configuracoes().Geral().Salvar = true;
    NotaFiscal& n = Nota();
    n.Assinar();
    const std::string chave = n.NumID().toStdString();
    const std::string digest = n.NFe().signature.DigestValue.toStdString();
    std::string prot = Protocolo(chave, digest, 100, "Autorizado o uso da NF-e");
    // The protocol as the authority wrote it reaches the nfeProc byte for byte.
    prot.replace(prot.find("versao=\"4.00\""), 13, "versao='4.00'");
    Responder([](const std::string& c) { return RetSincrono(c, 103, ""); }, {RetRecibo(104, prot)});
    ASSERT_TRUE(nfe_.WebServices().Envia("7", false, false));
    EXPECT_TRUE(n.XMLOriginal().contains(QString::fromStdString(prot)));
    EXPECT_TRUE(Valida(n.XMLOriginal(), "procNFe_v4.00.xsd"));
    const QString consulta = QString::fromStdString(srv_->Pedidos().back().body);
    const int ini = consulta.indexOf("<consReciNFe");
    // The 14 is the length of "</consReciNFe>", so the slice ends just after the closing tag.
    EXPECT_TRUE(Valida(consulta.mid(ini, consulta.indexOf("</consReciNFe>") + 14 - ini),
                       "consReciNFe_v4.00.xsd"));

    // The stand-alone query reads the batch and applies nothing.
    TNFeRecibo& r = nfe_.WebServices().Recibo();
    r.Recibo = "351000000000001";
    recibosUsados_ = 0;
    // The protocol now says 110 while the note already holds 100. If the stand-alone query applied
    // its answer, the note's status would change and the check on "100" below would fail. The
    // batch handler is empty because only the receipt path is called.
    Responder([](const std::string&) { return std::string(); },
              {RetRecibo(104, Protocolo(chave, digest, 110, "Uso Denegado"))});
    ASSERT_TRUE(r.Executar());
    EXPECT_EQ(r.cStat, 104);
    EXPECT_EQ(r.NFeRetorno().ProtDFe.Count(), 1);
    EXPECT_EQ(r.NFeRetorno().ProtDFe.Items(0).cStat, 110);
    EXPECT_EQ(n.NFe().procNFe.cStat, "100");
    EXPECT_EQ(srv_->Pedidos().back().path, "/ws/ret");
    QStringList salvos = QDir(dir_.path()).entryList({"*-pro-rec.xml"});
    EXPECT_TRUE(salvos.filter(QRegularExpression("^[0-9]{8}.*-pro-rec\\.xml$")).size() >= 1)
        << salvos.join(" ").toStdString();
    EXPECT_TRUE(QFile::exists(dir_.filePath("351000000000001-pro-rec.xml")));
    recibosUsados_ = 0;
    Responder([](const std::string&) { return std::string(); }, {RetRecibo(105, "")});
    // A batch still in processing is a plain false here, with the reason in Msg, where Envia
    // raises an exception.
    EXPECT_FALSE(r.Executar());
    EXPECT_EQ(r.Msg(), "Lote em processamento");

    // A new send takes the previous answer's protocols back out of their documents.
    nfe_.WebServices().Retorno().Clear();
    EXPECT_TRUE(n.NFe().procNFe.nProt.isEmpty());
    EXPECT_TRUE(n.NFe().procNFe.cStat.isEmpty());
}

TEST_F(Autorizacao, DigestMismatchAndDenials) {
    NotaFiscal& n = Nota();
    Responder([](const std::string& c) {
        // Replaces the first character with one that surely differs: "abc=" becomes "Abc=", and
        // "Xbc=" becomes "abc=". Where the digest begins with either case of that letter, only an
        // exact comparison notices the change.
        std::string d = Digest(c);
        d[0] = d[0] == 'a' ? 'A' : 'a';  // Base64 is case-sensitive
        return RetSincrono(c, 104, Protocolo(Chave(c), d, 100, "Autorizado o uso da NF-e"));
    });
    const QString digest1 = Mensagem([&] { nfe_.Enviar(7, false, true); });
    EXPECT_EQ(digest1, "DigestValue do documento " + n.NumID() + " não confere.")
        << digest1.toStdString();

    // A denial fills procNFe but makes no nfeProc; the batch fails with the list.
    const std::string chave = n.NumID().toStdString();
    // The send that failed on the digest had already signed the note, so the matching digest is
    // available for the denial.
    const std::string digest = n.NFe().signature.DigestValue.toStdString();
    Responder([](const std::string& c) { return RetSincrono(c, 103, ""); },
              {RetRecibo(104, Protocolo(chave, digest, 110, "Uso Denegado"))});
    EXPECT_EQ(Mensagem([&] { nfe_.WebServices().Envia("7", false, false); }),
              "Nota(s) não confirmadas:\r\n10->110-Uso Denegado\r\n");
    EXPECT_EQ(n.NFe().procNFe.cStat, "110");
    EXPECT_FALSE(n.XMLOriginal().contains("<nfeProc"));
}

TEST_F(Autorizacao, BatchLimitsRuleAndSizeStopTheCall) {
    // NFC-e: one per batch.
    nfe_.Configuracoes().Geral().SetModeloDF(TModeloDF::moNFCe);
    for (int i = 0; i < 2; ++i) {
        NotaFiscal& n = nfe_.NotasFiscais().Add();
        testing::PreencherNFCe(n.NFe());
    }
    tratar_ = true;  // even a handled report stops it
    EXPECT_EQ(Mensagem([&] { nfe_.WebServices().Envia("1", false, false); }),
              "ERRO: Conjunto de NFC-e transmitidas (máximo de 1 NFC-e) excedido. Quantidade "
              "atual: 2");
    tratar_ = false;
    // The limit is checked before the network is used, so nothing may have been recorded.
    EXPECT_TRUE(srv_->Pedidos().empty());
    nfe_.NotasFiscais().Clear();
    nfe_.Configuracoes().Geral().SetModeloDF(TModeloDF::moNFe);

    // Fifty notes go out in one batch.
    for (int i = 0; i < 50; ++i)
        Nota(i + 1);
    Responder([](const std::string& c) { return RetSincrono(c, 103, ""); }, {RetRecibo(104, "")});
    // The receipt says processed but brings no protocol, so the send ends with the notes
    // unconfirmed. Only the recorded batch matters for this part.
    EXPECT_TRUE(Mensagem([&] { nfe_.Enviar(1); }).startsWith("Nota(s) não confirmadas:"));
    ASSERT_FALSE(srv_->Pedidos().empty());
    // Index 0 is the batch of fifty, because the refused NFC-e batch sent nothing.
    const QString lote50 = DadosMsg(srv_->Pedidos().at(0).body);
    EXPECT_EQ(lote50.count("<NFe "), 50);
    EXPECT_TRUE(Valida(lote50, "enviNFe_v4.00.xsd"));
    // Taken after the batch and its receipt query. It first proves that the two refused sends
    // below add no request, and later serves as the index of the next batch.
    const size_t antes = srv_->Pedidos().size();
    recibosUsados_ = 0;
    nfe_.NotasFiscais().Clear();

    // 51 notes are refused before any signing.
    for (int i = 0; i < 51; ++i)
        Nota(i + 1);
    EXPECT_EQ(Mensagem([&] { nfe_.Enviar(1); }),
              "ERRO: Conjunto de NF-e transmitidas (máximo de 50 NF-e) excedido. Quantidade "
              "atual: 51");
    // Still empty, which shows that the limit is tested before any note is generated or signed.
    EXPECT_TRUE(nfe_.NotasFiscais().Items(0).XMLOriginal().isEmpty());
    nfe_.NotasFiscais().Clear();
    EXPECT_EQ(Mensagem([&] { nfe_.Enviar(1); }), "ERRO: Nenhuma NF-e adicionada ao Lote");
    EXPECT_EQ(srv_->Pedidos().size(), antes);

    // An issuer without IE goes to SVRS; a zipped batch carries the gzip in Base64.
    NotaFiscal& n = Nota();
    n.NFe().Emit.IE.clear();
    n.Assinar();
    Responder([](const std::string& c) { return RetSincrono(c, 103, ""); }, {RetRecibo(104, "")});
    // The receipt again brings no protocol, so the notes stay unconfirmed; marking the report as
    // handled lets Envia return instead of raising.
    tratar_ = true;
    nfe_.WebServices().Envia("5", false, true);
    // The first request after the earlier ones is the batch itself; the receipt query comes behind
    // it.
    const auto p = srv_->Pedidos().at(antes);
    EXPECT_EQ(p.path, "/ws/svrs");
    EXPECT_TRUE(QString::fromStdString(p.soapAction).endsWith("nfeAutorizacaoLoteZIP\""));
    // Entre starts at the first quote and bracket in the envelope, so its result can still hold
    // opening tags. Base64 has no '>' character, so the part after the last one is the payload
    // alone.
    const QByteArray zip = QByteArray::fromBase64(
        QByteArray::fromStdString(Entre(p.body, "\">", "</nfeDadosMsgZip>")).split('>').last());
    QByteArray texto(1 << 20, 0);
    z_stream z{};
    // The 15 is the largest window, and adding 16 makes zlib expect a gzip header and trailer, so
    // a plain zlib stream would not decode.
    inflateInit2(&z, 15 + 16);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zip.constData()));
    z.avail_in = static_cast<uInt>(zip.size());
    z.next_out = reinterpret_cast<Bytef*>(texto.data());
    z.avail_out = static_cast<uInt>(texto.size());
    // Z_FINISH expects the whole result to fit in a single call, hence the 1 MiB buffer (1 << 20
    // bytes). The buffer is then cut to the bytes actually written.
    inflate(&z, Z_FINISH);
    texto.resize(static_cast<int>(z.total_out));
    inflateEnd(&z);
    EXPECT_TRUE(texto.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?><enviNFe"))
        << texto.left(200).toStdString();

    // Over 500 KB of message: refused, handled or not, and nothing goes out.
    const size_t enviados = srv_->Pedidos().size();
    // 520 * 1024 is 532480 characters, and the tags around them add less than another kilobyte, so
    // the message reports 520. The content need not be a real note, because the size check stops
    // the call first.
    n.SetXMLAssinado("<NFe>" + QString(520 * 1024, 'x') + "</NFe>");
    EXPECT_EQ(Mensagem([&] { nfe_.WebServices().Envia("6", true, false); }),
              "Tamanho do XML de Dados superior a 500 Kbytes. Tamanho atual: 520 Kbytes");
    EXPECT_EQ(srv_->Pedidos().size(), enviados);
}

}  // namespace
}  // namespace dfe::nfe
