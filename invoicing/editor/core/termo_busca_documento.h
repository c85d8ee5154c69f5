#pragma once

#include <QString>

namespace invoicing {

// Reads the quick text of a document search: blank gives true with no criterion; digits with
// blanks, tabs, line breaks, "-" and "." between them give a 44-digit access key in `chave`,
// or a note number of up to 9 digits above 0 in `numero` when the text is digits alone; any
// other text gives false. Both outputs are cleared first.
bool InterpretarTermoBuscaDocumento(const QString& texto, int& numero, QString& chave);

}  // namespace invoicing
