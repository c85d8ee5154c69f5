// scaleload's start, run as a process: a copy of the program in a folder of its own, with
// the config.ini beside it.
#include "testsupport/programa_teste.h"
#include "tools/utilities/ui/instancia_anterior.h"

#include <gtest/gtest.h>

#include <QDir>

namespace {

using testsupport::ProgramaTeste;

const QString kToken = QStringLiteral("Abc123xyZ");

TEST(InicioScaleload, SemOTokenExatoNaoAbre) {
    testsupport::ConferirLancamentoRecusado(QStringLiteral(SCALELOAD_PROGRAMA), kToken,
                                            QStringLiteral("FISCAL_001"));
}

// With the token the window opens (the database is reached only when the files are made, so
// an embedded file serves both instances); a second start, even without the token, is turned
// away by the guard, which brings the first forward, before the token is read.
TEST(InicioScaleload, ComOTokenAbreESegundaPartidaParaNaGuarda) {
    ProgramaTeste programa(QStringLiteral(SCALELOAD_PROGRAMA));
    programa.Configurar(testsupport::BancoInexistente(QStringLiteral("scaleload")),
                        testsupport::LinhaTokenExecucao(kToken));
    QProcess& primeiro = programa.Iniciar({kToken});
    ASSERT_TRUE(
        programa.AguardarSocket(tools::utilities::TGuardaInstancia::NomeBloco(programa.Caminho())))
        << primeiro.readAllStandardError().toStdString();
    const ProgramaTeste::Saida segunda = programa.Executar({});
    EXPECT_EQ(primeiro.state(), QProcess::Running) << primeiro.readAllStandardError().toStdString();
    EXPECT_EQ(segunda.codigo, 0) << segunda.erro.toStdString();
    EXPECT_FALSE(segunda.erro.contains(QLatin1String("FISCAL_001")));
}

}  // namespace
