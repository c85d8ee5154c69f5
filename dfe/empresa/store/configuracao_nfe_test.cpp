/*
 * Exercises the configuration reads and the editing session against a test database, checking
 * through direct SQL what was really stored. Most cases open a session, change columns, save, and
 * then read back by another route, so that the session's memory cannot hide a bad write.
 * Concurrency is simulated with several sessions loaded before the first save, and a lost commit
 * with a TCP relay placed between the session and the server.
 */
#include "dfe/empresa/store/configuracao_nfe.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

#include "dfe/config/core/ini_segredo.h"
#include "dfe/empresa/testing/banco_configuracao_teste.h"
#include "testsupport/relay_tcp.h"

namespace dfe {
namespace {

using testing::BancoConfiguracao;
using testing::kChave;
using testing::RegistrarDefinicao;

// Runs f and returns the message of what it raised; an empty result means that nothing was raised,
// so isEmpty serves as the success test.
QString Erro(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return QString();
}

// Each missing item adds a line break followed by its name, so a complete configuration gives an
// empty text and a single gap starts with "\r\n".
TEST(ConfiguracaoNFe, MandatoryItemsInTheirOrder) {
    struct Caso {
        std::function<void(TConfiguracaoNFe&)> ajustar;
        QString faltam;
    };
    // Every case starts from this complete configuration and spoils only what it tests, so the
    // expected text names just those items.
    const auto completa = [] {
        TConfiguracaoNFe c;
        c.CertificadoNumero = "1A2B";
        c.Email = "nfe@empresa.com.br";
        c.OrientacaoDANFE = "R";
        c.TipoAmbiente = "P";
        c.UFDestino = "SP";
        return c;
    };
    const Caso casos[] = {
        {[](TConfiguracaoNFe&) {}, ""},
        {[](TConfiguracaoNFe& c) { c.Email = "   "; }, "\r\nEmail"},
        {[](TConfiguracaoNFe& c) {
             // Cleared in a different order from the expected text, which shows that the list
             // follows its own order.
             c.UFDestino.clear();
             c.CertificadoNumero.clear();
             c.TipoAmbiente.clear();
         },
         "\r\nNúmero do certificado\r\nTipo de ambiente\r\nUF"},
        {[](TConfiguracaoNFe& c) { c = TConfiguracaoNFe{}; },
         "\r\nNúmero do certificado\r\nEmail\r\nOrientação do DANFE\r\nTipo de ambiente\r\nUF"},
    };
    for (const Caso& caso : casos) {
        TConfiguracaoNFe c = completa();
        caso.ajustar(c);
        EXPECT_EQ(CamposObrigatoriosNFe(c).toStdString(), caso.faltam.toStdString());
    }
}

// Follows an empty table through the first save. The defaults fill orientation and environment, so
// only certificate, e-mail and UF are reported missing until they are typed.
TEST(ConfiguracaoNFe, FirstOpeningEditsANewRowWithTheDefaults) {
    BancoConfiguracao banco;
    EXPECT_FALSE(ExisteConfiguracaoNFe(banco.Definicao()));
    EXPECT_FALSE(LerConfiguracaoNFe(banco.Definicao(), kChave).has_value());
    EXPECT_EQ(OrientacaoDANFE(banco.Definicao()), "");
    TSessaoConfiguracaoNFe s(banco.Definicao(), kChave);
    ASSERT_FALSE(s.UFs().empty());
    EXPECT_TRUE(s.NovoRegistro());
    EXPECT_TRUE(s.TemAlteracoes());  // "Salvar" is enabled at once
    const TConfiguracaoNFe c = s.Configuracao();
    EXPECT_EQ(c.OrientacaoDANFE, "R");
    EXPECT_EQ(c.TipoAmbiente, "P");
    EXPECT_EQ(c.SMTPSenhaSegura, "N");
    EXPECT_EQ(c.ModoFusoHorario, 0);
    EXPECT_EQ(c.UltimoNSU, 0);
    EXPECT_EQ(CamposObrigatoriosNFe(c).toStdString(), "\r\nNúmero do certificado\r\nEmail\r\nUF");
    s.SetValor("CERTIFICADO_NUMERO", "1A2B3C");
    s.SetValor("EMAIL", "nfe@empresa.com.br");
    s.SetValor("WS_UF_DESTINO", "SP");
    // The surrounding spaces show that trimming happens on reading: the expected value further
    // down has none.
    s.SetValor("SMTP_SERVIDOR", "  smtp.empresa.com.br ");
    s.Gravar();
    EXPECT_FALSE(s.TemAlteracoes());
    EXPECT_TRUE(ExisteConfiguracaoNFe(banco.Definicao()));
    EXPECT_TRUE(ServidorSMTPConfigurado(banco.Definicao()));
    EXPECT_EQ(OrientacaoDANFE(banco.Definicao()), "R");
    EXPECT_EQ(OrientacaoDANFEProposta(banco.Definicao()), "R");
    EXPECT_EQ(banco.Scalar("select ID_NFELETRONICACFG from TB_NFELETRONICA_CFG").toInt(), 1);
    const auto lida = LerConfiguracaoNFe(banco.Definicao(), kChave);
    ASSERT_TRUE(lida.has_value());
    EXPECT_EQ(lida->CertificadoNumero, "1A2B3C");
    EXPECT_EQ(lida->SMTPServidor, "smtp.empresa.com.br");
    // A second session reads the saved row; with nothing changed there is nothing to save.
    TSessaoConfiguracaoNFe outra(banco.Definicao(), kChave);
    EXPECT_FALSE(outra.NovoRegistro());
    EXPECT_FALSE(outra.TemAlteracoes());
    // With no pending change this returns before opening a connection, and must not raise.
    outra.Gravar();
    // The accountant's address, trimmed and in lower case.
    EXPECT_EQ(LerEmailContador(banco.Definicao()), "");
    banco.Exec(
        "insert into TB_CONTADOR (ID_CONTADOR, EMAIL) values (1, '  Contador@Escritorio.COM ')");
    EXPECT_EQ(LerEmailContador(banco.Definicao()), "contador@escritorio.com");
}

// The database file is never created in the temporary folder, so connecting fails. The plain read
// must raise and the proposing one must turn the same failure into an empty text.
TEST(ConfiguracaoNFe, AnUnreadableOrientationProposesNone) {
    QTemporaryDir pasta;
    platform::db::ConnectionParams p;
    p.database = pasta.filePath("nao_existe.fdb");
    p.user = QStringLiteral("SYSDBA");
    RegistrarDefinicao(QStringLiteral("ConfigNFeSemBanco"), p);
    EXPECT_FALSE(Erro([] { OrientacaoDANFE(QStringLiteral("ConfigNFeSemBanco")); }).isEmpty());
    EXPECT_EQ(OrientacaoDANFEProposta(QStringLiteral("ConfigNFeSemBanco")), "");
}

// Takes the passwords through typing, saving, reopening and replacing, and then through a clear
// value planted by SQL.
TEST(ConfiguracaoNFe, PasswordsAreStoredEncryptedAndOlderClearOnesStillServe) {
    BancoConfiguracao banco;
    {
        TSessaoConfiguracaoNFe s(banco.Definicao(), kChave);
        s.SetValor("CERTIFICADO_SENHA", "senha-do-certificado");
        s.SetValor("SMTP_SENHA", "senha-smtp");
        s.SetValor("WS_PROXY_SENHA", "senha-proxy");
        EXPECT_EQ(s.Valor("SMTP_SENHA").toString(), "senha-smtp");  // typed in this session
        s.Gravar();
    }
    const std::pair<const char*, const char*> senhas[] = {
        {"CERTIFICADO_SENHA", "senha-do-certificado"},
        {"SMTP_SENHA", "senha-smtp"},
        {"WS_PROXY_SENHA", "senha-proxy"}};
    for (const auto& [coluna, claro] : senhas) {
        // Read by direct SQL, because LerConfiguracaoNFe would decrypt the value and hide how it
        // is stored.
        const QString armazenado =
            banco.Scalar(QString("select %1 from TB_NFELETRONICA_CFG").arg(coluna)).toString();
        EXPECT_FALSE(armazenado.isEmpty()) << coluna;
        EXPECT_FALSE(armazenado.contains(claro)) << coluna;
        // The "?" stands in when decryption fails, so a failure shows up as a mismatch with the
        // expected password.
        EXPECT_EQ(dfe::DecifrarSegredoINI(armazenado, kChave).value_or("?"), QByteArray(claro))
            << coluna;
    }
    const auto c = LerConfiguracaoNFe(banco.Definicao(), kChave);
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->CertificadoSenha, "senha-do-certificado");
    EXPECT_EQ(c->SMTPSenha, "senha-smtp");
    EXPECT_EQ(c->ProxySenha, "senha-proxy");
    // A later session never shows the stored passwords; a typed one replaces the stored one.
    {
        TSessaoConfiguracaoNFe s(banco.Definicao(), kChave);
        // Values already encrypted must load as they are; if opening encrypted them again, every
        // session would start with something to save.
        EXPECT_FALSE(s.TemAlteracoes());
        EXPECT_EQ(s.Valor("CERTIFICADO_SENHA").toString(), "");
        // Valor hides the stored password while Configuracao still delivers it, as the components
        // need it.
        EXPECT_EQ(s.Configuracao().CertificadoSenha, "senha-do-certificado");
        s.SetValor("SMTP_SENHA", "nova");
        s.Gravar();
    }
    EXPECT_EQ(LerConfiguracaoNFe(banco.Definicao(), kChave)->SMTPSenha, "nova");
    // An older database's clear password still serves and is encrypted at the next save.
    banco.Exec("update TB_NFELETRONICA_CFG set CERTIFICADO_SENHA = 'antiga'");
    // Reading alone leaves the clear value in the table; it is the session below that converts it.
    EXPECT_EQ(LerConfiguracaoNFe(banco.Definicao(), kChave)->CertificadoSenha, "antiga");
    {
        TSessaoConfiguracaoNFe s(banco.Definicao(), kChave);
        // No column was set here: the pending change is the encryption done while loading.
        EXPECT_TRUE(s.TemAlteracoes());
        EXPECT_EQ(s.Configuracao().CertificadoSenha, "antiga");
        s.Gravar();
    }
    const QString cifrada =
        banco.Scalar("select CERTIFICADO_SENHA from TB_NFELETRONICA_CFG").toString();
    EXPECT_NE(cifrada, "antiga");
    EXPECT_EQ(dfe::DecifrarSegredoINI(cifrada, kChave).value_or("?"), QByteArray("antiga"));
    // Without the installation's key nothing is opened.
    EXPECT_FALSE(
        Erro([&] { TSessaoConfiguracaoNFe s(banco.Definicao(), QByteArray()); }).isEmpty());
}

// Starts from mode 1 with a zone stored, a combination that SetModoFusoHorario itself would not
// leave behind.
TEST(ConfiguracaoNFe, TimeZoneManualOnlyInManualMode) {
    BancoConfiguracao banco;
    banco.Exec(
        "insert into TB_NFELETRONICA_CFG (ID_NFELETRONICACFG, TIMEZONE_MODO, TIMEZONE_MANUAL) "
        "values (1, 1, '-03:00')");
    TSessaoConfiguracaoNFe s(banco.Definicao(), kChave);
    // Loading keeps the stored zone even outside the manual mode.
    EXPECT_EQ(s.Valor("TIMEZONE_MANUAL").toString(), "-03:00");
    // Mode 2 must be set before the zone is typed, since setting another mode afterwards empties
    // it.
    s.SetModoFusoHorario(2);
    s.SetValor("TIMEZONE_MANUAL", "-04:00");
    EXPECT_EQ(s.Valor("TIMEZONE_MANUAL").toString(), "-04:00");
    s.SetModoFusoHorario(0);
    EXPECT_EQ(s.Valor("TIMEZONE_MANUAL").toString(), "");
    s.Gravar();
    // The coalesce accepts either NULL or an empty text as the cleared zone.
    EXPECT_EQ(
        banco.Scalar("select coalesce(TIMEZONE_MANUAL, '') from TB_NFELETRONICA_CFG").toString(),
        "");
    EXPECT_EQ(banco.Scalar("select TIMEZONE_MODO from TB_NFELETRONICA_CFG").toInt(), 0);
}

TEST(ConfiguracaoNFe, AnotherSessionsChangeOfTheSameColumnIsRefused) {
    BancoConfiguracao banco;
    banco.Exec(
        "insert into TB_NFELETRONICA_CFG (ID_NFELETRONICACFG, EMAIL, SMTP_SERVIDOR) values (1, "
        "'a@empresa.com.br', 'smtp.a')");
    TSessaoConfiguracaoNFe a(banco.Definicao(), kChave);
    TSessaoConfiguracaoNFe b(banco.Definicao(), kChave);
    TSessaoConfiguracaoNFe c(banco.Definicao(), kChave);
    a.SetValor("EMAIL", "b@empresa.com.br");
    a.Gravar();
    // The same column changed since it was read: refused, nothing written.
    b.SetValor("EMAIL", "c@empresa.com.br");
    EXPECT_EQ(Erro([&] { b.Gravar(); }).toStdString(),
              "Falha ao gravar a configuração. Confira se os dados foram alterados por outro "
              "processo.");
    EXPECT_EQ(banco.Scalar("select EMAIL from TB_NFELETRONICA_CFG").toString(), "b@empresa.com.br");
    // Another column: only the changed columns are compared and written.
    c.SetValor("SMTP_SERVIDOR", "smtp.c");
    // c also holds an outdated EMAIL but changed only SMTP_SERVIDOR, so its save passes and must
    // leave a's address untouched.
    c.Gravar();
    EXPECT_EQ(banco.Scalar("select EMAIL from TB_NFELETRONICA_CFG").toString(), "b@empresa.com.br");
    EXPECT_EQ(banco.Scalar("select SMTP_SERVIDOR from TB_NFELETRONICA_CFG").toString(), "smtp.c");
}

// Cuts the link at the commit, when the client can no longer know whether the server confirmed it.
TEST(ConfiguracaoNFe, ALostCommitIsIndeterminateAndRefusesFurtherSaves) {
    // The relay needs a TCP port to stand in front of, so without a server the case is skipped
    // rather than failed.
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    BancoConfiguracao banco(testsupport::BancoTeste::Modo::Servidor);
    EXPECT_TRUE(testsupport::GravacaoForcada(banco.Params()));
    testsupport::RelayTcp relay(banco.Params().port);
    platform::db::ConnectionParams via = banco.Params();
    // Only the session's definition goes through the relay; banco keeps its direct link to the
    // server.
    via.port = relay.Porta();
    RegistrarDefinicao("ConfigNFeRelay", via);
    TSessaoConfiguracaoNFe s("ConfigNFeRelay", kChave);
    s.SetValor("EMAIL", "nfe@empresa.com.br");
    // Armed from the hook that runs right before the commit, so loading the row and sending the
    // changes still pass normally.
    s.SetAntesDeConfirmar([&] { relay.Armar(); });
    try {
        s.Gravar();
        // Reached only if Gravar returned normally; an exception of another type would leave the
        // try block and fail the test as well.
        FAIL() << "the lost commit was reported as a success";
    } catch (const EGravacaoConfiguracaoNFeIndeterminada& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()).toStdString(),
                  "Resultado da gravação indeterminado. Reabra a configuração e confira os dados.");
    }
    EXPECT_TRUE(relay.Cortou());
    EXPECT_TRUE(s.Indeterminada());
    // The second save is refused by the session's flag, before any new connection is attempted.
    EXPECT_EQ(Erro([&] { s.Gravar(); }).toStdString(),
              "Confira a configuração gravada antes de tentar novamente.");
}

}  // namespace
}  // namespace dfe
