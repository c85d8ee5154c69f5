#pragma once

#include "platform/db/connection.h"
#include "platform/db/connection_params.h"

#include <QString>
#include <memory>

namespace tools::xmlexport {

class TConfigINI;
class TLogTela;

// The connection to one point-of-sale terminal's database (ConexaoPDV): the address of its
// xmlexport.ini section, WIN1252, the installation's database login, read-only transactions,
// statements cancelled after 30 s; an empty server opens the file through the embedded engine.
class TConexaoPDV {
public:
    TConexaoPDV(TConfigINI& config, platform::db::ConnectionParams login);
    ~TConexaoPDV();
    TConexaoPDV(const TConexaoPDV&) = delete;
    TConexaoPDV& operator=(const TConexaoPDV&) = delete;

    // Closes the connection and opens it on the terminal's database: 0 is [CONEXAO_PDV00]
    // when the file has it, else [CONEXAO_PDV01]; 1 to 4 their sections; any other raises
    // PDV "<n>" não esperado!. A failed open writes the screen line "Erro ao conectar ao
    // PDV:<nnn> |<reason>" and raises "Erro ao conectar ao PDV:<nnn>" + two line breaks +
    // the reason.
    void ConectarPDV(int terminal, TLogTela& log);
    void Fechar();
    bool Aberta() const;
    int Terminal() const { return terminal_; }
    platform::db::Connection& Conexao();
    // Where the terminal's section points.
    platform::db::ConnectionParams Parametros(int terminal) const;

private:
    TConfigINI& config_;
    platform::db::ConnectionParams login_;
    std::unique_ptr<platform::db::Connection> conexao_;
    int terminal_ = -1;
};

}  // namespace tools::xmlexport
