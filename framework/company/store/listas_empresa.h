#pragma once

#include <QString>
#include <QStringList>

namespace platform::db {
class MemoryTable;
}

namespace framework {

// The columns of TBEMPRESA in the order "select *" returns them (the order of the company
// window's data fields), read from the database's own catalogue.
QStringList ColunasEmpresa();

}  // namespace framework
