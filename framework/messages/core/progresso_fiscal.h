#pragma once

#include <QString>
#include <functional>

namespace framework {

using TAoProgressoFiscal = std::function<void(const QString&)>;

// Runs a fiscal operation on the calling (main) thread inside a blocking wait fed by the
// operation's text progress: while it runs, aoProgresso shows each text in the wait (an
// empty text ends the wait). Afterwards, also on an exception (which continues to the
// caller), aoProgresso gets its old value back and a wait still open is ended.
void ExecutarComProgressoFiscal(TAoProgressoFiscal& aoProgresso,
                                const std::function<void()>& operacao);

}  // namespace framework
