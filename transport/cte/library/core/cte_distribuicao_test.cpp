// The CT-e distribution against a local HTTPS SOAP fake that asks for the client certificate:
// the request (distDFeInt inside cteDadosMsg, validated against the official schema), the party
// and NSU padding, consNSU over distNSU, the reply's documents saved under names of the key's or
// event Id's shape in the download folders dated as configured, and the calls by key refused.

#include "transport/cte/library/core/cte_distribuicao.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>

#include "dfe/base/core/dfe_exception.h"
#include "dfe/util/core/compactacao.h"
#include "dfe/util/core/dfe_util.h"
#include "platform/base/date_time.h"
#include "transport/cte/library/core/conhecimentos.h"
#include "transport/cte/library/core/cte_webservices.h"
#include "transport/testing/cte_exemplo.h"
#include "transport/testing/cte_soap_teste.h"

namespace transport::cte {
namespace {

using teste::kNsCTe;

// The distribution's address stands under AN and not under a state's section, and has its own
// version, 1.00, whatever the CT-e's layout.
const char* kParams =
    "[CTe_AN_H]\nCTeDistribuicaoDFe_1.00=%1/dist\n[CTe_SP_P]\nURL-QRCode=https://127.0.0.1/"
    "qrcode\n";

// `numero` is the only part that varies, so documents in one batch get different keys while a
// repeated call with the same number gives the same key.
std::string Chave(int numero = 10) {
    return dfe::util::GerarChaveAcesso(35, QStringLiteral("11222333000181"), 1, -1, 57, 12345678, 1,
                                       numero, QDate(2026, 3, 2))
        .toStdString();
}

// A docZip carries its XML compressed with gzip and then written in Base64.
std::string Zip(const std::string& xml) {
    return dfe::util::CompactarGZipBase64(QByteArray::fromStdString(xml)).toStdString();
}

// A processed CT-e with a well-formed key and a protocol for it, but no signature: it has the
// right shape for a file name and must be dropped all the same.
std::string ProcCTe(const std::string& chave) {
    return "<cteProc xmlns=\"" + kNsCTe + "\" versao=\"4.00\"><CTe xmlns=\"" + kNsCTe +
           "\"><infCte Id=\"CTe" + chave +
           "\" versao=\"4.00\"><ide><dhEmi>2026-03-02T10:30:00-03:00</dhEmi></ide><emit><CNPJ>"
           "11222333000181</CNPJ><IE>111111111119</IE><xNome>TRANSPORTADORA TESTE LTDA</xNome>"
           "</emit></infCte></CTe><protCTe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><chCTe>" +
           chave +
           "</chCTe><nProt>135260000012345</nProt><cStat>100</cStat></infProt></protCTe>"
           "</cteProc>";
}

// The Id, with its "ID" letters, is passed apart from the key, so a test can give an Id of another
// shape to an event whose key is in order.
std::string ProcEvento(const std::string& id, const std::string& chave) {
    return "<procEventoCTe xmlns=\"" + kNsCTe +
           "\" versao=\"4.00\"><eventoCTe versao=\"4.00\">"
           "<infEvento Id=\"" +
           id +
           "\"><cOrgao>35</cOrgao><tpAmb>2</tpAmb><CNPJ>11222333000181"
           "</CNPJ><chCTe>" +
           chave +
           "</chCTe><dhEvento>2026-03-10T10:00:00-03:00</dhEvento>"
           "<tpEvento>110111</tpEvento><nSeqEvento>1</nSeqEvento></infEvento></eventoCTe>"
           "</procEventoCTe>";
}

// A summary is neither a processed document nor an event, so `NomeDoItem` has no name for it; it
// can be read from the reply but is not saved.
std::string Resumo(const std::string& chave) {
    return "<resCTe xmlns=\"" + kNsCTe + "\" versao=\"1.00\"><chCTe>" + chave +
           "</chCTe><CNPJ>11222333000181</CNPJ><xNome>TRANSPORTADORA TESTE LTDA</xNome></resCTe>";
}

// Any status but 137 gets the text "Documento(s) localizado(s)", 656 included, and the failure
// test counts on that. Without a `lote` the loteDistDFeInt element is left out instead of being
// sent empty.
std::string RetDist(int cStat, const std::string& lote = "") {
    return "<retDistDFeInt xmlns=\"" + kNsCTe +
           "\" versao=\"1.00\"><tpAmb>2</tpAmb><verAplic>"
           "AN_1.0</verAplic><cStat>" +
           std::to_string(cStat) + "</cStat><xMotivo>" +
           (cStat == 137 ? "Nenhum documento localizado" : "Documento(s) localizado(s)") +
           "</xMotivo><dhResp>2026-03-10T11:00:05</dhResp><ultNSU>000000000000012"
           "</ultNSU><maxNSU>000000000000012</maxNSU>" +
           (lote.empty() ? "" : "<loteDistDFeInt>" + lote + "</loteDistDFeInt>") +
           "</retDistDFeInt>";
}

// The NSU is padded to 15 digits, 10 becoming 000000000000010. The schema name is given apart from
// the content, which lets a test deliver an ordinary cteProc as a simplified one.
std::string DocZip(int nsu, const char* schema, const std::string& xml) {
    return "<docZip NSU=\"" + QString::number(nsu).rightJustified(15, '0').toStdString() +
           "\" schema=\"" + schema + "\">" + Zip(xml) + "</docZip>";
}

class DistribuicaoCTe : public teste::CTeSoapTeste {
protected:
    void SetUp() override {
        Preparar(QString::fromLatin1(kParams));
        auto& a = cte_.Configuracoes().Arquivos();
        a.DownloadDFe.PathDownload = dir_.path() + "/down";
        a.SetSepararPorMes(true);
        cte_.Configuracoes().Geral().Salvar = false;
    }
    void Responder(const std::string& ret) {
        Rotas({{"/dist", {"<cteDistDFeInteresseResult>" + ret + "</cteDistDFeInteresseResult>"}}});
    }
    // The same service object that the component's distribution calls use, so after a call it
    // holds that call's message, reply and list of files.
    TDistribuicaoDFe& Ws() { return cte_.WebServices().DistribuicaoDFe(); }
    // Taken once for the fixture, so the date signed into the document and the month expected
    // later are the same. Shortly after midnight on the first of a month it falls in the month
    // before, which is why tests must not expect today's month for it.
    const QDateTime emissao_ = QDateTime::currentDateTime().addSecs(-3600);
    // The sample CT-e numbered `nCT` signed with the test certificate, inside its cteProc with
    // the authority's protocol for its key and digest (or with another digest); its key in
    // `chave`.
    std::string ProcAssinado(int nCT, std::string& chave, bool protocoloAlheio = false) {
        // The sample is signed with a test certificate that no public authority vouches for, so
        // its authority's folder is added to the trusted ones.
        cte_.SSL().Confianca().SetPastaAdicional(teste::PkiSoapTransporte().clientes.Pasta());
        Conhecimento& c = cte_.Conhecimentos().Add();
        teste::PreencherCTe(c.CTe());
        // Set before signing, since the key is made from the number: 1234 and 11 give two
        // different documents.
        c.CTe().ide().nCT = nCT;
        // Issued an hour ago, within the test certificate's validity.
        c.CTe().ide().dhEmi = platform::base::DateTimeToTDateTime(emissao_);
        c.Assinar();
        chave = c.NumID().toStdString();
        QString elemento = c.XMLAssinado();
        // An XML declaration may stand only at the very start of a document; left inside cteProc
        // it would make the whole text malformed.
        elemento.remove(QRegularExpression(QStringLiteral("<\\?xml[^>]*\\?>")));
        // The foreign digest is paired with the document's own key, so the protocol disagrees in
        // the digest alone.
        const std::string digest = protocoloAlheio ? std::string("AAAAAAAAAAAAAAAAAAAAAAAAAAA=")
                                                   : c.CTe().signature().DigestValue.toStdString();
        // `c` refers to an element of this list, so the key, XML and digest are copied out before
        // the list is cleared. Clearing it also keeps the sample from counting as a loaded
        // document in the call under test.
        cte_.Conhecimentos().Clear();
        return "<cteProc xmlns=\"" + kNsCTe + "\" versao=\"4.00\">" + elemento.toStdString() +
               "<protCTe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP</verAplic>"
               "<chCTe>" +
               chave +
               "</chCTe><dhRecbto>2026-03-02T10:31:00-03:00</dhRecbto><nProt>135260000012345"
               "</nProt><digVal>" +
               digest +
               "</digVal><cStat>100</cStat><xMotivo>Autorizado o uso do CT-e</xMotivo>"
               "</infProt></protCTe></cteProc>";
    }
    // Paths relative to the download folder: the 6 characters skipped after the temporary folder
    // are "/down/".
    QStringList Salvos() const {
        QStringList r;
        QDirIterator it(dir_.path() + "/down", {"*.xml"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            r << it.next().mid(dir_.path().size() + 6);
        r.sort();
        return r;
    }
};

TEST_F(DistribuicaoCTe, RequestPadsThePartyAndTheNSU) {
    Responder(RetDist(137));
    struct Caso {
        const char* parte;
        const char* ultNSU;
        const char* nsu;
        const char* esperado;
    };
    // Punctuation is dropped from the party. Eleven digits make a CPF and fourteen a CNPJ, and the
    // short "1234" is padded to the CPF 00000001234. A last NSU that is not a number, "x1",
    // becomes fifteen zeros. With both given, NSU 77 goes out in consNSU and the last NSU 55 is
    // not sent.
    const Caso casos[] = {
        {"123.456.789-09", "123", "",
         "<CPF>12345678909</CPF><distNSU><ultNSU>000000000000123</ultNSU></distNSU>"},
        {"11.222.333/0001-81", "x1", "",
         "<CNPJ>11222333000181</CNPJ><distNSU><ultNSU>000000000000000</ultNSU></distNSU>"},
        {"1234", "55", "77", "<CPF>00000001234</CPF><consNSU><NSU>000000000000077</NSU></consNSU>"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.parte);
        // Status 137, nothing found, counts as success: the call returns true, with an empty list
        // of files.
        ASSERT_TRUE(cte_.DistribuicaoDFe(35, c.parte, c.ultNSU, c.nsu)) << Ws().Msg().toStdString();
        const auto p = srv_->Pedidos().back();
        EXPECT_EQ(p.path, "/ws/dist");
        EXPECT_NE(p.soapAction.find(kNsCTe + "/wsdl/CTeDistribuicaoDFe/cteDistDFeInteresse"),
                  std::string::npos);
        // Searched as one piece, so the order of the elements and the absence of a second
        // namespace on cteDadosMsg are checked too.
        EXPECT_NE(
            p.body.find("<cteDistDFeInteresse xmlns=\"" + kNsCTe +
                        "/wsdl/CTeDistribuicaoDFe\"><cteDadosMsg><distDFeInt xmlns=\"" + kNsCTe +
                        "\" versao=\"1.00\"><tpAmb>2</tpAmb><cUFAutor>35</cUFAutor>" + c.esperado +
                        "</distDFeInt></cteDadosMsg>"),
            std::string::npos)
            << p.body;
        EXPECT_EQ(p.body.find("Header"), std::string::npos);
        EXPECT_TRUE(Valida(Elemento(p.body, "distDFeInt"), "distDFeInt_v1.00.xsd", "CTe-DistDFe"));
        EXPECT_TRUE(Ws().ListaArqs().isEmpty());
    }
    EXPECT_TRUE(
        Valida(QString::fromStdString(RetDist(137)), "retDistDFeInt_v1.00.xsd", "CTe-DistDFe"));
    // By last NSU and by NSU alone.
    ASSERT_TRUE(cte_.DistribuicaoDFePorUltNSU(0, "11222333000181", "9"));
    // A state of 0 leaves cUFAutor out: the CNPJ follows tpAmb directly.
    EXPECT_NE(srv_->Pedidos().back().body.find("<tpAmb>2</tpAmb><CNPJ>11222333000181</CNPJ>"
                                               "<distNSU><ultNSU>000000000000009</ultNSU>"),
              std::string::npos);
    ASSERT_TRUE(cte_.DistribuicaoDFePorNSU(0, "11222333000181", "8"));
    EXPECT_NE(srv_->Pedidos().back().body.find("<consNSU><NSU>000000000000008</NSU></consNSU>"),
              std::string::npos);

    // By key: refused before any call, also when handled.
    const size_t antes = srv_->Pedidos().size();
    EXPECT_THROW(
        cte_.DistribuicaoDFePorChaveCTe(35, "11222333000181", QString::fromStdString(Chave())),
        dfe::EFxDFeException);
    EXPECT_THROW(
        cte_.DistribuicaoDFe(35, "11222333000181", "", "", QString::fromStdString(Chave())),
        dfe::EFxDFeException);
    // With errors handled, the same refusals no longer throw: the calls return false and the
    // reason goes to the log. The two entry points have texts of their own.
    tratarErros_ = true;
    EXPECT_FALSE(cte_.DistribuicaoDFe(35, "11222333000181", "", "", "x"));
    EXPECT_FALSE(cte_.DistribuicaoDFePorChaveCTe(35, "11222333000181", "x"));
    EXPECT_TRUE(
        log_.contains("ERRO: Aguardando a SEFAZ implementar consulta pela chave, já "
                      "existente para a NF-e."));
    EXPECT_TRUE(log_.contains(
        "ERRO: Aguardando a SEFAZ implementar esse recurso já existente para a NF-e."));
    EXPECT_EQ(srv_->Pedidos().size(), antes);
}

TEST_F(DistribuicaoCTe, DeliveredDocumentsAreSavedUnderTheirShapeOnly) {
    auto& a = cte_.Configuracoes().Arquivos();
    a.Salvar = true;
    std::string k;
    std::string k11;
    std::string alheio;
    const std::string proc = ProcAssinado(1234, k);
    const std::string proc11 = ProcAssinado(11, k11);
    // Type 110111, the 44-digit key and sequence 001 after "ID": the 53 digits that make the
    // event's file name.
    const std::string id = "ID110111" + k + "001";
    // A document unsigned, and one whose protocol is not its own, are dropped.
    const std::string lote =
        DocZip(10, "procCTe_v4.00.xsd", proc) +
        DocZip(11, "procEventoCTe_v4.00.xsd", ProcEvento(id, k)) +
        DocZip(12, "resCTe_v1.00.xsd", Resumo(k)) +
        DocZip(13, "procEventoCTe_v4.00.xsd", ProcEvento("ID../../../../tmp/evil", k)) +
        DocZip(14, "procCTeSimp_v4.00.xsd", proc11) +
        DocZip(15, "procCTe_v4.00.xsd", ProcCTe(Chave(12))) +
        DocZip(16, "procCTe_v4.00.xsd", ProcAssinado(13, alheio, true));
    const std::string ret = RetDist(138, lote);
    EXPECT_TRUE(Valida(QString::fromStdString(ret), "retDistDFeInt_v1.00.xsd", "CTe-DistDFe"));
    // The same reply is read twice, first with the folders dated today, then with them dated by
    // the documents.
    for (const bool peloDocumento : {false, true}) {
        SCOPED_TRACE(peloDocumento);
        a.EmissaoPathCTe = peloDocumento;
        Responder(ret);
        ASSERT_TRUE(cte_.DistribuicaoDFePorUltNSU(35, "11222333000181", "0"))
            << Ws().Msg().toStdString();
        EXPECT_EQ(Ws().Msg(), "Documento(s) localizado(s)");
        const QString kk = QString::fromStdString(k);
        // Bare file names in the order of delivery, whereas each item's `NomeArq` holds the full
        // path.
        EXPECT_EQ(Ws().ListaArqs(),
                  (QStringList{kk + "-cte.xml", "110111" + kk + "001-procEventoCTe.xml",
                               QString::fromStdString(k11) + "-cte.xml"}))
            << log_.join('|').toStdString();
        dfe::TRetDistDFeInt& r = Ws().retDistDFeInt();
        // All seven items remain in the reply, refused ones included, so an item's index is still
        // its NSU less 10.
        ASSERT_EQ(r.docZip.Count(), 7);
        // Items 5 and 6 are NSU 15, the unsigned document, and NSU 16, the one with another
        // digest. Unlike an item that merely has no file name, these lose their XML too.
        for (const int i : {5, 6}) {
            EXPECT_TRUE(r.docZip.Items(i).NomeArq.isEmpty());
            EXPECT_TRUE(r.docZip.Items(i).XML.isEmpty());
        }
        const QString recusa = log_.join('|');
        EXPECT_TRUE(recusa.contains(QStringLiteral("Documento distribuído recusado: ") +
                                    QString::fromStdString(alheio) + "-cte.xml"))
            << recusa.toStdString();
        EXPECT_TRUE(recusa.contains(QStringLiteral(
            "O protocolo do XML não pertence a este CT-e (chave ou resumo diferentes)")));
        // The summary and the event of another shape stay in the reply, unsaved.
        EXPECT_TRUE(r.docZip.Items(2).NomeArq.isEmpty());
        EXPECT_TRUE(r.docZip.Items(3).NomeArq.isEmpty());
        EXPECT_FALSE(r.docZip.Items(3).XML.isEmpty());
        const QString hoje = QDate::currentDate().toString(QStringLiteral("yyyyMM"));
        // The three items that were saved: the CT-e, its event and the one delivered as
        // simplified. With dating by document the event goes under 202603, from its dhEvento of 10
        // March 2026, while the two CT-e go under the month of `emissao_`.
        for (const int i : {0, 1, 4}) {
            // The CT-e by its emission, the event by its own date.
            const QString mes = !peloDocumento ? hoje
                                : i == 1       ? QStringLiteral("202603")
                                               : emissao_.toString(QStringLiteral("yyyyMM"));
            const QString nome = r.docZip.Items(i).NomeArq;
            EXPECT_TRUE(nome.startsWith(dir_.path() + "/down/")) << nome.toStdString();
            EXPECT_TRUE(nome.contains("/" + mes)) << nome.toStdString();
            EXPECT_TRUE(QFileInfo::exists(nome)) << nome.toStdString();
        }
        // The simplified CT-e lies beside the other documents.
        EXPECT_EQ(QFileInfo(r.docZip.Items(4).NomeArq).path(),
                  QFileInfo(r.docZip.Items(0).NomeArq).path());
    }
    // Looks inside the download folder and also at the place outside it that the event's Id points
    // to.
    EXPECT_EQ(Salvos().filter("evil").size(), 0);
    EXPECT_FALSE(QFileInfo::exists("/tmp/evil-procEventoCTe.xml"));
}

// A document refused on its own (invalid Base64, past the 16 MB cap) is logged with its NSU
// and reason; the documents around it are read and the last NSU stands, past it.
TEST_F(DistribuicaoCTe, ADocumentRefusedOnItsOwnIsLoggedAndTheAnswerGoesOn) {
    std::string grande = Resumo(Chave(11));
    // The filler is an XML comment placed before the closing tag, so the summary stays well formed
    // and only its size is wrong: 20 x 1024 x 1024 = 20971520 characters against a limit of
    // 16777216. Being one repeated letter, it compresses to very little.
    grande.insert(grande.find("</resCTe>"), "<!--" + std::string(20 * 1024 * 1024, 'x') + "-->");
    const struct {
        const char* nome;
        std::string meio;
        const char* recusa;
    } casos[] = {
        {"Base64", "<docZip NSU=\"000000000000011\" schema=\"resCTe_v1.00.xsd\">H4sI@@@@</docZip>",
         "Conteúdo Base64 inválido no documento do NSU 000000000000011"},
        {"20 MB", DocZip(11, "resCTe_v1.00.xsd", grande),
         "Falha ao descompactar o documento do NSU 000000000000011: O conteúdo descompactado "
         "excede o limite de 16777216 bytes."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Cleared so that the refusal found below belongs to this case and not to the one before.
        log_.clear();
        Responder(RetDist(138, DocZip(10, "resCTe_v1.00.xsd", Resumo(Chave(10))) + c.meio +
                                   DocZip(12, "resCTe_v1.00.xsd", Resumo(Chave(12)))));
        ASSERT_TRUE(cte_.DistribuicaoDFePorUltNSU(35, "11222333000181", "0"))
            << Ws().Msg().toStdString();
        const dfe::TRetDistDFeInt& r = Ws().retDistDFeInt();
        // The refused document keeps its place between the other two and carries the reason in
        // `Recusa`, so a caller can tell it from an item that never came.
        ASSERT_EQ(r.docZip.Count(), 3);
        EXPECT_EQ(r.docZip.Items(0).resDFe.chDFe.toStdString(), Chave(10));
        EXPECT_EQ(r.docZip.Items(1).Recusa, QString::fromUtf8(c.recusa));
        EXPECT_EQ(r.docZip.Items(2).resDFe.chDFe.toStdString(), Chave(12));
        // The position advances past the refused document, so a query that goes on from this NSU
        // does not ask for it again.
        EXPECT_EQ(r.ultNSU, "000000000000012");
        EXPECT_TRUE(log_.join('|').contains(QStringLiteral("Documento distribuído recusado: ") +
                                            QString::fromUtf8(c.recusa)))
            << log_.join('|').toStdString();
    }
}

TEST_F(DistribuicaoCTe, FailuresAreNeverSuccess) {
    // 656 is neither 137 nor 138, so the call must fail even though the reply is well formed. The
    // message expected is simply the text `RetDist` writes for it.
    Responder(RetDist(656));
    try {
        cte_.DistribuicaoDFePorUltNSU(35, "11222333000181", "0");
        ADD_FAILURE() << "no error";
    } catch (const dfe::EFxDFeException& e) {
        EXPECT_EQ(e.Mensagem(), "Documento(s) localizado(s)");
    }
    // retDistDFeInt is left unclosed, so the answer cannot be parsed.
    srv_->ResponderEnvelope(
        "<cteDistDFeInteresseResult><retDistDFeInt></cteDistDFeInteresseResult>");
    EXPECT_THROW(cte_.DistribuicaoDFePorUltNSU(35, "11222333000181", "0"), dfe::EFxDFeException);
    srv_->ResponderEnvelope("", 500);
    EXPECT_THROW(cte_.DistribuicaoDFePorUltNSU(35, "11222333000181", "0"), dfe::EFxDFeException);
    srv_->ResponderEnvelope("");
    EXPECT_THROW(cte_.DistribuicaoDFePorUltNSU(35, "11222333000181", "0"), dfe::EFxDFeException);
    // The handler holds its answer at the gate, so the configured time runs out first. The timeout
    // has its own exception type, and the test asks for that one.
    srv_->Responder([this](const httplib::Request&, httplib::Response&) { srv_->gate().Wait(); });
    cte_.SSL().TimeOut = 300;
    EXPECT_THROW(cte_.DistribuicaoDFePorUltNSU(35, "11222333000181", "0"),
                 dfe::EFxDFeExceptionTimeOut);
}

}  // namespace
}  // namespace transport::cte
