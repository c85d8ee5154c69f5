/*
 * Lists the columns of the company table by walking a query on the Firebird catalogue, sorted by
 * field position.
 */
#include "framework/company/store/listas_empresa.h"

#include "framework/startup/store/dtm_conn.h"
#include "platform/db/memory_table.h"
#include "platform/db/query.h"

namespace framework {

QStringList ColunasEmpresa() {
    auto consulta = AbrirConsultaFireDAC(
        QStringLiteral("select trim(RDB$FIELD_NAME) from RDB$RELATION_FIELDS\r\n"
                       "where RDB$RELATION_NAME = 'TBEMPRESA'\r\norder by RDB$FIELD_POSITION"));
    QStringList colunas;
    while (!consulta->Eof()) {
        // Catalogue names are padded with blanks, and a padded name would not match a column.
        colunas << consulta->Fields(0).AsString().trimmed();
        consulta->Next();
    }
    return colunas;
}

}  // namespace framework
