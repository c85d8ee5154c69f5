// scaleload's start, run as a process: a copy of the program in a folder of its own, with
// the config.ini beside it.
#include "testsupport/programa_teste.h"
#include "tools/utilities/ui/instancia_anterior.h"

#include <gtest/gtest.h>

#include <QDir>

namespace {

using testsupport::ProgramaTeste;

const QString kToken = QStringLiteral("Abc123xyZ");

QString Token(const QString& token) {
    return QStringLiteral("TokenExecucao=%1\n").arg(token);
}

// An embedded file that does not exist: the program never gets past the check it tests.
platform::db::ConnectionParams Inexistente() {
    platform::db::ConnectionParams p;
    p.database = QDir::temp().filePath(QStringLiteral("nao-existe-scaleload.fdb"));
    return p;
}

TEST(InicioScaleload, SemOTokenExatoNaoAbre) {
    const struct {
        QString configurado;
        QStringList argumentos;
    } casos[] = {
        {kToken, {}},
        {kToken, {QStringLiteral("abc123xyz")}},
        {QString(), {kToken}},
    };
    for (const auto& caso : casos) {
        ProgramaTeste programa(QStringLiteral(SCALELOAD_PROGRAMA));
        programa.Configurar(Inexistente(), Token(caso.configurado));
        const ProgramaTeste::Saida s = programa.Executar(caso.argumentos);
        EXPECT_EQ(s.codigo, 1) << caso.argumentos.join(' ').toStdString();
        EXPECT_TRUE(s.erro.contains(QString::fromUtf8(
            "Não foi possível abrir o aplicativo. Contate o suporte Técnico, Código do Erro: "
            "FISCAL_001")))
            << s.erro.toStdString();
    }
}

// With the token the window opens (the database is reached only when the files are made, so
// an embedded file serves both instances); a second start, even without the token, is turned
// away by the guard, which brings the first forward, before the token is read.
TEST(InicioScaleload, ComOTokenAbreESegundaPartidaParaNaGuarda) {
    ProgramaTeste programa(QStringLiteral(SCALELOAD_PROGRAMA));
    programa.Configurar(Inexistente(), Token(kToken));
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
