#pragma once

#include "platform/base/currency.h"
#include "platform/db/connection.h"

#include <QString>
#include <functional>

namespace sales {

// Runs Escrever in one no-wait transaction of its own on a transactional connection of the
// definition: any failure before the commit rolls back and goes on; a failure of the commit
// itself raises DbError with TextoIndeterminado (asked then), CR LF and the database's message.
// AntesDeConfirmar (none when empty) runs right before the commit (the tests cut the link there).
void ExecutarEmTransacaoDocumento(const QString& Definicao, platform::db::Isolation Isolamento,
                                  const std::function<QString()>& TextoIndeterminado,
                                  const std::function<void(platform::db::Connection&)>& Escrever,
                                  const std::function<void()>& AntesDeConfirmar);

// ",#0.00": thousands with ".", two decimals after ",".
QString FormatarQuantidadeDocumento(platform::base::Currency Valor);

}  // namespace sales
