#pragma once

#include "platform/base/erro.h"

#include <QString>
#include <functional>
#include <stdexcept>

namespace platform::db {
class CachedTable;
class Connection;
}  // namespace platform::db

namespace framework {

// A failure applying the cached updates of a data set.
class EDatabaseError : public platform::base::EErro {
public:
    using EErro::EErro;
};

// Writes the cached correspondences in one transaction on the connection. The updates are
// applied with no error tolerated ("Não foi possível gravar as correspondências."), then
// `marcar(true)` notes that the outcome is in doubt until the commit returns, and
// `marcar(false)` clears it once committed; the change log is then emptied. On any failure
// the transaction is rolled back when still open, the edits stay, and the error passes on; a
// mark set before a failed commit stays, since the commit may have happened.
void GravarCorrespondenciasCache(platform::db::Connection& conexao,
                                 platform::db::CachedTable& tabela,
                                 const std::function<void(bool)>& marcar);

}  // namespace framework
