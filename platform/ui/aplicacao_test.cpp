// The programs' start: Qt's own texts in Portuguese, and SIGTERM or SIGINT leaving every event
// loop, a dialog's included, so that the program ends in order. The signal runs in a child
// process (this test program again): an application told to quit stays so.
#include "platform/ui/aplicacao.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTimer>

#include <signal.h>

namespace platform::ui {
namespace {

TEST(PrepararAplicacao, QtsOwnTextsAreInPortuguese) {
    PrepararAplicacao(*qApp);
    QDialogButtonBox caixa(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Yes |
                           QDialogButtonBox::No);
    EXPECT_EQ(caixa.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancelar"));
    EXPECT_EQ(caixa.button(QDialogButtonBox::Yes)->text(), QStringLiteral("&Sim"));
    EXPECT_EQ(caixa.button(QDialogButtonBox::No)->text(), QString::fromUtf8("&Não"));
}

// The child: a dialog open in its own loop inside the main loop, then the signal.
TEST(PrepararAplicacao, Filho) {
    const QString sinal = qEnvironmentVariable("BO_SINAL_TESTE");
    if (sinal.isEmpty())
        GTEST_SKIP() << "the process the signal test starts";
    PrepararAplicacao(*qApp);
    int dialogo = -2;
    QTimer::singleShot(0, [&] {
        QDialog d;
        QTimer::singleShot(100, [&] { raise(sinal == QLatin1String("INT") ? SIGINT : SIGTERM); });
        dialogo = d.exec();
    });
    // Without the signal the loop would run until this timer fails the child.
    QTimer::singleShot(20000, [] { QCoreApplication::exit(3); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_EQ(dialogo, QDialog::Rejected);
}

TEST(PrepararAplicacao, SigtermAndSigintEndEveryLoop) {
    for (const char* sinal : {"TERM", "INT"}) {
        SCOPED_TRACE(sinal);
        QProcess filho;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("BO_SINAL_TESTE"), QString::fromLatin1(sinal));
        filho.setProcessEnvironment(ambiente);
        filho.setProcessChannelMode(QProcess::MergedChannels);
        filho.start(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath(),
                    {QStringLiteral("--gtest_filter=PrepararAplicacao.Filho")});
        ASSERT_TRUE(filho.waitForStarted(-1) && filho.waitForFinished(60000));
        const QString saida = QString::fromUtf8(filho.readAll());
        EXPECT_EQ(filho.exitStatus(), QProcess::NormalExit) << saida.toStdString();
        EXPECT_EQ(filho.exitCode(), 0) << saida.toStdString();
        EXPECT_TRUE(saida.contains(QStringLiteral("[  PASSED  ] 1 test"))) << saida.toStdString();
    }
}

}  // namespace
}  // namespace platform::ui
