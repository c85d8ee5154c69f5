#pragma once

#include <QByteArray>
#include <QString>

#include "platform/base/erro.h"

namespace platform::os {

// A failure of the file system, with the system's own text.
class EArquivoNovo : public platform::base::EErro {
public:
    using EErro::EErro;
};

// Writes a file that is never replaced: the bytes go to `Temporario` (a name in the target's
// folder, created or truncated, readable and writable by the owner only), which is flushed to
// disk and renamed to `Destino` only when no file of that name exists (the rename refuses to
// replace one), then the folder is flushed. The folder and its parents are created when
// missing. On every failure the temporary file is removed and EArquivoNovo raised; an existing
// target keeps its content.
void GravarArquivoNovo(const QString& Destino, const QString& Temporario,
                       const QByteArray& Conteudo);

// The whole content of a file that only its owner may read or write; a file that the group or
// others may read or write, or that is not a regular file, is refused (EArquivoNovo), as is a
// missing one.
QByteArray LerArquivoDoDono(const QString& Caminho);

}  // namespace platform::os
