#pragma once

#include <QString>
#include <QStringList>

namespace tools::utilities {

// What a small program started without the launch token shows as it ends, with the
// program's own error code.
QString MensagemLancamentoRecusado(const QString& codigo);

// The fiscal programs' text.
inline const QString kMensagemLancamentoRecusado =
    MensagemLancamentoRecusado(QStringLiteral("FISCAL_001"));

// The launch check of the programs backoffice starts: the first argument (after the
// program's name) equals the installation's launch token exactly, letter case included. A
// missing argument or an empty token never passes.
bool LancamentoAutorizado(const QStringList& argumentos, const QString& token);

}  // namespace tools::utilities
