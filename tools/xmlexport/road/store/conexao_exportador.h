#pragma once

#include "platform/db/connection.h"
#include "platform/db/connection_params.h"
#include "platform/db/query.h"

#include <QString>
#include <memory>

namespace tools::xmlexport {

// The back-office connection of the exporter (Conexao). Its address comes from [Config] of
// config.ini beside the program, read afresh on every use; the login is the installation's
// (the environment or firebird.login beside config.ini), never built in. An empty
// BancoServidor opens BancoCaminho through the embedded engine, as every program of the
// suite does; StringConexao still shows the server's default for the status bar.
class TConexaoExportador {
public:
    // Statements run by the passes are cancelled after this time.
    static constexpr int kTempoComandoMs = 30000;

    // The config.ini read; by default the one in the program's folder.
    explicit TConexaoExportador(QString arquivoConfig = {});
    ~TConexaoExportador();
    TConexaoExportador(const TConexaoExportador&) = delete;
    TConexaoExportador& operator=(const TConexaoExportador&) = delete;

    // "LocalHost" for an empty server, "3050" for an empty port; the path as it stands.
    QString ServidorIp() const;
    QString ServidorPorta() const;
    QString PathArquivoBanco() const;
    // ServidorIp + "/" + ServidorPorta + ":" + PathArquivoBanco.
    QString StringConexao() const;
    // Where the connection attaches: read committed, nowait, no automatic reconnection.
    platform::db::ConnectionParams Parametros() const;

    // Opens a new connection on the current address (the previous one closed first).
    void Abrir();
    // Rolls back an open transaction and closes; raises what the close raised.
    void Fechar();
    bool Aberta() const;
    // Whether the open connection still answers (a cut one does not).
    bool Responde();
    platform::db::Connection& Conexao();
    // A query on the connection whose statements are cancelled after kTempoComandoMs.
    std::unique_ptr<platform::db::Query> NovaConsulta();

private:
    QString Ler(const char* chave) const;

    QString arquivoConfig_;
    std::unique_ptr<platform::db::Connection> conexao_;
};

}  // namespace tools::xmlexport
