// efdcontrib's start, run as a process: a copy of the program in a folder of its own, with the
// config.ini beside it.
#include "framework/shell/core/comandos_menu.h"
#include "framework/shell/ui/programa_irmao.h"
#include "testsupport/banco_teste.h"
#include "testsupport/programa_teste.h"
#include "tools/utilities/ui/instancia_anterior.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

namespace {

using testsupport::BancoTeste;
using testsupport::ProgramaTeste;

TEST(InicioEfdContrib, BancoInacessivelEncerraComAMensagemDoModulo) {
    ProgramaTeste programa(QStringLiteral(EFDCONTRIB_PROGRAMA));
    platform::db::ConnectionParams p;
    p.database = QDir::temp().filePath(QStringLiteral("nao-existe-efdcontrib.fdb"));
    programa.Configurar(p);
    const ProgramaTeste::Saida s = programa.Executar({QStringLiteral("qualquer")});
    EXPECT_EQ(s.codigo, 1);
    EXPECT_TRUE(
        s.erro.contains(QString::fromUtf8("Não foi possível conectar ao Banco de dados:\r\n\r\n")))
        << s.erro.toStdString();  // Why, in Portuguese, without the file's path or Firebird's own
                                  // text.
    EXPECT_TRUE(
        s.erro.contains(QString::fromUtf8("O arquivo do banco de dados não foi encontrado.")))
        << s.erro.toStdString();
    EXPECT_FALSE(s.erro.contains(QStringLiteral("nao-existe-"))) << s.erro.toStdString();
    EXPECT_FALSE(s.erro.contains(QStringLiteral("I/O error"))) << s.erro.toStdString();
}

// A second start brings the first window forward and starts nothing: it ends at once, with
// no message, while the first runs on.
TEST(InicioEfdContrib, SegundaPartidaTrazAPrimeira) {
    if (!BancoTeste::ServidorDisponivel()) {
        GTEST_SKIP() << "no Firebird server for the TCP tests (BO_TEST_FB_HOST, BO_TEST_FB_DIR)";
    }
    BancoTeste banco(BancoTeste::Modo::Servidor);
    ProgramaTeste programa(QStringLiteral(EFDCONTRIB_PROGRAMA));
    programa.Configurar(banco.Params());
    QProcess& primeiro = programa.Iniciar({});
    ASSERT_TRUE(
        programa.AguardarSocket(tools::utilities::TGuardaInstancia::NomeBloco(programa.Caminho())))
        << primeiro.readAllStandardError().toStdString();
    const ProgramaTeste::Saida segunda = programa.Executar({});
    EXPECT_EQ(segunda.codigo, 0) << segunda.erro.toStdString();
    EXPECT_FALSE(segunda.erro.contains(QString::fromUtf8("Não foi possível")));
    EXPECT_EQ(primeiro.state(), QProcess::Running) << primeiro.readAllStandardError().toStdString();
}

// SIGTERM (a logout, a shutdown) ends the running program in order, not by the signal.
TEST(InicioEfdContrib, SigtermEncerraOProgramaEmOrdem) {
    BancoTeste banco;
    testsupport::ConferirEncerradoPorSinal(
        QStringLiteral(EFDCONTRIB_PROGRAMA), banco.Params(), [](const QString& caminho) {
            return tools::utilities::TGuardaInstancia::NomeBloco(caminho);
        });
}

// The backoffice menu's command names the Windows file; it finds the program beside it and
// starts it.
TEST(InicioEfdContrib, ComandoDoMenuEncontraEIniciaOPrograma) {
    const auto comando = framework::ComandoMenu(QStringLiteral("btnSpedPisCofins"));
    ASSERT_TRUE(comando.has_value());
    EXPECT_EQ(comando->Programa, QStringLiteral("EFDCONTRIB.EXE"));
    ProgramaTeste programa(QStringLiteral(EFDCONTRIB_PROGRAMA));
    platform::db::ConnectionParams p;
    p.database = QDir::temp().filePath(QStringLiteral("nao-existe-efdcontrib.fdb"));
    programa.Configurar(p);
    const QFileInfo instalado(programa.Caminho());
    EXPECT_EQ(framework::LocalizarProgramaIrmao(instalado.absolutePath(), comando->Programa),
              instalado.absoluteFilePath());
    EXPECT_TRUE(framework::IniciarProgramaIrmao(instalado.absolutePath(), comando->Programa,
                                                {QStringLiteral("token")}));
}

}  // namespace
