#include "nfse/rps/store/fechamento_conexao.h"

#include "platform/db/connection.h"

namespace nfse {

TFechamentoConexao::~TFechamentoConexao() {
    try {
        FConexao.Close();
    } catch (...) {
        // The operation's own outcome is what the caller gets.
    }
}

}  // namespace nfse
