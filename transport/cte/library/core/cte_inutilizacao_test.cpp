// The 3.00 number voiding and the registration query against a local HTTPS SOAP fake that asks
// for the client certificate: the signed inutCTe and the procInutCTe against their golden files
// (no 3.00 schema is published; the same texts as 4.00 validate), the checks that stop before
// sending, and ConsCad of an IE, CNPJ or CPF with the MT wrapping.

#include "transport/cte/library/core/cte_inutilizacao.h"

#include <QFile>
#include <QRegularExpression>

#include "dfe/base/core/dfe_exception.h"
#include "transport/cte/library/conversions/core/cte_exception.h"
#include "transport/cte/library/core/cte_webservices.h"
#include "transport/cte/library/core/testing/pedido_cte_teste.h"
#include "transport/testing/cte_soap_teste.h"

namespace transport::cte {
namespace {

using teste::kNsCTe;

// SP serves the voiding and the query while MT has only the query, under its own path, so the path
// a request reaches shows which section was used. The voiding is listed for 3.00 alone.
const char* kParams =
    "[CTe_SP_H]\nCTeInutilizacao_3.00=%1/inu3\nCTeConsultaCadastro_4.00=%1/cad4\n"
    "CTeConsultaCadastro_3.00=%1/cad4\n"
    "[CTe_MT_H]\nCTeConsultaCadastro_3.00=%1/cadmt\n";

// Has 23 characters, above the minimum of 15, so tests that are not about the justification pass
// that check.
const char* kJust = "NUMERACAO NAO UTILIZADA";

// Answers for the same issuer, series and range 10 to 20 that Inutilizar sends; only the code and
// the reason vary. Its Id differs from the request's, which lets a test tell which of the two
// ended up in Ws().ID. The reason is inserted unescaped and must be valid XML text.
std::string RetInut(int cStat, const char* motivo) {
    return "<cteInutilizacaoCTResult xmlns=\"" + kNsCTe +
           "/wsdl/CteInutilizacao\"><retInutCTe xmlns=\"" + kNsCTe +
           "\" versao=\"3.00\"><infInut Id=\"ID135260000000099\"><tpAmb>2</tpAmb><verAplic>SP-3"
           "</verAplic><cStat>" +
           std::to_string(cStat) + "</cStat><xMotivo>" + motivo +
           "</xMotivo><cUF>35</cUF><ano>26</ano><CNPJ>11222333000181</CNPJ><mod>57</mod>"
           "<serie>1</serie><nCTIni>10</nCTIni><nCTFin>20</nCTFin><dhRecbto>"
           "2026-03-10T11:00:05-03:00</dhRecbto><nProt>135260000000099</nProt></infInut>"
           "</retInutCTe></cteInutilizacaoCTResult>";
}

// The golden files hold no signature, so it is cut out before comparing. The dot does not match a
// line break, so this relies on the signature being on a single line.
QString SemAssinatura(QString xml) {
    return xml.remove(QRegularExpression(QStringLiteral("<Signature .*</Signature>")));
}

// The same text in the 4.00 form: versao 4.00 and the identifier without the year (the 4.00
// layout writes 39 digits).
QString Como400(QString xml) {
    // Replaces every occurrence, so in a procInutCTe the wrapper, the request and the answer all
    // change. The second replacement drops the 26 and fits only state 35, year 26 and a CNPJ
    // starting with 112. The edited text no longer matches its signature, which is harmless
    // because the schema checks only the form.
    xml.replace(QStringLiteral("versao=\"3.00\""), QStringLiteral("versao=\"4.00\""));
    return xml.replace(QStringLiteral("ID3526112"), QStringLiteral("ID35112"));
}

// A file that cannot be opened gives an empty string, so the comparison with a real message fails
// instead of passing unnoticed.
QString Golden(const char* nome) {
    QFile f(bo_caminhos::CTE_XML_ESPERADOS() + "/" + nome);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed() : QString();
}

class InutilizacaoCTe : public teste::CTeSoapTeste {
protected:
    void SetUp() override {
        Preparar(QString::fromLatin1(kParams));
        cte_.Configuracoes().Geral().SetVersaoDF(TVersaoCTe::ve300);
        // This switch is separate from Arquivos().Salvar, which decides whether the procInutCTe is
        // written; the tests below still expect that file on disk.
        cte_.Configuracoes().Geral().Salvar = false;
        cte_.Configuracoes().Arquivos().PathInu = dir_.path() + "/inu";
    }
    TCTeInutilizacao& Ws() { return cte_.WebServices().Inutilizacao(); }
    // The defaults form a valid request, so each test changes only the argument it is about.
    // Series 1 and numbers 10 to 20 are fixed to agree with RetInut.
    void Inutilizar(int ano = 2026, int modelo = 57, const char* cnpj = "11.222.333/0001-81",
                    const char* just = kJust) {
        cte_.WebServices().Inutiliza(QString::fromLatin1(cnpj), QString::fromLatin1(just), ano,
                                     modelo, 1, 10, 20);
    }
};

// Follows one granted voiding all the way: the request on the wire, the fields read from the
// answer, the joined document and the file on disk.
TEST_F(InutilizacaoCTe, GrantedRangeIsSignedAndKeptAsProcInutCTe) {
    Rotas({{"/inu3", {RetInut(102, "Inutilizacao de numero homologado")}}});
    ASSERT_NO_THROW(Inutilizar());
    const auto pedidos = srv_->Pedidos();
    ASSERT_EQ(pedidos.size(), 1u);
    teste::ConferirPedido300(pedidos[0], "/ws/inu3", "CteInutilizacao", "cteInutilizacaoCT");
    const QString inut = Elemento(pedidos[0].body, "inutCTe");
    EXPECT_EQ(SemAssinatura(inut), Golden("inutCTe_300.xml")) << inut.toStdString();
    // The golden comparison ignores the signature, so its presence is checked separately here.
    EXPECT_NE(inut.indexOf("<DigestValue>"), -1);
    EXPECT_TRUE(Valida(Como400(inut), "inutCTe_v4.00.xsd", "CTe-PL400"));

    EXPECT_EQ(Ws().cStat(), 102);
    EXPECT_EQ(Ws().Protocolo, "135260000000099");
    // The identifier is put together from state 35, year 26, CNPJ 11222333000181, model 57, series
    // 001 and the numbers 000000010 and 000000020: 41 digits after the letters.
    EXPECT_EQ(Ws().ID, "ID35261122233300018157001000000010000000020");
    const QString proc = Ws().XML_procInutCTe;
    EXPECT_EQ(SemAssinatura(proc), Golden("procInutCTe_300.xml")) << proc.toStdString();
    EXPECT_TRUE(Valida(Como400(proc), "procInutCTe_v4.00.xsd", "CTe-PL400"));
    // Only the start and the end of the path are compared, which leaves room for subfolders
    // between the configured folder and the file name.
    EXPECT_TRUE(Ws().NomeArquivo.startsWith(dir_.path() + "/inu/"));
    EXPECT_TRUE(
        Ws().NomeArquivo.endsWith("/35261122233300018157001000000010000000020"
                                  "-procInutCTe.xml"))
        << Ws().NomeArquivo.toStdString();
    QFile f(Ws().NomeArquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()), proc);
}

// With 682 TratarResposta archives the document and returns false, and Inutiliza turns that into
// an exception carrying the authority's reason. Both effects are checked, since a caller may need
// the document despite the error.
TEST_F(InutilizacaoCTe, AlreadyVoidedIsKeptButReportedAsFailure) {
    Rotas({{"/inu3", {RetInut(682, "Rejeicao: Numeracao ja inutilizada")}}});
    try {
        Inutilizar();
        ADD_FAILURE() << "no error";
    } catch (const dfe::EFxDFeException& e) {
        EXPECT_EQ(e.Mensagem(), "Rejeicao: Numeracao ja inutilizada");
    }
    EXPECT_EQ(Ws().cStat(), 682);
    EXPECT_FALSE(Ws().XML_procInutCTe.isEmpty());
    EXPECT_TRUE(QFile::exists(Ws().NomeArquivo));
}

TEST_F(InutilizacaoCTe, ChecksBeforeSending) {
    // The server would grant the voiding, so a check that let a bad request through would show up
    // as a missing message and a recorded request.
    Rotas({{"/inu3", {RetInut(102, "Homologado")}}});
    // Returns the error text, or an empty string when nothing was thrown; no expected text is
    // empty, so a missing exception fails the comparison.
    const auto mensagem = [this](auto&& f) -> QString {
        try {
            f();
        } catch (const dfe::EFxDFeException& e) {
            return e.Mensagem();
        }
        return QString();
    };
    // Only the last check digit differs from the valid CNPJ, 82 instead of 81. The expected text
    // also shows that the punctuation is removed first.
    EXPECT_EQ(mensagem([this] { Inutilizar(2026, 57, "11.222.333/0001-82"); }),
              "CNPJ: 11222333000182, inválido.");
    EXPECT_EQ(mensagem([this] { Inutilizar(2026, 58); }), "Modelo Inválido: 58");
    // The text has 17 characters as given but 14 once trimmed, so counting the outer blanks would
    // wrongly accept it.
    EXPECT_EQ(mensagem([this] { Inutilizar(2026, 57, "11222333000181", "  CURTA DEMAIS 1 "); }),
              "A Justificativa para Inutilização de numeração do Conhecimento Eletronico deve ter "
              "no minimo 15 caracteres");
    // Blanks alone count as a missing justification and get a different message from one that is
    // too short.
    EXPECT_EQ(mensagem([this] { Inutilizar(2026, 57, "11222333000181", "   "); }),
              "Informar uma Justificativa para Inutilização de numeração do Conhecimento "
              "Eletronico");
    // A log handler marking it handled does not let a short justification through.
    tratarErros_ = true;
    EXPECT_EQ(mensagem([this] { Inutilizar(2026, 57, "11222333000181", "CURTA"); }),
              "A Justificativa para Inutilização de numeração do Conhecimento Eletronico deve ter "
              "no minimo 15 caracteres");
    tratarErros_ = false;
    cte_.Configuracoes().Geral().SetVersaoDF(TVersaoCTe::ve400);
    EXPECT_EQ(mensagem([this] { Inutilizar(); }),
              "A partir da versão 4.00 o serviço de Inutilizadação foi descontinuado.");
    // Checked after all the refusals together: none of them may have reached the server.
    EXPECT_TRUE(srv_->Pedidos().empty());

    // 15 characters after trimming pass; 25 and 2025 give the same two digits.
    cte_.Configuracoes().Geral().SetVersaoDF(TVersaoCTe::ve300);
    // The justification used here is exactly 15 characters once trimmed, the shortest accepted.
    // Both forms of the year must give 25 in the identifier as well as in the ano element.
    for (const int ano : {2025, 25}) {
        Inutilizar(ano, 57, "11222333000181", "  QUINZE LETRAS!! ");
        EXPECT_EQ(Ws().Justificativa(), "QUINZE LETRAS!!");
        const std::string corpo = srv_->Pedidos().back().body;
        EXPECT_NE(corpo.find("Id=\"ID352511222333000181"), std::string::npos) << corpo;
        EXPECT_NE(corpo.find("<ano>25</ano>"), std::string::npos);
    }
}

// ---- registration query ----

std::string RetCad(int cStat, const char* uf = "SP") {
    // This wrapper name is the last one TCTeConsultaCadastro tries, so each answer also exercises
    // the fallthrough past the other two. The numeric cUF stays 35 whatever uf is passed.
    return "<consultaCadastro4Result><retConsCad xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
           "versao=\"2.00\"><infCons><verAplic>SP-CAD</verAplic><cStat>" +
           std::to_string(cStat) +
           "</cStat><xMotivo>Consulta cadastro com uma ocorrencia"
           "</xMotivo><UF>" +
           uf +
           "</UF><IE>111111111119</IE><dhCons>2026-03-10T11:00:05-03:00"
           "</dhCons><cUF>35</cUF><infCad><IE>111111111119</IE><CNPJ>11222333000181</CNPJ><UF>" +
           uf +
           "</UF><cSit>1</cSit><indCredNFe>1</indCredNFe><indCredCTe>4</indCredCTe><xNome>"
           "TRANSPORTADORA TESTE LTDA</xNome></infCad></infCons></retConsCad>"
           "</consultaCadastro4Result>";
}

TEST_F(InutilizacaoCTe, RegistrationQueryByIEOverCNPJ) {
    cte_.Configuracoes().Geral().SetVersaoDF(TVersaoCTe::ve400);
    TCTeConsultaCadastro& cad = cte_.WebServices().ConsultaCadastro();
    cad.UF = "SP";
    cad.SetCNPJ("11222333000181");
    cad.SetIE("111111111119");
    // Setting the IE has already emptied the CNPJ. An empty value must not clear the other keys,
    // so the IE has to survive this call and be the key that is sent.
    cad.SetCNPJ("");
    EXPECT_EQ(cad.IE(), "111111111119");
    for (const int cStat : {111, 112}) {
        Rotas({{"/cad4", {RetCad(cStat)}}});
        ASSERT_TRUE(cad.Executar()) << cad.Msg().toStdString();
        EXPECT_EQ(cad.cStat(), cStat);
    }
    EXPECT_EQ(cad.RetConsCad().InfCad.Count(), 1);
    EXPECT_EQ(cad.RetConsCad().InfCad.Items(0).xNome, "TRANSPORTADORA TESTE LTDA");
    // The expected time is the clock time written in the answer, 11:00:05, with no shift for the
    // -03:00 offset.
    EXPECT_EQ(cad.DhCons(), QDateTime(QDate(2026, 3, 10), QTime(11, 0, 5)));
    const auto p = srv_->Pedidos().back();
    EXPECT_EQ(p.path, "/ws/cad4");
    EXPECT_NE(p.soapAction.find("http://www.portalfiscal.inf.br/nfe/wsdl/CadConsultaCadastro4/"
                                "consultaCadastro"),
              std::string::npos);
    // The body must follow the envelope's opening directly, with the service name as namespace and
    // a single nfeDadosMsg, since SP gets no extra wrapper.
    EXPECT_NE(p.body.find("<soap12:Body><nfeDadosMsg xmlns=\"http://www.portalfiscal.inf.br/nfe/"
                          "wsdl/CadConsultaCadastro4\"><ConsCad"),
              std::string::npos)
        << p.body;
    EXPECT_EQ(p.body.find("Header"), std::string::npos);
    const QString cons = Elemento(p.body, "ConsCad");
    EXPECT_EQ(cons,
              "<ConsCad xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
              "<infCons><xServ>CONS-CAD</xServ><UF>SP</UF><IE>111111111119</IE></infCons>"
              "</ConsCad>");
    // The message carries the service version 4.00 while the schema used is 2.00, so the attribute
    // is changed on a copy before validating.
    EXPECT_TRUE(Valida(QString(cons).replace("versao=\"4.00\"", "versao=\"2.00\""),
                       "consCad_v2.00.xsd", "NFe-PL010b"));
    // A well-formed answer with another code makes Executar return false; it does not throw as the
    // broken exchanges in the next test do.
    Rotas({{"/cad4", {RetCad(259)}}});
    EXPECT_FALSE(cad.Executar());

    // MT with 3.00: the message inside its own nfeDadosMsg.
    cte_.Configuracoes().Geral().SetVersaoDF(TVersaoCTe::ve300);
    cad.UF = "MT";
    // A non-empty CPF empties the IE left from the SP query, so the same object can be reused with
    // another key.
    cad.SetCPF("12345678909");
    EXPECT_TRUE(cad.IE().isEmpty());
    Rotas({{"/cadmt", {RetCad(111, "MT")}}});
    ASSERT_TRUE(cad.Executar()) << cad.Msg().toStdString();
    const std::string mt = srv_->Pedidos().back().body;
    // The expected text includes both closing tags, which proves the nesting and not just the
    // presence of the inner element.
    EXPECT_NE(mt.find("\"><nfeDadosMsg><ConsCad xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
                      "versao=\"3.00\"><infCons><xServ>CONS-CAD</xServ><UF>MT</UF><CPF>12345678909"
                      "</CPF></infCons></ConsCad></nfeDadosMsg></nfeDadosMsg>"),
              std::string::npos)
        << mt;
}

// Runs both services against the same faults, because each has its own answer handling and either
// could mistake a bad exchange for a result.
TEST_F(InutilizacaoCTe, FailuresOfTheExchangeAreNeverSuccess) {
    TCTeConsultaCadastro& cad = cte_.WebServices().ConsultaCadastro();
    cad.UF = "SP";
    cad.SetCNPJ("11222333000181");
    cte_.Configuracoes().Geral().SetVersaoDF(TVersaoCTe::ve300);
    // The three cases are malformed XML with status 200, a granted voiding delivered with status
    // 500, and an empty answer with status 200. In the second the HTTP status must win over the
    // 102 in the body.
    const std::vector<std::pair<std::string, int>> respostas = {
        {"<cteInutilizacaoCTResult><retInutCTe></cteInutilizacaoCTResult>", 200},
        {RetInut(102, "Homologado"), 500},
        {"", 200},
    };
    for (const auto& [corpo, status] : respostas) {
        SCOPED_TRACE(status);
        srv_->ResponderEnvelope(corpo, status);
        const size_t antes = srv_->Pedidos().size();
        EXPECT_THROW(Inutilizar(), dfe::EFxDFeException);
        EXPECT_NE(Ws().cStat(), 102);
        EXPECT_THROW(cad.Executar(), dfe::EFxDFeException);
        // Two more requests prove that the exceptions came from handling the answers and not from
        // a check before sending.
        EXPECT_EQ(srv_->Pedidos().size(), antes + 2);  // both went out
    }
    // The handler waits at the gate without answering, so the client has to give up through its
    // own time limit. The specific exception type lets callers tell a timeout from other failures.
    srv_->Responder([this](const httplib::Request&, httplib::Response&) { srv_->gate().Wait(); });
    cte_.SSL().TimeOut = 300;
    EXPECT_THROW(Inutilizar(), dfe::EFxDFeExceptionTimeOut);
    EXPECT_THROW(cad.Executar(), dfe::EFxDFeExceptionTimeOut);
}

}  // namespace
}  // namespace transport::cte
