// The CT-e request frame and the service status against a local HTTPS SOAP 1.2 fake that asks
// for the client certificate: the 4.00 request without header, the 3.00 header (cUF, then
// versaoDados), the request and the answer validated against the official schemas, the results,
// the log and the status events.

#include "transport/cte/library/core/cte_webservice.h"

#include "dfe/base/core/dfe_exception.h"
#include "transport/cte/library/core/fx_cte.h"
#include "transport/testing/cte_soap_teste.h"

namespace transport::cte {
namespace {

// Builds the whole answer as one string. The root name is a parameter because the older spelling
// is tested too, but versao stays 4.00 whatever root is asked for. The reason goes in without
// escaping, so it must already be valid XML text in UTF-8.
std::string RetStatus(int cStat, const char* motivo, int tMed,
                      const char* raiz = "retConsStatServCTe") {
    return std::string("<") + raiz +
           " xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\">"
           "<tpAmb>2</tpAmb><verAplic>SP-CTe-2026</verAplic><cStat>" +
           std::to_string(cStat) + "</cStat><xMotivo>" + motivo +
           "</xMotivo><cUF>35</cUF><dhRecbto>2026-03-10T10:20:30-03:00</dhRecbto><tMed>" +
           std::to_string(tMed) + "</tMed></" + raiz + ">";
}

class StatusCTe : public teste::CTeSoapTeste {
protected:
    // The two layouts get different paths, so the path the fake records shows which version's
    // address the request looked up.
    void SetUp() override {
        Preparar(QStringLiteral(
            "[CTe_SP_H]\nCTeStatusServico_4.00=%1/sp4\nCTeStatusServico_3.00=%1/sp3\n"));
    }
    static QString Dados(const std::string& corpo, const char* raiz) {
        return Elemento(corpo, raiz);
    }
};

TEST_F(StatusCTe, Layout400GoesWithoutHeaderAndReportsInOperation) {
    // The accents are written as UTF-8 bytes; the comparison with xMotivo below shows they survive
    // the decoding of the answer.
    srv_->ResponderEnvelope("<cteStatusServicoCTResult>" +
                            RetStatus(107, "Servi\xC3\xA7o em Opera\xC3\xA7\xC3\xA3o", 3) +
                            "</cteStatusServicoCTResult>");
    // Has to be on before Executar: the wait is adjusted while the answer is handled.
    cte_.Configuracoes().WebServices().AjustaAguardaConsultaRet = true;
    TCTeStatusServico st(&cte_);
    ASSERT_TRUE(st.Executar()) << st.Msg().toStdString();
    const auto pedidos = srv_->Pedidos();
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].path, "/ws/sp4");
    EXPECT_EQ(pedidos[0].body.find("Header"), std::string::npos);
    EXPECT_NE(pedidos[0].soapAction.find(
                  "http://www.portalfiscal.inf.br/cte/wsdl/CTeStatusServicoV4/cteStatusServicoCT"),
              std::string::npos)
        << pedidos[0].soapAction << pedidos[0].contentType;
    // The exact comparison also fixes the order of the elements and the absence of blanks between
    // them.
    const QString dados = Dados(pedidos[0].body, "consStatServCTe");
    EXPECT_EQ(dados,
              "<consStatServCTe xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\">"
              "<tpAmb>2</tpAmb><cUF>35</cUF><xServ>STATUS</xServ></consStatServCTe>");
    EXPECT_TRUE(Valida(dados, "consStatServCTe_v4.00.xsd"));
    // The canned answer is held to the schema as well; otherwise the test could pass on a shape
    // the schema forbids.
    EXPECT_TRUE(Valida(QString::fromStdString(RetStatus(107, "Servico em Operacao", 3)),
                       "retConsStatServCTe_v4.00.xsd"));
    EXPECT_EQ(st.cStat, 107);
    EXPECT_EQ(st.TMed, 3);
    EXPECT_EQ(st.cUF, 35);
    EXPECT_EQ(st.versao, "4.00");
    EXPECT_EQ(st.xMotivo, "Serviço em Operação");
    // The average time comes in seconds and the wait is kept in milliseconds: tMed 3 gives 3 *
    // 1000 = 3000.
    EXPECT_EQ(cte_.Configuracoes().WebServices().AguardarConsultaRet, 3000u);
    // Two changes and no more: the service's own status while it runs, then idle.
    EXPECT_EQ(estados_, (std::vector<TStatusFxCTe>{TStatusFxCTe::stCTeStatusServico,
                                                   TStatusFxCTe::stCTeIdle}));
    // The log turns cUF 35 into SP and shows 2026-03-10T10:20:30-03:00 by its own clock time,
    // without the offset.
    EXPECT_TRUE(
        log_.join("\n").contains("Status Código: 107\r\nStatus Descrição: Serviço em "
                                 "Operação\r\nUF: SP\r\nRecebimento: 10/03/2026 "
                                 "10:20:30\r\n"))
        << log_.join("\n").toStdString();
}

TEST_F(StatusCTe, ResultsOtherCodesAndTheOlderLayout) {
    struct Caso {
        int cStat;
        bool ok;
    };
    // 113 counts as in operation just as 107 does. The other two make Executar return false
    // without an exception, and their fields are still read.
    for (const Caso c : {Caso{113, true}, Caso{108, false}, Caso{999, false}}) {
        srv_->ResponderEnvelope("<cteStatusServicoCTResult>" + RetStatus(c.cStat, "Motivo", 0) +
                                "</cteStatusServicoCTResult>");
        TCTeStatusServico st(&cte_);
        EXPECT_EQ(st.Executar(), c.ok) << c.cStat;
        EXPECT_EQ(st.cStat, c.cStat);
        // Msg joins the reason and the observation with a line break, so with no xObs the break
        // stays at the end.
        EXPECT_EQ(st.Msg(), "Motivo\r\n");
    }
    // AjustaAguardaConsultaRet off leaves the wait alone.
    EXPECT_EQ(cte_.Configuracoes().WebServices().AguardarConsultaRet, 0u);

    // 3.00: the header carries cUF, then versaoDados; the older answer root is read.
    cte_.Configuracoes().Geral().SetVersaoDF(TVersaoCTe::ve300);
    // Here the root has the older spelling, which AjustarResposta renames before the fields are
    // read; without that renaming cStat would not be found.
    srv_->ResponderEnvelope("<cteStatusServicoCTResult>" +
                            RetStatus(107, "Em operacao", 1, "retConsStatServCte") +
                            "</cteStatusServicoCTResult>");
    TCTeStatusServico st(&cte_);
    ASSERT_TRUE(st.Executar()) << st.Msg().toStdString();
    const auto pedidos = srv_->Pedidos();
    // The fake keeps the three requests of the loop above, so the 3.00 one is the last.
    const std::string& corpo = pedidos.back().body;
    EXPECT_EQ(pedidos.back().path, "/ws/sp3");
    // The header's namespace ends in the 3.00 name of the service, CteStatusServico, and not in
    // the V4 name.
    EXPECT_NE(corpo.find("<cteCabecMsg xmlns=\"http://www.portalfiscal.inf.br/cte/wsdl/"
                         "CteStatusServico\"><cUF>35</cUF><versaoDados>3.00</versaoDados>"
                         "</cteCabecMsg>"),
              std::string::npos)
        << corpo;
    // In 3.00 the state travels in the header, so the message has no cUF, and its root is spelled
    // with a lower-case "te".
    EXPECT_EQ(Dados(corpo, "consStatServCte"),
              "<consStatServCte xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"3.00\">"
              "<tpAmb>2</tpAmb><xServ>STATUS</xServ></consStatServCte>");
    EXPECT_EQ(st.cStat, 107);
}

TEST_F(StatusCTe, StoppedServiceGivesItsObservationAndTheWaitFollowsTheAverage) {
    cte_.Configuracoes().WebServices().AjustaAguardaConsultaRet = true;
    cte_.Configuracoes().WebServices().AguardarConsultaRet = 5000;
    // The order matters: 7 replaces the 5000 set above with 7000, then 0 must bring the wait down
    // to 0 instead of leaving the 7000 of the first pass.
    for (const int tMed : {7, 0}) {
        std::string ret = RetStatus(108, "Servico Paralisado Momentaneamente", tMed);
        // The two elements go in just before the closing root, after tMed, which is where the
        // schema checked at the end of the loop accepts them.
        ret.insert(ret.find("</retConsStatServCTe>"),
                   "<dhRetorno>2026-03-10T11:00:00-03:00</dhRetorno><xObs>Manutencao</xObs>");
        srv_->ResponderEnvelope("<cteStatusServicoCTResult>" + ret + "</cteStatusServicoCTResult>");
        TCTeStatusServico st(&cte_);
        EXPECT_FALSE(st.Executar());
        EXPECT_EQ(st.cStat, 108);
        EXPECT_EQ(st.xMotivo, "Servico Paralisado Momentaneamente");
        EXPECT_EQ(st.xObs, "Manutencao");
        // The expected value is a plain local 11:00: the -03:00 of the answer does not shift the
        // hour.
        EXPECT_EQ(st.dhRetorno, QDateTime(QDate(2026, 3, 10), QTime(11, 0)));
        EXPECT_EQ(st.Msg(), "Servico Paralisado Momentaneamente\r\nManutencao");
        EXPECT_EQ(cte_.Configuracoes().WebServices().AguardarConsultaRet,
                  static_cast<unsigned>(tMed) * 1000);
        EXPECT_TRUE(Valida(QString::fromStdString(ret), "retConsStatServCTe_v4.00.xsd"));
    }
}

TEST_F(StatusCTe, GenericRequestSendsTheCallersMessageUnchanged) {
    srv_->ResponderEnvelope("<resultado><a>1</a></resultado>");
    TCTeEnvioWebService ws(&cte_);
    // A namespace foreign to the CT-e, so any signing, rewriting or schema check of the message
    // would show up as a difference or a failure.
    ws.XMLEnvio = "<meuPedido xmlns=\"urn:teste\"><x>1</x></meuPedido>";
    ws.URLEnvio = srv_->Url("/generico");
    ws.SoapActionEnvio = "urn:teste/acao";
    ASSERT_TRUE(ws.Executar()) << ws.Msg().toStdString();
    const auto pedidos = srv_->Pedidos();
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].path, "/generico");
    EXPECT_NE(pedidos[0].body.find("<meuPedido xmlns=\"urn:teste\"><x>1</x></meuPedido>"),
              std::string::npos);
    // The header is built even for a foreign message: its namespace is the caller's action, cUF
    // still comes from the settings, and versaoDados stays empty until SetVersao is called.
    EXPECT_NE(pedidos[0].body.find("<cteCabecMsg xmlns=\"urn:teste/acao\"><cUF>35</cUF>"
                                   "<versaoDados></versaoDados></cteCabecMsg>"),
              std::string::npos)
        << pedidos[0].body;
    // RetWS is searched and not compared whole, so the test does not depend on what surrounds the
    // body's content.
    EXPECT_TRUE(ws.RetWS().contains("<resultado><a>1</a></resultado>")) << ws.RetWS().toStdString();
    EXPECT_EQ(estados_, (std::vector<TStatusFxCTe>{TStatusFxCTe::stCTeEnvioWebService,
                                                   TStatusFxCTe::stCTeIdle}));
    // The version a caller sets goes in the header of every call.
    ws.SetVersao("4.00");
    // Two runs on the same object: the second one shows that the version is not lost when the
    // first ends.
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(ws.Executar()) << ws.Msg().toStdString();
    EXPECT_NE(srv_->Pedidos().back().body.find("<versaoDados>4.00</versaoDados>"),
              std::string::npos);
    EXPECT_EQ(srv_->Pedidos().size(), 3u);
    // Without an address the frame refuses before sending.
    TCTeEnvioWebService semUrl(&cte_);
    // The action is given, so the missing address is the one thing left to refuse.
    semUrl.SoapActionEnvio = "urn:teste/acao";
    EXPECT_THROW(semUrl.Executar(), dfe::EFxDFeException);
    // Still the first call plus the two of the loop, so the refused one never reached the fake.
    EXPECT_EQ(srv_->Pedidos().size(), 3u);
}

}  // namespace
}  // namespace transport::cte
