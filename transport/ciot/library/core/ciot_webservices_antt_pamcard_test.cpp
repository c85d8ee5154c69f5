/*
 * Sends contracts through the whole component to fake ANTT and Pamcard servers, and checks both
 * ends: the request that arrived, and the message, file tags and reply kept by the sending object.
 * Preparar must run first in each test, since it starts the fake and points the configuration at
 * it. Contrato then adds a contract for an operation, ciot_->Enviar() sends it, fake_->Pedidos()
 * lists what arrived and Enviar() gives the sending object. MensagemErro turns a raised error into
 * its text, while tratarErros_ marks errors as handled, so that the send gives false instead of
 * raising.
 */
#include <gtest/gtest.h>
#include <libxml/parser.h>

#include <QRegularExpression>

#include "dfe/base/core/dfe_exception.h"
#include "transport/ciot/library/testing/ciot_envio_teste.h"
#include "transport/ciot/library/testing/erro_ciot_teste.h"
#include "transport/ciot/library/xml/core/ciot_retorno.h"

namespace transport::ciot {
namespace {

using namespace transport::ciot::testing;
using Op = TpOperacao;

// ---- ANTT ----

class ANTTEnvio : public CIOTEnvioTeste {
protected:
    // The fake is built before Configurar because its Base() is the address handed over. ANTT
    // takes the last of the three address arguments; the e-Frete and Pamcard ones stay empty.
    void Preparar(bool comCertificado = true) {
        fake_ = std::make_unique<AnttFake>(CertServidor(), ChaveServidor(), CaClientes());
        Configurar(TCIOTIntegradora::iANTT, QString(), QString(), fake_->Base(), comCertificado);
    }
    // Null until Preparar runs. The fixture owns it, so a test can still ask for the requests
    // after the send has ended or raised.
    std::unique_ptr<AnttFake> fake_;
};

// Each operation posts its JSON to its path, without SOAP action or declaration.
TEST_F(ANTTEnvio, OperationsPostTheirJsonToTheirPath) {
    Preparar();
    // Two operations, opConsultarCIOTGerado and opObterCodigoIOT, share one path, so the path
    // alone does not tell which operation was sent.
    const struct {
        Op op;
        const char* path;
    } casos[] = {
        {Op::opAdicionar, "DeclaracaoOperacaoTransporte"},
        {Op::opConsultarCIOTGerado, "ConsultarCIOTGerado"},
        {Op::opObterCodigoIOT, "ConsultarCIOTGerado"},
        {Op::opRetificar, "RetificacaoOperacaoTransporte"},
        {Op::opCancelar, "CancelamentoOperacaoTransporte"},
        {Op::opEncerrar, "EncerramentoOperacaoTransporte"},
        {Op::opConsultarFrota, "ConsultarFrotaTransportador"},
        {Op::opConsultarSituacaoTransportador, "ConsultarSituacaoTransportador"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.path);
        // A send accepts exactly one contract, so the one of the previous case has to go before
        // the next is added.
        ciot_->Contratos().Clear();
        TContrato& c = Contrato(caso.op);
        ASSERT_TRUE(ciot_->Enviar());
        const PedidoCIOT p = fake_->Pedidos().back();
        EXPECT_EQ(p.metodo, "POST");
        EXPECT_EQ(p.path, std::string("/pefServices/api/") + caso.path);
        EXPECT_EQ(p.Header("Content-Type"), "application/json; charset=utf-8");
        EXPECT_FALSE(p.TemHeader("SOAPAction"));
        EXPECT_TRUE(p.certificadoCliente);
        // The body must be the very text the contract kept as its request, with nothing wrapped
        // around it; the reference c stays valid because the list is cleared only at the next
        // round.
        EXPECT_EQ(QString::fromStdString(p.body), c.XMLOriginal());
        EXPECT_EQ(p.body.front(), '{');
        EXPECT_EQ(Enviar().Msg(), QStringLiteral("110 - Operacao realizada com sucesso"));
        // The file tag is the last part of the path, for example "ped-ConsultarCIOTGerado".
        EXPECT_EQ(Enviar().ArqEnv(), QStringLiteral("ped-") + caso.path);
    }
}

// The exception query is a GET with the reduced CNPJ in the address; a base already ending in
// "/" gets no second one.
TEST_F(ANTTEnvio, ExceptionQueryIsAGetWithTheReducedCnpj) {
    Preparar();
    QStringList& params = ciot_->Configuracoes().WebServices().Params;
    // Puts a "/" at the end of the configured base address. The path expected below still has a
    // single "/" before ConsultarExcecao.
    params.replaceInStrings(QStringLiteral("/pefServices/api"),
                            QStringLiteral("/pefServices/api/"));
    // A CNPJ with letters and punctuation: the dots, slash and hyphen are dropped and the letters
    // raised, so "12.abc.345/0001-88" becomes the 14 characters "12ABC345000188".
    Contrato(Op::opConsultarExcecao).CIOT().ConsultarTransportador().CpfCnpjTransportador =
        QStringLiteral("12.abc.345/0001-88");
    fake_->Resposta({200, "application/json",
                     "{\"Codigo\":\"111\",\"Mensagem\":\"Consulta realizada\",\"Retorno\":"
                     "{\"CpfCnpjTransportador\":\"12ABC345000188\",\"Flag\":true}}"});
    ASSERT_TRUE(ciot_->Enviar());
    const PedidoCIOT p = fake_->Pedidos().back();
    EXPECT_EQ(p.metodo, "GET");
    EXPECT_EQ(p.path, "/pefServices/api/ConsultarExcecao");
    EXPECT_EQ(p.query, "CPFCNPJTransportador=12ABC345000188");
    EXPECT_TRUE(p.body.empty());
    EXPECT_FALSE(p.TemHeader("SOAPAction"));
    EXPECT_EQ(Enviar().URL(),
              fake_->Base() + QStringLiteral("/pefServices/api/ConsultarExcecao"
                                             "?CPFCNPJTransportador=12ABC345000188"));
    // The answer's Flag is what ends up in Excecao.
    EXPECT_TRUE(Enviar().RetornoEnvio().RetEnvio().Excecao);
}

// A JSON error answer reaches the reader; an HTML one is the HTTP error with the answer.
TEST_F(ANTTEnvio, ErrorAnswers) {
    Preparar();
    Contrato(Op::opAdicionar);
    // The message joins status, title and detail: 400, "Bad Request" and "RNTRC invalido" give
    // "400 - Bad Request RNTRC invalido".
    fake_->Problema(400, "Bad Request", "RNTRC invalido");
    EXPECT_EQ(MensagemErro([&] { ciot_->Enviar(); }),
              QStringLiteral("400 - Bad Request RNTRC invalido"));
    EXPECT_TRUE(Enviar().RetornoWS().startsWith(QLatin1Char('{')));

    fake_->GatewayIndisponivel();
    const QString url =
        fake_->Base() + QStringLiteral("/pefServices/api/DeclaracaoOperacaoTransporte");
    // The contract of the first send is still in the list, so it is simply sent again. The text
    // holds the status, the full address, a line break and then the answer's HTML.
    const QString msg = MensagemErro([&] { ciot_->Enviar(); });
    EXPECT_TRUE(msg.startsWith(QStringLiteral("Erro HTTP 502 ao acessar: ") + url +
                               QStringLiteral("\r\n<html>")))
        << msg.toStdString();
    EXPECT_TRUE(Enviar().RetornoWS().contains(QStringLiteral("502 Bad Gateway")));

    // Handled: the run ends false with the error as its message.
    tratarErros_ = true;
    EXPECT_FALSE(ciot_->Enviar());
    EXPECT_TRUE(Enviar().Msg().startsWith(QStringLiteral("Erro HTTP 502")));
}

// ANTT needs a certificate: without one nothing is sent.
TEST_F(ANTTEnvio, WithoutCertificateIsRefused) {
    Preparar(false);
    Contrato(Op::opAdicionar);
    EXPECT_TRUE(MensagemErro([&] { ciot_->Enviar(); })
                    .contains(QStringLiteral(
                        "DadosPFX, ArquivoPFX, URLPFX ou NumeroSerie não especificados !")));
    // An empty request list shows that the error came before anything reached the fake's service.
    EXPECT_TRUE(fake_->Pedidos().empty());
}

// An expired certificate: refused before sending with VerificarValidade, by the server without.
TEST_F(ANTTEnvio, ExpiredCertificate) {
    Preparar();
    // Replaces the valid certificate that Preparar configured with the expired one, chosen by its
    // serial number.
    ciot_->Configuracoes().Certificados().SetNumeroSerie(PkiTesteCIOT().vencido.numeroSerie);
    Contrato(Op::opAdicionar);
    // Only the form of the date is checked, because its value depends on the test certificate.
    static const QRegularExpression vencido(
        QStringLiteral("^Data de Validade do Certificado já expirou: \\d\\d/\\d\\d/\\d{4}$"));
    EXPECT_TRUE(vencido.match(MensagemErro([&] { ciot_->Enviar(); })).hasMatch());
    tratarErros_ = true;
    EXPECT_FALSE(ciot_->Enviar());
    EXPECT_TRUE(vencido.match(Enviar().Msg()).hasMatch());
    EXPECT_TRUE(fake_->Pedidos().empty());

    tratarErros_ = false;
    // With the local check off the send goes ahead, so the error must now be a different one. The
    // comparison with "<no raise>" makes sure that there was an error at all.
    ciot_->Configuracoes().Certificados().VerificarValidade = false;
    const QString msg = MensagemErro([&] { ciot_->Enviar(); });
    EXPECT_FALSE(msg.contains(QStringLiteral("Data de Validade"))) << msg.toStdString();
    EXPECT_NE(msg, QStringLiteral("<no raise>"));
    EXPECT_TRUE(fake_->Pedidos().empty());
}

// A held answer is a time-out: raised, nothing in RetornoWS, the component idle.
TEST_F(ANTTEnvio, TimeOutLeavesNoAnswer) {
    Preparar();
    // A short limit, so that the test does not wait long for the answer the fake holds back.
    ciot_->Configuracoes().WebServices().SetTimeOut(1000);
    fake_->Reter();
    Contrato(Op::opCancelar);
    EXPECT_THROW(ciot_->Enviar(), dfe::EFxDFeExceptionTimeOut);
    EXPECT_TRUE(Enviar().RetornoWS().isEmpty());
    // The status has to return to idle on the error path too, not just after a finished send.
    EXPECT_EQ(ciot_->Status(), TStatusFxCIOT::stCIOTIdle);
}

// ---- Pamcard ----

class PamcardEnvio : public CIOTEnvioTeste {
protected:
    // Pamcard's address goes in the second of the three address arguments, and the certificate
    // argument keeps its default.
    void Preparar() {
        fake_ = std::make_unique<PamcardFake>(CertServidor(), ChaveServidor(), CaClientes());
        Configurar(TCIOTIntegradora::iPamcard, QString(), fake_->Base(), QString());
    }
    std::unique_ptr<PamcardFake> fake_;
};

// Follows one Pamcard request from its headers and exact envelope to the reply cut out of the
// answer.
TEST_F(PamcardEnvio, ExecuteEnvelopeActionAndAnswer) {
    Preparar();
    TContrato& c = Contrato(Op::opObterCodigoIOT);
    ASSERT_TRUE(ciot_->Enviar());
    const PedidoCIOT p = fake_->Pedidos().back();
    EXPECT_EQ(p.metodo, "POST");
    EXPECT_EQ(p.path, PamcardFake::kPath);
    EXPECT_EQ(p.Header("SOAPAction"), PamcardFake::kAcao);
    // The transport names the character set it sends.
    EXPECT_EQ(p.Header("Content-Type"), "text/xml; charset=utf-8");
    EXPECT_TRUE(p.certificadoCliente);
    // Built by hand around the contract's own request text, so that a changed space, prefix or
    // order in the envelope shows up as a difference.
    const std::string esperado =
        "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\" "
        "xmlns:web=\"http://webservice.pamcard.jee.pamcary.com.br\"><soapenv:Header/>"
        "<soapenv:Body><web:execute>" +
        c.XMLOriginal().toStdString() + "</web:execute></soapenv:Body></soapenv:Envelope>";
    EXPECT_EQ(p.body, esperado);
    // Matching the expected text does not prove that the request inside it is good XML, so the
    // body is parsed as well.
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    xmlDocPtr doc =
        xmlCtxtReadMemory(ctxt, p.body.data(), static_cast<int>(p.body.size()), nullptr, nullptr,
                          XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    // An undeclared prefix still yields a document and leaves wellFormed set; only nsWellFormed
    // reports it, hence the three conditions.
    EXPECT_TRUE(doc && ctxt->wellFormed && ctxt->nsWellFormed);
    // Freeing the parser context does not free the document, so both calls are needed; xmlFreeDoc
    // accepts null when the parse failed.
    xmlFreeDoc(doc);
    xmlFreeParserCtxt(ctxt);
    EXPECT_FALSE(PamcardFake::Pares(p.body).empty());
    EXPECT_EQ(Enviar().Msg(), QStringLiteral("0 - Operacao realizada com sucesso"));
    EXPECT_EQ(Enviar().ArqEnv(), QStringLiteral("ped-FindFreightContract"));
    // RetWS starts at the first element inside the SOAP body, without the envelope.
    EXPECT_TRUE(Enviar().RetWS().startsWith(QStringLiteral("<ns2:executeResponse")));
}

// Every operation goes in the same envelope, to the same action, with its own file tags.
TEST_F(PamcardEnvio, EveryOperationWithItsTags) {
    Preparar();
    const struct {
        Op op;
        const char* tag;
    } casos[] = {
        {Op::opAdicionar, "InserirContratoFrete"},
        {Op::opAdicionarViagem, "InsertTrip"},
        {Op::opAdicionarPagamento, "PayParcel"},
        {Op::opObterCodigoIOT, "FindFreightContract"},
        {Op::opCancelar, "CancelTrip"},
        {Op::opEncerrar, "CloseFreightContract"},
        {Op::opIncluirRota, "InsertRoute"},
        {Op::opRoteirizar, "Router"},
        {Op::opIncluirCartaoPortador, "InsertCardFreight"},
        {Op::opConsultaViagem, "FindTrip"},
        {Op::opConsultaParcela, "FindParcelStatus"},
        {Op::opConsultarCartao, "FindCard"},
        {Op::opConsultarConta, "FindFavoredAccount"},
        {Op::opConsultarFavorecido, "FindFavored"},
        {Op::opConsultarFrota, "FindFleet"},
        {Op::opConsultarRNTRC, "FindRNTRC"},
        {Op::opConsultarTAG, "FindTag"},
        {Op::opPagamentoPedagio, "PayToll"},
        {Op::opAdicionarTacAgregado, "InsertTacFreightContract"},
        {Op::opEncerrarTacAgregado, "CloseTACFreightContract"},
        {Op::opConsultarFreteMinimo, "FindMinimumFreight"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.tag);
        // Keeps the list at the single contract that a send allows.
        ciot_->Contratos().Clear();
        Contrato(caso.op).CIOT().ObterCodigoOperacaoTransporte().MatrizCNPJ =
            QStringLiteral("12345678000195");
        // Requests the writer leaves without pairs are refused by the operator; the wire is
        // what is looked at here.
        MensagemErro([&] { ciot_->Enviar(); });
        const PedidoCIOT p = fake_->Pedidos().back();
        EXPECT_EQ(p.Header("SOAPAction"), PamcardFake::kAcao);
        // Searching backwards from position 0 can only match at the very start, so this is a
        // "starts with" test.
        EXPECT_EQ(p.body.rfind("<soapenv:Envelope ", 0), 0u);
        EXPECT_EQ(Enviar().ArqEnv(), QStringLiteral("ped-") + caso.tag);
        EXPECT_EQ(Enviar().ArqResp(), QStringLiteral("res-") + caso.tag);
    }
}

// The body element is found whatever its case; a refusal raises code and text.
TEST_F(PamcardEnvio, BodyInCapitalsAndRefusal) {
    Preparar();
    // The handler takes over the fake's answers until it is removed with a null one further down.
    fake_->Tratar([](const PedidoCIOT&) {
        return RespostaCIOT{200, "text/xml",
                            "<ENV:ENVELOPE xmlns:ENV=\"" + kNsSoap11Fake +
                                "\"><ENV:BODY><ns2:executeResponse xmlns:ns2=\"x\"><return>"
                                "<fields><key>mensagem.codigo</key><value>0</value></fields>"
                                "<fields><key>mensagem.descricao</key><value>OK</value></fields>"
                                "</return></ns2:executeResponse></ENV:BODY></ENV:ENVELOPE>"};
    });
    Contrato(Op::opCancelar);
    EXPECT_TRUE(ciot_->Enviar());
    EXPECT_EQ(Enviar().Msg(), QStringLiteral("0 - OK"));

    // Without the handler the fake answers from the pairs given to Retorno, and a code of "4"
    // instead of "0" makes the send raise.
    fake_->Tratar(nullptr);
    fake_->Retorno({{"mensagem.codigo", "4"}, {"mensagem.descricao", "Contrato inexistente"}});
    EXPECT_EQ(MensagemErro([&] { ciot_->Enviar(); }), QStringLiteral("4 - Contrato inexistente"));
}

// The transmit hook: re-send then success, handled, neither, and always (stopping at the bound).
TEST_F(PamcardEnvio, TransmitErrorHook) {
    Preparar();
    Contrato(Op::opCancelar);
    int falhas = 0;
    fake_->Tratar([&falhas](const PedidoCIOT&) {
        // Counts down on each request. With falhas at 1 the first request gets the 500 and the
        // second gets the success; each part below sets the counter again.
        if (falhas-- > 0)
            return RespostaCIOT{500, "text/xml", "<erro/>"};
        return RespostaCIOT{200, "text/xml",
                            "<env:Envelope xmlns:env=\"" + kNsSoap11Fake +
                                "\"><env:Body><return><fields><key>mensagem.codigo</key><value>0"
                                "</value></fields></return></env:Body></env:Envelope>"};
    });
    bool retentar = false, tratado = false;
    int chamadas = 0;
    // The hook answers through its last two references: r asks for a re-send and t marks the error
    // as handled.
    ciot_->OnTransmitError = [&](int http, int, const QString&, const QString&, const QString&,
                                 bool& r, bool& t) {
        EXPECT_EQ(http, 500);
        ++chamadas;
        r = retentar;
        t = tratado;
    };

    falhas = 1;
    retentar = true;
    EXPECT_TRUE(ciot_->Enviar());
    // One failed attempt and one good one make two attempts, with the hook asked once, after the
    // failure.
    EXPECT_EQ(Enviar().Tentativas(), 2);
    EXPECT_EQ(chamadas, 1);

    // Handled without a re-send: the HTTP error is dropped and the run continues without a
    // readable answer, so the message raised is the reader's.
    falhas = 1;
    retentar = false;
    tratado = true;
    EXPECT_EQ(MensagemErro([&] { ciot_->Enviar(); }),
              QStringLiteral("Não foi possível ler o retorno do serviço CIOT."));

    falhas = 1;
    tratado = false;
    EXPECT_TRUE(MensagemErro([&] { ciot_->Enviar(); }).contains(QStringLiteral("Erro HTTP: 500")));

    // The count of failures must stay above kMaxReenvios + 1, otherwise a re-send would reach the
    // success answer and nothing would be raised.
    falhas = 100;
    retentar = true;
    chamadas = 0;
    // The fake's list still holds the requests of the parts above, so only the difference counts.
    const size_t antes = fake_->Pedidos().size();
    EXPECT_THROW(ciot_->Enviar(), dfe::EFxDFeException);
    // The first send plus kMaxReenvios re-sends. The hook is also asked after the last failure,
    // though its request for another re-send then has no effect.
    EXPECT_EQ(fake_->Pedidos().size() - antes, size_t(dfe::TDFeWebService::kMaxReenvios + 1));
    EXPECT_EQ(chamadas, dfe::TDFeWebService::kMaxReenvios + 1);
}

}  // namespace
}  // namespace transport::ciot
