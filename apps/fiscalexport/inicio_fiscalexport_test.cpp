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

QString Token(const QString& token) {
    return QStringLiteral("TokenExecucao=%1\n").arg(token);
}

// An embedded file that does not exist: the program never gets past the check it tests.
platform::db::ConnectionParams Inexistente() {
    platform::db::ConnectionParams p;
    p.database = QDir::temp().filePath(QStringLiteral("nao-existe-fiscalexport.fdb"));
    return p;
}

TEST(InicioFiscalexport, SemOTokenExatoNaoAbre) {
    const struct {
        QString configurado;
        QStringList argumentos;
    } casos[] = {
        {kToken, {}},
        {kToken, {QStringLiteral("abc123xyz")}},
        {QString(), {kToken}},
    };
    for (const auto& caso : casos) {
        ProgramaTeste programa(QStringLiteral(FISCALEXPORT_PROGRAMA));
        programa.Configurar(Inexistente(), Token(caso.configurado));
        const ProgramaTeste::Saida s = programa.Executar(caso.argumentos);
        EXPECT_EQ(s.codigo, 1) << caso.argumentos.join(' ').toStdString();
        EXPECT_TRUE(s.erro.contains(QString::fromUtf8(
            "Não foi possível abrir o aplicativo. Contate o suporte Técnico, Código do Erro: "
            "FISCAL_001")))
            << s.erro.toStdString();
    }
}

TEST(InicioFiscalexport, ComOTokenUmBancoInacessivelEncerra) {
    ProgramaTeste programa(QStringLiteral(FISCALEXPORT_PROGRAMA));
    programa.Configurar(Inexistente(), Token(kToken));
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
    programa.Configurar(banco.Params(), Token(kToken));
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

}  // namespace
