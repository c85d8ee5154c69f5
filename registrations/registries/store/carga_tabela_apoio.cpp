/*
 * Runs a statement, copies its rows into a memory table and closes the connection by hand on both
 * ways out.
 */
#include "registrations/registries/store/carga_tabela_apoio.h"

#include "platform/db/query.h"

namespace registrations {

void CarregarTabelaApoio(platform::db::Connection& Conexao, platform::db::MemoryTable& Destino,
                         const QString& Sql) {
    try {
        platform::db::Query q(Conexao);
        q.Open(Sql);
        Destino.CopyFrom(q);
        q.Close();
    } catch (...) {
        try {
            Conexao.Close();
        } catch (...) {
            // The load's own failure is the one reported.
        }
        throw;
    }
    // Outside the try, so a failed close after a good load reaches the caller.
    Conexao.Close();
}

}  // namespace registrations
