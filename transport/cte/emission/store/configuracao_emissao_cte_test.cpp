/*
 * Checks how the emission module configures itself from the database row, config.ini and the test
 * environment's folders. A test writes its rows first, takes the module from Modulo(), runs a
 * configuring method and reads the result back from the component, the DACTE or the mail account.
 * Mail goes to a local SMTP sink whose certificate comes from a test authority, so that
 * authority's file has to be in the mailer's settings before anything is sent.
 */
#include "transport/cte/emission/store/dados_emissao_cte.h"
#include "transport/cte/emission/store/testing/ambiente_emissao_cte_teste.h"
#include "transport/testing/erro_transporte_teste.h"

#include "framework/startup/core/inicializacao_programa.h"
#include "platform/net/testing/smtp_sink.h"
#include "platform/net/testing/test_pki.h"

#include <gtest/gtest.h>

namespace transport {
namespace {

using teste::AmbienteEmissaoCTe;
using teste::Erro;

using ConfiguracaoEmissaoCTeTest = AmbienteEmissaoCTe;

// A filled row has to replace the defaults set by the module's constructor: the state SP becomes
// MG, for instance, and the alert format changes. The same module is then configured a second time
// to show that values of the first row do not linger.
TEST_F(ConfiguracaoEmissaoCTeTest, ConfiguresFoldersServicesCertificateAndDACTeFromTheRow) {
    EscreverConfigINI(
        "WsSalvarArquivos=1\n[CTE]\nPortalNacional=https://portal.cte.teste\n[NFE]\n"
        "FoneSuporte=(11) 4000-0000\n");
    GravarConfiguracao({{"WS_TIPO_AMBIENTE", "P"},
                        {"WS_UF_DESTINO", "MG"},
                        {"TIMEZONE_MODO", 2},
                        {"TIMEZONE_MANUAL", "-03:00"},
                        {"WS_PROXY_HOST", "proxy.local"},
                        {"WS_PROXY_PORTA", "3128"},
                        {"WS_PROXY_USUARIO", "proxyuser"},
                        {"WS_PROXY_SENHA", "segredo-do-proxy"},
                        {"DANFE_ORIENTACAO", "P"}});
    TdCTe& m = Modulo();
    m.Configurar(cte::TModeloCTe::moCTeOS);
    cte::TConfiguracoesCTe& cfg = m.FxCTe().Configuracoes();
    // Folders: the shipped schema package, the documents below DOCUMENTOS, created.
    EXPECT_EQ(cfg.Arquivos().PathSchemas(), Programa() + "SCHEMAS/CTe-PL400-RTC/");
    // Issued and voided documents share one folder below the documents root.
    EXPECT_EQ(cfg.Arquivos().PathCTe, Documentos() + "ARQUIVOS/");
    EXPECT_EQ(cfg.Arquivos().PathInu, Documentos() + "ARQUIVOS/");
    EXPECT_EQ(cfg.Arquivos().PathSalvar(), Documentos() + "TMP/");
    EXPECT_TRUE(cfg.Arquivos().SepararPorCNPJ && cfg.Arquivos().SepararPorModelo &&
                cfg.Arquivos().SepararPorMes());
    for (const char* p : {"PDF", "ARQUIVOS", "TMP"})
        EXPECT_TRUE(QDir(Documentos() + p).exists()) << p;
    EXPECT_EQ(m.FxCTeDACTeRL1().PathPDF(), Documentos() + "PDF/");
    // General and web services.
    EXPECT_EQ(cfg.Geral().ModeloDF(), cte::TModeloCTe::moCTeOS);
    EXPECT_EQ(cfg.Geral().VersaoDF(), cte::TVersaoCTe::ve400);
    EXPECT_TRUE(cfg.Geral().ExibirErroSchema);
    EXPECT_EQ(cfg.Geral().FormatoAlerta, "[ %TAGNIVEL%%TAG% ]   %DESCRICAO% - %MSG%");
    EXPECT_EQ(cfg.Geral().FormaEmissao, dfe::TFxTipoEmissao::teNormal);
    EXPECT_EQ(cfg.Geral().SSLXmlSignLib(), dfe::TSSLXmlSignLib::xsLibXml2);
    const dfe::TWebServicesConf& ws = cfg.WebServices();
    EXPECT_TRUE(ws.Salvar);
    EXPECT_EQ(ws.Ambiente, dfe::TFxTipoAmbiente::taProducao);
    EXPECT_EQ(ws.UF(), "MG");
    // Neither figure is among the values this test writes. Configurar copies both from the
    // parameters it reads together with the row.
    EXPECT_EQ(ws.Tentativas(), 4);
    EXPECT_EQ(ws.TimeOut(), 7000);
    EXPECT_EQ(ws.SSLType(), dfe::TSSLType::LT_TLSv1_2);
    EXPECT_EQ(ws.TimeZoneModo, dfe::TTimeZoneModoDeteccao::tzManual);
    EXPECT_EQ(ws.TimeZoneStr, "-03:00");
    EXPECT_EQ(ws.ProxyHost(), "proxy.local");
    EXPECT_EQ(ws.ProxyPort(), "3128");
    EXPECT_EQ(ws.ProxyUser(), "proxyuser");
    EXPECT_EQ(ws.ProxyPass(), "segredo-do-proxy");
    // The certificate found by its serial in the A1 folder, with the row's stored password.
    EXPECT_EQ(cfg.Certificados().NumeroSerie(), Certificado().numeroSerie);
    EXPECT_EQ(cfg.Certificados().Senha(), QByteArray("senha-a1"));
    EXPECT_EQ(m.FxCTe().SSL().CertCNPJ(), "11222333000181");
    // The DACTE: the CT-e margins, A5 for a landscape orientation, the product line with the
    // support phone and version, the company's site and e-mail, the portal.
    const cte::TFxCTeDACTeRL& d = m.FxCTeDACTeRL1();
    EXPECT_DOUBLE_EQ(d.MargemSuperior, 4.5);
    EXPECT_DOUBLE_EQ(d.MargemInferior, 3);
    EXPECT_DOUBLE_EQ(d.MargemEsquerda, 2.25);
    EXPECT_DOUBLE_EQ(d.MargemDireita, 1);
    EXPECT_EQ(d.TamanhoPapel, cte::TTamanhoPapel::tpA5);
    // The date comes from the same function the module calls, so the expected text does not depend
    // on when the program was built.
    EXPECT_EQ(d.Sistema, framework::kTituloAplicacao +
                             " - (11) 4000-0000 versão: " + framework::DataExecutavel());
    EXPECT_EQ(d.Site, "www.transteste.com.br");
    EXPECT_EQ(d.Email, "contato@transteste.com.br");
    EXPECT_EQ(d.PortalConsulta, "https://portal.cte.teste");
    EXPECT_TRUE(d.MostraSetup);
    // A year left: no warning. No password reached the log.
    EXPECT_TRUE(janelas_->Dialogos.isEmpty());
    for (const QString& linha : LinhasLog()) {
        EXPECT_FALSE(linha.contains("senha-a1")) << linha.toStdString();
        EXPECT_FALSE(linha.contains("segredo-do-proxy")) << linha.toStdString();
    }
    // Portrait orientation: A4; the time zone of the system empties the zone text.
    GravarConfiguracao({{"DANFE_ORIENTACAO", "R"}, {"TIMEZONE_MODO", 0}});
    // Configurar changes the existing component in place, so the cfg reference taken before this
    // second call still shows the current settings.
    m.Configurar(cte::TModeloCTe::moCTe);
    EXPECT_EQ(m.FxCTeDACTeRL1().TamanhoPapel, cte::TTamanhoPapel::tpA4);
    EXPECT_EQ(cfg.WebServices().TimeZoneModo, dfe::TTimeZoneModoDeteccao::tzSistema);
    EXPECT_TRUE(cfg.WebServices().TimeZoneStr.isEmpty());
    // The second write gives no WS_TIPO_AMBIENTE, and whatever is not "P" selects homologation.
    // The "P" of the first write must not survive.
    EXPECT_EQ(cfg.WebServices().Ambiente, dfe::TFxTipoAmbiente::taHomologacao);
}

// Without a row Configurar skips the whole block that depends on it but still ends in the
// certificate check, which fails here. The exception comes last, so the settings made before it
// stay in the component.
TEST_F(ConfiguracaoEmissaoCTeTest, WithoutARowTheCertificateCheckStillRunsAndRaises) {
    TdCTe& m = Modulo();
    EXPECT_FALSE(Erro([&] { m.Configurar(cte::TModeloCTe::moCTe); }).isEmpty());
    // The folders and the DACTE were configured before the check.
    EXPECT_EQ(m.FxCTe().Configuracoes().Arquivos().PathCTe, Documentos() + "ARQUIVOS/");
    EXPECT_DOUBLE_EQ(m.FxCTeDACTeRL1().MargemSuperior, 4.5);
    // A serial that no certificate has: its error is raised.
    GravarConfiguracao({{"CERTIFICADO_NUMERO", "0ABCDEF0"}});
    EXPECT_FALSE(Erro([&] { m.Configurar(cte::TModeloCTe::moCTe); }).isEmpty());
}

// Runs the expiry check on freshly issued certificates and watches two outputs, the warning window
// and the mail to the accountant. The counts depend on the module's clock, which is set one hour
// ahead of the real one.
TEST_F(ConfiguracaoEmissaoCTeTest, CertificateExpiryWarnsAndTellsTheAccountantAt15Days) {
    struct Caso {
        long fimDias;   // the certificate's end, days from now
        int dias;       // days the check sees left
        bool aviso;     // a warning shown
        bool contador;  // the accountant's mail sent
    };
    platform::net::testing::TestPki pki("Autoridade SMTP");
    platform::net::testing::SmtpSink sink(
        OpcoesSink(pki, platform::net::testing::SmtpSinkOptions::Tls::StartTls));
    banco.Exec(
        "update or insert into TB_CONTADOR (ID_CONTADOR, EMAIL) values (1, "
        "'contador@escritorio.com') matching (ID_CONTADOR)");
    int n = 0;
    // The extra hour takes the started day away: an end 21 days off leaves 20 whole days, which
    // warns without mail. An end 16 days off leaves 15, which warns and mails, and 200 leaves 199,
    // which does neither. The certificate that ended two days ago warns but sends no mail.
    for (const Caso& c : {Caso{-2, 0, true, false}, Caso{21, 20, true, false},
                          Caso{16, 15, true, true}, Caso{200, 199, false, false}}) {
        SCOPED_TRACE(c.fimDias);
        auto cert = fabrica().Gerar(
            {"TRANSPORTADORA TESTE LTDA:11222333000181", "", "", -400, c.fimDias}, "senha-a1");
        // The counter gives each certificate a file name of its own, so the serial written to the
        // row decides which one is loaded.
        fabrica().GravarNaPasta(cert, QString("cert%1").arg(++n), false);
        GravarConfiguracao({{"CERTIFICADO_NUMERO", cert.numeroSerie},
                            {"SMTP_SERVIDOR", "127.0.0.1"},
                            {"SMTP_PORTA", QString::number(sink.port())},
                            {"SMTP_SENHA_SEGURA", "N"}});
        // A new module for each case, so that the clock, certificate and mail settings of the
        // previous case are not carried over.
        modulo.reset();
        TdCTe& m = Modulo();
        platform::net::SmtpSettings smtp = m.DIZeVaviCTe().settings();
        smtp.caBundle = pki.CaFile();
        // This must precede Configurar, because the accountant's mail leaves during that call and
        // the sink's certificate is checked against this authority.
        m.DIZeVaviCTe().setSettings(smtp);
        m.Agora = [] { return QDateTime::currentDateTime().addSecs(3600); };
        janelas_->Dialogos.clear();
        // The sink serves all the cases, so only the sessions added since this point count for the
        // current one.
        const int antes = static_cast<int>(sink.sessions().size());
        // An expired certificate is warned about and the configuration goes on.
        EXPECT_TRUE(Erro([&] { m.Configurar(cte::TModeloCTe::moCTe); }).isEmpty());
        EXPECT_EQ(m.FxCTe().Configuracoes().Certificados().NumeroSerie(), cert.numeroSerie);
        // The window is accepted with either wording: the exact number of days left, or the text
        // for a certificate that has expired.
        const bool avisou =
            !janelas_->Dialogos.isEmpty() &&
            (janelas_->Dialogos[0].Mensagem.contains(QString("Faltam %1 dia(s)").arg(c.dias)) ||
             janelas_->Dialogos[0].Mensagem.contains("expirou"));
        EXPECT_EQ(avisou, c.aviso);
        EXPECT_EQ(static_cast<int>(sink.sessions().size()) - antes, c.contador ? 1 : 0);
    }
}

// Runs the mail account once for each value of the secure flag, against a sink that speaks the
// matching protocol: "S" with TLS from the first byte, "N" with STARTTLS. An actual message has to
// arrive, so the settings are proved by use as well as by value.
TEST_F(ConfiguracaoEmissaoCTeTest, MailAccountFollowsTheSecureFlagAndSendsThroughTheSink) {
    for (const auto& [segura, tls] :
         {std::pair{"S", platform::net::testing::SmtpSinkOptions::Tls::Implicit},
          std::pair{"N", platform::net::testing::SmtpSinkOptions::Tls::StartTls}}) {
        SCOPED_TRACE(segura);
        platform::net::testing::TestPki pki("Autoridade SMTP");
        platform::net::testing::SmtpSink sink(OpcoesSink(pki, tls));
        GravarConfiguracaoEmail(sink, segura);
        TdCTe& m = Modulo();
        m.ConfigurarEmail();
        platform::net::SmtpSettings s = m.DIZeVaviCTe().settings();
        EXPECT_EQ(s.host, "127.0.0.1");
        EXPECT_EQ(s.port, sink.port());
        EXPECT_EQ(s.ssl, QString(segura) == "S");
        EXPECT_EQ(s.tls, QString(segura) != "S") << "STARTTLS required: no password in clear";
        EXPECT_EQ(m.DIZeVaviCTe().message().from.address, "cte@transteste.com.br");
        EXPECT_EQ(m.DIZeVaviCTe().message().from.name, "TRANSPORTADORA TESTE LTDA");
        EXPECT_FALSE(m.DIZeVaviCTe().message().isHtml);
        // Done after ConfigurarEmail on the settings it produced, changing only the trusted
        // authority, so host, port and TLS mode are still the configured ones when Send runs.
        s.caBundle = pki.CaFile();
        m.DIZeVaviCTe().setSettings(s);
        m.DIZeVaviCTe().AddAddress("cliente@teste.com");
        m.DIZeVaviCTe().message().subject = "teste";
        m.DIZeVaviCTe().message().body = "corpo";
        EXPECT_NO_THROW(m.DIZeVaviCTe().Send());
        // The sink is created anew in each round, so exactly one session is expected both times.
        ASSERT_EQ(sink.sessions().size(), 1);
        // Recipient, message and trusted authority belong to this module's mailer. Dropping it
        // lets the next round start with a new one.
        modulo.reset();
    }
    // Without a row every value is empty.
    banco.Exec("delete from TB_NFELETRONICA_CFG");
    TdCTe& m = Modulo();
    m.ConfigurarEmail();
    EXPECT_TRUE(m.DIZeVaviCTe().settings().host.isEmpty());
    EXPECT_TRUE(m.DIZeVaviCTe().message().from.address.isEmpty());
}

// The first half shows what a preview leaves untouched, the second calls the component's handlers
// without any transfer.
TEST_F(ConfiguracaoEmissaoCTeTest, PreviewTouchesNoCertificateAndStatusTextsCarryTheirPrefix) {
    TdCTe& m = Modulo();
    // No configuration row and no certificate: the preview configures the DACTE alone.
    EXPECT_NO_THROW(m.ConfigurarPreviaDACTe(cte::TModeloCTe::moCTeOS));
    EXPECT_EQ(m.FxCTe().Configuracoes().Geral().ModeloDF(), cte::TModeloCTe::moCTeOS);
    EXPECT_DOUBLE_EQ(m.FxCTeDACTeRL1().MargemEsquerda, 2.25);
    EXPECT_TRUE(m.FxCTe().Configuracoes().Certificados().NumeroSerie().isEmpty());
    EXPECT_TRUE(m.FxCTe().Configuracoes().Arquivos().PathCTe.isEmpty());
    // The documents root itself is missing, which shows that the folder creation in Configurar did
    // not run.
    EXPECT_FALSE(QDir(Documentos()).exists());
    // The status texts with the environment's prefix; idle closes the wait window.
    QStringList textos;
    m.AoProgresso = [&](const QString& t) { textos << t; };
    m.FxCTe().SetStatus(cte::TStatusFxCTe::stCTeConsulta);
    // Idle has no text of its own, so the callback gets an empty string without the environment's
    // prefix.
    m.FxCTe().SetStatus(cte::TStatusFxCTe::stCTeIdle);
    // The handler reads the environment at each status change, so the next text already carries
    // the production prefix.
    m.FxCTe().Configuracoes().WebServices().Ambiente = dfe::TFxTipoAmbiente::taProducao;
    m.FxCTe().SetStatus(cte::TStatusFxCTe::stCTeEvento);
    EXPECT_EQ(textos, (QStringList{"Ambiente de Homologação: \r\n   - Consultando CTe...", "",
                                   "Ambiente de Produção: \r\n   - Enviando evento..."}));
    // A failed transmission is logged; the secure-channel failure raises the TLS text.
    bool retentar = false, tratado = true;
    // tratado starts as true so that the check below proves the handler wrote false. Code 500 has
    // no text of its own, so the call returns normally.
    m.FxCTeTransmitError(500, 3, "https://sefaz/ws", "<envio/>", "acao", retentar, tratado);
    EXPECT_FALSE(tratado);
    EXPECT_TRUE(Erro([&] {
                    m.FxCTeTransmitError(12175, 0, "u", "", "", retentar, tratado);
                }).startsWith("Sistema Operacional não suporta o protocolo TLS 1.2"));
    // The entry is searched for by its full wording, so a change to the handler's log text has to
    // be made here too.
    bool achou = false;
    for (const QString& l : LinhasLog())
        achou = achou || l.contains(
                             "FxNFe1TransmitError: Ocorreu erro durante a transmissão dp "
                             "CT-e, HttpError: 500, InternalErro: 3, URL: https://sefaz/ws");
    EXPECT_TRUE(achou);
}

}  // namespace
}  // namespace transport
