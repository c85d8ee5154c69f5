#pragma once

#include "platform/db/connection.h"
#include "platform/db/connection_params.h"
#include "platform/db/query.h"

#include <QString>
#include <QVariantList>
#include <memory>

namespace framework {

class TConfigINI;

// The name every data-access class of the program opens its connections on.
inline const QString kDefinicaoConexao = QStringLiteral("DtmConn_Firebird");

// The connection data module: registers the definition "DtmConn_Firebird" from the
// [CONFIG] keys of config.ini and holds the program's two long-lived connections.
class TDtmConn {
public:
    // Drops every definition registered before, registers "DtmConn_Firebird" and binds
    // FDConn and FDConnBD to it. Nothing is opened.
    explicit TDtmConn(TConfigINI& config);
    ~TDtmConn();
    TDtmConn(const TDtmConn&) = delete;
    TDtmConn& operator=(const TDtmConn&) = delete;

    // Re-points the definition to the address now in config.ini; with an unchanged
    // address nothing happens, otherwise both connections are closed first.
    void AtualizarDestino();

    platform::db::Connection& FDConn() { return *fdConn_; }
    platform::db::Connection& FDConnBD() { return *fdConnBD_; }

private:
    TConfigINI& config_;
    std::unique_ptr<platform::db::Connection> fdConn_;
    std::unique_ptr<platform::db::Connection> fdConnBD_;
};

// A query that owns the connection it runs on (freeing it frees both); movable.
class TConsultaComConexao {
public:
    explicit TConsultaComConexao(std::unique_ptr<platform::db::Connection> conexao);
    platform::db::Query& Consulta() { return *consulta_; }
    platform::db::Query* operator->() { return consulta_.get(); }
    platform::db::Connection& Conexao() { return *conexao_; }

private:
    // Declared in this order so that the query goes before its connection.
    std::unique_ptr<platform::db::Connection> conexao_;
    std::unique_ptr<platform::db::Query> consulta_;
};

// Where a small program connects: the [CONFIG] address of config.ini (an empty server opens
// the database file through the embedded engine), ISO8859_1, and the installation's database
// login (the environment or the owner-only firebird.login beside the program).
platform::db::ConnectionParams ParametrosConexaoInstalacao(const TConfigINI& config);

// A connection on the named definition, unopened.
std::unique_ptr<platform::db::Connection> CriarConexaoFireDAC(
    const QString& definicao = kDefinicaoConexao);
// A connection for explicit transactions: no automatic reconnection, read committed,
// "nowait" (a lock conflict fails at once), rollback when the link drops.
std::unique_ptr<platform::db::Connection> CriarConexaoTransacional(
    const QString& definicao = kDefinicaoConexao);
std::unique_ptr<platform::db::Query> CriarConsultaFireDAC(platform::db::Connection& conexao);
// Runs f with a query on a connection of its own on the definition, closed when f returns
// or raises; gives back what f returns.
template <class F>
auto NaConexaoFireDAC(const QString& definicao, F&& f) {
    std::unique_ptr<platform::db::Connection> conexao = CriarConexaoFireDAC(definicao);
    platform::db::Query consulta(*conexao);
    return f(consulta);
}
// Opens the SQL with the values (matched to its parameters in order) on a new connection
// owned by the result. When opening fails nothing is left behind and the error goes on.
TConsultaComConexao AbrirConsultaFireDAC(const QString& sql, const QVariantList& valores = {});

}  // namespace framework
