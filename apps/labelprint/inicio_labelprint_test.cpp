// labelprint's start, run as a process: a copy of the program in a folder of its own, with
// the config.ini beside it.
#include "testsupport/banco_teste.h"
#include "testsupport/programa_teste.h"
#include "tools/utilities/ui/instancia_anterior.h"

#include <gtest/gtest.h>

namespace {

using testsupport::ProgramaTeste;

// The program reads no argument: whatever it is given, the window opens; a second start is
// turned away by the guard, which brings the first forward, and ends with 0.
TEST(InicioLabelprint, AbreSemArgumentoESegundaPartidaParaNaGuarda) {
    testsupport::BancoTeste banco;
    ProgramaTeste programa(QStringLiteral(LABELPRINT_PROGRAMA));
    programa.Configurar(banco.Params());
    QProcess& primeiro = programa.Iniciar({QStringLiteral("qualquer")});
    ASSERT_TRUE(
        programa.AguardarSocket(tools::utilities::TGuardaInstancia::NomeBloco(programa.Caminho())))
        << primeiro.readAllStandardError().toStdString();
    const ProgramaTeste::Saida segunda = programa.Executar({});
    EXPECT_EQ(primeiro.state(), QProcess::Running) << primeiro.readAllStandardError().toStdString();
    EXPECT_EQ(segunda.codigo, 0) << segunda.erro.toStdString();
}

// A database that cannot be reached does not stop the start: the connection opens at the
// first query, so the window is up and running.
TEST(InicioLabelprint, BancoInalcancavelNaoImpedeAJanela) {
    ProgramaTeste programa(QStringLiteral(LABELPRINT_PROGRAMA));
    programa.Configurar(testsupport::BancoInexistente(QStringLiteral("labelprint")));
    QProcess& primeiro = programa.Iniciar({});
    ASSERT_TRUE(
        programa.AguardarSocket(tools::utilities::TGuardaInstancia::NomeBloco(programa.Caminho())))
        << primeiro.readAllStandardError().toStdString();
    EXPECT_EQ(primeiro.state(), QProcess::Running) << primeiro.readAllStandardError().toStdString();
}

}  // namespace
