#pragma once

#include <QString>

namespace tools::dbbackup {

// The backup service's verbose line ("gbak:    writing table TBCLIENTE") in Portuguese for the
// log box ("gbak:    gravando a tabela TBCLIENTE"): its prefix and indentation kept, the names
// and numbers it carries kept as they are. A line the table does not know is returned as is.
QString TraduzirLinhaGbak(const QString& linha);

}  // namespace tools::dbbackup
