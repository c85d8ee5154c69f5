#pragma once
// Closes a connection when an operation ends, whatever its outcome.

namespace platform::db {
class Connection;
}

namespace nfse {

// Closes the connection on leaving the scope; a failure to close is dropped, since the
// operation's own outcome is what the caller gets. `SeEstavaFechada` leaves a connection that
// was already open on the way in (and one inside a transaction) as it is: a step that a larger
// operation calls keeps that operation's connection.
class TFechamentoConexao {
public:
    enum class TQuando { Sempre, SeEstavaFechada };

    explicit TFechamentoConexao(platform::db::Connection& AConexao,
                                TQuando AQuando = TQuando::Sempre);
    ~TFechamentoConexao();
    TFechamentoConexao(const TFechamentoConexao&) = delete;
    TFechamentoConexao& operator=(const TFechamentoConexao&) = delete;

private:
    platform::db::Connection& FConexao;
    TQuando FQuando;
    bool FAbertaNaEntrada;
};

}  // namespace nfse
