/*
 * Runs the NF-e session against a test database, a temporary config.ini and generated
 * certificates. Each test stores row 1 through Configurar and then builds a session with
 * CriarConfigurada, so the whole path from the stored columns to the configured components is
 * exercised. The certificate must be saved in the factory's folder before the session looks for
 * it, since config.ini points there. Dialogs are collected in janelas_ and e-mails in a local SMTP
 * sink, where the tests count and read them.
 */
#include "invoicing/nfeconfig/store/sessao_nfe_fx.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "dfe/empresa/store/configuracao_nfe.h"
#include "dfe/empresa/testing/banco_configuracao_teste.h"
#include "dfe/security/core/testing/certificados_teste.h"
#include "framework/startup/core/config_ini.h"
#include "framework/startup/core/inicializacao_programa.h"
#include "framework/testing/servico_teste.h"
#include "platform/net/testing/smtp_sink.h"
#include "platform/net/testing/test_pki.h"

namespace invoicing {
namespace {

using dfe::testing::FabricaCertificados;

// A company, its configuration row and this workstation's config.ini pointing at a test A1
// folder.
class SessaoNFeFxBanco : public framework::ServicoMensagensTest {
protected:
    // The base class is set up first. config.ini must be written before UsarArquivoConfigINI
    // switches to it, and the company row must exist before a test creates its session.
    void SetUp() override {
        ServicoMensagensTest::SetUp();
        ASSERT_TRUE(ini_.isValid());
        const QString arquivo = ini_.filePath("config.ini");
        FabricaCertificados::Gravar(
            arquivo, QStringLiteral("[WEBSERVICE]\nPastaCertificados=%1\nTentativas=4\n")
                         .arg(fabrica_.Pasta())
                         .toUtf8());
        // Kept before the switch so that TearDown can put the earlier file back.
        antes_ = framework::ConfigINI().FileName();
        framework::UsarArquivoConfigINI(arquivo);
        banco_.Exec(
            "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_WEBSITE, "
            "EMP_EMAIL, EMP_NFE_MARGEM_SUPERIOR) values (1, 'EMPRESA TESTE LTDA', "
            "'www.empresa.com.br', 'contato@empresa.com.br', 7.5) matching (EMP_IDEMPRESA)");
    }
    void TearDown() override {
        // The setting is shared by the process: left in place, it would keep pointing later tests
        // at a file in this fixture's temporary folder.
        framework::UsarArquivoConfigINI(antes_);
        ServicoMensagensTest::TearDown();
    }
    // Row 1 saved through the configuration session.
    void Configurar(const QString& serie, const QString& smtp = {}, int portaSmtp = 0) {
        // Saved with the same definition and key that the tests pass to CriarConfigurada; the
        // stored password could not be read back with another key.
        dfe::TSessaoConfiguracaoNFe s(banco_.Definicao(), dfe::testing::kChave);
        s.SetValor("CERTIFICADO_NUMERO", serie);
        s.SetValor("CERTIFICADO_SENHA", "senha");
        s.SetValor("WS_UF_DESTINO", "MG");
        s.SetValor("WS_TIPO_AMBIENTE", "H");
        s.SetValor("EMAIL", "nfe@empresa.com.br");
        s.SetValor("SMTP_SERVIDOR", smtp);
        // Port 0, the default, is stored as an empty string instead of "0".
        s.SetValor("SMTP_PORTA", portaSmtp ? QString::number(portaSmtp) : QString());
        s.SetValor("SMTP_SENHA_SEGURA", "N");
        s.Gravar();
    }
    QTemporaryDir ini_;
    QString antes_;
    FabricaCertificados fabrica_;
    dfe::testing::BancoConfiguracao banco_;
};

TEST_F(SessaoNFeFxBanco, ConfiguredFromTheDatabaseLoadsTheCertificateBySerialNumber) {
    const auto cert =
        fabrica_.Gerar({"EMPRESA TESTE LTDA:11222333000181", "", "", -1, 365}, "senha");
    fabrica_.GravarNaPasta(cert, "empresa", false);
    Configurar(cert.numeroSerie);
    auto s = TSessaoNFeFx::CriarConfigurada(banco_.Definicao(), dfe::testing::kChave);
    // The workstation's keys, the company row and the row's stored (encrypted) password.
    auto& cfg = s->FxNFe.Configuracoes();
    // The 4 comes from Tentativas in config.ini, not from the database row.
    EXPECT_EQ(cfg.WebServices().Tentativas(), 4);
    EXPECT_EQ(cfg.WebServices().UF(), "MG");
    EXPECT_EQ(cfg.Certificados().Senha(), QByteArray("senha"));
    EXPECT_EQ(s->FxNFeDANFeRL1.Site, "www.empresa.com.br");
    EXPECT_DOUBLE_EQ(s->FxNFeDANFeRL1.MargemSuperior, 7.5);
    EXPECT_TRUE(s->FxNFeDANFeRL1.Sistema.startsWith(framework::kTituloAplicacao));
    EXPECT_EQ(s->DIZeVavi.message().from.name, "EMPRESA TESTE LTDA");
    // The certificate is found in the A1 folder by its serial number alone.
    s->FxNFe.SSL().CarregarCertificado();
    EXPECT_EQ(s->FxNFe.SSL().CertCNPJ(), "11222333000181");
    // With about 365 days left, no notice day (15, 10 or 5) is reached, so the check passes and no
    // dialog appears.
    EXPECT_TRUE(s->VerificarValidadeCertificado(false));
    EXPECT_TRUE(janelas_->Dialogos.isEmpty());
    // The wait window's texts follow the environment; idle closes it.
    QStringList textos;
    s->AoProgresso = [&](const QString& t) { textos << t; };
    // SetStatus fires OnStatusChange, which calls AoProgresso once for each of the two changes.
    s->FxNFe.SetStatus(dfe::nfe::TStatusFxNFe::stNFeConsulta);
    s->FxNFe.SetStatus(dfe::nfe::TStatusFxNFe::stIdle);
    // The environment line comes from the "H" stored by Configurar.
    EXPECT_EQ(textos, (QStringList{"Ambiente de Homologação\r\nConsultando NFe...", ""}));
}

TEST_F(SessaoNFeFxBanco, ExpiryCheckWithoutCertificateAndTheAccountantsNotice) {
    // A serial that no certificate has: false when silent, the error otherwise.
    Configurar("0ABCDEF0");
    {
        auto s = TSessaoNFeFx::CriarConfigurada(banco_.Definicao(), dfe::testing::kChave);
        EXPECT_FALSE(s->VerificarValidadeCertificado(true));
        // The same failure on the same session: only the argument decides between false and an
        // exception.
        EXPECT_THROW(s->VerificarValidadeCertificado(false), std::exception);
    }
    // 15 days left, an accountant and an SMTP server: the warning, the e-mail and the
    // information that it went.
    platform::net::testing::TestPki pki("Autoridade SMTP");
    platform::net::testing::SmtpSinkOptions o;
    o.tls = platform::net::testing::SmtpSinkOptions::Tls::StartTls;
    o.certFile = pki.ServerCertFile();
    o.keyFile = pki.ServerKeyFile();
    platform::net::testing::SmtpSink sink(o);
    const auto cert =
        fabrica_.Gerar({"EMPRESA TESTE LTDA:11222333000181", "", "", -300, 16}, "senha");
    fabrica_.GravarNaPasta(cert, "curto", false);
    // The sink picks its port when it is created, so it must exist before the row that stores the
    // port is written.
    Configurar(cert.numeroSerie, "127.0.0.1", sink.port());
    banco_.Exec(
        "update or insert into TB_CONTADOR (ID_CONTADOR, EMAIL) values (1, "
        "'Contador@Escritorio.com') matching (ID_CONTADOR)");
    auto s = TSessaoNFeFx::CriarConfigurada(banco_.Definicao(), dfe::testing::kChave);
    platform::net::SmtpSettings smtp = s->DIZeVavi.settings();
    // The sink's certificate is issued by the test's own authority, which the mailer has to know
    // for STARTTLS to succeed. The session builds its mailer from the database, so this is added
    // after CriarConfigurada.
    smtp.caBundle = pki.CaFile();
    s->DIZeVavi.setSettings(smtp);
    // Today plus 15 whole days (and some hours) before the certificate's end.
    const QDateTime agora = QDateTime::currentDateTime().addSecs(3600);
    EXPECT_TRUE(s->VerificarValidadeCertificado(false, agora));
    // ASSERT, not EXPECT: the next lines index both dialogs.
    ASSERT_EQ(janelas_->Dialogos.size(), 2);
    EXPECT_TRUE(janelas_->Dialogos[0].Mensagem.contains("Faltam 15 dia(s)"));
    EXPECT_EQ(janelas_->Dialogos[1].Titulo, "Informação");
    ASSERT_EQ(sink.sessions().size(), 1);
    EXPECT_EQ(sink.sessions()[0].recipients, QList<QByteArray>{"contador@escritorio.com"});
}

}  // namespace
}  // namespace invoicing
