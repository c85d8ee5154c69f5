#pragma once

#include <functional>

namespace framework {

// Runs work on the main thread. From the main thread (or without an application object)
// the work runs at once; from another thread it is queued to the main thread's event loop
// and the caller waits until it has run; an exception thrown there is thrown again in the
// caller. While the application terminates a call from another thread is skipped, and a
// caller already waiting is released; both return false (the work did not run).
bool ExecutarNaThreadPrincipal(const std::function<void()>& trabalho);

// The terminating state: set when the application quits (or by the program's exit steps).
// Setting it releases every thread waiting for the main thread.
bool AplicacaoTerminando();
void DefinirAplicacaoTerminando(bool terminando);

}  // namespace framework
