#pragma once

#include "platform/base/erro.h"
#include "platform/db/connection.h"
#include "platform/db/connection_params.h"

#include <QString>
#include <functional>
#include <memory>

namespace tools::pricecheck {

inline const QString kMensagemFalhaConexaoTCP =
    QStringLiteral("Não foi possível conectar ao Banco de dados: ");

// The database could not be opened: the program ends with this message, before any window.
class EConexaoTCP : public platform::base::EErro {
public:
    using EErro::EErro;
};

// pricecheck's data module: the connection, opened at once, and the terminal file made from
// VW_PRODUTO_TCP. It only reads the database.
class TBD {
public:
    explicit TBD(const platform::db::ConnectionParams& params);
    ~TBD();
    TBD(const TBD&) = delete;
    TBD& operator=(const TBD&) = delete;

    // Called before each row (from 1) with the row count; false stops the run.
    using TProgresso = std::function<bool(int registro, int total)>;

    // Writes one line per view row, in the view's order, in Windows-1252, to a file beside
    // `arquivo`, renamed over it after the last row. A stop or an error leaves the old file
    // as it was. False when stopped; a database or file error raises EErro.
    bool GerarArquivo(const QString& arquivo, const QString& separador,
                      const TProgresso& progresso);

private:
    std::unique_ptr<platform::db::Connection> conexao_;
};

}  // namespace tools::pricecheck
