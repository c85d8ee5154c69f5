#pragma once
// Closes a connection when an operation ends, whatever its outcome.

namespace platform::db {
class Connection;
}

namespace nfse {

// Closes the connection on leaving the scope; a failure to close is dropped, since the
// operation's own outcome is what the caller gets.
class TFechamentoConexao {
public:
    explicit TFechamentoConexao(platform::db::Connection& AConexao) : FConexao(AConexao) {}
    ~TFechamentoConexao();
    TFechamentoConexao(const TFechamentoConexao&) = delete;
    TFechamentoConexao& operator=(const TFechamentoConexao&) = delete;

private:
    platform::db::Connection& FConexao;
};

}  // namespace nfse
