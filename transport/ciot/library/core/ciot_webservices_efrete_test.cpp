/*
 * Sends e-Frete contracts through the whole component to a fake operator and checks the request on
 * the wire, the reply read from it, the files saved, the log and the status changes. Preparar
 * starts the fake and configures the component, so it comes first in each test; Contrato adds the
 * contract, and ciot_->Enviar() sends it. Resultado sets the content of the fake's next answers,
 * and Pedidos() lists the requests received. Setting tratarErros_ marks errors as handled, which
 * turns a raise into a false result. The last test sends free text through EnvioWebService instead
 * of a contract.
 */
#include <gtest/gtest.h>
#include <libxml/parser.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "dfe/base/core/dfe_exception.h"
#include "transport/ciot/library/testing/ciot_envio_teste.h"
#include "transport/ciot/library/testing/erro_ciot_teste.h"
#include "transport/ciot/library/xml/core/ciot_retorno.h"

namespace transport::ciot {
namespace {

using namespace transport::ciot::testing;
using Op = TpOperacao;

// Well-formed, with every prefix declared (namespace-aware parse).
::testing::AssertionResult NamespacesDeclarados(const std::string& xml) {
    // XML_PARSE_NONET keeps the parser off the network, and the two other options silence its own
    // error output, as the result below carries the text.
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    xmlDocPtr doc =
        xmlCtxtReadMemory(ctxt, xml.data(), static_cast<int>(xml.size()), nullptr, nullptr,
                          XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    // The parser still returns a document for an undeclared prefix, so nsWellFormed has to be
    // asked separately. All flags are read before the context is freed.
    const bool ok = doc && ctxt->wellFormed && ctxt->nsWellFormed;
    // Accepts null, which is what a malformed text leaves in doc.
    xmlFreeDoc(doc);
    xmlFreeParserCtxt(ctxt);
    if (ok)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "undeclared prefix or malformed:\n" << xml;
}

// Holds the fake operator and the configuration that points the component at it. The fake exists
// only after Preparar has run.
class EFreteEnvio : public CIOTEnvioTeste {
protected:
    // The two flags are independent: exigirCertificado makes the fake demand a client certificate,
    // while comCertificado gives the component one. A test without certificates has to turn off
    // both.
    void Preparar(bool exigirCertificado = true, bool comCertificado = true) {
        fake_ = std::make_unique<EFreteFake>(CertServidor(), ChaveServidor(), CaClientes(),
                                             exigirCertificado);
        // e-Frete's address is the first of the three address arguments; the Pamcard and ANTT ones
        // stay empty.
        Configurar(TCIOTIntegradora::ieFrete, fake_->Base(), QString(), QString(), comCertificado);
    }
    std::unique_ptr<EFreteFake> fake_;
};

// What one operation must produce on the wire and in the file names; tag is the part after "ped-"
// and "res-".
struct TCasoEFrete {
    Op op;
    const char* path;
    const char* acao;  // after the namespace root
    const char* tag;
};

// Path and action cannot be derived from each other: ProprietariosServiceV2.asmx goes with
// "/efrete/proprietarios/Gravar", without a V2, while PefServiceV2.asmx goes with
// "/efrete/pefV2/". A new operation therefore needs both written out.
const TCasoEFrete kCasos[] = {
    {Op::opLogin, "/Services/LogonService.asmx", "/efrete/logon/Login", "Login"},
    {Op::opLogout, "/Services/LogonService.asmx", "/efrete/logon/Logout", "Logout"},
    {Op::opGravarProprietario, "/Services/ProprietariosServiceV2.asmx",
     "/efrete/proprietarios/Gravar", "GravarProp"},
    {Op::opGravarVeiculo, "/Services/VeiculosService.asmx", "/efrete/veiculos/Gravar",
     "GravarVeic"},
    {Op::opGravarMotorista, "/Services/MotoristasService.asmx", "/efrete/motoristas/Gravar",
     "GravarMot"},
    {Op::opAdicionar, "/Services/PefServiceV2.asmx", "/efrete/pefV2/AdicionarOperacaoTransporte",
     "AdicOperTransp"},
    {Op::opAdicionarViagem, "/Services/PefServiceV2.asmx", "/efrete/pefV2/AdicionarViagem",
     "AdicViagem"},
    {Op::opAdicionarPagamento, "/Services/PefServiceV2.asmx", "/efrete/pefV2/AdicionarPagamento",
     "AdicPag"},
    {Op::opObterCodigoIOT, "/Services/PefServiceV2.asmx",
     "/efrete/pefV2/ObterCodigoIdentificacaoOperacaoTransportePorIdOperacaoCliente",
     "ObterCodigoIOT"},
    {Op::opObterPdf, "/Services/PefServiceV2.asmx", "/efrete/pefV2/ObterOperacaoTransportePdf",
     "ObterOperTranspPDF"},
    {Op::opRetificar, "/Services/PefServiceV2.asmx", "/efrete/pefV2/RetificarOperacaoTransporte",
     "RetifOperTransp"},
    {Op::opCancelar, "/Services/PefServiceV2.asmx", "/efrete/pefV2/CancelarOperacaoTransporte",
     "CancOperTransp"},
    {Op::opCancelarPagamento, "/Services/PefServiceV2.asmx", "/efrete/pefV2/CancelarPagamento",
     "CancPag"},
    {Op::opEncerrar, "/Services/PefServiceV2.asmx", "/efrete/pefV2/EncerrarOperacaoTransporte",
     "EncerOperTransp"},
    {Op::opConsultarTipoCarga, "/Services/PefServiceV2.asmx", "/efrete/pefV2/ConsultarTipoCarga",
     "ConsultarTipoCarga"},
    {Op::opAlterarDataLiberacaoPagamento, "/Services/PefServiceV2.asmx",
     "/efrete/pefV2/AlterarDataLiberacaoPagamento", "AlterarDataLiberacaoPagamento"},
    {Op::opRegistrarQtdeMercadoriaDesembarque, "/Services/PefServiceV2.asmx",
     "/efrete/pefV2/RegistrarQuantidadeDaMercadoriaNoDesembarque",
     "RegistrarQtdeMercadoriaDesembarque"},
    {Op::opRegistrarPagamentoQuitacao, "/Services/PefServiceV2.asmx",
     "/efrete/pefV2/RegistrarPagamentoQuitacao", "RegistrarPagamentoQuitacao"},
};

// Every operation reaches its service with its action; the envelope has no declaration in
// front, an empty header, and declares every prefix the request uses.
TEST_F(EFreteEnvio, EveryOperationGoesToItsServiceWithItsActionAndEnvelope) {
    Preparar();
    for (const TCasoEFrete& caso : kCasos) {
        SCOPED_TRACE(TpOperacaoToStr(caso.op).toStdString());
        // A send takes exactly one contract, so each round starts from an empty list.
        ciot_->Contratos().Clear();
        Contrato(caso.op).CIOT().Integradora().Token = kTokenEFrete;
        // Comparing the counts before and after shows that each send makes exactly one request,
        // with no silent re-send.
        const size_t antes = fake_->Pedidos().size();
        EXPECT_TRUE(ciot_->Enviar());
        // Kept as a local copy so that the reference p into it remains valid for the checks that
        // follow.
        const std::vector<PedidoCIOT> pedidos = fake_->Pedidos();
        ASSERT_EQ(pedidos.size(), antes + 1);
        const PedidoCIOT& p = pedidos.back();
        EXPECT_EQ(p.metodo, "POST");
        EXPECT_EQ(p.path, caso.path);
        EXPECT_EQ(p.query, "");
        EXPECT_EQ(p.Header("Content-Type"), "text/xml; charset=utf-8");
        EXPECT_EQ(p.Header("SOAPAction"),
                  std::string("\"http://schemas.ipc.adm.br") + caso.acao + "\"");
        EXPECT_FALSE(p.TemHeader("Authorization"));
        EXPECT_TRUE(p.certificadoCliente);
        // The soap prefix has to be declared first; the space after it shows that further
        // declarations follow.
        EXPECT_EQ(p.body.rfind("<soap:Envelope xmlns:soap=\"" + kNsSoap11Fake + "\" ", 0), 0u)
            << p.body;
        EXPECT_NE(p.body.find("<soap:Header/><soap:Body>"), std::string::npos);
        EXPECT_TRUE(NamespacesDeclarados(p.body));
        // The message is the answer's Sucesso, a line break and the service's protocol.
        EXPECT_EQ(Enviar().Msg(), QStringLiteral("true\r\nPROT-1"));
        EXPECT_EQ(Enviar().ArqEnv(), QStringLiteral("ped-") + caso.tag);
        EXPECT_EQ(Enviar().ArqResp(), QStringLiteral("res-") + caso.tag);
    }
}

// The declaration's envelope, byte for byte: the namespaces in their order, adic and adic1
// ending in the method.
TEST_F(EFreteEnvio, DeclarationEnvelopeByteForByte) {
    Preparar();
    TContrato& c = Contrato(Op::opAdicionar);
    c.CIOT().Integradora().Token = kTokenEFrete;
    ASSERT_TRUE(ciot_->Enviar());
    const QString requisicao = c.XMLOriginal();
    // The last two namespaces differ only in their middle part: adic lies under pefV2 and adic1
    // under pef. The obj1 and obj2 pair differs in the same way.
    const std::string esperado =
        "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\" "
        "xmlns:pef=\"http://schemas.ipc.adm.br/efrete/pefV2\" "
        "xmlns:obj=\"http://schemas.ipc.adm.br/efrete/objects\" "
        "xmlns:obj1=\"http://schemas.ipc.adm.br/efrete/pefV2/objects\" "
        "xmlns:obj2=\"http://schemas.ipc.adm.br/efrete/pef/objects\" "
        "xmlns:adic=\"http://schemas.ipc.adm.br/efrete/pefV2/AdicionarOperacaoTransporte\" "
        "xmlns:adic1=\"http://schemas.ipc.adm.br/efrete/pef/AdicionarOperacaoTransporte\">"
        "<soap:Header/><soap:Body>" +
        requisicao.toStdString() + "</soap:Body></soap:Envelope>";
    EXPECT_EQ(fake_->Pedidos().back().body, esperado);
    // The envelope the sending object keeps must be the one that went out, not a separately built
    // text.
    EXPECT_EQ(Enviar().EnvelopeSoap().toStdString(), esperado);
}

// The operator's fault message, its code, "True" is not success, and the raw answer stays.
TEST_F(EFreteEnvio, RefusalRaisesTheOperatorsMessageAndKeepsTheAnswer) {
    Preparar();
    // Three ways to fail: a refusal gives the fault's text and code, a "True" in the wrong case
    // gives the ordinary message but still raises, and an answer without Sucesso gives the message
    // for an unreadable reply.
    struct {
        std::string resultado;
        QString mensagem;
    } const casos[] = {
        {"<Versao>1</Versao><Sucesso>false</Sucesso><Excecao><Mensagem>Token invalido</Mensagem>"
         "<Codigo>101</Codigo></Excecao>",
         QStringLiteral("Token invalido\r\n101")},
        {"<Versao>1</Versao><Sucesso>True</Sucesso><ProtocoloServico>P9</ProtocoloServico>",
         QStringLiteral("True\r\nP9")},
        {"<Versao>x</Versao>", QStringLiteral("Não foi possível ler o retorno do serviço CIOT.")},
    };
    for (const auto& caso : casos) {
        ciot_->Contratos().Clear();
        Contrato(Op::opCancelar);
        fake_->Resultado(caso.resultado);
        EXPECT_EQ(MensagemErro<dfe::EFxDFeException>([&] { ciot_->Enviar(); }), caso.mensagem)
            << caso.resultado;
        // The raw answer and the part cut out of it both survive the raise, so a caller can still
        // look at them.
        EXPECT_TRUE(Enviar().RetornoWS().contains(QString::fromStdString(caso.resultado)));
        EXPECT_FALSE(Enviar().RetWS().isEmpty());
    }
    // A handled refusal gives false.
    tratarErros_ = true;
    // Sends the last case again, as its contract and its answer are still in place.
    EXPECT_FALSE(ciot_->Enviar());
}

// A returned PDF is saved in the download folder under a name that cannot leave it.
TEST_F(EFreteEnvio, ReturnedPdfStaysInTheDownloadFolder) {
    Preparar();
    const QByteArray pdf = QByteArrayLiteral("%PDF-1.4 teste");
    // Only the characters outside the allowed set are dropped: "../x" loses its slash and becomes
    // "..x.pdf", and "PROT/77" becomes "PROT77.pdf". The protocol is used when no name is given,
    // and with both empty just ".pdf" remains.
    struct {
        QString nomePDF;
        std::string protocolo;
        QString arquivo;
    } const casos[] = {
        {QStringLiteral("../x"), "P1", QStringLiteral("..x.pdf")},
        {QString(), "PROT/77", QStringLiteral("PROT77.pdf")},
        {QString(), "", QStringLiteral(".pdf")},
        {QStringLiteral("CIOT_123-4.v2"), "P1", QStringLiteral("CIOT_123-4.v2.pdf")},
    };
    for (const auto& caso : casos) {
        ciot_->Contratos().Clear();
        Contrato(Op::opObterPdf);
        fake_->Resultado("<Versao>1</Versao><Sucesso>true</Sucesso><ProtocoloServico>" +
                         caso.protocolo + "</ProtocoloServico><Pdf>" +
                         pdf.toBase64().toStdString() + "</Pdf>");
        ASSERT_TRUE(ciot_->Enviar(caso.nomePDF));
        const QString nome = Enviar().RetornoEnvio().RetEnvio().PDFNomeArquivo;
        // The "/" in front makes this a check of the whole file name rather than of its ending.
        EXPECT_TRUE(nome.endsWith(QLatin1Char('/') + caso.arquivo)) << nome.toStdString();
        // cleanPath resolves any ".." first; without it a path that climbs out of the folder would
        // still start with the folder's name.
        EXPECT_TRUE(QDir::cleanPath(nome).startsWith(QDir(dir_.path()).absolutePath()));
        QFile f(nome);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The answer carries the PDF in Base64, so equal bytes show that it was decoded before it
        // was saved.
        EXPECT_EQ(f.readAll(), pdf);
    }
}

// Without a certificate an e-Frete send goes without one (TLS still checks the server).
TEST_F(EFreteEnvio, WithoutCertificateSendsWithoutClientCertificate) {
    // The fake must not demand a certificate here, or the send would fail for that reason instead.
    Preparar(false, false);
    Contrato(Op::opLogin);
    EXPECT_TRUE(ciot_->Enviar());
    ASSERT_EQ(fake_->Pedidos().size(), 1u);
    EXPECT_FALSE(fake_->Pedidos().back().certificadoCliente);
    // A server the CA bundle does not vouch for is refused.
    ciot_->Configuracoes().WebServices().SetArquivoCA(CaClientes());
    // The CA file now holds the authority of the client certificates, which did not issue the
    // server's, so the connection fails and the request count stays at one.
    EXPECT_THROW(ciot_->Enviar(), dfe::EFxDFeException);
    EXPECT_EQ(fake_->Pedidos().size(), 1u);
}

// An HTTP 500 from the operator is the transport's error; nothing was read.
TEST_F(EFreteEnvio, Http500IsRaisedWithTheStatus) {
    Preparar();
    Contrato(Op::opEncerrar);
    // The body claims success, so the test fails if the HTTP status is ignored.
    fake_->Resultado("<Sucesso>true</Sucesso>", 500);
    try {
        ciot_->Enviar();
        // Reached only when the send does not raise. FAIL returns from the test and throws nothing
        // by default, so the catch below does not swallow it.
        FAIL();
    } catch (const dfe::EFxDFeException& e) {
        EXPECT_TRUE(e.Mensagem().contains(QStringLiteral("Erro HTTP: 500")))
            << e.Mensagem().toStdString();
    }
    EXPECT_TRUE(Enviar().RetornoWS().isEmpty());
    EXPECT_EQ(ciot_->Status(), TStatusFxCIOT::stCIOTIdle);
}

// Saved request and answer files, under both switches, never hold the password, hash or token;
// nor does the log.
TEST_F(EFreteEnvio, SavedFilesAndLogMaskTheCredentials) {
    Preparar();
    // The two switches save different files, so both are needed to get all four that are checked
    // below.
    ciot_->Configuracoes().Geral().Salvar = true;
    ciot_->Configuracoes().WebServices().Salvar = true;
    Contrato(Op::opLogin);
    fake_->Resultado("<Versao>1</Versao><Sucesso>true</Sucesso><Token>" +
                     kTokenEFrete.toStdString() + "</Token>");
    ASSERT_TRUE(ciot_->Enviar());
    // Masking applies to the files alone: the token read from the answer reaches the caller
    // unchanged.
    EXPECT_EQ(Enviar().RetornoEnvio().RetEnvio().Token, kTokenEFrete);
    QStringList sufixos;
    // Searches subfolders too, so the check does not depend on how the files are laid out below
    // the download folder.
    QDirIterator it(dir_.path(), {QStringLiteral("*.xml")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString texto = QString::fromUtf8(f.readAll());
        EXPECT_FALSE(texto.contains(kSenhaEFrete)) << f.fileName().toStdString();
        EXPECT_FALSE(texto.contains(kHashEFrete)) << f.fileName().toStdString();
        EXPECT_FALSE(texto.contains(kTokenEFrete)) << f.fileName().toStdString();
        const QString nome = QFileInfo(f).fileName();
        // Keeps the name from its first hyphen on, because the part in front varies between runs:
        // "X-ped-Login.xml" leaves "-ped-Login.xml".
        sufixos << nome.mid(nome.indexOf(QLatin1Char('-')));
    }
    // Directory order is not defined, so the names are sorted. "-" sorts before ".", which puts
    // "-ped-Login-soap.xml" ahead of "-ped-Login.xml".
    sufixos.sort();
    EXPECT_EQ(sufixos, (QStringList{"-ped-Login-soap.xml", "-ped-Login.xml", "-res-Login-soap.xml",
                                    "-res-Login.xml"}));
    // What was sent is whole.
    EXPECT_NE(fake_->Pedidos().back().body.find(kSenhaEFrete.toStdString()), std::string::npos);

    // A failure's text reaches the log masked too.
    fake_->Resultado("<Senha>" + kSenhaEFrete.toStdString() + "</Senha>", 500);
    // The failing answer repeats the password in its body, so an error text logged unmasked would
    // show it.
    EXPECT_THROW(ciot_->Enviar(), dfe::EFxDFeException);
    for (const QString& s : {kSenhaEFrete, kHashEFrete, kTokenEFrete})
        EXPECT_FALSE(Log().contains(s)) << Log().toStdString();
}

// Each switch saves its own files: Geral.Salvar the request and the extracted answer,
// WebServices.Salvar the envelope and the raw answer.
TEST_F(EFreteEnvio, EachSaveSwitchSavesItsOwnFiles) {
    Preparar();
    const struct {
        bool geral, webServices;
        QStringList sufixos;
    } casos[] = {
        {false, false, {}},
        {true, false, {"-ped-CancPag.xml", "-res-CancPag.xml"}},
        {false, true, {"-ped-CancPag-soap.xml", "-res-CancPag-soap.xml"}},
    };
    // One contract serves all the cases; only the two switches change between sends.
    Contrato(Op::opCancelarPagamento);
    for (const auto& caso : casos) {
        // Removes the files of the previous case. The call deletes the folder itself as well, so
        // it is created again before the send.
        QDir(dir_.path()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(dir_.path()));
        ciot_->Configuracoes().Geral().Salvar = caso.geral;
        ciot_->Configuracoes().WebServices().Salvar = caso.webServices;
        ASSERT_TRUE(ciot_->Enviar());
        QStringList sufixos;
        QDirIterator it(dir_.path(), {QStringLiteral("*.xml")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString nome = QFileInfo(it.next()).fileName();
            sufixos << nome.mid(nome.indexOf(QLatin1Char('-')));
        }
        sufixos.sort();
        // With both switches off the expected list is empty: nothing may be written at all.
        EXPECT_EQ(sufixos, caso.sufixos);
    }
}

// The status is reported once per change: sending, then idle.
TEST_F(EFreteEnvio, StatusIsSendingThenIdle) {
    Preparar();
    Contrato(Op::opLogin);
    ASSERT_TRUE(ciot_->Enviar());
    // Compares the whole recorded list, so a repeated or additional status change fails the test
    // as well.
    EXPECT_EQ(estados_,
              (std::vector<TStatusFxCIOT>{TStatusFxCIOT::stCIOTEnviar, TStatusFxCIOT::stCIOTIdle}));
}

// No contract and two contracts: the count error, nothing sent; handled, false.
TEST_F(EFreteEnvio, SendsOnlyExactlyOneContract) {
    Preparar();
    try {
        ciot_->Enviar();
        FAIL();
    } catch (const dfe::EFxDFeException& e) {
        // An empty list has its own text, while too many contracts give the limit and the current
        // count.
        EXPECT_EQ(e.Mensagem(), QStringLiteral("ERRO: Nenhum CIOT adicionado"));
    }
    Contrato(Op::opLogin);
    Contrato(Op::opLogin);
    try {
        ciot_->Enviar();
        FAIL();
    } catch (const dfe::EFxDFeException& e) {
        EXPECT_EQ(e.Mensagem(), QStringLiteral("ERRO: Conjunto de CIOT transmitidos (máximo de 1 "
                                               "CIOT) excedido. Quantidade atual: 2"));
    }
    // Both wrong counts again, now handled: first the two contracts, then none after the Clear.
    tratarErros_ = true;
    EXPECT_FALSE(ciot_->Enviar());
    ciot_->Contratos().Clear();
    EXPECT_FALSE(ciot_->Enviar());
    EXPECT_TRUE(fake_->Pedidos().empty());
    // The count is checked before the status turns to sending, so no change was reported in any of
    // the four attempts.
    EXPECT_TRUE(estados_.empty());
}

// REPOM has no writer: the empty request is refused before anything goes out.
TEST_F(EFreteEnvio, EmptyRequestIsRefused) {
    Preparar();
    // Preparar has set up e-Frete; only the integrator is switched, which is enough because the
    // send stops before an address is used.
    ciot_->Configuracoes().Geral().Integradora = TCIOTIntegradora::iRepom;
    Contrato(Op::opAdicionar);
    try {
        ciot_->Enviar();
        FAIL();
    } catch (const EFxCIOTException& e) {
        EXPECT_EQ(e.Mensagem(), QStringLiteral("Nenhuma requisição gerada para a operação "
                                               "Adicionar da integradora Repom"));
    }
    EXPECT_TRUE(fake_->Pedidos().empty());
    // The refusal must not leave the component in the sending state.
    EXPECT_EQ(ciot_->Status(), TStatusFxCIOT::stCIOTIdle);
}

// The generic request sends its text with its own action, which is also its service.
TEST_F(EFreteEnvio, GenericRequestUsesItsAction) {
    Preparar();
    TCIOTEnvioWebService& ws = ciot_->WebServices().EnvioWebService();
    // Before it runs, this object already has its own status; after Executar it is idle.
    EXPECT_EQ(ws.Status(), TStatusFxCIOT::stCIOTEnvioWebService);
    ws.URLEnvio = fake_->Base() + QStringLiteral("/Services/LogonService.asmx");
    ws.SoapActionEnvio = QStringLiteral("http://schemas.ipc.adm.br/efrete/logon/Login");
    ws.XMLEnvio = QStringLiteral("<Login versao=\"2.00\"/>");
    EXPECT_TRUE(ws.Executar());
    // The version is taken from the versao attribute of the text in XMLEnvio.
    EXPECT_EQ(ws.Versao(), QStringLiteral("2.00"));
    EXPECT_EQ(fake_->Pedidos().back().Header("SOAPAction"),
              "\"http://schemas.ipc.adm.br/efrete/logon/Login\"");
    // The answer is cut out of its envelope here just as it is for a contract.
    EXPECT_TRUE(ws.RetWS().startsWith(QStringLiteral("<LoginResponse")));
    EXPECT_EQ(ws.Status(), TStatusFxCIOT::stCIOTIdle);
}

}  // namespace
}  // namespace transport::ciot
