#pragma once

#include <QString>

namespace tools::utilities {

// An error dialog with its own title and the error icon, through the message service (the
// service's own error dialog always carries its fixed title).
void MostrarErro(const QString& titulo, const QString& mensagem);

}  // namespace tools::utilities
