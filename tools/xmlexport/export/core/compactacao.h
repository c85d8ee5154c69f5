#pragma once

#include <QString>

namespace tools::xmlexport {

// Compresses every file of the folder tree (links not followed) into a new ZIP with deflate,
// entry names relative to the folder with "/" separators, so that the archive's top level
// holds the sub-folders. Files are read from disk as the archive is written, so memory stays
// bounded. An existing file at the destination or any failure raises EExportadorXML with
// libzip's reason; a partly written archive is removed.
void CompactarPasta(const QString& pasta, const QString& arquivoZip);

}  // namespace tools::xmlexport
