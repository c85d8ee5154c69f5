#pragma once

#include <QString>
#include <functional>
#include <memory>

class QLocalServer;

namespace tools::utilities {

// The single-instance guard of the small programs. The block that the first start registers
// is a local socket named after the program file (its full path with every "\" and "/"
// removed, letter case kept, through its hash), so two copies in different folders, or two
// programs, never meet. A later start while `maximo` instances run does not start: it asks the
// instance registered last to restore and raise its window, and answers true. The name is freed
// when the instance ends, also by a crash (a stale name is taken over).
class TGuardaInstancia {
public:
    explicit TGuardaInstancia(QString programa);
    ~TGuardaInstancia();
    TGuardaInstancia(const TGuardaInstancia&) = delete;
    TGuardaInstancia& operator=(const TGuardaInstancia&) = delete;

    // True when this start must quit (the running instance was asked to come forward).
    bool Verificar(int maximo = 1);
    // The block name of a program path.
    static QString NomeBloco(const QString& programa);

    // What this instance does when a later start asks for it (by default: its active or
    // first visible window is restored when minimised, shown and raised).
    std::function<void()> AoAtivar;
    // Serves the requests that arrived (the event loop does it by itself; a caller without
    // one waits here up to `ms` for one request).
    bool AtenderPedido(int ms);

private:
    void Atender();

    QString nome_;
    std::unique_ptr<QLocalServer> servidor_;
};

// The guard of the running program, called in its start-up block before any data module or
// window exists: true when the program must end. Released when the program ends.
bool VerificarInstanciaAnterior(int maximo = 1);

}  // namespace tools::utilities
