#pragma once

#include "platform/db/connection.h"

#include <QString>

namespace finance {

// The company row of the report headers (TBEMPRESA, company 1): its name, address, number and
// complement; false when there is none (the texts then left as they were).
bool LerEmpresaRelatorio(platform::db::Connection& Conexao, QString& Empresa, QString& Endereco,
                         QString& Numero, QString& Complemento);

}  // namespace finance
