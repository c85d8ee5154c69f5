/*
 * Loads customer lists into memory tables for screens to browse without a live query. Each
 * function opens its own connection, reads everything into a local table, closes the connection
 * and only then replaces Destino, leaving it on the first row. An exception while reading
 * therefore leaves the caller's table as it was.
 */
#include "invoicing/clientes/store/lista_clientes.h"

#include "framework/startup/store/dtm_conn.h"
#include "platform/db/query.h"
#include "registrations/customers/store/consulta_clientes.h"

namespace invoicing {

void CarregarListaClientes(platform::db::MemoryTable& Destino, bool SomenteAtivos) {
    auto conexao = framework::CriarConexaoFireDAC();
    platform::db::Query q(*conexao);
    // In SQL, joining text with null gives null, so coalesce keeps an address whose number is
    // missing: "RUA A" becomes "RUA A, ".
    q.SetSQL(
        QStringLiteral("select CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_SITUACAO, CLI_CNPJCPF,\r\n"
                       "  trim(coalesce(CLI_ENDERECO, '')) || ', ' || trim(coalesce(CLI_ENDNUMERO, "
                       "'')) as CLI_ENDERECO,\r\n"
                       "  case CLI_SITUACAO when 'L' then 'ATIVO' when 'B' then 'INATIVO'\r\n"
                       "    when 'S' then 'NEGATIVADO' else '' end as SITUACAO\r\n"
                       "from TBCLIENTE\r\n") +
        (SomenteAtivos ? QStringLiteral("where CLI_SITUACAO = 'L'\r\n") : QString()) +
        QStringLiteral("order by CLI_RAZAOSOCIAL"));
    q.Open();
    platform::db::MemoryTable t;
    t.CopyFrom(q);
    q.Close();
    conexao->Close();
    Destino = t;
    Destino.First();
}

void CarregarClientesNFSaida(platform::db::MemoryTable& Destino, const QString& Definicao) {
    auto conexao = framework::CriarConexaoFireDAC(Definicao);
    platform::db::MemoryTable t;
    registrations::CarregarConsultaClientes(*conexao, t, 0, QString());
    conexao->Close();
    Destino = t;
    Destino.First();
}

}  // namespace invoicing
