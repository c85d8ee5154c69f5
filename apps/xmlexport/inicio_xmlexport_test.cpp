// The program as backoffice's menu starts it: no argument, its window up offscreen without
// touching the database.
#include "framework/shell/core/comandos_menu.h"
#include "framework/shell/ui/programa_irmao.h"
#include "testsupport/programa_teste.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// Joins the text of the files directly in the folder; subfolders are not entered. A file that
// cannot be opened is skipped, and an empty folder gives an empty text, so the caller can poll
// before the first log exists.
QString TextoLogs(const QString& pasta) {
    QString texto;
    for (const QFileInfo& f : QDir(pasta).entryInfoList(QDir::Files)) {
        QFile arquivo(f.absoluteFilePath());
        if (arquivo.open(QIODevice::ReadOnly)) {
            texto += QString::fromUtf8(arquivo.readAll());
        }
    }
    return texto;
}

TEST(InicioXmlexport, TheWindowOpensWithoutTouchingTheDatabase) {
    // Declared before programa, so the folder is removed only after programa has been destroyed.
    QTemporaryDir logs;
    ASSERT_TRUE(logs.isValid());
    testsupport::ProgramaTeste programa(QStringLiteral(XMLEXPORT_PROGRAMA));
    const platform::db::ConnectionParams banco = testsupport::BancoInexistente("xmlexport");
    programa.Configurar(banco);
    programa.DefinirVariavel(QStringLiteral("MRL_EXPORTADOR_LOG"), logs.path());
    programa.DefinirVariavel(QStringLiteral("MRL_EXPORTADOR_DADOS"), logs.filePath("dados"));
    // backoffice's menu command names the program, which its look-up finds beside it.
    const auto comando = framework::ComandoMenu(QStringLiteral("btnExportaXML"));
    ASSERT_TRUE(comando.has_value());
    // No token in the menu command matches the empty argument list the program is started with
    // below.
    EXPECT_FALSE(comando->ComToken);
    EXPECT_EQ(framework::LocalizarProgramaIrmao(QFileInfo(programa.Caminho()).absolutePath(),
                                                comando->Programa),
              programa.Caminho());
    QProcess& processo = programa.Iniciar({});
    ASSERT_EQ(processo.state(), QProcess::Running);
    QElapsedTimer relogio;
    relogio.start();
    QString texto;
    // Ends at the first of three events: the text appears, the process stops or 60 s pass. The
    // logs are read again from the start each round, so a line half written in one round is found
    // whole in a later one.
    while (relogio.elapsed() < 60000 && processo.state() == QProcess::Running) {
        texto = TextoLogs(logs.path());
        if (texto.contains(QStringLiteral("Tela principal exibida."))) {
            break;
        }
        // Serves as the pause between reads: it waits 100 ms while the program runs and returns at
        // once if it ends.
        processo.waitForFinished(100);
    }
    ASSERT_TRUE(texto.contains(QStringLiteral("Tela principal exibida."))) << texto.toStdString();
    EXPECT_EQ(processo.state(), QProcess::Running) << "the close box or start ended it";
    EXPECT_TRUE(texto.contains(QStringLiteral("INICIALIZACAO")));
    EXPECT_TRUE(
        texto.contains(QStringLiteral("Formulario criado; nenhuma conexao ao banco iniciada.")));
    EXPECT_FALSE(texto.contains(QStringLiteral("Conectando ao banco.")));
    // The log shows only what the program reports, so the database path is checked on disk as
    // well.
    EXPECT_FALSE(QFileInfo::exists(banco.database));
}

}  // namespace
