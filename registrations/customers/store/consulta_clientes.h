#pragma once

#include "platform/base/currency.h"

#include <QDate>
#include <QString>

namespace platform::db {
class Connection;
class MemoryTable;
}  // namespace platform::db

namespace registrations {

// The customer look-up of the searches: code, name, trade name, CPF/CNPJ, registration and UF
// of the customers that match the kind of search (0 every customer; 6 the code, a part of the
// name or trade name, the document without ".", "/" and "-", or the registration; 1 to 5 one
// of those alone). Database errors are raised.
void CarregarConsultaClientes(platform::db::Connection& Conexao, platform::db::MemoryTable& Destino,
                              int Tipo, const QString& Termo);

// What a customer may still buy on credit: the limit of the card, the open balance of its open
// titles (what was amortised or carried over not counted), the part of it already overdue on
// Hoje, and the limit less the balance.
struct TLimiteCreditoCliente {
    bool Encontrado = false;
    int Cliente = 0;
    QString RazaoSocial;
    platform::base::Currency Limite;
    platform::base::Currency Utilizado;
    platform::base::Currency Vencido;
    platform::base::Currency Saldo;
};
TLimiteCreditoCliente CarregarLimiteCredito(platform::db::Connection& Conexao, int Cliente,
                                            const QDate& Hoje);

}  // namespace registrations
