#pragma once

#include "platform/base/currency.h"

#include <QString>

namespace tools::pricecheck {

// The settings' separator as the file uses it: without leading and trailing blanks and
// control characters.
QString SeparadorTCP(const QString& separador);

// One line of the terminal file: code, separator, description (a CR or LF in it becomes a
// blank), separator, price through ",#0.00" with the regional marks, separator, CR LF.
QString LinhaTCP(const QString& codigo, const QString& descricao, platform::base::Currency preco,
                 const QString& separador);

// The settings' checks before a generation, each value trimmed, in order: the model, an
// existing folder, the file name (a bare name: a path would write outside the folder) and
// the separator. Empty when they pass, else the text to show.
QString VerificarConfiguracaoTCP(const QString& modelo, const QString& caminho,
                                 const QString& nomeArquivo, const QString& separador);

}  // namespace tools::pricecheck
