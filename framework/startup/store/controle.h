#pragma once

#include <QDate>
#include <QString>

namespace framework {

// The schema version of the one TBCONTROLE row, as text.
QString LerVersaoBanco();
// The date of the last backup; false when TBCONTROLE has no row. A null date gives an
// invalid QDate (the zero date).
bool LerDataUltimoBackup(QDate& data);
// The database version as the main and about windows show it.
inline QString VersaoBanco() {
    return LerVersaoBanco();
}

}  // namespace framework
