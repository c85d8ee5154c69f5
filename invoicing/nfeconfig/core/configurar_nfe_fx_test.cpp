/*
 * Checks the configuration of the NF-e component, the status texts, and the certificate expiry
 * warnings with their mail to the accountant. The configuration and expiry tests run tables of
 * cases that start from the same complete configuration row. Mail is really sent, over TLS, to a
 * local SMTP sink whose certificate comes from a test authority, so the content can be read back
 * as received.
 */
#include "invoicing/nfeconfig/core/configurar_nfe_fx.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <functional>

#include "dfe/nfe/core/fx_nfe.h"
#include "dfe/nfe/danfe/core/danfe_rl.h"
#include "platform/net/smtp_mailer.h"
#include "platform/net/testing/mime_reader.h"
#include "platform/net/testing/smtp_sink.h"
#include "platform/net/testing/test_pki.h"

namespace invoicing {
namespace {

using platform::net::testing::SmtpSink;
using platform::net::testing::SmtpSinkOptions;
using platform::net::testing::TestPki;

// The base row that the cases alter. Each field has a distinct value, so a setting copied into the
// wrong place shows up.
dfe::TConfiguracaoNFe Completa() {
    dfe::TConfiguracaoNFe c;
    c.Email = "nfe@empresa.com.br";
    c.OrientacaoDANFE = "R";
    c.CertificadoNumero = "1A2B3C";
    c.CertificadoSenha = "senha";
    c.TipoAmbiente = "P";
    c.UFDestino = "MG";
    c.ProxyHost = "proxy.local";
    c.ProxyPorta = "3128";
    c.ProxyUsuario = "px";
    c.ProxySenha = "pxs";
    c.SMTPServidor = "smtp.empresa.com.br";
    c.SMTPPorta = "587";
    c.SMTPUsuario = "usuario";
    c.SMTPSenha = "senha-smtp";
    // With "N" the mailer is expected to use tls and not ssl; the second case sets "S" and expects
    // the reverse.
    c.SMTPSenhaSegura = "N";
    return c;
}

TEST(ConfigurarNFeFx, ComponentsAsTheConfigurationSays) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    // One case: a name for failure messages, a change applied to the parameters before
    // configuring, and the checks run on the configured objects afterwards.
    struct Caso {
        const char* nome;
        std::function<void(dfe::TParametrosNFeFx&)> ajustar;
        std::function<void(dfe::nfe::TFxNFe&, dfe::nfe::TFxNFeDANFeRL&, platform::net::SmtpMailer&)>
            conferir;
    };
    using dfe::nfe::TFxNFe;
    using dfe::nfe::TFxNFeDANFeRL;
    using platform::net::SmtpMailer;
    const Caso casos[] = {
        {"complete row", [](dfe::TParametrosNFeFx&) {},
         [&](TFxNFe& n, TFxNFeDANFeRL& d, SmtpMailer& m) {
             auto& c = n.Configuracoes();
             EXPECT_EQ(c.Certificados().NumeroSerie(), "1A2B3C");
             EXPECT_EQ(c.Certificados().Senha(), QByteArray("senha"));
             EXPECT_EQ(c.WebServices().UF(), "MG");
             EXPECT_EQ(c.WebServices().Ambiente, dfe::TFxTipoAmbiente::taProducao);
             EXPECT_EQ(c.WebServices().ProxyHost(), "proxy.local");
             EXPECT_EQ(c.WebServices().ProxyPass(), "pxs");
             // No case sets the timeouts, attempts or intervals, so these are the parameter
             // structure's initial values passed through unchanged.
             EXPECT_EQ(c.WebServices().TimeOut(), 20000);
             EXPECT_EQ(c.WebServices().Tentativas(), 10);
             EXPECT_EQ(c.WebServices().IntervaloTentativas(), 3000u);
             EXPECT_EQ(c.WebServices().AguardarConsultaRet, 5000u);
             EXPECT_EQ(c.WebServices().SSLType(), dfe::TSSLType::LT_TLSv1_2);
             EXPECT_EQ(c.WebServices().TimeZoneModo, dfe::TTimeZoneModoDeteccao::tzSistema);
             EXPECT_EQ(c.Geral().SSLCryptLib(), dfe::TSSLCryptLib::cryWinCrypt);
             EXPECT_EQ(c.Geral().SSLXmlSignLib(), dfe::TSSLXmlSignLib::xsLibXml2);
             EXPECT_EQ(c.Geral().ForcarGerarTagRejeicao938, dfe::nfe::TForcarGeracaoTag::fgtSempre);
             EXPECT_FALSE(c.Geral().ExibirErroSchema);
             // The folder is handed over as "/docs" without a final slash, so this also checks
             // that the slash is added.
             EXPECT_EQ(c.Arquivos().PathNFe, pasta.path() + "/docs/ARQUIVOS/");
             EXPECT_TRUE(c.Arquivos().EmissaoPathNFe);
             EXPECT_TRUE(c.Arquivos().SepararPorCNPJ && c.Arquivos().SepararPorModelo &&
                         c.Arquivos().SepararPorMes());
             EXPECT_EQ(c.Arquivos().PathSchemas(), pasta.path() + "/exe/SCHEMAS/NFe/4.00/");
             for (const char* p : {"PDF", "ARQUIVOS", "TMP"})
                 EXPECT_TRUE(QDir(pasta.path() + "/docs/" + p).exists()) << p;
             EXPECT_EQ(d.LeiauteDANFE, dfe::nfe::TLeiauteDANFE::ldReformaTributaria);
             EXPECT_FALSE(d.Etiqueta);
             // The chosen form sums up three settings: the tax-reform layout, label mode off and
             // the "R" orientation.
             EXPECT_EQ(d.EscolherLeiaute(), dfe::nfe::TLeiauteFormDANFE::RetratoRTC);
             EXPECT_EQ(d.Sistema, "Retaguarda 1.0");
             EXPECT_EQ(d.Site, "www.empresa.com.br");
             EXPECT_EQ(d.Logo, "LOGO");
             // Compares addresses: the DANFE must point to this very component.
             EXPECT_EQ(d.FxNFe(), &n);
             EXPECT_EQ(m.settings().host, "smtp.empresa.com.br");
             EXPECT_EQ(m.settings().port, 587);
             EXPECT_TRUE(m.settings().tls);
             EXPECT_FALSE(m.settings().ssl);
             EXPECT_EQ(m.message().from.address, "nfe@empresa.com.br");
             EXPECT_EQ(m.message().from.name, "EMPRESA TESTE LTDA");
         }},
        {"landscape, homologation, implicit TLS, manual zone",
         [](dfe::TParametrosNFeFx& p) {
             // "P" means different things by field: here it is simply not "R" and gives landscape,
             // whereas in the environment field it means production.
             p.configuracao->OrientacaoDANFE = "P";
             p.configuracao->TipoAmbiente = "H";
             p.configuracao->SMTPSenhaSegura = "S";
             p.configuracao->ModoFusoHorario = 2;
             p.configuracao->FusoHorarioManual = "-04:00";
             p.forcarTags = false;
             // With no stored logo, the DANFE must fall back to the logo file.
             p.logomarca.clear();
         },
         [](TFxNFe& n, TFxNFeDANFeRL& d, SmtpMailer& m) {
             EXPECT_EQ(d.EscolherLeiaute(), dfe::nfe::TLeiauteFormDANFE::PaisagemRTC);
             EXPECT_EQ(n.Configuracoes().WebServices().Ambiente,
                       dfe::TFxTipoAmbiente::taHomologacao);
             EXPECT_EQ(n.Configuracoes().WebServices().TimeZoneModo,
                       dfe::TTimeZoneModoDeteccao::tzManual);
             EXPECT_EQ(n.Configuracoes().WebServices().TimeZoneStr, "-04:00");
             EXPECT_EQ(n.Configuracoes().Geral().ForcarGerarTagRejeicao938,
                       dfe::nfe::TForcarGeracaoTag::fgtNunca);
             EXPECT_TRUE(m.settings().ssl);
             EXPECT_FALSE(m.settings().tls);
             EXPECT_EQ(d.Logo, "/opt/backoffice/logo.png");
         }},
        {"empty orientation, zone by the UF keeps no manual zone",
         [](dfe::TParametrosNFeFx& p) {
             p.configuracao->OrientacaoDANFE.clear();
             p.configuracao->ModoFusoHorario = 1;
             // Stored on purpose although mode 1 does not use it, so the check can prove that it
             // is dropped.
             p.configuracao->FusoHorarioManual = "-02:00";
         },
         [](TFxNFe& n, TFxNFeDANFeRL& d, SmtpMailer&) {
             EXPECT_EQ(d.EscolherLeiaute(), dfe::nfe::TLeiauteFormDANFE::PaisagemRTC);
             EXPECT_EQ(n.Configuracoes().WebServices().TimeZoneModo,
                       dfe::TTimeZoneModoDeteccao::tzPCN);
             EXPECT_EQ(n.Configuracoes().WebServices().TimeZoneStr, "");
         }},
        {"no configuration row", [](dfe::TParametrosNFeFx& p) { p.configuracao.reset(); },
         [](TFxNFe& n, TFxNFeDANFeRL&, SmtpMailer& m) {
             // Expects an empty serial number because the component is new and nothing was applied
             // to it; the mail account is empty because the defaults were written.
             EXPECT_EQ(n.Configuracoes().Certificados().NumeroSerie(), "");
             EXPECT_EQ(m.settings().host, "");
             EXPECT_EQ(m.message().from.address, "");
             // The folders are set all the same.
             EXPECT_TRUE(n.Configuracoes().Arquivos().PathNFe.endsWith("/docs/ARQUIVOS/"));
         }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        dfe::TParametrosNFeFx p;
        // A complete row is always set before the case's change, so a change can safely go through
        // the optional, and the last case can remove it.
        p.configuracao = Completa();
        p.razaoSocial = "EMPRESA TESTE LTDA";
        p.website = "www.empresa.com.br";
        p.logomarca = "LOGO";
        p.arquivoLogo = "/opt/backoffice/logo.png";
        p.pastaExecutavel = pasta.path() + "/exe";
        p.pastaDocumentos = pasta.path() + "/docs";
        p.sistema = "Retaguarda 1.0";
        caso.ajustar(p);
        // New objects for each case: settings skipped for want of a row would otherwise still hold
        // the values of the case before.
        TFxNFe nfe;
        TFxNFeDANFeRL danfe;
        platform::net::SmtpMailer email;
        ConfigurarNFeFx(nfe, danfe, email, p);
        caso.conferir(nfe, danfe, email);
    }
}

TEST(ConfigurarNFeFx, StatusTextsAndTheTlsError) {
    // Samples the table at both ends and in between. 17 is the first number past the end and must
    // give an empty text, like idle.
    const std::pair<int, const char*> casos[] = {
        {0, ""},
        {1, "Verificando Status do servico..."},
        {2, "Enviando dados da NFe..."},
        {6, "Enviando pedido de inutilização..."},
        {10, "Enviando carta de correção eletrônica..."},
        {15, "Processsando pedido..."},
        {16, "Enviando dados para webservice..."},
        {17, ""},
    };
    for (const auto& [status, texto] : casos)
        EXPECT_EQ(TextoStatusNFe(status).toStdString(), texto) << status;
    // Ties the enumeration to the table: the last status must be 16, the index of the last text.
    EXPECT_EQ(static_cast<int>(dfe::nfe::TStatusFxNFe::stEnvioWebService), 16);
    EXPECT_EQ(TextoProgressoNFe(4, dfe::TFxTipoAmbiente::taProducao).toStdString(),
              "Ambiente de Produção\r\nConsultando NFe...");
    EXPECT_EQ(TextoProgressoNFe(7, dfe::TFxTipoAmbiente::taHomologacao).toStdString(),
              "Ambiente de Homologação\r\nConsultando recibo de lote...");
    // Idle gives no text even in production, so the prefix must not appear alone.
    EXPECT_EQ(TextoProgressoNFe(0, dfe::TFxTipoAmbiente::taProducao), "");
    EXPECT_TRUE(dfe::TextoErroTransmissaoNFe(12175).startsWith(
        "Sistema Operacional não suporta o protocolo TLS 1.2 exigido pela SEFAZ"));
    // A code without a special message gives an empty text, unlike the one above.
    EXPECT_EQ(dfe::TextoErroTransmissaoNFe(12029), "");
}

// Runs the validity check with a fixed current time and seven expiry moments, and compares three
// outcomes for each: the result, the warning shown and the mail sent. Only the cases of 15, 10 and
// 5 days expect mail, so the sink ends with three sessions.
TEST(ConfigurarNFeFx, CertificateExpiryWarnsAndTellsTheAccountantAt15_10And5Days) {
    TestPki pki("Autoridade SMTP");
    SmtpSinkOptions o;
    // Matches the "N" in the base row, which makes the mailer use tls rather than ssl.
    o.tls = SmtpSinkOptions::Tls::StartTls;
    o.certFile = pki.ServerCertFile();
    o.keyFile = pki.ServerKeyFile();
    SmtpSink sink(o);
    dfe::TConfiguracaoNFe c = Completa();
    c.SMTPServidor = "127.0.0.1";
    // The sink reports the port it is listening on, so the configuration can only be completed
    // after it has started.
    c.SMTPPorta = QString::number(sink.port());
    c.SMTPSenha = "senha";
    // A fixed moment keeps the day counts and the expected date independent of the day the test
    // runs.
    const QDateTime agora(QDate(2026, 3, 2), QTime(10, 0, 0));
    struct Caso {
        double dias;  // from now to the expiry
        bool resultado;
        int diasAvisados;  // -1: no warning with days
        bool expirado;
        bool email;
    };
    // At 31 days there is silence, at 29 a warning without mail. A quarter of a day still counts
    // as valid with 0 days left, and one day past expiry is refused.
    const Caso casos[] = {
        {31, true, -1, false, false}, {29, true, 29, false, false}, {15, true, 15, false, true},
        {10, true, 10, false, true},  {5, true, 5, false, true},    {0.25, true, 0, false, false},
        {-1, false, -1, true, false},
    };
    int enviados = 0;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.dias);
        // Days become seconds so that fractions work: 0.25 gives 21600, six hours ahead.
        const QDateTime vencimento = agora.addSecs(static_cast<qint64>(caso.dias * 86400));
        QStringList avisos;
        platform::net::SmtpMailer email;
        platform::net::SmtpSettings s;
        // The test authority must be known to the mailer for the sink's certificate to be
        // accepted. Host and port are left out here because they come from the configuration row
        // when the mail is sent.
        s.caBundle = pki.CaFile();
        s.timeoutMs = 5000;
        email.setSettings(s);
        bool enviou = false;
        dfe::TAvisosCertificado a;
        // Collects the warnings instead of showing them, so their number can be checked as well as
        // their text.
        a.avisar = [&](const QString& titulo, const QString& texto) {
            EXPECT_EQ(titulo, "Certificado digital");
            avisos << texto;
        };
        // Stays false unless the check calls it and the mail goes out. The address has spaces and
        // capitals on purpose; the sink must receive it trimmed and in lower case.
        a.avisarContador = [&](int dias) {
            enviou = dfe::AvisarContadorVencimento(email, c, "EMPRESA TESTE LTDA",
                                                   " Contador@Escritorio.com ", dias);
        };
        EXPECT_EQ(dfe::VerificarValidadeCertificado(vencimento, agora, a), caso.resultado);
        if (caso.diasAvisados >= 0) {
            ASSERT_EQ(avisos.size(), 1);
            EXPECT_TRUE(avisos[0].contains(QString("Faltam %1 dia(s)").arg(caso.diasAvisados)))
                << avisos[0].toStdString();
        } else if (caso.expirado) {
            ASSERT_EQ(avisos.size(), 1);
            // One day before 2 March 2026, written day first.
            EXPECT_TRUE(avisos[0].contains("A data de vencimento \"01/03/2026\""));
        } else {
            EXPECT_TRUE(avisos.isEmpty());
        }
        EXPECT_EQ(enviou, caso.email);
        enviados += caso.email ? 1 : 0;
        const auto sessoes = sink.sessions();
        // The sink keeps the sessions of all cases, so the running total also reveals a connection
        // made when no mail was due.
        EXPECT_EQ(sessoes.size(), enviados);
        if (caso.email) {
            const auto& ultima = sessoes.back();
            EXPECT_TRUE(ultima.tlsUsed);
            EXPECT_EQ(ultima.recipients, QList<QByteArray>{"contador@escritorio.com"});
            const auto mime = platform::net::testing::ReadMime(ultima.data);
            EXPECT_EQ(platform::net::testing::DecodeHeader(mime.Header("Subject")).toStdString(),
                      "Vencimento do certificado digital: EMPRESA TESTE LTDA");
            // The text may sit in the main body or in one of the parts, so they are joined and the
            // search does not depend on the message's structure.
            QByteArray corpo = mime.body;
            for (const auto& parte : mime.parts)
                corpo += parte.body;
            EXPECT_TRUE(corpo.contains("Vencimento em: " + QByteArray::number(caso.diasAvisados) +
                                       " dia(s)"))
                << corpo.toStdString();
        }
    }
    // Without an accountant or an SMTP server nothing is sent.
    platform::net::SmtpMailer email;
    EXPECT_FALSE(dfe::AvisarContadorVencimento(email, c, "EMPRESA", "", 15));
    // A server name made only of spaces counts as none, even with a valid recipient.
    c.SMTPServidor = " ";
    EXPECT_FALSE(dfe::AvisarContadorVencimento(email, c, "EMPRESA", "contador@escritorio.com", 15));
    // The total is unchanged, so the two refusals did not even open a session.
    EXPECT_EQ(sink.sessions().size(), enviados);
}

}  // namespace
}  // namespace invoicing
