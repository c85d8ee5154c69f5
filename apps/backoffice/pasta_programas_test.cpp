// The program folder of scripts/run.sh: what it builds reaches bin/ under the programs' own
// names, and the folder it lays out holds every program the menu and the purchase entries start
// and the ICP-Brasil authorities that received documents are checked against.
#include "bo_caminhos.h"
#include "framework/shell/core/comandos_menu.h"
#include "framework/shell/ui/programa_irmao.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

namespace {

// The names the menu starts (and the purchase entries' "Importar XML"), as shipped on Linux.
QStringList ProgramasDoMenu() {
    QStringList nomes;
    for (const framework::TComandoMenu& c : framework::ComandosMenu()) {
        if (c.Programa.isEmpty())
            continue;
        QString nome = c.Programa.toLower();
        if (nome.endsWith(QLatin1String(".exe")))
            nome.chop(4);
        // Not programs of this suite: the point of sale's load and the remote support tool.
        if (nome == QLatin1String("posload") || nome == QLatin1String("remotehelp"))
            continue;
        nomes << nome;
    }
    nomes << QStringLiteral("nfeimport");
    nomes.removeDuplicates();
    return nomes;
}

// What Ninja builds for a target: the inputs of its phony rule.
QStringList EntradasNinja(const QString& alvo) {
    QProcess ninja;
    ninja.start(bo_caminhos::NINJA(), {QStringLiteral("-C"), bo_caminhos::BUILD_DIR(),
                                       QStringLiteral("-t"), QStringLiteral("query"), alvo});
    EXPECT_TRUE(ninja.waitForFinished(60000));
    QStringList entradas;
    bool emEntradas = false;
    for (const QString& linha : QString::fromUtf8(ninja.readAllStandardOutput()).split('\n')) {
        if (linha.trimmed().startsWith(QLatin1String("input:"))) {
            emEntradas = true;
        } else if (linha.trimmed().startsWith(QLatin1String("outputs:"))) {
            emEntradas = false;
        } else if (emEntradas && !linha.trimmed().isEmpty() && linha.trimmed() != "|" &&
                   linha.trimmed() != "||") {
            entradas << linha.trimmed();
        }
    }
    return entradas;
}

// The targets scripts/run.sh asks scripts/build.sh for.
QStringList AlvosDoRunSh() {
    QFile f(bo_caminhos::SOURCE_DIR() + QStringLiteral("/scripts/run.sh"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    // The build line, continued over backslash-newlines.
    QString texto = QString::fromUtf8(f.readAll()).replace(QStringLiteral("\\\n"), QString());
    for (const QString& linha : texto.split('\n')) {
        const int i = linha.indexOf(QLatin1String("scripts/build.sh\""));
        if (i < 0 || linha.trimmed().startsWith('#'))
            continue;
        return linha.mid(i + int(qstrlen("scripts/build.sh\"")))
            .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    }
    return {};
}

TEST(PastaDeProgramas, RunShBuildsEveryProgramOfTheMenuIntoBin) {
    if (QFileInfo(bo_caminhos::NINJA()).fileName() != QLatin1String("ninja"))
        GTEST_SKIP() << "not a Ninja build";
    const QStringList alvos = AlvosDoRunSh();
    ASSERT_FALSE(alvos.isEmpty());
    // What those targets build, one level of phony aliases followed.
    QSet<QString> construidos;
    for (const QString& alvo : alvos) {
        for (const QString& e : EntradasNinja(alvo)) {
            construidos.insert(e);
            if (!e.contains('/') || e.startsWith(QLatin1String("dfe/")))
                for (const QString& e2 : EntradasNinja(e))
                    construidos.insert(e2);
        }
    }
    for (const QString& p : ProgramasDoMenu()) {
        EXPECT_TRUE(construidos.contains(QStringLiteral("bin/") + p))
            << qPrintable(p) << " is not built into bin/ by " << qPrintable(alvos.join(' '));
        // The target of the program's name is the shipped program, never a test build.
        EXPECT_EQ(EntradasNinja(p), QStringList{QStringLiteral("bin/") + p}) << qPrintable(p);
    }
    EXPECT_TRUE(construidos.contains(QStringLiteral("dfe/dfe_icp_brasil")) ||
                construidos.contains(QStringLiteral("bin/ICP-Brasil/.copiado")))
        << "the ICP-Brasil authorities";
    EXPECT_TRUE(construidos.contains(QStringLiteral("dfe/dfe_schemas")) ||
                construidos.contains(QStringLiteral("bin/SCHEMAS/.copiado")))
        << "the official schemas";
}

TEST(PastaDeProgramas, TheLaidOutFolderHoldsTheMenusProgramsAndTheAuthorities) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString destino = dir.filePath(QStringLiteral("dist"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("BO_BUILD_DIR"), bo_caminhos::BUILD_DIR());
    env.insert(QStringLiteral("BACKOFFICE_SECRETS_FILE"),
               dir.filePath(QStringLiteral("secrets.conf")));
    env.insert(QStringLiteral("BACKOFFICE_SENHA_KOVRAL"), QStringLiteral("123456"));
    // The script's messages (stderr).
    const auto preparar = [&]() -> QString {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral("bash"),
                {bo_caminhos::SOURCE_DIR() + QStringLiteral("/scripts/prepare-program-folder.sh"),
                 destino});
        EXPECT_TRUE(p.waitForFinished(180000));
        const QString erros = QString::fromUtf8(p.readAllStandardError());
        EXPECT_EQ(p.exitCode(), 0) << qPrintable(erros);
        return erros;
    };
    EXPECT_FALSE(preparar().contains(QStringLiteral("Aviso:")));
    for (const QString& p : ProgramasDoMenu()) {
        EXPECT_FALSE(framework::LocalizarProgramaIrmao(destino, p.toUpper() + ".EXE").isEmpty())
            << qPrintable(p);
    }
    EXPECT_FALSE(
        QDir(destino + QStringLiteral("/ICP-Brasil/certs")).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(QFileInfo::exists(destino + QStringLiteral("/ICP-Brasil/certificados.csv")));
    EXPECT_TRUE(QFileInfo(destino + QStringLiteral("/SCHEMAS")).isDir());
    EXPECT_TRUE(QFileInfo::exists(destino + QStringLiteral("/DADOS.FDB")));

    // The same database again: nothing to say. One made from another schema (its digest
    // beside it differs, or is missing) is named before the start and left as it is.
    EXPECT_FALSE(preparar().contains(QStringLiteral("Aviso:")));
    const QString banco = destino + QStringLiteral("/DADOS.FDB");
    const QDateTime alterado = QFileInfo(banco).lastModified();
    const qint64 tamanho = QFileInfo(banco).size();
    ASSERT_TRUE(QFile::remove(banco + QStringLiteral(".esquema")));
    const QString aviso = preparar();
    EXPECT_TRUE(aviso.contains(QStringLiteral("Aviso: ") + banco +
                               QString::fromUtf8(" foi criado por uma versão anterior do esquema")))
        << qPrintable(aviso);
    EXPECT_EQ(QFileInfo(banco).lastModified(), alterado);
    EXPECT_EQ(QFileInfo(banco).size(), tamanho);
    EXPECT_FALSE(QFileInfo::exists(banco + QStringLiteral(".esquema")));
}

}  // namespace
