#include "tools/utilities/ui/instancia_anterior.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalBlocker>
#include <QWidget>

namespace tools::utilities {

namespace {

constexpr int kEsperaMs = 1000;
const QByteArray kPedido = QByteArrayLiteral("ATIVAR\n");

// The instance's own window, restored and raised.
void AtivarJanela() {
    QWidget* janela = QApplication::activeWindow();
    if (!janela) {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() || w->isMinimized()) {
                janela = w;
                break;
            }
        }
    }
    if (!janela) {
        return;
    }
    if (janela->isMinimized()) {
        janela->showNormal();
    }
    janela->show();
    janela->raise();
    janela->activateWindow();
}

// Whether an instance answers on the name.
bool Ativa(const QString& nome) {
    QLocalSocket s;
    s.connectToServer(nome);
    const bool ok = s.waitForConnected(kEsperaMs);
    s.abort();
    return ok;
}

}  // namespace

TGuardaInstancia::TGuardaInstancia(QString programa) : nome_(NomeBloco(programa)) {
    AoAtivar = AtivarJanela;
}

TGuardaInstancia::~TGuardaInstancia() {
    if (servidor_) {
        servidor_->close();
    }
}

QString TGuardaInstancia::NomeBloco(const QString& programa) {
    QString nome = programa;
    nome.remove(QLatin1Char('\\'));
    nome.remove(QLatin1Char('/'));
    // A local socket's name becomes a file name of bounded length: the name's hash stands
    // for it (letter case counts, as in the name).
    return QStringLiteral("bo-instancia-") +
           QString::fromLatin1(
               QCryptographicHash::hash(nome.toUtf8(), QCryptographicHash::Sha1).toHex().left(24));
}

bool TGuardaInstancia::Verificar(int maximo) {
    const int vagas = qMax(1, maximo);
    // Slot 1 is the first instance; with a maximum above 1 the later ones take the next
    // slots. The instance registered last is the one a refused start asks for.
    int ultimoAtivo = 0;
    for (int vaga = 1; vaga <= vagas; ++vaga) {
        const QString nome = vaga == 1 ? nome_ : nome_ + QStringLiteral("-%1").arg(vaga);
        if (Ativa(nome)) {
            ultimoAtivo = vaga;
            continue;
        }
        // Free, or left by an instance that ended without releasing it.
        QLocalServer::removeServer(nome);
        auto servidor = std::make_unique<QLocalServer>();
        servidor->setSocketOptions(QLocalServer::UserAccessOption);
        if (!servidor->listen(nome)) {
            // Another start took it at the same moment: that one runs.
            if (Ativa(nome)) {
                ultimoAtivo = vaga;
                continue;
            }
            throw std::runtime_error(servidor->errorString().toStdString());
        }
        servidor_ = std::move(servidor);
        QObject::connect(servidor_.get(), &QLocalServer::newConnection, servidor_.get(),
                         [this] { Atender(); });
        return false;
    }
    // Every slot runs: the last one comes forward and this start ends.
    const QString alvo = ultimoAtivo <= 1 ? nome_ : nome_ + QStringLiteral("-%1").arg(ultimoAtivo);
    QLocalSocket s;
    s.connectToServer(alvo);
    if (s.waitForConnected(kEsperaMs)) {
        s.write(kPedido);
        s.waitForBytesWritten(kEsperaMs);
        s.disconnectFromServer();
    }
    return true;
}

void TGuardaInstancia::Atender() {
    // Without blocking: a request is read when it arrives; a probe of a later start (a
    // connection closed at once) just goes away.
    while (servidor_ && servidor_->hasPendingConnections()) {
        QLocalSocket* s = servidor_->nextPendingConnection();
        QObject::connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
        QObject::connect(s, &QLocalSocket::readyRead, s, [this, s] {
            if (s->readAll().startsWith(kPedido.trimmed()) && AoAtivar) {
                AoAtivar();
            }
            s->disconnectFromServer();
        });
    }
}

bool TGuardaInstancia::AtenderPedido(int ms) {
    if (!servidor_) {
        return false;
    }
    // The event loop's handler would take the connections as they are accepted.
    const QSignalBlocker semHandler(servidor_.get());
    QElapsedTimer relogio;
    relogio.start();
    while (relogio.elapsed() < ms) {
        const int resta = static_cast<int>(qMax<qint64>(1, ms - relogio.elapsed()));
        if (!servidor_->hasPendingConnections() && !servidor_->waitForNewConnection(resta)) {
            return false;
        }
        std::unique_ptr<QLocalSocket> s(servidor_->nextPendingConnection());
        if (!s) {
            continue;
        }
        if (s->bytesAvailable() == 0) {
            s->waitForReadyRead(resta);
        }
        if (s->readAll().startsWith(kPedido.trimmed())) {
            if (AoAtivar) {
                AoAtivar();
            }
            return true;
        }
    }
    return false;
}

namespace {

// Held until the program ends; its destructor frees the name.
std::unique_ptr<TGuardaInstancia>& GuardaDoPrograma() {
    static std::unique_ptr<TGuardaInstancia> guarda;
    return guarda;
}

// Freed while the application still exists: its local server's notifier belongs to the
// application's event dispatcher, and freeing it after the dispatcher (at static destruction)
// crashed the program at some of its ends.
void LiberarGuardaDoPrograma() {
    GuardaDoPrograma().reset();
}

}  // namespace

bool VerificarInstanciaAnterior(int maximo) {
    auto& guarda = GuardaDoPrograma();
    if (!guarda)
        qAddPostRoutine(LiberarGuardaDoPrograma);
    guarda = std::make_unique<TGuardaInstancia>(QCoreApplication::applicationFilePath());
    return guarda->Verificar(maximo);
}

}  // namespace tools::utilities
