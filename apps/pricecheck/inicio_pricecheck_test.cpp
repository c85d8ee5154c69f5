// pricecheck's start, run as a process: a copy of the program in a folder of its own, with
// the config.ini beside it.
#include "testsupport/banco_teste.h"
#include "testsupport/programa_teste.h"
#include "tools/utilities/ui/instancia_anterior.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

using testsupport::ProgramaTeste;

const QString kToken = QStringLiteral("Abc123xyZ");

// Reads the running instance's standard error until it holds the text (or 30 s pass).
QString ErroAte(QProcess& processo, const QString& texto) {
    QString erro;
    const QDeadlineTimer prazo(30000);
    while (!erro.contains(texto) && !prazo.hasExpired() && processo.state() == QProcess::Running) {
        processo.waitForReadyRead(200);
        erro += QString::fromUtf8(processo.readAllStandardError());
    }
    return erro;
}

TEST(InicioPricecheck, SemOTokenExatoNaoAbre) {
    const auto saidas = testsupport::ConferirLancamentoRecusado(
        QStringLiteral(PRICECHECK_PROGRAMA), kToken, QStringLiteral("TCP_001"),
        QList<QStringList>{QStringList{QString(), kToken}});
    for (const auto& s : saidas)
        EXPECT_FALSE(s.erro.contains(QLatin1String("Banco de dados")));
}

TEST(InicioPricecheck, BancoInalcancavelEncerraComOErro) {
    ProgramaTeste programa(QStringLiteral(PRICECHECK_PROGRAMA));
    programa.Configurar(testsupport::BancoInexistente(QStringLiteral("pricecheck")),
                        testsupport::LinhaTokenExecucao(kToken));
    const ProgramaTeste::Saida s = programa.Executar({kToken});
    EXPECT_EQ(s.codigo, 1);
    EXPECT_TRUE(s.erro.contains(QString::fromUtf8("Não foi possível conectar ao Banco de dados: ")))
        << s.erro.toStdString();
}

class InicioPricecheckComBanco : public ::testing::Test {
protected:
    static void SetUpTestSuite() { banco_ = new testsupport::BancoTeste(); }
    static void TearDownTestSuite() {
        delete banco_;
        banco_ = nullptr;
    }
    static testsupport::BancoTeste* banco_;
};

testsupport::BancoTeste* InicioPricecheckComBanco::banco_ = nullptr;

// With the token the window opens; a second start, even without the token, is turned away
// by the guard, which brings the first forward, before the token is read.
TEST_F(InicioPricecheckComBanco, ComOTokenAbreESegundaPartidaParaNaGuarda) {
    ProgramaTeste programa(QStringLiteral(PRICECHECK_PROGRAMA));
    programa.Configurar(banco_->Params(), testsupport::LinhaTokenExecucao(kToken));
    ASSERT_TRUE(QFile::copy(QStringLiteral(PRICECHECK_SKINS),
                            QFileInfo(programa.Caminho()).dir().filePath("skin.skinres")));
    QProcess& primeiro = programa.Iniciar({kToken, QStringLiteral("nao-ha")});
    ASSERT_TRUE(
        programa.AguardarSocket(tools::utilities::TGuardaInstancia::NomeBloco(programa.Caminho())))
        << primeiro.readAllStandardError().toStdString();
    const ProgramaTeste::Saida segunda = programa.Executar({});
    EXPECT_EQ(primeiro.state(), QProcess::Running) << primeiro.readAllStandardError().toStdString();
    EXPECT_EQ(segunda.codigo, 0) << segunda.erro.toStdString();
    EXPECT_FALSE(segunda.erro.contains(QLatin1String("TCP_001")));
    // An unknown skin is "Azul", shipped: no message.
    const QString erro = QString::fromUtf8(primeiro.readAllStandardError());
    EXPECT_FALSE(erro.contains(QLatin1String("skin"))) << erro.toStdString();
}

// Without the skin file the program shows its path and goes on with the plain look.
TEST_F(InicioPricecheckComBanco, ArquivoDeSkinIlegivelEMostradoESegue) {
    ProgramaTeste programa(QStringLiteral(PRICECHECK_PROGRAMA));
    programa.Configurar(banco_->Params(), testsupport::LinhaTokenExecucao(kToken));
    const QString arquivo = QFileInfo(programa.Caminho()).dir().filePath("skin.skinres");
    QProcess& primeiro = programa.Iniciar({kToken, QStringLiteral("Azul")});
    const QString erro = ErroAte(primeiro, arquivo);
    EXPECT_TRUE(erro.contains(arquivo)) << erro.toStdString();
    ASSERT_TRUE(
        programa.AguardarSocket(tools::utilities::TGuardaInstancia::NomeBloco(programa.Caminho())));
    EXPECT_EQ(primeiro.state(), QProcess::Running) << erro.toStdString();
    EXPECT_FALSE(erro.contains(QLatin1String("Banco de dados")));
}

}  // namespace
