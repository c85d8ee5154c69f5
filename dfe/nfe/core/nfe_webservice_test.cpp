// The NF-e service frame and the service status against a local HTTPS SOAP 1.2 fake that asks
// for the client certificate; the request and the answer fixture validate against the official
// schemas; the shipped services table.

#include "dfe/nfe/core/nfe_webservice.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include "bo_caminhos.h"
#include "dfe/base/core/dfe_exception.h"
#include "dfe/http/core/dfe_http_curl.h"
#include "dfe/nfe/core/fx_nfe.h"
#include "dfe/nfe/core/nfe_webservice_dfe.h"
#include "dfe/security/core/testing/certificados_teste.h"
#include "dfe/webservice/core/testing/soap_fake.h"
#include "platform/net/testing/test_pki.h"

namespace dfe::nfe {
namespace {

using platform::net::testing::TestPki;

// The PKI material the fixture shares: a server certificate the client trusts, one of another
// authority it must refuse, and a client certificate. The order of the members matters, because
// `cliente` is initialised by calling `clientes.Gerar` and so `clientes` must be built before it.
struct Ambiente {
    TestPki servidor;
    TestPki outroServidor{"Outra CA"};
    dfe::testing::FabricaCertificados clientes;
    dfe::testing::CertificadoGerado cliente = clientes.Gerar({}, "senha123");
};
// Built on the first call and kept until the process ends, so the certificates are generated once
// and every fixture sees the same authorities.
Ambiente& Pki() {
    static Ambiente a;
    return a;
}

// The answer fixture in one place. Without `obs` the xObs element is left out altogether instead
// of being written empty. State 35 and the reception time are fixed, and the log expectation
// "10/03/2026 10:20:30" depends on that time.
std::string RetStatus(int cStat, const char* motivo, int tMed = 1, const char* obs = nullptr) {
    return "<retConsStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
           "<tpAmb>2</tpAmb><verAplic>SP_NFE_PL009_V4</verAplic><cStat>" +
           std::to_string(cStat) + "</cStat><xMotivo>" + motivo +
           "</xMotivo><cUF>35</cUF><dhRecbto>2026-03-10T10:20:30-03:00</dhRecbto><tMed>" +
           std::to_string(tMed) + "</tMed>" +
           (obs ? std::string("<xObs>") + obs + "</xObs>" : std::string()) + "</retConsStatServ>";
}

// Each test gets a new server, component and saving folder, so recorded requests and settings
// never carry over; only the certificates of Pki() are shared. The component reaches the server
// through a services table written for the test, and the two handlers record what it reports.
class NFeWebServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The last argument is the authority of the client certificates, not the server's own: it
        // is what the client presents from `cliente` that must chain to it.
        srv_ = std::make_unique<dfe::testing::SoapFake>(Pki().servidor.ServerCertFile(),
                                                        Pki().servidor.ServerKeyFile(),
                                                        Pki().clientes.CaFile());
        // The table can be written only once the server exists, since the addresses contain the
        // one srv_ gives.
        Tabela(srv_->Url("/ws"));
        TConfiguracoesNFe& c = nfe_.Configuracoes();
        c.Arquivos().SetPathSchemas(bo_caminhos::DFE_SCHEMAS_DIR() + "/NFe/4.00");
        c.Arquivos().SetPathSalvar(dir_.path());
        // Test environment: it selects the sections ending in _H in Tabela and gives the tpAmb 2
        // expected in the requests.
        c.WebServices().Ambiente = TFxTipoAmbiente::taHomologacao;
        nfe_.SSL().SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
        nfe_.SSL().SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
        // The PFX comes from memory; the password set next must be the one `cliente` was generated
        // with.
        nfe_.SSL().SetDadosPFX(Pki().cliente.pfx);
        nfe_.SSL().SetSenha("senha123");
        nfe_.SSL().TimeOut = 10000;
        // Registering comes before the cast below: a cast to a reference throws std::bad_cast when
        // the HTTP class in place is not TDFeHttpCurl.
        RegistrarHttpCurl(nfe_.SSL());
        // The only server authority the client accepts, which is why a server certified by
        // `outroServidor` is turned away later.
        dynamic_cast<TDFeHttpCurl&>(nfe_.SSL().SSLHttpClass()).ArquivoCA = Pki().servidor.CaFile();
        // Keeps every log line and answers with tratar_. While that is false an error report
        // counts as unhandled and Executar throws.
        nfe_.OnGerarLog = [this](const QString& linha, bool& tratado) {
            log_ << linha;
            tratado = tratar_;
        };
        // Records each change of status in order, so that a test can check the whole sequence and
        // not just the final state.
        nfe_.OnStatusChange = [this](TFxNFe& c) { estados_.push_back(c.Status()); };
    }
    // Replaces the services table with entries under `base`. All three %1 take the same value:
    // with a base ending in /ws, the 4.00 status service of SP becomes an address ending in
    // /ws/sp4. BA has a 3.10 entry only, so the path of a request shows which state and version
    // were looked up.
    void Tabela(const QString& base) {
        nfe_.Configuracoes().WebServices().Params =
            QStringLiteral(
                "[NFe_SP_H]\nNfeStatusServico_4.00=%1/sp4\nNfeStatusServico_3.10=%1/"
                "sp3\n[NFe_BA_H]\nNfeStatusServico_3.10=%1/ba3\n")
                .arg(base)
                .split('\n');
        nfe_.LerParamsIni(false);
    }
    ::testing::AssertionResult Valida(const QString& xml, const char* schema) {
        // The schemas used for checking come from the NFe-PL010b folder, not from the NFe/4.00
        // folder the component is configured with. The validator's message and the XML are printed
        // on failure.
        QString erro;
        if (nfe_.SSL().Validar(xml, bo_caminhos::DFE_SCHEMAS_DIR() + "/NFe-PL010b/" + schema, erro))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << erro.toStdString() << "\n" << xml.toStdString();
    }
    // Cuts the consStatServ element out of the SOAP envelope so it can be compared and validated
    // alone. The opening tag is searched without its ">" because attributes follow; 15 is the
    // length of "</consStatServ>", which puts the cut just after it.
    static QString Dados(const std::string& corpo) {
        const QString c = QString::fromStdString(corpo);
        const int i = c.indexOf("<consStatServ");
        return c.mid(i, c.indexOf("</consStatServ>") + 15 - i);
    }

    QTemporaryDir dir_;
    std::unique_ptr<dfe::testing::SoapFake> srv_;
    TFxNFe nfe_;
    QStringList log_;
    // When true, the log handler declares an error handled, and Executar then returns false
    // instead of throwing.
    bool tratar_ = false;
    std::vector<TStatusFxNFe> estados_;
};

TEST_F(NFeWebServiceTest, StatusOfLayout400GoesWithoutHeaderAndReportsInOperation) {
    // The accents are spelled as UTF-8 bytes, as they travel; the check of Msg() below shows they
    // were decoded. The 3 is the tMed that the waiting time is derived from.
    srv_->ResponderEnvelope(
        RetStatus(107, "Servi\xC3\xA7o em Opera\xC3\xA7\xC3\xA3o", 3, "Tudo certo"));
    // Lets the answer's tMed set AguardarConsultaRet, which is checked below.
    nfe_.Configuracoes().WebServices().AjustaAguardaConsultaRet = true;
    TNFeStatusServico& st = nfe_.WebServices().StatusServico();
    ASSERT_TRUE(st.Executar());
    const auto pedidos = srv_->Pedidos();
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].path, "/ws/sp4");
    EXPECT_EQ(pedidos[0].body.find("Header"), std::string::npos);
    // The inner quotes belong to the expected value: the action is recorded with the quotes it was
    // sent with.
    EXPECT_EQ(pedidos[0].soapAction,
              "\"http://www.portalfiscal.inf.br/nfe/wsdl/NFeStatusServico4/nfeStatusServicoNF\"");
    const QString dados = Dados(pedidos[0].body);
    // The fixture sets no state, so both cUF 35 and the /ws/sp4 path come from the component's
    // default, SP. The comparison is on the exact text, with attribute order and no blanks between
    // elements.
    EXPECT_EQ(dados,
              "<consStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
              "<tpAmb>2</tpAmb><cUF>35</cUF><xServ>STATUS</xServ></consStatServ>");
    EXPECT_TRUE(Valida(dados, "consStatServ_v4.00.xsd"));
    // The fake's own answer is held to the official schema too, otherwise the test could pass on a
    // shape no authority sends.
    EXPECT_TRUE(Valida(QString::fromStdString(RetStatus(107, "Servico em Operacao", 3, "x")),
                       "retConsStatServ_v4.00.xsd"));
    EXPECT_EQ(st.cStat, 107);
    EXPECT_EQ(st.TMed, 3);
    EXPECT_EQ(st.cUF, 35);
    EXPECT_EQ(st.versao, "4.00");
    // Msg joins xMotivo and xObs with a CRLF.
    EXPECT_EQ(st.Msg(), "Serviço em Operação\r\nTudo certo");
    // Seconds become milliseconds: tMed 3 gives 3000.
    EXPECT_EQ(nfe_.Configuracoes().WebServices().AguardarConsultaRet, 3000u);
    // Exactly two changes: into the service's status and back to idle.
    EXPECT_EQ(estados_,
              (std::vector<TStatusFxNFe>{TStatusFxNFe::stNFeStatusServico, TStatusFxNFe::stIdle}));
    EXPECT_TRUE(
        log_.join("\n").contains("Status Código: 107\r\nStatus Descrição: Serviço em "
                                 "Operação\r\nUF: SP\r\nRecebimento: 10/03/2026 "
                                 "10:20:30\r\n"));

    // Any other status is a negative answer, not a failure.
    srv_->ResponderEnvelope(RetStatus(108, "Servico Paralisado Momentaneamente"));
    // The same service object runs again, so the values of the first answer must be replaced. It
    // returns false without throwing, because 108 arrived in a valid answer.
    EXPECT_FALSE(st.Executar());
    EXPECT_EQ(st.cStat, 108);
    EXPECT_TRUE(st.Msg().startsWith("Servico Paralisado Momentaneamente"));
}

TEST_F(NFeWebServiceTest, LayoutsBefore400CarryTheHeaderAndTheOlderServices) {
    TGeralConfNFe& g = nfe_.Configuracoes().Geral();
    // Versions before 4.00 bring in the SOAP header and the older service names, and make the
    // lookup take the 3.10 rows of the table.
    g.SetVersaoDF(TVersaoDF::ve310);
    // One answer serves all three cases; the assertions look only at the requests.
    srv_->ResponderEnvelope(RetStatus(107, "Servico em Operacao"));
    // Service and action are kept apart because they can differ. For BA in normal emission the
    // header's namespace ends in NfeStatusServico while the action adds "/NfeStatusServicoNF"; for
    // the other two cases the two are equal. The BA rows differ only in the form of emission, and
    // that alone changes the service name.
    struct Caso {
        QString uf;
        TFxTipoEmissao emissao;
        std::string caminho, servico, acao;
    } casos[] = {
        {"SP", TFxTipoEmissao::teNormal, "/ws/sp3", "NfeStatusServico2", "NfeStatusServico2"},
        {"BA", TFxTipoEmissao::teNormal, "/ws/ba3", "NfeStatusServico",
         "NfeStatusServico/NfeStatusServicoNF"},
        {"BA", TFxTipoEmissao::teContingencia, "/ws/ba3", "NfeStatusServico2", "NfeStatusServico2"},
    };
    for (const Caso& c : casos) {
        nfe_.Configuracoes().WebServices().SetUF(c.uf);
        g.FormaEmissao = c.emissao;
        ASSERT_TRUE(nfe_.WebServices().StatusServico().Executar());
        // The fake accumulates requests over the loop, so the current one is the last.
        const auto p = srv_->Pedidos().back();
        const std::string ns = "http://www.portalfiscal.inf.br/nfe/wsdl/";
        EXPECT_EQ(p.path, c.caminho);
        EXPECT_EQ(p.soapAction, "\"" + ns + c.acao + "\"");
        const std::string uf = c.uf == "SP" ? "35" : "29";
        // The header is matched as one string, which pins the order of versaoDados and cUF and the
        // namespace of the service together.
        EXPECT_NE(p.body.find("<soap12:Header><nfeCabecMsg xmlns=\"" + ns + c.servico +
                              "\"><versaoDados>3.10</versaoDados><cUF>" + uf +
                              "</cUF></nfeCabecMsg></soap12:Header>"),
                  std::string::npos)
            << p.body;
        EXPECT_TRUE(Valida(Dados(p.body), "consStatServ_v3.10.xsd"));
    }
}

TEST_F(NFeWebServiceTest, TransportFailuresAreReportedNeverSuccess) {
    TNFeStatusServico& st = nfe_.WebServices().StatusServico();
    // Runs the call and demands an EFxDFeException. A normal return, even with false, is a
    // failure, and an exception of another type escapes and fails the test. The status must be
    // idle again although the call was left by an exception.
    const auto falha = [&](const char* caso) {
        estados_.clear();
        try {
            st.Executar();
            ADD_FAILURE() << caso << ": aceito";
        } catch (const EFxDFeException&) {
        }
        EXPECT_EQ(nfe_.Status(), TStatusFxNFe::stIdle) << caso;
    };
    // An error status with a well-formed envelope: the body must not make up for the 500.
    srv_->ResponderEnvelope("<erro>Falha interna</erro>", 500);
    falha("HTTP 500");
    EXPECT_TRUE(log_.join("\n").contains("ERRO: ")) << log_.join("\n").toStdString();
    // Status 200 with nothing in it: the HTTP code alone is no success.
    srv_->Responder([](const httplib::Request&, httplib::Response& res) { res.status = 200; });
    falha("corpo vazio");
    srv_->Responder([](const httplib::Request&, httplib::Response& res) {
        res.set_content("<soap:Envelope><soap:Body><nfeResultMsg>", "application/soap+xml");
    });
    falha("resposta malformada");
    // The text holds a cStat of 107, but its element is never closed, so the value must not be
    // taken as an answer.
    srv_->ResponderEnvelope("<retConsStatServ><cStat>107</cStat>");
    falha("resultado malformado");
    // The handler waits at the gate, so the reply cannot arrive before the client's shortened
    // TimeOut of 300 runs out.
    srv_->Responder([&](const httplib::Request&, httplib::Response&) { srv_->gate().Wait(); });
    nfe_.SSL().TimeOut = 300;
    falha("tempo esgotado");
    // Lets the blocked handler finish. The longer TimeOut is then restored, so that the next case
    // fails for its certificate and not for time.
    srv_->gate().Release();
    nfe_.SSL().TimeOut = 10000;

    // A server of another authority is refused before anything is sent.
    auto outro = std::make_unique<dfe::testing::SoapFake>(Pki().outroServidor.ServerCertFile(),
                                                          Pki().outroServidor.ServerKeyFile(),
                                                          Pki().clientes.CaFile());
    // This server would answer 107 if it were reached, so a client that skipped the check would be
    // seen to succeed.
    outro->ResponderEnvelope(RetStatus(107, "Servico em Operacao"));
    Tabela(outro->Url("/ws"));
    falha("certificado do servidor");
    // No request was recorded: the call ended during the TLS handshake.
    EXPECT_TRUE(outro->Pedidos().empty());

    // A handled report returns false.
    tratar_ = true;
    // The table still points at the refused server, so the failure is the same as before; only the
    // handler's reply turned the exception into a false.
    EXPECT_FALSE(st.Executar());
}

// The fetching and administering services are named and given their row of the services table
// once, at construction: each keeps its own class name, and every Clear takes its row's status
// and layout up again.
TEST(ServicosNFe, EachServiceKeepsItsNameAndItsRowAfterClear) {
    TFxNFe nfe;
    TWebServices& ws = nfe.WebServices();
    // Holds a reference, so the checks run on the component's own service objects and not on
    // copies.
    struct Caso {
        TNFeWebService& servico;
        const char* classe;
        TStatusFxNFe status;
        TLayOut layout;
    };
    // ObterDFe and EnvioWebService stay out of this list and are checked below by fewer
    // properties. The row of ObterDFe depends on its Tipo, so it has no single layout to expect
    // here.
    const Caso casos[] = {
        {ws.ConsultaCadastro(), "TNFeConsultaCadastro", TStatusFxNFe::stNFeCadastro,
         TLayOut::LayNfeCadastro},
        {ws.DistribuicaoDFe(), "TDistribuicaoDFe", TStatusFxNFe::stDistDFeInt,
         TLayOut::LayDistDFeInt},
        {ws.AdministrarCSCNFCe(), "TAdministrarCSCNFCe", TStatusFxNFe::stAdmCSCNFCe,
         TLayOut::LayAdministrarCSCNFCe},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.classe);
        EXPECT_EQ(c.servico.ClassName(), QLatin1String(c.classe));
        EXPECT_EQ(c.servico.Status(), c.status);
        EXPECT_EQ(c.servico.Layout(), c.layout);
        c.servico.Clear();
        EXPECT_EQ(c.servico.Status(), c.status);
        EXPECT_EQ(c.servico.Layout(), c.layout);
    }
    EXPECT_EQ(ws.ObterDFe().ClassName(), QStringLiteral("TNFeObterDFe"));
    EXPECT_EQ(ws.EnvioWebService().ClassName(), QStringLiteral("TNFeEnvioWebService"));
    EXPECT_EQ(ws.EnvioWebService().Status(), TStatusFxNFe::stEnvioWebService);
    // A service with a file of its own still names itself.
    EXPECT_EQ(ws.StatusServico().ClassName(), QStringLiteral("TNFeStatusServico"));
}

TEST(TabelaServicosNFe, ShippedTableNamesItsAuthoritiesAndUsesHttps) {
    // Read from the Qt resources, that is, the table built into the program.
    QFile f(":/FxNFeServicos");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList linhas = QString::fromUtf8(f.readAll()).split('\n');
    QSet<QString> secoes;
    QStringList usar;
    // The last line that was not blank. Each section header must come right after a ";" comment
    // naming its authority; blank lines between the two do not count.
    QString anterior;
    for (const QString& bruta : linhas) {
        const QString l = bruta.trimmed();
        if (l.startsWith('[')) {
            EXPECT_TRUE(anterior.startsWith(';')) << l.toStdString() << " sem autoridade";
            // Drops the brackets: "[NFe_SP_P]" becomes "NFe_SP_P".
            secoes << l.mid(1, l.size() - 2);
        } else if (l.startsWith("Usar=")) {
            // Five is the length of "Usar=". The names are collected first and checked after the
            // loop, because a section may refer to one further down.
            usar << l.mid(5);
        } else if (!l.isEmpty() && !l.startsWith(';')) {
            // A line without "=" gives indexOf -1 and therefore starts at 0: the whole line is
            // tested and fails the https check, so stray text is caught as well.
            const QString valor = l.mid(l.indexOf('=') + 1);
            EXPECT_TRUE(valor.startsWith("https://")) << l.toStdString();
        }
        if (!l.isEmpty())
            anterior = l;
    }
    for (const QString& u : usar)
        EXPECT_TRUE(secoes.contains(u)) << u.toStdString();
    // Without this an empty table would pass, since the loop would have nothing to check.
    EXPECT_TRUE(secoes.contains("NFe_SP_P") && secoes.contains("NFe_SVRS_H"));
}

// Every state, for each service, model and environment, and in both contingency servers,
// resolves to an https address of its authority; the state's authority is the one the
// national lists give (own server, SVRS or SVAN).
TEST(TabelaServicosNFe, EveryStateResolvesEachServiceToItsAuthority) {
    struct Estado {
        const char* uf;
        const char* nfe;   // the NF-e authority
        const char* nfce;  // the NFC-e authority
    };
    const Estado estados[] = {
        {"AC", "SVRS", "SVRS"}, {"AL", "SVRS", "SVRS"}, {"AM", "AM", "AM"},
        {"AP", "SVRS", "SVRS"}, {"BA", "BA", "SVRS"},   {"CE", "SVRS", "SVRS"},
        {"DF", "SVRS", "SVRS"}, {"ES", "SVRS", "SVRS"}, {"GO", "GO", "GO"},
        {"MA", "SVAN", "SVRS"}, {"MG", "MG", "MG"},     {"MS", "MS", "MS"},
        {"MT", "MT", "MT"},     {"PA", "SVRS", "SVRS"}, {"PB", "SVRS", "SVRS"},
        {"PE", "PE", "SVRS"},   {"PI", "SVRS", "SVRS"}, {"PR", "PR", "PR"},
        {"RJ", "SVRS", "SVRS"}, {"RN", "SVRS", "SVRS"}, {"RO", "SVRS", "SVRS"},
        {"RR", "SVRS", "SVRS"}, {"RS", "RS", "RS"},     {"SC", "SVRS", "SVRS"},
        {"SE", "SVRS", "SVRS"}, {"SP", "SP", "SP"},     {"TO", "SVRS", "SVRS"},
    };
    const TLayOut servicos[] = {TLayOut::LayNfeStatusServico,  TLayOut::LayNfeAutorizacao,
                                TLayOut::LayNfeRetAutorizacao, TLayOut::LayNfeConsulta,
                                TLayOut::LayNfeInutilizacao,   TLayOut::LayNFeEvento};
    TFxNFe nfe;
    nfe.Configuracoes().Arquivos().SetIniServicos(QString());
    nfe.Configuracoes().Arquivos().SetPathSchemas(bo_caminhos::DFE_SCHEMAS_DIR() + "/NFe/4.00");
    // Sets model, emission, environment and state, then looks the address up, because the lookup
    // reads them from the configuration. Each call sets all four, so no case inherits a value from
    // the one before.
    const auto ler = [&](TModeloDF modelo, TFxTipoAmbiente ambiente, TFxTipoEmissao forma,
                         const QString& uf, TLayOut servico) {
        nfe.Configuracoes().Geral().SetModeloDF(modelo);
        nfe.Configuracoes().Geral().FormaEmissao = forma;
        nfe.Configuracoes().WebServices().Ambiente = ambiente;
        nfe.Configuracoes().WebServices().SetUF(uf);
        double v = 0;
        QString url, ws, acao;
        nfe.LerServicoDeParams(servico, v, url, ws, acao);
        return url;
    };
    // Counts the addresses that were resolved and compared.
    int lidos = 0;
    for (const TFxTipoAmbiente ambiente :
         {TFxTipoAmbiente::taProducao, TFxTipoAmbiente::taHomologacao})
        for (const TLayOut servico : servicos)
            for (const Estado& e : estados) {
                const std::string caso = QStringLiteral("%1 %2 %3")
                                             .arg(e.uf, LayOutToServico(servico))
                                             .arg(static_cast<int>(ambiente))
                                             .toStdString();
                // The four routes of a state: its NF-e and NFC-e authorities in normal emission
                // and the two contingency servers, which are tried with the NF-e model only.
                const struct {
                    TModeloDF modelo;
                    TFxTipoEmissao forma;
                    const char* autoridade;
                } vias[] = {{TModeloDF::moNFe, TFxTipoEmissao::teNormal, e.nfe},
                            {TModeloDF::moNFCe, TFxTipoEmissao::teNormal, e.nfce},
                            {TModeloDF::moNFe, TFxTipoEmissao::teSVCAN, "SVC-AN"},
                            {TModeloDF::moNFe, TFxTipoEmissao::teSVCRS, "SVC-RS"}};
                for (const auto& via : vias) {
                    QString url;
                    try {
                        // A failed lookup is recorded and the loop goes on, so one run lists every
                        // gap in the table.
                        url = ler(via.modelo, ambiente, via.forma, e.uf, servico);
                    } catch (const EFxDFeException& x) {
                        ADD_FAILURE() << caso << ": " << x.Mensagem().toStdString();
                        continue;
                    }
                    EXPECT_TRUE(url.startsWith("https://")) << caso << ": " << url.toStdString();
                    // The authority's own section gives the same address.
                    const QString propria = nfe.TFxDFe::LerURLDeParams(
                        ModeloDFToPrefixo(via.modelo), QString::fromLatin1(via.autoridade),
                        ambiente, LayOutToServico(servico), 4.00);
                    EXPECT_EQ(url, propria) << caso << " via " << via.autoridade;
                    ++lidos;
                }
            }
    // 2 environments, 6 services, 27 states and 4 routes make 1296 lookups; a smaller count means
    // that some were skipped.
    EXPECT_EQ(lidos, 2 * 6 * 27 * 4);

    // Spot checks against the lists: a state of its own, one on SVAN, one on SVRS, the
    // contingency servers and the national environment's distribution.
    using A = TFxTipoAmbiente;
    using F = TFxTipoEmissao;
    EXPECT_EQ(ler(TModeloDF::moNFe, A::taProducao, F::teNormal, "MG", TLayOut::LayNfeAutorizacao),
              "https://nfe.fazenda.mg.gov.br/nfe2/services/NFeAutorizacao4");
    EXPECT_EQ(
        ler(TModeloDF::moNFe, A::taHomologacao, F::teNormal, "MA", TLayOut::LayNfeStatusServico),
        "https://hom.sefazvirtual.fazenda.gov.br/NFeStatusServico4/NFeStatusServico4.asmx");
    EXPECT_EQ(ler(TModeloDF::moNFCe, A::taProducao, F::teNormal, "AP", TLayOut::LayNfeAutorizacao),
              "https://nfce.svrs.rs.gov.br/ws/NfeAutorizacao/NFeAutorizacao4.asmx");
    EXPECT_EQ(ler(TModeloDF::moNFe, A::taProducao, F::teSVCAN, "SP", TLayOut::LayNfeAutorizacao),
              "https://www.sefazvirtual.fazenda.gov.br/NFeAutorizacao4/NFeAutorizacao4.asmx");
    EXPECT_EQ(ler(TModeloDF::moNFe, A::taProducao, F::teSVCRS, "MG", TLayOut::LayNfeAutorizacao),
              "https://nfe.svrs.rs.gov.br/ws/NfeAutorizacao/NFeAutorizacao4.asmx");
    // "AN" is no state and cannot be set through SetUF, so the base class lookup is called
    // directly with the authority's name.
    EXPECT_EQ(nfe.TFxDFe::LerURLDeParams("NFe", "AN", A::taProducao,
                                         LayOutToServico(TLayOut::LayDistDFeInt), 4.00),
              "https://www1.nfe.fazenda.gov.br/NFeDistribuicaoDFe/NFeDistribuicaoDFe.asmx");
    EXPECT_EQ(nfe.TFxDFe::LerURLDeParams("NFe", "AN", A::taHomologacao,
                                         LayOutToServico(TLayOut::LayNFeEventoAN), 4.00),
              "https://hom1.nfe.fazenda.gov.br/NFeRecepcaoEvento4/NFeRecepcaoEvento4.asmx");

    // A service an authority does not offer fails with the lookup error, naming it.
    try {
        // MA uses SVAN for the NF-e, and that section has no registration query.
        ler(TModeloDF::moNFe, A::taProducao, F::teNormal, "MA", TLayOut::LayNfeCadastro);
        ADD_FAILURE() << "SVAN sem consulta de cadastro";
    } catch (const EFxDFeException& x) {
        // The section name shows how the key is built: model prefix, authority and environment,
        // giving NFe_SVAN_P.
        EXPECT_EQ(x.Mensagem(),
                  "URL para o serviço \"NfeConsultaCadastro\" não encontrada na sessão "
                  "\"NFe_SVAN_P\" no arquivo \"FxNFeServicos\"");
    }
    // The same service does resolve for BA, so the error above belongs to the authority and not to
    // the layout.
    EXPECT_TRUE(ler(TModeloDF::moNFe, A::taProducao, F::teNormal, "BA", TLayOut::LayNfeCadastro)
                    .startsWith("https://"));
}

}  // namespace
}  // namespace dfe::nfe
