#pragma once

#include "platform/base/currency.h"

#include <QDate>
#include <QString>

namespace platform::db {
class Connection;
class MemoryTable;
class Query;
}  // namespace platform::db

namespace registrations {

// The customer look-up of every search (customers, sales, finance, outgoing notes, service
// orders): code, name, trade name, CPF/CNPJ, registration and UF of the customers that match
// the kind of search. 0 every customer; 1 the code (0 when the term is not a number); 2 and 3
// a part of the name or of the trade name; 4 the document without ".", "/" and "-"; 5 the
// registration as typed; 6 any of these (the code -1 when the term is not a number). Another
// kind counts as 6. Sets the text and the parameters of the closed query without opening it.
void FiltrarConsultaClientes(platform::db::Query& Consulta, int Tipo, const QString& Termo);
// The same search, opened (positioned on its first row).
void CarregarConsultaClientes(platform::db::Query& Consulta, int Tipo, const QString& Termo);
// The same search copied into a memory table, positioned on its first row. Database errors
// are raised.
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
