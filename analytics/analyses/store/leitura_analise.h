#pragma once

#include <QString>
#include <memory>

#include "platform/base/currency.h"

namespace platform::db {
class Connection;
class Field;
}  // namespace platform::db

namespace analytics {

// The connection of one read of the centre: its own, without automatic reconnection, with a
// read-only snapshot transaction already started (the caller rolls it back).
std::unique_ptr<platform::db::Connection> ConexaoLeituraAnalise(const QString& Definicao);

// Rolls back what is still open; a failure here must not hide the first one.
void DesfazerLeituraAnalise(platform::db::Connection& Conexao) noexcept;

// A numeric column as currency, rounded half to even to 4 decimals (a stock value, quantity
// times cost, comes with 8).
platform::base::Currency MoedaAnalise(const platform::db::Field& Campo);

}  // namespace analytics
