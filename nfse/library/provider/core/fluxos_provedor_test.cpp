/*
 * Drives a provider test double through the request flows of its base class and checks what each
 * flow leaves behind. A flow calls a preparation hook, may sign and validate the text, sends it
 * through a recording transport, then calls a reply hook. The double logs hook names in Ganchos
 * and transport activity in Transporte, while results and errors land in response objects held by
 * the component. Tests reuse these objects between steps, so resets come before each new call
 * whose counts matter. The later tests call the signing hooks directly and look at the names
 * handed to the signer.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <vector>

#include "dfe/security/core/testing/certificados_teste.h"
#include "nfse/library/provider/core/fx_nfsex_provider.h"
#include "nfse/library/provider/core/testing/provedor_base_teste.h"
#include "nfse/library/xml/core/testing/assinante_teste.h"

namespace nfse::library {
namespace {

using teste::ProvedorBaseTeste;
using S = TStatusFxNFSe;

// Holds one component, one provider made for it and a log of status changes. GoogleTest builds a
// new fixture for each test, so settings changed in one test do not reach the next, though they do
// carry over between the steps of a single test.
class FluxosProvedor : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes GoogleTest skip the test body, so no test runs without a
        // usable folder.
        ASSERT_TRUE(dir.isValid());
        c.Configuracoes().Arquivos().SetPathSalvar(dir.filePath("salvar"));
        c.Configuracoes().Arquivos().PathNFSe = dir.filePath("nfse");
        c.Configuracoes().Geral().Emitente.CNPJ = "12345678000195";
        // Copies the status at the moment of each change, so the vector keeps the whole sequence
        // in order and not just the last value.
        c.OnStatusChange = [this](TFxNFSeX& x) { status.push_back(x.Status()); };
        c.SSL().SetSSLXmlSignLib(dfe::TSSLXmlSignLib::xsLibXml2);
        p = TFxNFSeXProvider::Criar<ProvedorBaseTeste>(&c);
        // Validation needs schema files, and the temporary folder starts without them.
        // StopsAndFailures turns it back on and supplies its own.
        p->ConfigSchemas().Validar = false;
    }
    TWebServices& ws() { return c.WebService(); }

    // Declared first and therefore destroyed last, so the folder outlives the component and the
    // provider that are pointed at it.
    QTemporaryDir dir;
    TFxNFSeX c;
    std::shared_ptr<ProvedorBaseTeste> p;
    std::vector<S> status;
};

// One row of the service table: three callables that fill the request, run the service and fetch
// its response, followed by the values expected afterwards.
struct CasoFluxo {
    // Appended to "Preparar" and "TratarRetorno" to form the expected hook names, and also used as
    // the element name inside the expected envelope.
    const char* gancho;  // hook group
    std::function<void(TWebServices&)> pedir;
    std::function<void(ProvedorBaseTeste&)> chamar;
    // Returns the response by reference to its base type, so one loop can check responses of
    // different classes. The lambdas spell out their return type because a deduced one would drop
    // the reference and copy the object.
    std::function<TNFSeWebserviceResponse&(TWebServices&)> resposta;
    S statusInicial;
    TMetodo metodo;
    const char* operacao;
    // Expected file prefix for the call, built from the key fields that pedir sets. It is empty
    // for rows whose request sets no key.
    QString prefixo;
};

// Runs the rows through identical assertions. The rows differ only in data, so a new service is
// covered by adding a row with its hook group, request, status, method, operation and prefix.
TEST_F(FluxosProvedor, EveryServiceRunsItsFiveSteps) {
    // The initial status is not unique to a service: both ConsultaLoteRps and ConsultaNFSeporRps
    // start with stNFSeConsulta. The method and operation columns are what tell such rows apart.
    const std::vector<CasoFluxo> casos = {
        {"ConsultaSituacao", [](TWebServices& w) { w.ConsultaSituacao().Protocolo = "P1"; },
         [](ProvedorBaseTeste& x) { x.ConsultaSituacao(); },
         [](TWebServices& w) -> TNFSeWebserviceResponse& { return w.ConsultaSituacao(); },
         S::stNFSeConsultaSituacao, TMetodo::tmConsultarSituacao, "ConsultarSituacao", "P1"},
        {"ConsultaLoteRps", [](TWebServices& w) { w.ConsultaLoteRps().Protocolo = "P2"; },
         [](ProvedorBaseTeste& x) { x.ConsultaLoteRps(); },
         [](TWebServices& w) -> TNFSeWebserviceResponse& { return w.ConsultaLoteRps(); },
         S::stNFSeConsulta, TMetodo::tmConsultarLote, "ConsultarLote", "P2"},
        {"ConsultaNFSeporRps",
         [](TWebServices& w) {
             // The prefix joins number and series with nothing between them, so "12" and "A" give
             // "12A".
             w.ConsultaNFSeporRps().NumeroRps = "12";
             w.ConsultaNFSeporRps().SerieRps = "A";
         },
         [](ProvedorBaseTeste& x) { x.ConsultaNFSeporRps(); },
         [](TWebServices& w) -> TNFSeWebserviceResponse& { return w.ConsultaNFSeporRps(); },
         S::stNFSeConsulta, TMetodo::tmConsultarNFSePorRps, "ConsultarNFSePorRps", "12A"},
        {"CancelaNFSe", [](TWebServices& w) { w.CancelaNFSe().InfCancelamento().ChaveNFSe = "K"; },
         [](ProvedorBaseTeste& x) { x.CancelaNFSe(); },
         [](TWebServices& w) -> TNFSeWebserviceResponse& { return w.CancelaNFSe(); },
         S::stNFSeCancelamento, TMetodo::tmCancelarNFSe, "Cancelar", "K"},
        {"GerarToken", [](TWebServices&) {}, [](ProvedorBaseTeste& x) { x.GerarToken(); },
         [](TWebServices& w) -> TNFSeWebserviceResponse& { return w.GerarToken(); },
         S::stNFSeGerarToken, TMetodo::tmGerarToken, "GerarToken", ""},
        {"EnviarEvento",
         [](TWebServices& w) { w.EnviarEvento().InfEvento().pedRegEvento().ID = "PRE1"; },
         [](ProvedorBaseTeste& x) { x.EnviarEvento(); },
         [](TWebServices& w) -> TNFSeWebserviceResponse& { return w.EnviarEvento(); },
         S::stNFSeGerarToken, TMetodo::tmEnviarEvento, "EnviarEvento", "PRE1"},
        {"ConsultarEvento", [](TWebServices& w) { w.ConsultarEvento().ChaveNFSe = "K2"; },
         [](ProvedorBaseTeste& x) { x.ConsultarEvento(); },
         [](TWebServices& w) -> TNFSeWebserviceResponse& { return w.ConsultarEvento(); },
         S::stNFSeConsultarEvento, TMetodo::tmConsultarEvento, "ConsultarEvento", "K2"},
        {"ConsultarDFe", [](TWebServices& w) { w.ConsultarDFe().ChaveNFSe = "K3"; },
         [](ProvedorBaseTeste& x) { x.ConsultarDFe(); },
         [](TWebServices& w) -> TNFSeWebserviceResponse& { return w.ConsultarDFe(); },
         S::stNFSeConsultarDFe, TMetodo::tmConsultarDFe, "ConsultarDFe", "K3"},
        {"ConsultarParam",
         [](TWebServices& w) {
             // The prefix joins the city code and the name of the parameter kind with a hyphen,
             // giving "3550308-HistoricoAliquota".
             w.ConsultarParam().CodigoMunicipio = 3550308;
             w.ConsultarParam().tpParamMunic = TParamMunic::pmHistoricoAliquota;
         },
         [](ProvedorBaseTeste& x) { x.ConsultarParam(); },
         [](TWebServices& w) -> TNFSeWebserviceResponse& { return w.ConsultarParam(); },
         S::stNFSeConsultarParam, TMetodo::tmConsultarParam, "ConsultarParam",
         "3550308-HistoricoAliquota"},
        {"ConsultarSeqRps", [](TWebServices&) {}, [](ProvedorBaseTeste& x) { x.ConsultarSeqRps(); },
         [](TWebServices& w) -> TNFSeWebserviceResponse& { return w.ConsultarSeqRps(); },
         S::stNFSeConsultarSeqRps, TMetodo::tmConsultarSeqRps, "ConsultarSeqRps", ""},
        {"ObterDANFSE", [](TWebServices&) {}, [](ProvedorBaseTeste& x) { x.ObterDANFSE(); },
         [](TWebServices& w) -> TNFSeWebserviceResponse& { return w.ObterDANFSE(); },
         S::stNFSEObterDANFSE, TMetodo::tmObterDANFSE, "ObterDANFSE", ""},
    };
    for (const CasoFluxo& caso : casos) {
        // Adds the hook group to every failure message in this iteration, since the line number
        // alone would not identify the row.
        SCOPED_TRACE(caso.gancho);
        // The three logs are emptied per row because the assertions below compare whole lists and
        // exact counts.
        status.clear();
        p->Ganchos.clear();
        p->Transporte = {};
        // Plants a leftover error before the call. The zero count expected below then proves that
        // a flow empties the errors of an earlier run before it starts.
        caso.resposta(ws()).Erros().New().Codigo = "anterior";
        caso.pedir(ws());
        caso.chamar(*p);
        const TNFSeWebserviceResponse& r = caso.resposta(ws());
        EXPECT_TRUE(r.Sucesso);
        EXPECT_EQ(r.Erros().Count(), 0);
        // A completed call passes through four statuses: its own, sending, waiting for processing,
        // and idle at the end.
        EXPECT_EQ(status, (std::vector{caso.statusInicial, S::stNFSeEnvioWebService,
                                       S::stNFSeAguardaProcesso, S::stNFSeIdle}));
        EXPECT_EQ(p->Ganchos, (QStringList{QString("Preparar") + caso.gancho,
                                           QString("TratarRetorno") + caso.gancho}));
        // Fatal on purpose, because the next line reads element 0.
        ASSERT_EQ(p->Transporte.metodos.size(), 1u);
        EXPECT_EQ(p->Transporte.metodos[0], caso.metodo);
        EXPECT_EQ(p->Transporte.operacoes, QStringList{caso.operacao});
        EXPECT_EQ(p->Transporte.prefixos, QStringList{caso.prefixo});
        // The transport must be released exactly once per call: zero would mean a leak and two a
        // double release.
        EXPECT_EQ(p->Transporte.liberados, 1);
        EXPECT_EQ(r.ArquivoRetorno, "<Retorno/>");
        // For the first row the placeholder yields "<Envelope><ConsultaSituacao/></Envelope>".
        EXPECT_EQ(r.EnvelopeEnvio, QString("<Envelope><%1/></Envelope>").arg(caso.gancho));
        EXPECT_EQ(r.ReqUrl, "https://127.0.0.1/ws");
        EXPECT_EQ(r.ReqMethod, "POST");
        // The response keeps the header name but only a mask for its value.
        EXPECT_EQ(r.ReqHeaders, "Authorization: ********");
    }
    // The event's files go to the company's event folder.
    p->Transporte = {};
    p->EnviarEvento();
    ASSERT_EQ(p->Transporte.pastas.size(), 1);
    EXPECT_EQ(p->Transporte.pastas[0],
              c.Configuracoes().Arquivos().GetPathEvento(QDateTime(), "12345678000195"));
    // The comparison above would also pass if both sides were empty, so this rules that case out.
    EXPECT_FALSE(p->Transporte.pastas[0].isEmpty());
}

// Takes one service through the points where a flow can stop, roughly in the order in which the
// flow reaches them. Each block undoes the hook, schema or transport setting of the block before
// it, so moving a block means moving its resets too.
TEST_F(FluxosProvedor, StopsAndFailures) {
    // Bound once to the object held by the component, so it shows the outcome of whichever call
    // ran last.
    TNFSeConsultaSituacaoResponse& r = ws().ConsultaSituacao();

    // A preparation error: no signing, no validation, no transport.
    p->AoChamar = [](const QString& g, TNFSeWebserviceResponse& x) {
        // The same callback receives both hooks, so the name test keeps the error out of the reply
        // stage.
        if (g.startsWith("Preparar"))
            x.Erros().New().Codigo = "E1";
    };
    // Validation is on with a schema name that yields X001 by itself. An error count of one below
    // therefore shows that the flow stopped before it looked at the schema.
    p->ConfigSchemas().Validar = true;
    p->ConfigSchemas().ConsultarSituacao = "***";
    status.clear();
    p->ConsultaSituacao();
    EXPECT_FALSE(r.Sucesso);
    EXPECT_EQ(r.Erros().Count(), 1);
    EXPECT_EQ(p->Transporte.criados, 0);
    // Neither the sending nor the waiting status appears, yet the component still returns to idle.
    EXPECT_EQ(status, (std::vector{S::stNFSeConsultaSituacao, S::stNFSeIdle}));

    // A schema named "***": X001 before anything is sent.
    p->AoChamar = {};
    p->ConsultaSituacao();
    // The count is one and not two, because E1 from the previous call was dropped when this one
    // began.
    ASSERT_EQ(r.Erros().Count(), 1);
    EXPECT_EQ(r.Erros().Items(0).Codigo, "X001");
    EXPECT_EQ(r.Erros().Items(0).Descricao, "Serviço não implementado pelo Provedor.");
    EXPECT_EQ(p->Transporte.criados, 0);

    // A schema that refuses the request: X800; a missing schema file raises, status idle.
    QFile xsd(dir.filePath("teste.xsd"));
    ASSERT_TRUE(xsd.open(QIODevice::WriteOnly));
    // This schema declares only an element named "Outro", so the request's root element cannot
    // match it.
    xsd.write(
        "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">"
        "<xs:element name=\"Outro\"/></xs:schema>");
    // Closing flushes the text to disk before the provider opens the file.
    xsd.close();
    // The schema lies directly in the temporary folder, so no provider or version folders may be
    // added to the path.
    c.Configuracoes().Geral().MontarPathSchema = false;
    c.Configuracoes().Arquivos().SetPathSchemas(dir.path());
    p->ConfigSchemas().ConsultarSituacao = "teste.xsd";
    p->ConsultaSituacao();
    ASSERT_EQ(r.Erros().Count(), 1);
    EXPECT_EQ(r.Erros().Items(0).Codigo, "X800");
    // Only the fixed beginning is compared, since the rest is the validator's own wording.
    EXPECT_TRUE(r.Erros().Items(0).Descricao.startsWith("Erro de Validação: "));
    p->ConfigSchemas().ConsultarSituacao = "nao-existe.xsd";
    EXPECT_ANY_THROW(p->ConsultaSituacao());
    EXPECT_EQ(c.Status(), S::stNFSeIdle);
    // Switched off so that the blocks below get past validation and reach the transport.
    p->ConfigSchemas().Validar = false;

    // A transport failure: X999 with its message, the trace copied, no reply hook.
    p->Ganchos.clear();
    p->Transporte.falha = "conexão recusada";
    p->ConsultaSituacao();
    ASSERT_EQ(r.Erros().Count(), 1);
    EXPECT_EQ(r.Erros().Items(0).Codigo, "X999");
    EXPECT_EQ(r.Erros().Items(0).Descricao, "Erro de Conexão: conexão recusada");
    EXPECT_EQ(r.EnvelopeEnvio, "<Envelope><ConsultaSituacao/></Envelope>");
    EXPECT_FALSE(r.Sucesso);
    EXPECT_EQ(p->Ganchos, QStringList{"PrepararConsultaSituacao"});
    // Assigning a fresh value also removes the falha text, so the next failure can only come from
    // creating the transport.
    p->Transporte = {};
    // A failure to create the transport is reported with the same "Erro de Conexão: " beginning as
    // a failure to send.
    p->Transporte.falharCriacao = true;
    p->ConsultaSituacao();
    EXPECT_EQ(r.Erros().Items(0).Descricao, "Erro de Conexão: sem transporte");
    p->Transporte = {};

    // The envelope kept in the response is the masked one.
    p->Transporte.senha = "segredo123";
    p->ConsultaSituacao();
    EXPECT_EQ(r.EnvelopeEnvio, "<Envelope><ConsultaSituacao/></Envelope>********");
    EXPECT_FALSE(r.EnvelopeEnvio.contains("segredo123"));
    p->Transporte = {};

    // A reply-hook error makes Sucesso false although the send worked.
    p->AoChamar = [](const QString& g, TNFSeWebserviceResponse& x) {
        if (g.startsWith("TratarRetorno"))
            x.Erros().New().Codigo = "E160";
    };
    p->ConsultaSituacao();
    EXPECT_FALSE(r.Sucesso);
    // The transport was created once, so E160 was added after the request had gone out and not
    // instead of it.
    EXPECT_EQ(p->Transporte.criados, 1);

    // An exception out of a hook goes on, the component idle.
    p->AoChamar = [](const QString& g, TNFSeWebserviceResponse&) {
        if (g.startsWith("Preparar"))
            throw EFxNFSeException("falha do gancho");
    };
    EXPECT_THROW(p->ConsultaSituacao(), EFxNFSeException);
    EXPECT_EQ(c.Status(), S::stNFSeIdle);
}

// Checks how the mode asked for in the request and the provider's default mode combine. An
// explicit request wins, and meAutomatico falls back to the provider: with meLoteAssincrono as the
// default the first row ends in "Recepcionar". When both are automatic, "GerarNFSe" is used.
TEST_F(FluxosProvedor, EmiteSendModes) {
    const struct {
        TmodoEnvio pedido, padrao;
        const char* operacao;
        TMetodo metodo;
        // The upper limit is 1 only when meUnitario is requested explicitly. The last row also
        // ends in "GerarNFSe" but keeps 50.
        int maxRps;
        // Tells whether HtmlRetorno must be filled. Here that holds for the two "GerarNFSe" rows
        // and no others.
        bool html;
    } casos[] = {
        {TmodoEnvio::meAutomatico, TmodoEnvio::meLoteAssincrono, "Recepcionar",
         TMetodo::tmRecepcionar, 50, false},
        {TmodoEnvio::meLoteSincrono, TmodoEnvio::meAutomatico, "RecepcionarSincrono",
         TMetodo::tmRecepcionarSincrono, 50, false},
        {TmodoEnvio::meTeste, TmodoEnvio::meAutomatico, "TesteEnvio", TMetodo::tmTeste, 50, false},
        {TmodoEnvio::meUnitario, TmodoEnvio::meAutomatico, "GerarNFSe", TMetodo::tmGerar, 1, true},
        {TmodoEnvio::meAutomatico, TmodoEnvio::meAutomatico, "GerarNFSe", TMetodo::tmGerar, 50,
         true},
    };
    for (const auto& caso : casos) {
        p->Transporte = {};
        p->ConfigGeral().ModoEnvio = caso.padrao;
        TNFSeEmiteResponse& r = ws().Emite();
        // The rows share this response, so a HtmlRetorno left by an earlier row has to go.
        // Clearing comes before the assignments so that it cannot undo them.
        r.Clear();
        r.NumeroLote = "L7";
        r.ModoEnvio = caso.pedido;
        p->Emite();
        EXPECT_EQ(p->Transporte.operacoes, QStringList{caso.operacao});
        EXPECT_EQ(p->Transporte.metodos[0], caso.metodo);
        EXPECT_EQ(p->Transporte.prefixos, QStringList{"L7"});
        EXPECT_EQ(r.MaxRps, caso.maxRps);
        EXPECT_EQ(r.MinRps, 1);
        EXPECT_EQ(r.HtmlRetorno.isEmpty(), !caso.html);
    }
}

// Checks the path that builds a lot and stores it without a transport. It has a response of its
// own, reached through Gerar(), but runs the same PrepararEmitir hook as Emite.
TEST_F(FluxosProvedor, GeraLoteSavesWithoutSending) {
    TNFSeEmiteResponse& r = ws().Gerar();
    r.NumeroLote = "15";
    r.ModoEnvio = TmodoEnvio::meLoteAssincrono;
    // Supplies a known lot text, which must turn up in the saved file.
    p->AoChamar = [](const QString& g, TNFSeWebserviceResponse& x) {
        if (g == "PrepararEmitir")
            x.ArquivoEnvio = "<EnviarLoteRpsEnvio><LoteRps/></EnviarLoteRpsEnvio>";
    };
    p->GeraLote();
    EXPECT_TRUE(r.Sucesso);
    EXPECT_EQ(p->Transporte.criados, 0);
    // The file name is the lot number followed by "-env-lot.xml", so lot 15 gives "15-env-lot.xml"
    // in the save folder.
    const QString esperado = c.Configuracoes().Arquivos().PathSalvar() + "15-env-lot.xml";
    // Both paths are normalised, so a doubled separator does not count as a difference.
    EXPECT_EQ(QDir::cleanPath(r.NomeArq), QDir::cleanPath(esperado));
    QFile f(r.NomeArq);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Tests for containment, so text written around the lot, such as an XML declaration, does not
    // break the check.
    EXPECT_TRUE(f.readAll().contains("<EnviarLoteRpsEnvio><LoteRps/></EnviarLoteRpsEnvio>"));
    EXPECT_EQ(r.MaxRps, 50);
    // The lower limit is 0 here, while Emite reports 1.
    EXPECT_EQ(r.MinRps, 0);
    EXPECT_EQ(c.Status(), S::stNFSeIdle);
}

// Checks the prefix, the operation and the query type that follow from Metodo. With both dates set
// the prefix is two yyyymmdd dates and a six-digit page: "20250102", "20250203" and "000002".
// Otherwise it is the two numbers at fifteen digits each plus the page, so "12", "x" and page 3
// give "000000000000012", fifteen zeros and "000003".
TEST_F(FluxosProvedor, ConsultaNFSePrefixAndMethod) {
    const struct {
        TMetodo metodo;
        // Zero stands for a date that is not set. The second row has only a start date, and its
        // expected prefix uses the numbers, so one date is not enough.
        TDateTime ini, fim;
        // Text that is not a number, like "x", and empty text both count as zero in the prefix.
        QString numIni, numFim;
        int pagina;
        QString prefixo;
        const char* operacao;
        TtpConsulta tipo;
    } casos[] = {
        {TMetodo::tmConsultarNFSe, 0, 0, "12", "x", 3, "000000000000012000000000000000000003",
         "ConsultarNFSe", TtpConsulta::tcPorNumero},
        {TMetodo::tmConsultarNFSePorFaixa, platform::base::DateToTDateTime(QDate(2025, 1, 2)), 0,
         "1", "9", 1, "000000000000001000000000000009000001", "ConsultarNFSePorFaixa",
         TtpConsulta::tcPorFaixa},
        {TMetodo::tmConsultarNFSeServicoPrestado,
         platform::base::DateToTDateTime(QDate(2025, 1, 2)),
         platform::base::DateToTDateTime(QDate(2025, 2, 3)), "", "", 2, "2025010220250203000002",
         "ConsultarNFSeServicoPrestado", TtpConsulta::tcServicoPrestado},
        {TMetodo::tmConsultarNFSeServicoTomado, 0, 0, "", "", 1,
         "000000000000000000000000000000000001", "ConsultarNFSeServicoTomado",
         TtpConsulta::tcServicoTomado},
        {TMetodo::tmConsultarNFSePorChave, 0, 0, "", "", 1, "000000000000000000000000000000000001",
         "ConsultarNFSePorChave", TtpConsulta::tcPorChave},
    };
    for (const auto& caso : casos) {
        p->Transporte = {};
        TNFSeConsultaNFSeResponse& r = ws().ConsultaNFSe();
        r.Clear();
        r.Metodo = caso.metodo;
        TInfConsultaNFSe& inf = r.InfConsultaNFSe();
        // Starts from a type that no row expects, so a match below proves that the flow derived
        // the type from Metodo.
        inf.tpConsulta = TtpConsulta::tcPorCodigoVerificacao;
        inf.DataInicial = caso.ini;
        inf.DataFinal = caso.fim;
        inf.NumeroIniNFSe = caso.numIni;
        inf.NumeroFinNFSe = caso.numFim;
        inf.Pagina = caso.pagina;
        // Also a type no row expects. It stays in place if the reply hook never runs, which makes
        // the comparison fail.
        TtpConsulta vistoNoRetorno = TtpConsulta::tcPorCodigoVerificacao;
        // Reads the type while the reply is being handled, because a reply hook depends on the
        // value it has at that moment. The captured locals belong to this iteration, so the
        // callback is set again in each one.
        p->AoChamar = [&](const QString& g, TNFSeWebserviceResponse&) {
            if (g.startsWith("TratarRetorno"))
                vistoNoRetorno = inf.tpConsulta;
        };
        p->ConsultaNFSe();
        EXPECT_EQ(p->Transporte.prefixos, QStringList{caso.prefixo});
        EXPECT_EQ(p->Transporte.operacoes, QStringList{caso.operacao});
        EXPECT_EQ(p->Transporte.metodos[0], caso.metodo);
        EXPECT_EQ(vistoNoRetorno, caso.tipo);
        EXPECT_EQ(r.HtmlRetorno, "<html/>");
    }
}

// A substitution first prepares a cancellation and embeds it, so the cancellation's hook runs
// inside the substitution flow. The second part makes that inner step fail, and the third covers
// the link query.
TEST_F(FluxosProvedor, SubstitutionAndLinkQuery) {
    TNFSeSubstituiNFSeResponse& r = ws().SubstituiNFSe();
    r.InfCancelamento().NumeroNFSe = "33";
    r.InfCancelamento().CodCancelamento = "2";
    QString codigoVisto;
    p->AoChamar = [&](const QString& g, TNFSeWebserviceResponse& x) {
        if (g == "PrepararCancelaNFSe") {
            // The downcast holds only under this hook name, whose argument is a cancellation
            // response. The code seen here must be the "2" set on the substitution, which shows
            // that the data is passed on.
            codigoVisto =
                static_cast<TNFSeCancelaNFSeResponse&>(x).InfCancelamento().CodCancelamento;
            x.ArquivoEnvio = "<ns2:CancelarNfseEnvio><Pedido>1</Pedido></ns2:CancelarNfseEnvio>";
        }
    };
    p->SubstituiNFSe();
    EXPECT_EQ(codigoVisto, "2");
    // Only the content of the cancellation message is kept: the outer element goes, even with its
    // "ns2" prefix.
    EXPECT_EQ(r.PedCanc, "<Pedido>1</Pedido>");
    EXPECT_EQ(p->Transporte.operacoes, QStringList{"SubstituirNFSe"});
    // The prefix is the number of the note being replaced, 33.
    EXPECT_EQ(p->Transporte.prefixos, QStringList{"33"});
    EXPECT_TRUE(r.Sucesso);

    // A cancellation preparation that fails: its errors in the substitution response.
    p->Transporte = {};
    p->Ganchos.clear();
    p->AoChamar = [](const QString& g, TNFSeWebserviceResponse& x) {
        if (g == "PrepararCancelaNFSe") {
            auto& e = x.Erros().New();
            e.Codigo = "E79";
            e.Descricao = "Cancelamento inválido";
        }
    };
    p->SubstituiNFSe();
    ASSERT_EQ(r.Erros().Count(), 1);
    EXPECT_EQ(r.Erros().Items(0).Codigo, "E79");
    EXPECT_EQ(r.Erros().Items(0).Descricao, "Cancelamento inválido");
    // The substitution's own preparation hook is missing from the list, so the inner error stopped
    // the flow before it.
    EXPECT_EQ(p->Ganchos, QStringList{"PrepararCancelaNFSe"});
    EXPECT_EQ(p->Transporte.criados, 0);
    EXPECT_EQ(c.Status(), S::stNFSeIdle);

    // The link query keeps its status while sending.
    p->AoChamar = {};
    status.clear();
    ws().ConsultaLinkNFSe().Protocolo = "PL";
    p->ConsultaLinkNFSe();
    // One status fewer than the other services: stNFSeEnvioWebService does not appear.
    EXPECT_EQ(status, (std::vector{S::stNFSeConsulta, S::stNFSeAguardaProcesso, S::stNFSeIdle}));
    EXPECT_EQ(p->Transporte.operacoes, QStringList{"ConsultarLinkNFSe"});
    EXPECT_EQ(p->Transporte.metodos[0], TMetodo::tmConsultarLinkNFSe);
}

// The opening Rps tag is rebuilt with the configured PrefixoTS and without its namespace
// declaration, while the rest of the text passes through. With no prefix set, the opening tag
// becomes "<Rps>", and with "tc" it becomes "<tc:Rps>".
TEST_F(FluxosProvedor, PrepararRpsParaLote) {
    EXPECT_EQ(p->PrepararRpsParaLote("<Rps><InfRps>1</InfRps></Rps>"),
              "<Rps><InfRps>1</InfRps></Rps>");
    EXPECT_EQ(p->PrepararRpsParaLote("<tc:Rps xmlns:tc=\"x\"><InfRps/></tc:Rps>"),
              "<Rps><InfRps/></tc:Rps>");
    p->ConfigMsgDados().PrefixoTS = "tc";
    EXPECT_EQ(p->PrepararRpsParaLote("<tc:Rps xmlns:tc=\"x\"><InfRps/></tc:Rps>"),
              "<tc:Rps><InfRps/></tc:Rps>");
}

// ---- signing ----

class AssinaturaProvedor : public FluxosProvedor {
protected:
    // The base set-up must come first, as it selects the signing library on the same SSL object
    // that then receives a generated certificate.
    void SetUp() override {
        FluxosProvedor::SetUp();
        teste::PrepararAssinante(c.SSL(), fabrica.Gerar({}, "1234").pfx);
    }
    dfe::testing::FabricaCertificados fabrica;
};

// Calls the cancellation's signing hook outside a flow and has the result checked by the
// component's own verifier. It also covers the identifier on SignatureValue, the attribute name
// and the disabled flag.
TEST_F(AssinaturaProvedor, HooksSignTheirElementAndTheVerifierAcceptsIt) {
    // Signing flags start out false in Configuracao, so each test enables the ones it needs.
    p->ConfigAssinar().CancelarNFSe = true;
    TNFSeCancelaNFSeResponse& r = ws().CancelaNFSe();
    const QString pedido =
        "<Pedido><InfPedidoCancelamento Id=\"C1\"><Numero>1</Numero></InfPedidoCancelamento>"
        "</Pedido>";
    r.ArquivoEnvio = pedido;
    p->AssinarCancelaNFSe(r);
    ASSERT_EQ(r.Erros().Count(), 0);
    EXPECT_TRUE(r.ArquivoEnvio.contains("<Signature"));
    QString erro;
    // The last argument names the attribute that identifies the signed element: "Id" here, and
    // "ID" further down where IncluirURI is off.
    EXPECT_TRUE(c.SSL().VerificarAssinatura(r.ArquivoEnvio, erro, "InfPedidoCancelamento", "", "",
                                            "", "Id"))
        << erro.toStdString();

    // IdSignatureValue: the Id attribute on SignatureValue built from the element's Id.
    p->ConfigAssinar().IdSignatureValue = "SV";
    // The previous call replaced the text with its signed form, so the unsigned request is put
    // back before signing again.
    r.ArquivoEnvio = pedido;
    p->AssinarCancelaNFSe(r);
    EXPECT_TRUE(r.ArquivoEnvio.contains("Id=\"SVC1\"")) << r.ArquivoEnvio.toStdString();
    // The configured "SV" and the element's "C1" join to "SVC1". The leading space lets the result
    // be inserted straight into a tag.
    EXPECT_EQ(p->DefinirIDSignature(pedido, "InfPedidoCancelamento", ""), " Id=\"SVC1\"");
    p->ConfigAssinar().IdSignatureValue.clear();
    EXPECT_TRUE(p->DefinirIDSignature(pedido, "InfPedidoCancelamento", "Id").isEmpty());

    // IncluirURI off: the attribute is "ID".
    p->ConfigAssinar().IncluirURI = false;
    r.ArquivoEnvio =
        "<Pedido><InfPedidoCancelamento ID=\"C2\"><Numero>1</Numero>"
        "</InfPedidoCancelamento></Pedido>";
    p->AssinarCancelaNFSe(r);
    ASSERT_EQ(r.Erros().Count(), 0);
    EXPECT_TRUE(c.SSL().VerificarAssinatura(r.ArquivoEnvio, erro, "InfPedidoCancelamento", "", "",
                                            "", "ID"))
        << erro.toStdString();

    // A flag off: untouched.
    p->ConfigAssinar().CancelarNFSe = false;
    r.ArquivoEnvio = pedido;
    p->AssinarCancelaNFSe(r);
    EXPECT_EQ(r.ArquivoEnvio, pedido);
}

// Records the document and inner element names that reach the signer, which shows how prefixes and
// send modes shape them, and then checks what a failing signer leaves behind.
TEST_F(AssinaturaProvedor, ElementsPrefixesAndFailures) {
    QStringList vistos;
    // Notes the names and leaves the text alone. The outcome of signing these placeholder messages
    // is not checked in this part.
    c.SSL().AntesDeAssinar = [&](QString&, const QString& doc, const QString& inf, const QString&,
                                 const QString&, const QString&) { vistos << doc + "|" + inf; };
    p->ConfigMsgDados().Prefixo = "ns2";
    p->ConfigMsgDados().PrefixoTS = "tc";
    p->ConfigAssinar().ConsultarNFSePorFaixa = true;
    p->ConfigAssinar().LoteRps = true;
    p->ConfigAssinar().LoteGerarNFSe = true;
    p->ConfigGeral().ServicosDisponibilizados().EnviarLoteAssincrono = true;
    p->ConfigGeral().ServicosDisponibilizados().EnviarLoteSincrono = true;
    p->ConfigGeral().ServicosDisponibilizados().EnviarUnitario = false;

    TNFSeConsultaNFSeResponse& q = ws().ConsultaNFSe();
    // A query by period has no flag of its own here: it follows ConsultarNFSePorFaixa and uses
    // that message's element name.
    q.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorPeriodo;
    q.ArquivoEnvio = "<ns2:ConsultarNfseFaixaEnvio xmlns:ns2=\"urn:x\"/>";
    p->AssinarConsultaNFSe(q);

    TNFSeEmiteResponse& e = ws().Emite();
    for (const TmodoEnvio modo :
         {TmodoEnvio::meLoteAssincrono, TmodoEnvio::meLoteSincrono, TmodoEnvio::meUnitario}) {
        // The last mode in this loop is meUnitario, whose service is still disabled. It must add
        // no entry, which is why five calls leave only four names.
        e.ModoEnvio = modo;
        e.ArquivoEnvio = "<x/>";
        p->AssinarEmitir(e);
    }
    p->ConfigGeral().ServicosDisponibilizados().EnviarUnitario = true;
    e.ModoEnvio = TmodoEnvio::meUnitario;
    p->AssinarEmitir(e);
    // The inner name carries no prefix for the asynchronous lot, "ns2:" for the synchronous one
    // and "tc:" for the single note. GerarNFSe has no inner element by default, so there only the
    // prefix "tc:" remains.
    EXPECT_EQ(vistos, (QStringList{"ns2:ConsultarNfseFaixaEnvio|", "ns2:EnviarLoteRpsEnvio|LoteRps",
                                   "ns2:EnviarLoteRpsSincronoEnvio|ns2:LoteRps",
                                   "ns2:GerarNfseEnvio|tc:"}));

    // A signer failure: one X801, the unsigned text kept.
    c.SSL().AntesDeAssinar = nullptr;
    c.SSL().SetSenha("errada");
    p->ConfigMsgDados().Prefixo.clear();
    p->ConfigAssinar().CancelarNFSe = true;
    TNFSeCancelaNFSeResponse& r = ws().CancelaNFSe();
    // The hook is called directly and not through a flow, so the list is emptied by hand to make
    // the count cover this call alone.
    r.Erros().Clear();
    const QString pedido =
        "<Pedido><InfPedidoCancelamento Id=\"C1\"><Numero>1</Numero></InfPedidoCancelamento>"
        "</Pedido>";
    r.ArquivoEnvio = pedido;
    p->AssinarCancelaNFSe(r);
    ASSERT_EQ(r.Erros().Count(), 1);
    EXPECT_EQ(r.Erros().Items(0).Codigo, "X801");
    EXPECT_TRUE(r.Erros().Items(0).Descricao.startsWith("Erro ao Assinar: "));
    EXPECT_EQ(r.ArquivoEnvio, pedido);

    // In a flow the signing error stops before the transport.
    r.InfCancelamento().NumeroNFSe = "1";
    // The hook supplies the request text, and the signing step between preparation and transport
    // then fails with the wrong password still set.
    p->AoChamar = [&](const QString& g, TNFSeWebserviceResponse& x) {
        if (g == "PrepararCancelaNFSe")
            x.ArquivoEnvio = pedido;
    };
    p->CancelaNFSe();
    EXPECT_EQ(p->Transporte.criados, 0);
    EXPECT_EQ(r.Erros().Items(0).Codigo, "X801");
}

// Pairs each listed hook with its own flag and its own element names. A hook wired to the wrong
// flag or element would leave the log empty or show another row's name.
TEST_F(AssinaturaProvedor, EveryHookSignsItsOwnMessage) {
    QStringList vistos;
    c.SSL().AntesDeAssinar = [&](QString& xml, const QString& doc, const QString& inf,
                                 const QString&, const QString&, const QString&) {
        vistos << doc + "|" + inf;
        xml = "<assinado/>";  // the hook replaces the library signing
    };
    // References to the live configuration. The pointers in the table lead into it, so writes made
    // in the loop are what the hooks read.
    TConfigMsgDados& m = p->ConfigMsgDados();
    TConfigAssinar& a = p->ConfigAssinar();
    const struct {
        const char* nome;
        bool* flag;
        TDocElement* elemento;
        // Runs the hook and returns the response it worked on, so the loop can inspect the text
        // and the errors.
        std::function<TNFSeWebserviceResponse&()> assinar;
    } casos[] = {
        {"ConsultaSituacao", &a.ConsultarSituacao, &m.ConsultarSituacao,
         [&]() -> TNFSeWebserviceResponse& {
             p->AssinarConsultaSituacao(ws().ConsultaSituacao());
             return ws().ConsultaSituacao();
         }},
        {"ConsultaLoteRps", &a.ConsultarLote, &m.ConsultarLote,
         [&]() -> TNFSeWebserviceResponse& {
             p->AssinarConsultaLoteRps(ws().ConsultaLoteRps());
             return ws().ConsultaLoteRps();
         }},
        {"ConsultaNFSeporRps", &a.ConsultarNFSeRps, &m.ConsultarNFSeRps,
         [&]() -> TNFSeWebserviceResponse& {
             p->AssinarConsultaNFSeporRps(ws().ConsultaNFSeporRps());
             return ws().ConsultaNFSeporRps();
         }},
        {"ConsultaLinkNFSe", &a.ConsultarLinkNFSe, &m.ConsultarLinkNFSe,
         [&]() -> TNFSeWebserviceResponse& {
             p->AssinarConsultaLinkNFSe(ws().ConsultaLinkNFSe());
             return ws().ConsultaLinkNFSe();
         }},
        {"SubstituiNFSe", &a.SubstituirNFSe, &m.SubstituirNFSe,
         [&]() -> TNFSeWebserviceResponse& {
             p->AssinarSubstituiNFSe(ws().SubstituiNFSe());
             return ws().SubstituiNFSe();
         }},
        {"GerarToken", &a.GerarToken, &m.GerarToken,
         [&]() -> TNFSeWebserviceResponse& {
             p->AssinarGerarToken(ws().GerarToken());
             return ws().GerarToken();
         }},
        {"EnviarEvento", &a.EnviarEvento, &m.EnviarEvento,
         [&]() -> TNFSeWebserviceResponse& {
             p->AssinarEnviarEvento(ws().EnviarEvento());
             return ws().EnviarEvento();
         }},
        {"ConsultarEvento", &a.ConsultarEvento, &m.ConsultarEvento,
         [&]() -> TNFSeWebserviceResponse& {
             p->AssinarConsultarEvento(ws().ConsultarEvento());
             return ws().ConsultarEvento();
         }},
        {"ConsultarDFe", &a.ConsultarDFe, &m.ConsultarDFe,
         [&]() -> TNFSeWebserviceResponse& {
             p->AssinarConsultarDFe(ws().ConsultarDFe());
             return ws().ConsultarDFe();
         }},
        {"ConsultarParam", &a.ConsultarParam, &m.ConsultarParam,
         [&]() -> TNFSeWebserviceResponse& {
             p->AssinarConsultarParam(ws().ConsultarParam());
             return ws().ConsultarParam();
         }},
        {"ConsultarSeqRps", &a.ConsultarSeqRps, &m.ConsultarSeqRps,
         [&]() -> TNFSeWebserviceResponse& {
             p->AssinarConsultarSeqRps(ws().ConsultarSeqRps());
             return ws().ConsultarSeqRps();
         }},
        {"ObterDANFSE", &a.ObterDANFSE, &m.ObterDANFSE,
         [&]() -> TNFSeWebserviceResponse& {
             p->AssinarObterDANFSE(ws().ObterDANFSE());
             return ws().ObterDANFSE();
         }},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Names are unique to the row, so a hook that reads another message's element is noticed.
        caso.elemento->DocElemento = QString("Doc") + caso.nome;
        caso.elemento->InfElemento = QString("Inf") + caso.nome;
        // Flags of earlier rows are still true at this point, so a hook that reads one of those
        // instead of its own would leave an entry here.
        vistos.clear();
        *caso.flag = false;
        // The disabled case runs first, because after signing the response keeps "<assinado/>" and
        // the check two lines below could not hold.
        TNFSeWebserviceResponse& off = caso.assinar();
        EXPECT_TRUE(vistos.isEmpty());
        EXPECT_NE(off.ArquivoEnvio, "<assinado/>");
        *caso.flag = true;
        TNFSeWebserviceResponse& r = caso.assinar();
        // Both placeholders take the same name, giving for example "DocGerarToken|InfGerarToken".
        // Comparing the whole list also proves that the signer was called once.
        EXPECT_EQ(vistos, QStringList{QString("Doc%1|Inf%1").arg(caso.nome)});
        EXPECT_EQ(r.ArquivoEnvio, "<assinado/>");
        EXPECT_EQ(r.Erros().Count(), 0);
    }
}

}  // namespace
}  // namespace nfse::library
