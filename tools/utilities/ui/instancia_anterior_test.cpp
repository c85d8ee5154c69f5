/*
 * Exercises the single-instance guard with several guard objects inside one process, each standing
 * for one start of a program. Verificar both probes the slots and registers, so the order of the
 * calls decides which object is the running instance. Requests stay queued on that object's server
 * until AtenderPedido or the event loop takes them. Each test registers block names of its own,
 * and a guard's destructor stands for the end of its program.
 */
#include "tools/utilities/ui/instancia_anterior.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QTemporaryDir>
#include <QUuid>

namespace tools::utilities {
namespace {

// The guard's sockets need the application object the programs always have.
class GuardaInstancia : public ::testing::Test {
protected:
    // Qt allows one application object per process, so an existing one is kept. It holds
    // references to argc and argv, which must live as long as it does: hence the statics.
    static void SetUpTestSuite() {
        if (!QCoreApplication::instance()) {
            static int argc = 1;
            static char nome[] = "tools_tests";
            static char* argv[] = {nome, nullptr};
            static QCoreApplication app(argc, argv);
        }
    }
};

// A program path of its own for each test, so that tests never meet another's block.
QString Programa(const char* nome) {
    // The folder need not exist: the guard only hashes the path.
    return QStringLiteral("/opt/bo-teste/") + QUuid::createUuid().toString(QUuid::Id128) +
           QLatin1Char('/') + QString::fromLatin1(nome);
}

TEST_F(GuardaInstancia, ASecondStartQuitsAndBringsTheFirstForward) {
    const QString programa = Programa("LABELPRINT");
    TGuardaInstancia primeira(programa);
    int ativacoes = 0;
    primeira.AoAtivar = [&] { ++ativacoes; };
    EXPECT_FALSE(primeira.Verificar(1));
    {
        TGuardaInstancia segunda(programa);
        segunda.AoAtivar = [] { ADD_FAILURE() << "the refused start came forward"; };
        // This start connects twice, once to probe the slot and once to send the request; both
        // wait in the queue until the first instance accepts them.
        EXPECT_TRUE(segunda.Verificar(1));
    }
    // The probe comes first, carries no bytes and is skipped; the request behind it makes this
    // true.
    EXPECT_TRUE(primeira.AtenderPedido(2000));
    EXPECT_EQ(ativacoes, 1);
    // A third start is refused the same way: the refused start changed nothing.
    TGuardaInstancia terceira(programa);
    EXPECT_TRUE(terceira.Verificar(1));
}

TEST_F(GuardaInstancia, AfterTheFirstEndsTheNextStartRuns) {
    const QString programa = Programa("SINTEGRAGEN");
    {
        TGuardaInstancia primeira(programa);
        EXPECT_FALSE(primeira.Verificar(1));
    }
    TGuardaInstancia nova(programa);
    EXPECT_FALSE(nova.Verificar(1));
}

TEST_F(GuardaInstancia, OtherProgramsOtherFoldersAndOtherCaseRunSideBySide) {
    const QString pasta =
        QStringLiteral("/opt/bo-teste/") + QUuid::createUuid().toString(QUuid::Id128);
    TGuardaInstancia a(pasta + QStringLiteral("/LABELPRINT"));
    TGuardaInstancia b(pasta + QStringLiteral("/PRICECHECK"));
    TGuardaInstancia c(pasta + QStringLiteral("/outra/LABELPRINT"));
    TGuardaInstancia d(pasta + QStringLiteral("/labelprint"));
    EXPECT_FALSE(a.Verificar(1));
    EXPECT_FALSE(b.Verificar(1));
    EXPECT_FALSE(c.Verificar(1));
    EXPECT_FALSE(d.Verificar(1));
    EXPECT_NE(TGuardaInstancia::NomeBloco(QStringLiteral("C:\\Sistema\\LABELPRINT.EXE")),
              TGuardaInstancia::NomeBloco(QStringLiteral("C:\\Sistema\\labelprint.exe")));
    // The name leaves out the separators: both forms of one path give one block.
    EXPECT_EQ(TGuardaInstancia::NomeBloco(QStringLiteral("C:\\Sistema\\LABELPRINT.EXE")),
              TGuardaInstancia::NomeBloco(QStringLiteral("C:SistemaLABELPRINT.EXE")));
}

TEST_F(GuardaInstancia, WithAMaximumOfTwoTheSecondIsAdmittedAndTheThirdAsksForIt) {
    const QString programa = Programa("SCALELOAD");
    TGuardaInstancia primeira(programa), segunda(programa), terceira(programa);
    int daPrimeira = 0, daSegunda = 0;
    primeira.AoAtivar = [&] { ++daPrimeira; };
    segunda.AoAtivar = [&] { ++daSegunda; };
    EXPECT_FALSE(primeira.Verificar(2));
    EXPECT_FALSE(segunda.Verificar(2));
    // Slots 1 and 2 both answer, so the request goes to slot 2, the highest one active.
    EXPECT_TRUE(terceira.Verificar(2));
    EXPECT_TRUE(segunda.AtenderPedido(2000));  // the one registered last
    // The first instance received only probes, which carry no request, so the wait ends false.
    EXPECT_FALSE(primeira.AtenderPedido(100));
    EXPECT_EQ(daSegunda, 1);
    EXPECT_EQ(daPrimeira, 0);
}

TEST_F(GuardaInstancia, ANameLeftByACrashIsTakenOver) {
    const QString programa = Programa("PRICECHECK");
    // What a killed instance leaves: the socket's file, with nobody listening.
    QLocalServer morto;
    ASSERT_TRUE(morto.listen(TGuardaInstancia::NomeBloco(programa)));
    const QString arquivo = morto.fullServerName();
    morto.setParent(nullptr);
    // Closing removes the file; put an orphan one in its place.
    morto.close();
    // An ordinary file is enough: connecting to it fails as it would on a dead socket, and the
    // guard removes it before listening.
    QFile orfao(arquivo);
    ASSERT_TRUE(orfao.open(QIODevice::WriteOnly));
    orfao.close();
    TGuardaInstancia nova(programa);
    EXPECT_FALSE(nova.Verificar(1));
}

TEST_F(GuardaInstancia, TheRunningInstanceServesTheRequestFromItsEventLoop) {
    const QString programa = Programa("FISCALEXPORT");
    TGuardaInstancia primeira(programa);
    int ativacoes = 0;
    primeira.AoAtivar = [&] { ++ativacoes; };
    ASSERT_FALSE(primeira.Verificar(1));
    TGuardaInstancia segunda(programa);
    EXPECT_TRUE(segunda.Verificar(1));
    QElapsedTimer relogio;
    relogio.start();
    // Nothing calls AtenderPedido here: newConnection and readyRead must fire from processEvents.
    // The limit of 5 seconds turns a lost request into a failure instead of a hang.
    while (ativacoes == 0 && relogio.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    EXPECT_EQ(ativacoes, 1);
}

}  // namespace
}  // namespace tools::utilities
