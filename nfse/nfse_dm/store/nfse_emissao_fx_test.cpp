// The emission data module end to end on Firebird against the fake of the national service:
// an authorisation recorded as the service returned it; a final rejection frees the RPS, any
// other keeps it reserved; an authorisation whose answer was lost stays reserved, a second send
// is refused unsent, and the recovery records it; E2404 in the recovery frees the RPS, which
// then sends once. Then the set-up from the company and fiscal configuration rows.

#include "nfse/nfse_dm/store/nfse_emissao_fx.h"

#include <gtest/gtest.h>

#include <sys/types.h>
#include <unistd.h>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>

#include "framework/startup/core/config_ini.h"
#include "nfse/nfse_dm/store/testing/modulo_emissao_teste.h"

namespace nfse {
namespace {

using namespace teste;  // NOLINT: the fixture's helpers
namespace lib = library;
using platform::base::Currency;

class ModuloEmissao : public ModuloEmissaoTeste {};

TEST_F(ModuloEmissao, AnAuthorisationIsRecordedAsTheServiceReturnedIt) {
    const int rps = RPS();
    TResultadoEmissaoNFSe r;
    ASSERT_EQ(Falha([&] { r = dm_.Emitir(rps, *conexao_); }), "");
    ASSERT_TRUE(AutorizacaoConfirmada(r)) << r.MensagensErros.toStdString();
    ASSERT_EQ(srv_->Autorizadas().size(), 1u);
    EXPECT_EQ(Coluna("ID_NFSE", rps).toInt(), r.NumeroNFSe);
    EXPECT_FALSE(Reservado(rps));
    EXPECT_EQ(banco_.TextoUTF8("TB_RPS", "XML_NFSE", "ID_RPS", rps).toUtf8(),
              srv_->Autorizadas()[0].nfse);
    EXPECT_FALSE(Coluna("XML_PROCOCOLO_DATAHORA", rps).isNull());
    // The DPS the fake received: the shipped schema, the company's signature.
    QString dps;
    for (const auto& p : srv_->Pedidos())
        if (p.metodo == "POST" && !p.membro.isEmpty())
            dps = QString::fromUtf8(p.membro);
    QString erro;
    EXPECT_TRUE(
        dm_.FxNFSe1().SSL().Validar(dps, bo_caminhos::NFSE_SCHEMAS_DIR() + "/DPS_v1.01.xsd", erro))
        << erro.toStdString();
    EXPECT_TRUE(dm_.FxNFSe1().SSL().VerificarAssinatura(dps, erro, QStringLiteral("infDPS")))
        << erro.toStdString();
    // The conference of what was recorded: the DPS's classification and indicators match;
    // the fake's NFS-e carries no IBS/CBS amounts of the authority.
    const QString conferencia = dm_.ConferirRTC(rps, r.XMLNFSe, *conexao_);
    EXPECT_TRUE(conferencia.startsWith(QStringLiteral("Base: ausente no XML retornado.\r\n")))
        << conferencia.toStdString();
    EXPECT_FALSE(conferencia.contains(QStringLiteral("Classificacao")));
    EXPECT_FALSE(conferencia.contains(QStringLiteral("Indicador")));
}

TEST_F(ModuloEmissao, AFinalRejectionFreesTheRpsAnyOtherKeepsItReserved) {
    const int final = RPS();
    srv_->Rotear("POST", "/nfse", Erro("E0655"));
    TResultadoEmissaoNFSe r;
    ASSERT_EQ(Falha([&] { r = dm_.Emitir(final, *conexao_); }), "");
    EXPECT_TRUE(r.RejeicaoDefinitiva);
    EXPECT_FALSE(Reservado(final));

    const int outra = RPS();
    srv_->Rotear("POST", "/nfse", Erro("E0312"));
    ASSERT_EQ(Falha([&] { r = dm_.Emitir(outra, *conexao_); }), "");
    EXPECT_FALSE(r.RejeicaoDefinitiva);
    EXPECT_TRUE(Reservado(outra));
    // A refusal of the preparation reserves nothing.
    const int semTomador = RPS();
    banco_.Exec("update TB_RPS set NFSE_TOMADOR_NOME = null where ID_RPS = :R", {semTomador});
    srv_->LimparPedidos();
    EXPECT_NE(Falha([&] { dm_.Emitir(semTomador, *conexao_); }), "");
    EXPECT_FALSE(Reservado(semTomador));
    EXPECT_TRUE(srv_->Pedidos().empty());
}

TEST_F(ModuloEmissao, ALostAuthorisationIsRecoveredAndAnUnknownDpsFreesTheRps) {
    const int rps = RPS();
    // The service authorises, but the NFS-e is lost before it is read.
    dm_.FxNFSe1().OnStatusChange = [](lib::TFxNFSeX& fx) {
        if (fx.Status() == lib::TStatusFxNFSe::stNFSeIdle)
            fx.NotasFiscais().Clear();
    };
    EXPECT_EQ(Falha([&] { dm_.Emitir(rps, *conexao_); }).substr(0, 14), "not recorded: ");
    dm_.FxNFSe1().OnStatusChange = nullptr;
    ASSERT_EQ(srv_->Autorizadas().size(), 1u);
    EXPECT_TRUE(Reservado(rps));
    // A second send is refused before anything leaves.
    srv_->LimparPedidos();
    EXPECT_EQ(Falha([&] { dm_.Emitir(rps, *conexao_); }),
              "recusa: RPS indisponivel para emissao. Consulte a autorizacao antes de reenviar.");
    EXPECT_TRUE(srv_->Pedidos().empty());
    // The recovery asks the service and records the NFS-e it authorised.
    ASSERT_EQ(Falha([&] { dm_.RecuperarAutorizacao(rps, *conexao_); }), "");
    EXPECT_FALSE(Reservado(rps));
    EXPECT_EQ(banco_.TextoUTF8("TB_RPS", "XML_NFSE", "ID_RPS", rps).toUtf8(),
              srv_->Autorizadas()[0].nfse);
    EXPECT_EQ(Falha([&] { dm_.RecuperarAutorizacao(rps, *conexao_); }),
              "recusa: RPS nao encontrado ou ja autorizado; consulte a NFS-e antes de reenviar.");
    EXPECT_EQ(srv_->Autorizadas().size(), 1u);

    // A reserved RPS whose DPS the service does not know (E2404): freed, then sent once.
    const int outro = RPS();
    TRPSAutorizacaoRepositorio(conexao_.get()).ReservarEnvio(outro);
    EXPECT_EQ(Falha([&] { dm_.ConsultarAutorizacao(outro); }),
              "invalid: A SEFIN informou que a DPS ainda nao possui NFS-e (E2404). A reserva de "
              "envio, se houver, permanece ativa.");
    EXPECT_TRUE(Reservado(outro));
    EXPECT_EQ(Falha([&] { dm_.RecuperarAutorizacao(outro, *conexao_); }),
              "invalid: A SEFIN informou que a DPS ainda nao possui NFS-e (E2404). O RPS esta "
              "livre para ser conferido e enviado novamente.");
    EXPECT_FALSE(Reservado(outro));
    TResultadoEmissaoNFSe r;
    ASSERT_EQ(Falha([&] { r = dm_.Emitir(outro, *conexao_); }), "");
    EXPECT_TRUE(AutorizacaoConfirmada(r));
    EXPECT_EQ(srv_->Autorizadas().size(), 2u);
}

// The link to the server cut while the authorisation is recorded: the authorisation is not
// recorded (the error carries it), the RPS stays reserved, and the recovery on a new connection
// records the NFS-e the service authorised once.
TEST_F(ModuloEmissao, ALinkCutWhileRecordingLeavesTheRpsReservedForTheRecovery) {
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    testsupport::BancoTeste servidor(testsupport::BancoTeste::Modo::Servidor);
    CadastrarProduto(servidor.Params());
    const int rps = RPS(servidor.Params());
    testsupport::RelayTcp relay(servidor.Params().port);
    platform::db::ConnectionParams via = servidor.Params();
    via.port = relay.Porta();
    platform::db::Connection conexao(via);
    conexao.SetAutoReconnect(false);
    // Armed once the service answered: the next request, the record, loses its answer.
    dm_.FxNFSe1().OnStatusChange = [&relay](lib::TFxNFSeX& fx) {
        if (fx.Status() == lib::TStatusFxNFSe::stNFSeIdle)
            relay.Armar();
    };
    std::string falha;
    try {
        dm_.Emitir(rps, conexao);
    } catch (const EAutorizacaoNFSeNaoGravada& e) {
        falha = "not recorded";
        EXPECT_TRUE(AutorizacaoConfirmada(e.Resultado()));
    } catch (const std::exception& e) {
        falha = std::string("other: ") + e.what();
    }
    dm_.FxNFSe1().OnStatusChange = nullptr;
    EXPECT_EQ(falha, "not recorded");
    EXPECT_TRUE(relay.Cortou());
    ASSERT_EQ(srv_->Autorizadas().size(), 1u);
    platform::db::Connection direta(servidor.Params());
    EXPECT_FALSE(
        direta.ExecScalar("select NFSE_ENVIO_PENDENTE from TB_RPS where ID_RPS = :R", {rps})
            .isNull());
    EXPECT_TRUE(direta.ExecScalar("select ID_NFSE from TB_RPS where ID_RPS = :R", {rps}).isNull());
    // The recovery records it; the service authorised the DPS once.
    ASSERT_EQ(Falha([&] { dm_.RecuperarAutorizacao(rps, direta); }), "");
    EXPECT_FALSE(direta.ExecScalar("select ID_NFSE from TB_RPS where ID_RPS = :R", {rps}).isNull());
    EXPECT_TRUE(direta.ExecScalar("select NFSE_ENVIO_PENDENTE from TB_RPS where ID_RPS = :R", {rps})
                    .isNull());
    EXPECT_EQ(srv_->Autorizadas().size(), 1u);
}

TEST_F(ModuloEmissao, ARecoveredNfseOfAnotherDpsIsRefused) {
    const int primeiro = RPS();
    ASSERT_TRUE(AutorizacaoConfirmada(dm_.Emitir(primeiro, *conexao_)));
    const std::string chave = srv_->Autorizadas()[0].chave;
    const int segundo = RPS();
    // The service points the second DPS at the first one's NFS-e.
    srv_->Rotear("GET", "/dps/.*",
                 [chave](const lib::testing::PedidoNacional&, const std::smatch&) {
                     lib::testing::RespostaNacional r;
                     r.corpo = QByteArray::fromStdString(
                         R"({"dataHoraProcessamento":"2026-01-15T10:00:05-03:00","chaveAcesso":")" +
                         chave + R"("})");
                     return r;
                 });
    EXPECT_EQ(Falha([&] { dm_.RecuperarAutorizacao(segundo, *conexao_); }),
              "invalid: O XML retornado nao corresponde a DPS consultada.");
    EXPECT_TRUE(Coluna("ID_NFSE", segundo).isNull());
}

TEST_F(ModuloEmissao, TheServiceTestCancellationAndItsQuery) {
    EXPECT_TRUE(dm_.VerificarStatus().Sucesso);
    const int rps = RPS();
    const TResultadoEmissaoNFSe r = dm_.Emitir(rps, *conexao_);
    ASSERT_TRUE(AutorizacaoConfirmada(r));
    const TResultadoCancelamentoNFSe c =
        dm_.Cancelar(r.XMLNFSe, QStringLiteral("BO1"), 1, QStringLiteral("Erro na emissao"));
    EXPECT_TRUE(c.Sucesso) << c.Erros.toStdString();
    EXPECT_TRUE(dm_.ConsultarCancelamento(r.XMLNFSe).Sucesso);
    dm_.Limpar();
    EXPECT_EQ(dm_.FxNFSe1().NotasFiscais().Count(), 0);
    EXPECT_EQ(dm_.EstadoAtual().Ambiente, "Ambiente de Producao");
}

// The component's status changes reach the module's hook, through which the caller keeps its
// wait window up to date: the texts of a send, in order, ending idle.
TEST_F(ModuloEmissao, TheStatusChangesReachTheModulesHook) {
    QStringList textos;
    dm_.OnStatusChange = [&textos](TdmNFSeEmissaoFx& dm) {
        const TStatusComponenteNFSe s = dm.EstadoAtual();
        textos << (s.EmEspera ? QStringLiteral("(idle)") : s.Mensagem);
    };
    ASSERT_TRUE(AutorizacaoConfirmada(dm_.Emitir(RPS(), *conexao_)));
    dm_.OnStatusChange = nullptr;
    ASSERT_FALSE(textos.isEmpty());
    EXPECT_EQ(textos.first(), QStringLiteral("Enviando dados da NFSe..."));
    EXPECT_EQ(textos.last(), QStringLiteral("(idle)"));
}

TEST_F(ModuloEmissao, EmailRefusesABlankAddressAndAMissingServer) {
    EXPECT_EQ(Falha([&] {
                  dm_.EnviarPorEmail(QStringLiteral("<x/>"), QStringLiteral("   "), false, false);
              }),
              "recusa: Informe o e-mail do destinatario.");
    platform::net::SmtpSettings s = dm_.Email().settings();
    s.host.clear();
    dm_.Email().setSettings(s);
    EXPECT_EQ(Falha([&] {
                  dm_.EnviarPorEmail(QStringLiteral("<x/>"), QStringLiteral("a@b.com"), false,
                                     false);
              }),
              "recusa: Configure o servidor SMTP antes de enviar e-mail.");
}

// The authorised NFS-e mailed with its XML and DANFSe, a read receipt asked, over STARTTLS and
// over implicit TLS; a server without TLS never sees the password.
TEST_F(ModuloEmissao, TheNfseIsMailedOverTlsWithItsXmlAndPdf) {
    lib::teste::GarantirAplicacao();
    dfe::testing::SaidaGravada saida;
    const int rps = RPS();
    const TResultadoEmissaoNFSe r = dm_.Emitir(rps, *conexao_);
    ASSERT_TRUE(AutorizacaoConfirmada(r)) << r.MensagensErros.toStdString();
    dm_.DANFSe().MostraPreview = false;
    dm_.DANFSe().SetPathPDF(programa_.filePath(QStringLiteral("pdf")));
    platform::net::testing::TestPki pki("Autoridade SMTP NFSe");
    using Tls = platform::net::testing::SmtpSinkOptions::Tls;
    for (const Tls tls : {Tls::StartTls, Tls::Implicit, Tls::None}) {
        SCOPED_TRACE(static_cast<int>(tls));
        platform::net::testing::SmtpSink sink(OpcoesSinkSmtp(pki, tls));
        ApontarEmailParaSink(dm_, sink, pki, tls == Tls::Implicit);
        const std::string falha = Falha([&] {
            dm_.EnviarPorEmail(r.XMLNFSe, QStringLiteral(" cliente@tomador.com.br "), true, true);
        });
        const auto sessoes = sink.sessions();
        if (tls == Tls::None) {
            EXPECT_NE(falha, "");
            for (const auto& sessao : sessoes) {
                EXPECT_FALSE(sessao.authenticated);
                EXPECT_FALSE(sessao.authAttemptedInClear);
            }
            continue;
        }
        ASSERT_EQ(falha, "");
        ASSERT_EQ(sessoes.size(), 1);
        EXPECT_TRUE(sessoes[0].tlsUsed);
        EXPECT_TRUE(sessoes[0].authenticated);
        ASSERT_EQ(sessoes[0].recipients.size(), 1);
        EXPECT_TRUE(sessoes[0].recipients[0].contains("cliente@tomador.com.br"));
        const QByteArray dados = sessoes[0].data;
        EXPECT_TRUE(dados.contains("Disposition-Notification-To")) << dados.left(400).data();
        EXPECT_TRUE(dados.contains("-nfse.xml")) << dados.left(400).data();
        EXPECT_TRUE(dados.contains(".pdf")) << dados.left(400).data();
        const platform::net::testing::MimePart mensagem = platform::net::testing::ReadMime(dados);
        EXPECT_TRUE(platform::net::testing::DecodeHeader(mensagem.Header("Subject"))
                        .startsWith(QStringLiteral("NFS-e %1 - ESTUDIO LUZ").arg(r.NumeroNFSe)));
    }
}

// ---- crash points ----

[[noreturn]] void Morrer() {
    ::kill(::getpid(), SIGKILL);
    for (;;)
        ::pause();
}

// The child: sends one RPS of the server database through a module of its own against the
// parent's fake and kills itself at its point (after the reservation's commit, before anything
// leaves; or after the answer, before the record). Runs only when the test below starts it.
TEST(ModuloEmissaoQueda, Filho) {
    const QByteArray ponto = qgetenv("BO_NFSE_QUEDA_PONTO");
    if (ponto.isEmpty())
        GTEST_SKIP() << "the process the crash-point test starts and kills";
    lib::RegistrarProvedoresNFSe();
    const auto env = [](const char* nome) { return QString::fromLocal8Bit(qgetenv(nome)); };
    QTemporaryDir programa;
    ASSERT_TRUE(QFile::link(QFileInfo(bo_caminhos::NFSE_SCHEMAS_PROGRAMA()).absolutePath(),
                            programa.filePath(QStringLiteral("SCHEMAS"))));
    TdmNFSeEmissaoFx dm;
    TParametrosConfiguracaoNFSe p;
    p.DiretorioAplicacao = programa.path();
    p.CNPJPrestador = Prestador().CNPJ;
    p.RazaoSocialPrestador = Prestador().RazaoSocial;
    p.CodigoMunicipioPrestador = 3550308;
    p.Producao = true;
    p.ArquivoCA = env("BO_NFSE_QUEDA_CA");
    p.PastaConfianca = env("BO_NFSE_QUEDA_CONFIANCA");
    p.TitularesAutoridade = QString::fromLatin1(lib::teste::kTitularAutoridadeTeste);
    dm.Configurar(p, Prestador());
    QFile pfx(env("BO_NFSE_QUEDA_PFX"));
    ASSERT_TRUE(pfx.open(QIODevice::ReadOnly));
    dfe::TDFeSSL& ssl = dm.FxNFSe1().SSL();
    ssl.SetSSLCryptLib(dfe::TSSLCryptLib::cryOpenSSL);
    ssl.SetDadosPFX(pfx.readAll());
    ssl.SetSenha(qgetenv("BO_NFSE_QUEDA_SENHA"));
    auto provedor =
        std::dynamic_pointer_cast<lib::TFxNFSeProviderPadraoNacional>(dm.FxNFSe1().Provider());
    ASSERT_TRUE(provedor);
    for (QString* u : {&provedor->ConfigWebServices().Producao().GerarNFSe,
                       &provedor->ConfigWebServices().Producao().Recepcionar})
        *u = env("BO_NFSE_QUEDA_URL");
    dm.FxNFSe1().OnStatusChange = [ponto, enviando = false](lib::TFxNFSeX& fx) mutable {
        if (fx.Status() == lib::TStatusFxNFSe::stNFSeRecepcao) {
            if (ponto == "reserva")
                Morrer();
            enviando = true;
        } else if (enviando && fx.Status() == lib::TStatusFxNFSe::stNFSeIdle &&
                   ponto == "resposta") {
            Morrer();
        }
    };
    platform::db::Connection conexao(
        testsupport::BancoTeste::ParamsServidor(env("BO_NFSE_QUEDA_BANCO")));
    dm.Emitir(env("BO_NFSE_QUEDA_RPS").toInt(), conexao);
    ADD_FAILURE() << "the crash point " << ponto.constData() << " was not reached";
}

class ModuloEmissaoQuedaServidor : public ModuloEmissao {
protected:
    void SetUp() override {
        if (!testsupport::BancoTeste::ServidorDisponivel())
            GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) shared by two processes";
        // The fake answers a killed client's socket.
        std::signal(SIGPIPE, SIG_IGN);
        ModuloEmissao::SetUp();
    }
    // Runs the child to its point ("servico": the fake kills it once it holds the DPS and
    // authorised it); true when it was killed.
    bool Derrubar(const testsupport::BancoTeste& servidor, int rps, const char* ponto) {
        const lib::teste::CertificadosBancada cert = lib::teste::CertificadosDaPki();
        const QString pfx = programa_.filePath(QStringLiteral("cliente.pfx"));
        QFile f(pfx);
        if (!f.open(QIODevice::WriteOnly) || f.write(cert.pfxCliente) < 0)
            return false;
        f.close();
        QProcess filho;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("BO_NFSE_QUEDA_PONTO"), QString::fromLatin1(ponto));
        ambiente.insert(QStringLiteral("BO_NFSE_QUEDA_BANCO"),
                        QFileInfo(servidor.Params().database).fileName());
        ambiente.insert(QStringLiteral("BO_NFSE_QUEDA_RPS"), QString::number(rps));
        ambiente.insert(QStringLiteral("BO_NFSE_QUEDA_URL"), srv_->Url());
        ambiente.insert(QStringLiteral("BO_NFSE_QUEDA_CA"), cert.caServidor);
        ambiente.insert(QStringLiteral("BO_NFSE_QUEDA_CONFIANCA"), confianca_.path());
        ambiente.insert(QStringLiteral("BO_NFSE_QUEDA_PFX"), pfx);
        ambiente.insert(QStringLiteral("BO_NFSE_QUEDA_SENHA"),
                        QString::fromLatin1(cert.senhaCliente));
        filho.setProcessEnvironment(ambiente);
        filho.setProcessChannelMode(QProcess::MergedChannels);
        testsupport::SemArquivosHerdados(filho);
        if (QByteArray(ponto) == "servico")
            srv_->AtenderComoServico([&filho](const QByteArray& nfse) {
                const QByteArray assinada = lib::teste::AssinarComoAutoridade(nfse);
                ::kill(static_cast<pid_t>(filho.processId()), SIGKILL);
                return assinada;
            });
        filho.start(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath(),
                    {QStringLiteral("--gtest_filter=ModuloEmissaoQueda.Filho")});
        const bool terminou = filho.waitForStarted(-1) && filho.waitForFinished(180000);
        srv_->AtenderComoServico(&lib::teste::AssinarComoAutoridade);
        const bool morto = terminou && filho.exitStatus() == QProcess::CrashExit;
        EXPECT_TRUE(morto) << ponto << "\n" << filho.readAll().toStdString();
        return morto;
    }
};

// After each crash a new send is refused unsent; the recovery records the NFS-e the service
// authorised, or, when nothing left, frees the RPS on E2404 and it then sends once; the service
// authorises each DPS at most once.
TEST_F(ModuloEmissaoQuedaServidor, EachCrashPointEndsAsTheServiceKnowsIt) {
    testsupport::BancoTeste servidor(testsupport::BancoTeste::Modo::Servidor);
    CadastrarProduto(servidor.Params());
    platform::db::Connection c(servidor.Params());
    size_t autorizadas = 0;
    for (const char* ponto : {"reserva", "servico", "resposta"}) {
        SCOPED_TRACE(ponto);
        const int rps = RPS(servidor.Params());
        ASSERT_TRUE(Derrubar(servidor, rps, ponto));
        const bool enviado = QByteArray(ponto) != "reserva";
        EXPECT_EQ(srv_->Autorizadas().size(), autorizadas + (enviado ? 1 : 0));
        EXPECT_FALSE(c.ExecScalar("select NFSE_ENVIO_PENDENTE from TB_RPS where ID_RPS = :R", {rps})
                         .isNull());
        srv_->LimparPedidos();
        EXPECT_EQ(Falha([&] { dm_.Emitir(rps, c); }),
                  "recusa: RPS indisponivel para emissao. Consulte a autorizacao antes de "
                  "reenviar.");
        EXPECT_TRUE(srv_->Pedidos().empty());
        if (!enviado) {
            // The service as it is answers the DPS it never received.
            EXPECT_EQ(Falha([&] { dm_.RecuperarAutorizacao(rps, c); }),
                      "invalid: A SEFIN informou que a DPS ainda nao possui NFS-e (E2404). O RPS "
                      "esta livre para ser conferido e enviado novamente.");
            ASSERT_TRUE(AutorizacaoConfirmada(dm_.Emitir(rps, c)));
        } else {
            ASSERT_EQ(Falha([&] { dm_.RecuperarAutorizacao(rps, c); }), "");
        }
        autorizadas += 1;
        EXPECT_EQ(srv_->Autorizadas().size(), autorizadas);
        EXPECT_FALSE(c.ExecScalar("select ID_NFSE from TB_RPS where ID_RPS = :R", {rps}).isNull());
        EXPECT_TRUE(c.ExecScalar("select NFSE_ENVIO_PENDENTE from TB_RPS where ID_RPS = :R", {rps})
                        .isNull());
    }
}

// ---- the set-up from the database ----

class ConfiguracaoEmissao : public ::testing::Test {
protected:
    void Empresa(const QString& cnpj, const QString& cidade, const QString& uf,
                 const char* regime = "N") {
        banco_.Exec(
            QStringLiteral("insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_CNPJCPF, "
                           "EMP_INSCMUNICIPAL, EMP_INSCESTRG, EMP_CIDADE, EMP_UF, EMP_FONE, "
                           "EMP_EMAIL, EMP_REGIMETRIBUTARIO, EMP_ALIQSIMPLES) values (1, "
                           "' ESTUDIO LUZ ', :C, '1.234.567-8', '110.042.490.114', :CID, :UF, "
                           "' 1133334444 ', ' a@b.com ', :R, 6)"),
            {cnpj, cidade, uf, QString::fromLatin1(regime)});
    }
    dfe::testing::BancoConfiguracao banco_;
};

TEST_F(ConfiguracaoEmissao, TheProviderOfTheCompanyRow) {
    platform::db::Connection c(banco_.Params());
    QString logo;
    EXPECT_EQ(Falha([&] { LerDadosPrestador(c, QString(), logo); }),
              "recusa: A empresa prestadora da NFS-e n\xC3\xA3o est\xC3\xA1 cadastrada.");
    Empresa(QStringLiteral("12.ABC.345/01DE-35"), QStringLiteral("Bom Jesus"), QStringLiteral("RN"),
            "M");
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("logomarca.jpg"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("\xFF\xD8\xFF\xE0jpeg\x00\x80", 10));
    f.close();
    const TDadosPrestadorNFSe d = LerDadosPrestador(c, arquivo, logo);
    EXPECT_EQ(d.CNPJ, "12ABC34501DE35");
    EXPECT_EQ(d.RazaoSocial, "ESTUDIO LUZ");
    EXPECT_EQ(d.InscricaoMunicipal, "12345678");
    EXPECT_EQ(d.InscricaoEstadual, "110042490114");
    // Bom Jesus of Rio Grande do Norte, not the homonym of another state.
    EXPECT_EQ(d.CodigoMunicipio, 2401701);
    EXPECT_EQ(d.CodigoUF, 24);
    EXPECT_EQ(d.Telefone, "1133334444");
    EXPECT_TRUE(d.OptanteSimplesNacional);
    EXPECT_TRUE(d.MEI);
    EXPECT_EQ(d.AliquotaSimplesNacional, M("6"));
    EXPECT_EQ(logo.toLatin1(), QByteArray("\xFF\xD8\xFF\xE0jpeg\x00\x80", 10));
    // The logo of the row wins over the file.
    banco_.Exec("update TBEMPRESA set EMP_LOGOMARCA = :L", {QByteArray("PNGDATA")});
    LerDadosPrestador(c, arquivo, logo);
    EXPECT_EQ(logo, "PNGDATA");
}

TEST_F(ConfiguracaoEmissao, TheSettingsOfTheConfigurationRow) {
    Empresa(QStringLiteral("11.222.333/0001-81"), QStringLiteral("Bom Jesus"),
            QStringLiteral("PI"));
    platform::db::Connection c(banco_.Params());
    TDadosPrestadorNFSe d;
    EXPECT_EQ(Falha([&] { LerParametrosConfiguracaoNFSe(c, d, dfe::testing::kChave); }),
              "recusa: Configure o certificado e o ambiente fiscal da empresa.");
    banco_.Exec(QStringLiteral(
        "insert into TB_NFELETRONICA_CFG (ID_NFELETRONICACFG, EMAIL, CERTIFICADO_NUMERO, "
        "CERTIFICADO_SENHA, WS_TIPO_AMBIENTE, SMTP_SERVIDOR, SMTP_PORTA, SMTP_USUARIO, "
        "SMTP_SENHA) values (1, 'nfse@luz.com.br', '4A3F', 'senha-certificado', 'P', "
        "'smtp.luz.com.br', '587', 'usuario', 'senha-smtp')"));
    // The holders of the national environment added in the workstation's config.ini.
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    {
        QFile ini(pasta.filePath(QStringLiteral("config.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[NFSE]\r\nTitularesAutoridade=00.394.460/0058-87;33683111000107\r\n");
    }
    framework::UsarArquivoConfigINI(pasta.filePath(QStringLiteral("config.ini")));
    TParametrosConfiguracaoNFSe p;
    ASSERT_EQ(Falha([&] { p = LerParametrosConfiguracaoNFSe(c, d, dfe::testing::kChave); }), "");
    EXPECT_EQ(p.TitularesAutoridade, "00.394.460/0058-87;33683111000107");
    EXPECT_EQ(p.NumeroSerieCertificado, "4A3F");
    EXPECT_EQ(p.SenhaCertificado, "senha-certificado");
    EXPECT_TRUE(p.Producao);
    EXPECT_EQ(p.EmailServidor, "smtp.luz.com.br");
    EXPECT_EQ(p.EmailSenha, "senha-smtp");
    // No mail security chosen: STARTTLS required, never the password in the clear.
    EXPECT_FALSE(p.EmailUsaSSL);
    EXPECT_TRUE(p.EmailUsaTLS);
    EXPECT_EQ(p.CNPJPrestador, "11222333000181");
    EXPECT_EQ(p.CodigoMunicipioPrestador, 2201903);
    EXPECT_EQ(p.DescricaoSistema, "Morlan - Davudezoz Ovodivire");
    EXPECT_TRUE(p.LogoPrefeitura.endsWith(QStringLiteral("logomarca_prefeitura.png")));
    banco_.Exec("update TB_NFELETRONICA_CFG set SMTP_SENHA_SEGURA = 'S', WS_TIPO_AMBIENTE = 'H'");
    p = LerParametrosConfiguracaoNFSe(c, d, dfe::testing::kChave);
    EXPECT_TRUE(p.EmailUsaSSL);
    EXPECT_FALSE(p.EmailUsaTLS);
    EXPECT_FALSE(p.Producao);
}

}  // namespace
}  // namespace nfse
