#include "framework/messages/core/execucao_principal.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>

namespace framework {

namespace {

std::atomic<bool> gTerminando{false};

// One call handed to the main thread; shared by the caller and the queued work.
struct TChamada {
    std::function<void()> Trabalho;
    bool Iniciada = false;
    bool Concluida = false;
    bool Abandonada = false;
    std::exception_ptr Erro;
};

// Every caller waits on this one condition, so that termination can release them all.
std::mutex gMutex;
std::condition_variable gCondicao;

}  // namespace

bool AplicacaoTerminando() {
    return gTerminando.load() || QCoreApplication::closingDown();
}

void DefinirAplicacaoTerminando(bool terminando) {
    {
        std::lock_guard lock(gMutex);
        gTerminando.store(terminando);
    }
    gCondicao.notify_all();
}

bool ExecutarNaThreadPrincipal(const std::function<void()>& trabalho) {
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr || QThread::currentThread() == app->thread()) {
        trabalho();
        return true;
    }
    if (AplicacaoTerminando()) {
        return false;
    }
    auto chamada = std::make_shared<TChamada>();
    chamada->Trabalho = trabalho;
    QMetaObject::invokeMethod(
        app,
        [chamada] {
            {
                std::lock_guard lock(gMutex);
                if (chamada->Abandonada) {
                    return;
                }
                chamada->Iniciada = true;
            }
            try {
                chamada->Trabalho();
            } catch (...) {
                chamada->Erro = std::current_exception();
            }
            {
                std::lock_guard lock(gMutex);
                chamada->Concluida = true;
            }
            gCondicao.notify_all();
        },
        Qt::QueuedConnection);
    std::unique_lock lock(gMutex);
    // A call that the main thread has started is always waited for (its results travel
    // back in it); one still queued is abandoned when the application terminates.
    gCondicao.wait(
        lock, [&] { return chamada->Concluida || (!chamada->Iniciada && gTerminando.load()); });
    if (!chamada->Concluida) {
        chamada->Abandonada = true;
        return false;
    }
    if (chamada->Erro) {
        std::rethrow_exception(chamada->Erro);
    }
    return true;
}

}  // namespace framework
