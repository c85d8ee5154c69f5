#pragma once

#include <QString>

namespace banking {

// The SHA-256 of a file as 64 lowercase hexadecimal characters, read in chunks without
// locking it; empty when the file cannot be opened or read to its end.
QString HashArquivoRetorno(const QString& Arquivo);

}  // namespace banking
