#pragma once

#include "platform/db/connection.h"

#include <exception>

namespace transport {

// Closes the connection of a commit whose answer was lost; a failure of the close is not what is
// reported.
inline void FecharAposConfirmacaoPerdida(platform::db::Connection& Conexao) {
    try {
        Conexao.Close();
    } catch (...) {
        // The lost confirmation is what is reported.
    }
}

// Commits; a lost answer closes the connection and throws Falha.
template <class TFalha>
void ConfirmarOuLancar(platform::db::Connection& Conexao, const TFalha& Falha) {
    try {
        Conexao.Commit();
    } catch (const std::exception&) {
        FecharAposConfirmacaoPerdida(Conexao);
        throw Falha;
    }
}

}  // namespace transport
