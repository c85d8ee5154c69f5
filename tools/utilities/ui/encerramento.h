#pragma once

#include <QString>

namespace tools::utilities {

// The fatal end of a small program before any window opens: the message in an error box with
// the program's name as title (on standard error under the offscreen platform, where no one
// could answer a box), then the exit code 1 for main to return.
int EncerrarAntesDaJanela(const QString& mensagem);

}  // namespace tools::utilities
