#include "platform/ui/aplicacao.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSocketNotifier>
#include <QTranslator>

#include "platform/db/sinais.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace platform::ui {

namespace {

// The signal handler only writes a byte; the event loop reads it (the self-pipe way, the only
// safe work in a handler).
int g_sinais[2] = {-1, -1};

extern "C" void AoSinalEncerrar(int) {
    const char c = 1;
    const ssize_t n = write(g_sinais[1], &c, 1);
    (void)n;
}

void InstalarTraducoes(QApplication& app) {
    const QString pasta = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const QLocale ptBR(QLocale::Portuguese, QLocale::Brazil);
    auto* t = new QTranslator(&app);
    if (t->load(ptBR, QStringLiteral("qtbase"), QStringLiteral("_"), pasta))
        QCoreApplication::installTranslator(t);
    else
        delete t;
}

void InstalarEncerramentoPorSinal(QApplication& app) {
    if (g_sinais[0] >= 0 || pipe2(g_sinais, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto* aviso = new QSocketNotifier(g_sinais[0], QSocketNotifier::Read, &app);
    QObject::connect(aviso, &QSocketNotifier::activated, &app, [] {
        char b[16];
        while (read(g_sinais[0], b, sizeof b) > 0) {
        }
        QCoreApplication::exit(0);
    });
    struct sigaction sa {};
    sa.sa_handler = AoSinalEncerrar;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
}

}  // namespace

void PrepararAplicacao(QApplication& app) {
    InstalarTraducoes(app);
    InstalarEncerramentoPorSinal(app);
    // The database client would also answer the signal with a shutdown of its own, in a
    // thread racing this end.
    platform::db::DeixarSinaisParaOPrograma();
}

}  // namespace platform::ui
