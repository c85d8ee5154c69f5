// fiscalexport's start, run as a process: a copy of the program in a folder of its own, with
// the config.ini beside it.
#include "testsupport/banco_teste.h"
#include "testsupport/programa_teste.h"
#include "tools/utilities/ui/instancia_anterior.h"

#include <gtest/gtest.h>

#include <QDir>

namespace {

using testsupport::BancoTeste;
using testsupport::ProgramaTeste;

const QString kToken = QStringLiteral("Abc123xyZ");

TEST(InicioFiscalexport, SemOTokenExatoNaoAbre) {
    testsupport::ConferirLancamentoRecusado(QStringLiteral(FISCALEXPORT_PROGRAMA), kToken,
                                            QStringLiteral("FISCAL_001"));
}

TEST(InicioFiscalexport, ComOTokenUmBancoInacessivelEncerra) {
    ProgramaTeste programa(QStringLiteral(FISCALEXPORT_PROGRAMA));
    programa.Configurar(testsupport::BancoInexistente(QStringLiteral("fiscalexport")),
                        testsupport::LinhaTokenExecucao(kToken));
    const ProgramaTeste::Saida s = programa.Executar({kToken});
    EXPECT_EQ(s.codigo, 1);
    EXPECT_TRUE(s.erro.contains(QString::fromUtf8("Não foi possível conectar ao Banco de dados: ")))
        << s.erro.toStdString();
    EXPECT_FALSE(s.erro.contains(QLatin1String(
        "FISCAL_001")));  // Why, in Portuguese, without the file's path or Firebird's own text.
    EXPECT_TRUE(
        s.erro.contains(QString::fromUtf8("O arquivo do banco de dados não foi encontrado.")))
        << s.erro.toStdString();
    EXPECT_FALSE(s.erro.contains(QStringLiteral("nao-existe-"))) << s.erro.toStdString();
    EXPECT_FALSE(s.erro.contains(QStringLiteral("I/O error"))) << s.erro.toStdString();
}

// The first instance and the test reach one database: the server's, over TCP.
TEST(InicioFiscalexport, SegundaPartidaParaNaGuardaAntesDoToken) {
    if (!BancoTeste::ServidorDisponivel()) {
        GTEST_SKIP() << "no Firebird server for the TCP tests (BO_TEST_FB_HOST, BO_TEST_FB_DIR)";
    }
    BancoTeste banco(BancoTeste::Modo::Servidor);
    ProgramaTeste programa(QStringLiteral(FISCALEXPORT_PROGRAMA));
    programa.Configurar(banco.Params(), testsupport::LinhaTokenExecucao(kToken));
    QProcess& primeiro = programa.Iniciar({kToken});
    // Once the first one holds the guard's name, a start without the token is turned away by
    // the guard (which brings the first forward) before the token is read.
    ASSERT_TRUE(
        programa.AguardarSocket(tools::utilities::TGuardaInstancia::NomeBloco(programa.Caminho())))
        << primeiro.readAllStandardError().toStdString();
    const ProgramaTeste::Saida segunda = programa.Executar({});
    EXPECT_EQ(primeiro.state(), QProcess::Running) << primeiro.readAllStandardError().toStdString();
    EXPECT_EQ(segunda.codigo, 0) << segunda.erro.toStdString();
    EXPECT_FALSE(segunda.erro.contains(QLatin1String("FISCAL_001")));
}

// Started with its token on the embedded file this test keeps open (as backoffice keeps it),
// the program opens it too and ends in order on SIGTERM.
TEST(InicioFiscalexport, AbreOBancoEmbarcadoQueOutroProgramaMantemAberto) {
    BancoTeste banco;
    testsupport::ConferirEncerradoPorSinal(
        QStringLiteral(FISCALEXPORT_PROGRAMA), banco.Params(),
        [](const QString& caminho) {
            return tools::utilities::TGuardaInstancia::NomeBloco(caminho);
        },
        testsupport::LinhaTokenExecucao(kToken), {kToken});
}

}  // namespace
