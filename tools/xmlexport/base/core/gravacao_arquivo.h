#pragma once

#include <QByteArray>
#include <QString>

namespace tools::xmlexport {

// Writes every byte to the descriptor, retrying interrupted and partial writes; false with
// errno set on failure.
bool GravarTudo(int fd, const QByteArray& dados);

// The system's text for an errno value.
QString TextoErroSistema(int codigo);

}  // namespace tools::xmlexport
