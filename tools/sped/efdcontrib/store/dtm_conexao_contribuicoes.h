#pragma once

#include <QString>
#include <memory>

#include "platform/base/erro.h"
#include "platform/db/connection.h"
#include "platform/db/connection_params.h"

namespace framework {
class TConfigINI;
}

namespace tools::efdcontrib {

// The database could not be opened: the program ends with this message, before any window.
class EConexaoContribuicoes : public platform::base::EErro {
public:
    using EErro::EErro;
};

inline const QString kMensagemFalhaConexaoContribuicoes =
    QStringLiteral("Não foi possível conectar ao Banco de dados:\r\n\r\n");

// efdcontrib's data access: one connection to the installation's database ([CONFIG] address,
// ISO8859_1, the installation's login). The window's reads run in short read-only
// transactions; the corrections and the generation open their own.
class TdtmConexao {
public:
    // Connects; a failure raises EConexaoContribuicoes with the message and the error's text.
    explicit TdtmConexao(const platform::db::ConnectionParams& params);
    explicit TdtmConexao(const framework::TConfigINI& config);
    ~TdtmConexao();
    TdtmConexao(const TdtmConexao&) = delete;
    TdtmConexao& operator=(const TdtmConexao&) = delete;

    platform::db::Connection& Conexao() { return *conexao_; }
    // EMP_CNPJCPF of the company (row 1 of TBEMPRESA); empty when there is none.
    QString CnpjEmpresa();

private:
    std::unique_ptr<platform::db::Connection> conexao_;
};

}  // namespace tools::efdcontrib
