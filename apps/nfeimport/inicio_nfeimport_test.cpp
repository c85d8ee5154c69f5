// nfeimport's start, run as a process: a copy of the program in a folder of its own, with the
// config.ini beside it.
#include "framework/shell/ui/programa_irmao.h"
#include "testsupport/banco_teste.h"
#include "testsupport/programa_teste.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>

namespace {

using testsupport::BancoTeste;
using testsupport::ProgramaTeste;

TEST(InicioNfeimport, BancoInacessivelEncerraComAMensagemDoModulo) {
    ProgramaTeste programa(QStringLiteral(NFEIMPORT_PROGRAMA));
    platform::db::ConnectionParams p;
    p.database = QDir::temp().filePath(QStringLiteral("nao-existe-nfeimport.fdb"));
    programa.Configurar(p);
    const ProgramaTeste::Saida s = programa.Executar({});
    EXPECT_EQ(s.codigo, 1);
    EXPECT_TRUE(s.erro.contains(
        QString::fromUtf8("Ocorreu o seguinte erro ao tentar conectar o Banco de dados: ")))
        << s.erro.toStdString();
}

// On a reachable database the wizard opens (on its first page) and keeps running.
TEST(InicioNfeimport, OAssistenteAbre) {
    BancoTeste banco;
    ProgramaTeste programa(QStringLiteral(NFEIMPORT_PROGRAMA));
    programa.Configurar(banco.Params());
    QProcess& processo = programa.Iniciar({});
    QString erro;
    processo.setReadChannel(QProcess::StandardError);
    const QDeadlineTimer prazo(120000);
    while (!erro.contains(QLatin1String("nfeimport: ")) && !prazo.hasExpired() &&
           processo.state() != QProcess::NotRunning) {
        processo.waitForReadyRead(1000);
        erro += QString::fromUtf8(processo.readAllStandardError());
    }
    EXPECT_TRUE(erro.contains(
        QString::fromUtf8("nfeimport: Assistente de importação de Nota Fiscal Eletrônica")))
        << erro.toStdString();
    EXPECT_EQ(processo.state(), QProcess::Running) << erro.toStdString();
}

// The purchase-entry list names the Windows file; it finds the program beside it and starts
// it.
TEST(InicioNfeimport, AListaDeEntradasEncontraEIniciaOPrograma) {
    ProgramaTeste programa(QStringLiteral(NFEIMPORT_PROGRAMA));
    platform::db::ConnectionParams p;
    p.database = QDir::temp().filePath(QStringLiteral("nao-existe-nfeimport.fdb"));
    programa.Configurar(p);
    const QFileInfo instalado(programa.Caminho());
    EXPECT_EQ(framework::LocalizarProgramaIrmao(instalado.absolutePath(),
                                                QStringLiteral("NFEIMPORT.EXE")),
              instalado.absoluteFilePath());
    EXPECT_TRUE(framework::IniciarProgramaIrmao(instalado.absolutePath(),
                                                QStringLiteral("NFEIMPORT.EXE"), {}));
}

}  // namespace
