#pragma once

#include <QString>
#include <QStringList>

namespace tools::utilities {

// What a small program started without the launch token shows as it ends.
inline const QString kMensagemLancamentoRecusado = QStringLiteral(
    "Não foi possível abrir o aplicativo. Contate o suporte Técnico, Código do "
    "Erro: FISCAL_001");

// The launch check of the programs backoffice starts: the first argument (after the
// program's name) equals the installation's launch token exactly, letter case included. A
// missing argument or an empty token never passes.
bool LancamentoAutorizado(const QStringList& argumentos, const QString& token);

}  // namespace tools::utilities
