/*
 * Notes on entry whether the connection was open, and closes it in the destructor as the chosen
 * mode asks.
 */
#include "nfse/rps/store/fechamento_conexao.h"

#include "platform/db/connection.h"

namespace nfse {

TFechamentoConexao::TFechamentoConexao(platform::db::Connection& AConexao, TQuando AQuando)
    : FConexao(AConexao), FQuando(AQuando), FAbertaNaEntrada(AConexao.IsOpen()) {}

TFechamentoConexao::~TFechamentoConexao() {
    // An exception leaving a destructor would end the program, so it stops here.
    try {
        if (FQuando == TQuando::Sempre)
            FConexao.Close();
        else if (!FAbertaNaEntrada && FConexao.IsOpen() && !FConexao.InTransaction())
            FConexao.Close();
    } catch (...) {
        // The operation's own outcome is what the caller gets.
    }
}

}  // namespace nfse
