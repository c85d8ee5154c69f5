// A cancellation whose program was killed after its request marker was committed and before the
// request left: on the next start the query finds no cancellation at the service, the marker
// is cleared, and the note is cancelled once.
#include "nfse/telas/store/manutencao_rps.h"

#include "nfse/nfse_dm/store/testing/modulo_emissao_teste.h"
#include "testsupport/banco_teste.h"
#include "testsupport/processo_filho.h"

#include <gtest/gtest.h>

#include <sys/types.h>
#include <unistd.h>
#include <QProcess>
#include <csignal>

namespace nfse {
namespace {

using namespace teste;  // NOLINT: the fixture's helpers

const QString kDefinicao = QStringLiteral("CancelamentoQueda");

// The child: marks the cancellation of the RPS on the server database and kills itself as the
// request starts, before anything leaves. Runs only when the test below starts it.
TEST(CancelamentoQueda, Filho) {
    const QByteArray rps = qgetenv("BO_NFSE_CANC_QUEDA_RPS");
    if (rps.isEmpty())
        GTEST_SKIP() << "the process the crash-point test starts and kills";
    QTemporaryDir programa, confianca;
    TdmNFSeEmissaoFx dm;
    const auto srv = ConfigurarModuloNaBancada(
        dm, QFileInfo(bo_caminhos::NFSE_SCHEMAS_PROGRAMA()).absolutePath(), programa, confianca);
    testsupport::RegistrarDefinicao(
        kDefinicao, testsupport::BancoTeste::ParamsServidor(
                        QString::fromLocal8Bit(qgetenv("BO_NFSE_CANC_QUEDA_BANCO"))));
    TManutencaoRPSFireDAC repositorio(kDefinicao);
    const int codigo = rps.toInt();
    const QString xml = repositorio.ObterXML(codigo, QString());
    repositorio.ReservarCancelamento(codigo);
    dm.FxNFSe1().OnStatusChange = [](lib::TFxNFSeX& fx) {
        if (fx.Status() != lib::TStatusFxNFSe::stNFSeIdle) {
            ::kill(::getpid(), SIGKILL);
            for (;;)
                ::pause();
        }
    };
    dm.Cancelar(xml, QStringLiteral("BO1"), 1, QStringLiteral("Erro na emissao do servico"));
    ADD_FAILURE() << "the crash point was not reached";
}

class CancelamentoQuedaServidor : public ModuloEmissaoTeste {
protected:
    void SetUp() override {
        if (!testsupport::BancoTeste::ServidorDisponivel())
            GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) shared by two processes";
        ModuloEmissaoTeste::SetUp();
    }
};

TEST_F(CancelamentoQuedaServidor, AMarkerTheServiceNeverGotIsClearedAndTheNoteCancelledOnce) {
    testsupport::BancoTeste servidor(testsupport::BancoTeste::Modo::Servidor);
    CadastrarProduto(servidor.Params());
    platform::db::Connection c(servidor.Params());
    const int rps = RPS(servidor.Params());
    ASSERT_TRUE(AutorizacaoConfirmada(dm_.Emitir(rps, c)));

    QProcess filho;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("BO_NFSE_CANC_QUEDA_RPS"), QString::number(rps));
    ambiente.insert(QStringLiteral("BO_NFSE_CANC_QUEDA_BANCO"),
                    QFileInfo(servidor.Params().database).fileName());
    filho.setProcessEnvironment(ambiente);
    filho.setProcessChannelMode(QProcess::MergedChannels);
    testsupport::SemArquivosHerdados(filho);
    filho.start(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath(),
                {QStringLiteral("--gtest_filter=CancelamentoQueda.Filho")});
    ASSERT_TRUE(filho.waitForStarted(-1) && filho.waitForFinished(180000));
    ASSERT_EQ(filho.exitStatus(), QProcess::CrashExit) << filho.readAll().toStdString();

    // The next start: the marker refuses a new request until the service is asked.
    testsupport::RegistrarDefinicao(kDefinicao, servidor.Params());
    TManutencaoRPSFireDAC repositorio(kDefinicao);
    EXPECT_GT(repositorio.CancelamentoPendente(rps), 0);
    EXPECT_EQ(Falha([&] { repositorio.ReservarCancelamento(rps); }),
              "recusa: " + mensagens_manutencao_rps::kConfiraCancelamento.toStdString());
    const QString xml = repositorio.ObterXML(rps, QString());
    EXPECT_EQ(repositorio.ResolverCancelamentoPendente(rps, dm_.ConsultarCancelamento(xml)),
              TDesfechoCancelamentoPendente::Liberado);
    EXPECT_EQ(repositorio.CancelamentoPendente(rps), 0);
    EXPECT_TRUE(srv_->Eventos().empty());

    // The user cancels again: sent once and recorded.
    repositorio.ReservarCancelamento(rps);
    const TResultadoCancelamentoNFSe r =
        dm_.Cancelar(xml, QStringLiteral("BO1"), 1, QStringLiteral("Erro na emissao do servico"));
    ASSERT_TRUE(r.Sucesso) << r.Erros.toStdString();
    repositorio.GravarCancelamento(rps, r);
    EXPECT_EQ(srv_->Eventos().size(), 1u);
    EXPECT_EQ(repositorio.CancelamentoPendente(rps), 0);
    EXPECT_FALSE(
        c.ExecScalar("select DTHR_CANCELAMENTO from TB_RPS where ID_RPS = :R", {rps}).isNull());
}

}  // namespace
}  // namespace nfse
